#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Slider;
class VideoClip;
class VideoPlayer;

/// Plays a video over the whole screen, until the player closes it.
class ScreenVideoPlayer : public ScreenBaseOf<ScreenVideoPlayer> {
 public:
  static void Describe(Type<ScreenVideoPlayer>& type);

  void ShowScreenAndPrepareVideo(std::shared_ptr<VideoClip> clip);
  void OnBtnClose();

 private:
  void OnRegisterScreen() override;
  void OnFrame() override;
  void OnPrepareCompleted();
  void OnError(const std::string& message);

  Ref<VideoPlayer> _player;
  Ref<Slider> _progressBar;
  bool _isPreparing = false;
};

}  // namespace sandfin
