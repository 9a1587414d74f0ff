/*
 * Keeps the shader property names in one place, so that the code that sets a property need not
 * spell it out. The strings must match the names in the shaders exactly, as the compiler cannot
 * check them.
 */
#pragma once

#include <string>

namespace sandfin::FoW {

/// The names of the properties that shaders read the fog by.
struct FoWIDs {
  // Built on the first call, which C++ makes safe across threads, and shared unchanged from then
  // on.
  static const FoWIDs& instance() {
    static const FoWIDs ids;
    return ids;
  }

  std::string mainTex = "_MainTex";
  std::string skyboxTex = "_SkyboxTex";
  std::string clearFogTex = "_ClearFogTex";
  std::string fogColorTex = "_FogColorTex";
  std::string fogColorTexScale = "_FogColorTexScale";
  std::string inverseView = "_FoWInverseView";
  std::string inverseProj = "_FoWInverseProj";
  std::string mainFogColor = "_MainFogColor";
  std::string partialFogAmount = "_PartialFogAmount";
  std::string mapOffset = "_MapOffset";
  std::string mapSize = "_MapSize";
  std::string fogTextureSize = "_FogTextureSize";
  std::string fogTex = "_FogTex";
  std::string fogHeightRange = "_FogHeightRange";
  std::string outsideFogStrength = "_OutsideFogStrength";
  std::string cameraWorldPosition = "_CameraWorldPosition";
  std::string stereoSeparation = "_StereoSeparation";
};

}  // namespace sandfin::FoW
