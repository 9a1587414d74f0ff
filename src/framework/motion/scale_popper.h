#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "framework/motion/easing.h"

namespace sandfin {

/// Gives its object a short pop: the scale rises to a peak and eases back.
class ScalePopper : public Component {
 public:
  static void Describe(Type<ScalePopper>& type);

  /// Pops the object once, with a popper that removes itself afterwards.
  static void Pop(Ref<SceneObject> object, float popScale, float popTime, float unpopTime,
                  Easing::EaseType popEasing, Easing::EaseType unpopEasing,
                  std::function<void()> onEndPop = {});

  /// Starts from the beginning, also during a pop.
  void TriggerPop(std::function<void()> onEnd = {});

  /// Raised when a pop ends, and then emptied.
  Event<> _onNextPopEnd;

 private:
  void OnCreate() override { _baseScale = GetTransform().LocalScale(); }
  void OnFrame() override;
  float AdvancePop();

  float _popScale = 2;
  float _popTime = 0;
  float _unpopTime = 0.2F;
  Easing::EaseType _popEasing = Easing::EaseType::EaseInSine;
  Easing::EaseType _unpopEasing = Easing::EaseType::EaseInSine;
  Vec3 _baseScale{1};
  float _popClock = 0;
  bool _isPopping = false;
};

}  // namespace sandfin
