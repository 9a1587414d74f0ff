/*
 * Runs a lesson's two steps in turn and, if they are cut short or fail, turns its recorded
 * switches off, last first. A run that succeeds leaves them as the lesson set them.
 */
#include "screens/tutorial/ftue_module_base.h"

#include "engine/core/log.h"

namespace sandfin {

Task<> FtueModuleBase::Execute() {
  _cancellationTokenSource.emplace();
  try {
    co_await ExecuteAsync();
    co_await ExecuteRoutine();
  } catch (const Cancelled&) {
    TurnAllOff();
  } catch (...) {
    Log::Exception(std::current_exception(), _moduleId);
    TurnAllOff();
  }
  _switches.clear();
  _cancellationTokenSource.reset();
}

void FtueModuleBase::TurnOn(Switch turn) {
  // Recorded first, so a switch that throws while turning on is turned off as well.
  _switches.push_back(turn);
  turn(true);
}

void FtueModuleBase::TurnAllOff() {
  for (auto turn = _switches.rbegin(); turn != _switches.rend(); ++turn) (*turn)(false);
}

}  // namespace sandfin
