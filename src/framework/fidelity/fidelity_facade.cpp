#include "framework/fidelity/fidelity_facade.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

constexpr std::string_view LOG_TAG = "[FidelityFacade] ";

// The verdict of the last facade that initialised, which may since have gone with its scene.
bool isLowFidelity = false;
float cameraFarClip = 0;

}  // namespace

void FidelityFacade::Describe(Type<FidelityFacade>& type) {
  type.Base<InitializationObject>()
      .Field("_lowFidelityThreshold", &FidelityFacade::_lowFidelityThreshold)
      .Field("_lowFidelityQuality", &FidelityFacade::_lowFidelityQuality)
      .Field("_isApplyFullLoFiQualitySettings", &FidelityFacade::_isApplyFullLoFiQualitySettings)
      .Field("_lowFidelityCameraFarClip", &FidelityFacade::_lowFidelityCameraFarClip)
      .Field("_isForceLowFidelity", &FidelityFacade::_isForceLowFidelity)
      .Field("_targetFrameRate", &FidelityFacade::_targetFrameRate);
}

bool FidelityFacade::_pIsLowFidelity() { return isLowFidelity; }

void FidelityFacade::ApplyCameraSettings(Ref<Camera> camera) {
  if (isLowFidelity && camera && cameraFarClip > 0) camera->farClip = cameraFarClip;
}

Task<> FidelityFacade::Initialize() {
  _deviceAnalyser.CalculateScores();
  const int deviceScore = static_cast<int>(_deviceAnalyser._pOverallScore());
  isLowFidelity = deviceScore < _lowFidelityThreshold || _isForceLowFidelity;
  cameraFarClip = _lowFidelityCameraFarClip;
  if (isLowFidelity && !_lowFidelityQuality.empty()) ApplyLowFidelityQuality();
  Application::Current().targetFrameRate = _targetFrameRate;
  co_return;
}

void FidelityFacade::ApplyLowFidelityQuality() const {
  const int level = CollectionExtensions::IndexOf(Quality::Names(), _lowFidelityQuality);
  if (level < 0) {
    return Log::Error("{}Failed to find quality settings: {}", LOG_TAG, _lowFidelityQuality);
  }
  if (level == Quality::Level()) return;
  if (_isApplyFullLoFiQualitySettings) {
    Log::Warning("{}Changing quality to '{}', including expensive changes", LOG_TAG,
                 _lowFidelityQuality);
  }
  Quality::SetLevel(level, _isApplyFullLoFiQualitySettings);
}

}  // namespace sandfin
