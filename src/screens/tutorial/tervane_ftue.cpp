/*
 * Runs the tutorial's modules one at a time and remembers which are done. Start-up loads the saved
 * list, builds the modules, drops the finished ones and begins a loop that launches the automatic
 * ones as they become eligible. That loop and outside callers both go through StartModule, which
 * runs a module, or queues it while another runs. After each run the module is saved as complete
 * and the queue is worked off.
 */
#include "screens/tutorial/tervane_ftue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/lifecycle/global_events.h"
#include "framework/save/tervane_save_data.h"
#include "framework/utility/collection_extensions.h"
#include "services/analytics/tervane_analytics.h"

namespace sandfin {
namespace {

constexpr const char* kLogTag = "[TervaneFtue] ";

using eTrackingProgress = TervaneAnalytics::eTrackingProgress;

void Report(eTrackingProgress progress, const std::string& stage) {
  TervaneAnalytics::TrackProgression(progress, "ftue", stage);
}

}  // namespace

Task<> TervaneFtue::Initialize() {
  _completedModules = std::make_shared<CompletedModules>();
  // LoadModules drops the completed modules, so the save has to be read first.
  co_await SaveableExtensions::Load(_completedModules.get(), 0);
  LoadModules();
  AutoStartEligibleModulesAsync();
}

void TervaneFtue::LoadModules() {
  for (const auto& [id, create] : _factories) {
    // Caught for each module, so that one which can't be built is left out and the rest still
    // load.
    try {
      _modules.emplace_back(create())->_moduleId = id;
    } catch (const std::exception& error) {
      Log::Error("{0} Failed to instantiate FTUE module {1}: {2}", kLogTag, id, error.what());
    }
  }
  // Counted before finished modules are dropped, because MarkCompleted compares it with the whole
  // saved list: of 12 built with 5 done, 7 stay in _modules but the total remains 12.
  _totalModuleCount = _modules.size();
  for (const auto& module : _modules) {
    Log::Info("{} Module loaded. {}", kLogTag, module->ModuleId());
  }
  std::erase_if(_modules, [](const auto& module) { return IsModuleComplete(module->ModuleId()); });
  std::ranges::copy_if(_modules, std::back_inserter(_autoModules), &FtueModuleBase::AutoStart);
}

std::shared_ptr<FtueModuleBase> TervaneFtue::Find(const std::string& moduleId) {
  const auto found = std::ranges::find(_modules, moduleId, &FtueModuleBase::ModuleId);
  return found == _modules.end() ? nullptr : *found;
}

bool TervaneFtue::IsModuleComplete(const std::string& moduleId) {
  // Before Initialize there is no list, and nothing counts as complete.
  return _completedModules && CollectionExtensions::Contains(_completedModules->Modules, moduleId);
}

Task<> TervaneFtue::StartModule(const std::string& moduleId) { return StartModule(Find(moduleId)); }

// Taken by value, so the module and its id live through the awaits.
Task<> TervaneFtue::StartModule(std::shared_ptr<FtueModuleBase> module) {
  if (!module || IsModuleComplete(module->ModuleId())) co_return;
  const std::string& id = module->ModuleId();
  if (_isModuleRunning) {
    if (CollectionExtensions::Contains(_pendingModules, module)) co_return;
    _pendingModules.push_back(module);
    Log::Info("{} Queued module {}", kLogTag, id);
    co_return;
  }

  _isModuleRunning = true;
  Report(eTrackingProgress::Started, id);
  Log::Info("{} Module started. {}", kLogTag, id);
  TervaneGlobalEvents::OnFtueModuleStart.Raise(id);
  co_await module->Execute();
  // Execute also returns normally after a cancelled or failed run, so such a module counts as
  // complete too and isn't started again.
  MarkCompleted(module);
  TervaneGlobalEvents::OnFtueModuleComplete.Raise(id);
  Log::Info("{} Module complete. {}", kLogTag, id);
  // Cleared before the queue is read; otherwise StartModule would queue the next module again and
  // not run it.
  _isModuleRunning = false;
  co_await ProcessNextQueuedModule();
}

void TervaneFtue::MarkCompleted(const std::shared_ptr<FtueModuleBase>& module) {
  std::erase(_autoModules, module);
  _completedModules->Modules.push_back(module->ModuleId());
  SaveableExtensions::Save(_completedModules.get());
  Report(eTrackingProgress::Completed, module->ModuleId());
  if (_completedModules->Modules.size() == _totalModuleCount) {
    Report(eTrackingProgress::Completed, "all");
  }
}

Task<> TervaneFtue::ProcessNextQueuedModule() {
  // A module can be queued while it runs, and is then complete when its turn comes.
  while (!_pendingModules.empty()) {
    const std::shared_ptr<FtueModuleBase> module = std::move(_pendingModules.front());
    _pendingModules.pop_front();
    // One start is enough, since that StartModule comes back here for the rest of the queue.
    if (!IsModuleComplete(module->ModuleId())) return StartModule(module);
  }
  return {};
}

Task<> TervaneFtue::AutoStartEligibleModulesAsync() {
  const auto isEligible = [](const std::shared_ptr<FtueModuleBase>& module) {
    return !CollectionExtensions::Contains(_pendingModules, module) && module->CanStart();
  };
  while (!_autoModules.empty()) {
    const auto eligible = std::ranges::find_if(_autoModules, isEligible);
    // Returns after the module's run, or as soon as it is queued if another is running.
    if (eligible != _autoModules.end()) co_await StartModule(*eligible);
    co_await NextFrame();
  }
}

}  // namespace sandfin
