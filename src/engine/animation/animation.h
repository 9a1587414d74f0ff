#pragma once

#include <deque>

#include "engine/animation/clip_driver.h"

namespace sandfin {

/// How one clip of an `Animation` plays. What is set before `Play` holds.
struct ClipState {
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;  ///< A negative speed plays backwards, and stops at 0.
  float time = 0;   ///< Back at 0 once the clip has ended or was stopped.
};

/// Plays one of its clips at a time on its object and that object's descendants. Clips go by name;
/// an empty name means the default clip.
class Animation : public ClipDriver {
 public:
  static void Describe(Type<Animation>& type);

  /// Shows the clip's pose at once; on an inactive object it starts on activation. The clip that is
  /// playing already plays on. Logs an error and gives false when there is no such clip.
  bool Play(std::string_view name = {});

  /// Leaves the fields as they are, and rewinds. Deactivation also stops.
  void Stop();

  /// Shows the end of the playing clip, without its events, and stops.
  void Finish();
  void Rewind(std::string_view name = {});

  /// Shows the playing clip at its current time.
  void Sample();

  /// True from `Play` until the clip ends.
  bool IsPlaying() const { return _playing != nullptr; }
  bool IsPlaying(std::string_view name) const;

  /// Null when there is no such clip. Use the pointer at once.
  ClipState* State(std::string_view name = {});
  void AddClip(std::shared_ptr<AnimationClip> added);

  std::shared_ptr<AnimationClip> clip;  ///< The default clip.
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;  ///< Starts the default clip on each activation.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;
  void PlayDefault() { Play(); }
  void PlayNamed(const std::string& name) { Play(name); }

  std::deque<ClipState> _states;
  ClipState* _playing = nullptr;
  bool _isAtStart = false;
  bool _mayStartItself = false;
};

}  // namespace sandfin
