#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

// What a level's objects want to know about the shark.

namespace sandfin {

/// Whether the collider is the shark's body.
bool IsShark(Ref<Collider> collider);

/// The squared distance over x and z; none until the level is set up.
std::optional<float> SqrDistanceToShark(const Transform& from);

}  // namespace sandfin
