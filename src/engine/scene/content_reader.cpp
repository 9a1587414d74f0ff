/*
 * Turns what content JSON refers to into objects: an address into a template's object or
 * component, a string into a loaded asset, and a record into a new asset. A record takes two
 * steps, `CreateAsset` to make the asset and `FillAsset` to read the remaining fields into it. A
 * problem ends in `Fail`, with the place entered at that moment, so code after a check can rely on
 * what it checked.
 */
#include "engine/scene/content_reader.h"

#include "engine/core/json.h"

namespace sandfin {

Ref<Object> ContentReader::FindObject(const std::string& address, const TypeInfo& type) {
  // "ui/button.json:Image#2" splits into the place "ui/button.json" and the key "Image#2". Without
  // a colon, `substr` takes the whole address as the place.
  const std::size_t colon = address.find(':');
  const Ref<SceneObject> object = FindPlace(address.substr(0, colon));
  if (colon != std::string::npos) {
    const Ref<Component> named = FindComponent(*object, address.substr(colon + 1));
    // A component that is absent or of the wrong type falls through to the failure at the end.
    if (named && type.IsInstance(*named)) return named;
  } else if (type.IsInstance(*object)) {
    return object;
  } else {
    // An address without a key means the object's first component that fits the type.
    for (const Ref<Component>& component : object->Components()) {
      if (type.IsInstance(*component)) return component;
    }
  }
  Fail(Format("there is no {} at \"{}\"", type.Name(), address));
}

Ref<SceneObject> ContentReader::FindPlace(const std::string& place) {
  if (!Content::IsTreeFile(place)) Fail(Format("\"{}\" is no template file", place));
  return Nested([&] { return Content::RequireTemplate(place); });
}

std::shared_ptr<Object> ContentReader::ReadAsset(const Json& json, const TypeInfo& type) {
  if (json.is_string()) {
    return Nested([&] { return Content::RequireAsset(json.get<std::string>(), type); });
  }
  const std::shared_ptr<Asset> asset = CreateAsset(json, type);
  FillAsset(*asset, json);
  return asset;
}

std::shared_ptr<Asset> ContentReader::CreateAsset(const Json& json, const TypeInfo& expected) {
  if (!json.is_object()) FailExpecting("a " + expected.Name(), json);
  if (const std::string base = TextAt(json, "template"); !base.empty()) {
    const auto place = Enter("template");
    // Copied, because the loaded asset is shared and `FillAsset` is about to change this one. A
    // "template" wins over a "type", which is then not looked at.
    return Content::CopyAsset(*Nested([&] { return Content::RequireAsset(base, expected); }));
  }
  const std::string name = TextAt(json, "type");
  const auto place = Enter("type");
  const TypeInfo& type = name.empty() ? expected : TypeNamed(name);
  const auto asset = std::dynamic_pointer_cast<Asset>(type.Create());
  // The name may belong to any registered type, so both tests are needed: that it is an asset, and
  // that it is of the kind asked for.
  if (!asset || !expected.IsInstance(*asset)) Fail("must name a kind of " + expected.Name());
  return asset;
}

void ContentReader::FillAsset(Asset& asset, const Json& json) {
  // Works on a copy of the record, from which the keys that `CreateAsset` has dealt with are taken
  // out.
  Json fields = json;
  fields.erase("type");
  fields.erase("template");
  // "name" sets the asset's own name, unless its type describes a field called that, which then
  // gets the value.
  if (!asset.GetType().FindField("name") && fields.contains("name")) {
    asset.SetName(TextAt(fields, "name"));
    fields.erase("name");
  }
  asset.GetType().Read(RecordOf(asset), fields, *this);
  asset.GetType().CheckRequired(RecordOf(asset), *this);
  // Comes last, so that the asset reacts to complete and checked fields.
  asset.OnFieldsChanged();
}

std::string ContentReader::TextAt(const Json& record, const std::string& key) {
  std::string text;
  const auto place = Enter(key);
  if (record.contains(key)) ValueTypeOf<std::string>().Read(&text, record[key], *this);
  return text;
}

const TypeInfo& ContentReader::TypeNamed(const std::string& name) {
  const TypeInfo* type = FindType(name);
  if (!type) Fail(Format("there is no type named \"{}\"", name));
  return *type;
}

std::pair<const TypeInfo*, std::size_t> ContentReader::ParseComponentKey(const std::string& key) {
  const std::vector<std::string> parts = Split(key, "#");
  // "AudioSource" counts as 1 and "AudioSource#2" as 2, returned as 0 and 1. A number that cannot
  // be parsed becomes 0 and is refused like "#0".
  const std::size_t number = parts.size() > 1 ? ParseNumber<std::size_t>(parts[1]).value_or(0) : 1;
  if (number == 0 || parts.size() > 2) Fail("components of one type count as Type, Type#2, Type#3");
  return {&TypeNamed(parts[0]), number - 1};
}

Ref<Component> ContentReader::FindComponent(SceneObject& object, const std::string& key) {
  auto [type, toSkip] = ParseComponentKey(key);
  for (const Ref<Component>& component : object.Components()) {
    // The count drops only at components of exactly this type. For "AudioSource#2" it starts at 1,
    // so the first source lowers it to 0 and the second is returned.
    if (&component->GetType() == type && toSkip-- == 0) return component;
  }
  return nullptr;
}

}  // namespace sandfin
