#include "framework/startup/scene_loader.h"

#include "framework/service_links.h"

namespace sandfin {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[SceneLoader] ";

/// A content pack has no asset catalogue to load from.
Task<bool> LoadSceneWithAssetCatalogue(std::string /*sceneName*/, LoadSceneMode /*loadMode*/) {
  co_return false;
}

/// Polls the load instead of awaiting it, so as to end after the new scene's first-frame hooks.
Task<bool> LoadAndSettle(std::string sceneName, LoadSceneMode loadMode) {
  if (!Scenes::Exists(sceneName)) co_return false;
  const Task<bool> load = Scenes::Load(sceneName, loadMode);
  co_await WaitUntil([&] { return load.IsDone(); });
  co_return load.Result();
}

}  // namespace

void SceneLoader::Describe(Type<SceneLoader>& type) {
  type.Base<InitializationObject>()
      .Field("sceneToLoad", &SceneLoader::sceneToLoad)
      .Field("loadingScreen", &SceneLoader::loadingScreen)
      .Field("sceneLoadMode", &SceneLoader::sceneLoadMode)
      .Field("useAssetCatalogue", &SceneLoader::useAssetCatalogue);
}

Task<> SceneLoader::Initialize() {
  return LoadScene(sceneToLoad, loadingScreen, sceneLoadMode, useAssetCatalogue);
}

Task<bool> SceneLoader::LoadScene(std::string sceneName, std::string loadingScreen,
                                  LoadSceneMode loadMode, bool useAssetCatalogue) {
  if (sceneName.empty()) {
    Log::Error("{} Scene name is empty or null.", DEBUG_LOG_PREFIX);
    co_return false;
  }
  const auto& showScreen = ServiceLinks::Get().showLoadingScreen;
  if (!loadingScreen.empty() && showScreen) co_await showScreen(loadingScreen);

  Log::Info("{} Loading scene: {} (Mode: {}, AssetCatalogue: {})", DEBUG_LOG_PREFIX, sceneName,
            loadMode, useAssetCatalogue);
  if (useAssetCatalogue) co_return co_await LoadSceneWithAssetCatalogue(sceneName, loadMode);

  if (!co_await LoadAndSettle(sceneName, loadMode)) {
    Log::Error("{} The engine's scene loading failed for '{}'.", DEBUG_LOG_PREFIX, sceneName);
    co_return false;
  }
  Log::Info("{} Scene '{}' loaded successfully.", DEBUG_LOG_PREFIX, sceneName);
  co_return true;
}

}  // namespace sandfin
