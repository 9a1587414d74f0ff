#pragma once

#include "game/fog/manager.h"
#include "game/fog/revealer.h"
#include "support/app_test.h"

namespace sandfin::FoW {

inline constexpr auto kVisible = eFogOfWarValueType::Visible;
inline constexpr auto kPartial = eFogOfWarValueType::Partial;

/// Runs fog without a level around it, and without a time limit on its frames.
class FogTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FogOfWarManager::levelUsesFog = [] { return true; };
  }

  /// These take the component's fields as JSON members.
  Ref<FogOfWarManager> AddFog(std::string_view fields = "") {
    const auto fog =
        Spawn(Format(R"({{"FogOfWarManager": {{{}}}}})", fields))->GetComponent<FogOfWarManager>();
    fog->elapsedMilliseconds = [] { return 0; };
    return fog;
  }

  Ref<FogOfWarRevealer> AddRevealer(std::string_view fields = "", Vec3 position = Vec3(0)) {
    const Ref<SceneObject> object = Spawn(Format(R"({{"FogOfWarRevealer": {{{}}}}})", fields));
    object->GetTransform().SetPosition(position);
    return object->GetComponent<FogOfWarRevealer>();
  }

  /// What the last combine made of a place on the seabed.
  static int Drawn(FogOfWarManager& fog, eFogOfWarValueType type, float x, float z) {
    const Vec2Int cell = fog.WorldPositionToFogPosition({x, 0, z});
    return fog.GetDrawnValues(type).at(cell.x + cell.y * fog._mapResolution.x);
  }
};

}  // namespace sandfin::FoW
