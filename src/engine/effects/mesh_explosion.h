#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Bursts models apart. Each mesh is one piece: it flies off, tumbles, settles and shrinks away.
class MeshExplosion : public Component {
 public:
  static void Describe(Type<MeshExplosion>& type);

  /// Throws every mesh on and below the object away from this component's position, and disables
  /// the colliders there. The pieces end up inactive.
  void Explode(Ref<SceneObject> object);

  float speed = 7;
  float lift = 5;  ///< The upward speed.
  float spin = 4;
  float lifetime = 3;  ///< Seconds until a piece has shrunk away.

 private:
  void Throw(SceneObject& piece) const;
};

}  // namespace sandfin
