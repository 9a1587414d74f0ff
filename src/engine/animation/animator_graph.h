#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/ordered_map.h"

namespace sandfin {

class Animator;

/// Code that a designer attaches to a state. All animators of a graph share it.
class StateBehaviour : public Asset {
 public:
  virtual void OnStateEnter(Animator&) {}

  /// Runs once the fade out of the state is over.
  virtual void OnStateExit(Animator&) {}
};

/// Content writes a parameter as its first value, or as "trigger".
struct AnimatorParameter {
  static void Describe(Type<AnimatorParameter>& type);

  float value = 0;
  bool isTrigger = false;
};

struct BlendPoint {
  static void Describe(Type<BlendPoint>& type);

  float at = 0;
  std::shared_ptr<AnimationClip> clip;
};

/// Plays one clip, or mixes the two of `clips` between which the parameter `blend` lies, in phase.
struct AnimatorState {
  static void Describe(Type<AnimatorState>& type);

  std::shared_ptr<AnimationClip> clip;
  std::string blend;
  std::vector<BlendPoint> clips;
  float speed = 1;
  std::optional<bool> loop;  ///< By default as the clip says.
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

struct AnimatorTransition {
  static void Describe(Type<AnimatorTransition>& type);

  std::string from;  ///< Empty for any other state.
  std::string to;
  std::vector<std::string> when;  ///< Parameters that must be set, or with "!" clear.
  bool atEnd = false;             ///< Waits until the state has played through once.
  float fade = 0.2F;
};

/// A state machine of clips. It starts in its first state, and takes the first transition that
/// holds. See docs/motion.md.
class AnimatorGraph : public Asset {
 public:
  static void Describe(Type<AnimatorGraph>& type);

  /// Fails for a name of a state or a parameter that the graph does not have.
  void Check(Reader& reader) const;

  OrderedMap<std::string, AnimatorParameter> parameters;
  OrderedMap<std::string, AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace sandfin
