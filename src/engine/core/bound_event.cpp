/*
 * Reads a binding from its short or full JSON form, finds the object that is to receive it, and
 * later calls the handler there by name.
 */
#include "engine/core/bound_event.h"

#include "engine/core/json.h"

namespace sandfin {
namespace {

void ReadArgument(Binding& binding, const Json& json, Reader& reader) {
  const char* field = json.is_boolean() ? "flag" : json.is_number() ? "number" : "text";
  TypeOf<Binding>().ReadField(&binding, field, json, reader);
}

void ReadBinding(Binding& binding, const Json& json, Reader& reader) {
  std::string address = ".";
  const Json members = json.is_object() ? json : Json{{"call", json}};
  for (const auto& [key, value] : members.items()) {
    const auto place = reader.Enter(key);
    if (key == "target") {
      ValueTypeOf<std::string>().Read(&address, value, reader);
    } else if (key == "call") {
      ValueTypeOf<std::string>().Read(&binding.call, value, reader);
    } else if (key == "argument") {
      ReadArgument(binding, value, reader);
    } else {
      reader.Fail("a binding has only a target, a call and an argument");
    }
  }
  // Looked up after the loop because it needs both the address and the call, whose members may
  // come in either order.
  binding.target = reader.FindHandlerOwner(address, binding.call);
}

}  // namespace

void Binding::Describe(Type<Binding>& type) {
  type.Field("target", &Binding::target)
      .Field("call", &Binding::call)
      .Field("flag", &Binding::flag)
      .Field("number", &Binding::number)
      .Field("text", &Binding::text)
      .ReadWith(ReadBinding);
}

void Binding::Call(const std::any& eventArgument) const {
  if (!target) return;
  // Tests whether an argument is present, not what it holds, so a given false or 0 still replaces
  // the event's own.
  CallHandler(*target, call, flag ? *flag : number ? *number : text ? *text : eventArgument);
}

}  // namespace sandfin
