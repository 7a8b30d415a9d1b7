/*
 * Switches the browser between its panels by turning their owner objects on and off, and applies
 * the screen settings at the start.
 */
#include "shell/browser/ui_handler.h"

#include "engine/scene/schema.h"
#include "shell/browser/panels.h"
#include "shell/shell_services.h"

namespace explore::ExploreByZUF {

COMPONENT(UIHandler, FIELDS(classPanel, subjectPanel, simulationPanel, mainCanvas));

void UIHandler::OnStart() {
  CallIfSet(Services().keepAwake, true);
  Time::SetScale(1);
  CallIfSet(Services().turnScreen, Orientation::Portrait);
}

void UIHandler::ShowMainCanvas() {
  if (Object* canvas = mainCanvas.Get()) canvas->SetActive(true);
}

void UIHandler::DisableAllPanels() {
  Component* panels[] = {classPanel.Get(), subjectPanel.Get(), simulationPanel.Get()};
  for (Component* panel : panels)
    if (panel) panel->Owner().SetActive(false);
}

void UIHandler::Show(Component* panel) {
  // Hiding comes first even for the panel already open, so it is enabled afresh and refills; a
  // null panel leaves all three hidden.
  DisableAllPanels();
  if (panel) panel->Owner().SetActive(true);
}

}  // namespace explore::ExploreByZUF
