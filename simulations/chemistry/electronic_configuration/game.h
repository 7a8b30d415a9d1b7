#pragma once
// The electronic-configuration game: the heading names an atom or ion, the pupil drags the one-electron and the
// electron-pair stamps onto the orbital boxes of an energy-level diagram, and Submit judges the diagram against the
// answer (orbitals.h) with a win panel and the next question, or a retry panel. Undo empties the boxes in the
// reverse order of their first filling.
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "simulations/chemistry/electronic_configuration/orbitals.h"

namespace ElectronicConfiguration {

class ElectronicConfiguration;

constexpr float kReturnSeconds = 0.2f;   // a let-go stamp marks boxes for this long, then goes home
constexpr float kFlightSeconds = 0.15f;  // and flies home in this long, marking nothing on its way
constexpr float kVerdictDelay = 0.1f;    // from Submit to the win or retry panel

// One orbital box: a kinematic body with a small trigger at its centre, child 0 the one-electron picture and child 1
// the pair picture. A stamp let go over it fills it.
class DropPlace : public explore::Component {
 public:
  std::string name;  // a BondName member, "Two_PX"
  bool containBond = false;
  BondType type = BondType::SingleBond;  // the last stamp dropped
  BondName bondName = BondName::One_S;

  void OnCreate() override;
  void OnEnable() override;
  void OnContactStay(const explore::ContactEvent& e) override;

  // What the box holds, for the judging: nothing, or the last stamp's kind.
  std::optional<BondType> Held() const;
  void VerifyAnswer(Filling& filling) const;
  void ResetValues();

 private:
  void ShowPicture(std::optional<BondType> shown);
};

// What the retry panel says of a diagram that was not right: whether the count of electrons was.
std::string RetryAdvice(int placed, int wanted);

// An electron stamp: pressed, it follows the finger; let go, it marks the box under it for a moment and goes home.
class DragObject : public explore::Component {
 public:
  std::string name;  // "SingleBond" or "DoubleBond"
  bool IsPicked = false;
  bool IsRelease = false;
  explore::Vec2 initialPos;
  explore::Vec3 offset;

  BondType Type() const { return name == "DoubleBond" ? BondType::DoubleBond : BondType::SingleBond; }

  void OnEnable() override;
  void OnStart() override;
  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
  // A press on the stamp's home while it is still on its way back: it is taken up from home at once.
  void TakeUpFromHome(const explore::PointerEvent& e);

 private:
  explore::Routine GoHome();
  explore::Vec3 PointerPoint(explore::Vec2 screen) const;
  explore::TweenHandle flight_;
};

// Where a stamp waits in the tray: its picture stays there while the stamp is away, like a stamp left on the pad,
// and a press on it takes the stamp up at once, so that a quick pupil never finds the tray empty. It stands just
// behind the stamp, which takes the press itself when it is home.
class StampHome : public explore::Component {
 public:
  explore::Ref<DragObject> stamp;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnPointerDrag(const explore::PointerEvent& e) override;
  void OnPointerRelease(const explore::PointerEvent& e) override;
};

class ElectronicConfiguration
    : public explore::SingleInstance<ElectronicConfiguration, explore::InstanceRule::kLatestReplaces> {
 public:
  std::vector<Question> questions;
  std::vector<explore::Ref<DropPlace>> dropPlaces;
  explore::Ref<explore::WorldText> heading;  // in the world, over the diagram
  explore::Ref<explore::Object> winPanel, retryPanel, mainMenuPanel, gameplayPanel;
  explore::Ref<explore::Object> board;  // the diagram and the stamps, in the world, shown with gameplayPanel
  explore::Ref<explore::AudioSource> ClickSound, PickSound, DropSound, LevelCompleteSound, TryAgainSound,
      BackgroundSound;
  int question_Index = 0;
  int question_Correct_Count = 0;            // subshells filled as the answer fills them, at the last check
  explore::Ref<explore::Button> undoButton;  // child 0 its look while undo can act, child 1 while it cannot
  std::vector<explore::Ref<DropPlace>> undoAction;
  explore::Ref<explore::Label> winText;    // the configuration just built, in a textbook's notation
  explore::Ref<explore::Label> nextText;   // the win panel's button: the next question, or the menu after the last
  explore::Ref<explore::Label> retryText;  // what the retry panel says of the electrons placed

  void OnStart() override;
  void OnFrame() override;

  void PlayGame();
  void SubmitAnswer();
  void TryAgain();
  void NextQuestion();
  void CloseButton();
  void QuitApplication();
  void UndoActionClick();

  // A box was filled: it joins the undo list at its first filling.
  void Filled(DropPlace& box);
  void PlayDrop();
  void PlayPick();
  const Question* Current() const;

 private:
  explore::Routine DrawQuestion();
  explore::Routine Judge();
  void ShowBoard(bool shown);
  static void Play(const explore::Ref<explore::AudioSource>& source);

  explore::Random random_ = explore::Random::FromPlatform();
};

}  // namespace ElectronicConfiguration
