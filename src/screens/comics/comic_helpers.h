#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Image;
class RawImage;
class RenderTexture;
class Sprite;
class VideoPlayer;

/// The times at which a pop-up comic halts for a tap.
class ComicTapControl : public Component {
 public:
  static void Describe(Type<ComicTapControl>& type);

  const std::vector<float>& _pTapTimes() const { return _tapTimes; }
  bool _pCanTapToSkip() const { return _canTapToSkip; }
  bool _pAutoDismiss() const { return _autoDissmiss; }

 private:
  std::vector<float> _tapTimes;
  bool _canTapToSkip = true;
  bool _autoDissmiss = false;
};

/// A flip-book. Without a positive frame time it holds its first sprite.
class ComicImageSequence : public Component {
 public:
  static void Describe(Type<ComicImageSequence>& type);

 private:
  void OnEnable() override;
  void OnFrame() override;

  Ref<Image> _imgMain;
  std::vector<std::shared_ptr<Sprite>> _sprSequence;
  float _frameTime = 0;
  float _time = 0;
  int _frame = 0;
};

/// Carries a video into a raw image, by a texture that lives while this is enabled.
class ComicVideoTexture : public Component {
 public:
  static void Describe(Type<ComicVideoTexture>& type);

 private:
  void OnEnable() override;
  void OnDisable() override { UseTexture(nullptr); }
  void UseTexture(std::shared_ptr<RenderTexture> texture);

  int _renderTargetXSize = 1024;
  int _renderTargetYSize = 576;
  Ref<VideoPlayer> _videoPlayer;
  Ref<RawImage> _rawImage;
  std::shared_ptr<RenderTexture> _renderTexture;
};

}  // namespace sandfin
