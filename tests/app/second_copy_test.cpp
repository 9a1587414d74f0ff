/*
 * Runs the built programs from shell scripts and checks what they print and return when a data
 * folder is already in use or cannot be locked. The first two tests start a game in the
 * background, wait until its log has content, and only then start others on the same folder. The
 * third needs no other copy: it changes the folder's mode and runs playtest once.
 */
#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/shell.h"
#include "support/source_tree.h"

namespace sandfin {
namespace {

using SecondCopyTest = EngineTest;

TEST_F(SecondCopyTest, StopsOnAFolderInUseAndLeavesTheFirstAloneUntilItEndsHoweverItEnds) {
  Files::Write(DataFolder() / "quit.play", "quit\n");
  // The first copy draws in a window that no one sees, and has the folder once it logs.
  const ShellResult result = RunShell(Format(R"(
      SDL_VIDEODRIVER=offscreen '{0}/sandfin' --data-dir '{1}' >'{1}/first.txt' 2>&1 & first=$!
      for i in $(seq 600); do [ -s '{1}/AppLog.txt' ] && break; sleep 0.1; done
      second() {{ out=$("$@" 2>&1); echo "$out Status $?."; }}
      second '{0}/sandfin' --data-dir '{1}'
      second '{0}/playtest' --data-dir '{1}' --no-render '{1}/quit.play'
      kill -0 $first && echo "The first plays on."
      {{ kill -9 $first; wait $first; }} 2>/dev/null
      '{0}/playtest' --data-dir '{1}' --no-render '{1}/quit.play' >/dev/null 2>&1
      echo "A copy after it: status $?.")",
                                             BuildTree(), DataFolder()));
  // `second` captures the output with $(...), which drops the final newline, so the status follows
  // on the same line. The next test lets the output through, and finds the status on a line of its
  // own.
  const std::string refusal = Format(
      "Error: Another copy of Sandfin is using {}: close it first, or give this one another "
      "--data-dir. Status 1.\n",
      DataFolder());
  // The refusal comes twice, once from sandfin and once from playtest. Since kill -9 leaves the
  // first copy no chance to tidy up, the final status 0 shows that its hold on the folder ends
  // with the process.
  EXPECT_EQ(result.output, refusal + refusal + "The first plays on.\nA copy after it: status 0.\n");
}

TEST_F(SecondCopyTest, StopsWhateverStandsAtTheNameOfTheLockFileOfEarlierReleases) {
  // The script completes each command with the path of in_use.lock, so "ln -s nowhere" leaves a
  // dangling link at that name.
  const std::pair<const char*, const char*> cases[] = {
      {"a file", "touch"},
      {"a folder", "mkdir"},
      {"a link to nowhere", "ln -s nowhere"},
      {"a link to a file elsewhere", "ln -s /dev/null"},
      {"a FIFO", "mkfifo"},
  };
  for (const auto& [name, make] : cases) {
    // Each case has its own folder, because an AppLog.txt left by the case before would end the
    // wait before the first copy is up.
    const std::filesystem::path folder = DataFolder() / name;
    std::filesystem::create_directories(folder);
    const ShellResult result = RunShell(Format(R"(
        {2} '{1}/in_use.lock'
        SDL_VIDEODRIVER=offscreen '{0}/sandfin' --data-dir '{1}' >/dev/null 2>&1 & first=$!
        for i in $(seq 600); do [ -s '{1}/AppLog.txt' ] && break; sleep 0.1; done
        '{0}/sandfin' --data-dir '{1}' 2>&1; echo "Status $?."
        kill -0 $first && echo "The first plays on."
        {{ kill -9 $first; wait $first; }} 2>/dev/null)",
                                               BuildTree(), folder, make));
    EXPECT_EQ(result.output,
              Format("Error: Another copy of Sandfin is using {}: close it first, or "
                     "give this one another --data-dir.\nStatus 1.\n"
                     "The first plays on.\n",
                     folder))
        << name;
  }
}

TEST_F(SecondCopyTest, StopsOnAFolderThatCannotBeLockedUnlessNothingCanBeSavedThere) {
  // The play lies outside the folder under test and is reached through "..", which takes only the
  // right to search that both modes leave.
  Files::Write(DataFolder() / "quit.play", "expect Permission denied\nquit\n");
  // Mode 300 allows writing but not reading, so files could still be saved without a lock, and the
  // program must stop with 1. Mode 100 allows neither, so there is nothing for two copies to
  // spoil, and it goes on and ends with 0.
  const struct {
    const char* mode;
    const char* logged;
    int status;
  } cases[] = {
      {"300", "Permission denied, so nothing would stop a second copy from using it", 1},
      {"100", "Permission denied. Nothing can be saved there.", 0},
  };
  for (const auto& [mode, logged, status] : cases) {
    const std::filesystem::path folder = DataFolder() / mode;
    std::filesystem::create_directories(folder);
    // Root may read any folder, unless it gives that right up.
    const ShellResult result = RunShell(Format(R"(
        chmod {2} '{1}'
        [ $(id -u) = 0 ] && asUser="setpriv --bounding-set -dac_override,-dac_read_search"
        $asUser '{0}/playtest' --data-dir '{1}' --no-render '{1}/../quit.play'; status=$?
        chmod 700 '{1}'
        exit $status)",
                                               BuildTree(), folder, mode));
    EXPECT_THAT(result.output, testing::HasSubstr(Format("Could not open {}: {}", folder, logged)))
        << mode;
    EXPECT_EQ(result.status, status) << mode << ": " << result.output;
  }
}

}  // namespace
}  // namespace sandfin
