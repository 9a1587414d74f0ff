#include <benchmark/benchmark.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/fog/manager.h"
#include "game/fog/revealer.h"

namespace sandfin::FoW {
namespace {

/// A cycle of a 256 x 256 map with 16 revealers like the shark's, among the seabed's rock walls.
/// The argument is the number of workers, and `main_ms` what the main thread spends on a cycle.
void FogCycle(benchmark::State& state) {
  Scenes::Load("Seabed");
  FrameLoop::Step(1.0 / 60, /*draw=*/false);
  const Ref<SceneObject> object = SceneObject::Create("Fog");
  const Ref<FogOfWarManager> fog = object->AddComponent<FogOfWarManager>();
  fog->_mapResolution = {256, 256};
  fog->_mapSize = 256;
  fog->_mapOffset = {0, 90};
  fog->_fadeDuration = 0.3F;
  fog->lineOfSightAntiAliasing = true;
  fog->threads = state.range(0);
  fog->_isMultithreaded = fog->threads > 0;
  fog->Reinitialize();
  for (int i = 0; i < 16; ++i) {
    const Ref<FogOfWarRevealer> revealer = object->AddComponent<FogOfWarRevealer>();
    revealer->offset = Vec3(0, 1.2F, i * 13 - 10);
    revealer->circleRadius = 12;
    revealer->innerRadius = 0.6F;
    revealer->lineOfSightMask = LayerMask::Only(0);
    revealer->multithreading = true;
  }

  const auto levelUsesFog = std::exchange(FogOfWarManager::levelUsesFog, [] { return true; });
  bool isCombined = false;
  fog->onRenderFogTexture.Subscribe([&] { isCombined = true; });
  std::vector<double> times;
  for (auto _ : state) {
    double spent = 0;
    while (!std::exchange(isCombined, false)) {
      std::this_thread::sleep_for(FogOfWarThreadPool::sleepTime);
      const Stopwatch stopwatch;
      static_cast<Component&>(*fog).OnFrame();
      spent += stopwatch.Milliseconds();
    }
    times.push_back(spent);
  }
  FogOfWarManager::levelUsesFog = levelUsesFog;
  std::ranges::sort(times);
  state.counters["main_ms"] = times[times.size() / 2];
}
BENCHMARK(FogCycle)->Arg(0)->Arg(2)->Arg(4)->Arg(8)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandfin::FoW
