#pragma once

#include "screens/tutorial/level_module.h"

namespace sandfin {

class TrashPile;

/// Leads a new player through the front end to the first level.
class FtueModuleMapFlow : public FtueModuleBase {
  Task<> ExecuteAsync() override;
};

/// Asks for a boost, and steers the boosting shark into the nearest trash pile.
class FtueModuleTrash : public LevelModule {
  Task<> Teach() override;
  Task<> SteerInto(Ref<TrashPile> pile);
};

/// Sends nets until the shark has escaped one.
class FtueModuleTrawler : public LevelModule {
  Task<> Teach() override;
};

}  // namespace sandfin
