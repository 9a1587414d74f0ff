#pragma once

#include "screens/tutorial/level_module.h"

namespace sandfin {

/// Shows the controls until the first touch.
class FtueModuleMove : public LevelModule {
  Task<> Teach() override;
};

/// Stops the shark by the nearest prey, and points at the attack button.
class FtueModuleHunt : public LevelModule {
  bool AutoStart() const override { return true; }
  bool CanStart() const override;
  Task<> Teach() override;
};

/// A tip under which everything stands still.
class FreezingModule : public LevelModule {
 protected:
  Task<> FreezeForTip(const char* key);
};

class FtueModuleHook : public FreezingModule {
  bool AutoStart() const override { return true; }
  bool CanStart() const override;
  Task<> Teach() override { return FreezeForTip("FTUE_Hook"); }
};

class FtueModuleBreakWall : public FreezingModule {
  Task<> Teach() override { return FreezeForTip("FTUE_BreakWall"); }
};

class FtueModuleSpeedBoost : public LevelModule {
  Task<> Teach() override;
};

class FtueModuleMolluscs : public LevelModule {
  Task<> Teach() override;
};

/// Pulses the minimap for a while.
class FtueModuleMiniMap : public LevelModule {
  Task<> Teach() override;
};

/// Has the player open the upgrades. Once it is complete, the app starts at the front end.
class FtueModuleUpgrade : public LevelModule {
  Task<> Teach() override;
};

class FtueModuleTimedLevel : public LevelModule {
  Task<> Teach() override;
};

}  // namespace sandfin
