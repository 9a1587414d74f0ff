#pragma once

#include <algorithm>

#include "framework/utility/extensions.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"

namespace sandfin {

/// The first of the active `T`s that are nearest to the shark, seen from above.
template <class T>
Ref<T> ClosestToShark() {
  const Vec3 shark = GameManager::_pPlayer()->GetTransform().Position();
  const std::vector<Ref<T>> all = FindAll<T>();
  const auto closest = std::ranges::min_element(all, {}, [shark](Ref<T> candidate) {
    return Extensions::SqrMagnitudeXZ(candidate->GetTransform().Position() - shark);
  });
  return closest == all.end() ? nullptr : *closest;
}

}  // namespace sandfin
