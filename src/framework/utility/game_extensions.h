#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace sandfin {

class Animation;
class AnimationClip;
class Graphic;
class Text;
struct Curve;

namespace GameExtensions {

/// Waits real seconds. The action is dropped when the component's object is, or becomes, inactive.
Routine DoWithDelay(Ref<Component> targ, std::function<void()> action, float delay);

/// Without a name, the default clip.
void RewindAndPlay(Ref<Animation> anim, std::string_view animName = {});
/// Does nothing without a label.
void SetTextIfChanged(Ref<Text> text, std::string_view newString);
void SetColourIfChanged(Ref<Graphic> image, Color newColour);

/// The time of the first or the last key; 0 without keys.
float StartTime(const Curve& curve);
float EndTime(const Curve& curve);

}  // namespace GameExtensions

namespace AnimationExtensions {

/// Shows the first frame of the clip, or of the default clip, and plays nothing.
void SetToFirstFrame(Ref<Animation> anim, const AnimationClip* animClip = nullptr);

/// Only while it plays: goes back to the default clip's first frame and stops.
void RewindAndStop(Ref<Animation> animation);

}  // namespace AnimationExtensions
}  // namespace sandfin
