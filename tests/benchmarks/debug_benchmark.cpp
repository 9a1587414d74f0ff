#include <benchmark/benchmark.h>

#include "debug/logging/debug_log_serializer.h"
#include "debug/menu/debug_menu.h"
#include "debug/profiler/main_profiler.h"
#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

/// An empty frame, without and with the hidden menu, the idle profiler and the log file.
void HiddenDebugTools(benchmark::State& state) {
  const Ref<SceneObject> tools = SceneObject::Create("DebugTools");
  if (state.range(0)) {
    std::filesystem::create_directories(Application::DataFolder());
    tools->AddComponent<DebugMenu>();
    tools->AddComponent<DebugLogSerializer>();
    MainProfiler::_pInstance();
  }
  for (auto _ : state) FrameLoop::Step(1.0 / 60, /*draw=*/false);
  Destroy(tools);
  FrameLoop::Step(1.0 / 60, /*draw=*/false);
}
BENCHMARK(HiddenDebugTools)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sandfin
