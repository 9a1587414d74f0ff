/*
 * Declares tweens for canvas parts, with forward declarations so that users need not include the
 * canvas headers.
 */
#pragma once

#include "engine/animation/tween.h"

namespace sandfin {

class CanvasGroup;
class Graphic;
class Image;

namespace Tweens {

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Tint(Ref<Graphic> target, Color color, float seconds);
Tween Fill(Ref<Image> target, float amount, float seconds);

}  // namespace Tweens
}  // namespace sandfin
