#pragma once

#include <filesystem>
#include <fstream>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Copies the run's log to "AppLog.txt" in the data folder. A second one would replace that file.
class DebugLogSerializer : public Component {
 public:
  static constexpr std::string_view LOG_TAG = "[DebugLogSerializer] ";
  static constexpr std::string_view NEW_LINE = "\r\n";

  /// Ends the file with a line that names the occasion. Later messages are dropped.
  void FinaliseLog(std::string_view endOfFile);

  static inline std::filesystem::path _sLogFilePath;

 private:
  void OnCreate() override;
  void OnLateFrame() override { _logFileStream.flush(); }
  void OnAppPause() override { WriteAndFlush("Application was paused!"); }
  void OnAppQuit() override { FinaliseLog("OnAppQuit"); }
  void OnDestroy() override { FinaliseLog("OnDestroy"); }

  void OnLogged(const LogEntry& entry);
  void WriteEntry(std::string_view message, std::string_view caller = {});
  void WriteAndFlush(std::string_view message);

  std::ofstream _logFileStream;
};

}  // namespace sandfin
