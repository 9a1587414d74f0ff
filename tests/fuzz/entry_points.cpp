// What libFuzzer calls. tools/fuzz names the target and a scratch folder in the environment.

#include "app/registration.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/application.h"
#include "engine/scene/content.h"
#include "engine/scene/frame_loop.h"
#include "fuzz/targets.h"
#include "support/source_tree.h"

namespace {

// Null until LLVMFuzzerInitialize has found the target; libFuzzer runs that function before it
// passes the first input.
sandfin::FuzzTarget target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace sandfin;
  const char* name = std::getenv("SANDFIN_FUZZ_TARGET");
  const char* folder = std::getenv("SANDFIN_FUZZ_FOLDER");
  // Checked up front, because at() below throws for an unknown name.
  if (!name || !folder || !FuzzTargets().contains(name)) {
    std::fputs("Run this through tools/fuzz, with the name of a target.\n", stderr);
    std::exit(2);
  }
  target = FuzzTargets().at(name);

  Application::Current().dataFolder = folder;
  Content::Mount(SourceTree() / "content");
  // The data folder is mounted as content too, so that a file which a target plants there can be
  // loaded by its name.
  Content::Mount(folder);
  Log::SetConsole(Log::Console::Silent);
  // A logged exception never gets back to libFuzzer, so abort turns it into a crash that it
  // reports.
  Log::OnLogged().Subscribe([](const LogEntry& entry) {
    if (entry.type != LogType::Exception) return;
    std::fprintf(stderr, "An exception reached the frame loop: %s\n", entry.message.c_str());
    std::abort();
  });
  RegisterApp();
  FrameLoop::Start({});

  // Ends at exit, before any static does.
  thread_local const ScopeExit shutdown(FrameLoop::Shutdown);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  // Nothing is caught here, so an exception from a target ends the process.
  target({bytes, size});
  return 0;
}
