#pragma once
// The game's panels: the HUD with the row of collected operators, and the start, difficulty, win and lose dialogs.
// Each dialog is a kit dialog; these components give its pieces their entrances.
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ComputerOperators {

using explore::Ref;

class GamePanel : public explore::Component {
 public:
  std::string title;
  Ref<explore::Label> titleText;
  Ref<explore::Object> musicBtn;  // each flips its first child, an icon; no sound is affected
  Ref<explore::Object> soundBtn;
  explore::SpriteRef defaultSprite;  // an empty slot
  std::vector<Ref<explore::Image>> collectedItems;
  int ind = 0;

  void OnStart() override;
  bool isExist(const explore::SpriteRef& picture) const;
  void FillImage(const explore::SpriteRef& picture);
  void ResetImage();
  void OnMusic() { Flip(musicBtn); }
  void OnSound() { Flip(soundBtn); }

 private:
  static void Flip(const Ref<explore::Object>& button);
};

// A dialog of the game; showing and hiding go through its kit dialog.
class GameDialog : public explore::Component {
 public:
  void Show();
  void Hide();
  bool Showing() const { return Owner().ActiveSelf(); }
};

class StartPanel : public GameDialog {
 public:
  std::vector<Ref<explore::Object>> ballsList;
  Ref<explore::Object> title;
  Ref<explore::Object> startBtn;
  void OnStart() override;

 private:
  explore::Routine Enter();
};

class LevelSelection : public GameDialog {
 public:
  Ref<explore::Object> levelBoard;
  Ref<explore::Object> easyBtn, mediumBtn, hardBtn;
  void OnStart() override;

 private:
  explore::Routine Enter();
};

// Win and lose: the board grows, then the buttons and the three stars pop in one after another.
class ResultPanel : public GameDialog {
 public:
  Ref<explore::Object> leftStar, midStar, rightStar;
  Ref<explore::Object> text;
  Ref<explore::Object> homeBtn;
  Ref<explore::Object> boardImage;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Ref<explore::Object> FirstButton() const = 0;   // the play button, or the lose text
  virtual Ref<explore::Object> SecondButton() const = 0;  // after home: exit, or retry
  virtual std::vector<Ref<explore::Object>> Shrunk() const = 0;

 private:
  explore::Routine Enter();
};

class WinPanel : public ResultPanel {
 public:
  Ref<explore::Object> playBtn, exitBtn;

 protected:
  Ref<explore::Object> FirstButton() const override { return playBtn; }
  Ref<explore::Object> SecondButton() const override { return exitBtn; }
  std::vector<Ref<explore::Object>> Shrunk() const override {
    return {playBtn, homeBtn, exitBtn, leftStar, midStar, rightStar, boardImage};
  }
};

class LosePanel : public ResultPanel {
 public:
  Ref<explore::Object> retryBtn;

 protected:
  Ref<explore::Object> FirstButton() const override { return text; }
  Ref<explore::Object> SecondButton() const override { return retryBtn; }
  std::vector<Ref<explore::Object>> Shrunk() const override {
    return {homeBtn, retryBtn, leftStar, midStar, rightStar, boardImage};
  }
};

}  // namespace ComputerOperators
