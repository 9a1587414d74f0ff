#pragma once

#include "engine/audio/audio_clip.h"

namespace sandfin {

/// The Vorbis stream of a video file from that time on; none without a mono or stereo one.
std::shared_ptr<AudioClip> ReadSoundTrack(const std::filesystem::path& file, double fromSeconds);

}  // namespace sandfin
