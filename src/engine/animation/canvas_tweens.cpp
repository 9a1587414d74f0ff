/*
 * Tweens for the look of canvas parts: each passes Custom a function that reads the start value
 * when it runs and returns the setter that goes on from there.
 */
#include "engine/animation/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace sandfin::Tweens {

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
  return Custom(target, seconds, [=]() -> Setter {
    return [=, start = target->alpha](float t) { target->alpha = std::lerp(start, alpha, t); };
  });
}

Tween Tint(Ref<Graphic> target, Color color, float seconds) {
  return Custom(target, seconds, [=]() -> Setter {
    // An overshooting ease passes the color: t = 1.1 gives start * -0.1 + color * 1.1.
    return [=, start = target->color](float t) { target->color = start * (1 - t) + color * t; };
  });
}

Tween Fill(Ref<Image> target, float amount, float seconds) {
  return Custom(target, seconds, [=]() -> Setter {
    const float start = target->FillAmount();
    return [=](float t) { target->SetFillAmount(std::lerp(start, amount, t)); };
  });
}

}  // namespace sandfin::Tweens
