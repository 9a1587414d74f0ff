/*
 * Places a level's letters, molluscs and speed boosts, and records what the shark picks up.
 * Placement goes through TrySpawnPickup, which removes the spawner it uses from the shared lists,
 * so a spawner serves once and earlier spawn calls get the better choice. The methods that place
 * each kind read `_levelData` unchecked and need it set.
 */
#include "engine/core/random.h"
#include "game/data/game_data.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/pickups/pickup_spawner.h"
#include "game/pickups/pickups.h"
#include "game/shark/player.h"

namespace sandfin {
namespace {

using Spawners = std::vector<Ref<PickupSpawner>>;

Ref<PickupSpawner> Take(Spawners& spawners, Spawners::iterator which) {
  if (which == spawners.end()) return nullptr;
  // Copied before the erase, which invalidates the iterator.
  const Ref<PickupSpawner> taken = *which;
  spawners.erase(which);
  return taken;
}

Ref<PickupSpawner> TakeFirstFor(ePickupType type, Spawners& spawners) {
  return Take(spawners, std::ranges::find(spawners, type, &PickupSpawner::_pPickupType));
}

Ref<PickupSpawner> TakeAny(Spawners& spawners) {
  // An empty list relies on Range(0, 0) giving 0, which makes this the end iterator and the result
  // null.
  return Take(spawners, spawners.begin() + Random().Range(0, static_cast<int>(spawners.size())));
}

}  // namespace

void GameManager::InitialiseAndSpawnLetters() {
  _letters = _levelData->GetLevelLetters();
  Hud::ConfigureLetters(*_letters);
  for (const char32_t letter : *_letters) {
    const Ref<SceneObject> placed =
        TrySpawnPickup(GameData::Current()._letterPickupTemplate, ePickupType::LETTER);
    const Ref<PickupLetter> pickup = placed ? placed->GetComponent<PickupLetter>() : nullptr;
    if (pickup) pickup->Configure(letter);
  }
}

void GameManager::SpawnMolluscPickups() {
  SpawnPickups(GameData::Current()._molluscPickupTemplate, ePickupType::MOLLUSC,
               _levelData->MolluscsMinMax);
}

void GameManager::SpawnSpeedBoostPickups() {
  SpawnPickups(GameData::Current()._speedBoostPickupTemplate, ePickupType::SPEED_BOOST,
               _levelData->SpeedMinMax);
}

void GameManager::SpawnPickups(Ref<SceneObject> pickupTemplate, ePickupType type, Vec2Int minMax) {
  // The upper bound is exclusive, hence the + 1: a range of 2 to 4 draws 2, 3 or 4.
  for (int left = Random().Range(minMax.x, minMax.y + 1); left > 0; --left) {
    TrySpawnPickup(pickupTemplate, type);
  }
}

Ref<SceneObject> GameManager::TrySpawnPickup(Ref<SceneObject> pickupTemplate, ePickupType type) {
  Ref<PickupSpawner> spawner = TakeFirstFor(type, _pickupSpawnersForced);
  // Forced spawners serve only their own type; an ordinary spawner of another type is the last
  // resort.
  if (!spawner) spawner = TakeFirstFor(type, _pickupSpawners);
  if (!spawner) spawner = TakeAny(_pickupSpawners);
  if (spawner) return spawner->Spawn(pickupTemplate);
  Log::Error("{0} TrySpawnPickup - not enough spawners", DEBUG_LOG_PREFIX);
  return nullptr;
}

void GameManager::OnPickupMollusc(Vec3 position) {
  Hud::FlyMollusc(position);
  TryCompleteObjective(eLevelObjectiveType::COLLECT_MOLLUSCS);
}

void GameManager::OnCollectedLetter(char32_t letter) {
  _collectedLetters += letter;
  Log::Info("{0} OnCollectedLetter, letter={1}", DEBUG_LOG_PREFIX, EncodeUtf8({&letter, 1}));
  if (_player) Hud::FlyLetter(_player->GetTransform().Position(), letter);
}

bool GameManager::IsAllLettersCollected() const {
  // Compares counts, not characters, since each pickup appends one letter; a letter that occurs
  // twice in the word has to be collected twice.
  return _letters && _collectedLetters.size() == _letters->size();
}

}  // namespace sandfin
