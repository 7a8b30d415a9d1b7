#pragma once
// Owns the browser's canvas and its three panels, and sets the screen up whenever the first scene starts: time
// scale 1, no screen sleep, portrait.
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"

namespace explore::ExploreByZUF {

class ClassPanel;
class SubjectPanel;
class TypePanel;

class UIHandler : public SingleInstance<UIHandler> {
 public:
  Ref<ClassPanel> classPanel;
  Ref<SubjectPanel> subjectPanel;
  Ref<TypePanel> simulationPanel;
  Ref<Object> mainCanvas;

  void OnStart() override;
  void ShowMainCanvas();
  void DisableAllPanels();
  // Hides every panel, then shows this one.
  void Show(Component* panel);
};

}  // namespace explore::ExploreByZUF
