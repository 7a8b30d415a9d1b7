/*
 * Fills the three catalogue lists from ServerController's data and choices. When a panel is
 * enabled it copies the data, empties its container and makes one button per listed entry from the
 * template; when disabled it empties the container again. A click on a class or subject button
 * stores the choice and shows the next panel, which reads that choice as it fills. The back
 * buttons return through UIHandler in the same way.
 */
#include "shell/browser/panels.h"

#include "engine/core/format.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/toggle.h"
#include "shell/browser/button_items.h"
#include "shell/browser/catalogue_rules.h"
#include "shell/browser/server_controller.h"
#include "shell/browser/ui_handler.h"
#include "shell/shell_services.h"

namespace explore::ExploreByZUF {

COMPONENT(ClassPanel, FIELDS(containerClass, btnClass, txtBuildFor));
COMPONENT(SubjectPanel, FIELDS(containerSubject, btnSubject, btnBack, txtTitle, looks));
COMPONENT(TypePanel, FIELDS(containerSimulation, btnSimulation, btnBack, tglType, txtTitle, emptyNote));

namespace {

ResponseData CurrentData() {
  // A copy, so a panel's data does not change under it when a later answer replaces the
  // controller's; without a controller it is empty.
  auto* server = ServerController::Instance();
  return server ? server->data : ResponseData{};
}

// A refilled list starts at its top.
void ScrollToTop(Object& container) {
  if (auto* rect = container.Get<RectLayout>()) rect->anchoredPosition = {};
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (Label* l = label.Get()) l->SetText(text);
}

// The back buttons: hide this panel and show the one before it.
void WireBack(Component& panel, const Ref<Button>& back, Component* (*previous)(UIHandler&)) {
  // `previous` is a plain function called at the click, so the panel to show is looked up then,
  // not when the button is wired.
  if (Button* button = back.Get())
    panel.Listen(button->onClick, [previous] {
      if (auto* ui = UIHandler::Instance()) ui->Show(previous(*ui));
    });
}

}  // namespace

Object& MakeListButton(const Object& templ, Object& container) {
  Object& made = World::Current().Instantiate(templ, &container);
  // The template is hidden and so is its copy until it is switched on here.
  made.SetActive(true);
  return made;
}

void EmptyContainer(Object& container) {
  for (auto& child : container.Children()) {
    // Destroyed children stay listed until the frame ends. Showing the panel that is already open
    // empties it twice in one frame, on disabling and on refilling, and the second pass must leave
    // the doomed ones alone.
    if (child->Doomed()) continue;
    child->SetActive(false);
    World::Current().Destroy(*child);
  }
}

// ---- classes ----

void ClassPanel::OnEnable() {
  SetText(txtBuildFor, BuildTypeText(Services().buildFor));
  data = CurrentData();
  FillPanel();
}

void ClassPanel::FillPanel() {
  Object* container = containerClass.Get();
  Object* templ = btnClass.Get();
  if (!container || !templ) return;
  // Old buttons go before new ones are made, since emptying takes every child of the container.
  EmptyPanel();
  ScrollToTop(*container);
  // `i` is the place in the full list: if only classes 0 and 2 are ready, the second button
  // carries 2.
  for (int i : ReadyGrades(data)) {
    Object& button = MakeListButton(*templ, *container);
    if (auto* item = button.Get<ClassButtonItem>()) item->SetupButton(data.grade[static_cast<size_t>(i)].className, i);
  }
}

void ClassPanel::EmptyPanel() {
  if (Object* container = containerClass.Get()) EmptyContainer(*container);
}

// ---- subjects ----

void SubjectPanel::OnStart() {
  WireBack(*this, btnBack, [](UIHandler& ui) -> Component* { return ui.classPanel.Get(); });
}

void SubjectPanel::OnEnable() {
  data = CurrentData();
  FillPanel();
}

void SubjectPanel::FillPanel() {
  Object* container = containerSubject.Get();
  Object* templ = btnSubject.Get();
  if (!container || !templ) return;
  EmptyPanel();
  ScrollToTop(*container);
  auto* server = ServerController::Instance();
  // The controller may be missing, or its index may lie outside this copy; the title is then
  // cleared and the list left empty.
  const Grade* grade = server ? ChosenGrade(data, server->classIndex) : nullptr;
  SetText(txtTitle, grade ? grade->className : "");
  if (!grade) return;
  for (size_t j = 0; j < grade->subjects.size(); ++j) {
    const Subject& subject = grade->subjects[j];
    Object& button = MakeListButton(*templ, *container);
    auto* item = button.Get<SubjectButtonItem>();
    if (!item) continue;
    item->SetupButton(subject.subjectName, static_cast<int>(j));
    // There is no stop at the first match: a later look with the same name overrides the colour,
    // and the picture if it has one.
    for (const SubjectLook& look : looks)
      if (EqualsIgnoringCase(look.subjectName, subject.subjectName)) item->SetLook(look.color, look.icon);
  }
}

void SubjectPanel::EmptyPanel() {
  if (Object* container = containerSubject.Get()) EmptyContainer(*container);
}

// ---- items ----

void TypePanel::OnStart() {
  WireBack(*this, btnBack, [](UIHandler& ui) -> Component* { return ui.subjectPanel.Get(); });
  if (Toggle* toggle = tglType.Get()) Listen(toggle->onChange, [this](bool) { OnTypeChange(); });
}

void TypePanel::OnEnable() {
  data = CurrentData();
  FillPanelWithSimulations();
}

void TypePanel::OnTypeChange() {
  Toggle* toggle = tglType.Get();
  // A missing toggle counts as off.
  if (toggle && toggle->IsOn()) {
    FillPanelWithModel();
  } else {
    FillPanelWithSimulations();
  }
}

void TypePanel::FillPanelWithSimulations() { Fill(false); }
void TypePanel::FillPanelWithModel() { Fill(true); }

void TypePanel::Fill(bool models) {
  Object* container = containerSimulation.Get();
  Object* templ = btnSimulation.Get();
  if (!container || !templ) return;
  EmptyPanel();
  ScrollToTop(*container);
  auto* server = ServerController::Instance();
  const Grade* grade = server ? ChosenGrade(data, server->classIndex) : nullptr;
  const Subject* subject = server ? ChosenSubject(data, server->classIndex, server->subjectIndex) : nullptr;
  // For example "Physics · A"; blank unless both are found.
  SetText(txtTitle, grade && subject ? subject->subjectName + " · " + grade->className : "");
  // A named vector, so that `items` can refer to one of three existing lists without a copy.
  const std::vector<Simulation> none;
  const std::vector<Simulation>& items = !subject ? none : models ? subject->models : subject->simulations;
  AppMode build = Services().buildFor;
  for (size_t k = 0; k < items.size(); ++k) {
    Object& button = MakeListButton(*templ, *container);
    auto* item = button.Get<SimulationButtonItem>();
    if (!item) continue;
    int index = static_cast<int>(k);
    if (models) {
      item->SetupModelButton(index, items[k]);
    } else {
      item->SetupSimulationButton(index, items[k]);
    }
    // Items that may not open are still listed and wired; only the control's interactable state
    // holds back the click.
    bool open = models ? CanOpenModel(items[k]) : CanOpenSimulation(items[k], build);
    if (auto* control = button.Get<Control>()) control->SetInteractable(open);
  }
  // Set on each fill, so the note also goes when a filled list follows an empty one; no chosen
  // subject counts as empty.
  if (Object* note = emptyNote.Get()) note->SetActive(items.empty());
}

void TypePanel::EmptyPanel() {
  if (Object* container = containerSimulation.Get()) EmptyContainer(*container);
}

}  // namespace explore::ExploreByZUF
