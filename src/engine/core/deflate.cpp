/*
 * Runs zlib's `deflate` in steps of 64 KiB until it leaves output room unused and, when finishing,
 * no longer returns `Z_OK`.
 */
#include "engine/core/deflate.h"

namespace sandfin {

void Deflate(z_stream& stream, std::string& packed, int flush) {
  constexpr std::size_t kStep = 64 * 1024;
  int result = Z_OK;
  do {
    const std::size_t used = packed.size();
    packed.resize(used + kStep);
    // Set anew in each round, since resizing may move the string's buffer.
    stream.next_out = reinterpret_cast<Bytef*>(&packed[used]);
    stream.avail_out = kStep;
    result = deflate(&stream, flush);
    packed.resize(used + kStep - stream.avail_out);
  } while (stream.avail_out == 0 || (flush == Z_FINISH && result == Z_OK));
}

}  // namespace sandfin
