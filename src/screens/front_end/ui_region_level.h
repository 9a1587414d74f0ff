#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class Animation;
class RectTransform;
class ShineEffect;
class Text;

/// A level's button on a region's map.
class UIRegionLevel : public Component {
 public:
  static void Describe(Type<UIRegionLevel>& type);

  /// Takes its state and look from the profile.
  void Configure(eMapRegion region, int levelIndex, int displayLevel, bool playUnlockedAnimation);
  void OnPressed();
  Vec3 _pPathPoint() const { return GetTransform().Position(); }

  int _pLevelIndex = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowState(int stars);
  void RestVisual();
  void PulseIfNext(float delay);

  Ref<RectTransform> _visualRect;
  Ref<SceneObject> _locked;
  Ref<SceneObject> _unlocked;
  Ref<SceneObject> _padlockLevel;
  Ref<SceneObject> _padlockFactoid;
  Ref<SceneObject> _levelPanel;
  Ref<SceneObject> _factoidPanel;
  Ref<SceneObject> _starsBg;
  Ref<Text> _levelUnlockedText;
  Ref<Text> _levelLockedText;
  Ref<Animation> _unlockedAnimation;
  std::vector<Ref<SceneObject>> _stars;
  std::vector<Ref<ShineEffect>> _shineEffects;
  Ref<SceneObject> _pfx;

  int _displayLevel = 0;
  bool _isUnlocked = false;
  bool _isComplete = false;
  bool _isFactoid = false;
  bool _isCurrent = false;  ///< The next to play, or the region's goal.
  int _childIndex = 0;
  int _childCount = 1;
};

/// A region's path of level buttons.
class UIMapRegion : public Component {
 public:
  static void Describe(Type<UIMapRegion>& type);

  eMapRegion _pRegion() const { return _region; }

  /// The button of the profile's newly unlocked level shows that off.
  void Configure();

 private:
  eMapRegion _region = eMapRegion::REGION_1;
  std::vector<Ref<UIRegionLevel>> _levels;  ///< In level order; by default those below it.
};

}  // namespace sandfin
