#include "framework/startup/tervane_systems.h"

#include "framework/startup/system_registry.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

SystemModule registeredSystems;
std::vector<std::string> initializedSystems;

}  // namespace

void TervaneSystems::Describe(Type<TervaneSystems>& type) {
  type.Base<InitializationObject>()
      .Field("initializationOrderList", &TervaneSystems::initializationOrderList)
      .Field("systemToggleDict", &TervaneSystems::systemToggleDict);
}

void TervaneSystems::RegisterSystem(std::string name, int order,
                                    std::function<Task<>()> initialize) {
  SystemType& system = registeredSystems.emplace_back();
  system.SetName(std::move(name));
  system.InitialisationOrder = order;
  system.Initialize = std::move(initialize);
}

std::span<SystemModule> TervaneSystems::GetAllRelevantAssemblies() {
  return {&registeredSystems, 1};
}

const std::vector<std::string>& TervaneSystems::GetInitializedServices() {
  return initializedSystems;
}

std::vector<Ref<SystemType>> TervaneSystems::UpdateSystemList() {
  std::vector<Ref<SystemType>> systems;
  for (SystemModule& module : GetAllRelevantAssemblies()) {
    systems.insert(systems.end(), module.begin(), module.end());
  }
  std::ranges::sort(systems, {}, [](const Ref<SystemType>& system) {
    return std::pair(system->InitialisationOrder, system.Id());
  });

  initializationOrderList.clear();
  for (const Ref<SystemType>& system : systems) {
    initializationOrderList.push_back(
        Format("{} → {}", system->InitialisationOrder, system->Name()));
  }
  std::erase_if(systemToggleDict, [&](const std::string& name) {
    return std::ranges::count(systems, name, &SystemType::Name) == 0;
  });
  return systems;
}

Task<> TervaneSystems::InitializeSystems() {
  using CollectionExtensions::Contains;
  for (const Ref<SystemType>& system : UpdateSystemList()) {
    const std::string& name = system->Name();
    if (!Contains(systemToggleDict, name) || Contains(initializedSystems, name)) continue;
    if (!system->Initialize) continue;
    Log::Info("[TervaneSystems] Initializing {}", name);
    co_await system->Initialize();
    ListExtensions::SafeAdd(initializedSystems, name);
    SystemRegistry::Register(system.Get());
    Log::Info("[TervaneSystems] Initialized {}", name);
  }
}

}  // namespace sandfin
