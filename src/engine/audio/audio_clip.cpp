#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <mutex>

#include "engine/audio/audio_device.h"
#include "engine/audio/openal.h"

namespace sandfin {
namespace {

/// A damaged file can claim any length; this is over half an hour.
constexpr sf_count_t kMaxFrames = 100'000'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile OpenFile(const std::filesystem::path& path, SF_INFO& info) {
  // Opening writes the library's one error state.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  return {sf_open(path.c_str(), SFM_READ, &info), &sf_close};
}

/// Hands the file's first samples to `take` a block at a time, as many as it has up to `count`.
void Decode(const std::filesystem::path& path, std::size_t count,
            const std::function<void(std::span<const float>)>& take) {
  SF_INFO info{};
  const SoundFile file = OpenFile(path, info);
  std::array<float, 4096> block;
  while (file && count > 0) {
    const sf_count_t read = sf_read_float(file.get(), block.data(), std::min(block.size(), count));
    if (read <= 0) return;
    take(std::span(block).first(read));
    count -= read;
  }
}

std::vector<std::int16_t> DecodeTo16Bits(const std::filesystem::path& path, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  auto next = samples.begin();
  Decode(path, count, [&](std::span<const float> block) {
    for (const float sample : block)
      *next++ = static_cast<std::int16_t>(Clamp(sample, -1, 1) * 32767);
  });
  return samples;
}

template <class Sample>
ALuint Upload(const std::vector<Sample>& samples, ALenum format, int frequency) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(Sample)), frequency);
  return buffer;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  try {
    return Read(path);
  } catch (const DataError& error) {
    Log::Error("[Audio] {}", error.what());
    // A tenth of a second, so that what waits for a clip to end goes on as it would.
    constexpr int kFrequency = 8000;
    return Create(std::filesystem::path(path).stem(), std::vector<float>(kFrequency / 10), 1,
                  kFrequency);
  }
}

std::shared_ptr<AudioClip> AudioClip::Read(const std::string& path) {
  const auto clip = std::make_shared<AudioClip>();
  const std::optional<std::filesystem::path> file = Content::Locate(path);
  if (!file) throw DataError(path + ": there is no such file");
  // The sound is decoded from the file as it plays, so only its size is checked here.
  std::error_code unknown;
  const std::uintmax_t bytes = std::filesystem::file_size(*file, unknown);
  if (!unknown && bytes > Content::MaxBytes(path)) Content::RefuseTooLarge(path);
  SF_INFO info{};
  if (!OpenFile(*file, info) || info.frames <= 0 || info.frames > kMaxFrames) {
    throw DataError(path + ": is no sound that can be read");
  }
  if (info.channels > 2) throw DataError(path + ": is neither mono nor stereo");
  clip->_file = *file;
  clip->_frames = info.frames;
  clip->_channels = info.channels;
  clip->_frequency = info.samplerate;
  if (AudioDevice::IsOpen() && !AudioDevice::IsLoopback()) clip->StartDecoding();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
  if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % channels != 0) {
    throw std::invalid_argument("A clip is made of whole mono or stereo frames at some frequency.");
  }
  const auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->_frames = samples.size() / channels;
  clip->_samples = std::move(samples);
  clip->_channels = channels;
  clip->_frequency = frequency;
  return clip;
}

AudioClip::~AudioClip() {
  if (_buffer != 0 && AudioDevice::IsOpen()) alDeleteBuffers(1, &_buffer);
}

std::vector<float> AudioClip::ReadSamples() const {
  if (_file.empty()) return _samples;
  std::vector<float> samples(_frames * _channels);
  auto next = samples.begin();
  Decode(_file, samples.size(),
         [&](std::span<const float> block) { next = std::ranges::copy(block, next).out; });
  return samples;
}

std::size_t AudioClip::MemorySize() const {
  return _frames * _channels * (_file.empty() ? sizeof(float) : sizeof(std::int16_t));
}

std::string AudioClip::FormatName() const {
  return Format("{} Hz {}", _frequency, _channels == 1 ? "mono" : "stereo");
}

void AudioClip::StartDecoding() {
  _decoding = std::async(std::launch::async, DecodeTo16Bits, _file, _frames * _channels);
}

unsigned AudioClip::DeviceBuffer() {
  if (_buffer != 0) return _buffer;
  const bool isMono = _channels == 1;
  if (_file.empty()) {
    const ALenum format = isMono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    return _buffer = Upload(_samples, format, _frequency);
  }
  if (!_decoding.valid()) StartDecoding();
  // A rendered mix must be the same every time, so the loopback device waits.
  const bool isReady = _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!isReady && !AudioDevice::IsLoopback()) return 0;
  const ALenum format = isMono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  return _buffer = Upload(_decoding.get(), format, _frequency);
}

}  // namespace sandfin
