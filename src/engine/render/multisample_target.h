#pragma once

#include "engine/render/texture.h"

namespace sandfin {

/// Colour and depth with several samples a pixel, for anti-aliasing.
class MultisampleTarget {
 public:
  MultisampleTarget() = default;
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;

  /// Takes the draws that follow in place of the current target, which must be a render texture.
  void Begin(int samples);

  /// Averages them into that target, and gives it its place back.
  void End();

 private:
  void Allocate(Vec2Int size, int samples);

  unsigned _framebuffer = 0;
  unsigned _buffers[2] = {};
  Vec3Int _shape{0};  ///< Width, height and samples.
};

}  // namespace sandfin
