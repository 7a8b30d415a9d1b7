#pragma once
// A list of short videos about the kinds of computer virus: a button per kind plays its clip on the video panel
// while the other buttons dim; Reset stops it; the sound button switches the camera's listener off and on.
#include <string>
#include <vector>

#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/video/video_player.h"

namespace TypesOfVirus {

using explore::Ref;

constexpr float kDimmedAlpha = 0.6f;  // a virus button while another one's video plays; the sound button when off

// One kind of virus: its video and its button, whose canvas group shows whether it is the one playing.
struct Virus {
  std::string name;
  explore::VideoRef videoClip;
  Ref<explore::Button> btnVirus;
  // Wires the button to play this virus's video.
  // Wires the virus's button; the listening ends with `listener`.
  void INIT(explore::Component& listener);
};
RECORD(Virus, name, videoClip, btnVirus);

class VirusHandler : public explore::SingleInstance<VirusHandler> {
 public:
  std::vector<Virus> viruses;
  Ref<explore::VideoPlayer> videoPlayer;
  Ref<explore::Object> videoImage;  // shown while a virus is chosen

  void OnStart() override;
  // Plays a virus's video from its beginning, dims the other buttons and lights its own.
  void Show(const Virus& virus);
  void DisableAllButtons();
  // Every button lit again, the video stopped and put away.
  void ResetAllButtons();
};

class UIHandler : public explore::SingleInstance<UIHandler> {
 public:
  Ref<explore::Button> btnSound;
  Ref<explore::Button> btnReset;
  Ref<explore::Button> btnExit;

  void OnStart() override;
  // Restarts the activity through the shell.
  void Reload();
  // Leaves the activity through the shell.
  void exit();

 private:
  void ToggleSound();
};

// The alpha of the canvas group on a button's object; nothing when it has none.
void SetAlpha(const Ref<explore::Button>& button, float alpha);

}  // namespace TypesOfVirus
