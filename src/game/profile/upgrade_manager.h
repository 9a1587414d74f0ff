#pragma once

#include <optional>

#include "framework/startup/initialization_object.h"
#include "game/data/upgrade_data.h"

namespace sandfin {

/// The rules of the four upgrades. They follow from the game data and the profile alone, so they
/// need no instance.
class UpgradeManager : public InitializationObject {
 public:
  Task<> Initialize() override;

  static const UpgradeData* GetUpgradeData(eUpgradeType type);

  /// The effect of the owned level; none for an upgrade that was never bought.
  static std::optional<float> TryGetUpgradeValue(eUpgradeType type);
  static bool IsMaxLevel(eUpgradeType type);

  /// The price of the next level; 0 when there is none.
  static int GetUpgradeCost(eUpgradeType type);

  /// Whether there is a next level that the player can afford.
  static bool IsUpgradeAvailable(eUpgradeType type);
  static bool IsAnyUpgradeAvailable();

  /// Whether the owned speed level lets a boost break walls.
  static bool CanBreakWalls();

  /// The buyer has already taken the price.
  static void IncreaseUpgradeLevel(eUpgradeType type);

  static std::string GetNameText(eUpgradeType type);
  static std::string GetInfoText(eUpgradeType type);
  static std::shared_ptr<Sprite> GetUpgradeIcon(eUpgradeType type);

  static inline Ref<UpgradeManager> _pInstance;
  static inline Event<> _OnUpgraded;
};

}  // namespace sandfin
