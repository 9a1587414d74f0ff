#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/text.h"

namespace sandfin {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
  std::string message;
  std::string trace;  ///< Two lines: the log's own entry point, then its caller.
  LogType type = LogType::Log;

  bool IsFailure() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The text or format of a message, with the place that logs it.
struct LogText {
  template <std::convertible_to<std::string_view> Text>
  LogText(const Text& text, std::source_location caller = std::source_location::current())
      : text(text), caller(caller) {}

  std::string_view text;
  std::source_location caller;
};

/// Messages may be logged from any thread. With arguments the text is a `Format` string; without,
/// it is taken as it stands.
namespace Log {

/// Raised on the main thread for every message.
Event<const LogEntry&>& OnLogged();

enum class Console { Silent, Problems, Everything };
void SetConsole(Console console);

void Write(LogType type, std::string message, const std::source_location& caller);

template <class... Args>
void Message(LogType type, const LogText& format, const Args&... args) {
  Write(type, sizeof...(args) > 0 ? Format(format.text, args...) : std::string(format.text),
        format.caller);
}

void Info(const LogText& format, const auto&... args) { Message(LogType::Log, format, args...); }

void Warning(const LogText& format, const auto&... args) {
  Message(LogType::Warning, format, args...);
}

void Error(const LogText& format, const auto&... args) { Message(LogType::Error, format, args...); }

/// Logs a caught exception. A cancellation is no failure, and logs nothing.
void Exception(const std::exception_ptr& error, std::string_view context = {},
               std::source_location caller = std::source_location::current());

}  // namespace Log

/// Runs the action, and logs what it throws so that the frame can go on.
void Guarded(const auto& action, std::source_location caller = std::source_location::current()) {
  try {
    action();
  } catch (...) {
    Log::Exception(std::current_exception(), {}, caller);
  }
}

}  // namespace sandfin
