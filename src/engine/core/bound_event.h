#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/core/type.h"

namespace sandfin {

/// A handler that content has bound by name. It is written as "OnBtnClose", which the nearest of
/// the object and its ancestors that has such a handler receives, or in full as
/// {"target": "#Panel", "call": "SetActive", "argument": false}.
struct Binding {
  static void Describe(Type<Binding>& type);

  /// Passes the argument that content gave, else the event's own.
  void Call(const std::any& eventArgument) const;

  Ref<Object> target;
  std::string call;
  std::optional<bool> flag;
  std::optional<double> number;
  std::optional<std::string> text;
};

/// An event that is also a field: content lists handlers, which run before the subscribers.
template <class... Arg>
  requires(sizeof...(Arg) <= 1)
class BoundEvent : public Event<Arg...> {
 public:
  static void Describe(Type<BoundEvent>& type) {
    type.Field("bindings", &BoundEvent::bindings).Shorthand("bindings");
  }

  void Raise(Arg... arg) const {
    for (const Binding& binding : std::vector(bindings)) binding.Call(std::any(arg...));
    Event<Arg...>::Raise(arg...);
  }

  std::vector<Binding> bindings;
};

}  // namespace sandfin
