/*
 * Reads a sound file through libsndfile as interleaved floats, going forward from a position that
 * the library's handle keeps. Without a handle, reads give nothing and rewinding fails.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <mutex>

namespace sandfin {

SoundFile::SoundFile(const std::filesystem::path& path) {
  SF_INFO info{};
  {
    // Opening writes the library's one error state.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    _file = sf_open(path.c_str(), SFM_READ, &info);
  }
  _frames = info.frames;
  _channels = info.channels;
  _frequency = info.samplerate;
}

SoundFile::~SoundFile() {
  if (_file) sf_close(_file);
}

std::size_t SoundFile::Read(std::span<float> block) {
  std::size_t done = 0;
  // One call may give less than asked, so it repeats until the block is full or nothing more
  // comes.
  while (_file && done < block.size()) {
    const sf_count_t read =
        sf_read_float(_file, block.data() + done, static_cast<sf_count_t>(block.size() - done));
    if (read <= 0) break;
    done += static_cast<std::size_t>(read);
  }
  return done;
}

bool SoundFile::Rewind() { return _file && sf_seek(_file, 0, SEEK_SET) == 0; }

bool SoundFile::Skip(std::size_t frames) {
  std::array<float, 4096> block;
  // Skipping decodes and discards instead of seeking: 3000 stereo frames are 6000 samples, read as
  // 4096 and then 1904.
  for (std::size_t left = frames * _channels; left > 0;) {
    const std::size_t read = Read(std::span(block).first(std::min(block.size(), left)));
    if (read == 0) return false;
    left -= read;
  }
  return true;
}

}  // namespace sandfin
