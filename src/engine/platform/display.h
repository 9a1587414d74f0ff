#pragma once

#include "engine/core/math.h"

/// The surface that the game is laid out for, whether or not anything is drawn on it.
namespace sandfin::Display {

/// In pixels; never less than 1 by 1.
Vec2Int Size();
void SetSize(Vec2Int size);

/// The part that no notch or rounded corner covers, from the bottom left.
Rect SafeArea();

/// Pixels lost at the left, bottom, right and top.
void SetSafeInsets(Vec4 insets);

}  // namespace sandfin::Display
