/*
 * Binds the panels to objects looked up by path under one root, then shows, fills and reads them
 * through those handles. Attach must run first; until then the handles are empty and the setters
 * do nothing. Every use resolves its handle again and tests it, so a part that is missing costs
 * only its own effect. Button actions go through Replace, which keeps one subscription for each
 * button.
 */
#include "shell/shell_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"

namespace explore {

namespace {
// Gives an empty handle both when the path leads nowhere and when the object there has no T, so
// callers need a single test.
template <class T>
Ref<T> Part(Object& root, const char* path) {
  Object* o = root.Find(path);
  T* t = o ? o->Get<T>() : nullptr;
  return t ? Ref<T>(t) : Ref<T>();
}

Ref<Object> PartObject(Object& root, const char* path) {
  Object* o = root.Find(path);
  return o ? Ref<Object>(o) : Ref<Object>();
}

// The button's one action from now on, held as long as the panels live.
void Replace(const Ref<Button>& button, std::function<void()> action, Subscription& held) {
  // Ends the old subscription even when the button is gone, so the earlier action is not kept
  // alive by it.
  held.End();
  if (Button* b = button.Get()) {
    // Also clears listeners that were added elsewhere and are not in `held`.
    b->onClick.RemoveAll();
    // With an empty action the button is left with no listener.
    if (action) held = b->onClick.Subscribe(std::move(action));
  }
}
}  // namespace

// The paths are a contract with the scene: renaming an object there leaves its handle empty here,
// without any message.
void ShellPanels::Attach(Object& root) {
  failure = PartObject(root, "Failure");
  update = PartObject(root, "Update");
  loading = PartObject(root, "Loading");
  progress = PartObject(root, "Progress");
  notification = PartObject(root, "Notification");
  // The same object as cancelButton below: this handle shows and hides it, the other carries its
  // click.
  cancel = PartObject(root, "Progress/Card/Cancel");
  failureText = Part<Label>(root, "Failure/Card/Message");
  retryButton = Part<Button>(root, "Failure/Card/Buttons/Retry");
  exitButton = Part<Button>(root, "Failure/Card/Buttons/Exit");
  updateButton = Part<Button>(root, "Update/Card/Update");
  cancelButton = Part<Button>(root, "Progress/Card/Cancel");
  progressStatus = Part<Label>(root, "Progress/Card/Status");
  progressSize = Part<Label>(root, "Progress/Card/Size");
  progressFill = Part<Image>(root, "Progress/Card/Bar/Fill");
  notificationText = Part<Label>(root, "Notification/Banner/Card/Text");
  banner = Part<RectLayout>(root, "Notification/Banner");
}

void ShellPanels::Show(const Ref<Object>& o, bool shown) {
  if (Object* object = o.Get()) object->SetActive(shown);
}

bool ShellPanels::Shown(const Ref<Object>& o) {
  Object* object = o.Get();
  return object && object->ActiveSelf();
}

void ShellPanels::SetFailureText(const std::string& text) {
  if (Label* l = failureText.Get()) l->SetText(text);
}

std::string ShellPanels::FailureText() const {
  Label* l = failureText.Get();
  // An empty text can mean either a blank label or no label at all.
  return l ? l->Text() : std::string();
}

void ShellPanels::OnFailureButtons(std::function<void()> retry, std::function<void()> exit) {
  // Each button has its own subscription, so replacing one action leaves the others in place.
  Replace(retryButton, std::move(retry), retryClick_);
  Replace(exitButton, std::move(exit), exitClick_);
}

void ShellPanels::OnUpdate(std::function<void()> action) { Replace(updateButton, std::move(action), updateClick_); }

void ShellPanels::OnCancel(std::function<void()> action) { Replace(cancelButton, std::move(action), cancelClick_); }

void ShellPanels::SetProgress(const std::string& status, const std::string* sizeText, float percent) {
  if (Label* l = progressStatus.Get()) l->SetText(status);
  // No size text means that the size is unknown: only the status changes, while the size label and
  // the bar keep what they last showed.
  if (!sizeText) return;
  if (Label* l = progressSize.Get()) l->SetText(*sizeText);
  // The caller counts from 0 to 100 and the image takes a fraction: 45 becomes 0.45.
  if (Image* fill = progressFill.Get()) fill->SetFillAmount(percent / 100);
}

std::string ShellPanels::ProgressStatus() const {
  Label* l = progressStatus.Get();
  return l ? l->Text() : std::string();
}

std::string ShellPanels::ProgressSize() const {
  Label* l = progressSize.Get();
  return l ? l->Text() : std::string();
}

void ShellPanels::SetNotificationText(const std::string& text) {
  if (Label* l = notificationText.Get()) l->SetText(text);
}

void ShellPanels::SetNotificationOffset(float y) {
  // Only y is moved; the banner keeps its horizontal place.
  if (RectLayout* r = banner.Get()) r->anchoredPosition.y = y;
}

float ShellPanels::NotificationOffset() const {
  RectLayout* r = banner.Get();
  // Without a banner this gives 0, the same as a banner at its rest place.
  return r ? r->anchoredPosition.y : 0;
}

}  // namespace explore
