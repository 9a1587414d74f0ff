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
  const std::string refusal = Format(
      "Error: Another copy of Sandfin is using {}: close it first, or give this one another "
      "--data-dir. Status 1.\n",
      DataFolder());
  EXPECT_EQ(result.output, refusal + refusal + "The first plays on.\nA copy after it: status 0.\n");
}

}  // namespace
}  // namespace sandfin
