#pragma once

#include <zlib.h>

#include <string>

namespace sandfin {

/// Packs what `stream` holds onto the end of `packed`, and with `Z_FINISH` all that is left. It
/// grows a step at a time, so a large input takes only the room of what it packs to.
void Deflate(z_stream& stream, std::string& packed, int flush);

}  // namespace sandfin
