/*
 * Times a frame of a reef full of moving things, once without rays and once with 20 for each fish,
 * so the difference between the two results is the cost of 600 rays.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/path_follower.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/content.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

/// A frame with 30 animated fish on their paths, 60 pickups and a shark that slides along rock.
/// Each fish casts the given number of rays.
void BusyReef(benchmark::State& state) {
  const Ref<Transform> reef =
      Instantiate(Content::RequireTemplate("motion/reef.json"))->GetTransform();
  const auto scatter = [&](const char* name, int count) {
    for (int i = 0; i < count; ++i) {
      // The copies stand in rows of six, 12 units apart: number 7 has x = 1 * 12 - 30 = -18 and z
      // = 1 * 12 + 8 = 20.
      Instantiate(reef->Find(name)->Owner(), {reef, Vec3(i % 6 * 12 - 30, 1, i / 6 * 12 + 8)});
    }
  };
  // The originals count too, so 29 copies make 30 fish and 59 make 60 pickups.
  scatter("Fish", 29);
  scatter("Pickup", 59);
  scatter("Rock", 60);
  const auto shark = reef->GetComponentInChildren<CharacterController>();
  const auto fish = reef->GetComponentsInChildren<PathFollower>();

  for (auto _ : state) {
    // The heading turns as time passes, so the shark goes round instead of leaving the reef.
    shark->Move(AngleAxis(static_cast<float>(Time::Now()) * 90, kUp) * kForward * 0.2F);
    shark->Move(Physics::kGravity / 60.0F);
    for (const Ref<PathFollower>& one : fish) {
      for (int ray = 0; ray < state.range(0); ++ray) {
        // Rays are 4 degrees apart, so 20 of them fan out from 0 to 76 degrees.
        benchmark::DoNotOptimize(Physics::Raycast(one->GetTransform().Position(),
                                                  AngleAxis(ray * 4.0F, kUp) * kForward, 8,
                                                  LayerMask::Only(0), Triggers::Ignore));
      }
    }
    FrameLoop::Step(1.0 / 60, /*draw=*/false);
  }
  Destroy(reef->Owner());
  FrameLoop::Step(1.0 / 60, /*draw=*/false);
}
BENCHMARK(BusyReef)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sandfin
