/*
 * Turns copies of a list button template into working entries with a caption, a click listener
 * and, for subjects, a card colour and picture. A panel makes the copy and calls a setup method
 * with the entry's position. On a click, class and subject buttons store that position in
 * ServerController and have UIHandler show the next panel, while item buttons store it and pass
 * the item to the shell as JSON.
 */
#include "shell/browser/button_items.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/browser/panels.h"
#include "shell/browser/server_controller.h"
#include "shell/browser/ui_handler.h"
#include "shell/shell_services.h"

namespace explore::ExploreByZUF {

COMPONENT(ClassButtonItem);
COMPONENT(SubjectButtonItem);
COMPONENT(SimulationButtonItem);

Button* ButtonItem::OwnButton() const { return Owner().Get<Button>(); }

Label* ButtonItem::Caption() const {
  // Asks each child in turn and takes the first label found; null when no child has one.
  for (auto& child : Owner().Children())
    if (auto* label = child->GetInChildren<Label>(true)) return label;
  return nullptr;
}

void ButtonItem::SetCaption(const std::string& text) const {
  if (Label* label = Caption()) label->SetText(text);
}

void ClassButtonItem::SetupButton(const std::string& name, int index) {
  SetCaption(name);
  if (Button* button = OwnButton())
    Listen(button->onClick, [index] {
      auto* server = ServerController::Instance();
      auto* ui = UIHandler::Instance();
      if (!server || !ui) return;
      // The choice goes in before Show, because the subject panel reads classIndex while it fills.
      server->classIndex = index;
      ui->Show(ui->subjectPanel.Get());
    });
}

void SubjectButtonItem::SetupButton(const std::string& name, int index) {
  SetCaption(name);
  if (Button* button = OwnButton())
    Listen(button->onClick, [index] {
      auto* server = ServerController::Instance();
      auto* ui = UIHandler::Instance();
      if (!server || !ui) return;
      server->subjectIndex = index;
      ui->Show(ui->simulationPanel.Get());
    });
}

void SubjectButtonItem::SetLook(Color color, SpriteRef icon) {
  if (auto* card = Owner().Get<Image>()) card->color = color;
  if (!icon) return;
  // Only images on objects named "Icon" take the picture; other images in the card keep theirs.
  for (Image* image : Owner().GetAllInChildren<Image>(true))
    if (image->Owner().Name() == "Icon") image->SetSprite(icon);
}

void SimulationButtonItem::SetupSimulationButton(int index, const Simulation& item) { Setup(index, item); }
void SimulationButtonItem::SetupModelButton(int index, const Simulation& item) { Setup(index, item); }

void SimulationButtonItem::Setup(int index, const Simulation& item) {
  SetCaption(item.name);
  Button* button = OwnButton();
  if (!button) return;
  // The shell reads the item's type: a simulation opens its scene, a 3D model the viewer.
  std::string json = DumpRecord(item);
  // Index and text are held by value, as `item` refers to the panel's data, which may be replaced
  // before the click.
  Listen(button->onClick, [index, json] {
    if (auto* server = ServerController::Instance()) server->simulationIndex = index;
    if (Services().loadData) {
      Services().loadData(json);
    } else {
      Log::Warning("No shell to open the item");
    }
  });
}

}  // namespace explore::ExploreByZUF
