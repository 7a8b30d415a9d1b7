/*
 * Gives the naming quiz its two mute buttons, each passing its own flag, source, button picture
 * and pair of sprites to one shared toggle. Mind the names: MuteMusic works muteSound, and
 * MuteSound works muteAudio.
 */
#include "simulations/biology/skeletal_system_hub/naming.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "simulations/common/drag_to_slot.h"

COMPONENT(manage, BASE(explore::bone_naming::NamingQuiz),
          FIELDS(musicSource, muteSound, muteAudio, musicButton, audioButton, musicMuteSprite, musicUnMuteSprite,
                 audioMuteSprite, audioUnMuteSprite),
          HANDLERS(MuteMusic, MuteSound));

void manage::MuteMusic() {
  explore::drag_to_slot::ToggleMute(muteSound, musicSource.Get(), musicButton.Get(), musicMuteSprite,
                                    musicUnMuteSprite);
}

void manage::MuteSound() {
  explore::drag_to_slot::ToggleMute(muteAudio, audioSource.Get(), audioButton.Get(), audioMuteSprite,
                                    audioUnMuteSprite);
}
