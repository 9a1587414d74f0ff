#include "framework/startup/tervane_systems.h"

#include <list>

#include "framework/startup/system_registry.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

std::list<SystemType> registeredSystems;
std::vector<std::string> initializedSystems;

}  // namespace

void TervaneSystems::Describe(Type<TervaneSystems>& type) {
  type.Base<InitializationObject>()
      .Field("initializationOrderList", &TervaneSystems::initializationOrderList)
      .Field("systemToggleDict", &TervaneSystems::systemToggleDict);
}

void TervaneSystems::RegisterSystem(std::string name, int order,
                                    std::function<Task<>()> initialize) {
  const auto later =
      std::ranges::upper_bound(registeredSystems, order, {}, &SystemType::InitialisationOrder);
  SystemType& system = *registeredSystems.emplace(later);
  system.SetName(std::move(name));
  system.InitialisationOrder = order;
  system.Initialize = std::move(initialize);
}

const std::vector<std::string>& TervaneSystems::GetInitializedServices() {
  return initializedSystems;
}

std::vector<Ref<SystemType>> TervaneSystems::UpdateSystemList() {
  initializationOrderList.clear();
  for (const SystemType& system : registeredSystems) {
    initializationOrderList.push_back(Format("{} → {}", system.InitialisationOrder, system.Name()));
  }
  std::erase_if(systemToggleDict, [](const std::string& name) {
    return std::ranges::count(registeredSystems, name, &SystemType::Name) == 0;
  });
  return {registeredSystems.begin(), registeredSystems.end()};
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
