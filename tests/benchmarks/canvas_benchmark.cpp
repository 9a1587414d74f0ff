#include <benchmark/benchmark.h>

#include "engine/render/bitmap.h"
#include "engine/render/picture_cache.h"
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

/// The wait when such a picture is drawn again, from what was kept of its first draw.
void KeptBackground(benchmark::State& state, const char* path) {
  const std::string svg = Content::ReadFile(path);
  const Vec2Int size{1680, 720};
  const std::string key = PictureCache::KeyOf(svg, size, 4);
  const std::size_t bytes = std::size_t(size.x) * size.y * 4;
  if (!PictureCache::Load(key, bytes)) {
    const Bitmap drawn = Bitmap::FromSvg(svg, size);
    PictureCache::Store(key, PictureCache::EntryOf(key, std::as_bytes(std::span(drawn.pixels))));
  }
  for (auto _ : state) benchmark::DoNotOptimize(PictureCache::Load(key, bytes));
}
BENCHMARK_CAPTURE(KeptBackground, map, "art/backgrounds/map_region_1.svg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseBackground, loading, "art/backgrounds/loading.svg")
    ->DenseRange(0, 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeptBackground, loading, "art/backgrounds/loading.svg")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandfin
