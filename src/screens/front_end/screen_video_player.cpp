/*
 * Plays a clip over the screen, driven by the player's events. ShowScreenAndPrepareVideo hands
 * over the clip and starts preparing it, and playback begins when OnPrepareCompleted is called.
 * OnFrame moves the progress bar, and the close button ends the screen.
 */
#include "screens/front_end/screen_video_player.h"

#include "engine/canvas/slider.h"
#include "engine/video/video_player.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void ScreenVideoPlayer::Describe(Type<ScreenVideoPlayer>& type) {
  type.Base<ScreenBase>()
      .Field("_player", &ScreenVideoPlayer::_player)
      .Field("_progressBar", &ScreenVideoPlayer::_progressBar)
      .Handler("OnBtnClose", &ScreenVideoPlayer::OnBtnClose);
}

void ScreenVideoPlayer::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  // Both events are subscribed only when there is a player, which is why their handlers use it
  // without a check.
  if (!_player) return;
  _player->onPrepared.Subscribe(this, &ScreenVideoPlayer::OnPrepareCompleted);
  _player->onError.Subscribe(this, &ScreenVideoPlayer::OnError);
}

void ScreenVideoPlayer::ShowScreenAndPrepareVideo(std::shared_ptr<VideoClip> clip) {
  if (_progressBar) _progressBar->SetValue(0);
  if (_player) {
    _player->clip = std::move(clip);
    _player->Prepare();
  }
  _isPreparing = true;
  // If the screen is already up, a new clip simply takes the place of the old one.
  if (!_pIsShowing()) Facades<ScreenFacade>::Instance()->ShowScreen(this);
}

void ScreenVideoPlayer::OnPrepareCompleted() {
  _player->Play();
  _isPreparing = false;
}

void ScreenVideoPlayer::OnError(const std::string& message) {
  Log::Error("[ScreenVideoPlayer]  OnError: {}", message);
  if (_player->IsPlaying()) _player->Stop();
}

void ScreenVideoPlayer::OnFrame() {
  ScreenBaseOf::OnFrame();
  if (!_player || !_progressBar) return;
  // With 75 of 300 frames shown, the bar stands at 0.25.
  _progressBar->SetValue(InverseLerp(0, static_cast<float>(_player->FrameCount()),
                                     static_cast<float>(_player->FramesShown())));
}

void ScreenVideoPlayer::OnBtnClose() { TryEndFlow(); }

}  // namespace sandfin
