/*
 * Tells other objects whether a collider is tagged as the shark and how far away the shark is,
 * with height left out.
 */
#include "game/shark/shark_contact.h"

#include "engine/physics/collider.h"
#include "framework/utility/extensions.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"

namespace sandfin {

bool IsShark(Ref<Collider> collider) { return collider && collider->HasTag("Player"); }

std::optional<float> SqrDistanceToShark(const Transform& from) {
  const Ref<Player> shark = GameManager::_pPlayer();
  if (!shark) return std::nullopt;
  // Compare it with a squared range: offsets of 3 and 4 give 25, not 5.
  return Extensions::SqrMagnitudeXZ(shark->GetTransform().Position() - from.Position());
}

}  // namespace sandfin
