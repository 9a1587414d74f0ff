#pragma once

#include <filesystem>
#include <fstream>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Copies the run's log to "AppLog.txt" in the data folder. A second one would replace that file.
/// The file stops growing at a bound, or where the disk is nearly full, with a line that says so,
/// as the disk is shared with saves.
class DebugLogSerializer : public Component {
 public:
  static constexpr std::string_view LOG_TAG = "[DebugLogSerializer] ";
  static constexpr std::string_view NEW_LINE = "\r\n";

  /// What the file holds at most, a long run's worth.
  static constexpr std::size_t kLargestLog = 4 << 20;
  /// What the file leaves free on the disk, for progress.
  static constexpr std::uintmax_t kRoomLeftToProgress = 1 << 20;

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
  /// Ends the file with the reason, after which nothing more is written.
  void Stop(std::string_view reason);

  std::ofstream _logFileStream;
  std::size_t _written = 0;  ///< Bytes in the file.
};

}  // namespace sandfin
