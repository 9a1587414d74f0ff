/*
 * Runs the built game with various arguments and checks its exit status and its message.
 */
#include "support/engine_test.h"
#include "support/shell.h"
#include "support/source_tree.h"

namespace sandfin {
namespace {

using CommandLineTest = EngineTest;
using testing::HasSubstr;

TEST_F(CommandLineTest, AnswersOrRefusesInOneLine) {
  // Status 0 is an answer, 2 an argument that is refused, and 1 a start that fails after the
  // arguments were accepted, as with an existing folder that holds no project.
  const struct {
    std::string arguments;
    int status;
    const char* message;
  } cases[] = {
      {"--version", 0, "Sandfin 1."},
      {"--fast", 2, "unknown option --fast"},
      {"level1", 2, "unexpected argument level1"},
      {"--size", 2, "--size needs a WxH"},
      {"--size 0x720", 2, "--size: \"0x720\" is no size"},
      {"--content /nowhere", 2, "--content: \"/nowhere\" is no folder"},
      {"--scene Atlantis", 2, "there is no scene \"Atlantis\""},
      {"--content " + DataFolder().native(), 1, "project.json: there is no such file"},
      {"", 1, "There is no display"},
  };
  for (const auto& [arguments, status, message] : cases) {
    // The environment denies the game a display, so no case can go on to open a window.
    const ShellResult result =
        RunShell(Format("DISPLAY= SDL_VIDEODRIVER=x11 '{}/sandfin' --data-dir '{}' {}", BuildTree(),
                        DataFolder(), arguments));
    EXPECT_EQ(result.status, status) << arguments;
    EXPECT_THAT(result.output, HasSubstr(message));
    // One newline means that the message stands alone, with no usage text or log around it.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

}  // namespace
}  // namespace sandfin
