#pragma once
// Naming the bones of a front-view skeleton: the pupil taps a bone's button, types its name in the answer panel and
// submits. A right name ticks the bone and locks its button; a wrong one crosses it and leaves it open for another
// try. The skeletal system's hub plays it with a victory panel and sound toggles; its earlier zoom variant without.
//
//   namespace SkullZoomIn {
//   class manage : public explore::bone_naming::NamingQuiz { ... };   // its own name over the shared quiz
//   }
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace explore {
class AudioSource;
}  // namespace explore

namespace explore::bone_naming {

// ---- rules ----

constexpr int kBoneCount = 25;
constexpr float kPanelCloseSeconds = 0.5f;  // the answer panel stays this long after a submit
constexpr int kRibBone = 3;
// The pelvis's button stands on the hip bone below its socket, which a pupil may name for what it is: "Hip bone",
// "Pelvic girdle" or "Ischium" are right there too.
constexpr int kPelvisBone = 4;
constexpr const char* kAllNamed = "Every bone is named. Well done!";
constexpr const char* kRightWords = "Right! The bone is ticked.";

// What the answer panel's feedback says to a wrong name: the name typed, trimmed, and that it is not this bone.
std::string WrongWords(std::string_view typed);

// The bones in button order, as a textbook spells them; "Phalanges" stands for the hand (8) and the foot (13).
const std::array<const char*, kBoneCount>& BoneNames();

// The other names that are right for bone `bone` where its button stands: the rib's plural, "Ribs", and everyday
// names such as "Collar bone" and "Kneecap".
const std::vector<const char*>& OtherNames(int bone);
// Whether what the pupil typed names bone `bone`, by its table name or another: white space at both ends does not
// count, nor does the case of the letters. False for a bone outside the table.
bool NameMatches(int bone, std::string_view typed);

// Which of the dots whose touch areas take a tap the tap means: the one whose centre is nearest the point, so that
// where crowded dots' areas overlap each gets the half nearer it. -1 when none takes it.
struct TouchedDot {
  Rect area;    // the touch area, screen pixels
  Vec2 centre;  // the dot's centre
};
int NearestDot(const std::vector<TouchedDot>& dots, Vec2 at);

// ---- the quiz ----

class NamingQuiz : public Component {
 public:
  std::vector<Ref<Button>> buttons;  // one per bone, in table order
  std::vector<Ref<Object>> right;    // bone i's tick
  std::vector<Ref<Object>> cross;    // bone i's cross
  std::vector<Ref<Object>> rings;    // bone i's ring, round it while the answer panel asks for it
  Ref<Object> Victory_panel;
  Ref<InputField> userInputField;
  Ref<Button> submitButton;
  Ref<Object> bg_image;     // the answer panel, with the field and submit on it
  Ref<Object> skeltol;      // carries the picture's pan, held still while the panel is open
  Ref<Label> progressText;  // "3 of 25 named"
  Ref<Object> hint;         // what to do, shown while no bone is chosen
  Ref<Label> hintText;      // its words, which say so once every bone is named
  Ref<Object> feedback;     // in the hint's place after an answer: a tick or a cross and words
  Ref<Label> feedbackText;
  Ref<Object> feedbackRight, feedbackWrong;
  Ref<Label> namedScore;         // on the victory panel: "25/25"
  Ref<Label> wrongScore;         // and the wrong answers given on the way
  int counter = 0;               // bones named right
  int wrongAnswers = 0;          // names typed that were not the bone's
  int index = -1;                // the chosen bone
  Ref<AudioSource> audioSource;  // effects
  SoundRef rightSound, wrongSound;

  void OnStart() override;
  void OnButtonClick(int btnIndex);
  void OnSubmitButtonClick();
  void CheckForMatch();
  bool CompareString() const;
  void DisablePanel();
  bool Named(int bone) const { return bone >= 0 && bone < static_cast<int>(named_.size()) && named_[bone]; }

 protected:
  bool hasVictory = true;    // the hub's copy shows a victory panel once every bone is named
  bool pansSkeleton = true;  // and holds the picture still while the panel is open

 private:
  void SetPanning(bool on);
  // The bone a tap that clicked button `clicked` meant: the nearest dot whose touch area holds the tap.
  int MeantBone(int clicked) const;
  void ShowProgress();
  void ShowFeedback();
  void Play(const SoundRef& clip);
  std::vector<bool> named_;
  int answered_ = -1;  // the last answer: -1 none, 0 wrong, 1 right
  std::string feedback_;
};

}  // namespace explore::bone_naming
