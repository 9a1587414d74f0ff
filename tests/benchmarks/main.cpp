/*
 * Sets up the data folder, the content and the app's registration before it runs the benchmarks
 * that the command line selects, then shuts the frame loop down.
 */
#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "engine/platform/application.h"
#include "engine/scene/content.h"
#include "engine/scene/frame_loop.h"
#include "support/source_tree.h"

int main(int argc, char** argv) {
  using namespace sandfin;
  Application::Current().dataFolder = SourceTree() / "build/benchmark-data";
  Content::Mount(SourceTree() / "content");
  Content::Mount(SourceTree() / "tests/content");
  RegisterApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  FrameLoop::Shutdown();
}
