#include "engine/audio/audio_device.h"

#include "engine/audio/openal.h"
#include "engine/core/log.h"

namespace sandfin::AudioDevice {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool isLoopback = false;

bool Start(ALCdevice* opened, const ALCint* attributes) {
  device = opened;
  if (device) context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    Close();
    Log::Info("[Audio] There is no sound device; playing on in silence.");
    return false;
  }
  // Sources work out their own fading with distance, so that it can blend with 2D sound.
  alDistanceModel(AL_NONE);
  return true;
}

}  // namespace

bool Open() { return IsOpen() || Start(alcOpenDevice(nullptr), nullptr); }

bool OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                kLoopbackFrequency,
                                0};
  if (!IsOpen()) isLoopback = Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  return isLoopback;
}

std::vector<float> Render(double seconds) {
  if (!isLoopback) throw std::logic_error("Only the loopback device renders to memory.");
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackFrequency));
  std::vector<float> mix(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device, mix.data(), frames);
  return mix;
}

bool IsOpen() { return context != nullptr; }

bool IsLoopback() { return isLoopback; }

void SetPaused(bool paused) {
  if (IsOpen() && !isLoopback) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void Close() {
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
  isLoopback = false;
}

}  // namespace sandfin::AudioDevice
