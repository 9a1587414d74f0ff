/*
 * Maps animator graphs to the fields that content writes, and rejects those whose names do not
 * match up. ReadGraph fills a graph key by key and only then runs Check, because a state may name
 * a parameter, or a transition a state, that is written further down. ReadParameter gives
 * parameters a short form in place of an object with fields.
 */
#include "engine/animation/animator_graph.h"

#include "engine/core/json.h"

namespace sandfin {
namespace {

void ReadParameter(AnimatorParameter& parameter, const Json& json, Reader& reader) {
  parameter.isTrigger = json == "trigger";
  // `true` becomes 1 and `false` 0, other values must read as a number, and "trigger" leaves the
  // value as it was.
  if (json.is_boolean()) {
    parameter.value = json.get<bool>() ? 1 : 0;
  } else if (!parameter.isTrigger) {
    ValueTypeOf<float>().Read(&parameter.value, json, reader);
  }
}

void ReadGraph(AnimatorGraph& graph, const Json& json, Reader& reader) {
  for (const auto& [key, value] : json.items()) {
    TypeOf<AnimatorGraph>().ReadField(&graph, key, value, reader);
  }
  graph.Check(reader);
}

}  // namespace

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
  type.Field("value", &AnimatorParameter::value)
      .Field("isTrigger", &AnimatorParameter::isTrigger)
      .ReadWith(ReadParameter);
}

void BlendPoint::Describe(Type<BlendPoint>& type) {
  type.Field("at", &BlendPoint::at).Field("clip", &BlendPoint::clip);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("clip", &AnimatorState::clip)
      .Field("blend", &AnimatorState::blend)
      .Field("clips", &AnimatorState::clips)
      .Field("speed", &AnimatorState::speed)
      .Field("loop", &AnimatorState::loop)
      .Field("behaviours", &AnimatorState::behaviours)
      .Shorthand("clip");
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
  type.Field("from", &AnimatorTransition::from)
      .Field("to", &AnimatorTransition::to)
      .Field("when", &AnimatorTransition::when)
      .Field("fade", &AnimatorTransition::fade)
      .Field("atEnd", &AnimatorTransition::atEnd);
}

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
  type.Field("parameters", &AnimatorGraph::parameters)
      .Field("states", &AnimatorGraph::states)
      .Field("transitions", &AnimatorGraph::transitions)
      .ReadWith(ReadGraph);
}

void AnimatorGraph::Check(Reader& reader) const {
  const auto require = [&](const auto& map, const std::string& name, const char* kind) {
    if (!map.contains(name)) reader.Fail(Format("there is no {} \"{}\"", kind, name));
  };
  for (const auto& [name, state] : states) {
    const auto place = reader.Enter("states/" + name);
    // Without points to mix, `blend` is unused and may stay empty.
    if (!state.clips.empty()) require(parameters, state.blend, "parameter");
    // Only a drop counts as disorder: 0, 1, 1 passes, while 0, 2, 1 fails.
    if (!std::ranges::is_sorted(state.clips, {}, &BlendPoint::at) ||
        std::ranges::any_of(state.clips, [](const BlendPoint& point) { return !point.clip; })) {
      reader.Fail("a blend takes [value, clip] pairs in rising order");
    }
  }
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const auto place = reader.Enter(Format("transitions/{}", i));
    // An empty `from` is no name to look up, but `to` must always name a state.
    if (!transitions[i].from.empty()) require(states, transitions[i].from, "state");
    require(states, transitions[i].to, "state");
    for (const std::string& condition : transitions[i].when) {
      // Takes off one leading "!", so that "!grounded" is looked up as "grounded".
      require(parameters, condition.substr(condition.starts_with('!') ? 1 : 0), "parameter");
    }
  }
}

}  // namespace sandfin
