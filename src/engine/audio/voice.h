#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_filters.h"

namespace sandfin {

/// One playing of a clip on the open device, which ends when the voice is destroyed.
class Voice {
 public:
  struct Settings {
    float gain;
    float pitch;
    bool loops;
    float pan;  ///< From -1 on the left to 1 on the right; a stereo clip ignores it.
  };

  explicit Voice(std::shared_ptr<AudioClip> clip);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void AddReverb(const ReverbSettings& settings);

  /// The sound starts with the first update that finds the clip decoded.
  void Update(const Settings& settings);
  bool HasEnded() const;

 private:
  std::shared_ptr<AudioClip> _clip;
  unsigned _source = 0;  ///< 0 when the device has no voice left.
  unsigned _reverbSlot = 0;
  bool _hasStarted = false;
};

}  // namespace sandfin
