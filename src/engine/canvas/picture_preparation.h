#pragma once

#include "engine/scene/transform.h"

namespace sandfin {

/// Starts drawing, on a worker, the pictures that the graphics at and below `root` would show if
/// `root` were switched on now, each at the size at which it would be drawn; what is switched off
/// below it is left out. True once all are ready, and at once in a frame that is not drawn.
bool PreparePictures(const Transform& root);

/// Lets those pictures leave the driver once they have gone undrawn for a moment, as when `root`
/// has been switched off, such as a closed pop-up; what is still drawn elsewhere stays.
void ReleasePictures(const Transform& root);

}  // namespace sandfin
