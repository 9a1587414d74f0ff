#pragma once

#include <map>
#include <typeindex>

#include "engine/core/object.h"

namespace sandfin {

/// Notes one object for each type. Both operations tell whether they changed anything.
class SystemRegistry {
 public:
  /// The first registration of a type wins.
  template <std::derived_from<Object> T>
  static bool Register(const T* obj) {
    return obj && systems.try_emplace(typeid(T), obj->InstanceId()).second;
  }

  template <std::derived_from<Object> T>
  static bool Unregister(const T* obj) {
    const auto entry = systems.find(typeid(T));
    if (!obj || entry == systems.end() || entry->second != obj->InstanceId()) return false;
    systems.erase(entry);
    return true;
  }

 private:
  static inline std::map<std::type_index, ObjectId> systems;
};

}  // namespace sandfin
