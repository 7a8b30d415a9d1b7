/*
 * Runs a word-guessing round in which letters fill a word's slots and wrong ones build up a
 * figure. OnStart reads the words from the scene, PlayGame opens the round, and ActiveQuestion
 * draws the word at questionNumber_. OptionClick passes each letter to Choose and shows the
 * outcome, then goes on to the next word or to DisplayEndScreen. Two flags gate the input:
 * playing_ holds while the round runs, showing_ while the current word accepts letters.
 */
#include "simulations/biology/heart_word_quiz/game.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_layout.h"
#include "kit/dialog.h"
#include "kit/shown.h"

namespace Heart {

COMPONENT(UIManager,
          FIELDS(round, start, question, marks, abc, hangMan, wordStars, q_Number, tick, cross, scoreUp, scoreUpText,
                 rightClick, wrongClick, successLevel, levelFail, endHeading, endMessage, totalTime, endTick, endCross,
                 musicIcon, musicOnSprite, musicOffSprite),
          HANDLERS(PlayGame, OptionClick, LeftRightArrow, Music_Toggle, OnTimeUp));

namespace {

constexpr float kLastPartSeconds = 1.2f;  // the figure complete on screen before the result covers it

void SetAudioPaused(bool paused) {
  if (auto* audio = explore::AudioSystem::Current()) audio->GetMixer().SetPaused(paused);
}

void Play(const explore::Ref<explore::AudioSource>& source) {
  if (auto* s = source.Get()) s->Play();
}

void SetText(const explore::Ref<explore::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetText(text);
}

// Shown afresh, so that a self-hiding mark starts its time again.
void ShowAgain(explore::Object* o) {
  if (!o) return;
  o->SetActive(false);
  o->SetActive(true);
}

}  // namespace

explore::Object* UIManager::Slots(int word) const {
  // An index outside the list gives null just as an empty reference does, so callers need only the
  // one null test.
  explore::Object* w = word >= 0 && word < static_cast<int>(question.size()) ? question[word].Get() : nullptr;
  return w ? w->Find("Slots") : nullptr;
}

void UIManager::OnStart() {
  // Each word's letters are the ones its slots hold.
  words_.clear();
  for (int i = 0; i < static_cast<int>(question.size()); ++i) {
    Word word;
    // Slots whose labels read H, E, A, R, T give "HEART". Later code pairs slot k with letter k,
    // so every slot needs a first child with a non-empty label; one without adds no letter and
    // shifts the rest.
    if (explore::Object* slots = Slots(i))
      for (const auto& slot : slots->Children())
        if (!slot->Children().empty())
          if (auto* letter = slot->Children()[0]->Get<explore::Label>(); letter && !letter->Text().empty())
            word.letters += letter->Text()[0];
    // Added even when the word has no slots, so that words_ and question share the same indexes.
    words_.push_back(word);
  }
  questionNumber_ = 0;
  // The end screen leaves the audio paused, so a new start has to lift that.
  SetAudioPaused(false);
}

void UIManager::PlayGame() {
  // A second press during a round does nothing. Refusing an empty list also keeps ActiveQuestion
  // from indexing into it.
  if (playing_ || words_.empty()) return;
  playing_ = true;
  if (auto* card = start.Get()) card->Hide();
  ActiveQuestion();
  if (auto* r = round.Get()) r->StartClock();
}

// Redraws everything from the stored Word, so a word left half done and returned to through the
// arrows shows its earlier letters, stars and figure again.
void UIManager::ActiveQuestion() {
  const int w = questionNumber_;
  const Word& word = words_[w];
  explore::kit::ShowOnly(question, w);
  explore::kit::ShowOnly(marks, w);
  if (explore::Object* slots = Slots(w)) {
    const auto& list = slots->Children();
    for (size_t k = 0; k < list.size(); ++k)
      if (!list[k]->Children().empty()) list[k]->Children()[0]->SetActive(word.Shows(k));
  }
  // Only tiles with a one-character name count as letters; other children of the board are left as
  // they are.
  if (explore::Object* tiles = abc.Get())
    for (const auto& tile : tiles->Children())
      if (tile->Name().size() == 1) tile->SetActive(word.chosen.find(tile->Name()[0]) == std::string::npos);
  if (explore::Object* figure = hangMan.Get()) {
    const auto& parts = figure->Children();
    // Child 0 is never switched here. If FigureParts gives 3, children 1 to 3 show and the rest
    // are hidden.
    for (size_t i = 1; i < parts.size(); ++i) parts[i]->SetActive(static_cast<int>(i) <= FigureParts(word));
  }
  if (explore::Object* stars = wordStars.Get()) explore::kit::LightStars(*stars, word.stars);
  SetText(q_Number, "Word " + std::to_string(w + 1) + " of " + std::to_string(words_.size()));
  showing_ = true;
}

void UIManager::ShowMarkAt(explore::Object* mark, const explore::Object& tile) {
  if (!mark) return;
  auto* at = mark->Get<explore::RectLayout>();
  auto* from = tile.Get<explore::RectLayout>();
  // Moved before it is shown, so the mark appears at the tile just pressed. If either lacks a
  // RectLayout, it shows where it last stood.
  if (at && from) at->anchoredPosition = from->anchoredPosition;
  ShowAgain(mark);
}

void UIManager::OptionClick(const std::string& option) {
  // Letters wait for the next word to show, and stop with the round.
  if (!playing_ || !showing_ || option.size() != 1) return;
  const int w = questionNumber_;
  Word& word = words_[w];
  explore::Object* tile = abc.Get() ? abc.Get()->Find(option) : nullptr;
  Pick pick = Choose(word, option[0]);
  // An ignored letter leaves before the tile is hidden or a sound is played.
  if (pick == Pick::kIgnored) return;
  if (tile) tile->SetActive(false);
  if (explore::Object* stars = wordStars.Get()) explore::kit::LightStars(*stars, word.stars);

  if (pick == Pick::kWrong || pick == Pick::kLost) {
    if (explore::Object* figure = hangMan.Get()) {
      const auto& parts = figure->Children();
      for (size_t i = 1; i < parts.size(); ++i) parts[i]->SetActive(static_cast<int>(i) <= FigureParts(word));
    }
    // With playing_ cleared, further letters, the arrows and OnTimeUp are all refused during the
    // delay, so no second result can open before this one.
    if (pick == Pick::kLost) {
      // The round stops at once; the result comes once the figure's last part has been seen.
      playing_ = false;
      if (auto* r = round.Get()) r->StopClock();
      Play(wrongClick);
      const std::string letters = word.letters;
      After(kLastPartSeconds, [this, letters] {
        DisplayEndScreen(false, "Out of stars",
                         "Seven wrong letters in one word end the game. The word was " + letters + ".");
      });
      return;
    }
    if (tile) ShowMarkAt(cross.Get(), *tile);
    Play(wrongClick);
    return;
  }

  if (explore::Object* slots = Slots(w)) {
    const auto& list = slots->Children();
    // Every slot with the letter opens at once: in "ATRIA" an A uncovers slots 0 and 4. Both sizes
    // bound the loop because the slot and letter counts may differ.
    for (size_t k = 0; k < list.size() && k < word.letters.size(); ++k)
      if (word.letters[k] == option[0] && !list[k]->Children().empty()) list[k]->Children()[0]->SetActive(true);
  }
  if (tile) ShowMarkAt(tick.Get(), *tile);
  Play(rightClick);
  if (pick != Pick::kFinished) return;

  SetText(scoreUpText, "+" + std::to_string(word.stars));
  ShowAgain(scoreUp.Get());
  // The stars still left on the word are its score, so finishing with 5 adds 5.
  if (auto* r = round.Get()) r->AddScore(static_cast<float>(word.stars));
  if (w + 1 >= static_cast<int>(words_.size())) {
    DisplayEndScreen(true, "All ten words done!", "You named the parts of the heart and its beat.");
    return;
  }
  ++questionNumber_;
  // The number has already moved on while the finished word is still on screen. Letters pressed
  // now would count towards a word the pupil can't see, so they are refused until ActiveQuestion
  // runs.
  showing_ = false;
  After(kNextWordSeconds, [this] {
    // Checked when the delay ends, as the time may have run out in between.
    if (playing_) ActiveQuestion();
  });
}

void UIManager::LeftRightArrow(bool isRight) {
  if (!playing_) return;
  if (isRight && questionNumber_ + 1 < static_cast<int>(words_.size())) ++questionNumber_;
  if (!isRight && questionNumber_ > 0) --questionNumber_;
  // At either end of the list the number stays put and the same word is simply redrawn.
  ActiveQuestion();
}

void UIManager::Music_Toggle() {
  musicOff_ = !musicOff_;
  SetAudioPaused(musicOff_);
  if (auto* icon = musicIcon.Get()) icon->SetSprite(musicOff_ ? musicOffSprite : musicOnSprite);
}

void UIManager::OnTimeUp() {
  if (playing_) DisplayEndScreen(false, "Time is up", "The 160 seconds ran out.");
}

void UIManager::DisplayEndScreen(bool isComplete, const std::string& heading, const std::string& message) {
  playing_ = false;
  showing_ = false;
  explore::kit::GameRound* r = round.Get();
  // A reading below zero is shown as 0, and so is a missing round.
  float left = r ? std::max(0.0f, r->ClockSeconds()) : 0;
  if (r) r->Finish(0);
  // The music stops at the end; the end's own sounds play through the pause.
  SetAudioPaused(true);
  SetText(endHeading, heading);
  SetText(endMessage, message);
  SetText(totalTime, explore::kit::RoundClockText(left, true, false, true));
  explore::kit::SetShown(endTick, isComplete);
  explore::kit::SetShown(endCross, !isComplete);
  Play(isComplete ? successLevel : levelFail);
}

}  // namespace Heart
