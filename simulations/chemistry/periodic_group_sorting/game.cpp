/*
 * Runs a sorting game in which the pupil drags element tiles from two side holders into two tubes
 * and then submits the result. UiController's buttons change the panels and call LevelController,
 * which deals the tiles, sets up the tubes and clears them away. GameController is the hub through
 * which the others reach one another, and while interaction is on it carries the picked tile each
 * frame. A level runs from PlayLevel through Pick and OnFrame to SubmitSequence. ClearLevelChunks
 * has to come before another PlayLevel, which only adds objects. HintTable stands apart and fills
 * its table once, on creation.
 */
#include "simulations/chemistry/periodic_group_sorting/game.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics_scene/collider3d.h"
#include "engine/physics_scene/physics3d_system.h"
#include "engine/scene/scene_messages.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"
#include "kit/shown.h"
#include "simulations/common/elements.h"

namespace Groups {

namespace el = explore::elements;
using explore::Object;
using explore::Vec3;

COMPONENT(GameController, FIELDS(_uiControllerRef, _levelControllerRef, _camRef));
COMPONENT(LevelController,
          FIELDS(Symbols_Group1A, Symbols_Group2A, Symbols_Group3A, Symbols_Group4A, Symbols_Group5A, Symbols_Group6A,
                 Symbols_Group7A, Symbols_Group8A, Color_Group1A, Color_Group2A, Color_Group3A, Color_Group4A,
                 Color_Group5A, Color_Group6A, Color_Group7A, Color_Group8A, TubeTemplate, ElementTemplate, TubeHolder,
                 ElementDragablesHolder_L, ElementDragablesHolder_R, Racks, ShortRack_Sprite, TallRack_Sprite,
                 currentMode, currentLevel),
          REQUIRED(TubeTemplate, ElementTemplate, TubeHolder, ElementDragablesHolder_L, ElementDragablesHolder_R));
// The button handlers call through levels without testing it, relying on its place among the
// required fields.
COMPONENT(UiController,
          FIELDS(MenuUI, SelectionUI, GameUI, HintUI, GameOverUI, GameWinUI, TrickToSolveUI, Level_Text, Mission_Text,
                 Trick1_Text, Trick2_Text, MediumTube_Sprite, PromptUI, levels, Legend, Legend_Texts, Legend_Swatches),
          HANDLERS(Play_Fn, CloseSelectionUI_Fn, Group1A2A_Fn, Group3A4A_Fn, Group5A6A_Fn, Group7A8A_Fn, Submit_Fn,
                   Next_Fn, TryAgain_Fn, Home_Fn, ShowHint_Fn, HideHint_Fn, TrickToSolveUI_Fn, CloseTrickToSolveUI_Fn),
          REQUIRED(MenuUI, SelectionUI, GameUI, GameOverUI, GameWinUI, levels));
COMPONENT(HintTable, FIELDS(cellTemplate, table, groupColors), REQUIRED(cellTemplate, table));

namespace {

// Tiles stack this far apart in a holder; a holder's first four places.
constexpr float kHolderStep = 1.5f;
// Tubes stand this far either side of their holder's middle.
constexpr float kTubeOffset = 2.0f;
// A carried tile is this far in front of the camera, on the stage's plane.
constexpr float kCarryDepth = 10.0f;
// The prompt stands beside the middle of three tiles, or of four.
constexpr float kPromptYThree = 1.15f;
constexpr float kPromptYFour = 2.6f;
// The groups show their colours this long before the verdict.
constexpr float kRevealSeconds = 2.0f;
constexpr int kRolls = 100;
// How much of an emptied rack shows while the colours are revealed.
constexpr float kDimRack = 0.35f;

// Null until the hub exists and UiController::OnStart has entered itself there, so callers test
// the result.
UiController* Ui() {
  auto* game = GameController::Instance();
  return game ? game->_uiControllerRef.Get() : nullptr;
}

// Destroys every child of an object now, so that counts and stacks read right at once.
void DestroyChildren(Object* parent) {
  // The loop ends only because each child leaves the count at once; with a destruction put off
  // until later it would never finish.
  if (!parent) return;
  while (parent->ChildCount() > 0) explore::World::Current().DestroyNow(parent->Child(parent->ChildCount() - 1));
}

}  // namespace

// ---- the hub ----

void GameController::OnStart() {
  // A camera set in the scene is kept; the main camera is only the fallback.
  if (!_camRef) _camRef = explore::Ref<explore::Camera>(explore::Camera::Main());
}

// A tube already on the list is not added again, so loops over the tubes meet it once.
void GameController::RegisterTube(TubeItem& tube) {
  for (auto& t : AvailableTubes)
    if (t.Get() == &tube) return;
  AvailableTubes.emplace_back(&tube);
}

void GameController::UnregisterTube(TubeItem& tube) {
  // Also sweeps out references to tubes that no longer exist.
  std::erase_if(AvailableTubes, [&](const explore::Ref<TubeItem>& t) { return !t || t.Get() == &tube; });
}

// Lifts a tile out of its tube or holder and makes it the carried one. A tile that came from a
// tube is taken off that tube's books first, and its own link is cleared, so that neither side
// still refers to the other while it is in the air.
void GameController::Pick(ElementItem& tile) {
  if (TubeItem* tube = tile.GetRecentTube()) {
    tube->RemoveElement(tile);
    tile.SetTube(nullptr);
  }
  // Without a parent the tile no longer counts among its holder's children, which is what
  // AnyElementInQueue looks at.
  tile.Owner().SetParent(nullptr);
  SetPickedElement(&tile);
  // The carried tile sits right under the pointer, so its collider would stop the ray that OnFrame
  // sends to find the tube behind it.
  tile.DisableCollider();
  if (auto* ui = Ui()) ui->HidePrompt();
}

// A carried tile has no parent, so emptying the holders and tubes does not reach it; it has to be
// destroyed here.
void GameController::DropCarried() {
  if (ElementItem* tile = CurrentlyPickedItem.Get()) explore::World::Current().DestroyNow(tile->Owner());
  CurrentlyPickedItem.Reset();
  targetTubeitem.Reset();
}

// While the pointer is held, the tile follows it and the tube under it is remembered and
// highlighted. On release the tile goes to that tube, or back to its place if there was none.
// Nothing happens while interaction is off, so a tile in the air then simply stays picked.
void GameController::OnFrame() {
  if (!_interaction) return;
  auto* input = explore::UiInput::Current();
  if (!input) return;
  const explore::InputState& in = input->FrameInput();
  ElementItem* carried = CurrentlyPickedItem.Get();
  if (in.held && carried && _camRef) {
    explore::Vec3 at = _camRef->ScreenToStage(in.position, _camRef->Owner().Position().z + kCarryDepth);
    carried->Owner().SetPosition({at.x, at.y, 0});
    explore::RaycastHit hit;
    TubeItem* over = nullptr;
    if (explore::Physics3D::Raycast(_camRef->ScreenRay(in.position), 1000, explore::kAllLayers, hit) && hit.collider)
      over = hit.collider->Owner().Get<TubeItem>();
    // The old tube loses its highlight only when the pointer has moved to another tube or to none,
    // so at most one is lit by the drag.
    if (over != targetTubeitem.Get() && targetTubeitem) targetTubeitem->Deacitve_HighlightFX();
    targetTubeitem = explore::Ref<TubeItem>(over);
    if (over) over->Active_HighlightFX();
  }
  if (in.up) {
    // The release uses the tube found during the latest held frame; no new ray is cast for it.
    if (TubeItem* target = targetTubeitem.Get()) {
      target->Deacitve_HighlightFX();
      if (carried) target->RegisterElement(*carried);
    } else if (carried) {
      carried->ResetPosition();
    }
    targetTubeitem.Reset();
    // Undoes the DisableCollider in Pick, so that the tile can be found by a ray again wherever it
    // ended up.
    if (carried) carried->EnableCollider();
    CurrentlyPickedItem.Reset();
    // Runs after every release, even one with nothing carried, so each tube's stack is laid out
    // afresh once the tile has been placed.
    for (auto& tube : AvailableTubes)
      if (tube) tube->Restack();
  }
}

// ---- levels ----

void LevelController::OnCreate() {
  // The groups' elements come from the periodic table, unless the scene names its own.
  std::vector<std::string>* lists[] = {&Symbols_Group1A, &Symbols_Group2A, &Symbols_Group3A, &Symbols_Group4A,
                                       &Symbols_Group5A, &Symbols_Group6A, &Symbols_Group7A, &Symbols_Group8A};
  for (int g = 1; g <= 8; ++g)
    if (lists[g - 1]->empty()) *lists[g - 1] = GroupEntries(g);
}

void LevelController::OnStart() {
  if (auto* game = GameController::Instance()) game->_levelControllerRef = explore::Ref<LevelController>(this);
}

// Groups count from 1 and the array from 0. A number out of range is pulled to the nearest end, so
// 0 reads as group 1 and 9 as group 8. The reference is to the component's own list, not a copy.
const std::vector<std::string>& LevelController::Symbols(int mainGroup) const {
  const std::vector<std::string>* lists[] = {&Symbols_Group1A, &Symbols_Group2A, &Symbols_Group3A, &Symbols_Group4A,
                                             &Symbols_Group5A, &Symbols_Group6A, &Symbols_Group7A, &Symbols_Group8A};
  return *lists[std::clamp(mainGroup, 1, 8) - 1];
}

explore::Color LevelController::ColorOf(int mainGroup) const {
  const explore::Color colors[] = {Color_Group1A, Color_Group2A, Color_Group3A, Color_Group4A,
                                   Color_Group5A, Color_Group6A, Color_Group7A, Color_Group8A};
  return colors[std::clamp(mainGroup, 1, 8) - 1];
}

// Looks only in the odd group's list, matching the whole entry as it is listed; whatever isn't
// found there takes the even group's colour, even if it is in neither list.
explore::Color LevelController::GetColorByGroup(const std::string& symbol) const {
  const auto& odd = Symbols(OddGroup(CurrentMode()));
  bool inOdd = std::find(odd.begin(), odd.end(), symbol) != odd.end();
  return ColorOf(inOdd ? OddGroup(CurrentMode()) : EvenGroup(CurrentMode()));
}

// Deals n tiles for each group of the current mode and gives each tile its group's colour, so the
// mode must be set beforehand. The order of the result matters: PlayLevel puts the first n tiles
// on the left and the rest on the right.
std::vector<level> LevelController::GetRandomLevel(int n) {
  explore::Random random = explore::Random::FromPlatform();
  int oddGroup = OddGroup(CurrentMode()), evenGroup = EvenGroup(CurrentMode());
  std::vector<level> tiles;
  for (const DealtTile& t : DealLevel(Symbols(oddGroup), oddGroup, Symbols(evenGroup), evenGroup, n, random))
    tiles.push_back({t.entry, ColorOf(t.group)});
  return tiles;
}

// Deals and builds one level: the tile count, the racks, the tiles, the two tubes, then the
// prompt. It removes nothing, so a level still standing must first be cleared with
// ClearLevelChunks.
void LevelController::PlayLevel() {
  explore::Random random = explore::Random::FromPlatform();
  int n = TilesPerGroup(random.Range(1, kRolls + 1));
  tilesPerGroup_ = n;
  levelData = GetRandomLevel(n);
  // Each rack has a socket for every tile of its stack, so that none stands empty as if a tile were missing.
  for (auto& rack : Racks)
    if (rack) rack->sprite = n <= 3 ? ShortRack_Sprite : TallRack_Sprite;
  // A submitted level leaves its racks faint, so they are brought back to full strength for the
  // new tiles.
  DimRacks(false);
  UiController* ui = Ui();
  if (ui) ui->SetPromptPosY(n == 3 ? kPromptYThree : kPromptYFour);
  explore::World& world = explore::World::Current();
  for (size_t i = 0; i < levelData.size(); ++i) {
    bool left = static_cast<int>(i) < n;
    Object* holder = left ? ElementDragablesHolder_L.Get() : ElementDragablesHolder_R.Get();
    Object& copy = world.Instantiate(*ElementTemplate, holder);
    copy.SetName(levelData[i].symbol);
    // Each holder counts its places from 0. With n = 3, tile 4 goes to the right holder at place 4
    // − 3 = 1, at height 1.5. The index is unsigned, so n may be subtracted only on the right
    // side, where i is at least n.
    copy.SetLocalPosition({0, (left ? i : i - n) * kHolderStep, 0});
    copy.SetActive(true);
    if (auto* tile = copy.Get<ElementItem>()) {
      const std::string& entry = levelData[i].symbol;
      // An entry such as "Na 11" splits at the blank into symbol and atomic number. Without a
      // blank the whole entry is the symbol and the number stays empty.
      size_t blank = entry.find(' ');
      tile->SetSymbolText(entry.substr(0, blank));
      tile->SetAtomicNumberText(blank == std::string::npos ? "" : entry.substr(blank + 1));
      tile->SetHintColor(levelData[i].clr);
      // Kept on the tile because Pick takes away its parent, and with it the only other trace of
      // the holder it came from.
      tile->OriginalParent = explore::Ref<Object>(holder);
    }
  }
  for (float x : {-kTubeOffset, kTubeOffset}) {
    Object& copy = world.Instantiate(*TubeTemplate, TubeHolder.Get());
    copy.SetLocalPosition({x, 0, 0});
    copy.SetActive(true);
    if (auto* tube = copy.Get<TubeItem>()) {
      instantiatedTubes.emplace_back(tube);
      // A tube holds one group's share, so two tubes of n have room for both groups.
      tube->SetTubeCapacity(n);
    }
  }
  if (ui) ui->ActivePromptUI();
  // Switched on only once the tiles and tubes stand, so OnFrame never handles a half-built level.
  if (auto* game = GameController::Instance()) game->SetInteractionState(true);
  if (ui) ui->SetLevelUI(currentLevel);
}

void LevelController::DimRacks(bool dim) {
  for (auto& rack : Racks)
    if (rack) rack->color.a = dim ? kDimRack : 1.0f;
}

// Empties the stage for the next level. The tube holder goes back to x = 0 and z = 0 but keeps its
// height, and the list of tubes is emptied before the tubes themselves are destroyed.
void LevelController::ClearLevelChunks() {
  if (TubeHolder) {
    Vec3 p = TubeHolder->LocalPosition();
    TubeHolder->SetLocalPosition({0, p.y, 0});
  }
  instantiatedTubes.clear();
  DestroyChildren(TubeHolder.Get());
  DestroyChildren(ElementDragablesHolder_L.Get());
  DestroyChildren(ElementDragablesHolder_R.Get());
  if (auto* game = GameController::Instance()) game->DropCarried();
}

// Closes the gaps in both holders by setting each child's height from its present index. If the
// tile at 1.5 has gone, the one at 3.0 becomes child 1 and drops to 1.5.
void LevelController::AdjustElementsPosition_Holders() {
  for (Object* holder : {ElementDragablesHolder_L.Get(), ElementDragablesHolder_R.Get()}) {
    if (!holder) continue;
    for (size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i).SetLocalPosition({0, i * kHolderStep, 0});
  }
}

bool LevelController::AnyElementInQueue() const {
  return (ElementDragablesHolder_L && ElementDragablesHolder_L->ChildCount() > 0) ||
         (ElementDragablesHolder_R && ElementDragablesHolder_R->ChildCount() > 0);
}

// Fails as soon as a tile is left in a holder. After that each tube is made to check itself before
// its lock is read, since the lock might otherwise be out of date. A tube that isn't locked fails
// the level unless it is empty.
bool LevelController::IsLevelCompleted() {
  if (AnyElementInQueue()) return false;
  auto* game = GameController::Instance();
  if (!game) return false;
  for (auto& tube : game->Tubes()) {
    if (!tube) continue;
    tube->CheckIfTubeCompleted();
    if (!tube->IsLocked() && !tube->IsEmpty()) return false;
  }
  return true;
}

// ---- panels ----

void UiController::OnStart() {
  if (auto* game = GameController::Instance()) game->_uiControllerRef = explore::Ref<UiController>(this);
  explore::kit::SetShown({SelectionUI, GameUI, HintUI, GameOverUI, GameWinUI, TrickToSolveUI}, false);
  explore::kit::SetShown(MenuUI, true);
  if (PromptUI) PromptUI->Owner().SetActive(false);
}

void UiController::Play_Fn() {
  explore::kit::SetShown(SelectionUI, true);
  explore::kit::SetShown(MenuUI, false);
}

void UiController::CloseSelectionUI_Fn() {
  explore::kit::SetShown(MenuUI, true);
  explore::kit::SetShown(SelectionUI, false);
}

// Starts the chosen pair of groups at its first level. The mode has to be set before PlayLevel,
// because the deal and the colours both read it, and the prompt is put away before PlayLevel
// brings it up again.
void UiController::StartPair(Mode mode) {
  explore::kit::SetShown(SelectionUI, false);
  explore::kit::SetShown(GameUI, true);
  DeactivePromptUI();
  PairTexts texts = TextsFor(mode);
  if (Trick1_Text) Trick1_Text->SetText(texts.trick1);
  if (Trick2_Text) Trick2_Text->SetText(texts.trick2);
  if (Mission_Text) Mission_Text->SetText(texts.mission);
  SetLevelUI(1);
  levels->SetMode(mode);
  levels->ResetCurrentLevel();
  levels->PlayLevel();
}

void UiController::Submit_Fn() { StartRoutine(SubmitSequence()); }

// Reveals the groups' colours and, after a pause, opens the panel for a win or a loss. The play
// panel and the interaction go off first, so that no tile can be dragged between submitting and
// the verdict, which is worked out only after the pause.
explore::Routine UiController::SubmitSequence() {
  explore::kit::SetShown(GameUI, false);
  if (auto* game = GameController::Instance()) game->SetInteractionState(false);
  explore::SendSceneMessage(ShowHintAction{});
  ShowLegend(true);
  levels->DimRacks(true);
  co_await explore::RealSeconds(kRevealSeconds);
  explore::kit::SetShown(levels->IsLevelCompleted() ? GameWinUI : GameOverUI, true);
}

// The first text and swatch describe the odd group, the second the even one; a list with fewer
// entries is simply filled as far as it goes. Hiding leaves the old contents in place, as the next
// showing overwrites them.
void UiController::ShowLegend(bool shown) {
  if (shown && levels) {
    const int groups[] = {OddGroup(levels->CurrentMode()), EvenGroup(levels->CurrentMode())};
    for (size_t i = 0; i < 2; ++i) {
      if (i < Legend_Texts.size() && Legend_Texts[i]) Legend_Texts[i]->SetText(LegendText(groups[i]));
      if (i < Legend_Swatches.size() && Legend_Swatches[i]) Legend_Swatches[i]->color = levels->ColorOf(groups[i]);
    }
  }
  explore::kit::SetShown(Legend, shown);
}

// Clears the won level and deals the next. Tweens are stopped before the clearing, so none is
// still running on a tile or tube that is about to be destroyed.
void UiController::Next_Fn() {
  explore::Tween::KillEverything();
  ShowLegend(false);
  levels->ClearLevelChunks();
  levels->IncrementCurrentLevel();
  SetLevelUI(levels->GetCurrentLevel());
  explore::kit::SetShown(GameUI, true);
  explore::kit::SetShown(GameWinUI, false);
  levels->PlayLevel();
}

// Takes the same steps as Next_Fn, but a lost level sends the pupil back to level 1 with a new
// deal.
void UiController::TryAgain_Fn() {
  explore::Tween::KillEverything();
  ShowLegend(false);
  levels->ClearLevelChunks();
  levels->ResetCurrentLevel();
  SetLevelUI(1);
  explore::kit::SetShown(GameUI, true);
  explore::kit::SetShown(GameOverUI, false);
  levels->PlayLevel();
}

// Leaves the game for the menu from whichever panel is up. No PlayLevel follows here, so this
// method itself has to restore the racks and leave the stage empty; the next StartPair builds on
// it without clearing. Interaction stays off until that level is dealt.
void UiController::Home_Fn() {
  explore::kit::SetShown({GameUI, SelectionUI}, false);
  ShowLegend(false);
  explore::kit::SetShown(MenuUI, true);
  DeactivePromptUI();
  explore::kit::SetShown({GameWinUI, GameOverUI}, false);
  explore::Tween::KillEverything();
  levels->ClearLevelChunks();
  levels->DimRacks(false);
  levels->ResetCurrentLevel();
  if (auto* game = GameController::Instance()) game->SetInteractionState(false);
}

void UiController::ShowHint_Fn() { explore::kit::SetShown(HintUI, true); }
void UiController::HideHint_Fn() { explore::kit::SetShown(HintUI, false); }
void UiController::TrickToSolveUI_Fn() { explore::kit::SetShown(TrickToSolveUI, true); }
void UiController::CloseTrickToSolveUI_Fn() { explore::kit::SetShown(TrickToSolveUI, false); }

void UiController::SetLevelUI(int n) {
  if (Level_Text) Level_Text->SetText(LevelText(n));
}

void UiController::SetPromptPosY(float y) {
  if (!PromptUI) return;
  Vec3 p = PromptUI->Owner().LocalPosition();
  PromptUI->Owner().SetLocalPosition({p.x, y, p.z});
}

void UiController::ActivePromptUI() {
  if (PromptUI) PromptUI->Owner().SetActive(true);
}

void UiController::DeactivePromptUI() {
  // This stops every tween, not just the prompt's, so anything that must keep moving has to be
  // started after this call.
  explore::Tween::KillEverything();
  if (PromptUI) PromptUI->Owner().SetActive(false);
}

// Pick calls this for each tile lifted, so a prompt that is already inactive is left alone.
void UiController::HidePrompt() {
  if (PromptUI && PromptUI->Owner().ActiveSelf()) PromptUI->DisablePrompt();
}

// ---- the hint's table ----

void HintTable::OnCreate() {
  // Columns I-A to VIII-A, rows the periods: every main-group element up to period 7 that the table holds.
  explore::World& world = explore::World::Current();
  for (const el::Element& e : el::All()) {
    // Closes the gap left by the middle of the periodic table: groups 1 and 2 give columns 0 and
    // 1, groups 13 to 18 give 2 to 7. Chlorine, in group 17, lands in column 6. Groups 3 to 12
    // would give meaningless columns, and the next line skips them before the value is used.
    int column = e.group <= 2 ? e.group - 1 : e.group - 11;
    if (e.group == el::kNoGroup || (e.group > 2 && e.group < 13)) continue;
    Object& cell = world.Instantiate(*cellTemplate, table.Get());
    cell.SetName(std::string(e.symbol));
    cell.SetActive(true);
    if (auto* rect = cell.Get<explore::RectLayout>()) {
      explore::Vec2 size = rect->sizeDelta;
      // Cells are spaced by the template's own size plus a gap, and periods run downwards, hence
      // the minus. For a cell of 50 by 60, group 17 in period 3 stands at x = 6 × 58 = 348 and y =
      // −2 × 66 = −132.
      rect->anchoredPosition = {column * (size.x + 8), -(e.period - 1) * (size.y + 6)};
    }
    // A column beyond the end of the colour list keeps the template's colour.
    if (auto* image = cell.Get<explore::Image>(); image && column < static_cast<int>(groupColors.size()))
      image->color = groupColors[column];
    // Labels are told apart by their object's name, so renaming "Symbol" or "Number" in the
    // template would leave that text unfilled.
    for (size_t i = 0; i < cell.ChildCount(); ++i) {
      auto* label = cell.Child(i).Get<explore::Label>();
      if (!label) continue;
      if (cell.Child(i).Name() == "Symbol") label->SetText(std::string(e.symbol));
      if (cell.Child(i).Name() == "Number") label->SetText(std::to_string(e.number));
    }
  }
}

}  // namespace Groups
