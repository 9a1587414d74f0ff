#pragma once

#include <string>

namespace sandfin {

/// The bytes of a real Ogg Theora file, 60 x 44 at 10 frames a second. Its bottom half is blue; its
/// top half is red for the first half of the frames, and green after. The pages of an Ogg Vorbis
/// file, if given, become its sound.
std::string EncodeTestVideo(int frames, const std::string& sound = {});

}  // namespace sandfin
