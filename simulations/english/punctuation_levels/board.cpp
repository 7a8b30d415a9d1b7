// The board: the sentence as word tiles, marks dropped between them and judged at once, and the board's buttons.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text_measure.h"
#include "engine/ui/ui_input.h"
#include "shell/audio_manager.h"
#include "simulations/english/punctuation_levels/punctuation.h"

namespace Punctuation {

COMPONENT(WordItem, FIELDS(word));
COMPONENT(PlacedMark, FIELDS(word, after, slot));
COMPONENT(GameplayPanel,
          FIELDS(txtLevel, WordsContainer, MarksRow, btnSubmit, btnReset, btnInstructions, btnExit, btnSound,
                 WordItemTemplate, correctSprite, normalSprite, wrongSprite),
          HANDLERS(ItemAddedFromHorizontalList, ItemAddedFromGrid, ItemGrabbed, OnItemDropped, OnSound));

namespace {
constexpr float kTilePadding = 18;      // design pixels on each side of a word
constexpr float kPlacedMarkWidth = 40;  // a mark in the sentence sits close to its word
constexpr float kWrongMarkSeconds = 1;  // a wrong mark shows red this long before it goes

explore::Label* LabelOf(explore::Object& o) { return o.GetInChildren<explore::Label>(true); }
}  // namespace

void GameplayPanel::OnStart() {
  auto click = [](auto&& then) {
    return [then] {
      then();
      Play("Click");
    };
  };
  if (btnReset) Listen(btnReset->onClick, click([this] { Rebuild(); }));
  if (btnSubmit)
    Listen(btnSubmit->onClick, click([] {
             if (auto* game = GameplayHandler::Instance()) game->Submit();
           }));
  if (btnInstructions)
    Listen(btnInstructions->onClick, click([] {
             if (auto* ui = UIHandler::Instance()) UIHandler::Show(ui->instructionPanel.Get());
           }));
  if (btnExit)
    Listen(btnExit->onClick, click([] {
             auto* ui = UIHandler::Instance();
             if (!ui || !ui->exitPanel || !ui->exitPanel->btnYes) return;
             UIHandler::Show(ui->exitPanel.Get());
             ui->exitPanel->OnYes([] {
               if (auto* handler = UIHandler::Instance()) handler->LoadPanel(handler->levelPanel.Get());
               Play("Click");
             });
           }));
}

void GameplayPanel::OnEnable() { Rebuild(); }

void GameplayPanel::OnSound(bool on) {
  auto* sounds = explore::AudioManager::Instance();
  if (!sounds) return;
  sounds->MuteMusicVolume(!on);
  sounds->MuteSoundVolume(!on);
}

void GameplayPanel::Rebuild() {
  if (auto* words = PunctuationController::Instance()) words->FillWordsList();
  CreateUI();
}

void GameplayPanel::CreateUI() {
  auto* game = GameplayHandler::Instance();
  auto* words = PunctuationController::Instance();
  if (!game || !words || !WordsContainer || !WordItemTemplate) return;
  game->NewRound();
  if (txtLevel) txtLevel->SetText("Level-" + std::to_string(game->levelCounter + 1));
  explore::World& world = explore::World::Current();
  explore::Object& sentence = WordsContainer->Content();
  // Gone at once, so the new tiles are counted alone.
  while (sentence.ChildCount() > 0) world.DestroyNow(sentence.Child(sentence.ChildCount() - 1));
  for (size_t i = 0; i < words->nonPunctuatedWords.size(); ++i) {
    explore::Object& tile = world.Instantiate(*WordItemTemplate, &sentence);
    tile.SetName("Word " + std::to_string(i + 1));
    tile.Get<WordItem>()->word = static_cast<int>(i);
    if (auto* label = LabelOf(tile)) {
      label->SetText(words->nonPunctuatedWords[i]);
      explore::TextFormat f = label->Format();
      f.wrap = false;
      float width = explore::CurrentTextMeasurer().Measure(label->Text(), f, {0, 0}).ink.x;
      if (auto* r = tile.Get<explore::RectLayout>()) r->SetSize({width + 2 * kTilePadding, r->Size().y});
    }
    SetSprite(tile, normalSprite);
    tile.SetActive(true);
  }
}

int GameplayPanel::WordsBefore(const explore::Object& child) const {
  int n = 0;
  const explore::Object* parent = child.Parent();
  if (!parent) return 0;
  for (auto& c : parent->Children()) {
    if (c.get() == &child) break;
    if (c->Get<WordItem>()) ++n;
  }
  return n;
}

explore::Object* GameplayPanel::Tile(int word) const {
  if (!WordsContainer) return nullptr;
  for (auto& c : WordsContainer->Content().Children())
    if (auto* w = c->Get<WordItem>(); w && w->word == word) return c.get();
  return nullptr;
}

void GameplayPanel::SetSprite(explore::Object& o, const explore::SpriteRef& sprite) {
  if (auto* image = o.Get<explore::Image>()) image->SetSprite(sprite);
}

void GameplayPanel::ItemAddedFromHorizontalList() {
  const explore::ReorderableListEvent* e = explore::ReorderableList::Raising();
  explore::Object* d = e ? e->element.Get() : nullptr;
  auto* game = GameplayHandler::Instance();
  auto* words = PunctuationController::Instance();
  if (!d || !game || !words) return;
  explore::Log::Info("Hello World, Dropped Item Name: [" + d->Name() + "]");
  d->SetLocalScale(explore::Vec3::One());
  explore::Label* label = LabelOf(*d);
  std::string mark = label ? label->Text() : std::string();
  KeepInAimedGap(*d);
  int gap = WordsBefore(*d);
  correctCounterBefore = static_cast<int>(d->SiblingIndex()) - gap;
  if (auto* r = d->Get<explore::RectLayout>()) r->SetSize({kPlacedMarkWidth, r->Size().y});

  MarkPlace where = JudgeMark(words->marks, words->placed, gap, mark);
  // The mark keeps to its word's line: a line breaks before the word, never between the two. A mark let go before a
  // word's letters (an opening quotation mark) is that word's; any other is the word's before it.
  auto* keep = d->Get<explore::KeepTogether>();
  if (!keep) keep = &d->Add<explore::KeepTogether>();
  keep->with = where.right && !where.after ? explore::KeepWith::Next : explore::KeepWith::Previous;
  if (where.right) {
    SetSprite(*d, correctSprite);
    game->AddPoint(1);
    words->SetPlaced(where, true);
    auto& placed = d->Add<PlacedMark>();
    placed.word = where.word;
    placed.after = where.after;
    placed.slot = where.slot;
    MoveIntoSlot(*d, where);
    Play("Drag");
    explore::Log::Info("Correct");
  } else {
    SetSprite(*d, wrongSprite);
    d->Add<explore::ReorderableElement>().draggable = false;  // it is on its way out
    explore::World::Current().Destroy(*d, kWrongMarkSeconds);
    Play("Failed");
    explore::Log::Info("Wrong");
  }
}

// Puts a right mark beside its word, among that word's other marks in reading order, wherever in the gap it fell.
void GameplayPanel::MoveIntoSlot(explore::Object& mark, const MarkPlace& where) {
  explore::Object* tile = Tile(where.word);
  if (!tile) return;
  std::vector<explore::Object*> others;
  for (auto& c : mark.Parent()->Children())
    if (c.get() != &mark) others.push_back(c.get());
  size_t at = std::find(others.begin(), others.end(), tile) - others.begin();
  auto sameSide = [&](explore::Object* o, auto before) {
    auto* p = o->Get<PlacedMark>();
    return p && p->word == where.word && p->after == where.after && before(p->slot);
  };
  if (where.after) {
    ++at;
    while (at < others.size() && sameSide(others[at], [&](int s) { return s < where.slot; })) ++at;
  } else {
    while (at > 0 && sameSide(others[at - 1], [&](int s) { return s > where.slot; })) --at;
  }
  mark.SetSiblingIndex(at);
}

void GameplayPanel::ItemAddedFromGrid() {
  explore::Log::Info("Event Received");
  const explore::ReorderableListEvent* e = explore::ReorderableList::Raising();
  explore::Object* d = e ? e->element.Get() : nullptr;
  if (!d) return;
  // A right mark taken back leaves its word and its point.
  if (auto* placed = d->Get<PlacedMark>()) {
    if (auto* words = PunctuationController::Instance())
      words->SetPlaced({true, placed->word, placed->after, placed->slot}, false);
    if (auto* game = GameplayHandler::Instance()) game->AddPoint(-1);
  }
  explore::World::Current().DestroyNow(*d);
}

void GameplayPanel::ItemGrabbed() {
  const explore::ReorderableListEvent* e = explore::ReorderableList::Raising();
  if (e && e->element) e->element->SetLocalScale(explore::Vec3::One());
  wordBoxesAtPickUp_.clear();
  if (!WordsContainer) return;
  for (auto& c : WordsContainer->Content().Children())
    if (c->Get<WordItem>())
      if (auto* r = c->Get<explore::RectLayout>()) wordBoxesAtPickUp_.push_back(r->ScreenRect());
}

void GameplayPanel::KeepInAimedGap(explore::Object& mark) {
  explore::UiInput* input = explore::UiInput::Current();
  std::vector<explore::Rect> before = std::move(wordBoxesAtPickUp_);
  wordBoxesAtPickUp_.clear();
  if (!input || before.empty() || !mark.Parent()) return;
  // The room the list opened is where the pupil saw the mark go, unless opening it sent a word down a line: then the
  // room sits where that word was, and the pupil, aiming past the word, let go there.
  bool wordWentDown = false;
  for (size_t i = 0; i < before.size() && !wordWentDown; ++i)
    if (explore::Object* tile = Tile(static_cast<int>(i)))
      if (auto* r = tile->Get<explore::RectLayout>()) wordWentDown = r->ScreenRect().y < before[i].y - 1;
  if (!wordWentDown) return;
  int aimed = GapAt(before, input->FrameInput().position);
  if (aimed == WordsBefore(mark)) return;
  // Just before the aimed gap's next word, or at the end after the last one.
  explore::Object* next = Tile(aimed);
  size_t at = mark.Parent()->ChildCount() - 1;
  if (next) {
    at = next->SiblingIndex();
    if (mark.SiblingIndex() < at) --at;
  }
  mark.SetSiblingIndex(at);
}

void GameplayPanel::OnItemDropped() {
  const explore::ReorderableListEvent* e = explore::ReorderableList::Raising();
  if (e && e->element) explore::Log::Info(e->element->Name());
}

}  // namespace Punctuation
