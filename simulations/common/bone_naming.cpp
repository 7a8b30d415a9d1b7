/*
 * Judges typed bone names against a table and runs the quiz built on it. A tap on a button chooses
 * the bone, kept in `index`, and opens the answer panel; a submit judges the text at once in
 * CheckForMatch, and DisablePanel closes the panel after a delay. A bone's position in `buttons`
 * is also its position in the name table, the marks, the rings and `named_`, so all of them must
 * keep one order. The verdict waits in `answered_` and `feedback_` until the closing panel gives
 * way to it.
 */
#include "simulations/common/bone_naming.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"
#include "kit/shown.h"
#include "simulations/common/picture_gestures.h"

namespace explore::bone_naming {

COMPONENT(NamingQuiz,
          FIELDS(buttons, right, cross, rings, Victory_panel, userInputField, submitButton, bg_image, skeltol,
                 progressText, hint, hintText, feedback, feedbackText, feedbackRight, feedbackWrong, namedScore,
                 wrongScore, counter, wrongAnswers, index, audioSource, rightSound, wrongSound),
          HANDLERS(OnSubmitButtonClick, DisablePanel));

const std::array<const char*, kBoneCount>& BoneNames() {
  static const std::array<const char*, kBoneCount> kNames = {
      "Skull",     "Clavicle",         "Sternum", "Rib",     "Pelvis",      "Ilium",     "Carpals",  "Metacarpals",
      "Phalanges", "Coccyx",           "Patella", "Tarsals", "Metatarsals", "Phalanges", "Mandible", "Scapula",
      "Humerus",   "Vertebral Column", "Ulna",    "Radius",  "Sacrum",      "Pubis",     "Femur",    "Tibia",
      "Fibula",
  };
  return kNames;
}

namespace {
std::string_view Trimmed(std::string_view s) {
  // The cast matters: std::isspace is undefined for a negative char, which a byte of a non-ASCII
  // letter can be.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

const std::vector<const char*>& OtherNames(int bone) {
  // The everyday names a pupil may rightly give the very bone each button stands on.
  static const std::array<std::vector<const char*>, kBoneCount> kOthers = [] {
    // A bone given no entry below keeps an empty list, so only its table name is right.
    std::array<std::vector<const char*>, kBoneCount> o{};
    o[0] = {"Cranium"};  // the button is on the vault of the skull, over the brain
    o[1] = {"Collar bone", "Collarbone"};
    o[2] = {"Breastbone", "Breast bone"};
    o[kRibBone] = {"Ribs", "Rib cage"};
    o[kPelvisBone] = {"Hip bone", "Hip girdle", "Pelvic girdle", "Ischium"};
    // The ilium and the pubis are parts of the hip bone: its name is true of them too. "Pelvis" stays the
    // button's of its own, as every textbook name does.
    o[5] = {"Hip bone", "Pelvic girdle"};
    o[21] = {"Pubic bone", "Hip bone", "Pelvic girdle"};
    o[9] = {"Tailbone", "Tail bone"};
    o[10] = {"Kneecap", "Knee cap"};
    o[14] = {"Jawbone", "Jaw bone", "Lower jaw"};
    o[15] = {"Shoulder blade"};
    o[17] = {"Backbone", "Back bone", "Spine", "Spinal column"};
    o[22] = {"Thigh bone", "Thighbone"};
    o[23] = {"Shin bone", "Shinbone"};
    return o;
  }();
  static const std::vector<const char*> kNone;
  // The result is a reference, so a bone outside the table gets a lasting empty list rather than a
  // temporary.
  return bone >= 0 && bone < kBoneCount ? kOthers[bone] : kNone;
}

bool NameMatches(int bone, std::string_view typed) {
  // This must come before the table is indexed below, which has no check of its own.
  if (bone < 0 || bone >= kBoneCount) return false;
  std::string_view name = Trimmed(typed);
  if (SameIgnoringCase(name, BoneNames()[bone])) return true;
  for (const char* also : OtherNames(bone))
    if (SameIgnoringCase(name, also)) return true;
  return false;
}

std::string WrongWords(std::string_view typed) {
  std::string_view name = Trimmed(typed);
  if (name.empty()) return "Type the bone's name, then press Submit.";
  return "\u201C" + std::string(name) + "\u201D is not this bone. Try again.";
}

int NearestDot(const std::vector<TouchedDot>& dots, Vec2 at) {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i].area.Contains(at)) continue;
    float d = (dots[i].centre - at).Length();
    // The comparison is strict, so of two dots equally near the earlier one wins. With centres at
    // heights 100 and 64, a tap at 83 is 17 from the first and 19 from the second and goes to the
    // first; at 81 it goes to the second.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

void NamingQuiz::OnStart() {
  // Sized to `buttons`, so that CheckForMatch can index it with any bone that passes its range
  // check.
  named_.assign(buttons.size(), false);
  // Buttons beyond the name table get no listener, since no typed name could be right for them.
  size_t n = std::min(buttons.size(), static_cast<size_t>(kBoneCount));
  for (size_t i = 0; i < n; ++i)
    if (buttons[i]) Listen(buttons[i]->onClick, [this, i] { OnButtonClick(static_cast<int>(i)); });
  if (submitButton) Listen(submitButton->onClick, [this] { OnSubmitButtonClick(); });
  ShowProgress();
}

int NamingQuiz::MeantBone(int clicked) const {
  UiInput* ui = UiInput::Current();
  if (!ui) return clicked;
  // The buttons are drawn in table order, so where two touch areas overlap the later one takes the tap: the tap
  // goes to the nearer dot instead, locked or not, as a pupil aims at the dot and not at its margin.
  Vec2 at = ui->FrameInput().position;
  Button* tapped = clicked >= 0 && clicked < static_cast<int>(buttons.size()) ? buttons[clicked].Get() : nullptr;
  if (!tapped || !tapped->HitRect().Contains(at)) return clicked;  // not clicked by a pointer there
  // One entry per button, even for a missing or inactive one, so that the position NearestDot
  // returns is still a button index.
  std::vector<TouchedDot> dots(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    Button* b = buttons[i].Get();
    auto* rect = b ? b->Owner().Get<RectLayout>() : nullptr;
    if (rect && b->Owner().Active()) dots[i] = {b->HitRect(), rect->ScreenRect().Center()};
  }
  int meant = NearestDot(dots, at);
  return meant < 0 ? clicked : meant;
}

void NamingQuiz::OnButtonClick(int btnIndex) {
  btnIndex = MeantBone(btnIndex);
  // A tap meant for a bone already named leaves it locked.
  if (Named(btnIndex)) return;
  // Set only after the check above, so a tap on a named bone leaves the current choice and the
  // panel as they were.
  index = btnIndex;
  for (size_t i = 0; i < rings.size(); ++i) kit::SetShown(rings[i], static_cast<int>(i) == btnIndex);
  kit::SetShown(hint, false);
  kit::SetShown(bg_image, true);
  if (pansSkeleton) SetPanning(false);
}

void NamingQuiz::OnSubmitButtonClick() {
  Log::Info("OnSubmitButtonClick----");
  // Judging comes before the delayed close, because DisablePanel empties the field that is read
  // here.
  CheckForMatch();
  After(kPanelCloseSeconds, [this] { DisablePanel(); });
}

bool NamingQuiz::CompareString() const { return userInputField && NameMatches(index, userInputField->Text()); }

void NamingQuiz::CheckForMatch() {
  // `index` is -1 until a bone is chosen, so a submit before that changes nothing.
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  // A mark list may be shorter than `buttons`; a bone without a mark yields null instead of a read
  // past the end.
  auto at = [this](const std::vector<Ref<Object>>& marks) -> Object* {
    return index < static_cast<int>(marks.size()) ? marks[index].Get() : nullptr;
  };
  if (Trimmed(userInputField ? userInputField->Text() : "").empty()) {
    // Nothing typed is a slip, not an answer: no cross, no wrong sound and no count, only the prompt.
    feedback_ = WrongWords("");
  } else if (CompareString()) {
    Log::Info("found!!!");
    Log::Info("index " + std::to_string(index));
    Log::Info("counter" + std::to_string(counter));
    // The panel stays open briefly after a right answer, so the same name can be submitted twice;
    // the second time must not raise `counter`, which decides when the quiz is complete.
    if (!named_[index]) {
      named_[index] = true;
      ++counter;
    }
    kit::SetShown(at(right), true);
    // An earlier wrong try may have left a cross on this bone.
    kit::SetShown(at(cross), false);
    if (buttons[index]) buttons[index]->SetInteractable(false);
    Play(rightSound);
    answered_ = 1;
    feedback_ = kRightWords;
  } else {
    kit::SetShown(at(cross), true);
    kit::SetShown(at(right), false);
    Play(wrongSound);
    // Counts tries, not bones: two wrong names for one bone add 2.
    ++wrongAnswers;
    answered_ = 0;
    feedback_ = WrongWords(userInputField ? userInputField->Text() : "");
  }
  ShowProgress();
  if (hasVictory && counter == static_cast<int>(buttons.size())) {
    Log::Info("Victory!");
    if (namedScore) namedScore->SetText(std::to_string(counter) + "/" + std::to_string(buttons.size()));
    if (wrongScore) wrongScore->SetText(std::to_string(wrongAnswers));
    kit::SetShown(Victory_panel, true);
  }
}

// Undoes what OnButtonClick set up: panel and ring go, the hint returns and the picture can be
// panned again. ShowFeedback runs after the hint is shown, as it then decides whether the hint's
// words or the last verdict stand there.
void NamingQuiz::DisablePanel() {
  if (counter == static_cast<int>(buttons.size())) Log::Info("victroy");
  kit::SetShown(bg_image, false);
  for (auto& ring : rings) kit::SetShown(ring, false);
  kit::SetShown(hint, true);
  if (hintText && counter == static_cast<int>(buttons.size())) hintText->SetText(kAllNamed);
  ShowFeedback();
  if (pansSkeleton) SetPanning(true);
  // Emptied so that the next bone does not open with the last answer typed in.
  if (userInputField) userInputField->SetText("");
}

void NamingQuiz::SetPanning(bool on) {
  if (!skeltol) return;
  if (auto* pan = skeltol->Get<picture_gestures::ImageMovement>()) pan->SetEnabled(on);
}

// The last answer's tick or cross and words stand in the hint's place, until every bone is named.
void NamingQuiz::ShowFeedback() {
  // Once `counter` reaches the number of buttons this is false even after a right answer, which
  // leaves the place to the hint's closing words.
  bool shown = answered_ >= 0 && counter < static_cast<int>(buttons.size());
  kit::SetShown(feedback, shown);
  kit::SetShown(hintText ? &hintText->Owner() : nullptr, !shown);
  kit::SetShown(feedbackRight, shown && answered_ == 1);
  kit::SetShown(feedbackWrong, shown && answered_ == 0);
  if (shown && feedbackText) feedbackText->SetText(feedback_);
}

void NamingQuiz::ShowProgress() {
  if (progressText) progressText->SetText(std::to_string(counter) + " of " + std::to_string(buttons.size()) + " named");
}

void NamingQuiz::Play(const SoundRef& clip) {
  if (!audioSource || !clip) return;
  // Both sounds share one source, so the clip has to be set before each play.
  audioSource->clip = clip;
  audioSource->Play();
}

}  // namespace explore::bone_naming
