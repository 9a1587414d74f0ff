#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/object.h"

namespace sandfin {

/// Keeps returned objects for reuse, up to a limit, and makes new ones when it has none.
template <class T>
class Recycler {
 public:
  struct Callbacks {
    std::function<Ref<T>()> create;
    std::function<void(Ref<T>)> onGet;
    std::function<void(Ref<T>)> onRelease;
    std::function<void(Ref<T>)> destroy;  ///< For one that comes back while the limit is reached.
  };

  Recycler(Callbacks callbacks, int defaultCapacity, int maxIdle)
      : _callbacks(std::move(callbacks)), _maxIdle(maxIdle) {
    _idle.reserve(std::max(defaultCapacity, 0));
  }

  /// The one returned last, passing over those that were destroyed while idle.
  Ref<T> Get() {
    Ref<T> object;
    while (!object && !_idle.empty()) {
      object = _idle.back();
      _idle.pop_back();
    }
    if (!object) object = _callbacks.create();
    _callbacks.onGet(object);
    return object;
  }

  /// Throws `std::logic_error` for an object that is idle already.
  void Release(Ref<T> object) {
    if (!object) return;
    if (std::ranges::find(_idle, object) != _idle.end()) {
      throw std::logic_error(object->Name() + " has already been released to its pool.");
    }
    _callbacks.onRelease(object);
    if (std::ssize(_idle) >= _maxIdle) return _callbacks.destroy(object);
    _idle.push_back(object);
  }

 private:
  Callbacks _callbacks;
  int _maxIdle;
  std::vector<Ref<T>> _idle;
};

}  // namespace sandfin
