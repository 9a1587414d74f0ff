/*
 * Works out the value, price and availability of upgrades by setting the level owned in the
 * profile against the levels in the game data. NextLevel is the shared core: cost, affordability
 * and the maximum all follow from it. IncreaseUpgradeLevel writes to the profile and then tells
 * listeners.
 */
#include "game/profile/upgrade_manager.h"

#include "game/data/game_data.h"
#include "game/profile/player_profile.h"

namespace sandfin {
namespace {

// The number of owned levels is also the index of the next one. With four levels, owning 2 gives
// Levels[2], the third, and owning 4 gives null. An upgrade that was never bought counts as 0.
const Upgradelevel* NextLevel(eUpgradeType type) {
  const UpgradeData* data = UpgradeManager::GetUpgradeData(type);
  const int owned = PlayerProfile::TryGetUpgradeLevel(type).value_or(0);
  return data && owned < std::ssize(data->Levels) ? &data->Levels[owned] : nullptr;
}

}  // namespace

Task<> UpgradeManager::Initialize() {
  _pInstance = this;
  return {};
}

const UpgradeData* UpgradeManager::GetUpgradeData(eUpgradeType type) {
  return FindRecord(GameData::Current()._upgradeData, type, &UpgradeData::UpgradeType);
}

std::optional<float> UpgradeManager::TryGetUpgradeValue(eUpgradeType type) {
  const std::optional<int> owned = PlayerProfile::TryGetUpgradeLevel(type);
  if (!owned) return std::nullopt;
  const UpgradeData* data = GetUpgradeData(type);
  if (!data || data->Levels.empty()) return 0.0F;
  // Levels are owned from 1 but stored from 0, so level 2 reads index 1. A profile that owns 6 of
  // 4 levels gets the last value, index 3.
  return data->Levels[std::min<std::size_t>(*owned, data->Levels.size()) - 1].Value;
}

bool UpgradeManager::IsMaxLevel(eUpgradeType type) {
  // Null from NextLevel can also mean that the type has no data, so that is ruled out first.
  return GetUpgradeData(type) && PlayerProfile::TryGetUpgradeLevel(type) && !NextLevel(type);
}

int UpgradeManager::GetUpgradeCost(eUpgradeType type) {
  const Upgradelevel* next = NextLevel(type);
  return next ? next->Cost : 0;
}

bool UpgradeManager::IsUpgradeAvailable(eUpgradeType type) {
  // The next level is tested first because the cost is 0 when there is none, which anyone could
  // afford.
  return NextLevel(type) && PlayerProfile::GetMolluscsAmount() >= GetUpgradeCost(type);
}

bool UpgradeManager::IsAnyUpgradeAvailable() {
  return std::ranges::any_of(GameData::Current()._upgradeData, IsUpgradeAvailable,
                             &UpgradeData::UpgradeType);
}

bool UpgradeManager::CanBreakWalls() {
  const std::optional<int> owned = PlayerProfile::TryGetUpgradeLevel(eUpgradeType::MOVEMENT_SPEED);
  return owned && *owned >= GameData::Current()._wallBreakSpeedBoostLevel;
}

void UpgradeManager::IncreaseUpgradeLevel(eUpgradeType type) {
  if (IsMaxLevel(type)) return;
  PlayerProfile::IncreaseUpgradeLevel(type);
  // Raised after the profile has changed, because listeners such as Player::ApplyUpgrades read the
  // new level back from it.
  _OnUpgraded.Raise();
}

std::string UpgradeManager::GetNameText(eUpgradeType type) {
  const UpgradeData* data = GetUpgradeData(type);
  return data ? data->GetNameText() : "";
}

std::string UpgradeManager::GetInfoText(eUpgradeType type) {
  const UpgradeData* data = GetUpgradeData(type);
  return data ? data->GetInfoText() : "";
}

std::shared_ptr<Sprite> UpgradeManager::GetUpgradeIcon(eUpgradeType type) {
  const UpgradeData* data = GetUpgradeData(type);
  return data ? data->Icon : nullptr;
}

}  // namespace sandfin
