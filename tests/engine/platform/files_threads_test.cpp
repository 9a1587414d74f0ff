// These also run under ThreadSanitizer, in a program with little more than the engine's core.

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

TEST(FileWriter, FilesAskedForWhileItWritesEndWithTheNewestBytesThroughAStopInBetween) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("file-writer-" + std::to_string(getpid()));
  std::vector<Task<std::optional<std::string>>> writes;
  for (int round = 0; round < 30; ++round) {
    for (int file = 0; file < 3; ++file) {
      writes.push_back(Files::WriteInBackground(folder / Format("{}", file),
                                                Format("file {}, round {}", file, round)));
    }
    // What was asked for before is written, and the next write starts the thread again.
    if (round == 15) Files::FinishBackgroundWrites();
  }
  std::filesystem::create_directories(folder / "taken");
  writes.push_back(Files::WriteInBackground(folder / "taken", "a folder has the name"));
  Files::FinishBackgroundWrites();
  Wait::ResumeDue(WaitPoint::AfterFrameHooks);

  for (std::size_t i = 0; i + 1 < writes.size(); ++i) {
    ASSERT_TRUE(writes[i].IsDone()) << i;
    EXPECT_EQ(writes[i].Result(), std::nullopt) << i;
  }
  ASSERT_TRUE(writes.back().IsDone());
  EXPECT_NE(writes.back().Result(), std::nullopt) << "the failure is told";
  for (int file = 0; file < 3; ++file) {
    EXPECT_EQ(Files::Read(folder / Format("{}", file)), Format("file {}, round 29", file));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sandfin
