/*
 * Writes log entries to a file, each as the message, the caller's line if the trace has one, and a
 * blank line. OnCreate opens the file, and entries then go through WriteEntry, which first checks
 * the file's bound and the room on the disk. The open stream is the sign that logging goes on:
 * Stop and FinaliseLog close it, and WriteEntry then returns at once.
 */
#include "debug/logging/debug_log_serializer.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

/// The room kept for the line that ends a file at its bound.
constexpr std::size_t kRoomForTheLastLine = 100;

/// How often the room on the disk is looked at, in bytes written, after the first message.
constexpr std::size_t kRoomCheckedEvery = 64 << 10;

}  // namespace

void DebugLogSerializer::OnCreate() {
  _sLogFilePath = Application::DataFolder() / "AppLog.txt";
  Log::Info("{}Log file path: {}", LOG_TAG, _sLogFilePath);
  Log::OnLogged().Subscribe(this, &DebugLogSerializer::OnLogged);
  _logFileStream.open(_sLogFilePath, std::ios::binary);
  if (!_logFileStream.is_open()) Log::Warning("{}Cannot write {}", LOG_TAG, _sLogFilePath);
}

void DebugLogSerializer::OnLogged(const LogEntry& entry) {
  const std::vector<std::string> trace = Split(entry.trace, "\n");
  // The second line of the trace serves as the caller, and a trace of one line gives none.
  WriteEntry(entry.message, trace.size() > 1 ? trace[1] : "");
  // Flushed at once, since the program may not live to the next OnLateFrame.
  if (entry.type == LogType::Exception) WriteAndFlush("Exception detected! Flushing log file!");
}

void DebugLogSerializer::WriteEntry(std::string_view message, std::string_view caller) {
  if (!_logFileStream.is_open()) return;
  const std::size_t size =
      message.size() + (caller.empty() ? 0 : caller.size() + NEW_LINE.size()) + 2 * NEW_LINE.size();
  if (_written + size > kLargestLog - kRoomForTheLastLine) {
    return Stop(Format("The log has reached its bound of {} MB", kLargestLog >> 20));
  }
  // The disk is asked only when a write crosses a multiple of 65,536 bytes: 600 bytes after 65,000
  // take the quotient from 0 to 1.
  const bool isRoomChecked =
      _written == 0 || _written / kRoomCheckedEvery != (_written + size) / kRoomCheckedEvery;
  if (isRoomChecked && Files::RoomOnDisk(_sLogFilePath.parent_path()) < kRoomLeftToProgress) {
    return Stop(Format("The disk has less than {} MB free, which is left to progress",
                       kRoomLeftToProgress >> 20));
  }
  _written += size;
  _logFileStream << message << NEW_LINE;
  if (!caller.empty()) _logFileStream << caller << NEW_LINE;
  _logFileStream << NEW_LINE;
}

void DebugLogSerializer::Stop(std::string_view reason) {
  _logFileStream << reason << ": later messages are left out." << NEW_LINE;
  _logFileStream.close();
}

void DebugLogSerializer::WriteAndFlush(std::string_view message) {
  WriteEntry(message);
  _logFileStream.flush();
}

void DebugLogSerializer::FinaliseLog(std::string_view endOfFile) {
  // Quitting and destruction both lead here, and the second call finds the stream closed and adds
  // no line.
  WriteEntry(Format("External Message Handler destroyed [{}]", endOfFile));
  _logFileStream.close();
}

}  // namespace sandfin
