/*
 * Runs the `playtest` program's content check on the default pack and on damaged copies of it. The
 * default pack must pass, and each damaged copy must fail with a message that names the culprit.
 * For faults outside the shaders, the game itself is then played on the same copy, to compare what
 * the check reports with what a player would meet.
 */
#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/shell.h"
#include "support/source_tree.h"

namespace sandfin {
namespace {

using ContentCheckTest = EngineTest;

ShellResult Check(const std::filesystem::path& pack) {
  return RunShell(Format("'{}/playtest' --check-content '{}'", BuildTree(), pack));
}

std::string Original(const std::string& file) {
  return Files::Read(SourceTree() / "content" / file);
}

// Cuts a file in the middle, which keeps its beginning intact, so that the fault shows only to a
// reader that goes further than the opening bytes.
std::string FirstHalf(const std::string& file) {
  const std::string text = Original(file);
  return text.substr(0, text.size() / 2);
}

TEST_F(ContentCheckTest, PassesTheDefaultPack) {
  const ShellResult result = Check(SourceTree() / "content");
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(ContentCheckTest, NamesTheFileOfEveryKindOfMistake) {
  // Each key becomes the name of a template file, and it is also what the output is searched for.
  const std::map<std::string, const char*> mistakes{
      {"wrong_key", R"({"BoxCollider": {"sise": 1}})"},
      {"wrong_sound", R"({"RectTransform": {}, "TervaneButton": {"audioClipId": "BUTON"}})"},
      {"wrong_text",
       R"({"RectTransform": {}, "LocalisedRichTextBinder": {"key": "NO_SUCH_TEXT"}})"},
      {"wrong_object", R"({"LevelStage": {"_exit": "Nowhere"}})"},
      {"wrong_file", R"({"RectTransform": {}, "Image": {"sprite": "art/wrong_file.svg"}})"}};
  const std::filesystem::path pack = DataFolder() / "pack";
  std::filesystem::create_directories(pack);
  // The mistakes go into a copy of the whole pack, so the source tree stays untouched and the rest
  // of the content is sound.
  std::filesystem::copy(SourceTree() / "content", pack, std::filesystem::copy_options::recursive);
  for (const auto& [name, json] : mistakes)
    Files::Write(pack / "templates" / (name + ".json"), json);

  const ShellResult result = Check(pack);
  EXPECT_EQ(result.status, 1);
  // All the mistakes lie in one pack, so the check has to carry on after the first one to name
  // them all.
  for (const auto& [name, json] : mistakes) EXPECT_THAT(result.output, testing::HasSubstr(name));
}

TEST_F(ContentCheckTest, ReportsWhatTheGameTripsOnWhileTheGamePlaysOnWhereItCan) {
  struct Fault {
    std::string file;
    std::optional<std::string> text;  ///< None removes the file.
    std::string named;                ///< What the check's message says.
    bool canPlay;                     ///< Whether the game starts all the same.
  };
  // Text put after this line is compiled only where GOLD is defined, so the check finds the fault
  // only if it builds that variant too.
  const std::string gold = "#ifdef GOLD\n";
  // Only the missing start scene keeps the game from starting. A shader's message gives the shader
  // first and then the file where the error lies, which differ when the fault is in water.glsl.
  // The sound is broken in two ways: once at full length with nothing but zero bytes, once cut
  // short.
  const std::vector<Fault> faults{
      {"scenes/Start.json", std::nullopt, "project.json: startScene", false},
      {"shaders/water.glsl", Original("shaders/water.glsl") + "float broken( {\n",
       "shaders/prop.glsl: shaders/water.glsl:", true},
      {"shaders/prop.glsl", ReplaceAll(Original("shaders/prop.glsl"), gold, gold + "nonsense;\n"),
       "shaders/prop.glsl: shaders/prop.glsl:", true},
      {"art/backgrounds/hero_shark.svg", FirstHalf("art/backgrounds/hero_shark.svg"),
       "art/backgrounds/hero_shark.svg: is cut short", true},
      {"sounds/button.ogg", std::string(Original("sounds/button.ogg").size(), '\0'),
       "sounds/button.ogg: is no sound", true},
      {"sounds/button.ogg", FirstHalf("sounds/button.ogg"), "sounds/button.ogg: is no sound",
       true}};
  // The button sounds when it is tapped, and the front end shows the picture.
  const std::filesystem::path script = DataFolder() / "play.play";
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const Fault& fault = faults[i];
    // Numbered rather than named after the file, because two faults concern the same sound.
    const std::filesystem::path pack = DataFolder() / Format("pack{}", i);
    std::filesystem::create_directories(pack);
    std::filesystem::copy(SourceTree() / "content", pack, std::filesystem::copy_options::recursive);
    // For a fault without text, this removal is the whole fault; otherwise the file is written
    // again just below.
    std::filesystem::remove(pack / fault.file);
    if (fault.text) Files::Write(pack / fault.file, *fault.text);

    const ShellResult check = Check(pack);
    EXPECT_EQ(check.status, 1) << fault.named;
    EXPECT_THAT(check.output, testing::HasSubstr(fault.named));

    // What a broken shader does in the game is for the tests of drawing.
    if (fault.file.starts_with("shaders/")) continue;
    // The script names the damaged file, then taps the button and waits a second, so that both the
    // picture and the sound have been called for before it quits.
    Files::Write(script, Format("expect {}\ntap BtnPlay\nwait 1\nquit\n", fault.file));
    const ShellResult game = RunShell(
        Format("'{}/playtest' --no-render --content '{}' '{}'", BuildTree(), pack, script));
    // The check fails for every fault, but the game may still end with 0, as long as its output
    // names the file.
    EXPECT_EQ(game.status, fault.canPlay ? 0 : 1) << game.output;
    EXPECT_THAT(game.output, testing::HasSubstr(fault.file));
  }
}

}  // namespace
}  // namespace sandfin
