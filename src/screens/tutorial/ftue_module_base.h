#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace sandfin {

/// One lesson of the tutorial, which `TervaneFtue` runs once for each player.
class FtueModuleBase : public Object {
 public:
  /// The name of its class.
  const std::string& ModuleId() const { return _moduleId; }

  /// Whether the runner asks `CanStart` every frame, and starts the module by itself.
  virtual bool AutoStart() const { return false; }
  virtual bool CanStart() const { return false; }

  /// One run. It ends normally whatever becomes of the steps.
  Task<> Execute();

 protected:
  /// Something that a lesson turns on for a while, such as a pause.
  using Switch = void (*)(bool isOn);

  virtual Task<> ExecuteAsync() { return {}; }
  virtual Task<> ExecuteRoutine() { return {}; }

  /// The switch is turned off again if the run is cut short or fails.
  void TurnOn(Switch turn);

  std::optional<CancellationSource> _cancellationTokenSource;

 private:
  friend class TervaneFtue;

  void TurnAllOff();

  std::string _moduleId;
  std::vector<Switch> _switches;
};

}  // namespace sandfin
