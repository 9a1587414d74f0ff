/*
 * Runs a state machine of clips: each Advance takes at most one due transition, moves and weighs
 * the layers from newest to oldest, applies the mix, drops covered layers and calls the clip
 * events last. A transition adds a layer that fades in over the earlier ones, so the last layer is
 * the current state. Layers hold pointers and names from the graph, which `_running` keeps alive.
 */
#include "engine/animation/animator.h"

#include "engine/core/random.h"

namespace sandfin {
namespace {

/// Two clips of a state, and the share of the second.
struct ClipPair {
  // Both refer to pointers inside the state, so a pair must not outlive the graph's data.
  const std::shared_ptr<AnimationClip>& first;
  const std::shared_ptr<AnimationClip>& second;
  float share = 0;
};

ClipPair ClipsAt(const AnimatorState& state, float value) {
  if (state.clips.empty()) return {state.clip, state.clip};
  // Needs the points in ascending order of `at`. With points at 0, 1 and 3, a value of 2 picks
  // those at 1 and 3 with a share of 0.5.
  auto above = std::ranges::lower_bound(state.clips, value, {}, &BlendPoint::at);
  if (above == state.clips.end()) --above;
  const auto below = above == state.clips.begin() ? above : above - 1;
  return {below->clip, above->clip, InverseLerp(below->at, above->at, value)};
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
  type.Base<ClipDriver>()
      .Field("graph", &Animator::graph)
      .Field("speed", &Animator::speed)
      .Field("randomStart", &Animator::randomStart)
      .Handler("SetTrigger", &Animator::FireTrigger);
}

void Animator::SetFloat(std::string_view name, float value) {
  for (auto& [known, knownValue] : _values) {
    if (known == name) return void(knownValue = value);
  }
  // The value is stored even when the graph lacks the name, so later calls find it above and do
  // not warn again.
  _values.emplace_back(name, value);
  if (graph && !graph->parameters.contains(std::string(name))) {
    Log::Warning("[Animator] {} has no parameter \"{}\"", GetTransform().Path(), name);
  }
}

float Animator::GetFloat(std::string_view name) const {
  for (const auto& [known, value] : _values) {
    if (known == name) return value;
  }
  const auto* parameter = graph ? graph->parameters.Find(std::string(name)) : nullptr;
  return parameter ? parameter->value : 0;
}

bool Animator::IsInTransition() const { return _layers.size() > 1 || DueTransition(); }

std::string Animator::StateName() const {
  return _layers.empty() ? "" : std::string(_layers.back().name);
}

void Animator::OnEnable() {
  ClipDriver::OnEnable();
  EnsureStarted();
}

void Animator::OnDisable() {
  // Switching off only the component keeps its layers and values; they are cleared when the object
  // itself is inactive.
  if (Owner().IsActive()) return;
  _layers.clear();
  _values.clear();
}

void Animator::EnsureStarted() {
  // The layers point into the old graph, so they must go before `_running` releases it.
  if (graph != _running) _layers.clear();
  _running = graph;
  if (!_layers.empty() || !graph || graph->states.empty()) return;
  // All animators draw from this one sequence, so those that start together get different phases.
  static RandomSequence random(1);
  Enter(graph->states.begin()->first, 0);
  if (randomStart && !_layers.empty()) _layers.back().phase = random.Value();
}

const AnimatorTransition* Animator::DueTransition() const {
  if (_layers.empty()) return nullptr;
  const Layer& current = _layers.back();
  const auto holds = [this](std::string_view condition) {
    return condition.starts_with('!') ? !GetBool(condition.substr(1)) : GetBool(condition);
  };
  for (const AnimatorTransition& transition : _running->transitions) {
    // An empty `from` leaves every state except the target itself, so such a transition does not
    // keep re-entering its own state while its conditions hold.
    const bool leaves =
        transition.from.empty() ? transition.to != current.name : transition.from == current.name;
    if (!leaves || (transition.atEnd && current.phase < 1)) continue;
    if (std::ranges::all_of(transition.when, holds)) return &transition;
  }
  return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
  for (const std::string& condition : transition.when) {
    // Triggers are reset before the new state is entered, so a trigger that is set again in
    // OnStateEnter survives.
    const AnimatorParameter* parameter = _running->parameters.Find(condition);
    if (parameter && parameter->isTrigger) SetFloat(condition, 0);
  }
  Enter(transition.to, transition.fade);
}

void Animator::Enter(std::string_view name, float fade) {
  const AnimatorState* state = _running->states.Find(std::string(name));
  _layers.push_back({.state = state, .name = name, .fade = fade});
  Tell(*state, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(const AnimatorState& state, void (StateBehaviour::*hook)(Animator&)) {
  for (const auto& behaviour : state.behaviours) {
    if (behaviour) Guarded([&] { std::invoke(hook, *behaviour, *this); });
  }
}

void Animator::Advance(float seconds) {
  EnsureStarted();
  if (const AnimatorTransition* transition = DueTransition()) Take(*transition);

  std::vector<std::string> events;
  float uncovered = 1;
  for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
    layer->age += seconds * std::abs(speed);
    // Each layer takes its share of what the newer ones left: shares of 0.5, 0.4 and 1, newest
    // first, give weights of 0.5, 0.2 and 0.3.
    const float weight = uncovered * layer->Share();
    uncovered -= weight;
    Play(*layer, seconds * speed, weight, events);
  }
  _mixer.Apply();
  DropCoveredLayers();
  CallClipEvents(*this, events);
}

void Animator::Play(Layer& layer, float seconds, float weight, std::vector<std::string>& events) {
  const AnimatorState& state = *layer.state;
  const auto [first, second, share] =
      ClipsAt(state, state.blend.empty() ? 0 : GetFloat(state.blend));
  const float length = first ? Lerp(first->length, second->length, share) : 0;
  const float before = layer.phase;
  // At speed 1, a step of 0.1 in a state of length 2 adds 0.05. A state without length counts as
  // played through at once, so transitions with atEnd can leave it.
  layer.phase = length > 0 ? before + seconds * state.speed / length : 1;
  if (!first) return;

  // A state that is covered keeps a trace of weight, so the fields that only it drives come to
  // rest.
  constexpr float kTrace = 1e-12F;
  const bool loops = state.loop.value_or(first->loop);
  const float phase = loops ? Repeat(layer.phase, 1) : Clamp01(layer.phase);
  weight = std::max(weight, kTrace);
  if (share < 1) _mixer.Add(ClipRoot(), first, phase * first->length, weight * (1 - share));
  if (share > 0) _mixer.Add(ClipRoot(), second, phase * second->length, weight * share);

  // Only the clip with the larger share reports events, so a blend of two similar clips does not
  // call their handlers twice.
  const AnimationClip& main = share < 0.5F ? *first : *second;
  const bool isStart = std::exchange(layer.isAtStart, false);
  std::ranges::move(
      main.EventsBetween(before * main.length, layer.phase * main.length, isStart, loops),
      std::back_inserter(events));

  // Keeps the precision of a state that loops for hours.
  if (layer.phase >= 2) layer.phase = loops ? phase + 1 : 2;
}

void Animator::DropCoveredLayers() {
  const auto isWhole = [](const Layer& layer) { return layer.age >= layer.fade; };
  // A later layer that has faded in fully leaves no share for those before it. The oldest goes
  // first, until no layer after the front one is whole, so the front one always fills what the
  // others leave.
  while (_layers.size() > 1 && std::any_of(_layers.begin() + 1, _layers.end(), isWhole)) {
    const AnimatorState& left = *_layers.front().state;
    _layers.erase(_layers.begin());
    Tell(left, &StateBehaviour::OnStateExit);
  }
}

}  // namespace sandfin
