#pragma once
// The catalogue browser's three panels: classes, a class's subjects, and a subject's simulations or 3D models. Each
// fills itself from the browser's data when shown and empties itself when hidden, so it always shows the current
// data and choice. A back button hides its panel and shows the one before it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "shell/catalog.h"

namespace explore {
class Button;
class Label;
class Toggle;
}  // namespace explore

namespace explore::ExploreByZUF {

// A shown copy of the hidden button template `templ`, last under `container`.
Object& MakeListButton(const Object& templ, Object& container);
// Hides and destroys every child of `container`; they go at the end of the frame, so they never show beside a refill.
void EmptyContainer(Object& container);

class ClassPanel : public Component {
 public:
  Ref<Object> containerClass;
  Ref<Object> btnClass;  // carries a ClassButtonItem
  Ref<Label> txtBuildFor;
  ResponseData data;

  void OnEnable() override;
  void OnDisable() override { EmptyPanel(); }
  void FillPanel();
  void EmptyPanel();
};

// How a subject's card looks, by the subject's name (compared without regard to case).
struct SubjectLook {
  std::string subjectName;
  Color color;
  SpriteRef icon;
};
RECORD(SubjectLook, subjectName, color, icon);

class SubjectPanel : public Component {
 public:
  Ref<Object> containerSubject;
  Ref<Object> btnSubject;  // carries a SubjectButtonItem
  Ref<Button> btnBack;
  Ref<Label> txtTitle;  // the chosen class
  std::vector<SubjectLook> looks;
  ResponseData data;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { EmptyPanel(); }
  void FillPanel();
  void EmptyPanel();
};

class TypePanel : public Component {
 public:
  Ref<Object> containerSimulation;
  Ref<Object> btnSimulation;  // carries a SimulationButtonItem
  Ref<Button> btnBack;
  Ref<Toggle> tglType;    // off: simulations; on: 3D models
  Ref<Label> txtTitle;    // the chosen class and subject
  Ref<Object> emptyNote;  // shown while the list is empty
  ResponseData data;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { EmptyPanel(); }
  void OnTypeChange();
  void FillPanelWithSimulations();
  void FillPanelWithModel();
  void EmptyPanel();

 private:
  void Fill(bool models);
};

}  // namespace explore::ExploreByZUF
