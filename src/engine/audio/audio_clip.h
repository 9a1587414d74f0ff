#pragma once

#include <future>

#include "engine/scene/content.h"

namespace sandfin {

/// A mono or stereo sound. Loading one reads only the head of its file. A short sound is decoded
/// whole as it first plays on a device, which holds it from then on; a long one, such as a tune, is
/// streamed: while a device is open, its first samples are decoded ahead on another thread, and
/// each playing decodes the rest a little ahead of the device, on a worker.
class AudioClip final : public Asset {
 public:
  /// A file that is missing or cannot be read logs an error that names it, and gives a short
  /// silence, so that the game plays on without that sound.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  /// A clip of these interleaved samples.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                           int channels, int frequency);
  ~AudioClip() override;

  /// Samples in each channel.
  std::size_t Frames() const { return _frames; }
  int Channels() const { return _channels; }
  int Frequency() const { return _frequency; }

  /// In seconds.
  float Length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }

  /// Whether each playing decodes it as it goes, which a long sound from a file does.
  bool IsStreamed() const;

  /// All the samples, interleaved. A file is decoded inside the call.
  std::vector<float> ReadSamples() const;

  std::size_t MemorySize() const override;
  std::string FormatName() const override;

 private:
  friend class Voice;

  /// Throws `DataError`.
  static std::shared_ptr<AudioClip> Read(const std::string& path);

  /// The device's copy of a clip that is not streamed, decoded when first asked for.
  unsigned DeviceBuffer();

  /// Of a streamed clip, its first samples; null while they are still being decoded.
  std::shared_ptr<const std::vector<float>> StreamHead();
  void StartDecodingHead();

  std::filesystem::path _file;
  std::vector<float> _samples;  ///< Only of a clip without a file.
  std::size_t _frames = 0;
  int _channels = 1;
  int _frequency = 1;
  std::future<std::vector<float>> _decodingHead;
  std::shared_ptr<const std::vector<float>> _head;
  unsigned _buffer = 0;
};

}  // namespace sandfin
