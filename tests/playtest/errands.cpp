/*
 * Works out afresh, at each call, what the shark should swim to, from the objects in the scene and
 * the state of the game manager; nothing is kept between calls. The wanted things of the level are
 * gathered first, then cut down to the current stage, then joined by the speed boosts worth
 * fetching. Sorting comes after that, and the exit is added last so that no score can move it
 * forward. The game manager and the player must exist by then, as both are dereferenced at once.
 */
#include "playtest/errands.h"

#include "engine/core/sort.h"
#include "game/endless/checkpoint.h"
#include "game/hazards/trash_pile.h"
#include "game/level/game_manager.h"
#include "game/objects/breakable_wall.h"
#include "game/objects/level_stage.h"
#include "game/objects/plankton.h"
#include "game/pickups/pickups.h"
#include "game/prey/prey.h"
#include "game/profile/upgrade_manager.h"
#include "game/shark/player.h"
#include "playtest/sea_chart.h"
#include "screens/hud/seen_objective.h"

namespace sandfin {
namespace {

using enum eLevelObjectiveType;
using Kind = Errand::Kind;

// False also for an objective that the level does not list, so no errand is made for it.
bool Needs(eLevelObjectiveType type) {
  const GameManager& game = *GameManager::_pInstance();
  return FindRecord(game._pLevelObjectives(), type, &LevelObjective::Type) &&
         !game.IsObjectiveComplete(type);
}

template <class T>
void AddAll(std::vector<Errand>& errands, Kind kind, const auto& isWanted) {
  for (const Ref<T>& thing : FindAll<T>()) {
    if (std::invoke(isWanted, *thing)) errands.push_back({kind, thing});
  }
}

constexpr auto kAny = [](const auto&) { return true; };

std::vector<Errand> ErrandsOfTheLevel() {
  const GameManager& game = *GameManager::_pInstance();
  std::vector<Errand> errands;
  AddAll<PickupLetter>(errands, Kind::Touch, kAny);
  AddAll<PickupMollusc>(errands, Kind::Touch, kAny);
  AddAll<Checkpoint>(errands, Kind::Touch, std::not_fn(&Checkpoint::HasPlayerEntered));
  AddAll<Plankton>(errands, Kind::Touch, std::not_fn(&Plankton::HasPlayerEntered));
  if (game._pLevelData()) AddAll<Prey>(errands, Kind::Hunt, &Prey::IsHuntable);
  // One search serves all four objectives, and the filter then asks for each object's own type:
  // with only `SPOT_ORCA` open, objects of the other three are left out.
  if (Needs(SPOT_DIVER) || Needs(SPOT_DOLPHIN) || Needs(SPOT_HAMMERHEAD_SHARK) ||
      Needs(SPOT_ORCA)) {
    AddAll<SeenObjective>(errands, Kind::Watch,
                          [](SeenObjective& s) { return Needs(s.ObjectiveType()); });
  }
  if (Needs(SMASH_TRASH_PILES)) {
    AddAll<TrashPile>(errands, Kind::Ram, std::not_fn(&TrashPile::_pHasBeenDestroyed));
  }
  if (UpgradeManager::CanBreakWalls()) {
    AddAll<BreakableWall>(errands, Kind::Ram, std::not_fn(&BreakableWall::IsBroken));
  }
  return errands;
}

}  // namespace

std::vector<Errand> ListErrands() {
  const GameManager& game = *GameManager::_pInstance();
  // Without an exit nothing counts as a later stage, the sort goes by distance alone and no
  // `Leave` errand is added.
  const Ref<StageExit> exit = game._pCurrentStage() ? game._pCurrentStage()->_pExit() : nullptr;
  const Vec2 shark = PlaceOf(*GameManager::_pPlayer());
  const auto isInLaterStage = [&](const Errand& e) {
    return exit && PlaceOf(*e.target).y > PlaceOf(*exit).y;
  };
  std::vector<Errand> errands = ErrandsOfTheLevel();
  std::erase_if(errands, isInLaterStage);

  // With no boost in hand, what needs one must wait for a pickup, even for one that is away just
  // now.
  const bool isEmptyHanded = game._pNumSpeedBoosts() == 0 && !GameManager::_pHasSpeedBoost();
  // The erasure runs only when empty-handed, and its count becomes the flag: two trash piles and
  // no boost give true, and both piles leave the list.
  const bool mustFetch =
      isEmptyHanded && std::erase_if(errands, [](const Errand& e) { return e.kind == Kind::Ram; });
  for (const Ref<PickupSpeedBoost>& boost :
       FindAll<PickupSpeedBoost>(/*includeInactive=*/mustFetch)) {
    const bool isWanted = Needs(COLLECT_SPEED_BOOSTS) || (isEmptyHanded && Needs(USE_SPEED_BOOST));
    // A boost up to 3 units behind still counts: with the shark at 50, one at 48 is taken along
    // and one at 46 is not.
    const bool isOnTheWay = PlaceOf(*boost).y > shark.y - 3;
    const Errand errand{Kind::Boost, boost};
    if (isInLaterStage(errand) || !game.CanAddSpeedBoost()) continue;
    if (mustFetch || isWanted || isOnTheWay) errands.push_back(errand);
  }

  // Levels run along z, so what lies behind should not be left for later.
  StableSortBy(errands, [&](const Errand& errand) {
    const Vec2 place = PlaceOf(*errand.target);
    // With the shark at (0, 10) and an exit, a thing at (0, 6) scores 4 + 4.2 = 8.2 and one at (0,
    // 13) scores 3 + 9.1 = 12.1, so the one behind goes first though it is farther.
    return glm::distance(place, shark) + (exit ? 0.7F * place.y : 0);
  });
  if (exit) errands.push_back({Kind::Leave, exit});
  return errands;
}

// When no further boost can be added, one must be used up before collecting can go on.
bool WantsToBurnBoost() {
  const GameManager& game = *GameManager::_pInstance();
  return Needs(USE_SPEED_BOOST) || (Needs(COLLECT_SPEED_BOOSTS) && !game.CanAddSpeedBoost());
}

}  // namespace sandfin
