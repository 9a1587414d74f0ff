/*
 * Registers the fields of an upgrade and of its levels under string names. The names are literals
 * of their own, so renaming a C++ member leaves the registered name as it was.
 */
#include "game/data/upgrade_data.h"

#include "engine/canvas/sprite.h"

namespace sandfin {

void Upgradelevel::Describe(Type<Upgradelevel>& type) {
  type.Field("Cost", &Upgradelevel::Cost)
      .Field("Value", &Upgradelevel::Value)
      .Field("DisplayStr", &Upgradelevel::DisplayStr);
}

void UpgradeData::Describe(Type<UpgradeData>& type) {
  type.Field("UpgradeType", &UpgradeData::UpgradeType)
      .Field("Name", &UpgradeData::Name)
      .Field("NameNode", &UpgradeData::NameNode)
      .Field("Info", &UpgradeData::Info)
      .Field("InfoNode", &UpgradeData::InfoNode)
      .Field("Icon", &UpgradeData::Icon)
      .Field("Levels", &UpgradeData::Levels);
}

}  // namespace sandfin
