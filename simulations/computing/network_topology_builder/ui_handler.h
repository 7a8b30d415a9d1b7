#pragma once
// The panels of the network builder: the menu with its carousel of the five topologies, the network panel with the
// topology drop-down, the run toggle and the music and sound switches, and the two result panels.
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace NetworkTopologies {

using explore::Ref;

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  Ref<explore::Object> pnlLose, pnlMenu, pnlNetwork, pnlCongratulations;
  Ref<explore::Label> txtTitle, txtDescription;
  Ref<explore::Toggle> toggleRunNetwork;
  Ref<explore::Dropdown> dropdownTopologies;
  std::vector<Ref<explore::Button>> allButtons;  // the carousel, one per topology in order
  Ref<explore::Button> btnPlay, btnNext, btnPrevious, btnRestart;
  Ref<explore::Toggle> tglMusic, tglSound;
  int topologyIndex = 0;
  // The chosen topology's diagram beside the drop-down, and what the lose panel says it needs.
  Ref<explore::Image> imgTopology;
  std::vector<explore::SpriteRef> topologyPictures;
  Ref<explore::Label> txtNeeds;
  std::vector<std::string> topologyNeeds;

  void OnStart() override;
  void UpdateButtonState();
  void Next();
  void Previous();
  void Play();

 private:
  void ShowChosen();
};

// The menu's entrance, each time it is shown: the title drops in, the play button rises, the arrows slide in from
// the sides and the carousel grows.
class MenuPanel : public explore::Component {
 public:
  Ref<explore::Object> title, LeftButton, RightButton, PlayButton, Container;

  void OnEnable() override;
};

}  // namespace NetworkTopologies
