/*
 * Connects the virus buttons to one shared video player and the top bar's buttons to sound, reset
 * and leaving. At start each record wires its own button; a click then reaches the handler through
 * its single instance, which changes the clip and the button alphas together. Which virus is
 * chosen is not stored anywhere: it shows only in the alphas and the player's clip.
 */
#include "simulations/computing/types_of_virus/virus_list.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "shell/audio_manager.h"
#include "shell/navigation/navigation.h"

namespace TypesOfVirus {

using explore::AudioManager;

COMPONENT(VirusHandler, FIELDS(viruses, videoPlayer, videoImage));
COMPONENT(UIHandler, FIELDS(btnSound, btnReset, btnExit), HANDLERS(Reload, exit));

namespace {
// Without an audio manager the click is skipped and the caller carries on.
void Click() {
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play("Click");
}
}  // namespace

void SetAlpha(const Ref<explore::Button>& button, float alpha) {
  if (!button) return;
  if (auto* group = button->Owner().Get<explore::CanvasGroup>()) group->alpha = alpha;
}

void Virus::INIT(explore::Component& listener) {
  if (!btnVirus) return;
  // A copy of the record, so the handler does not hang on an element of a list that may move.
  listener.Listen(btnVirus->onClick, [virus = *this] {
    if (VirusHandler* handler = VirusHandler::Instance()) handler->Show(virus);
  });
}

void VirusHandler::OnStart() {
  for (Virus& virus : viruses) virus.INIT(*this);
}

void VirusHandler::Show(const Virus& virus) {
  Click();
  videoPlayer->SetClip(virus.videoClip);
  if (videoImage) videoImage->SetActive(true);
  // Stopping first takes the video back to time 0, so choosing the same virus again replays it
  // from the beginning.
  videoPlayer->Stop();
  videoPlayer->Play();
  // Dims the chosen button too, so its own alpha must be set after this; the other way round it
  // would end up at 0.6.
  DisableAllButtons();
  SetAlpha(virus.btnVirus, 1);
}

void VirusHandler::DisableAllButtons() {
  for (const Virus& virus : viruses) SetAlpha(virus.btnVirus, kDimmedAlpha);
}

void VirusHandler::ResetAllButtons() {
  for (const Virus& virus : viruses) SetAlpha(virus.btnVirus, 1);
  videoPlayer->Stop();
  if (videoImage) videoImage->SetActive(false);
}

void UIHandler::OnStart() {
  if (btnSound) Listen(btnSound->onClick, [this] { ToggleSound(); });
  if (btnReset)
    Listen(btnReset->onClick, [] {
      if (VirusHandler* handler = VirusHandler::Instance()) handler->ResetAllButtons();
      Click();
    });
  if (btnExit)
    Listen(btnExit->onClick, [this] {
      // The click is asked for before leaving, while the activity is still in place.
      Click();
      exit();
    });
}

void UIHandler::ToggleSound() {
  explore::Camera* camera = explore::Camera::Main();
  auto* listener = camera ? camera->Owner().Get<explore::AudioListener>() : nullptr;
  if (listener) {
    // The listener's own state is the only record of sound on or off, and the button's alpha is
    // taken from it after the switch. With no camera or listener, neither changes.
    listener->SetEnabled(!listener->Enabled());
    SetAlpha(btnSound, listener->Enabled() ? 1 : kDimmedAlpha);
  }
  Click();  // not heard when the listener was just switched off
}

void UIHandler::Reload() { explore::navigation::Restart(); }

void UIHandler::exit() { explore::navigation::Leave(); }

}  // namespace TypesOfVirus
