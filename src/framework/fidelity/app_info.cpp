/*
 * Reports facts about the application, the device, its graphics and its scores, one by one or
 * together through All. Apart from the scores, the functions ask the engine anew on each call and
 * keep nothing here. The scores come from one analyser that the whole file shares, and Initialise
 * has it calculate them, so it belongs before any reading of a score and before All.
 */
#include "framework/fidelity/app_info.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/vibration.h"
#include "engine/render/graphics_info.h"
#include "engine/render/quality.h"
#include "framework/fidelity/device_analyser.h"

namespace sandfin::AppInfo {
namespace {

// Initialise and the four score functions must use this same object, as the results are read back
// from it.
DeviceAnalyser analyser;

}  // namespace

void Initialise() { analyser.CalculateScores(); }

std::string Version() { return Application::Version(); }
std::string DeviceModel() { return ThisDevice().model; }
std::string DeviceName() { return ThisDevice().name; }
std::string DeviceType() { return ToText(ThisDevice().type); }
std::string MaxTextureSize() { return ToText(GraphicsInfo::Query().maxTextureSize); }
std::string NpotSupport() { return ToText(GraphicsInfo::Query().npotSupport); }
std::string OperatingSystem() { return ThisDevice().operatingSystem; }
std::string ProcessorCount() { return ToText(ThisDevice().processorCount); }
std::string ProcessorType() { return ThisDevice().processorType; }
// The unit is part of the text, so this is for showing rather than for reckoning.
std::string SystemMemorySize() { return Format("{} MB", ThisDevice().memoryMegabytes); }
std::string SupportedRenderTargetCount() { return ToText(GraphicsInfo::Query().renderTargetCount); }
std::string Supports3DTextures() { return ToText(GraphicsInfo::Query().supports3DTextures); }
std::string SupportsAccelerometer() { return ToText(ThisDevice().hasAccelerometer); }
std::string SupportsComputeShaders() {
  return ToText(GraphicsInfo::Query().supportsComputeShaders);
}
std::string SupportsGyroscope() { return ToText(ThisDevice().hasGyroscope); }
// A fixed answer; the device is not asked.
std::string SupportsLocationService() { return ToText(false); }
std::string SupportsShadows() { return ToText(GraphicsInfo::Query().supportsShadows); }
std::string SupportsSparseTextures() {
  return ToText(GraphicsInfo::Query().supportsSparseTextures);
}
// Goes by whether the current motor has something to run, and does not start it.
std::string SupportsVibration() { return ToText(VibrationMotor::Current().run != nullptr); }
std::string GraphicsDeviceID() { return ToText(GraphicsInfo::Query().deviceId); }
std::string GraphicsDeviceName() { return GraphicsInfo::Query().name; }
std::string GraphicsDeviceType() { return ToText(GraphicsInfo::Query().type); }
std::string GraphicsDeviceVendor() { return GraphicsInfo::Query().vendor; }
std::string GraphicsDeviceVendorID() { return ToText(GraphicsInfo::Query().vendorId); }
std::string GraphicsDeviceVersion() { return GraphicsInfo::Query().version; }
// The figure is the analyser's own, not one read from GraphicsInfo here as for the neighbours. The
// function is static, so it is not called on the object above.
std::string GraphicsMemorySize() { return Format("{} MB", DeviceAnalyser::GraphicsMegabytes()); }
std::string GraphicsMultiThreaded() { return ToText(GraphicsInfo::Query().isMultiThreaded); }
std::string GraphicsShaderLevel() { return ToText(GraphicsInfo::Query().shaderLevel); }
// A plain number, like the scores below; All turns these into text.
int QualityLevel() { return Quality::Level(); }
int OverallScore() { return static_cast<int>(analyser._pOverallScore()); }
int ProcessorScore() { return static_cast<int>(analyser._pProcessorScore()); }
int RAMScore() { return static_cast<int>(analyser._pRAMScore()); }
int GraphicsRAMScore() { return static_cast<int>(analyser._pGraphicsRAMScore()); }

// Calls each function above except Initialise once and files its result under the function's name,
// so a new value needs both a function and an entry here. The map is a snapshot: a later change of
// the quality level, say, does not reach it. The keys are views of string literals, which last as
// long as the program, so the map may be kept.
OrderedMap<std::string_view, std::string> All() {
  return {
      {"Version", Version()},
      {"DeviceModel", DeviceModel()},
      {"DeviceName", DeviceName()},
      {"DeviceType", DeviceType()},
      {"MaxTextureSize", MaxTextureSize()},
      {"NpotSupport", NpotSupport()},
      {"OperatingSystem", OperatingSystem()},
      {"ProcessorCount", ProcessorCount()},
      {"ProcessorType", ProcessorType()},
      {"SystemMemorySize", SystemMemorySize()},
      {"SupportedRenderTargetCount", SupportedRenderTargetCount()},
      {"Supports3DTextures", Supports3DTextures()},
      {"SupportsAccelerometer", SupportsAccelerometer()},
      {"SupportsComputeShaders", SupportsComputeShaders()},
      {"SupportsGyroscope", SupportsGyroscope()},
      {"SupportsLocationService", SupportsLocationService()},
      {"SupportsShadows", SupportsShadows()},
      {"SupportsSparseTextures", SupportsSparseTextures()},
      {"SupportsVibration", SupportsVibration()},
      {"GraphicsDeviceID", GraphicsDeviceID()},
      {"GraphicsDeviceName", GraphicsDeviceName()},
      {"GraphicsDeviceType", GraphicsDeviceType()},
      {"GraphicsDeviceVendor", GraphicsDeviceVendor()},
      {"GraphicsDeviceVendorID", GraphicsDeviceVendorID()},
      {"GraphicsDeviceVersion", GraphicsDeviceVersion()},
      {"GraphicsMemorySize", GraphicsMemorySize()},
      {"GraphicsMultiThreaded", GraphicsMultiThreaded()},
      {"GraphicsShaderLevel", GraphicsShaderLevel()},
      {"QualityLevel", ToText(QualityLevel())},
      {"OverallScore", ToText(OverallScore())},
      {"ProcessorScore", ToText(ProcessorScore())},
      {"RAMScore", ToText(RAMScore())},
      {"GraphicsRAMScore", ToText(GraphicsRAMScore())},
  };
}

}  // namespace sandfin::AppInfo
