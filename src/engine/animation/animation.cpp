/*
 * Plays one clip at a time: Play or OnEnable picks the state of a clip, and Advance moves its
 * time, poses the objects through the mixer and then calls the events it passed. States are made
 * on first use and kept, so a speed set before Play holds. `_playing` points into that store and
 * is null while nothing plays.
 */
#include "engine/animation/animation.h"

namespace sandfin {

void Animation::Describe(Type<Animation>& type) {
  type.Base<ClipDriver>()
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Handler("Play", &Animation::PlayDefault)
      .Handler("PlayClip", &Animation::PlayNamed)
      .Handler("Stop", &Animation::Stop);
}

// The states live in a deque because adding at its end leaves `_playing` and other pointers to its
// elements valid; a vector could move them.
ClipState* Animation::State(std::string_view name) {
  std::shared_ptr<AnimationClip> found = clip;
  if (!name.empty() && (!clip || clip->Name() != name)) {
    const auto named = std::ranges::find_if(clips, [&](auto& c) { return c && c->Name() == name; });
    found = named == clips.end() ? nullptr : *named;
  }
  if (!found) return nullptr;
  const auto state = std::ranges::find(_states, found, &ClipState::clip);
  return state == _states.end() ? &_states.emplace_back(found) : &*state;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added) {
  if (added && std::ranges::find(clips, added) == clips.end()) clips.push_back(std::move(added));
}

bool Animation::Play(std::string_view name) {
  ClipState* state = State(name);
  if (!state) {
    Log::Error("[Animation] {} has no clip \"{}\"", GetTransform().Path(), name);
    return false;
  }
  _mayStartItself = false;
  if (state != _playing) {
    if (_playing) _playing->time = 0;
    _playing = state;
    _isAtStart = true;
    // Playing backwards from 0 would be over at once, so it begins at the end: a clip of length 2
    // at speed -1 starts at time 2.
    if (state->speed < 0 && state->time <= 0) state->time = state->clip->length;
  }
  if (Owner().IsActive()) Sample();
  return true;
}

void Animation::Stop() {
  if (_playing) _playing->time = 0;
  _playing = nullptr;
  _mayStartItself = false;
}

void Animation::Finish() {
  if (_playing) _playing->time = _playing->speed < 0 ? 0 : _playing->clip->length;
  Sample();
  Stop();
}

void Animation::Rewind(std::string_view name) {
  ClipState* state = State(name);
  if (!state) return;
  state->time = 0;
  if (state == _playing) _isAtStart = true;
}

void Animation::Sample() {
  if (!_playing) return;
  const AnimationClip& playing = *_playing->clip;
  const bool wraps = playing.loop && playing.length > 0;
  const float time = wraps ? Repeat(_playing->time, playing.length) : _playing->time;
  _mixer.Add(ClipRoot(), _playing->clip, time, 1);
  _mixer.Apply();
}

bool Animation::IsPlaying(std::string_view name) const {
  return _playing && (name.empty() ? _playing->clip == clip : _playing->clip->Name() == name);
}

void Animation::OnEnable() {
  ClipDriver::OnEnable();
  if (_playing) return Sample();

  // Nothing is shown yet: a creation hook that runs after this one may still call the start off.
  if (!playAutomatically || !clip) return;
  _playing = State();
  _isAtStart = _mayStartItself = true;
}

void Animation::OnDisable() { Stop(); }

void Animation::Advance(float seconds) {
  // An automatic start is confirmed only here, on the first step, so clearing playAutomatically
  // after OnEnable still cancels it. Play clears the flag, so an explicit start is not cancelled.
  if (std::exchange(_mayStartItself, false) && !playAutomatically) _playing = nullptr;
  if (!_playing) return;
  ClipState& state = *_playing;
  const AnimationClip& playing = *state.clip;
  const bool loops = playing.loop && playing.length > 0;

  const float from = loops ? state.time : Clamp(state.time, 0, playing.length);
  // Stays unwrapped so that events beyond the seam are found: in a loop of length 2, time 1.9 and
  // a step of 0.3 give 2.2, and the stored time becomes 0.2.
  const float to = from + seconds * state.speed;
  const bool isOver = !loops && (state.speed < 0 ? to <= 0 : to >= playing.length);
  const auto events = playing.EventsBetween(from, to, std::exchange(_isAtStart, false), loops);
  state.time = loops ? Repeat(to, playing.length) : to;
  Sample();
  // Stops before the events are called, so that a clip started by a handler is not stopped by this
  // step.
  if (isOver && _playing == &state) Stop();
  CallClipEvents(*this, events);
}

}  // namespace sandfin
