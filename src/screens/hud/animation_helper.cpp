/*
 * Runs value tweens as coroutines, hosted by one shared object that survives scene changes. The
 * Vec3 tween, the fades and the scale tween all reduce to the float Tween, which starts Run; there
 * the value is eased and handed to a setter once a frame. The setters for objects hold a Ref and
 * test it before they write, since the object can go away in mid-tween.
 */
#include "screens/hud/animation_helper.h"

#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"

namespace sandfin {

Ref<RoutineManager> RoutineManager::_pInstance() {
  if (!_instance) {
    const Ref<SceneObject> runner = SceneObject::Create("RoutineManager");
    runner->KeepAcrossScenes();
    _instance = runner->AddComponent<RoutineManager>();
  }
  return _instance;
}

namespace AnimationHelper {
namespace {

// A Ref that was never set has an Id of 0 and counts as no object, so a plain tween runs
// unattached. One that was set but no longer resolves counts as lost, as does an inactive one.
bool HasLostObject(const Options& options) {
  const Ref<SceneObject>& object = options.associatedObject;
  return object.Id() != 0 && !(object && object->IsActive());
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle.
Routine Run(Ref<RoutineManager> /*runner*/, float from, float to, float duration,
            DValueSetter<float> setter, Options options) {
  const Clock clock = options.ignoreTimescale ? Clock::Unscaled : Clock::Scaled;
  if (HasLostObject(options)) co_return;
  if (options.delay > 0) {
    if (options.setValueImmediatelyIfDelayed) setter(from);
    co_await Delay(options.delay, clock);
  }
  // With a duration of 0.2 and frames of 0.06, the setter gets the eased values for 0, 0.06, 0.12
  // and 0.18, and the loop ends at 0.24. A duration of 0 skips it.
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta(clock)) {
    if (HasLostObject(options) || (options.token && options.token->_pIsCancelled)) co_return;
    setter(Easing::Ease(options.easeType, elapsed, duration, from, to));
    co_await NextFrame();
  }
  // The loop stops short of easing at the full duration, so this write is what lands the value
  // exactly on its target.
  setter(to);
  if (options.onComplete) options.onComplete();
}

// Overrides whatever the caller put in these two options.
Options UnscaledOn(Ref<SceneObject> object, Options options) {
  options.associatedObject = object;
  options.ignoreTimescale = true;
  return options;
}

Routine TweenAlpha(Ref<SceneObject> object, eInOrOut direction, float duration,
                   DValueSetter<float> setter, Options options) {
  const bool isIn = direction == eInOrOut::IN;
  // Has to come before the tween, because Run gives up at once on an inactive object.
  if (isIn) object->SetActive(true);
  return Tween(isIn ? 0.0F : 1.0F, isIn ? 1.0F : 0.0F, duration, std::move(setter),
               UnscaledOn(object, std::move(options)));
}

}  // namespace

Routine Tween(float from, float to, float duration, DValueSetter<float> setter, Options options) {
  // Makes a cancelled token usable again. A token should serve one tween at a time, as this also
  // clears a cancel that another has yet to see.
  if (options.token) options.token->Reset();
  return Run(RoutineManager::_pInstance(), from, to, duration, std::move(setter),
             std::move(options));
}

Routine Tween(Vec3 from, Vec3 to, float duration, DValueSetter<Vec3> setter, Options options) {
  // The share is not clamped, so an ease that overshoots goes past the target: from 4 to 1, a
  // share of 1.1 gives 0.7.
  const auto setShare = [=](float share) { setter(from + (to - from) * share); };
  return Tween(0.0F, 1.0F, duration, setShare, std::move(options));
}

Routine Fade(Ref<SceneObject> object, eInOrOut direction, float duration, Options options) {
  if (!object) return {};
  const auto setAlpha = [group = Extensions::EnsureComponent<CanvasGroup>(object)](float alpha) {
    if (group) group->alpha = alpha;
  };
  return TweenAlpha(object, direction, duration, setAlpha, std::move(options));
}

Routine Fade(Ref<Component> component, eInOrOut direction, float duration, Options options) {
  if (!component) return {};
  if (const Ref<Text> text = component.As<Text>()) {
    return FadeText(text, direction, duration, std::move(options));
  }
  return Fade(Ref(&component->Owner()), direction, duration, std::move(options));
}

Routine FadeText(Ref<Text> text, eInOrOut direction, float duration, Options options) {
  if (!text) return {};
  const auto setAlpha = [text](float alpha) {
    if (text) text->color.a = alpha;
  };
  return TweenAlpha(text->Owner(), direction, duration, setAlpha, std::move(options));
}

Routine TweenLocalScale(Ref<SceneObject> object, Vec3 to, float duration, std::optional<Vec3> from,
                        Options options) {
  if (!object) return {};
  const auto setScale = [object](Vec3 scale) {
    if (object) object->GetTransform().SetLocalScale(scale);
  };
  options.setValueImmediatelyIfDelayed = false;
  // The present scale is read at the call, not after the delay.
  return Tween(from.value_or(object->GetTransform().LocalScale()), to, duration, setScale,
               UnscaledOn(object, std::move(options)));
}

Routine TweenLocalScale(Ref<Component> component, Vec3 to, float duration, std::optional<Vec3> from,
                        Options options) {
  if (!component) return {};
  return TweenLocalScale(Ref(&component->Owner()), to, duration, from, std::move(options));
}

}  // namespace AnimationHelper
}  // namespace sandfin
