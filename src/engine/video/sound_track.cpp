/*
 * Decodes the Vorbis stream of a file into memory in one go and makes an audio clip of it. The
 * result is null if the file does not open, has more than two channels, cannot be sought in or
 * gives no samples.
 */
#include "engine/video/sound_track.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/scope_exit.h"

namespace sandfin {

std::shared_ptr<AudioClip> ReadSoundTrack(const std::filesystem::path& file, double fromSeconds) {
  OggVorbis_File track;
  if (ov_fopen(file.c_str(), &track) != 0) return nullptr;
  // Comes after the open, as only an opened file is to be cleared.
  const ScopeExit close([&] { ov_clear(&track); });

  const int channels = ov_info(&track, 0)->channels;
  const auto frequency = static_cast<int>(ov_info(&track, 0)->rate);
  if (channels > 2 || (fromSeconds > 0 && ov_time_seek(&track, fromSeconds) != 0)) return nullptr;

  constexpr int kBlock = 4096;
  std::vector<float> samples;
  float** planes = nullptr;
  int link = 0;
  // A later link of a chained file may have other channels.
  for (long count = 0; (count = ov_read_float(&track, &planes, kBlock, &link)) > 0 && link == 0;) {
    for (long i = 0; i < count; ++i) {
      // The decoder gives one array per channel, and the clip gets them interleaved: left 0, right
      // 0, left 1, right 1.
      for (int channel = 0; channel < channels; ++channel) samples.push_back(planes[channel][i]);
    }
  }
  if (samples.empty()) return nullptr;
  return AudioClip::Create(file.stem(), std::move(samples), channels, frequency);
}

}  // namespace sandfin
