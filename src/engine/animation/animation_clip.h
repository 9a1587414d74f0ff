#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/content.h"

namespace sandfin {

/// The keys of one field, or of one part of it, on one object.
struct ClipTrack {
  static void Describe(Type<ClipTrack>& type);
  static constexpr int kWholeField = -1;

  std::string path;       ///< From the object that plays the clip.
  std::string component;  ///< Empty for the transform.
  std::string field;
  int part = kWholeField;
  bool isRelative = false;    ///< The keys are added to the value that the field was found with.
  bool isQuaternion = false;  ///< The keys of a rotation are quaternions instead of angles.
  std::vector<Keyframe<Vec4>> keys;
};

/// Calls a handler on the nearest of the playing object and its ancestors that has it.
struct ClipEvent {
  static void Describe(Type<ClipEvent>& type);

  float time = 0;
  std::string call;
};

/// Keyframes for the fields of a tree of objects: a JSON asset, or an animation of a model as in
/// "models/shark.glb#Swim". It is named after its file or that animation. See docs/motion.md.
class AnimationClip : public Asset {
 public:
  static void Describe(Type<AnimationClip>& type);

  /// The clip of "models/FILE.glb#NAME", which loops.
  static std::shared_ptr<AnimationClip> FromModel(const std::string& path);

  /// The handlers of the events passed between two unwrapped times, in either direction. An event
  /// at `from` counts only when the playback starts there.
  std::vector<std::string> EventsBetween(float from, float to, bool isStart, bool loops) const;

  void OnFieldsChanged() override;

  float length = 0;  ///< At least until the last key or event.
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

/// Calls the handlers of clip events for as long as the player runs.
void CallClipEvents(const Component& player, const std::vector<std::string>& handlers);

}  // namespace sandfin
