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
  /// A bad file is logged, and gives a placeholder.
  static std::shared_ptr<Sprite> FromFile(const std::string& path);

  /// Frees the pixels that have not been drawn lately, once there are too many.
  static void TrimRasters();

  ~Sprite() override;

  /// In canvas units.
  Vec2 Size() const { return _size; }

  /// The edges that keep their size when the picture is stretched.
  const Padding& Border() const { return _border; }

  /// The picture with at least about this many pixels to each of its units.
  std::shared_ptr<Texture> Raster(float scale);

  /// Whether it has no transparent pixel; false until it has been rasterised.
  bool IsOpaque() const { return _isOpaque; }

  std::size_t MemorySize() const override;

 private:
  struct CachedRaster {
    std::shared_ptr<Texture> texture;
    float scale = 1;
    std::size_t bytes = 0;
    std::int64_t lastFrame = 0;
  };

  std::string _svg;  ///< Empty for a picture that has only one size.
  Vec2 _size{0};
  Padding _border;
  std::vector<CachedRaster> _rasters;
  bool _isOpaque = false;
};

/// The file "borders.json" in a folder of pictures: the nine-slice borders by file name.
class SpriteBorders : public Asset {
 public:
  static void Describe(Type<SpriteBorders>& type);

  std::map<std::string, Padding> borders;
};

}  // namespace sandfin
