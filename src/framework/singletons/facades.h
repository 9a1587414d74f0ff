#pragma once

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace sandfin {

/// One slot for each type, which that type's object fills itself.
template <class T>
class Facades {
 public:
  static void Register(Ref<T> instance) {
    if (instance && _instance) {
      Log::Warning("Overwritten pre-existing singleton reference for {}", TypeOf<T>().FullName());
    }
    _instance = instance;
  }

  static Ref<T> Instance() { return _instance; }

 private:
  static inline Ref<T> _instance;
};

}  // namespace sandfin
