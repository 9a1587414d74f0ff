#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// The ears that 3D sound is heard with. Of several, the one enabled last hears.
class AudioListener final : public Component {
 public:
  static Ref<AudioListener> Current();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sandfin
