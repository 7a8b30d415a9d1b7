#pragma once
// The shell's panels, found by name in the objects built from its built-in "ShellPanels" scene: the failure panel,
// the update notice, the loading indicator, the download progress and the notification banner. Every operation
// does nothing when its panel is missing, so a program without the built-in scene still runs.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/object.h"

namespace explore {

class Button;
class Label;
class Image;
class RectLayout;

class ShellPanels {
 public:
  // Finds the parts among the children of `root`.
  void Attach(Object& root);
  bool Attached() const { return failure.Get() != nullptr; }

  void ShowLoading(bool shown) { Show(loading, shown); }
  void ShowProgress(bool shown) { Show(progress, shown); }
  void ShowUpdate(bool shown) { Show(update, shown); }
  void ShowFailure(bool shown) { Show(failure, shown); }
  void ShowNotification(bool shown) { Show(notification, shown); }
  bool LoadingShown() const { return Shown(loading); }
  bool ProgressShown() const { return Shown(progress); }
  bool UpdateShown() const { return Shown(update); }
  bool FailureShown() const { return Shown(failure); }
  bool NotificationShown() const { return Shown(notification); }

  void SetFailureText(const std::string& text);
  std::string FailureText() const;
  // Replaces every action that code gave the failure panel's buttons.
  void OnFailureButtons(std::function<void()> retry, std::function<void()> exit);
  void OnUpdate(std::function<void()> update);
  void OnCancel(std::function<void()> cancel);
  void ShowCancel(bool shown) { Show(cancel, shown); }

  // "Loading..." while the size is unknown, else "Downloading..." with the sizes and the bar.
  void SetProgress(const std::string& status, const std::string* sizeText, float percent);
  std::string ProgressStatus() const;
  std::string ProgressSize() const;

  void SetNotificationText(const std::string& text);
  // The banner's height above its rest place at the bottom edge (-200 is out of sight).
  void SetNotificationOffset(float y);
  float NotificationOffset() const;

 private:
  static void Show(const Ref<Object>& o, bool shown);
  static bool Shown(const Ref<Object>& o);

  Ref<Object> failure, update, loading, progress, notification, cancel;
  Ref<Label> failureText, progressStatus, progressSize, notificationText;
  Ref<Button> retryButton, exitButton, updateButton, cancelButton;
  Ref<Image> progressFill;
  Ref<RectLayout> banner;
  Subscription retryClick_, exitClick_, updateClick_, cancelClick_;
};

}  // namespace explore
