/*
 * Drives the menu carousel, the change from menu to network panel, and the sound and restart
 * controls. The state they share is topologyIndex: the carousel and the dropdown both write it,
 * the picture and the text of needs are chosen by it, and the topology check reads it. Play copies
 * it into the dropdown so that both start from the same choice. The menu's pieces slide into place
 * each time its panel is enabled.
 */
#include "simulations/computing/network_topology_builder/ui_handler.h"

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_layout.h"
#include "shell/audio_manager.h"
#include "shell/navigation/navigation.h"
#include "simulations/computing/network_topology_builder/topology_handler.h"

namespace NetworkTopologies {

COMPONENT(UIHandler,
          FIELDS(pnlLose, pnlMenu, pnlNetwork, pnlCongratulations, txtTitle, txtDescription, toggleRunNetwork,
                 dropdownTopologies, allButtons, btnPlay, btnNext, btnPrevious, btnRestart, tglMusic, tglSound,
                 topologyIndex, imgTopology, topologyPictures, txtNeeds, topologyNeeds),
          HANDLERS(Next, Previous, Play));
COMPONENT(MenuPanel, FIELDS(title, LeftButton, RightButton, PlayButton, Container));

using explore::Object;
using explore::Vec2;
using explore::Vec3;

namespace {
constexpr int kFrameRateCap = 200;
constexpr float kSideOffset = 230;  // design pixels from the middle to a neighbour on the carousel
constexpr float kChosenScale = 0.7f;
constexpr float kSideScale = 0.5f;
// Panels and the menu's pieces are in place within 0.3 s.
constexpr float kSlideSeconds = 0.3f;
constexpr float kMenuGoneX = -2000;
constexpr float kNetworkFromX = 3000;
// The delayed pieces wait 0.1 s and move for 0.2 s, which gives the 0.3 s stated above.
constexpr float kEntranceSeconds = 0.2f;
constexpr float kEntranceDelay = 0.1f;

// Gives null both for an unset reference and for an object without a layout, so callers need a
// single test.
explore::RectLayout* LayoutOf(const Ref<Object>& o) { return o ? o->Get<explore::RectLayout>() : nullptr; }

// Also sets y to 0, so the carousel's buttons stand in one row whatever their place in the scene.
void PlaceButton(explore::Button& b, bool interactable, float scale, float x) {
  Object& o = b.Owner();
  o.SetActive(true);
  b.SetInteractable(interactable);
  o.SetLocalScale(Vec3::One() * scale);
  if (auto* layout = o.Get<explore::RectLayout>()) layout->anchoredPosition = {x, 0};
}

explore::AudioManager* Sounds() { return explore::AudioManager::Instance(); }

// Slides an element's x from `from` to `to` (design pixels).
void SlideX(explore::RectLayout& layout, float from, float to, float seconds, float delay = 0) {
  // The start is set at once, not when the delay ends; otherwise the element would show at its
  // final place and then jump.
  layout.anchoredPosition.x = from;
  Vec2 goal{to, layout.anchoredPosition.y};
  explore::Tween::AnchoredPosition(Ref<explore::RectLayout>(&layout), goal, seconds).SetDelay(delay);
}
void SlideY(explore::RectLayout& layout, float from, float to, float seconds) {
  layout.anchoredPosition.y = from;
  explore::Tween::AnchoredPosition(Ref<explore::RectLayout>(&layout), {layout.anchoredPosition.x, to}, seconds);
}
}  // namespace

void UIHandler::OnStart() {
  PlaySound("StartMusic");
  explore::Time::SetTargetFrameRate(kFrameRateCap);
  UpdateButtonState();
  if (btnPlay) Listen(btnPlay->onClick, [this] { Play(); });
  if (btnNext) Listen(btnNext->onClick, [this] { Next(); });
  if (btnPrevious) Listen(btnPrevious->onClick, [this] { Previous(); });
  if (btnRestart)
    Listen(btnRestart->onClick, [] {
      PlaySound("Click");
      explore::navigation::Restart();
    });
  if (tglMusic)
    Listen(tglMusic->onChange, [](bool on) {
      PlaySound("Click");
      // The toggle says whether music is on and the call takes whether to mute, hence the
      // negation.
      if (auto* s = Sounds()) s->MuteMusicVolume(!on);
    });
  if (tglSound)
    Listen(tglSound->onChange, [](bool on) {
      PlaySound("Click");
      if (auto* s = Sounds()) s->MuteSoundVolume(!on);
    });
  if (dropdownTopologies)
    Listen(dropdownTopologies->onChange, [this](int index) {
      PlaySound("DropdownChange");
      // The dropdown's position is used directly as the topology, so its options must be in the
      // order of the Topology enum, and of the pictures and needs.
      topologyIndex = index;
      ShowChosen();
    });
  ShowChosen();
}

// Hides every button and then brings back at most three: the chosen one in the middle, which can
// be pressed, and its neighbours, which cannot. With index 0 there is no left neighbour, with the
// last index no right one.
void UIHandler::UpdateButtonState() {
  int count = static_cast<int>(allButtons.size());
  for (auto& b : allButtons)
    if (b) b->Owner().SetActive(false);
  if (topologyIndex > 0 && topologyIndex - 1 < count && allButtons[topologyIndex - 1])
    PlaceButton(*allButtons[topologyIndex - 1], false, kSideScale, -kSideOffset);
  if (topologyIndex >= 0 && topologyIndex < count && allButtons[topologyIndex])
    PlaceButton(*allButtons[topologyIndex], true, kChosenScale, 0);
  if (topologyIndex < count - 1 && topologyIndex + 1 >= 0 && allButtons[topologyIndex + 1])
    PlaceButton(*allButtons[topologyIndex + 1], false, kSideScale, kSideOffset);
}

void UIHandler::Next() {
  // The size becomes an int before 1 is taken off: an empty list gives -1 and Next returns, where
  // unsigned arithmetic would wrap to a huge number.
  if (topologyIndex >= static_cast<int>(allButtons.size()) - 1) return;
  PlaySound("Click");
  ++topologyIndex;
  UpdateButtonState();
}

void UIHandler::Previous() {
  if (topologyIndex <= 0) return;
  PlaySound("Click");
  --topologyIndex;
  UpdateButtonState();
}

void UIHandler::Play() {
  // Once off the screen the menu is put away, so nothing of it can be reached there.
  if (auto* menu = LayoutOf(pnlMenu))
    explore::Tween::AnchoredPosition(Ref<explore::RectLayout>(menu), {kMenuGoneX, menu->anchoredPosition.y},
                                     kSlideSeconds)
        .OnComplete([menu = pnlMenu] {
          // The callback holds its own copy of the reference and looks the object up when the
          // slide ends, so it does nothing if the object is gone by then.
          if (Object* o = menu.Get()) o->SetActive(false);
        });
  if (Object* network = pnlNetwork.Get()) {
    network->SetActive(true);
    if (auto* layout = network->Get<explore::RectLayout>()) {
      float x = layout->anchoredPosition.x;
      // The start is relative to the panel's present x, but the goal is always 0: a panel at 50
      // starts from 3050.
      SlideX(*layout, x + kNetworkFromX, 0, kSlideSeconds);
    }
  }
  if (auto* s = Sounds()) s->Stop("StartMusic");
  PlaySound("GameMusic");
  PlaySound("PlayButton");
  // Set silently, as the listener in OnStart would play the dropdown's sound; the picture and text
  // are refreshed by the direct call below.
  if (dropdownTopologies) dropdownTopologies->SetValueSilently(topologyIndex);
  ShowChosen();
}

void UIHandler::ShowChosen() {
  if (topologyIndex < 0) return;
  // Negative values have returned already, so the cast cannot wrap. When a list is shorter than
  // the index, its element keeps what it showed before.
  size_t i = static_cast<size_t>(topologyIndex);
  if (imgTopology && i < topologyPictures.size()) imgTopology->SetSprite(topologyPictures[i]);
  if (txtNeeds && i < topologyNeeds.size()) txtNeeds->SetText(topologyNeeds[i]);
}

// Both positions are read as arguments before the slide helper moves the element, so the place it
// has now is its goal: a title at y 100 starts from 230 and returns to 100.
void MenuPanel::OnEnable() {
  // Each piece comes back to its own place in the layout.
  if (auto* l = LayoutOf(title)) SlideY(*l, l->anchoredPosition.y + 130, l->anchoredPosition.y, kEntranceSeconds);
  if (auto* l = LayoutOf(PlayButton)) SlideY(*l, l->anchoredPosition.y - 130, l->anchoredPosition.y, kEntranceSeconds);
  if (auto* l = LayoutOf(LeftButton))
    SlideX(*l, l->anchoredPosition.x - 800, l->anchoredPosition.x, kEntranceSeconds, kEntranceDelay);
  if (auto* l = LayoutOf(RightButton))
    SlideX(*l, l->anchoredPosition.x + 800, l->anchoredPosition.x, kEntranceSeconds, kEntranceDelay);
  if (Object* c = Container.Get()) {
    // Shrunk to nothing at once, so the container stays unseen during the delay before it grows.
    c->SetLocalScale(Vec3::Zero());
    explore::Tween::Scale(Container, Vec3::One(), kEntranceSeconds).SetDelay(kEntranceDelay);
  }
}

}  // namespace NetworkTopologies
