#pragma once

namespace sandfin {

/// How a motion gathers and loses speed. `Step` holds the start until the very end.
// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at a share of the time: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace sandfin
