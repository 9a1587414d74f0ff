/*
 * Plays a clip by adding up real time and decoding as many frames as that time calls for. Prepare
 * starts the task Open, which makes the decoder a frame later; from then on OnFrame starts the
 * sound, and ShowFrames catches up and copies the newest picture to the target. Stop drops the
 * decoder, the picture and the time, so the next Play prepares anew.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/video/sound_track.h"
#include "engine/video/theora_video.h"

namespace sandfin {

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& path) {
  const auto file = Content::Locate(path);
  if (!file) throw DataError(path + ": no such file");
  auto clip = std::make_shared<VideoClip>();
  clip->_file = *file;
  return clip;
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("target", &VideoPlayer::target)
      .Field("audioSource", &VideoPlayer::audioSource)
      .Handler("Play", &VideoPlayer::Play)
      .Handler("Pause", &VideoPlayer::Pause)
      .Handler("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
  Stop();
  _preparation = Open();
}

Task<> VideoPlayer::Open() {
  co_await NextFrame();
  // From here on a listener's call to stop must not reach this task.
  _preparation = {};
  try {
    if (!clip) throw DataError("There is no clip to play");
    _video = std::make_unique<TheoraVideo>(clip->File());
  } catch (const DataError& error) {
    Fail(error.what());
    co_return;
  }
  _picture = std::make_shared<Texture>(_video->Size());
  onPrepared.Raise();
}

void VideoPlayer::Play() {
  // A clip that has shown its last frame is prepared again, as the decoder only runs forwards.
  // Prepare stops the player, so the flag must be set after it.
  if (IsPrepared() ? FramesShown() == FrameCount() : !IsPreparing()) Prepare();
  _isPlaying = true;
}

void VideoPlayer::Pause() {
  _isPlaying = false;
  // Stops only a sound that this player started. With the flag cleared, OnFrame reads the track
  // again from the current time when playing goes on.
  if (std::exchange(_isSoundStarted, false) && audioSource) audioSource->Stop();
}

void VideoPlayer::Stop() {
  Pause();
  _preparation.Stop();
  _video.reset();
  _picture.reset();
  _seconds = 0;
}

int VideoPlayer::FramesShown() const { return _video ? _video->FramesDecoded() : 0; }
int VideoPlayer::FrameCount() const { return _video ? _video->FrameCount() : 0; }

void VideoPlayer::OnFrame() {
  if (!_isPlaying || !_video) return;
  if (!std::exchange(_isSoundStarted, true)) StartSound();

  // Taken before the time moves on, so the first frame shows at 0 seconds. At 25 frames a second,
  // 0.1 seconds are 2.5 frames passed, and 3 are shown.
  const double framesPassed = _seconds * _video->FrameRate();
  _seconds += Time::Delta(Clock::Real);
  try {
    ShowFrames(static_cast<int>(std::min<double>(framesPassed + 1, FrameCount())));
  } catch (const DataError& error) {
    return Fail(error.what());
  }
  if (framesPassed < FrameCount()) return;
  // Comes before the event, so that a listener may call Play without having it undone.
  Pause();
  onEndReached.Raise();
}

void VideoPlayer::StartSound() {
  if (!audioSource || !clip) return;
  audioSource->clip = ReadSoundTrack(clip->File(), _seconds);
  if (audioSource->clip) audioSource->Play();
}

void VideoPlayer::ShowFrames(int count) {
  if (FramesShown() >= count) return;
  while (FramesShown() < count) _video->DecodeNextFrame();
  // Frames are decoded even without a target, which keeps the count in step with time; only the
  // conversion is spared.
  if (!target) return;
  _picture->SetPixels(_video->Pixels());
  Graphics::Blit(_picture.get(), target.get());
}

void VideoPlayer::Fail(const std::string& message) {
  // Stops first, so that a listener may prepare again from within the event.
  Stop();
  onError.Raise(message);
}

}  // namespace sandfin
