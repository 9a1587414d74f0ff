#pragma once

#include "engine/physics/collider.h"

/// Finds which colliders touch, and runs the trigger and collision hooks.
namespace sandfin::Contacts {

/// Adds a contact that the simulation met, which may be over by the time of the frame's own test.
void Report(Collider& collider, const Collision& collision);

/// The frame loop's step. Pairs are served in the order of their colliders' creation.
void Deliver();

}  // namespace sandfin::Contacts
