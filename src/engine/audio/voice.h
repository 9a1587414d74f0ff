#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_stream.h"

namespace sandfin {

/// One playing of a clip through sample filters on the open device, which ends when the voice is
/// destroyed. A streamed clip is filtered as it is fed; any other is filtered whole, at once.
class Voice {
 public:
  struct Settings {
    float gain;
    float pitch;
    bool loops;
    float pan;  ///< From -1 on the left to 1 on the right; a stereo clip ignores it.
  };

  Voice(std::shared_ptr<AudioClip> clip, std::vector<std::unique_ptr<SampleProcessor>> filters);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void AddReverb(const ReverbSettings& settings);

  /// The sound starts with the first update that finds the clip decoded, or its stream's first
  /// buffers queued.
  void Update(const Settings& settings);
  bool HasEnded() const;

 private:
  void Start(bool loops);

  std::shared_ptr<AudioClip> _clip;
  std::vector<std::unique_ptr<SampleProcessor>> _filters;  ///< For a stream, until it starts.
  std::unique_ptr<AudioStream> _stream;
  unsigned _source = 0;  ///< 0 when the device has no voice left.
  unsigned _reverbSlot = 0;
  bool _hasStarted = false;
};

}  // namespace sandfin
