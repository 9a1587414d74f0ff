/*
 * Reads all Theora packets of an Ogg file into memory, sets a decoder up from the first three and
 * keeps the rest as frames. DecodeNextFrame feeds these to the decoder one at a time and in order,
 * since a Theora frame may build on earlier ones. Pixels then converts the picture that the
 * decoder holds. Whatever cannot be played ends in Refuse, which throws with the file's name.
 */
#include "engine/video/theora_video.h"

#include <fstream>

#include "engine/core/scope_exit.h"
#include "engine/core/type.h"

namespace sandfin {
namespace {

constexpr unsigned kLargestSide = 4096;

// Only a page that begins a stream counts, so later data that happens to start alike is not taken
// for a header.
bool StartsTheoraStream(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
  return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

std::vector<std::vector<unsigned char>> ReadTheoraPackets(const std::filesystem::path& file) {
  ogg_sync_state sync;
  ogg_stream_state stream;
  ogg_sync_init(&sync);
  ogg_stream_init(&stream, 0);
  const ScopeExit release([&] {
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  });

  constexpr long kBlock = 1 << 16;
  std::vector<std::vector<unsigned char>> packets;
  bool isFound = false;
  // A file that does not open gives no packets, which ReadHeaders refuses. The last, short read
  // ends the loop only after its bytes have been handled.
  for (std::ifstream in(file, std::ios::binary); in;) {
    in.read(ogg_sync_buffer(&sync, kBlock), kBlock);
    ogg_sync_wrote(&sync, in.gcount());
    ogg_page page;
    while (const int result = ogg_sync_pageout(&sync, &page)) {
      if (result < 0) continue;  // Damaged bytes were passed over.
      if (!isFound && StartsTheoraStream(page)) {
        // Ties the stream to the first Theora serial number; `isFound` keeps a later Theora stream
        // from taking over.
        isFound = ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page)) == 0;
      }
      // The stream refuses the pages of all others.
      if (!isFound || ogg_stream_pagein(&stream, &page) != 0) continue;
      ogg_packet packet;
      while (const int taken = ogg_stream_packetout(&stream, &packet)) {
        // Copied, because the packet points into the stream's own buffer, which later pages reuse.
        // A negative result marks a gap and is passed over.
        if (taken > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    }
  }
  return packets;
}

// The packet only borrows the bytes, so they have to outlive it.
ogg_packet ViewOf(std::vector<unsigned char>& bytes, bool isFirst = false) {
  ogg_packet packet{};
  packet.packet = bytes.data();
  packet.bytes = std::ssize(bytes);
  packet.b_o_s = isFirst;
  packet.granulepos = -1;
  return packet;
}

/// From a value in 256ths.
std::byte Channel(int value) { return static_cast<std::byte>(Clamp((value + 128) >> 8, 0, 255)); }

}  // namespace

TheoraVideo::TheoraVideo(const std::filesystem::path& file) : _name(file.filename()) {
  ReadHeaders(ReadTheoraPackets(file));
}

void TheoraVideo::ReadHeaders(std::vector<Packet> packets) {
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_info_init(&info);
  th_comment_init(&comment);
  // Stands before the first check, since Refuse throws. It frees whatever `setup` points to by
  // then, and null is fine.
  const ScopeExit release([&] {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  });

  constexpr int kHeaders = 3;
  // Asks for at least one frame after the headers.
  if (packets.size() <= kHeaders) Refuse("it holds no Theora video");
  for (int i = 0; i < kHeaders; ++i) {
    ogg_packet header = ViewOf(packets[i], i == 0);
    // 0 means that a frame came where a header was due, so it is refused as well.
    if (th_decode_headerin(&info, &comment, &setup, &header) <= 0)
      Refuse("its headers are damaged");
  }
  if (info.frame_width > kLargestSide || info.frame_height > kLargestSide || info.pic_width == 0 ||
      info.pic_height == 0) {
    Refuse("its size is out of range");
  }
  _decoder.reset(th_decode_alloc(&info, setup));
  if (!_decoder) Refuse("its format cannot be decoded");

  _corner = Vec2Int(info.pic_x, info.pic_y);
  _size = Vec2Int(info.pic_width, info.pic_height);
  // The rate is a fraction: 30000 / 1001 is about 29.97.
  _frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
  packets.erase(packets.begin(), packets.begin() + kHeaders);
  _frames = std::move(packets);
}

void TheoraVideo::DecodeNextFrame() {
  // Past the last frame `at` throws `std::out_of_range`, not `DataError`, so callers keep to
  // FrameCount.
  const ogg_packet packet = ViewOf(_frames.at(_framesDecoded++));
  if (th_decode_packetin(_decoder.get(), &packet, nullptr) < 0) Refuse("a frame is damaged");
}

std::vector<std::byte> TheoraVideo::Pixels() const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_decoder.get(), planes);
  const auto& [luma, blue, red] = planes;
  // Colour planes may be half as wide or high as the luma plane. Where the height is halved, luma
  // row 101 reads colour row 50.
  const int shiftX = blue.width < luma.width ? 1 : 0;
  const int shiftY = blue.height < luma.height ? 1 : 0;
  const auto rowOf = [](const th_img_plane& plane, int y) {
    return plane.data + std::ptrdiff_t{y} * plane.stride;
  };

  std::vector<std::byte> pixels(std::size_t{4} * _size.x * _size.y);
  std::byte* out = pixels.data();
  for (int y = _corner.y + _size.y - 1; y >= _corner.y; --y) {
    const unsigned char* lumaRow = rowOf(luma, y);
    const unsigned char* blueRow = rowOf(blue, y >> shiftY);
    const unsigned char* redRow = rowOf(red, y >> shiftY);
    for (int x = _corner.x; x < _corner.x + _size.x; ++x) {
      // The studio range of ITU-R BT.601.
      const int light = 298 * (lumaRow[x] - 16);
      // Without colour, a luma of 235 gives 298 * 219 = 65262, which Channel rounds to 255, and 16
      // gives 0.
      const int cb = blueRow[x >> shiftX] - 128;
      const int cr = redRow[x >> shiftX] - 128;
      *out++ = Channel(light + 409 * cr);
      *out++ = Channel(light - 100 * cb - 208 * cr);
      *out++ = Channel(light + 516 * cb);
      *out++ = std::byte{255};
    }
  }
  return pixels;
}

void TheoraVideo::Refuse(std::string_view reason) const {
  throw DataError(Format("{} cannot be played: {}", _name, reason));
}

}  // namespace sandfin
