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

TEST_F(ContentCheckTest, PassesTheDefaultPack) {
  const ShellResult result = Check(SourceTree() / "content");
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(ContentCheckTest, NamesTheFileOfEveryKindOfMistake) {
  const std::map<std::string, const char*> mistakes{
      {"wrong_key", R"({"BoxCollider": {"sise": 1}})"},
      {"wrong_sound", R"({"RectTransform": {}, "TervaneButton": {"audioClipId": "BUTON"}})"},
      {"wrong_text",
       R"({"RectTransform": {}, "LocalisedRichTextBinder": {"key": "NO_SUCH_TEXT"}})"},
      {"wrong_object", R"({"LevelStage": {"_exit": "Nowhere"}})"},
      {"wrong_file", R"({"RectTransform": {}, "Image": {"sprite": "art/wrong_file.svg"}})"}};
  const std::filesystem::path pack = DataFolder() / "pack";
  std::filesystem::create_directories(pack);
  std::filesystem::copy(SourceTree() / "content", pack, std::filesystem::copy_options::recursive);
  for (const auto& [name, json] : mistakes)
    Files::Write(pack / "templates" / (name + ".json"), json);

  const ShellResult result = Check(pack);
  EXPECT_EQ(result.status, 1);
  for (const auto& [name, json] : mistakes) EXPECT_THAT(result.output, testing::HasSubstr(name));
}

}  // namespace
}  // namespace sandfin
