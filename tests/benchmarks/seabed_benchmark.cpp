#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/terrain/terrain.h"

namespace sandfin {
namespace {

constexpr double kStep = 1.0 / 60;

/// Whole frames of the seabed and a HUD at 1280x720, while the camera travels along the channel.
void SeabedFrame(benchmark::State& state) {
  if (!Window::IsOpen()) Window::Open({.size = Display::Size(), .isOffscreen = true});
  Scenes::Load("Seabed");
  FrameLoop::Step(kStep, /*draw=*/true);
  Transform& eye = Camera::Main()->GetTransform();

  std::vector<double> times;
  FrameStats most;
  for (auto _ : state) {
    const Stopwatch stopwatch;
    eye.SetPosition(eye.Position() + kForward * 0.05F);
    FrameLoop::Step(kStep, /*draw=*/true);
    Graphics::Finish();
    times.push_back(stopwatch.Milliseconds());
    most.draws = std::max(most.draws, Graphics::LastFrame().draws);
    most.triangles = std::max(most.triangles, Graphics::LastFrame().triangles);
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["most_draws"] = most.draws;
  state.counters["most_triangles"] = most.triangles;
}
BENCHMARK(SeabedFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Loading that scene, whose terrain is about 60 by 250 units, with its colliders.
void SeabedLoad(benchmark::State& state) {
  for (auto _ : state) {
    Scenes::Load("Seabed");
    FrameLoop::Step(kStep, /*draw=*/false);
  }
}
BENCHMARK(SeabedLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandfin
