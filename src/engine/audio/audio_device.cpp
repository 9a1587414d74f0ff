#include "engine/audio/audio_device.h"

#include "engine/audio/audio_stream.h"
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

/// A voice sends to the reverb alone. The library keeps room for each send in every one of the
/// voices that it makes ready, so this is 0.4 MB less than its default of two.
constexpr ALCint kSends = 1;

bool Open() {
  constexpr ALCint kAttributes[] = {ALC_MAX_AUXILIARY_SENDS, kSends, 0};
  return IsOpen() || Start(alcOpenDevice(nullptr), kAttributes);
}

bool OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackFrequency,
                                ALC_MAX_AUXILIARY_SENDS,  kSends,          0};
  if (!IsOpen()) isLoopback = Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  return isLoopback;
}

std::vector<float> Render(double seconds) {
  if (!isLoopback) throw std::logic_error("Only the loopback device renders to memory.");
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackFrequency));
  std::vector<float> mix(2 * static_cast<std::size_t>(frames));
  // Streams are fed between slices much shorter than what they keep queued, as a worker would.
  constexpr ALCsizei kSlice = kLoopbackFrequency / 20;
  for (ALCsizei done = 0; done < frames; done += kSlice) {
    AudioStream::FeedAll();
    alcRenderSamplesSOFT(device, mix.data() + 2 * done, std::min(kSlice, frames - done));
  }
  return mix;
}

bool IsOpen() { return context != nullptr; }

bool IsLoopback() { return isLoopback; }

void SetPaused(bool paused) {
  if (!IsOpen() || isLoopback) return;
  paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
  AudioStream::SetPaused(paused);
}

void Close() {
  AudioStream::Shutdown();
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
  isLoopback = false;
}

}  // namespace sandfin::AudioDevice
