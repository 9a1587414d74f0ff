/*
 * Measures the engine's standing costs: a frame in which no component has anything to do, and
 * following a Ref to its object.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace sandfin {
namespace {

struct Idler : Component {
  void OnFrame() override {}
  // The delay is so long that the task is still waiting when the benchmark ends.
  Task<> Doze() { co_await Delay(1e9F); }
};

/// 5,000 components with an empty frame hook, and 1,000 waiting tasks.
void IdleFrame(benchmark::State& state) {
  const Ref<SceneObject> root = SceneObject::Create("Idlers");
  for (int i = 0; i < 5000; ++i) {
    const Ref<Idler> idler =
        SceneObject::Create("Idler", root->GetTransform())->AddComponent<Idler>();
    if (i < 1000) idler->Doze();
  }
  for (auto _ : state) FrameLoop::Step(1.0 / 60, /*draw=*/false);
  Destroy(root);
  FrameLoop::Step(1.0 / 60, /*draw=*/false);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);

void FollowRef(benchmark::State& state) {
  Object object;
  Ref<Object> ref = object;
  for (auto _ : state) {
    // Makes the compiler assume that the Ref may have changed, so it is followed anew on each
    // pass.
    benchmark::DoNotOptimize(ref);
    benchmark::DoNotOptimize(ref->InstanceId());
  }
}
BENCHMARK(FollowRef);

}  // namespace
}  // namespace sandfin
