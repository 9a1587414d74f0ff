#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Plays a sound when its object is created.
class AudioPlayer : public Component {
 public:
  static void Describe(Type<AudioPlayer>& type);

 private:
  void OnCreate() override;

  std::string _audioGroup;
  bool _loop = false;  ///< Makes the sound follow the object.
};

}  // namespace sandfin
