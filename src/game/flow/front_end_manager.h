#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/region_data.h"

namespace sandfin {

/// Opens the front end when its scene is loaded. Its static side holds what the player has chosen
/// there, which a level reads to set itself up, and makes the scene changes.
class FrontEndManager : public Component {
 public:
  static void OnRegionSelected(eMapRegion region);
  static void OnExitRegion();

  /// Shows a fact level's card, which completes it, or a play level's start pop-up.
  static void OnLevelSelected(int levelIndex, int displayNumber);
  static bool IsFactoidLevel(eMapRegion region, int levelIndex);

  static Task<> OnPlayButtonPressed();
  static void PlayLevel();
  static void PlayPindrel();
  static void LoadFrontEnd();

  /// Changes the scene behind the loading screen, which then stays for the loading delay, and
  /// until the pictures of what it hides are drawn.
  static Task<> LoadScene(std::string sceneName);

  /// Starts drawing the pictures of what the loading screen hides: what the scene has up, and in
  /// the front end the screen that it opens with. True once they are ready.
  static bool PrepareWhatLoadingHides(const std::string& sceneName);
  static float GetLoadingDelay();
  static void SkipLoadingDelay() { _loadingDelayTimer = 0; }

  static inline eMapRegion _pSelectedRegion = eMapRegion::UNDEFINED;
  static inline int _pSelectedLevelIndex = 0;
  static inline int _pDisplayLevel = 0;  ///< The level's number as the player sees it.
  static inline std::shared_ptr<RegionData> _pCurrentRegionData;
  static inline std::shared_ptr<LevelData> _pCurrentLevelData;
  static inline eGameMode _pGameMode = eGameMode::NULL_;
  static inline bool _pHasDoneAppLaunchFlow = false;

 private:
  void OnCreate() override { Open(); }
  Task<> Open();
  static Task<> PlayRegionComic(Ref<SceneObject> comicTemplate);

  static inline float _loadingDelayTimer = 0;
};

}  // namespace sandfin
