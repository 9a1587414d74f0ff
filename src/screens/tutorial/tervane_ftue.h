#pragma once

#include <deque>
#include <map>

#include "framework/save/saveable.h"
#include "screens/tutorial/ftue_module_base.h"

namespace sandfin {

/// Runs the tutorial's modules one at a time, on request or when they say that they can start, and
/// remembers which are complete. Where the system is switched off, nothing ever starts.
class TervaneFtue {
 public:
  /// Call it before `Initialize`.
  template <class... Module>
  static void RegisterModules() {
    ((_factories[IdOf<Module>()] = [] { return std::make_shared<Module>(); }), ...);
  }

  static Task<> Initialize();

  /// Ends after the module and all that were queued behind it, or at once if it had to be queued.
  static Task<> StartModule(const std::string& moduleId);
  static Task<> StartModule(std::shared_ptr<FtueModuleBase> module);

  template <class T>
  static Task<> StartModule() {
    return StartModule(IdOf<T>());
  }

  static bool IsModuleComplete(const std::string& moduleId);

  /// True also when there is no such module.
  template <class T>
  static bool IsModuleComplete() {
    const std::shared_ptr<FtueModuleBase> module = Find(IdOf<T>());
    return !module || IsModuleComplete(module->ModuleId());
  }

 private:
  using Modules = std::vector<std::shared_ptr<FtueModuleBase>>;

  struct CompletedModules : Object, ISaveable {
    std::string Id() const override { return "CompletedFtueModules"; }
    void ListSaveFields(SaveFields& fields) override { fields.Add("Modules", Modules); }

    std::vector<std::string> Modules;
  };

  template <class T>
  static const std::string& IdOf() {
    static const std::string id = detail::TypeNameInSignature(detail::TypeSignature<T>());
    return id;
  }

  static std::shared_ptr<FtueModuleBase> Find(const std::string& moduleId);
  static void LoadModules();
  static void MarkCompleted(const std::shared_ptr<FtueModuleBase>& module);
  static Task<> ProcessNextQueuedModule();
  static Task<> AutoStartEligibleModulesAsync();

  static inline std::map<std::string, std::function<std::shared_ptr<FtueModuleBase>()>> _factories;
  static inline Modules _modules;  ///< All that were not complete at start-up.
  static inline Modules _autoModules;
  static inline std::size_t _totalModuleCount = 0;
  static inline std::deque<std::shared_ptr<FtueModuleBase>> _pendingModules;
  static inline bool _isModuleRunning = false;
  static inline std::shared_ptr<CompletedModules> _completedModules;
};

}  // namespace sandfin
