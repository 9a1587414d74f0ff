/*
 * Fills two-coloured frames, encodes them with Theora and packs the packets into Ogg pages.
 * EncodeTestVideo writes the first video page, the sound's first page, the other video headers,
 * the rest of the sound and then the frames, so that the opening pages come in the order that Ogg
 * demands.
 */
#include "support/test_video.h"

#include <theora/theoraenc.h>

#include <array>
#include <vector>

namespace sandfin {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

using YCbCr = std::array<unsigned char, 3>;
constexpr YCbCr kRed{81, 90, 240};
constexpr YCbCr kGreen{145, 54, 34};
constexpr YCbCr kBlue{41, 240, 110};

th_enc_ctx* NewEncoder() {
  th_info info;
  th_info_init(&info);
  info.frame_width = kWidth;
  info.frame_height = kHeight;
  // The picture sits 2 pixels inside a frame whose sides must be multiples of 16: 64 - 4 is 60 and
  // 48 - 4 is 44.
  info.pic_x = info.pic_y = 2;
  info.pic_width = kWidth - 4;
  info.pic_height = kHeight - 4;
  info.fps_numerator = 10;
  info.fps_denominator = 1;
  info.quality = 60;
  return th_encode_alloc(&info);
}

void Encode(th_enc_ctx* encoder, YCbCr top) {
  std::array<std::vector<unsigned char>, 3> samples;
  th_ycbcr_buffer planes;
  for (int i = 0; i < 3; ++i) {
    const int width = i == 0 ? kWidth : kWidth / 2;
    const int height = i == 0 ? kHeight : kHeight / 2;
    const auto count = static_cast<std::size_t>(width) * height;
    // Rows run from the top, so the first half of the samples is the top half: 1536 of 64 x 48 =
    // 3072 for luma.
    samples[i].assign(count / 2, top[i]);
    samples[i].resize(count, kBlue[i]);
    planes[i] = {width, height, width, samples[i].data()};
  }
  th_encode_ycbcr_in(encoder, planes);
}

std::string PagesOf(ogg_stream_state& stream, ogg_packet& packet) {
  ogg_stream_packetin(&stream, &packet);
  std::string bytes;
  // Flushing ends the page after each packet rather than waiting for a full one.
  for (ogg_page page; ogg_stream_flush(&stream, &page);) {
    bytes.append(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
  }
  return bytes;
}

}  // namespace

std::string EncodeTestVideo(int frames, const std::string& sound) {
  th_enc_ctx* encoder = NewEncoder();
  th_comment comment;
  th_comment_init(&comment);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5A4D);

  // The first page of every stream comes before all other pages.
  const std::size_t soundHead = std::min(sound.find("OggS", 1), sound.size());
  ogg_packet packet;
  th_encode_flushheader(encoder, &comment, &packet);
  // The search began at 1 to pass over the sound's own first "OggS"; without a second page, or
  // without sound, the head is the whole string.
  std::string file = PagesOf(stream, packet) + sound.substr(0, soundHead);
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) file += PagesOf(stream, packet);
  file += sound.substr(soundHead);

  for (int frame = 0; frame < frames; ++frame) {
    // Of 5 frames, 2 are red and 3 green.
    Encode(encoder, frame < frames / 2 ? kRed : kGreen);
    while (th_encode_packetout(encoder, frame == frames - 1, &packet) > 0) {
      file += PagesOf(stream, packet);
    }
  }
  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  return file;
}

}  // namespace sandfin
