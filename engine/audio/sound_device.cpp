#include "engine/audio/sound_device.h"

#include <SDL.h>

namespace explore {

std::unique_ptr<SoundDevice> SoundDevice::Open(int rate, int frames, Fill fill, std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  // Made before opening so the callback has somewhere to call from its very first buffer.
  auto device = std::make_unique<SoundDevice>(0, std::move(fill));
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(frames);
  want.callback = Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No changes allowed: the platform converts from our rate and layout if the hardware differs.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->id = id;
  SDL_PauseAudioDevice(id, 0);
  return device;
}

void SoundDevice::EndThread() { SDL_TLSCleanup(); }

SoundDevice::~SoundDevice() {
  SDL_CloseAudioDevice(id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<SoundDevice*>(self);
  device->fill({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace explore
