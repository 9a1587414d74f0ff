#include "framework/utility/scene_object_reference.h"

#include <map>

namespace sandfin {
namespace {

constexpr std::string_view LOG_TAG = "[SceneObjectReference] ";

std::map<std::string, Ref<SceneObjectReference>> _sReferencesDict;

}  // namespace

void SceneObjectReference::Describe(Type<SceneObjectReference>& type) {
  type.Field("_nameOverride", &SceneObjectReference::_nameOverride)
      .Field("_component", &SceneObjectReference::_component);
}

Ref<SceneObject> SceneObjectReference::FindSceneObject(const std::string& name) {
  const Ref<SceneObjectReference> reference = Find(name);
  return reference ? &reference->Owner() : nullptr;
}

Ref<SceneObjectReference> SceneObjectReference::Find(const std::string& name) {
  const auto entry = _sReferencesDict.find(name);
  return name.empty() || entry == _sReferencesDict.end() ? nullptr : entry->second;
}

void SceneObjectReference::OnCreate() {
  _registeredName = _nameOverride.empty() ? Name() : _nameOverride;
  if (!_sReferencesDict.try_emplace(_registeredName, this).second) {
    Log::Error("{}Already registered reference named '{}'", LOG_TAG, _registeredName);
  }
}

void SceneObjectReference::OnDestroy() {
  const auto entry = _sReferencesDict.find(_registeredName);
  if (entry == _sReferencesDict.end()) {
    Log::Warning("{}Reference named '{}' not registered", LOG_TAG, _registeredName);
  } else if (entry->second == Ref(this)) {
    _sReferencesDict.erase(entry);
  }
}

}  // namespace sandfin
