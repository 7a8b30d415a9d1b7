#include "simulations/physics/radioactive_decay/decay_lab.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace RadioactiveDecay {

COMPONENT(DecayLineController,
          FIELDS(P, path1Container, path2Container, path3Container, path4Container, path5Container, path6Container),
          REQUIRED(P));
COMPONENT(DecayController,
          FIELDS(decayLineController, Container, newContainer, FrontSide, BackSide, DecayButton, lineImage, fillAmouns,
                 countText, halfLivesText, doneNote),
          HANDLERS(Rotate),
          REQUIRED(decayLineController, Container, newContainer, FrontSide, BackSide, DecayButton, lineImage));

namespace {
constexpr int kFrameRate = 60;
constexpr float kQuarterTurn = 90;
constexpr float kEdgeOn = 45;                    // degrees about the vertical axis
constexpr int kFewestTurns = 4, kMostTurns = 7;  // a, whose 4 × a half turns make up a coin's flipping
}  // namespace

void DecayLineController::OnStart() {
  explore::Ref<explore::Object>* containers[kPresses] = {&path1Container, &path2Container, &path3Container,
                                                         &path4Container, &path5Container, &path6Container};
  for (int i = 0; i < kPresses; ++i) {
    if (!*containers[i]) continue;
    for (const auto& point : (*containers[i])->Children()) paths_[i].push_back(point->Position());
  }
}

void DecayLineController::OnMove(int pathNumber, float seconds) {
  if (pathNumber < 1 || pathNumber > kPresses) return;
  explore::Tween::Path(P, paths_[pathNumber - 1], seconds).SetEase(explore::Ease::Linear);
}

void DecayController::OnStart() {
  explore::Time::SetTargetFrameRate(kFrameRate);
  // The coins keep their places on screen and take, in newContainer, the order in which they will decay.
  std::vector<explore::Object*> grid;
  for (const auto& row : Container->Children())
    for (const auto& coin : row->Children()) grid.push_back(coin.get());
  if (grid.size() == static_cast<size_t>(kCoins))
    for (int index : DecayOrder(random_)) grid[static_cast<size_t>(index)]->SetParent(newContainer.Get(), true);
  explore::World::Current().Destroy(*Container);
  Container = newContainer;
  Listen(DecayButton->onClick, [this] { Rotate(); });
  ShowCount();
}

void DecayController::Rotate() {
  if (!CanPressAgain(count_) || !DecayButton->IsInteractable()) return;
  int decayedBefore = count_.threshold;
  count_ = AfterPress(count_);
  DecayButton->SetInteractable(false);
  if (halfLivesText) halfLivesText->SetText(PassingText(count_.presses));  // until the coins settle
  for (size_t i = static_cast<size_t>(decayedBefore); i < newContainer->ChildCount(); ++i) {
    explore::Ref<explore::Object> coin(&newContainer->Child(i));
    int a = random_.Range(kFewestTurns, kMostTurns + 1);
    explore::Tween::Rotate(coin, {0, kQuarterTurn, 0}, HalfTurnSeconds(a), explore::TurnWay::kAsGiven)
        .SetEase(explore::Ease::Linear)
        .SetLoops(HalfTurns(a), explore::LoopKind::kYoyo)
        // After every half turn; past 45° the coin stands edge-on, the moment it shows its other face.
        .OnLoop([this, coin] {
          if (coin && coin->LocalEuler().y > kEdgeOn) Swap(*coin);
        })
        .OnComplete([this, coin] {
          if (coin) Decay(*coin);
        });
  }
  decayLineController->OnMove(count_.presses, kFlipSeconds);
  size_t fill = static_cast<size_t>(count_.presses - 1);
  if (fill < fillAmouns.size())
    explore::Tween::Fill(lineImage, fillAmouns[fill], kFlipSeconds).SetEase(explore::Ease::Linear);
}

// Edge-on, the coin turns to its other face.
void DecayController::Swap(explore::Object& coin) {
  auto* face = coin.Get<explore::SpriteRenderer>();
  if (!face) return;
  bool front = face->sprite && FrontSide && face->sprite->name == FrontSide->name;
  face->sprite = front ? BackSide : FrontSide;
}

// When a coin stops: one of the decayed ones now shows its decayed face for good.
void DecayController::Decay(explore::Object& coin) {
  if (coin.SiblingIndex() < static_cast<size_t>(count_.threshold))
    if (auto* face = coin.Get<explore::SpriteRenderer>()) face->sprite = BackSide;
  if (CanPressAgain(count_)) DecayButton->SetInteractable(true);
  ShowCount();  // the card counts the coins once they have settled
}

void DecayController::ShowCount() {
  auto show = [](const explore::Ref<explore::Label>& label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
  };
  show(halfLivesText, HalfLivesText(count_.presses));
  show(countText, UndecayedText(Undecayed(count_)));
  // The run is over once the last coin that can halve has gone, and the button stays off: the card says so.
  if (doneNote) doneNote->SetActive(!CanPressAgain(count_));
}

}  // namespace RadioactiveDecay
