/*
 * Steers the whole game and keeps what the levels share: the word list, the sounds, the panels and
 * the round with its score, hearts and clock. OnCreate wires the clock and the videos, OnStart
 * reads the words and hands them to pictures and cards, and gameplayes plays the first video
 * before video1manage opens level 1. The levels report through RightAnswer and WrongAnswer. Play
 * ends in ShowRating, or in LoseHeart when the last heart goes.
 */
#include "engine/core/log.h"
#include "engine/scene/data_record.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "kit/dialog.h"
#include "simulations/english/family_words/family_rules.h"
#include "simulations/english/family_words/family_words.h"

namespace Vacob_Hero_Simulation {

namespace Log = explore::Log;

COMPONENT(Level_2Manage,
          FIELDS(Json, question1, question2, answer1, answer2, level1, level2, level_2, level_complete, level_fail,
                 counter, gameplay, main_menu, blur, demoVideo1, demoVideo2, Demo_video_1, Demo_video_2, good_job,
                 well_done, excelent, Demo_panel, btnStart, audioSource, ButtonClick, CorrectClick, Wrong_Click,
                 perfect_click, muteAudio, audioButton, round, timeUpNote, hint),
          HANDLERS(gameplayes, demo, CloseDemo, MuteSound, Resetart, mainmenu));

namespace {
constexpr float kIntroVideoSeconds = 4;
constexpr float kDemoPanelSeconds = 3;
constexpr float kTimeUpNoteSeconds = 2;  // long enough to read, gone before the next answer is due
constexpr const char* kTapHint = "Tap the right word.";
constexpr const char* kDragHint = "Drag to the picture.";

void SetShown(const Ref<explore::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// A panel that has a Dialog must be opened through it; any other is simply made active.
void ShowPanel(const Ref<explore::Object>& panel) {
  if (!panel) return;
  if (auto* dialog = panel->Get<explore::kit::Dialog>())
    dialog->Show();
  else
    panel->SetActive(true);
}

void PlaySource(const Ref<explore::AudioSource>& source) {
  if (source) source->Play();
}

void Level_2Manage::OnCreate() {
  // When Register refuses this instance, nothing is wired or prepared for it.
  if (!Register()) return;
  // Ten seconds with no answer cost a heart, and the same question gets ten seconds more.
  if (round)
    Listen(round->timeUp, [this] {
      LoseHeart();
      // Tested after the heart is taken: on the last one LoseHeart has stopped the clock, and
      // restarting it would count on behind the fail panel.
      if (round && round->Lives() > 0) {
        round->ResetClock();
        round->StartClock();
        SetShown(timeUpNote, true);
        After(kTimeUpNoteSeconds, [this] { SetShown(timeUpNote, false); });
      }
    });
  SetShown(Demo_video_1, false);
  SetShown(Demo_video_2, false);
  // The start button waits for the first video; a video that cannot be prepared must not keep the game shut.
  if (demoVideo1) {
    Listen(demoVideo1->onPrepared, [this] { SetShown(btnStart, true); });
    Listen(demoVideo1->onFailed, [this] { SetShown(btnStart, true); });
  }
  // Called after the listeners are in place, so a video that reports at once is still heard.
  PrepareVideos();
}

void Level_2Manage::PrepareVideos() {
  // Hidden before Prepare for the same reason: hiding it later could undo a button that has just
  // been shown.
  SetShown(btnStart, false);
  if (demoVideo1)
    demoVideo1->Prepare();
  else
    SetShown(btnStart, true);
  if (demoVideo2) demoVideo2->Prepare();
}

void Level_2Manage::OnStart() {
  if (Json) {
    std::string error;
    // A list that does not read is logged and JsonData stays as it was, so the game still starts.
    if (auto data = explore::ReadDataRecord<VacobHeroData>(*Json, &error))
      JsonData = *data;
    else
      Log::Error("The family word list " + Json->name + " does not read: " + error);
  }
  AssignFamilyMemberID();
}

// Picture i and card i receive the same word, which is what makes a card's AnswerID equal its
// picture's Id when it is dropped. The cards may be fewer than the pictures.
void Level_2Manage::AssignFamilyMemberID() {
  const auto& words = JsonData.familyMember;
  auto assign = [&words](std::vector<Ref<QuestioniD>>& pictures, std::vector<Ref<WordCard>>& cards) {
    for (size_t i = 0; i < pictures.size(); ++i) {
      // A list longer than the word list keeps its authored ids past the end.
      if (i >= words.size()) break;
      if (pictures[i]) pictures[i]->Id = words[i];
      if (i < cards.size() && cards[i]) cards[i]->AnswerID = words[i];
    }
  };
  assign(question1, answer1);
  assign(question2, answer2);
}

void Level_2Manage::gameplayes() {
  SetShown(main_menu, false);
  SetShown(gameplay, true);
  SetShown(blur, true);
  SetShown(Demo_video_1, true);
  if (demoVideo1) demoVideo1->Play();
  EnableLevel(1);
  SayHowToAnswer(1);
  PlaySource(ButtonClick);
  // Level 1 opens after this fixed time, whether or not the video has finished.
  After(kIntroVideoSeconds, [this] { video1manage(); });
}

void Level_2Manage::SayHowToAnswer(int levelNo) {
  if (hint) hint->SetText(levelNo == 1 ? kTapHint : kDragHint);
}

void Level_2Manage::video1manage() {
  SetShown(Demo_video_1, false);
  SetShown(blur, false);
  // The component is enabled before its object is shown, so the level is ready to run as it
  // appears.
  if (level1)
    if (auto* level = level1->Get<GamPlay>()) level->SetEnabled(true);
  if (demoVideo1) demoVideo1->Stop();
  SetShown(level1, true);
}

void Level_2Manage::demo() {
  SetShown(Demo_panel, true);
  After(kDemoPanelSeconds, [this] { demomanage(); });
}

void Level_2Manage::demomanage() { SetShown(Demo_panel, false); }
void Level_2Manage::CloseDemo() { demomanage(); }

void Level_2Manage::MuteSound() {
  PlaySource(ButtonClick);
  // The new state is worked out once and drives both the source and the icons: child 0 shows while
  // muted, child 1 while sounding.
  bool muting = !muteAudio;
  if (audioSource) audioSource->SetEnabled(!muting);
  muteAudio = muting;
  if (audioButton && audioButton->ChildCount() >= 2) {
    audioButton->Child(0).SetActive(muting);
    audioButton->Child(1).SetActive(!muting);
  }
}

void Level_2Manage::Resetart() { explore::World::Current().RequestReload(); }

void Level_2Manage::mainmenu() { explore::World::Current().RequestReload(); }

void Level_2Manage::EnableLevel(int levelNo) { Log::Info(levelNo == 1 ? "1" : "2"); }

void Level_2Manage::ShowRating(int score) {
  // One word of praise, the one the stars stand for; the round lights the stars up to it and shows the panel.
  int stars = RateScore(score).Stars();
  SetShown(good_job, stars == 1);
  SetShown(well_done, stars == 2);
  SetShown(excelent, stars == 3);
  if (round) round->Finish(stars);
}

void Level_2Manage::RightAnswer() {
  if (!round) return;
  round->AddScore(kRightPoints);
  // Each right answer gives the next question the full countdown.
  round->ResetClock();
}

void Level_2Manage::WrongAnswer() {
  if (!round) return;
  // The points go before the heart, so the score on the fail panel already includes this loss.
  round->AddScore(-kWrongPoints);
  LoseHeart();
}

void Level_2Manage::LoseHeart() {
  // With no hearts left, a further miss or timeout must not open the fail panel again.
  if (!round || round->Lives() < 1) return;
  // From two hearts to one, play goes on; from one to none, the clock stops and the panel opens.
  if (round->LoseLife() > 0) return;
  round->StopClock();
  ShowPanel(level_fail);
  // The score text belongs to the level-1 component, so it is reached there even when the last
  // heart is lost in level 2.
  if (GamPlay* level = GamPlay::Instance())
    if (level->level_failtext) level->level_failtext->SetText(explore::kit::ScoreText(round->Score()));
}

}  // namespace Vacob_Hero_Simulation
