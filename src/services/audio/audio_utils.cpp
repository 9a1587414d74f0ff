/*
 * Switches filters on and off on a source's object and makes copies of clips with silence at the
 * end. Filters are disabled rather than removed, so that a later sound can reuse them. The copies
 * are shared through a map, and a queue beside it remembers the order in which they were made; the
 * two must change together.
 */
#include "services/audio/audio_utils.h"

namespace sandfin::AudioUtils {
namespace {

constexpr std::size_t kCacheCapacity = 100;

std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clipTailCache;
std::deque<std::string> _cacheOrder;

template <class Filter, class Settings>
void SwitchOn(SceneObject& object, const Settings& settings) {
  // Since an existing filter is reused, two effects of the same type in one list end up on one
  // filter, with the settings of the later one.
  Ref<Filter> filter = object.GetComponent<Filter>();
  if (!filter) filter = object.AddComponent<Filter>();
  filter->SetEnabled(true);
  filter->settings = settings;
}

void ApplyEffect(SceneObject& object, const AudioEffectSettings& effect) {
  using enum AudioEffectType;
  switch (effect.type) {
    case Reverb: return SwitchOn<AudioReverbFilter>(object, effect.reverb);
    case Echo: return SwitchOn<AudioEchoFilter>(object, effect.echo);
    case Chorus: return SwitchOn<AudioChorusFilter>(object, effect.chorus);
    case Distortion: return SwitchOn<AudioDistortionFilter>(object, effect.distortion);
    case LowPass: return SwitchOn<AudioLowPassFilter>(object, effect.lowPass);
    case HighPass: return SwitchOn<AudioHighPassFilter>(object, effect.highPass);
  }
}

}  // namespace

void RemoveEffects(AudioSource& source) {
  for (const Ref<AudioFilter>& filter : source.Owner().GetComponents<AudioFilter>()) {
    filter->SetEnabled(false);
  }
}

void ApplyEffects(AudioSource& source, const std::vector<AudioEffectSettings>& effects) {
  RemoveEffects(source);
  for (const AudioEffectSettings& effect : effects) ApplyEffect(source.Owner(), effect);
}

std::shared_ptr<AudioClip> CreateClipWithTail(const std::shared_ptr<AudioClip>& clip,
                                              float tailSeconds) {
  if (!clip) return nullptr;
  // A clip named "shot" with a tail of 5 seconds gets the key "shot_5.00". Name and tail length
  // alone tell entries apart.
  const std::string key = Format("{0}_{1}", clip->Name(), FormatFixed(tailSeconds, 2));
  if (_clipTailCache.contains(key)) return _clipTailCache[key];

  // At 44100 Hz a tail of 5 seconds is 220500 frames. A negative length counts as no tail.
  const int tailFrames = std::max(FloorToInt(clip->Frequency() * tailSeconds), 0);
  std::vector<float> samples = clip->ReadSamples();
  // The new floats are zero, which is silence. A frame holds one sample per channel, so 1000
  // stereo frames with that tail make (1000 + 220500) * 2 = 443000 samples.
  samples.resize((clip->Frames() + tailFrames) * clip->Channels());
  // The entry made first goes first, as a hit does not move a key back in the queue. A dropped
  // clip that is still held elsewhere lives on through its shared pointer.
  if (_cacheOrder.size() >= kCacheCapacity) {
    _clipTailCache.erase(_cacheOrder.front());
    _cacheOrder.pop_front();
  }
  _cacheOrder.push_back(key);
  return _clipTailCache[key] = AudioClip::Create(clip->Name() + "_with_tail", std::move(samples),
                                                 clip->Channels(), clip->Frequency());
}

void ClearTailCache() {
  _clipTailCache.clear();
  _cacheOrder.clear();
}

}  // namespace sandfin::AudioUtils
