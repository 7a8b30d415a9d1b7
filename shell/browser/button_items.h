#pragma once
// The buttons of the catalogue browser's lists, made at run time from templates in the scene. Each sits on a button
// whose child holds a label.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "shell/catalog.h"

namespace explore {
class Button;
class Label;
}  // namespace explore

namespace explore::ExploreByZUF {

// The label and button of a list entry.
class ButtonItem : public Component {
 protected:
  Button* OwnButton() const;
  Label* Caption() const;
  void SetCaption(const std::string& text) const;
};

class ClassButtonItem : public ButtonItem {
 public:
  // A click chooses the class at `index` of the full list and shows its subjects.
  void SetupButton(const std::string& name, int index);
};

class SubjectButtonItem : public ButtonItem {
 public:
  // A click chooses the subject at `index` and shows its items.
  void SetupButton(const std::string& name, int index);
  // The card's colour and picture (the picture is left alone when `icon` is empty).
  void SetLook(Color color, SpriteRef icon);
};

class SimulationButtonItem : public ButtonItem {
 public:
  // A click hands the item to the shell, which makes it the current item and opens it.
  void SetupSimulationButton(int index, const Simulation& item);
  void SetupModelButton(int index, const Simulation& item);

 private:
  void Setup(int index, const Simulation& item);
};

}  // namespace explore::ExploreByZUF
