#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace sandfin {

/// Names one subscription to one event.
enum class Subscription : std::uint32_t { None = 0 };

/// Calls its subscribers in the order they subscribed. A raise works on a snapshot, so a subscriber
/// may subscribe, unsubscribe, raise again or destroy the event. A subscription that has an owner
/// ends with that owner.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// For callbacks that capture nothing that can die.
  Subscription Subscribe(Callback callback) { return Add({}, std::move(callback)); }

  Subscription Subscribe(const Object* owner, Callback callback) {
    return Add(owner->Handle(), std::move(callback));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Subscribe(Owner* owner, Method method) {
    return Add(owner->Handle(), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Unsubscribe(const Object* owner) {
    Edit([&](List& list) {
      std::erase_if(list, [&](const Entry& e) { return e.owner.id == owner->InstanceId(); });
    });
  }

  void Unsubscribe(Subscription subscription) {
    Edit([&](List& list) {
      std::erase_if(list, [&](const Entry& e) { return e.subscription == subscription; });
    });
  }

  void Clear() { _entries.reset(); }

  bool HasSubscribers() const { return _entries && std::ranges::any_of(*_entries, &Entry::IsLive); }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = _entries;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.IsLive()) entry.callback(args...);
    }
  }

 private:
  struct Entry {
    detail::ObjectHandle owner;
    Subscription subscription;
    Callback callback;

    bool IsLive() const { return owner.id == 0 || owner.IsAlive(); }
  };
  using List = std::vector<Entry>;

  Subscription Add(detail::ObjectHandle owner, Callback callback) {
    if (!callback) return Subscription::None;
    const auto subscription = static_cast<Subscription>(++_lastSubscription);
    Edit([&](List& list) { list.push_back({owner, subscription, std::move(callback)}); });
    return subscription;
  }

  /// Changes the list in place unless a raise is walking it.
  void Edit(const auto& change) {
    if (_entries.use_count() != 1) _entries = std::make_shared<List>(_entries ? *_entries : List());
    std::erase_if(*_entries, [](const Entry& entry) { return !entry.IsLive(); });
    change(*_entries);
  }

  std::shared_ptr<List> _entries;
  std::uint32_t _lastSubscription = 0;
};

}  // namespace sandfin
