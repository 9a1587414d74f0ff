/*
 * Turns a message into an entry, prints it on the calling thread as far as the console level
 * allows, then raises it on the main thread: directly when already there, otherwise through the
 * posted queue. Listeners therefore run on one thread, but may hear of a worker's message later
 * than it was printed.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <filesystem>

#include "engine/core/cancellation.h"
#include "engine/core/main_thread.h"
#include "engine/core/scope_exit.h"

namespace sandfin::Log {
namespace {

std::atomic<Console> consoleLevel = Console::Problems;

void Print(const LogEntry& entry) {
  if (consoleLevel == Console::Silent) return;
  if (entry.type == LogType::Log) {
    if (consoleLevel == Console::Everything) std::fprintf(stderr, "%s\n", entry.message.c_str());
    return;
  }
  std::fprintf(stderr, "%s: %s\n", EnumName(entry.type).c_str(), entry.message.c_str());
}

/// What a listener logs is printed but not raised again, which would never end.
void Notify(const LogEntry& entry) {
  // Needs no atomic, because Write calls or posts this for the main thread only.
  static bool isNotifying = false;
  if (isNotifying) return;
  isNotifying = true;
  const ScopeExit done([] { isNotifying = false; });
  // A listener that throws does not disturb the code that logged. Its exception comes back through
  // Write while the flag is set, so it is printed and goes no further.
  Guarded([&] { OnLogged().Raise(entry); });
}

}  // namespace

Event<const LogEntry&>& OnLogged() {
  // Never freed, because destructors of other statics may log.
  static auto* event = new Event<const LogEntry&>;
  return *event;
}

void SetConsole(Console console) { consoleLevel = console; }

void Write(LogType type, std::string message, const std::source_location& caller) {
  const std::filesystem::path file = caller.file_name();
  LogEntry entry{
      std::move(message),
      Format("Log::Write\n{} (at {}:{})\n", caller.function_name(), file.filename(), caller.line()),
      type};
  Print(entry);
  if (MainThread::IsCurrent()) {
    Notify(entry);
  } else {
    MainThread::Post([entry = std::move(entry)] { Notify(entry); });
  }
}

void Exception(const std::exception_ptr& error, std::string_view context,
               std::source_location caller) {
  std::string message = "An unknown exception was thrown.";
  try {
    // Rethrowing is what lets the handlers tell the type. Cancelled is tested first, so it returns
    // silently whatever it derives from.
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return;
  } catch (const std::exception& exception) {
    message = exception.what();
  } catch (...) {
  }
  Write(LogType::Exception, context.empty() ? message : Format("{}: {}", context, message), caller);
}

}  // namespace sandfin::Log
