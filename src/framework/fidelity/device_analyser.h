#pragma once

namespace sandfin {

/// Scores a device against benchmark devices, of which the best scores 1000.
class DeviceAnalyser {
 public:
  /// A graphics processor that reports none of its own is taken to share half the system's.
  static int GraphicsMegabytes();

  /// For this device.
  void CalculateScores();
  void CalculateScores(int processors, int systemMegabytes, int graphicsMegabytes);

  float _pOverallScore() const { return (_processorScore + _ramScore + _graphicsRamScore) / 3; }
  float _pProcessorScore() const { return _processorScore; }
  float _pRAMScore() const { return _ramScore; }
  float _pGraphicsRAMScore() const { return _graphicsRamScore; }

 private:
  float _processorScore = 0;
  float _ramScore = 0;
  float _graphicsRamScore = 0;
};

}  // namespace sandfin
