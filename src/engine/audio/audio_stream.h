#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_filters.h"

// Private to the engine's sound code.

namespace sandfin {

/// Feeds a sound file to a device source through a few small buffers, which a worker thread fills,
/// decoded and filtered, as the device plays them. The first buffer comes from the sound's head,
/// decoded before, so that the source starts at once; should the device ever play them all before
/// the worker is back, the worker starts the source again. A device that renders only when asked
/// to has no worker: `FeedAll` fills the buffers on its own thread.
class AudioStream {
 public:
  struct Sound {
    std::filesystem::path file;
    std::size_t frames;  ///< Where it ends or loops, whatever the file holds.
    int channels;
    int frequency;
    /// Its first interleaved samples, `HeadFrames` of them or all that it has.
    std::shared_ptr<const std::vector<float>> head;
  };

  /// How much of a sound each buffer holds.
  static std::size_t HeadFrames(int frequency);

  AudioStream(Sound sound, unsigned source, std::vector<std::unique_ptr<SampleProcessor>> filters,
              bool loops);

  /// Takes the buffers back from the source.
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  /// Whether the end of the sound goes on with its start, as read when the feeding reaches it.
  void SetLoops(bool loops);

  /// Once all the sound has been queued and played.
  bool HasEnded() const;

  /// Fills every stream's free buffers on this thread, for a device that renders when asked to.
  static void FeedAll();

  /// While paused, nothing is decoded or queued.
  static void SetPaused(bool paused);

  /// Stops the worker and lets go of every stream's source, before the device closes.
  static void Shutdown();

 private:
  struct Feed;
  class Worker;

  std::shared_ptr<Feed> _feed;
};

}  // namespace sandfin
