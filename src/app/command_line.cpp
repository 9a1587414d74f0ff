#include "app/command_line.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "sandfin";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/sandfin";
}

/// The pack lies in share/ when the game is installed, and two folders up in a build tree.
fs::path DefaultContent() {
  const fs::path folder = Application::ProgramFolder();
  const fs::path installed = folder.parent_path() / "share/sandfin/content";
  return fs::is_directory(installed) ? installed : folder.parent_path().parent_path() / "content";
}

fs::path ParseFolder(const std::string& text, bool mustExist) {
  std::error_code ignored;
  if (!fs::is_directory(text, ignored) && (mustExist || fs::exists(text, ignored))) {
    throw UsageError(Format("\"{}\" is no folder", text));
  }
  return fs::absolute(text);
}

/// Two copies on one folder would write their saves and logs over each other's, so a second one
/// stops, as does one on a folder that cannot be locked. Where nothing can be written, such as in
/// a read-only folder, nothing can be lost either, and the game plays on as it does when a save
/// fails.
bool HoldDataFolder() {
  const fs::path& folder = Application::DataFolder();
  try {
    if (Files::LockForThisProcess(folder)) return true;
    Log::Error(
        "Another copy of Sandfin is using {}: close it first, or give this one another "
        "--data-dir.",
        folder);
    return false;
  } catch (const FileError& error) {
    if (!Files::IsWritable(folder)) {
      Log::Warning("{}. Nothing can be saved there.", error.what());
      return true;
    }
    Log::Error(
        "{}, so nothing would stop a second copy from using it: give this one another "
        "--data-dir.",
        error.what());
    return false;
  }
}

}  // namespace

std::vector<std::string> ParseCommandLine(std::span<char* const> arguments,
                                          std::span<const Option> options) {
  std::vector<std::string> others;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string word = arguments[i];
    if (!word.starts_with('-')) {
      others.push_back(word);
      continue;
    }
    const auto option = std::ranges::find(options, word, &Option::name);
    if (option == options.end()) throw UsageError("unknown option " + word);
    const bool takesValue = !option->valueName.empty();
    const std::string value = takesValue && ++i < arguments.size() ? arguments[i] : "";
    if (takesValue && value.empty()) throw UsageError(word + " needs a " + option->valueName);
    try {
      option->apply(value);
    } catch (const UsageError& error) {
      throw UsageError(Format("{}: {}", word, error.what()));
    }
  }
  return others;
}

int RunProgram(const char* name, int (*program)(std::span<char* const>), int argc, char** argv) {
  // With a fixed threshold, the memory of a freed picture goes back to the system.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  try {
    return program({argv + 1, argv + argc});
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
  }
}

std::string DescribeOptions(std::span<const Option> options) {
  std::string text;
  for (const Option& option : options) {
    text += Format("  {:<21}{}\n", option.name + " " + option.valueName, option.help);
  }
  return text;
}

Vec2Int ParseSize(const std::string& text) {
  constexpr int kLargest = 16384;
  const std::vector<std::string> sides = Split(text, "x");
  const Vec2Int size(ParseNumber<int>(sides.front()).value_or(0),
                     ParseNumber<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || glm::clamp(size, 1, kLargest) != size) {
    throw UsageError(Format("\"{}\" is no size such as 1280x720", text));
  }
  return size;
}

std::vector<Option> LaunchSettings::Options() {
  return {
      {"--data-dir", "DIR", "where progress and settings are kept",
       [this](const std::string& value) { dataFolder = ParseFolder(value, false); }},
      {"--content", "DIR", "play another content pack",
       [this](const std::string& value) { content = ParseFolder(value, true); }},
      {"--size", "WxH", "the window's size in pixels (default 1280x720)",
       [this](const std::string& value) { size = ParseSize(value); }},
      {"--scene", "NAME", "begin with this scene",
       [this](const std::string& value) { scene = value; }},
  };
}

bool LaunchSettings::Apply() const {
  Application::Current().dataFolder = dataFolder.empty() ? DefaultDataFolder() : dataFolder;
  // A folder that cannot be made is reported by each save, and the game plays on.
  std::error_code ignored;
  fs::create_directories(Application::DataFolder(), ignored);
  if (!HoldDataFolder()) return false;
  Content::Mount(content.empty() ? DefaultContent() : content);
  Content::Project();
  Display::SetSize(size);
  return true;
}

std::string LaunchSettings::FirstScene() const {
  if (scene.empty()) return Content::Project().startScene;
  if (!Scenes::Exists(scene)) throw UsageError(Format("--scene: there is no scene \"{}\"", scene));
  return scene;
}

}  // namespace sandfin
