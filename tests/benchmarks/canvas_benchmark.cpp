#include <benchmark/benchmark.h>

#include "engine/render/bitmap.h"
#include "engine/scene/content.h"

namespace sandfin {
namespace {

/// The wait when a full-screen picture is first drawn: in one piece (0) and in strips (1).
void RasteriseBackground(benchmark::State& state, const char* path) {
  const std::string svg = Content::ReadFile(path);
  const Vec2Int size = Vec2Int(1680, 720) * static_cast<int>(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(Bitmap::FromSvg(svg, size));
}
BENCHMARK_CAPTURE(RasteriseBackground, map, "art/backgrounds/map_region_1.svg")
    ->DenseRange(0, 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The wait when such a picture is drawn again, straight into the driver: its strips one after
/// another, each handed over as it is done.
void RasteriseBackgroundInBands(benchmark::State& state, const char* path) {
  const std::string svg = Content::ReadFile(path);
  std::size_t pixels = 0;
  const auto take = [&](int, std::span<const Color32> rows) { pixels += rows.size(); };
  for (auto _ : state) Bitmap::DrawSvgInBands(svg, {1680, 720}, take);
  benchmark::DoNotOptimize(pixels);
}
BENCHMARK_CAPTURE(RasteriseBackgroundInBands, map, "art/backgrounds/map_region_1.svg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseBackground, loading, "art/backgrounds/loading.svg")
    ->DenseRange(0, 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseBackgroundInBands, loading, "art/backgrounds/loading.svg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandfin
