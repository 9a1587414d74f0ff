/*
 * Holds small helpers for pop-up comics: a list of tap times, a flip-book that starts over
 * whenever it is enabled, and a video shown through a render texture. They work independently of
 * one another.
 */
#include "screens/comics/comic_helpers.h"

#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"

namespace sandfin {

void ComicTapControl::Describe(Type<ComicTapControl>& type) {
  type.Field("_tapTimes", &ComicTapControl::_tapTimes)
      .Field("_canTapToSkip", &ComicTapControl::_canTapToSkip)
      .Field("_autoDissmiss", &ComicTapControl::_autoDissmiss);
}

void ComicImageSequence::Describe(Type<ComicImageSequence>& type) {
  type.Field("_imgMain", &ComicImageSequence::_imgMain)
      .Field("_sprSequence", &ComicImageSequence::_sprSequence)
      .Field("_frameTime", &ComicImageSequence::_frameTime);
}

void ComicImageSequence::OnEnable() {
  _time = 0;
  _frame = 0;
}

void ComicImageSequence::OnFrame() {
  if (_sprSequence.empty() || !_imgMain) return;
  if (_frameTime > 0) {
    _time += Time::Delta();
    // With a frame time of 0.1 and 0.25 gathered, this takes 2 steps and keeps 0.05, so slow
    // frames skip sprites and the pace holds.
    const float steps = std::floor(_time / _frameTime);
    _time -= steps * _frameTime;
    const auto count = static_cast<int>(_sprSequence.size());
    // Repeat first brings the steps below the count, so even a long stall converts to a small int.
    // From frame 2 of 3, 4 steps become 1 and land on frame 0.
    _frame = (_frame + FloorToInt(Repeat(steps, static_cast<float>(count)))) % count;
  }
  _imgMain->SetSprite(_sprSequence.at(_frame));
}

void ComicVideoTexture::Describe(Type<ComicVideoTexture>& type) {
  type.Field("_renderTargetXSize", &ComicVideoTexture::_renderTargetXSize)
      .Field("_renderTargetYSize", &ComicVideoTexture::_renderTargetYSize)
      .Field("_videoPlayer", &ComicVideoTexture::_videoPlayer)
      .Field("_rawImage", &ComicVideoTexture::_rawImage);
}

void ComicVideoTexture::OnEnable() {
  UseTexture(std::make_shared<RenderTexture>(Vec2Int(_renderTargetXSize, _renderTargetYSize)));
}

void ComicVideoTexture::UseTexture(std::shared_ptr<RenderTexture> texture) {
  _renderTexture = std::move(texture);
  // Player and image get the same texture. On disable both get null along with the member, so none
  // of the three keeps it alive.
  if (_videoPlayer) _videoPlayer->target = _renderTexture;
  if (_rawImage) _rawImage->texture = _renderTexture;
}

}  // namespace sandfin
