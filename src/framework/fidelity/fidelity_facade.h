#pragma once

#include <string>

#include "framework/fidelity/device_analyser.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

class Camera;

/// Decides at start-up whether the device runs in low fidelity, and sets the quality to match.
class FidelityFacade : public InitializationObject {
 public:
  static constexpr int LOW_FIDELITY_THRESHOLD_DEFAULT = 750;
  static constexpr int TARGET_FRAME_RATE_DEFAULT = 300;

  static void Describe(Type<FidelityFacade>& type);

  /// False until a facade has initialised; its answer outlasts it.
  static bool _pIsLowFidelity();

  /// Shortens the camera's view in low fidelity.
  static void ApplyCameraSettings(Ref<Camera> camera);

  Task<> Initialize() override;

 private:
  void ApplyLowFidelityQuality() const;

  int _lowFidelityThreshold = LOW_FIDELITY_THRESHOLD_DEFAULT;
  std::string _lowFidelityQuality;
  bool _isApplyFullLoFiQualitySettings = false;
  float _lowFidelityCameraFarClip = 0;  ///< 0 leaves cameras alone.
  bool _isForceLowFidelity = false;
  int _targetFrameRate = TARGET_FRAME_RATE_DEFAULT;
  DeviceAnalyser _deviceAnalyser;
};

}  // namespace sandfin
