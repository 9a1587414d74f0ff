#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_driver.h"

namespace sandfin {

/// Runs a state machine of clips on its object and that object's descendants. Deactivation takes
/// it back to its first state and its first parameter values.
class Animator : public ClipDriver {
 public:
  static void Describe(Type<Animator>& type);

  /// A parameter that the graph lacks logs a warning, once.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);

  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  /// True from the moment that a transition's conditions hold until its fade is over.
  bool IsInTransition() const;

  /// The state that it is in or fading to.
  std::string StateName() const;

  std::shared_ptr<AnimatorGraph> graph;
  float speed = 1;
  bool randomStart = false;  ///< Starts anywhere in the first state, so a shoal is out of step.

 private:
  /// A state that still shows. Each fades in over all those before it.
  struct Layer {
    const AnimatorState* state = nullptr;
    std::string_view name;
    float phase = 0;  ///< How many times the state has played through.
    float fade = 0;
    float age = 0;
    bool isAtStart = true;

    float Share() const { return age < fade ? SmoothStep(0, 1, age / fade) : 1; }
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;
  void FireTrigger(const std::string& name) { SetTrigger(name); }

  const AnimatorTransition* DueTransition() const;
  void Take(const AnimatorTransition& transition);
  void EnsureStarted();
  void Enter(std::string_view name, float fade);
  void DropCoveredLayers();
  void Play(Layer& layer, float seconds, float weight, std::vector<std::string>& events);
  void Tell(const AnimatorState& state, void (StateBehaviour::*hook)(Animator&));

  std::vector<std::pair<std::string, float>> _values;  ///< The parameters that were set.
  std::shared_ptr<AnimatorGraph> _running;             ///< The graph that the layers point into.
  std::vector<Layer> _layers;
};

}  // namespace sandfin
