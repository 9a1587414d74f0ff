#pragma once

#include <string>

namespace sandfin {

enum class GraphicsDeviceType { Null, OpenGLES3 };
enum class NpotSupport { None, Full };

/// Facts about the graphics processor. With no context they keep these values.
struct GraphicsInfo {
  static GraphicsInfo Query();

  GraphicsDeviceType type = GraphicsDeviceType::Null;
  std::string name = "None";
  std::string vendor = "None";
  std::string version = "None";
  int deviceId = 0;  ///< The two PCI ids and the memory are 0 where the system does not tell.
  int vendorId = 0;
  int memoryMb = 0;
  int shaderLevel = 0;  ///< Ten times the shading language's version.
  int maxTextureSize = 0;
  int renderTargetCount = 0;
  int maxSamples = 0;
  NpotSupport npotSupport = NpotSupport::None;
  bool supports3DTextures = false;
  bool supportsComputeShaders = false;
  bool supportsShadows = false;
  bool supportsSparseTextures = false;
  bool supportsHalfFloatTargets = false;
  bool isMultiThreaded = false;
  bool isSoftware = false;
};

}  // namespace sandfin
