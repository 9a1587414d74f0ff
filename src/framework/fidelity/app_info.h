#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

/// Facts about the device and its graphics, as the debug tools show them.
namespace sandfin::AppInfo {

/// Scores the device. Until then the scores are 0.
void Initialise();

/// Every fact below as a text, by its name and in this order.
OrderedMap<std::string_view, std::string> All();

std::string Version();
std::string DeviceModel();
std::string DeviceName();
std::string DeviceType();
std::string MaxTextureSize();
std::string NpotSupport();
std::string OperatingSystem();
std::string ProcessorCount();
std::string ProcessorType();
std::string SystemMemorySize();
std::string SupportedRenderTargetCount();
std::string Supports3DTextures();
std::string SupportsAccelerometer();
std::string SupportsComputeShaders();
std::string SupportsGyroscope();
std::string SupportsLocationService();
std::string SupportsShadows();
std::string SupportsSparseTextures();
std::string SupportsVibration();
std::string GraphicsDeviceID();
std::string GraphicsDeviceName();
std::string GraphicsDeviceType();
std::string GraphicsDeviceVendor();
std::string GraphicsDeviceVendorID();
std::string GraphicsDeviceVersion();
std::string GraphicsMemorySize();
std::string GraphicsMultiThreaded();
std::string GraphicsShaderLevel();
int QualityLevel();
int OverallScore();
int ProcessorScore();
int RAMScore();
int GraphicsRAMScore();

}  // namespace sandfin::AppInfo
