#pragma once

#include "engine/render/camera.h"
#include "game/fog/map.h"

namespace sandfin {
class AspectRatioFitter;
}

namespace sandfin::FoW {

/// Shows a team's fog, with a square for each revealer, on the raw image beside it.
class FogOfWarMinimap : public Component {
 public:
  static void Describe(Type<FogOfWarMinimap>& type);

  int team = 0;
  Color fogColor = kClear;
  Color partialColor = kClear;
  Color visibleColor = kClear;
  Color unitColor = kClear;
  Color enemyColor = kClear;
  Color cameraColor = kClear;
  float opponentMinFogStrength = 0;  ///< Other teams show where the fog is at most this thick.
  Ref<Camera> camera;
  int iconSize = 0;  ///< In cells; below 2 there are no squares.
  Ref<AspectRatioFitter> aspectRatioFitter;

 private:
  void OnLateFrame() override;
  void OnDestroy() override { _texture.reset(); }

  void CreateTexture(Vec2Int size);
  void DrawFog();
  void DrawIcons(const FogOfWarManager& manager);
  void DrawIcon(Vec2Int cell, Color color, FogValue maxFog);

  std::shared_ptr<Texture> _texture;
  std::vector<FogValue> _fogVisibleValues;
  std::vector<FogValue> _fogPartialValues;
  std::vector<Color32> _pixels;
};

}  // namespace sandfin::FoW
