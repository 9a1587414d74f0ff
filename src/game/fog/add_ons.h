#pragma once

#include "engine/core/bound_event.h"
#include "engine/render/camera.h"
#include "game/fog/map.h"

namespace sandfin::FoW {

/// What follows the fog at its own object's place.
class FogOfWarWatcher : public Component {
 public:
  static void Describe(Type<FogOfWarWatcher>& type);

  int team = 0;
  eFogOfWarValueType visibilityType = eFogOfWarValueType::Visible;
  float minFogStrength = 0.5F;  ///< Where the fog counts as having closed in.

 protected:
  /// None without a manager for the team.
  std::optional<FogValue> FogHere() const;
};

/// Switches off its object's renderer, graphic and canvas while that is in the fog.
class FogOfWarHideInFog : public FogOfWarWatcher {
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Component> _renderer;
  Ref<Component> _graphic;
  Ref<Component> _canvas;
};

class FogOfWarEvents : public FogOfWarWatcher {
 public:
  static void Describe(Type<FogOfWarEvents>& type);

  BoundEvent<> onFogEnter;
  BoundEvent<> onFogExit;

 private:
  void OnFrame() override;

  bool _isInFog = false;
};

/// Beside a camera, makes its fog show what a second camera sees.
class FogOfWarClearFog : public Component {
 public:
  static void Describe(Type<FogOfWarClearFog>& type);

  Ref<Camera> targetCamera;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDestroy() override { _renderTexture.reset(); }

  Ref<Camera> _fogCamera;
  std::shared_ptr<RenderTexture> _renderTexture;
};

}  // namespace sandfin::FoW
