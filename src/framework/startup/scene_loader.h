#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

/// Loads one scene when the initialisation queue reaches it.
class SceneLoader : public InitializationObject {
 public:
  static void Describe(Type<SceneLoader>& type);

  /// True when the scene has loaded. A loading screen is shown first, and left to the caller.
  static Task<bool> LoadScene(std::string sceneName, std::string loadingScreen = {},
                              LoadSceneMode loadMode = LoadSceneMode::Single,
                              bool useAssetCatalogue = false);

  Task<> Initialize() override;

  std::string sceneToLoad;
  std::string loadingScreen;
  LoadSceneMode sceneLoadMode = LoadSceneMode::Single;
  bool useAssetCatalogue = false;
};

}  // namespace sandfin
