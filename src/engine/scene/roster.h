#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// The running components of one kind, for a step of the frame that serves them all. A component
/// joins when it is enabled, and drops out by itself.
template <class T>
class Roster {
 public:
  void Join(T& member) {
    if (std::ranges::find(_members, member.InstanceId(), &Ref<T>::Id) != _members.end()) return;
    _members.emplace_back(member);
  }

  /// In the order they joined, those that join meanwhile too. Logs what the action throws.
  void ForEach(const auto& action) {
    for (std::size_t i = 0; i < _members.size(); ++i) {
      T* member = _members[i].Get();
      if (member && member->IsActiveAndEnabled()) Guarded([&] { action(*member); });
    }
    std::erase_if(_members, [](const Ref<T>& m) { return !m || !m->IsActiveAndEnabled(); });
  }

 private:
  std::vector<Ref<T>> _members;
};

}  // namespace sandfin
