#pragma once

#include <functional>
#include <list>
#include <span>
#include <string>
#include <vector>

#include "framework/startup/initialization_object.h"

namespace sandfin {

/// A static service that `TervaneSystems` can start, known by its name.
struct SystemType : Object {
  int InitialisationOrder = 0;
  std::function<Task<>()> Initialize;
};

/// The systems of one code module, in the order they were registered.
using SystemModule = std::list<SystemType>;

/// Starts the registered systems that its designer has enabled, one after another, once a run.
class TervaneSystems : public InitializationObject {
 public:
  static void Describe(Type<TervaneSystems>& type);

  /// Systems start in ascending order; equal orders start as they were registered.
  static void RegisterSystem(std::string name, int order, std::function<Task<>()> initialize);

  /// The modules that are searched for systems. The program is linked as a single one.
  static std::span<SystemModule> GetAllRelevantAssemblies();

  /// The names of the systems that have started, in that order.
  static const std::vector<std::string>& GetInitializedServices();

  Task<> Initialize() override { return InitializeSystems(); }
  Task<> InitializeSystems();

  /// The systems in start order. Refreshes both lists below.
  std::vector<Ref<SystemType>> UpdateSystemList();

  std::vector<std::string> initializationOrderList;  ///< For designers to read.
  std::vector<std::string> systemToggleDict;         ///< The names of the enabled systems.
};

}  // namespace sandfin
