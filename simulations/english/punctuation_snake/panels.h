#pragma once
// The snake game's panels (title, win, lose), its music button and the scaler that sizes the sentence card for
// phones and tablets. Each panel is a kit dialog; these components give its pieces their entrances and buttons.
#include <optional>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace SnakeP {

using explore::Ref;

// Shows and hides through the dialog it sits on.
class SnakePanel : public explore::Component {
 public:
  void Show();
  void Hide();
  bool Showing() const { return Owner().ActiveSelf(); }
};

class Snake_MainMenu : public SnakePanel {
 public:
  Ref<explore::Object> exitBtn, playBtn;
  Ref<explore::Object> titleBoard, titleText;

  void OnEnable() override;
  void OnPlay();

 private:
  explore::Routine Enter();
};

class Snake_WinPanel : public SnakePanel {
 public:
  Ref<explore::Object> nextBtn, exitBtn;
  Ref<explore::Object> board;
  Ref<explore::Label> sentence;  // the sentence as it should be written

  void OnEnable() override;
  void OnNext();

 private:
  explore::Routine Enter();
  void Shrink();
};

class Snake_LosePanel : public SnakePanel {
 public:
  Ref<explore::Object> retryBtn, exitBtn;
  Ref<explore::Object> board;
  Ref<explore::Label> reason;

  void OnEnable() override;
  void OnRetry();

 private:
  explore::Routine Enter();
  std::optional<float> retryX_;  // where the scene puts Try again, beside the other button
};

}  // namespace SnakeP

// The top bar's music button; restart and leave are the frame's own buttons, which these handlers match.
class TopButtons : public explore::Component {
 public:
  explore::Ref<explore::Object> musicBtn, retryBtn, exitBtn;
  explore::SpriteRef musicOnSprite, musicOffSprite;
  explore::Ref<explore::Image> musicIcon;

  void OnStart() override;
  void OnMusic();
};

// Sizes its object for the screen's shape: `mobileCustomScale` on screens wider than 1.6 : 1, else `tabCustomScale`.
class SnakePunctuationScaler : public explore::Component {
 public:
  float mobileCustomScale = 1;
  float tabCustomScale = 1;
  static constexpr float TabletLandscapeAspectRatioThreshold = 1.6f;

  void OnFrame() override;

 private:
  float lastRatio_ = -1;
};

namespace SnakeP {
// "Mobile" for a screen wider than 1.6 : 1, else "Tablet" (every portrait screen too).
const char* DeviceFor(float width, float height);
}  // namespace SnakeP
