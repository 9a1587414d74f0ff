#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class ParticleSystem;
class RectTransform;
class Text;

/// A region's bubble on the area select.
class UIRegionSelector : public Component {
 public:
  static void Describe(Type<UIRegionSelector>& type);

  eMapRegion _pRegion() const { return _region; }

  /// Takes its look from the profile.
  void Configure();
  /// Starts drawing, on a worker, the pictures that it shows as it pops in and at rest. True once
  /// all are ready.
  bool PreparePictures();
  void OnPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;

  eMapRegion _region = eMapRegion::REGION_1;
  float _scaleDelay = 0;
  Ref<RectTransform> _visualRect;
  Ref<SceneObject> _baseGreen;  ///< Complete.
  Ref<SceneObject> _baseRed;    ///< Under way.
  Ref<SceneObject> _baseBlue;   ///< Locked.
  Ref<SceneObject> _bubbleUnlocked;
  Ref<SceneObject> _bubbleLocked;
  Ref<SceneObject> _levelProgressPanel;
  Ref<Text> _levelProgressText;
  Ref<ParticleSystem> _splashPfx;

  bool _isUnlocked = false;
  bool _isComplete = false;
};

/// How many of the region's playable levels are complete, as "1/4".
std::string RegionProgressText(eMapRegion region);

}  // namespace sandfin
