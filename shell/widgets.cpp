/*
 * Implements the small shell components, which do their set-up in OnStart and afterwards react to
 * clicks, a resolution change or a per-frame check. Actions that belong to the shell go through
 * Services(), looked up at the moment they are needed. The size arithmetic sits in free functions
 * that work without a screen.
 */
#include "shell/widgets.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "shell/key_value_store.h"
#include "shell/shell_services.h"

namespace explore {

COMPONENT(ExitScene, FIELDS(exitBtn));
COMPONENT(LoadSimulationButtonItem, FIELDS(nameText, simulationName, url), HANDLERS(OnButtonClick));
COMPONENT(Initialize3DModelViewer, FIELDS(objs));
COMPONENT(AccessContainer, FIELDS(_inputfield, _submitBtn, _statusMsg), HANDLERS(CheckIsValidKey));
COMPONENT(ResolutionIndependentSize, FIELDS(referenceResolution, referenceDiameter), HANDLERS(OnResolutionChanged));
COMPONENT(UISafeAreaDetector, FIELDS(IRect, currentOrientation));

namespace {
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

Orientation ScreenOrientation() {
  // A square screen counts as landscape.
  return Screen().size.y > Screen().size.x ? Orientation::Portrait : Orientation::Landscape;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void ExitScene::OnStart() {
  // Replaces whatever the scene put in exitBtn with the button on this object, or with nothing if
  // it has none.
  exitBtn = Ref<Button>(Owner().Get<Button>());
  if (Button* button = exitBtn.Get()) Listen(button->onClick, [] { CallIfSet(Services().exit); });
}

void LoadSimulationButtonItem::OnStart() {
  if (Label* label = nameText.Get()) label->SetText(simulationName);
}

void LoadSimulationButtonItem::OnButtonClick() {
  if (url.empty()) {
    CallIfSet(Services().showPopup, "no scene key");
    return;
  }
  try {
    CallIfSet(Services().loadScene, url);
  } catch (const std::exception& e) {
    // A scene that fails to load is logged here, so the exception does not leave the click
    // handler.
    Log::Error(std::string("----") + e.what());
  }
}

void Initialize3DModelViewer::OnStart() {
  Log::Info("Initializing Model viewer");
  for (auto& o : objs)
    if (Object* object = o.Get()) object->SetActive(true);
}

void AccessContainer::OnStart() {
  if (Button* button = _submitBtn.Get()) Listen(button->onClick, [this] { CheckIsValidKey(); });
}

void AccessContainer::CheckIsValidKey() {
  InputField* field = _inputfield.Get();
  Label* status = _statusMsg.Get();
  KeyValueStore* store = KeyValueStore::Current();
  if (!field || !status) return;
  auto show = [status](const char* text, Color color) {
    status->SetText(text);
    status->color = color;
  };
  const std::string& key = field->Text();
  if (IsBlank(key)) return show(kKeyBlank, kRed);
  if (!store) return show(kKeyNotSaved, kRed);
  // Refusing an existing key also protects its value: SetString below would overwrite it, and a
  // failed save would delete it.
  if (store->Has(key)) return show(kKeyExists, kRed);
  store->SetString(key, "");
  if (!store->Save()) {
    // Undoes the addition, so the store does not hold a key that was reported as not saved, and a
    // retry is not refused as existing.
    store->Delete(key);
    return show(kKeyNotSaved, kRed);
  }
  show(kKeyAdded, kGreen);
}

float ResolutionIndependentDiameter(float screenWidth, float referenceWidth, float referenceDiameter) {
  // At 1080 wide against a reference of 1920, 100 becomes 56.25. A reference width of zero or less
  // leaves the diameter unscaled.
  return referenceWidth > 0 ? referenceDiameter * (screenWidth / referenceWidth) : referenceDiameter;
}

void ResolutionIndependentSize::UpdateSize() {
  float d = ResolutionIndependentDiameter(Screen().size.x, referenceResolution.x, referenceDiameter);
  if (auto* rect = Owner().Get<RectLayout>()) rect->SetSize({d, d});
}

Anchors SafeAreaAnchors(Vec2 screen, Rect safe) {
  // A screen without a size would mean dividing by zero, so the rectangle gets the whole parent.
  if (screen.x <= 0 || screen.y <= 0) return {{0, 0}, {1, 1}};
  return {{safe.x / screen.x, safe.y / screen.y},
          {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y}};
}

void UISafeAreaDetector::OnFrame() {
  if (ScreenOrientation() != currentOrientation) UpdateOrientation();
}

void UISafeAreaDetector::UpdateOrientation() {
  if (!IRect) IRect = Ref<RectLayout>(Owner().Get<RectLayout>());
  // Recorded before the rectangle is checked, so an object without one does not repeat this work
  // every frame.
  currentOrientation = ScreenOrientation();
  RectLayout* rect = IRect.Get();
  if (!rect) return;
  Anchors a = SafeAreaAnchors(Screen().size, Screen().safeArea);
  rect->anchorMin = a.min;
  rect->anchorMax = a.max;
}

}  // namespace explore
