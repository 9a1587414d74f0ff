/*
 * Blends samples of clips and writes them into the fields of an object tree. Add binds a clip on
 * first use, which resolves its tracks to channels, and then sums weighted samples into these.
 * Apply writes the channels that received weight and empties their sums. Tracks that lead to the
 * same field share a channel, so clips mix there instead of overwriting each other; a frame's
 * clips must all be added before Apply.
 */
#include "engine/animation/clip_mixer.h"

namespace sandfin {
namespace {

/// "#Name" is the first descendant of that name.
Ref<Transform> FindTarget(Transform& root, std::string_view path) {
  if (!path.starts_with('#')) return root.Find(path);
  // In "#Hand/Thumb" the slash is at 5, so the name is "Hand" and "/Thumb" goes to Find. Without a
  // slash the path's length stands in, and the remainder is empty.
  const std::size_t slash = std::min(path.find('/'), path.size());
  for (const Ref<Transform>& candidate : root.GetComponentsInChildren<Transform>(true)) {
    if (candidate->Name() == path.substr(1, slash - 1)) return candidate->Find(path.substr(slash));
  }
  return nullptr;
}

Ref<Component> FindOwner(Transform& root, const ClipTrack& track) {
  const Ref<Transform> target = FindTarget(root, track.path);
  // A track without a component drives the transform itself.
  if (!target || track.component.empty()) return target;
  const TypeInfo* type = FindType(track.component);
  for (const Ref<Component>& component : target->Owner().Components()) {
    if (type && type->IsInstance(*component)) return component;
  }
  return nullptr;
}

Vec4 PartsOf(Quat q) { return {q.x, q.y, q.z, q.w}; }

/// Angles about zero, so that keys near it blend the short way.
Vec4 SignedAngles(Quat rotation) {
  // 350 degrees becomes -10, so a blend with a key at 10 passes through 0 and not through 180.
  const Vec3 angles = ToEuler(rotation);
  return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z), 0};
}

}  // namespace

Vec4 ClipMixer::Channel::Read() const {
  switch (kind) {
    case Kind::Flag: return Vec4(*flag ? 1.0F : 0.0F);
    case Kind::Active: return Vec4(owner->Owner().IsActiveSelf() ? 1.0F : 0.0F);
    case Kind::Enabled: return Vec4(owner->IsEnabled() ? 1.0F : 0.0F);
    case Kind::Angles: return SignedAngles(owner->GetTransform().LocalRotation());
    case Kind::Quaternion: return PartsOf(owner->GetTransform().LocalRotation());
    default:
      Vec4 value(0);
      for (int part = 0; part < numbers.size(); ++part) value[part] = numbers[part];
      return value;
  }
}

void ClipMixer::Channel::Write(Vec4 value) {
  shown = value;
  // Blended switches turn at half: an "on" clip at weight 0.6 and an "off" clip at 0.4 give 0.6,
  // which is on.
  const bool isOn = value.x >= 0.5F;
  Transform& transform = owner->GetTransform();
  switch (kind) {
    case Kind::Position: return transform.SetLocalPosition(value);
    case Kind::Angles: return transform.SetLocalEulerAngles(value);
    case Kind::Quaternion:
      // The constructor takes w first, while the sums keep it last. A weighted sum of rotations is
      // not of unit length, so it is normalized.
      return transform.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Kind::Active: return owner->Owner().SetActive(isOn);
    case Kind::Enabled: return owner->SetEnabled(isOn);
    case Kind::Flag:
      // Flags and numbers are written straight into the owner's memory, so the owner has to be
      // told, but only if something changed. The other kinds go through setters and return above.
      if (std::exchange(*flag, isOn) == isOn) return;
      break;
    case Kind::Numbers:
      if (std::equal(numbers.begin(), numbers.end(), &value.x)) return;
      std::copy_n(&value.x, numbers.size(), numbers.begin());
  }
  owner->OnFieldsChanged();
}

std::optional<ClipMixer::Channel> ClipMixer::FindChannel(Transform& root, const ClipTrack& track) {
  const Ref<Component> owner = FindOwner(root, track);
  if (!owner) return std::nullopt;
  const bool isTransform = owner == Ref(&owner->GetTransform());
  if (isTransform && track.field == "active") return Channel{owner, Kind::Active};
  if (isTransform && track.field == "rotation") {
    return Channel{owner, track.isQuaternion ? Kind::Quaternion : Kind::Angles};
  }
  if (track.field == "enabled") return Channel{owner, Kind::Enabled};

  const FieldInfo* field = owner->GetType().FindField(track.field);
  if (!field) return std::nullopt;
  void* value = field->locate(RecordOf(*owner));
  if (&field->type() == &ValueTypeOf<bool>()) {
    return Channel{owner, Kind::Flag, {}, static_cast<bool*>(value)};
  }
  const std::span<float> numbers = field->type().Floats(value);
  // A track for part 3 of a field with three floats leads nowhere, and neither does one for a
  // field without floats.
  if (numbers.empty() || track.part >= std::ssize(numbers)) return std::nullopt;
  return Channel{owner, isTransform && track.field == "position" ? Kind::Position : Kind::Numbers,
                 numbers};
}

// Gives an index and not a reference, since `_channels` moves its elements when it grows.
std::size_t ClipMixer::Share(Channel channel) {
  const auto known = std::ranges::find_if(_channels, [&](const Channel& other) {
    return other.owner == channel.owner && other.kind == channel.kind &&
           other.numbers.data() == channel.numbers.data() && other.flag == channel.flag;
  });
  if (known != _channels.end()) return known - _channels.begin();
  // The value found at binding stays as `rest`: relative tracks add to it, and Apply fills missing
  // weight with it.
  channel.rest = channel.shown = channel.Read();
  _channels.push_back(channel);
  return _channels.size() - 1;
}

const ClipMixer::BoundClip& ClipMixer::Bind(Transform& root,
                                            const std::shared_ptr<AnimationClip>& clip) {
  // Clips are known by their pointer alone, so a mixer has to be given the same root each time.
  const auto known = std::ranges::find(_clips, clip, &BoundClip::clip);
  if (known != _clips.end()) return *known;

  BoundClip bound{clip};
  for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
    const ClipTrack& track = clip->tracks[i];
    if (const std::optional<Channel> channel = FindChannel(root, track)) {
      bound.links.emplace_back(i, Share(*channel));
    } else {
      Log::Error("[Animation] {}: the clip \"{}\" finds nothing to drive at \"{}\", {}.{}",
                 root.Path(), clip->Name(), track.path,
                 track.component.empty() ? "Transform" : track.component, track.field);
    }
  }
  return _clips.emplace_back(std::move(bound));
}

void ClipMixer::Add(Transform& root, const std::shared_ptr<AnimationClip>& clip, float time,
                    float weight) {
  for (const auto& [trackIndex, channelIndex] : Bind(root, clip).links) {
    const ClipTrack& track = clip->tracks[trackIndex];
    Channel& channel = _channels[channelIndex];
    Vec4 value = SampleKeys(track.keys, time);
    Vec4 weights(weight);
    // A track for one part has its number in x. For part 1 at weight 0.5 the weights are (0, 0.5,
    // 0, 0), which leaves the other parts to other tracks.
    if (track.part != ClipTrack::kWholeField) {
      value = Vec4(value.x);
      weights = Vec4(0);
      weights[track.part] = weight;
    }
    if (track.isRelative) value += channel.rest;
    // q and -q are the same rotation. Without the flip, two clips with nearly equal poses could
    // cancel out.
    if (track.isQuaternion && glm::dot(value, channel.sum) < 0) value = -value;
    channel.sum += value * weights;
    channel.weight += weights;
  }
}

void ClipMixer::Apply() {
  // By index, since a write may run hooks that play another clip.
  for (std::size_t i = 0; i < _channels.size(); ++i) {
    Channel& channel = _channels[i];
    const Vec4 sum = std::exchange(channel.sum, Vec4(0));
    const Vec4 weight = std::exchange(channel.weight, Vec4(0));
    // The owner is tested before Read and Write use the pointers into it.
    if (weight == Vec4(0) || !channel.owner) continue;

    const bool isLongWay = channel.kind == Kind::Quaternion && glm::dot(sum, channel.rest) < 0;
    // Missing weight comes from the rest: a sample of 8 at weight 0.25 over a rest of 4 gives 2 +
    // 4 * 0.75 = 5.
    Vec4 value = sum + (isLongWay ? -channel.rest : channel.rest) * (Vec4(1) - weight);
    for (int part = 0; part < 4; ++part) {
      // Too much weight is averaged instead: a sum of 6 at weight 1.5 gives 4.
      if (weight[part] > 1) value[part] = sum[part] / weight[part];
      if (weight[part] > 0) continue;
      // A part without weight keeps its current value. Angles use the last ones written, since
      // those read back from a rotation may be a different triple for the same pose.
      value[part] = channel.kind == Kind::Angles ? channel.shown[part] : channel.Read()[part];
    }
    channel.Write(value);
  }
}

}  // namespace sandfin
