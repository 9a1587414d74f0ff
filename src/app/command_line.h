#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace sandfin {

/// The command line is wrong. The message is one line that says where.
class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// One option of a program. It takes a value when it names one.
struct Option {
  std::string name;
  std::string valueName;
  std::string help;
  std::function<void(const std::string& value)> apply;
};

/// Applies the options, and gives the arguments that are none. Throws `UsageError`.
std::vector<std::string> ParseCommandLine(std::span<char* const> arguments,
                                          std::span<const Option> options);

/// Gives the program's exit status. What it throws is printed as one line, and gives status 2 for a
/// `UsageError` and 1 for anything else.
int RunProgram(const char* name, int (*program)(std::span<char* const>), int argc, char** argv);

/// A line for each option.
std::string DescribeOptions(std::span<const Option> options);

/// What the game and the scripted player are both told.
struct LaunchSettings {
  std::vector<Option> Options();

  /// Makes the data folder the app's and mounts the pack. Throws `DataError` without a pack. False,
  /// having logged why, when another copy of the game has the data folder, which it keeps until it
  /// ends.
  [[nodiscard]] bool Apply() const;

  /// The scene that was asked for, else the pack's. Throws `UsageError` when there is none such.
  std::string FirstScene() const;

  std::filesystem::path dataFolder;
  std::filesystem::path content;
  Vec2Int size{1280, 720};
  std::string scene;
};

/// Reads "1280x720". Throws `UsageError`.
Vec2Int ParseSize(const std::string& text);

}  // namespace sandfin
