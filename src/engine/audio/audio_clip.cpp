#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/openal.h"
#include "engine/audio/sound_file.h"

namespace sandfin {
namespace {

/// A damaged file can claim any length; this is over half an hour.
constexpr std::int64_t kMaxFrames = 100'000'000;

/// A clip longer than this is streamed.
constexpr float kLongestHeldSeconds = 10;

/// Hands the file's first samples to `take` a block at a time, as many as it has up to `count`.
void Decode(const std::filesystem::path& path, std::size_t count,
            const std::function<void(std::span<const float>)>& take) {
  SoundFile file(path);
  std::array<float, 4096> block;
  while (count > 0) {
    const std::size_t read = file.Read(std::span(block).first(std::min(block.size(), count)));
    if (read == 0) return;
    take(std::span(block).first(read));
    count -= read;
  }
}

/// As many samples as asked for; silence where the file has none.
std::vector<float> DecodeToFloats(const std::filesystem::path& path, std::size_t count) {
  std::vector<float> samples(count);
  auto next = samples.begin();
  Decode(path, count,
         [&](std::span<const float> block) { next = std::ranges::copy(block, next).out; });
  return samples;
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
  const SoundFile opened(*file);
  if (!opened.IsOpen() || opened.Frames() <= 0 || opened.Frames() > kMaxFrames) {
    throw DataError(path + ": is no sound that can be read");
  }
  if (opened.Channels() > 2) throw DataError(path + ": is neither mono nor stereo");
  clip->_file = *file;
  clip->_frames = opened.Frames();
  clip->_channels = opened.Channels();
  clip->_frequency = opened.Frequency();
  if (clip->IsStreamed() && AudioDevice::IsOpen() && !AudioDevice::IsLoopback()) {
    clip->StartDecodingHead();
  }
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
  return _file.empty() ? _samples : DecodeToFloats(_file, _frames * _channels);
}

bool AudioClip::IsStreamed() const { return !_file.empty() && Length() > kLongestHeldSeconds; }

std::size_t AudioClip::MemorySize() const {
  if (IsStreamed()) return AudioStream::HeadFrames(_frequency) * _channels * sizeof(float);
  return _frames * _channels * (_file.empty() ? sizeof(float) : sizeof(std::int16_t));
}

std::string AudioClip::FormatName() const {
  return Format("{} Hz {}", _frequency, _channels == 1 ? "mono" : "stereo");
}

void AudioClip::StartDecodingHead() {
  const std::size_t count = AudioStream::HeadFrames(_frequency) * _channels;
  _decodingHead = std::async(std::launch::async, DecodeToFloats, _file, count);
}

unsigned AudioClip::DeviceBuffer() {
  if (_buffer != 0) return _buffer;
  const bool isMono = _channels == 1;
  if (_file.empty()) {
    const ALenum format = isMono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    return _buffer = Upload(_samples, format, _frequency);
  }
  // A short sound takes a millisecond or so to decode, and only one that plays takes memory.
  const ALenum format = isMono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  return _buffer = Upload(DecodeTo16Bits(_file, _frames * _channels), format, _frequency);
}

std::shared_ptr<const std::vector<float>> AudioClip::StreamHead() {
  if (_head) return _head;
  if (!_decodingHead.valid()) StartDecodingHead();
  const bool isReady = _decodingHead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!isReady && !AudioDevice::IsLoopback()) return nullptr;
  return _head = std::make_shared<const std::vector<float>>(_decodingHead.get());
}

}  // namespace sandfin
