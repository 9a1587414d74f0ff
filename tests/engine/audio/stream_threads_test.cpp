// These also run under ThreadSanitizer, in a program with little more than the engine's core.

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/openal.h"
#include "engine/platform/files.h"
#include "support/listening.h"

namespace sandfin {
namespace {

/// Counts what the worker passes through it.
struct Counter final : SampleProcessor {
  explicit Counter(std::atomic<std::size_t>& count) : count(count) {}
  void Process(std::span<float> block) override { count += block.size(); }

  std::atomic<std::size_t>& count;
};

struct Playing {
  ALuint source = 0;
  std::unique_ptr<AudioStream> stream;
  std::atomic<std::size_t> fed = 0;
};

std::size_t Fed(const std::vector<std::unique_ptr<Playing>>& all) {
  std::size_t sum = 0;
  for (const auto& playing : all) sum += playing ? playing->fed.load() : 0;
  return sum;
}

class StreamWorkerTest : public testing::Test {
 protected:
  void SetUp() override {
    // A device that mixes in real time, on a thread of its own, as a sound card does.
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!AudioDevice::Open()) GTEST_SKIP() << "OpenAL has no null device here";
    file = std::filesystem::temp_directory_path() / ("stream-" + std::to_string(getpid()) + ".wav");
    const std::vector<float> samples = Sine(440, kSeconds);
    Files::Write(file, WaveFileOf(samples, 1));
    head = std::make_shared<const std::vector<float>>(
        samples.begin(),
        samples.begin() + AudioStream::HeadFrames(AudioDevice::kLoopbackFrequency));
  }

  void TearDown() override {
    AudioDevice::Close();
    std::filesystem::remove(file);
  }

  std::unique_ptr<Playing> Start(bool loops) {
    auto playing = std::make_unique<Playing>();
    alGenSources(1, &playing->source);
    std::vector<std::unique_ptr<SampleProcessor>> filters;
    filters.push_back(std::make_unique<Counter>(playing->fed));
    const auto frames = static_cast<std::size_t>(kSeconds * AudioDevice::kLoopbackFrequency);
    playing->stream = std::make_unique<AudioStream>(
        AudioStream::Sound{file, frames, 1, AudioDevice::kLoopbackFrequency, head}, playing->source,
        std::move(filters), loops);
    return playing;
  }

  static constexpr float kSeconds = 0.8F;
  std::filesystem::path file;
  std::shared_ptr<const std::vector<float>> head;
};

TEST_F(StreamWorkerTest, FeedsUntilTheEndOrOnThroughALoopAndNotWhilePaused) {
  std::vector<std::unique_ptr<Playing>> all;
  for (int i = 0; i < 8; ++i) all.push_back(Start(/*loops=*/i % 2 == 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // One goes while the worker may be feeding it.
  all[1] = nullptr;

  // The device plays on, past all that was queued, and stops each source; they start again after.
  AudioStream::SetPaused(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::size_t beforePause = Fed(all);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_EQ(Fed(all), beforePause);
  AudioStream::SetPaused(false);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < 8; i += 2) {
    while (!all[i]->stream->HasEnded() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(all[i]->stream->HasEnded()) << i;
    const std::size_t frames = kSeconds * AudioDevice::kLoopbackFrequency;
    EXPECT_EQ(all[i]->fed, frames) << i << " is fed once, whole";
  }
  for (int i = 3; i < 8; i += 2) {
    EXPECT_FALSE(all[i]->stream->HasEnded()) << i;
    EXPECT_GT(all[i]->fed, kSeconds * AudioDevice::kLoopbackFrequency) << i << " goes round";
  }
  // The device closes under the rest, which go after it.
  AudioDevice::Close();
  all.clear();
}

}  // namespace
}  // namespace sandfin
