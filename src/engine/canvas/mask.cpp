/*
 * Hit tests a mask against its padded opening; a pixel that cannot be mapped to local space counts
 * as outside.
 */
#include "engine/canvas/mask.h"

namespace sandfin {

void RectMask::Describe(Type<RectMask>& type) {
  type.Field("padding", &RectMask::padding).Field("softness", &RectMask::softness);
}

bool RectMask::ContainsPixel(Vec2 pixel) const {
  const std::optional<Vec2> local = GetRect().PixelToLocal(pixel);
  return local && Opening().Contains(*local);
}

void Mask::Describe(Type<Mask>& type) {
  type.Base<RectMask>().Field("showGraphic", &Mask::showGraphic);
}

}  // namespace sandfin
