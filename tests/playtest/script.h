#pragma once

#include <deque>
#include <filesystem>

#include "engine/core/random.h"
#include "playtest/frame_record.h"
#include "playtest/tester.h"

namespace sandfin {

/// Plays script files on the running app; tests/playthroughs/README.md lists their lines.
class Script : public Object {
 public:
  struct Settings {
    std::filesystem::path out = ".";
    bool drawsEveryFrame = true;
    int seed = 1;
  };

  explicit Script(Settings settings);

  /// Throws `PlayError`, naming the line.
  void Play(const std::filesystem::path& file);

  /// Takes the `expect` lines at the head of the file before the app starts, so that they also
  /// cover what the first scene loads.
  void ExpectFromStart(const std::filesystem::path& file);

  /// Throws `PlayError` when the log has had an error or an exception that no line expected.
  void CheckLog();

 private:
  using Words = std::vector<std::string>;

  void PlayLine(const Words& words, const std::filesystem::path& file);
  void Step(bool draw);
  void OnLogged(const LogEntry& entry);
  void UntilLog(const std::string& text);
  void Shot(const std::string& name);

  Settings _settings;
  Tester _tester{[this] { Step(_settings.drawsEveryFrame); }};
  RandomSequence _random;
  FrameRecord _frames;
  std::deque<std::string> _unread;  ///< The log since what `until-log` last found.
  std::vector<std::string> _expected;
  std::string _failure;
  bool _hasLoaded = false;
};

}  // namespace sandfin
