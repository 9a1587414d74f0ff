#pragma once

#include <filesystem>

#include "framework/legacy_startup/initialisation_proxy.h"

namespace sandfin {

class AssetBundle;

/// Loads one level scene, from the pack or from a bundle, when its `InitialisationProxy` starts it.
class LevelSceneLoader : public Component, public InitialisationProxy::ITarget {
 public:
  using OnLoadComplete = std::function<void(bool wasLoaded)>;

  static constexpr int DELAY_FRAMES = 2;

  static void Describe(Type<LevelSceneLoader>& type);

  // These know only of the scenes that a `LevelSceneLoader` has loaded.
  static bool IsSceneLoaded(const std::string& sceneName);
  static bool IsSceneLoadedLast(const std::string& sceneName);
  static std::optional<std::string> _pLastLoadedSceneName();
  static bool _pIsLoadingScene() { return _sIsLoadingScene; }

  /// The loader's progress messages are not emitted.
  static void Log(std::string_view /*message*/, Ref<Object> /*context*/ = nullptr) {}
  static std::string GetPlatformFolder() { return "Android"; }

  /// True when a load has started. The callback of an earlier attempt that is still pending gets
  /// false; that of an attempt whose bundle is missing stays pending.
  virtual bool AttemptLoadLevel(OnLoadComplete onLoadComplete = {});

  bool isLoading() const { return levelLoader && !levelLoader->IsDone(); }
  float _pLoadingProgress() const { return levelLoader && levelLoader->IsDone() ? 1 : 0; }

  InitialisationState _pInitialisationState() const override { return _initialisationState; }
  void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
  void OnStartInitialising() override;
  InitialisationState OnUpdateInitialising() override { return _initialisationState; }

  std::string levelName;
  bool assetbundle = false;
  bool forceLoadIfAlreadyLoaded = false;
  bool loadAdditively = false;
  bool loadAsync = true;  ///< False starts the load without the frames of delay.
  bool _isClearResourcesOnLoadComplete = false;

 protected:
  void OnCreate() override;

 private:
  /// It outlives a loader that the new scene destroys, so that the statics stay true.
  static Task<> LoadLevel(Ref<LevelSceneLoader> loader, std::shared_ptr<AssetBundle> bundle);

  std::optional<std::filesystem::path> FindBundle() const;
  Routine LoadSceneBundleAsync(std::filesystem::path path);
  Routine LoadLevelAsync(std::shared_ptr<AssetBundle> bundle);
  void Complete(bool wasLoaded);

  static inline std::vector<std::string> _sLoadedSceneNames;  ///< The most recent is last.
  static inline bool _sIsLoadingScene = false;

  bool _keepAcrossScenes = true;
  std::optional<Task<bool>> levelLoader;
  int _delayFrames = DELAY_FRAMES;
  InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
  OnLoadComplete _onLoadCompleteAction;
};

}  // namespace sandfin
