#include "engine/audio/audio_stream.h"

#include <mutex>

#include "engine/audio/audio_device.h"
#include "engine/audio/openal.h"
#include "engine/audio/sound_file.h"
#include "engine/core/worker_thread.h"

namespace sandfin {
namespace {

constexpr int kBufferCount = 4;

/// Of sound, in each buffer; the worker comes by several times while one plays, so that even a
/// long stall of the worker leaves the device enough.
constexpr double kBufferSeconds = 0.25;
constexpr auto kPass = std::chrono::milliseconds(50);

}  // namespace

struct AudioStream::Feed {
  Feed(Sound sound, ALuint source, std::vector<std::unique_ptr<SampleProcessor>> filters,
       bool loops)
      : sound(std::move(sound)), source(source), filters(std::move(filters)), loops(loops) {}

  /// Refills what the source has played, and starts it when it is not playing.
  void TopUp() {
    Refill();
    if (State() == AL_PLAYING) return;
    // A source that has stopped stays so; what it played since is taken back before it restarts.
    Refill();
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0) {
      alSourcePlay(source);
    } else if (isFinished) {
      hasEnded = true;
    }
  }

  ALint State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  void Refill() {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      free.push_back(buffer);
    }
    while (!free.empty() && QueueNext()) {
    }
  }

  /// Puts the next block into a free buffer and queues it; false at the end of a sound that does
  /// not loop.
  bool QueueNext() {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::size_t frames = HeadFrames(sound.frequency);
    block.resize(frames * channels);
    std::size_t filled = 0;
    while (filled < frames) {
      if (position == sound.frames) {
        if (!loops) break;
        position = 0;
      }
      const std::size_t count = std::min(frames - filled, sound.frames - position);
      Read(std::span(block).subspan(filled * channels, count * channels));
      filled += count;
      position += count;
    }
    isFinished = position == sound.frames && !loops;
    if (filled == 0) return false;

    block.resize(filled * channels);
    for (const std::unique_ptr<SampleProcessor>& filter : filters) filter->Process(block);
    const ALuint buffer = free.back();
    free.pop_back();
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 block.data(), static_cast<ALsizei>(block.size() * sizeof(float)), sound.frequency);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
  }

  /// The samples from `position` on: the head's, then the file's. What the file cannot give is
  /// silence, so that the sound keeps its length; after a fault, so is the rest of the file.
  void Read(std::span<float> samples) {
    const auto channels = static_cast<std::size_t>(sound.channels);
    const std::vector<float>& head = *sound.head;
    std::size_t frame = position;
    if (frame * channels < head.size()) {
      const std::size_t count = std::min(samples.size(), head.size() - frame * channels);
      std::copy_n(head.begin() + static_cast<std::ptrdiff_t>(frame * channels), count,
                  samples.begin());
      samples = samples.subspan(count);
      frame += count / channels;
    }
    if (samples.empty()) return;
    const std::size_t read = MoveFileTo(frame) ? file->Read(samples) : 0;
    fileFrame += read / channels;
    if (read == samples.size()) return;
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(read), samples.end(), 0.0F);
    if (!std::exchange(hasFault, true)) {
      Log::Error("[Audio] {}: cannot be read to its end, which plays as silence",
                 sound.file.string());
    }
  }

  /// Opens the file, or moves its reading back or on to the frame; false when it cannot.
  bool MoveFileTo(std::size_t frame) {
    if (hasFault) return false;
    if (!file) file.emplace(sound.file);
    if (fileFrame > frame) {
      if (!file->Rewind()) return false;
      fileFrame = 0;
    }
    if (!file->Skip(frame - fileFrame)) return false;
    fileFrame = frame;
    return true;
  }

  std::mutex lock;  ///< Held while the stream is fed; guards all but the atomics.
  const Sound sound;
  const ALuint source;
  std::vector<ALuint> buffers;
  std::vector<ALuint> free;  ///< Of the buffers, those that are not queued.
  std::vector<std::unique_ptr<SampleProcessor>> filters;
  std::optional<SoundFile> file;
  std::size_t fileFrame = 0;  ///< Where the file's reading stands.
  std::size_t position = 0;   ///< The frame that the next block starts at.
  std::vector<float> block;
  bool hasFault = false;
  bool isClosed = false;
  std::atomic<bool> loops;
  std::atomic<bool> isFinished = false;  ///< Everything is queued.
  std::atomic<bool> hasEnded = false;    ///< And played.
};

/// Comes by every stream a few times a buffer's length, and at once when one is added.
class AudioStream::Worker {
 public:
  static Worker& Get() {
    static Worker worker;
    return worker;
  }

  ~Worker() { Stop(); }

  void Add(std::shared_ptr<Feed> feed) {
    _thread.Wake([&] { _feeds.push_back(std::move(feed)); }, !AudioDevice::IsLoopback());
  }

  void Remove(const std::shared_ptr<Feed>& feed) {
    const std::scoped_lock guard(_lock);
    std::erase(_feeds, feed);
  }

  void FeedAll() {
    std::vector<std::shared_ptr<Feed>> feeds;
    {
      const std::scoped_lock guard(_lock);
      if (!_isPaused) feeds = _feeds;
    }
    for (const std::shared_ptr<Feed>& feed : feeds) {
      const std::scoped_lock guard(feed->lock);
      if (!feed->isClosed) feed->TopUp();
    }
  }

  void SetPaused(bool paused) {
    _thread.Wake([&] { _isPaused = paused; }, false);
  }

  /// Closes every stream, whose source the device is about to let go of.
  void Stop() {
    _thread.Stop([this] {
      for (const std::shared_ptr<Feed>& feed : std::exchange(_feeds, {})) {
        const std::scoped_lock closing(feed->lock);
        feed->isClosed = true;
      }
      _isPaused = false;
    });
  }

 private:
  /// While paused, it waits to be called.
  WorkerThread::Job Next(bool isStopping) {
    if (isStopping || _isPaused) return {};
    return [this] { FeedAll(); };
  }

  std::mutex _lock;  ///< Guards the feeds and the pause.
  std::vector<std::shared_ptr<Feed>> _feeds;
  bool _isPaused = false;
  WorkerThread _thread{_lock, [this](bool isStopping) { return Next(isStopping); }, kPass};
};

std::size_t AudioStream::HeadFrames(int frequency) {
  return static_cast<std::size_t>(kBufferSeconds * frequency);
}

AudioStream::AudioStream(Sound sound, unsigned source,
                         std::vector<std::unique_ptr<SampleProcessor>> filters, bool loops)
    : _feed(std::make_shared<Feed>(std::move(sound), source, std::move(filters), loops)) {
  _feed->buffers.resize(kBufferCount);
  alGenBuffers(kBufferCount, _feed->buffers.data());
  std::erase(_feed->buffers, 0);
  _feed->free = _feed->buffers;
  // The head needs no decoding, so the sound starts with this frame; the worker does the rest.
  if (!_feed->free.empty() && _feed->QueueNext()) alSourcePlay(source);
  Worker::Get().Add(_feed);
}

AudioStream::~AudioStream() {
  Worker::Get().Remove(_feed);
  const std::scoped_lock guard(_feed->lock);
  // A stream that the device closed under has no source left.
  if (std::exchange(_feed->isClosed, true) || !AudioDevice::IsOpen()) return;
  alSourceStop(_feed->source);
  alSourcei(_feed->source, AL_BUFFER, 0);
  alDeleteBuffers(static_cast<ALsizei>(_feed->buffers.size()), _feed->buffers.data());
}

void AudioStream::SetLoops(bool loops) { _feed->loops = loops; }

bool AudioStream::HasEnded() const { return _feed->hasEnded; }

void AudioStream::FeedAll() { Worker::Get().FeedAll(); }

void AudioStream::SetPaused(bool paused) { Worker::Get().SetPaused(paused); }

void AudioStream::Shutdown() { Worker::Get().Stop(); }

}  // namespace sandfin
