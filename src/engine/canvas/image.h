#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/sprite.h"

namespace sandfin {

enum class ImageFit {
  Stretch,  ///< Takes the rectangle's shape; nine-sliced when the sprite has borders.
  Contain,  ///< Keeps its shape and is shown whole.
  Cover,    ///< Keeps its shape and is cropped to the rectangle.
};

/// How an image is uncovered as its fill amount grows.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Draws a sprite, or without one a rectangle of plain colour.
class Image : public Graphic, public ILayoutSource {
 public:
  static void Describe(Type<Image>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);

  /// Shown in place of the sprite while set, as by a disabled button.
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  void SetFill(ImageFill fill, float startAngle = 0);
  void SetFit(ImageFit fit);

  /// Where the picture lies in the object's own space; larger than the rectangle when it covers.
  Rect PictureRect() const;

  /// The sprite's borders as they are drawn; all zero when the image is not sliced.
  Padding DrawnBorder() const;

  std::shared_ptr<Texture> TextureFor(float pixelsPerUnit) override;
  bool IsOpaque() const override;
  LayoutSize Measure(RectAxis axis) override;
  int LayoutPriority() const override { return -1; }

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  Sprite* Shown() const { return _overrideSprite ? _overrideSprite.get() : _sprite.get(); }
  bool IsSliced() const;
  float SliceScale() const;
  void AddSlices(UiMesh& mesh) const;
  UiMesh Filled(const UiMesh& whole) const;

  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Sprite> _overrideSprite;
  ImageFit _fit = ImageFit::Stretch;
  float _borderScale = 1;
  ImageFill _fill = ImageFill::FromLeft;
  float _fillAmount = 1;
  float _fillAngle = 0;  ///< Where a radial fill starts, in degrees clockwise from the top.
};

}  // namespace sandfin
