/*
 * Registers the game layer's types in one pass, grouped by area, so that content can refer to
 * them. The lists name each class directly, which is why this source includes so many headers. A
 * new type that content uses needs an entry here.
 */
#include "game/registration.h"

#include "game/cameras/camera_helpers.h"
#include "game/cameras/camera_manager.h"
#include "game/cameras/render_fidelity.h"
#include "game/data/fish_collection_data.h"
#include "game/data/game_data.h"
#include "game/effects/effect_pool_manager.h"
#include "game/effects/pooled_effects.h"
#include "game/endless/checkpoint.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/project_scene_loader.h"
#include "game/hazards/fishing_boat.h"
#include "game/hazards/net.h"
#include "game/hazards/trash.h"
#include "game/hazards/trash_pile.h"
#include "game/level/game_manager.h"
#include "game/objects/audio_player.h"
#include "game/objects/breakable_wall.h"
#include "game/objects/collision_message_relay.h"
#include "game/objects/level_stage.h"
#include "game/objects/outline_manager.h"
#include "game/objects/plankton.h"
#include "game/pickups/pickup_spawner.h"
#include "game/pickups/pickups.h"
#include "game/prey/fov.h"
#include "game/prey/prey.h"
#include "game/profile/player_profile.h"
#include "game/profile/project_purchases.h"
#include "game/profile/upgrade_manager.h"
#include "game/shark/player.h"

namespace sandfin {

// Records held inside a listed type, such as Player::TrailData, have their own Describe but no
// entry in these lists.
void RegisterGame() {
  RegisterTypes<GameData, RegionData, QuestionData, FishCollectionData, ShopItemData>();
  // VideoAdManager is declared in project_purchases.h and has no members, yet it needs its entry
  // like the rest for content to name it.
  RegisterTypes<PlayerProfile, UpgradeManager, ProjectPurchases, VideoAdManager>();
  RegisterTypes<FrontEndManager, ProjectSceneLoader, SceneLoadDelay>();
  RegisterTypes<GameManager, Player, Prey, Fov>();
  RegisterTypes<TrapBase, TrapNet, RigidbodyTrap, TrashPile, Trash, DangerZone, Net, FishingBoat,
                Hook>();
  RegisterTypes<PickupSpawner, PickupMollusc, PickupSpeedBoost, PickupLetter>();
  RegisterTypes<LevelStage, StageExit, BreakableWall, Destructable, Plankton, OutlineManager,
                MeshRendererVisibilityChecker, CollisionMessageRelay, AudioPlayer,
                LevelTemplateSwapper>();
  RegisterTypes<Checkpoint, BubbleRing>();
  RegisterTypes<CameraManager, CameraStackManager, LookAtCamera, MiniMapCamera,
                GraphicsRendererManager, PostProcessingDisabler>();
  RegisterTypes<EffectPoolManager, Pooling::ObjectPoolItem, ElectricalSignal, CheckPointScore>();
  // Fog has its own registration function, so its types need no headers here. Calling it from this
  // place means that start-up code has just one function to call.
  RegisterFog();
}

}  // namespace sandfin
