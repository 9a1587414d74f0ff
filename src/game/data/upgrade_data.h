#pragma once

#include "game/data/global_defines.h"
#include "game/data/look_up.h"

namespace sandfin {

class Sprite;

struct Upgradelevel {
  static void Describe(Type<Upgradelevel>& type);

  int Cost = 0;     ///< Molluscs to buy this level.
  float Value = 0;  ///< The effect while it is the level owned.
  std::string DisplayStr;
};

struct UpgradeData {
  static void Describe(Type<UpgradeData>& type);

  std::string GetNameText() const { return DesignerText(NameNode, Name); }
  std::string GetInfoText() const { return DesignerText(InfoNode, Info); }

  eUpgradeType UpgradeType = eUpgradeType::EXTRA_LIFE;
  std::string Name;
  std::string NameNode;
  std::string Info;
  std::string InfoNode;
  std::shared_ptr<Sprite> Icon;
  std::vector<Upgradelevel> Levels;  ///< Entry k describes owned level k + 1.
};

}  // namespace sandfin
