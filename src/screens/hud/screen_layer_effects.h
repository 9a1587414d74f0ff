#pragma once

#include "screens/hud/tokens.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

/// Flies mollusc tokens over the other screens, in a level and in the front end.
class ScreenLayerEffects : public ScreenBaseOf<ScreenLayerEffects> {
 public:
  static void Describe(Type<ScreenLayerEffects>& type);

  /// `toPos` is a point of the canvas. `onComplete` is dropped, uncalled, when there is no token to
  /// fly or the layer exits first.
  void OnMolluscGained(Vec3 fromPos, Vec3 toPos, bool isFromWorldPos,
                       std::function<void()> onComplete = {});

 private:
  void OnRegisterScreen() override;
  void OnExitScreen() override;

  Ref<TemplatePool> _molluscTokenPool;

  Ref<Camera> _mainCamera;
  TokenSequences _tokenSequences;
};

}  // namespace sandfin
