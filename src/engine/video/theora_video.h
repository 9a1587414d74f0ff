#pragma once

#include <theora/theoradec.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace sandfin {

/// Decodes the first Theora stream of an Ogg file, frame by frame. Private to the engine.
class TheoraVideo {
 public:
  /// Throws `DataError`, as decoding does.
  explicit TheoraVideo(const std::filesystem::path& file);

  Vec2Int Size() const { return _size; }
  double FrameRate() const { return _frameRate; }
  int FrameCount() const { return static_cast<int>(_frames.size()); }
  int FramesDecoded() const { return _framesDecoded; }
  void DecodeNextFrame();

  /// The frame that was decoded last as RGBA, from the bottom row up.
  std::vector<std::byte> Pixels() const;

 private:
  using Packet = std::vector<unsigned char>;

  /// Sets the decoder up from the headers, and keeps the other packets as the frames.
  void ReadHeaders(std::vector<Packet> packets);
  [[noreturn]] void Refuse(std::string_view reason) const;

  std::string _name;
  std::vector<Packet> _frames;
  std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> _decoder{nullptr, th_decode_free};
  Vec2Int _corner{0};  ///< Of the picture in the coded frame, from the top left.
  Vec2Int _size{0};
  double _frameRate = 0;
  int _framesDecoded = 0;
};

}  // namespace sandfin
