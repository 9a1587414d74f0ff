#include "framework/fidelity/device_analyser.h"

#include <array>

#include "engine/core/math.h"
#include "engine/platform/device.h"
#include "engine/render/graphics_info.h"

namespace sandfin {
namespace {

struct Benchmark {
  float _benchmarkScore;
  float _numProcessors;
  float _systemMemory;
  float _graphicsMemory;
};

constexpr std::array<Benchmark, 3> ANDROID_BENCHMARKS = {{
    {250, 2, 500, 128},
    {500, 4, 2000, 512},
    {1000, 8, 3000, 1024},
}};

/// Linear from nothing through each benchmark, and in proportion to the last beyond it.
float Score(int amount, float Benchmark::* measure) {
  const auto value = static_cast<float>(amount);
  Benchmark below{};
  for (const Benchmark& above : ANDROID_BENCHMARKS) {
    if (value <= above.*measure) {
      return Lerp(below._benchmarkScore, above._benchmarkScore,
                  InverseLerp(below.*measure, above.*measure, value));
    }
    below = above;
  }
  return value / below.*measure * below._benchmarkScore;
}

}  // namespace

int DeviceAnalyser::GraphicsMegabytes() {
  const int own = GraphicsInfo::Query().memoryMb;
  return own > 0 ? own : ThisDevice().memoryMegabytes / 2;
}

void DeviceAnalyser::CalculateScores() {
  CalculateScores(ThisDevice().processorCount, ThisDevice().memoryMegabytes, GraphicsMegabytes());
}

void DeviceAnalyser::CalculateScores(int processors, int systemMegabytes, int graphicsMegabytes) {
  _processorScore = Score(processors, &Benchmark::_numProcessors);
  _ramScore = Score(systemMegabytes, &Benchmark::_systemMemory);
  _graphicsRamScore = Score(graphicsMegabytes, &Benchmark::_graphicsMemory);
}

}  // namespace sandfin
