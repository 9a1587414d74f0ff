#pragma once

#include "engine/scene/scene_object.h"
#include "framework/motion/easing.h"

namespace sandfin {

class Text;

enum class eInOrOut { IN, OUT };

/// Runs the routines of callers that have no object of their own, across scene loads.
class RoutineManager : public Component {
 public:
  /// Creates it on first use.
  static Ref<RoutineManager> _pInstance();
  static bool _pExists() { return static_cast<bool>(_instance); }

 private:
  static inline Ref<RoutineManager> _instance;
};

/// Tweens that take one step a frame on the `RoutineManager`. One that is cancelled, or whose
/// object is inactive, ends where it is and does not call its completion.
namespace AnimationHelper {

template <class T>
using DValueSetter = std::function<void(T)>;

struct CancellationToken {
  void Reset() { _pIsCancelled = false; }

  bool _pIsCancelled = false;
};

struct Options {
  Easing::EaseType easeType = Easing::EaseType::EaseInOut;
  float delay = 0;
  std::function<void()> onComplete;
  Ref<SceneObject> associatedObject;
  bool ignoreTimescale = false;
  bool setValueImmediatelyIfDelayed = false;
  std::shared_ptr<CancellationToken> token;  ///< Is reset when the tween starts.
};

Routine Tween(float from, float to, float duration, DValueSetter<float> setter,
              Options options = {});
Routine Tween(Vec3 from, Vec3 to, float duration, DValueSetter<Vec3> setter, Options options = {});

// These run on unscaled time, and are associated with their object. Fading in activates it; fading
// out leaves it active.

Routine Fade(Ref<SceneObject> object, eInOrOut direction, float duration, Options options = {});

/// A text fades by its own alpha, any other component with its object.
Routine Fade(Ref<Component> component, eInOrOut direction, float duration, Options options = {});
Routine FadeText(Ref<Text> text, eInOrOut direction, float duration, Options options = {});

/// Without `from`, starts at the present scale. Sets nothing during the delay.
Routine TweenLocalScale(Ref<SceneObject> object, Vec3 to, float duration,
                        std::optional<Vec3> from = {}, Options options = {});
Routine TweenLocalScale(Ref<Component> component, Vec3 to, float duration,
                        std::optional<Vec3> from = {}, Options options = {});

}  // namespace AnimationHelper
}  // namespace sandfin
