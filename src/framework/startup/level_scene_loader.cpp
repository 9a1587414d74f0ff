#include "framework/startup/level_scene_loader.h"

#include "engine/core/scope_exit.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/asset_bundle.h"
#include "engine/scene/scenes.h"
#include "framework/service_links.h"

namespace sandfin {
namespace {

constexpr float kSecondsAfterClearing = 0.1F;

}  // namespace

void LevelSceneLoader::Describe(Type<LevelSceneLoader>& type) {
  type.Field("levelName", &LevelSceneLoader::levelName)
      .Field("assetbundle", &LevelSceneLoader::assetbundle)
      .Field("forceLoadIfAlreadyLoaded", &LevelSceneLoader::forceLoadIfAlreadyLoaded)
      .Field("loadAdditively", &LevelSceneLoader::loadAdditively)
      .Field("loadAsync", &LevelSceneLoader::loadAsync)
      .Field("_isClearResourcesOnLoadComplete", &LevelSceneLoader::_isClearResourcesOnLoadComplete)
      .Field("_keepAcrossScenes", &LevelSceneLoader::_keepAcrossScenes);
}

bool LevelSceneLoader::IsSceneLoaded(const std::string& sceneName) {
  return std::ranges::count(_sLoadedSceneNames, sceneName) > 0;
}

bool LevelSceneLoader::IsSceneLoadedLast(const std::string& sceneName) {
  return _pLastLoadedSceneName() == sceneName;
}

std::optional<std::string> LevelSceneLoader::_pLastLoadedSceneName() {
  if (_sLoadedSceneNames.empty()) return std::nullopt;
  return _sLoadedSceneNames.back();
}

void LevelSceneLoader::OnCreate() {
  if (_keepAcrossScenes) Owner().KeepAcrossScenes();
}

void LevelSceneLoader::OnStartInitialising() {
  const auto finish = [this](bool) { _initialisationState = InitialisationState::FINISHED; };
  // The callback of an earlier start would finish this one.
  Complete(false);
  _initialisationState = InitialisationState::INITIALISING;
  if (!AttemptLoadLevel(finish)) finish(false);
}

bool LevelSceneLoader::AttemptLoadLevel(OnLoadComplete onLoadComplete) {
  _delayFrames = DELAY_FRAMES;
  Complete(false);
  _onLoadCompleteAction = std::move(onLoadComplete);
  if (IsSceneLoaded(levelName) && !forceLoadIfAlreadyLoaded) {
    Complete(true);
    return false;
  }
  if (assetbundle) {
    const std::optional<std::filesystem::path> path = FindBundle();
    if (path) LoadSceneBundleAsync(*path);
    return path.has_value();
  }
  if (loadAsync) {
    LoadLevelAsync(nullptr);
  } else {
    LoadLevel(this, nullptr);
  }
  return true;
}

std::optional<std::filesystem::path> LevelSceneLoader::FindBundle() const {
  const std::string name = Format("{}/{}.assetbundle", GetPlatformFolder(), levelName);
  if (const auto packaged = Content::Locate("assets/" + name)) return packaged;
  const std::filesystem::path stored = Application::DataFolder() / name;
  return Files::Exists(stored) ? std::optional(stored) : std::nullopt;
}

Routine LevelSceneLoader::LoadSceneBundleAsync(std::filesystem::path path) {
  const auto& loadLocalBundle = ServiceLinks::Get().loadLocalBundle;
  std::shared_ptr<AssetBundle> bundle;
  if (loadLocalBundle) bundle = co_await loadLocalBundle(std::filesystem::absolute(path));
  if (bundle) {
    LoadLevelAsync(std::move(bundle));
  } else {
    Complete(false);
  }
}

Routine LevelSceneLoader::LoadLevelAsync(std::shared_ptr<AssetBundle> bundle) {
  {
    _sIsLoadingScene = true;
    const ScopeExit reset([] { _sIsLoadingScene = false; });
    while (_delayFrames >= 1) {
      --_delayFrames;
      co_await EndOfFrame();
    }
  }
  LoadLevel(this, std::move(bundle));
}

Task<> LevelSceneLoader::LoadLevel(Ref<LevelSceneLoader> loader,
                                   std::shared_ptr<AssetBundle> bundle) {
  const std::string name = loader->levelName;
  const bool isAdditive = loader->loadAdditively;
  const bool clearsResources = loader->_isClearResourcesOnLoadComplete;
  const bool isAsync = loader->loadAsync || bundle;

  _sIsLoadingScene = true;
  bool wasLoaded = false;
  if (!bundle || bundle->Mount()) {
    const Task<bool> load =
        Scenes::Load(name, isAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single);
    loader->levelLoader = load;
    wasLoaded = co_await load;
  }
  if (bundle) {
    co_await EndOfFrame();
    bundle->Unload();
  }
  if (clearsResources) Content::UnloadUnusedAssets();
  if (clearsResources && isAsync) co_await Delay(kSecondsAfterClearing);

  if (wasLoaded) {
    std::erase_if(_sLoadedSceneNames, [&](const auto& old) { return !isAdditive || old == name; });
    _sLoadedSceneNames.push_back(name);
  }
  _sIsLoadingScene = false;
  if (!loader) co_return;
  loader->levelLoader.reset();
  loader->Complete(wasLoaded);
}

void LevelSceneLoader::Complete(bool wasLoaded) {
  if (const OnLoadComplete callback = std::exchange(_onLoadCompleteAction, {})) callback(wasLoaded);
}

}  // namespace sandfin
