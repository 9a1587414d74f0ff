/*
 * Builds clips from JSON or from the animations of a model, and finds and calls the events that
 * playback passes. JSON tracks are nested as object path, field name and keys, and each named
 * field becomes one track. A model's animation is turned into linear keys of the same form.
 * Players get the handler names from EventsBetween and hand them to CallClipEvents after they have
 * updated their own state.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/json.h"
#include "engine/render/model.h"

namespace sandfin {
namespace {

/// A number stands for all parts; a switch is 0 or 1.
Vec4 ReadKeyValue(const Json& json, Reader& reader) {
  if (json.is_boolean()) return Vec4(json.get<bool>() ? 1.0F : 0.0F);
  if (json.is_string()) {
    Color color;
    ValueTypeOf<Color>().Read(&color, json, reader);
    return color.ToVec4();
  }
  // Arrays of two or three parts are filled up with zeros, so [1, 2] is read as (1, 2, 0, 0).
  Json parts = json;
  while (parts.is_array() && parts.size() > 1 && parts.size() < 4) parts.push_back(0);
  Vec4 value;
  ValueTypeOf<Vec4>().Read(&value, parts, reader);
  return value;
}

/// Reads "[+][Component.]field[.part]".
void ReadTrackName(ClipTrack& track, std::string_view name, Reader& reader) {
  track.isRelative = name.starts_with('+');
  std::vector<std::string> words = Split(name.substr(track.isRelative ? 1 : 0), ".");
  // A one-letter last word is a part only if another word precedes it, so "x" alone is a field.
  // "+Light.color.g" would give the component Light, the field color and part 1: g is at 5, and 5
  // % 4 is 1, the same as for y.
  if (words.size() > 1 && words.back().size() == 1) {
    const std::size_t part = std::string_view("xyzwrgba").find(words.back());
    if (part == std::string_view::npos) reader.Fail("a part is x, y, z, w, r, g, b or a");
    track.part = static_cast<int>(part % 4);
    words.pop_back();
  }
  if (words.empty() || words.size() > 2) reader.Fail("a track is named Component.field.part");
  track.field = words.back();
  if (words.size() == 1) return;

  track.component = words.front();
  const TypeInfo* type = FindType(track.component);
  if (!type) reader.Fail(Format("there is no type named \"{}\"", track.component));
  if (!type->FindField(track.field)) reader.Fail(track.component + " has no such field");
}

ClipTrack ReadTrack(const std::string& path, const std::string& name, const Json& json,
                    Reader& reader) {
  const auto place = reader.Enter(name);
  ClipTrack track{.path = path};
  ReadTrackName(track, name, reader);
  const auto readValue = [&](const Json& value) { return ReadKeyValue(value, reader); };
  // Anything but a list of lists is one constant value: [1, 2, 3] becomes a single key at time 0,
  // while [[0, 1], [2, 5]] is read as two keys.
  if (!json.is_array() || json.empty() || !json[0].is_array()) {
    track.keys = {{0, readValue(json)}};
    return track;
  }
  track.keys = ReadKeys<Vec4>(json, reader, readValue);
  for (std::size_t i = 0; i < json.size(); ++i) {
    // A switch has no values in between, so keys written as true or false step instead of
    // blending.
    if (json[i][1].is_boolean()) track.keys[i].ease = Ease::Step;
  }
  return track;
}

void ReadTracks(AnimationClip& clip, const Json& json, Reader& reader) {
  const auto place = reader.Enter("tracks");
  if (!json.is_object()) reader.FailExpecting("the paths of objects", json);
  for (const auto& [path, fields] : json.items()) {
    const auto objectPlace = reader.Enter(path);
    if (!fields.is_object()) reader.FailExpecting("the names of fields", fields);
    for (const auto& [name, keys] : fields.items()) {
      clip.tracks.push_back(ReadTrack(path, name, keys, reader));
    }
  }
}

void ReadClip(AnimationClip& clip, const Json& json, Reader& reader) {
  for (const auto& [key, value] : json.items()) {
    if (key == "tracks") {
      ReadTracks(clip, value, reader);
    } else {
      TypeOf<AnimationClip>().ReadField(&clip, key, value, reader);
    }
  }
}

ClipTrack TrackOfModel(const ModelTrack& source) {
  ClipTrack track{.path = source.path,
                  .field = ToLower(EnumName(source.property)),
                  .isQuaternion = source.property == ModelTrack::Property::Rotation};
  for (std::size_t i = 0; i < std::min(source.times.size(), source.values.size()); ++i) {
    const Vec4 value = source.values[i];
    // A quaternion and its negative are the same rotation, but blending between keys with a
    // negative dot product turns the long way round. The comparison uses the key as stored, which
    // may itself have been negated.
    const bool isLongWay =
        track.isQuaternion && i > 0 && glm::dot(track.keys.back().value, value) < 0;
    track.keys.push_back({source.times[i], isLongWay ? -value : value, Ease::Linear});
  }
  return track;
}

}  // namespace

void ClipTrack::Describe(Type<ClipTrack>& type) {
  type.Field("path", &ClipTrack::path)
      .Field("component", &ClipTrack::component)
      .Field("field", &ClipTrack::field)
      .Field("part", &ClipTrack::part)
      .Field("isRelative", &ClipTrack::isRelative)
      .Field("isQuaternion", &ClipTrack::isQuaternion)
      .Field("keys", &ClipTrack::keys);
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
  type.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks)
      .Field("events", &AnimationClip::events)
      .ReadWith(ReadClip);
}

std::shared_ptr<AnimationClip> AnimationClip::FromModel(const std::string& path) {
  const std::size_t hash = path.find('#');
  const std::string name = hash == std::string::npos ? "" : path.substr(hash + 1);
  const auto model =
      std::static_pointer_cast<Model>(Content::RequireAsset(path.substr(0, hash), TypeOf<Model>()));
  const auto animation = std::ranges::find(model->animations, name, &ModelAnimation::name);
  if (animation == model->animations.end()) throw DataError(path + ": there is no such animation");

  const auto clip = std::make_shared<AnimationClip>();
  clip->SetName(name);
  clip->length = animation->duration;
  clip->loop = true;
  std::ranges::transform(animation->tracks, std::back_inserter(clip->tracks), TrackOfModel);
  return clip;
}

void AnimationClip::OnFieldsChanged() {
  // Sorting comes first so that the last event is the latest. The length is then raised, never
  // cut, to cover events and keys: 1 becomes 2 with a key at 1.5 and an event at 2. The last key
  // of a track is taken as its latest.
  std::ranges::sort(events, {}, &ClipEvent::time);
  length = std::max({length, 0.0F, events.empty() ? 0 : events.back().time});
  for (const ClipTrack& track : tracks) {
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  }
}

std::vector<std::string> AnimationClip::EventsBetween(float from, float to, bool isStart,
                                                      bool loops) const {
  std::vector<std::string> passed;
  if (events.empty()) return passed;
  const auto [low, high] = std::minmax(from, to);
  const bool repeats = loops && length > 0;
  // Looping time is cut into passes of one length. With length 2, going from 1.9 to 2.3 covers
  // passes 0 and 1, and an event at 0.1 is met at 2.1. Going back from 0.1 to -0.3 covers passes
  // -1 and 0, and an event at 1.8 is met at -0.2.
  const int last = repeats ? FloorToInt(high / length) : 0;
  for (int pass = repeats ? FloorToInt(low / length) : 0; pass <= last; ++pass) {
    for (const ClipEvent& event : events) {
      const float time = pass * length + event.time;
      // The end of a step is included and the next step starts there, so without the test against
      // `from` an event at that time would be called twice.
      if (time >= low && time <= high && (isStart || time != from)) passed.push_back(event.call);
    }
  }
  if (to < from) std::ranges::reverse(passed);
  return passed;
}

void CallClipEvents(const Component& player, const std::vector<std::string>& handlers) {
  for (const std::string& handler : handlers) {
    // Checked before each handler, since an earlier one may have switched the player off.
    if (!player.IsActiveAndEnabled()) return;
    Ref<Transform> receiver = player.GetTransform();
    while (receiver && !receiver->Owner().SendMessage(handler)) receiver = receiver->Parent();
    if (receiver) continue;
    Log::Error("[Animation] {}: nothing handles \"{}\"", player.GetTransform().Path(), handler);
  }
}

}  // namespace sandfin
