#pragma once

#include <map>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/content.h"

namespace sandfin {

class Texture;

/// A picture for the canvas, which content names by the path of an SVG or PNG file. An SVG is
/// rasterised only when it is drawn, at the size at which it is seen.
class Sprite : public Asset {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture, Padding border = {})
      : _texture(std::move(texture)), _border(border) {}

  /// A bad file is logged, and gives a placeholder.
  static std::shared_ptr<Sprite> FromFile(const std::string& path);

  /// In canvas units.
  Vec2 Size() const;

  /// The edges that keep their size when the picture is stretched.
  const Padding& Border() const { return _border; }

  /// The picture with about this many pixels to each of its units.
  std::shared_ptr<Texture> Raster(float scale);

  /// Whether it has no transparent pixel; false until it has been rasterised.
  bool IsOpaque() const { return _isOpaque.value_or(false); }

 private:
  std::shared_ptr<Texture> _texture;
  Padding _border;
  std::optional<bool> _isOpaque;
};

/// The file "borders.json" in a folder of pictures: the nine-slice borders by file name.
class SpriteBorders : public Asset {
 public:
  static void Describe(Type<SpriteBorders>& type);

  std::map<std::string, Padding> borders;
};

}  // namespace sandfin
