#pragma once

#include "engine/animation/animation_clip.h"

namespace sandfin {

/// Blends clips and writes the result into the fields of a tree. A clip's tracks are looked up
/// once, when it is first added; one that leads nowhere logs an error and is left out.
class ClipMixer {
 public:
  /// The weights of one frame add up to 1. Where they do not, the field's first value fills in.
  void Add(Transform& root, const std::shared_ptr<AnimationClip>& clip, float time, float weight);

  /// Writes what was added since the last call, and leaves all other fields alone.
  void Apply();

 private:
  enum class Kind { Numbers, Flag, Position, Angles, Quaternion, Active, Enabled };

  /// One animated field.
  struct Channel {
    Vec4 Read() const;
    void Write(Vec4 value);

    Ref<Component> owner;
    Kind kind = Kind::Numbers;
    std::span<float> numbers;  ///< Inside the owner, as is the flag.
    bool* flag = nullptr;
    Vec4 rest{0};
    Vec4 shown{0};  ///< The last value written.
    Vec4 sum{0};
    Vec4 weight{0};
  };

  struct BoundClip {
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::pair<std::size_t, std::size_t>> links;  ///< A track and its channel.
  };

  static std::optional<Channel> FindChannel(Transform& root, const ClipTrack& track);
  const BoundClip& Bind(Transform& root, const std::shared_ptr<AnimationClip>& clip);
  std::size_t Share(Channel channel);

  std::vector<Channel> _channels;
  std::vector<BoundClip> _clips;
};

}  // namespace sandfin
