#pragma once
// The hymn's card on the start popup. On a screen wide enough for it, each couplet's two lines stand side by side,
// the first on the right; on a narrower one they stand one under the other, so the Nastaliq keeps its full size.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Hamd_Urdu {

using explore::Ref;

class HymnCard : public explore::Component {
 public:
  Ref<explore::Object> card;                   // the card, which slides in to `place`
  Ref<explore::Object> place;                  // where the card comes to rest
  Ref<explore::Object> begin;                  // the button under the card
  Ref<explore::Object> ornaments;              // the flowers beside the button
  std::vector<Ref<explore::Object>> couplets;  // each with its lines "First" and "Second"

  void OnEnable() override { Apply(); }
  void OnFrame() override { Apply(); }
  void Apply();
  // Whether the couplets stand two lines to a row on this screen.
  bool SideBySide() const;
  float Room() const;

 private:
  float rest_ = 0;  // where the card rested at the last frame
  bool restKnown_ = false;
};

}  // namespace Hamd_Urdu
