/*
 * Keeps the registry of described types and uses each description to read, write and copy records
 * field by field. Add files a type under its id, short name and full name, and the lookups at the
 * end search those maps. Reading depends on the reader: a strict one also takes shorthand and
 * tuple forms and reports unknown fields, while the other reads identity fields first and passes
 * over unknown names.
 */
#include "engine/core/type_info.h"

#include <deque>
#include <map>
#include <typeindex>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace sandfin {
namespace {

struct Registry {
  // A deque, because adding at its end leaves the earlier elements where they are; the maps and
  // the callers of Add keep pointers and references to them.
  std::deque<TypeInfo> types;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

/// Never freed, because objects in other statics ask for their types while they are destroyed.
Registry& Types() {
  static auto* registry = new Registry;
  return *registry;
}

template <class Info>
const Info* FindLast(const std::vector<Info>& list, std::string_view name) {
  // Searched from the back, so a field or handler added after the inherited ones hides a base's
  // entry of the same name.
  const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &Info::name);
  return found == list.rend() ? nullptr : &*found;
}

}  // namespace

std::string detail::TypeNameInSignature(std::string_view signature) {
  signature.remove_prefix(signature.rfind("[T = ") + 5);
  signature.remove_suffix(1);
  const std::string name = ReplaceAll(signature, "(anonymous namespace)::", "");
  // The project prefix must go before "::" becomes a dot, or it would no longer match:
  // "sandfin::UI::Panel" becomes "UI::Panel" and then "UI.Panel".
  return ReplaceAll(ReplaceAll(name, "sandfin::", ""), "::", ".");
}

TypeInfo& TypeInfo::Add(const std::type_info& id, const char* signature, std::size_t size) {
  Registry& registry = Types();
  TypeInfo& type = registry.types.emplace_back();
  type._fullName = detail::TypeNameInSignature(signature);
  // Takes what follows the last dot before any template argument: "UI.List<UI.Item>" gives
  // "List<UI.Item>". Without a dot, npos + 1 wraps to 0 and the whole name stays.
  type._name = type._fullName.substr(type._fullName.rfind('.', type._fullName.find('<')) + 1);
  type._size = size;
  registry.byId[id] = &type;
  // The first type keeps a shared short name, while the assignment below lets a full name displace
  // a short one.
  registry.byName.try_emplace(type._name, &type);
  registry.byName[type._fullName] = &type;
  return type;
}

// Replaces both lists, so it has to run before the type adds fields or handlers of its own.
void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  _fields = base._fields;
  for (FieldInfo& field : _fields) {
    // The base part may lie at another address within the record, so the pointer is converted
    // before the base's locator sees it.
    field.locate = [toBase, locate = field.locate](void* record) { return locate(toBase(record)); };
  }
  _handlers = base._handlers;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  return FindLast(_fields, name);
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
  return FindLast(_handlers, name);
}

void TypeInfo::ReadField(void* record, const std::string& name, const Json& json,
                         Reader& reader) const {
  reader.ReadPart(name, [&] {
    if (const FieldInfo* field = FindField(name)) {
      field->type().Read(field->locate(record), json, reader);
    } else if (reader.IsStrict()) {
      reader.Fail(_name + " has no such field");
    }
  });
}

void TypeInfo::CheckRequired(void* record, Reader& reader) const {
  for (const FieldInfo& field : _fields) {
    if (!field.isRequired || field.type().Target(field.locate(record))) continue;
    const auto place = reader.Enter(field.name);
    reader.Fail("must be set");
  }
}

void TypeInfo::Read(void* record, const Json& json, Reader& reader) const {
  if (_customRead) return _customRead(record, json, reader);
  if (json.is_object()) {
    if (!reader.IsStrict()) ReadIdentity(record, json, reader);
    for (const auto& [name, value] : json.items()) {
      const FieldInfo* field = FindField(name);
      // Identity fields were already read above unless the reader is strict. Unknown names still
      // go to ReadField, which decides whether they are a failure.
      if (!field || !field->isIdentity || reader.IsStrict()) ReadField(record, name, value, reader);
    }
  } else if (!reader.IsStrict()) {
    if (!json.is_null()) reader.FailExpecting("a " + _name, json);
    ReadIdentity(record, json, reader);
  } else if (!_shorthandField.empty()) {
    ReadField(record, _shorthandField, json, reader);
  } else {
    ReadTuple(record, json, reader);
  }
}

/// Outside a part of its own, so that a failure fails the whole record.
void TypeInfo::ReadIdentity(void* record, const Json& json, Reader& reader) const {
  for (const FieldInfo& field : _fields) {
    if (!field.isIdentity) continue;
    const auto place = reader.Enter(field.name);
    const auto value = json.find(field.name);
    // The next line dereferences the iterator, so this relies on Fail not returning.
    if (value == json.end()) reader.Fail("is missing, and it says which one this is");
    field.type().Read(field.locate(record), *value, reader);
  }
}

void TypeInfo::ReadTuple(void* record, const Json& json, Reader& reader) const {
  // A shorter list is accepted: with three fields, [1, 2] fills the first two and leaves the third
  // as it was.
  if (_isInstance || !json.is_array() || json.size() > _fields.size()) {
    reader.FailExpecting("a " + _name, json);
  }
  for (std::size_t i = 0; i < json.size(); ++i) ReadField(record, _fields[i].name, json[i], reader);
}

Json TypeInfo::Write(const void* record) const {
  Json object = Json::object();
  for (const ValuePart& part : Parts(const_cast<void*>(record))) {
    // Of two fields with the same name the later one is stored, the same one that FindField
    // returns.
    object[part.name] = part.type->Write(part.value);
  }
  return object;
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& copies) const {
  for (const FieldInfo& field : _fields) {
    field.type().Copy(field.locate(to), field.locate(const_cast<void*>(from)), copies);
  }
}

std::vector<ValuePart> TypeInfo::Parts(void* record) const {
  std::vector<ValuePart> parts;
  for (const FieldInfo& field : _fields) {
    parts.push_back({field.name, &field.type(), field.locate(record)});
  }
  return parts;
}

const TypeInfo* FindType(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> AllTypes() {
  std::vector<const TypeInfo*> all;
  for (const TypeInfo& type : Types().types) all.push_back(&type);
  return all;
}

const TypeInfo* FindType(const std::type_info& id) {
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : found->second;
}

bool CallHandler(Object& target, std::string_view name, const std::any& argument) {
  // Only the last handler of the name runs, so a subclass's handler replaces its base's instead of
  // adding to it.
  const HandlerInfo* handler = target.GetType().FindHandler(name);
  if (handler) handler->call(target, argument);
  return handler != nullptr;
}

}  // namespace sandfin
