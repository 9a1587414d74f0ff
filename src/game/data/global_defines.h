/*
 * Defines the enumerations and fixed names that the game's data, saves and logic share. Most
 * enumerators take their number from their position, so inserting or reordering one shifts those
 * after it.
 */
#pragma once

#include "engine/scene/layers.h"

// The game's shared vocabulary. The numbers are in saves and the member names in analytics events,
// so neither may change.

namespace sandfin {

enum class eGameState {
  OPENING_CUTSCENE,
  STAGE_START,
  STAGE_PLAY,
  STAGE_COMPLETE,
  LEVEL_COMPLETE,
  PAUSED,
  GAME_OVER,
  REVIVE,
  QUIT,
  NULL_,
};

enum class eGameMode { NULL_ = -1, LEVELS, PINDREL };
// `NUM_REGIONS` is 3, the count of the real regions before it. `FTUE` is 4 and `UNDEFINED` 5, so
// neither can serve as an index into a list of three regions.
enum class eMapRegion { REGION_1, REGION_2, REGION_3, NUM_REGIONS, FTUE, UNDEFINED };
// The strips have the same numbers as the regions of the same name, 0 to 2, with -1 for no strip.
enum class eComicStrip { NONE = -1, REGION_1, REGION_2, REGION_3 };
enum class eTrapType { TRASH_PILE, NET, BIKE, SHOPPING_CART, HOOK, UNDEFINED };
enum class eNetState { WAITING, DANGER_ZONE, NET };
// The numbers are written out because 2 is not in use; closing the gap would change the meaning of
// a stored 3 or 4.
enum class ePickupType { MOLLUSC = 0, SPEED_BOOST = 1, LETTER = 3, NULL_ = 4 };
enum class eQteAccuracy { FAIL, GREAT, PERFECT };
enum class eShopItemType { MOLLUSCS, SKIN, TRAIL };

enum class eUpgradeType {
  EXTRA_LIFE,
  MOVEMENT_SPEED,
  COLLECTION_MULTIPLIER,
  INVISIBILITY,
  NUM_TYPES,
};

enum class eLevelObjectiveType {
  REACH_EXIT,
  HUNT_PREY,
  USE_SPEED_BOOST,
  COLLECT_SPEED_BOOSTS,
  SMASH_TRASH_PILES,
  DISCOVER_AREA,
  AVOID_HOOK,
  SWIM_THROUGH_PLANKTON,
  COLLECT_MOLLUSCS,
  COMPLETE_STICKER,
  SPOT_DIVER,
  SPOT_HAMMERHEAD_SHARK,
  SPOT_DOLPHIN,
  SPOT_ORCA,
};

// `NUM_TYPES` is 14 here, the count of the kinds before it, and not a kind itself.
enum class eFishType {
  GOLDEN_REDFISH,
  ANNULAR_SEABEAM,
  EUROPEAN_FLOUNDER,
  COMMON_STINGRAY,
  EUROPEAN_BASS,
  BULLET_TUNA,
  RED_GURNARD,
  FLATHEAD_MUGIL_GREY,
  ATLANTIC_SALMON,
  FLYING_FISH,
  ANGULAR_CRAB,
  SHRIMP,
  COMMON_SQUID,
  COMMON_OCTOPUS,
  NUM_TYPES,
};

enum class eSkin {
  DEFAULT,
  RED_STRIPE,
  BLUE_STRIPE,
  GREEN_STRIPE,
  MAGMA,
  ICE,
  NIGHT_SKY,
  GALAXY,
  NUM_SKINS,
};

// `NONE` is 0 and counts as an entry, so `NUM_SKINS` is 11 for ten visible trails.
enum class eTrail {
  NONE,
  WATER,
  ELECTRIC,
  PURPLE,
  MUSICAL,
  NATURE,
  ICE,
  FIRE,
  EARTH,
  RED,
  COSMOS,
  NUM_SKINS,
};

struct GlobalDefines {
  /// Whether the screen facade existed when this was first asked. It does not when a level's scene
  /// is started by itself.
  static bool _pHasScreenFacade();

  static constexpr const char* ANIM_IS_DEATH_STATIC_TRAP = "IsDeadStaticTrap";
  static constexpr const char* ANIM_IS_DEATH_NET_TRAP = "IsDeadNetTrap";
  static constexpr const char* ANIM_REVIVE = "Revive";
  static constexpr const char* ANIM_IS_DROP = "IsDrop";
  static constexpr const char* ANIM_IS_ON_HOOK = "IsOnHook";
  static constexpr const char* ANIM_IS_MOVING = "IsMoving";
  static constexpr const char* ANIM_DIRECTION = "Direction";
  // A mask holding layer 0 alone, not a layer index.
  static constexpr LayerMask LAYERMASK_DEFAULT = LayerMask::Only(0);

  static constexpr const char* SCENE_FTUE = "Level_Ftue";
  static constexpr const char* SCENE_FRONT_END = "FrontEnd";
  static constexpr const char* SCENE_PINDREL = "Pindrel";
};

}  // namespace sandfin
