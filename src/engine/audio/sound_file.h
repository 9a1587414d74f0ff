#pragma once

#include <filesystem>
#include <span>

// Private to the engine's sound code.

struct sf_private_tag;

namespace sandfin {

/// A sound file open for reading, a block of interleaved samples at a time.
class SoundFile {
 public:
  /// Check `IsOpen` after.
  explicit SoundFile(const std::filesystem::path& path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  bool IsOpen() const { return _file != nullptr; }

  /// As the file's head claims; a damaged file may hold fewer.
  std::int64_t Frames() const { return _frames; }
  int Channels() const { return _channels; }
  int Frequency() const { return _frequency; }

  /// Fills the start of the block from where reading stands, and gives how many samples it read:
  /// fewer than the block holds only at the end of what can be read.
  std::size_t Read(std::span<float> block);

  /// Goes back to the first frame.
  bool Rewind();

  /// Reads on past this many frames; false when the file ends before.
  bool Skip(std::size_t frames);

 private:
  sf_private_tag* _file = nullptr;
  std::int64_t _frames = 0;
  int _channels = 0;
  int _frequency = 0;
};

}  // namespace sandfin
