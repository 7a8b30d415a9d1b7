/*
 * Runs two forms of drag-and-drop activity on shared code for picking up, moving and releasing a
 * card. On release an item gathers the colliders around it and lets the free functions decide
 * where it lands. In the victory form a card stays only in its own slot, a miss can cost a life,
 * and the manager ends the round once all are placed. In the submit form a card may rest on a
 * wrong holder, and answers are counted when the pupil submits. Items reach their manager through
 * Instance(), and the victory form must pair items with slots before a drop can match.
 */
#include "simulations/common/drag_to_slot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics_scene/physics2d_system.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "kit/shown.h"
#include "shell/navigation/navigation.h"

ENUM_NAMES(explore::drag_to_slot::Match, "nameOfOwnSlot", "destinationTagOfOwnSlot", "tag", "name");

namespace explore::drag_to_slot {

// An activity's own classes are built on these: COMPONENT(DragGameManager, BASE(drag_to_slot::SubmitManager)).
COMPONENT(DraggedItem, FIELDS(dragSound, dropSound, audioSource, pressLog));
COMPONENT(SlotManager,
          FIELDS(destinations, round, tray, musicSource, audioSource, muteSound, muteAudio, musicButton, audioButton,
                 musicMuteSprite, musicUnMuteSprite, audioMuteSprite, audioUnMuteSprite, homeLog, homeRestarts),
          HANDLERS(MuteMusic, MuteSound, OnHomeButtonClick, ReloadScene));
COMPONENT(VictoryItem, BASE(DraggedItem), FIELDS(tagToCompare, wrong, match, whyWrong));
COMPONENT(VictoryManager, BASE(SlotManager),
          FIELDS(draggableSprites, totalRightAnswers, victoryDialog, homeBtn, exitPanel, gameOverDialog,
                 blankDropsReturn, closeUpTray, missLine),
          HANDLERS(HideVictory, OnExitButtonClick, OnExitNoButtonClick, OnExitYesButtonClick));
COMPONENT(SubmitItem, BASE(DraggedItem), FIELDS(tagToCompare, currentAnswer, match));
COMPONENT(SubmitManager, BASE(SlotManager),
          FIELDS(draggableSprites, answerHolders, scoreText, scorePanel, resultPanel, answersList, placeTexts,
                 collidersAtOnce),
          HANDLERS(SubmitAnswers, ShowAnswers));

// ---- rules ----

int LitStars(int minutes, int seconds, int starCount) {
  // The minutes are tested first because seconds holds just the part under a minute and starts
  // again from 0.
  if (minutes >= kOneStarMinutes) return 1;
  if (seconds > kTwoStarSeconds) return 2;
  return starCount;
}

int LitStarsAt(float clockSeconds, int starCount) {
  // The reading the clock shows: whole seconds, as kit::RoundClockText rounds a stopwatch.
  int whole = static_cast<int>(std::floor(clockSeconds + 1e-4f));
  // The small addition keeps float error from costing a second: 59.99995 counts as 60 and is
  // passed on as 1 minute 0 seconds, not 59 seconds.
  return LitStars(whole / 60, whole % 60, starCount);
}

std::vector<Vec3> ReadingOrder(std::vector<Vec3> places, float rowTolerance) {
  std::stable_sort(places.begin(), places.end(), [rowTolerance](const Vec3& a, const Vec3& b) {
    if (std::fabs(a.y - b.y) >= rowTolerance) return a.y > b.y;
    return a.x < b.x;
  });
  return places;
}

std::string ScoreText(int right, int total) { return std::to_string(right) + "/" + std::to_string(total); }

namespace {
// Tells whether a hit is of the right kind; that it is also the item's own slot is checked in
// FindOwnSlot. The destination tag is fixed, so tagToCompare plays no part in that case.
bool Matches(const Hit& hit, Match match, const std::string& tagToCompare) {
  switch (match) {
    case Match::NameOfOwnSlot:
    case Match::Name:
      return hit.name == tagToCompare;
    case Match::DestinationTagOfOwnSlot:
      return hit.tag == "Destination";
    case Match::Tag:
      return hit.tag == tagToCompare;
  }
  return false;
}
}  // namespace

// The result points into hits, so it lives no longer than that list. An item without a destination
// matches nothing.
const Hit* FindOwnSlot(const std::vector<Hit>& hits, Match match, const std::string& tagToCompare,
                       const Object* destination) {
  if (!destination) return nullptr;
  for (const Hit& hit : hits)
    if (Matches(hit, match, tagToCompare) && hit.object == destination) return &hit;
  return nullptr;
}

// A card lands when exactly two colliders are found, its own and one other. A single hit means a
// blank spot, and three or more leave the choice open, so in both cases nothing lands and the
// earlier answer is handed back unchanged.
Landing LandSubmitted(const std::vector<Hit>& hits, const Object* self, Match match, const std::string& tagToCompare,
                      bool currentAnswer) {
  Landing landing{false, {}, currentAnswer};
  if (hits.size() != 2) return landing;
  // The item's own collider never matches, so the other one decides; taking it alone keeps the outcome the same
  // whichever of the two the query names first.
  const Hit& other = hits[0].object == self ? hits[1] : hits[0];
  landing.lands = true;
  landing.position = other.position;
  landing.on = other.object;
  landing.answer = Matches(other, match, tagToCompare);
  return landing;
}

// Name, tag and position are copied out of the scene, so the landing rules work on plain values;
// the object pointer is there for comparing identity and is not owned.
std::vector<Hit> HitsAround(Vec2 centre, float radius) {
  std::vector<Hit> hits;
  for (Collider2D* c : Physics2D::OverlapCircle(centre, radius)) {
    const Object& o = c->Owner();
    hits.push_back({&o, o.Name(), o.Tag(), o.Position()});
  }
  return hits;
}

std::optional<Vec3> PointerInWorld(Vec2 screen) {
  Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->ScreenToWorld({screen.x, screen.y, 0});
}

// The flag flips even when there is no button or source, so it stays the one record of the state;
// the sprite and the source follow it.
void ToggleMute(bool& muted, AudioSource* source, Image* button, const SpriteRef& mutedSprite,
                const SpriteRef& unmutedSprite) {
  muted = !muted;
  if (button) button->SetSprite(muted ? mutedSprite : unmutedSprite);
  if (source) source->SetEnabled(!muted);
}

void ReloadOwnScene() { World::Current().RequestReload(); }

void LoadFirstScene() { navigation::Leave(); }

// ---- shared parts ----

void DraggedItem::OnPointerPress(const PointerEvent& e) {
  if (!Pressable()) return;
  Object& o = Owner();
  if (dragSound) PlayThrough(dragSound);
  // Keeping the distance from pointer to card stops the card from jumping its centre under the
  // finger on the first drag.
  if (auto pointer = PointerInWorld(e.screen)) _offset = o.Position() - *pointer;
  // A drop that does not land sends the card back to this place.
  _initialPosition = o.Position();
  _isDragging = true;
  Pressed();
}

void DraggedItem::Pressed() {
  if (!pressLog.empty()) Log::Info(pressLog);
}

void DraggedItem::OnPointerDrag(const PointerEvent& e) {
  if (!_isDragging) return;
  Object& o = Owner();
  // x and y follow the pointer while z stays the card's own, so dragging does not change its
  // depth.
  if (auto pointer = PointerInWorld(e.screen))
    o.SetPosition({pointer->x + _offset.x, pointer->y + _offset.y, o.Position().z});
}

void DraggedItem::OnPointerRelease(const PointerEvent& e) {
  if (!_isDragging) return;
  // The flag must fall before the snap: CloseUp leaves out a card still marked as dragged, and a
  // returned card has to slide with the others.
  _isDragging = false;
  SnapToDestination();
}

void DraggedItem::PlayThrough(const SoundRef& clip) {
  if (!audioSource) return;
  audioSource->clip = clip;
  audioSource->Play();
}

// The flag named muteSound goes with the music; muteAudio goes with audioSource in MuteSound.
void SlotManager::MuteMusic() {
  ToggleMute(muteSound, musicSource.Get(), musicButton.Get(), musicMuteSprite, musicUnMuteSprite);
}

void SlotManager::MuteSound() {
  ToggleMute(muteAudio, audioSource.Get(), audioButton.Get(), audioMuteSprite, audioUnMuteSprite);
}

void SlotManager::OnHomeButtonClick() {
  if (!homeLog.empty()) Log::Info(homeLog);
  if (homeRestarts) {
    navigation::Restart();
  } else {
    LoadFirstScene();
  }
}

// ---- the victory form ----

void VictoryItem::OnCreate() {
  Object& o = Owner();
  // The marks are found by their place among the children: the tick first, the cross second.
  // Either may be absent, so later uses test for them.
  if (o.ChildCount() > 0) tick = Ref<Object>(&o.Child(0));
  if (o.ChildCount() > 1) cross = Ref<Object>(&o.Child(1));
}

// Settles a released card: in its own slot it is ticked, counted and fixed; anywhere else it goes
// back, and the manager decides whether the drop was a mistake or just a blank spot.
void VictoryItem::SnapToDestination() {
  Object& o = Owner();
  std::vector<Hit> hits = HitsAround(o.Position().XY());
  if (const Hit* slot = FindOwnSlot(hits, match, tagToCompare, _destination.Get())) {
    // A cross left from a wrong drop a moment ago would mark the placed card wrong.
    if (cross) cross->SetActive(false);
    if (tick) tick->SetActive(true);
    Vec3 at = slot->position;  // the hit list does not outlive the victory check's scene changes
    if (VictoryManager* manager = VictoryManager::Instance()) {
      // The count goes up before CheckVictory, which compares it with the number of slots.
      ++manager->totalRightAnswers;
      manager->CheckVictory();
    }
    o.SetPosition(at);
    // This must be set before ItemPlaced, because CloseUp slides the cards that are not yet placed
    // and would otherwise draw this one back to the tray.
    placed_ = true;
    if (dropSound) PlayThrough(dropSound);
    if (VictoryManager* manager = VictoryManager::Instance()) manager->ItemPlaced();
    return;
  }
  o.SetPosition(_initialPosition);
  VictoryManager* manager = VictoryManager::Instance();
  // Picked up while the tray was closing up, it went back to where it was on the way: it closes up too.
  if (manager) manager->ItemReturned();
  if (manager && !manager->CountsAsWrong(hits)) return;
  if (cross) cross->SetActive(true);
  if (wrong) PlayThrough(wrong);
  After(crossSeconds, [this] { CloseCross(); });
  if (manager) {
    if (!whyWrong.empty()) manager->SayWhyWrong(whyWrong, crossSeconds);
    manager->ItemMissed();
  }
}

// A placed card stays fixed, which also keeps it from being counted twice, and after game over no
// card can be picked up.
bool VictoryItem::Pressable() const {
  if (placed_) return false;
  VictoryManager* manager = VictoryManager::Instance();
  return !(manager && manager->GameOver());
}

void VictoryItem::CloseCross() {
  if (cross) cross->SetActive(false);
}

void VictoryManager::OnCreate() {
  if (!Register()) return;
  if (addsHomeListener && homeBtn) Listen(homeBtn->onClick, [this] { OnHomeButtonClick(); });
}

// The tray's places are taken at the start, while the cards still lie where the scene put them.
void VictoryManager::OnStart() {
  PairItems();
  RememberTray();
}

void VictoryManager::RememberTray() {
  // Without closeUpTray the list of places stays empty, and that is what ItemPlaced and
  // ItemReturned test before starting a slide.
  if (!closeUpTray) return;
  std::vector<Vec3> places;
  for (auto& item : draggableSprites)
    if (item) places.push_back(item->Owner().Position());
  trayPlaces_ = ReadingOrder(std::move(places));
}

// With blankDropsReturn set, a miss counts as wrong when it touches one of the slots; a drop on
// empty ground costs nothing. Without it every miss counts.
bool VictoryManager::CountsAsWrong(const std::vector<Hit>& hits) const {
  if (!blankDropsReturn) return true;
  for (const Hit& hit : hits)
    for (const auto& slot : destinations)
      if (slot && hit.object == slot.Get()) return true;
  return false;
}

void VictoryManager::ItemMissed() {
  // A round that has no lives to begin with is left alone here, so misses do not end it.
  if (gameOver_ || !round || round->lives <= 0) return;
  // The game goes on while LoseLife returns more than 0. At 0 gameOver_ is set, which makes
  // Pressable refuse further cards.
  if (round->LoseLife(1) > 0) return;
  gameOver_ = true;
  round->StopClock();
  kit::SetShown(gameOverDialog, true);
}

void VictoryManager::ItemPlaced() {
  ++misses_;  // a placement takes back what the last miss said
  if (missLine) missLine->Owner().SetActive(false);
  if (!trayPlaces_.empty()) StartRoutine(CloseUp());
}

void VictoryManager::SayWhyWrong(const std::string& why, float seconds) {
  if (!missLine) return;
  missLine->SetText(why);
  missLine->Owner().SetActive(true);
  // The number taken here tells whether the line still belongs to this miss. If miss 1 is followed
  // by miss 2 before its time is up, its timer finds 1 against 2 and leaves the newer text
  // showing.
  int mine = ++misses_;
  After(seconds, [this, mine] {
    if (mine == misses_ && missLine) missLine->Owner().SetActive(false);
  });
}

void VictoryManager::ItemReturned() {
  if (!trayPlaces_.empty()) StartRoutine(CloseUp());
}

// The cards left in the tray slide, in the order they lie, into its first places; a card in the pupil's hand stays
// there and is left out.
Routine VictoryManager::CloseUp() {
  struct Move {
    Ref<Object> card;
    Vec3 from, to;
  };
  // A newer slide raises closeUps_, and the older one stops at its next frame, so two slides do
  // not pull at the same cards. The newer one starts from wherever the cards have got to.
  int mine = ++closeUps_;
  std::vector<std::pair<Vec3, VictoryItem*>> left;
  for (auto& item : draggableSprites)
    if (item && !item->Placed() && !item->_isDragging) left.emplace_back(item->Owner().Position(), item.Get());
  std::vector<Vec3> order;
  // ReadingOrder sorts bare positions, so each sorted position is then matched back to its card.
  // Exact equality works because both come from the same copy.
  for (auto& [at, item] : left) order.push_back(at);
  order = ReadingOrder(order);
  std::vector<Move> moves;
  // If the second of four cards was placed, those at places 1, 3 and 4 go to places 1, 2 and 3.
  for (size_t k = 0; k < order.size() && k < trayPlaces_.size(); ++k)
    for (auto& [at, item] : left)
      if (at == order[k]) {
        moves.push_back({Ref<Object>(&item->Owner()), at, trayPlaces_[k]});
        break;
      }
  for (float t = 0; t < kCloseUpSeconds;) {
    co_await NextFrame();
    if (mine != closeUps_) co_return;
    t += Time::Delta();
    // The clamp makes the last frame end at the full distance even when t overshoots. The easing
    // is quick at first: halfway through the time a card has covered 0.75 of its way.
    float k = Clamp01(t / kCloseUpSeconds);
    float eased = 1 - (1 - k) * (1 - k);
    for (Move& m : moves) {
      if (!m.card) continue;
      auto* item = m.card->Get<VictoryItem>();
      if (item && item->_isDragging) {
        m.card = Ref<Object>();  // picked up on the way: it is the pupil's now
        continue;
      }
      m.card->SetPosition(m.from + (m.to - m.from) * eased);
    }
  }
}

// Item i belongs to destination i, so both lists must have the same length and order. On a
// mismatch nothing is paired, and FindOwnSlot then finds no slot for a card whose destination is
// unset.
void VictoryManager::PairItems() {
  if (draggableSprites.size() != destinations.size()) {
    Log::Error(kCountMismatch);
    return;
  }
  for (size_t i = 0; i < draggableSprites.size(); ++i)
    if (draggableSprites[i]) draggableSprites[i]->_destination = destinations[i];
}

void VictoryManager::CheckVictory() {
  // Each slot in the list counts, so the round ends at the placement that brings the total level
  // with them.
  if (totalRightAnswers != static_cast<int>(destinations.size())) return;
  if (round) {
    int starCount = round->resultStars ? static_cast<int>(round->resultStars->ChildCount()) : 0;
    // The stars go by the clock's reading at this last placement; Finish stops it there.
    round->Finish(LitStarsAt(round->ClockSeconds(), starCount));
  }
  kit::SetShown(tray, false);
  if (!victoryDialog) return;
  victoryDialog->SetActive(true);
  if (victoryDialog->ChildCount() > 0) StartRoutine(SlideIn(Ref<Object>(&victoryDialog->Child(0))));
}

// Moves the panel's anchored height to 0, easing out, from where the scene placed it.
Routine VictoryManager::SlideIn(Ref<Object> panel) {
  RectLayout* rect = panel ? panel->Get<RectLayout>() : nullptr;
  if (!rect) co_return;
  // The panel may be gone after a wait, so the layout is held by a reference and tested again on
  // each frame before it is written.
  Ref<RectLayout> layout(rect);
  float from = rect->anchoredPosition.y;
  for (float t = 0; t < kVictorySlideSeconds;) {
    co_await NextFrame();
    t += Time::Delta();
    if (!layout) co_return;
    float k = Clamp01(t / kVictorySlideSeconds);
    // From a height of 800, half the time leaves 800 × 0.5 × 0.5 = 200 to go.
    layout->anchoredPosition.y = from * (1 - k) * (1 - k);  // out-quad towards 0
  }
}

void VictoryManager::HideVictory() {
  if (victoryDialog) victoryDialog->SetActive(false);
}

void VictoryManager::OnExitButtonClick() {
  if (exitPanel) exitPanel->SetActive(true);
}

void VictoryManager::OnExitNoButtonClick() {
  if (exitPanel) exitPanel->SetActive(false);
}

void VictoryManager::OnExitYesButtonClick() { navigation::Leave(); }

// ---- the submit form ----

void SubmitItem::Pressed() {
  DraggedItem::Pressed();
  // The answer holders are switched on while a card is in hand and off again after its drop.
  if (SubmitManager* manager = SubmitManager::Instance()) manager->SwitchSlots(true);
}

void SubmitItem::SnapToDestination() {
  Object& o = Owner();
  // The hits are gathered before SwitchSlots(false) below, while the holders are still on.
  Landing landing = LandSubmitted(HitsAround(o.Position().XY()), &o, match, tagToCompare, currentAnswer);
  SubmitManager* manager = SubmitManager::Instance();
  if (landing.lands) {
    o.SetPosition(landing.position);
    currentAnswer = landing.answer;
    placed = true;
    // The landing holds a const pointer, so the reference is rebuilt from the object's handle. It
    // can then be tested later, when ShowAnswers asks where the card was put.
    placedOn =
        landing.on ? Ref<Object>::FromHandle(landing.on->HandleIndex(), landing.on->HandleGeneration()) : Ref<Object>();
    if (dropSound) PlayThrough(dropSound);
  } else {
    // A card that was already placed returns to the spot it was picked up from and keeps its
    // answer, placed and placedOn, which still describe that spot.
    o.SetPosition(_initialPosition);
  }
  if (manager) {
    manager->SwitchSlots(false);
    if (landing.lands) manager->ItemLanded();
  }
}

void SubmitManager::OnStart() {
  // On a mismatch the method stops before the cards' colliders are switched on.
  if (draggableSprites.size() != destinations.size()) {
    Log::Error(kCountMismatch);
    return;
  }
  if (collidersAtOnce) {
    EnableColliders();
  } else {
    After(kEnableDelay, [this] { EnableColliders(); });
  }
}

void SubmitManager::EnableColliders() {
  for (auto& item : draggableSprites)
    if (item)
      if (auto* collider = item->Owner().Get<BoxCollider2D>()) collider->SetEnabled(true);
}

void SubmitManager::SwitchSlots(bool on) {
  for (auto& holder : answerHolders)
    if (holder) holder->SetEnabled(on);
}

// The tray is hidden once no card is left unplaced; empty entries in the list do not hold it back.
void SubmitManager::ItemLanded() {
  for (auto& item : draggableSprites)
    if (item && !item->placed) return;
  kit::SetShown(tray, false);
}

void SubmitManager::SubmitAnswers() {
  // The first submit ends the round: its clock stops, and the score panel's time keeps that reading. Later submits
  // count the answers again against the same time.
  if (round) round->Finish(0);
  // Counting again from 0 keeps repeated submits from adding up. The total shown is the length of
  // the card list, so cards left in the tray count in it too.
  totalRightAnswers = 0;
  for (auto& item : draggableSprites)
    if (item && item->currentAnswer) ++totalRightAnswers;
  if (scoreText) scoreText->SetText(ScoreText(totalRightAnswers, static_cast<int>(draggableSprites.size())));
  if (scorePanel) scorePanel->SetActive(true);
}

namespace {
// The answer list's one-line name over its "You put" line (drag_to_slot.libsonnet): its top 4 pixels under the
// row's top, 28 high.
constexpr float kNameTopInset = 4;
constexpr float kNameLineHeight = 28;

// These two tests recognise the exact layouts that CentreNameWhenAlone switches between. A name
// laid out in some other way matches neither and is left as the scene has it.
bool NameOverLine(const RectLayout& r) {
  return r.anchorMin.y == 1 && r.anchorMax.y == 1 && r.pivot.y == 1 && r.sizeDelta.y == kNameLineHeight;
}
bool NameAlone(const RectLayout& r) {
  return r.anchorMin.y == 0 && r.anchorMax.y == 1 && r.pivot.y == 0.5f && r.sizeDelta.y == 0 &&
         r.anchoredPosition.y == 0;
}
// A "You put" line as tall as its row stands beside the name, in the name's own line, not under it.
bool LineBesideName(const Object& row) {
  const Object* line = row.Find(SubmitManager::kYouPut);
  const RectLayout* r = line ? line->Get<RectLayout>() : nullptr;
  return r && r->anchorMin.y == 0 && r->anchorMax.y == 1;
}
}  // namespace

// A name over an empty "You put" line would sit high in its row, above its picture and mark: it stands in the
// row's middle instead, and goes back over the line when the line has something to say.
void SubmitManager::CentreNameWhenAlone(Object& row, bool alone) {
  Object* name = row.Find("Name");
  RectLayout* r = name ? name->Get<RectLayout>() : nullptr;
  if (!r || LineBesideName(row)) return;
  // Testing the present layout first makes the call repeatable: a name already centred, or already
  // over its line, is not touched when the answers are shown again.
  if (alone && NameOverLine(*r)) {
    r->anchorMin.y = 0;
    r->pivot.y = 0.5f;
    r->anchoredPosition.y = 0;
    r->sizeDelta.y = 0;
  } else if (!alone && NameAlone(*r)) {
    r->anchorMin.y = 1;
    r->pivot.y = 1;
    // The pivot is at the name's top again, so the negative offset sets it 4 pixels below the
    // row's top.
    r->anchoredPosition.y = -kNameTopInset;
    r->sizeDelta.y = kNameLineHeight;
  }
}

void SubmitManager::ShowAnswers() {
  // Card i is shown in row i, up to the end of the shorter list.
  for (size_t i = 0; i < draggableSprites.size() && i < answersList.size(); ++i) {
    Object* row = answersList[i].Get();
    if (!row || row->ChildCount() < 2 || !draggableSprites[i]) continue;
    bool right = draggableSprites[i]->currentAnswer;
    Object* notPlaced = row->Find(kNotPlacedMark);
    // One of three marks shows: the first child for right, the second for wrong, or the not-placed
    // mark. In a row without that last mark, an unplaced card gets the wrong mark.
    bool unplaced = !right && !draggableSprites[i]->placed && notPlaced;
    row->Child(0).SetActive(right);
    row->Child(1).SetActive(!right && !unplaced);
    if (notPlaced) notPlaced->SetActive(unplaced);
    if (Object* youPut = row->Find(kYouPut)) {
      // The place is named for wrong cards that were put somewhere; for the rest the text is
      // empty, which hides the line and centres the name.
      std::string where = right || unplaced ? std::string() : PlaceText(*draggableSprites[i]);
      youPut->SetActive(!where.empty());
      if (auto* label = youPut->Get<Label>()) label->SetText(where);
      CentreNameWhenAlone(*row, where.empty());
    }
  }
  if (resultPanel) resultPanel->SetActive(true);
}

// placeTexts runs parallel to answerHolders, so the holder's index picks the text. The result is
// empty when the card was not placed, its holder is gone or not in the list, or there is no text
// for it.
std::string SubmitManager::PlaceText(const SubmitItem& item) const {
  if (!item.placed || !item.placedOn) return {};
  for (size_t k = 0; k < answerHolders.size() && k < placeTexts.size(); ++k)
    if (answerHolders[k] && &answerHolders[k]->Owner() == item.placedOn.Get()) return placeTexts[k];
  return {};
}

}  // namespace explore::drag_to_slot
