/*
 * Hooks sound into the engine: its types and the clip loader are registered, sources are updated
 * in the layout phase of each frame, and the device closes at shutdown. Pausing the application
 * pauses the device too, and resuming lets it go on.
 */
#include "engine/registration.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterAudio() {
  RegisterTypes<AudioClip, AudioMixer, AudioMixerGroup, AudioSource, AudioListener,
                AudioReverbFilter, AudioEchoFilter, AudioChorusFilter, AudioDistortionFilter,
                AudioLowPassFilter, AudioHighPassFilter>();
  Content::RegisterLoader(TypeOf<AudioClip>(), AudioClip::Load);
  FrameLoop::Add(Phase::Layout, AudioSource::UpdateAll);
  FrameLoop::Add(Phase::Shutdown, AudioDevice::Close);
  Application::OnPause().Subscribe([] { AudioDevice::SetPaused(true); });
  Application::OnResume().Subscribe([] { AudioDevice::SetPaused(false); });
}

}  // namespace sandfin
