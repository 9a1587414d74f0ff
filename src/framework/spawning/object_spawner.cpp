/*
 * Creates objects through an instantiator found in `OnCreate`, keeps a list of those it spawned,
 * and tells the owner, the object and a callback about each. The spawn methods check for the
 * instantiator and then meet in `SpawnObjectInt`; the despawn methods take the entry off the list,
 * notify, and give the object back to the instantiator. Objects destroyed elsewhere are dropped
 * from the list on the next frame, with no notice to anyone.
 */
#include "framework/spawning/object_spawner.h"

namespace sandfin {
namespace {

template <class Interface>
Ref<Interface> Resolve(Ref<SceneObject> object, std::string_view role) {
  // An empty reference gives none without a message, as the owner and the spawn points are
  // optional; an object that lacks the interface is an error.
  if (!object) return nullptr;
  const Ref<Interface> found = object->GetComponent<Interface>();
  if (!found) Log::Error("[ObjectSpawner] Bad {}", role);
  return found;
}

}  // namespace

void BasicTemplateInstantiator::Describe(Type<BasicTemplateInstantiator>& type) {
  type.Field("_template", &BasicTemplateInstantiator::_template);
}

Ref<SceneObject> BasicTemplateInstantiator::CreateInstance() {
  if (!_template) return nullptr;
  return Instantiate(_template, {.position = _template->GetTransform().Position()});
}

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
  type.Field("_owner", &ObjectSpawner::_owner)
      .Field("_objectInstantiator", &ObjectSpawner::_objectInstantiator)
      .Field("_objectContainer", &ObjectSpawner::_objectContainer)
      .Field("_defaultSpawnPoints", &ObjectSpawner::_defaultSpawnPoints)
      .Field("_isFailedSpawnError", &ObjectSpawner::_isFailedSpawnError)
      .Handler("DespawnAll", &ObjectSpawner::DespawnAll);
}

void ObjectSpawner::OnCreate() {
  _ownerInt = Resolve<IOwner>(_owner, "owner");
  _objectInstantiatorInt = Resolve<IObjectInstantiator>(_objectInstantiator, "object instantiator");
  if (!_objectInstantiator) Log::Error("[ObjectSpawner] No object instantiator");
  _defaultSpawnPointsInt = Resolve<ISpawnPoints>(_defaultSpawnPoints, "spawn points");
  _isCheckRespawn = _objectInstantiatorInt && _objectInstantiatorInt->_pCanReuseInstances();
}

void ObjectSpawner::OnFrame() {
  std::erase_if(_objects, [](const ObjectData& data) { return !data._sceneObject; });
}

Ref<SceneObject> ObjectSpawner::SpawnObject(Vec3 spawnPos) {
  return CheckCanSpawn() ? SpawnObjectInt(spawnPos, {}) : nullptr;
}

void ObjectSpawner::SpawnObjects(int count, Vec3 spawnPos, const OnSpawned& onSpawned) {
  if (!CheckCanSpawn()) return;
  for (int i = 0; i < count; ++i) SpawnObjectInt(spawnPos, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, Ref<ISpawnPoints> spawnPoints,
                                 const OnSpawned& onSpawned) {
  if (!CheckCanSpawn()) return;
  if (!spawnPoints) spawnPoints = _defaultSpawnPointsInt;
  for (int i = 0; i < count; ++i) {
    // Used as it is when there are neither given nor default spawn points.
    Vec3 position = GetTransform().Position();
    if (spawnPoints && !spawnPoints->ChooseSpawnPoint(position)) {
      // Ends the whole batch: with a count of 5 and a failure at the third choice, at most two
      // objects are spawned. A failed instantiation in `SpawnObjectInt` costs only that one
      // object.
      return WarnOfFailure("Failed to choose spawn point");
    }
    SpawnObjectInt(position, onSpawned);
  }
}

bool ObjectSpawner::CheckCanSpawn() {
  if (!_objectInstantiatorInt) WarnOfFailure("Cannot spawn objects");
  return static_cast<bool>(_objectInstantiatorInt);
}

Ref<SceneObject> ObjectSpawner::SpawnObjectInt(Vec3 position, const OnSpawned& onSpawned) {
  const Ref<SceneObject> object = _objectInstantiatorInt->CreateInstance();
  if (!object) {
    WarnOfFailure("Failed to instantiate object");
    return nullptr;
  }
  // Held as a copy, since the calls below may spawn or despawn in turn and so change `_objects`.
  const ObjectData data = Enlist(object);
  if (_objectContainer) object->GetTransform().SetParent(_objectContainer->GetTransform());
  object->GetTransform().SetPosition(position);
  // Activated only once it is listed, parented and placed, and before anyone is told.
  object->SetActive(true);

  if (_ownerInt) _ownerInt->OnSpawned(object);
  if (data._spawnObject) {
    data._spawnObject->_pSpawner(this);
    data._spawnObject->OnSpawned();
  }
  if (onSpawned) onSpawned(object);
  return object;
}

ObjectSpawner::ObjectData ObjectSpawner::Enlist(Ref<SceneObject> object) {
  const ObjectData data{object, object->GetComponent<ISpawnObject>()};
  if (_isCheckRespawn && std::ranges::count(_objects, object, &ObjectData::_sceneObject) > 0) {
    // The instantiator handed out an object that is still listed: its former spawn is ended first,
    // and its entry is kept. With a and b listed, getting a again leaves two entries, not three.
    NotifyDespawn(data);
  } else {
    _objects.push_back(data);
  }
  return data;
}

// Entries leave the list before anyone is told, since a listener may spawn or despawn in turn.

void ObjectSpawner::DespawnObject(Ref<SceneObject> object) {
  const auto entry = std::ranges::find(_objects, object, &ObjectData::_sceneObject);
  if (entry == _objects.end()) return Log::Warning("[ObjectSpawner] Cannot despawn object");
  // Copied first, as `erase` invalidates the iterator.
  const ObjectData data = *entry;
  _objects.erase(entry);
  Despawn(data);
}

void ObjectSpawner::DespawnAll() {
  // Objects that a listener spawns meanwhile enter the emptied list, and so are not despawned by
  // this loop.
  for (const ObjectData& data : std::exchange(_objects, {})) Despawn(data);
}

void ObjectSpawner::Despawn(ObjectData data) {
  NotifyDespawn(data);
  // Looked at again, since a listener may have destroyed the object. The instantiator is not
  // checked, as entries are only made after `CheckCanSpawn` has found one.
  if (data._sceneObject) _objectInstantiatorInt->DestroyInstance(data._sceneObject);
}

void ObjectSpawner::NotifyDespawn(ObjectData data) const {
  if (!data._sceneObject) return;
  if (data._spawnObject) {
    data._spawnObject->OnDespawn();
    data._spawnObject->_pSpawner(nullptr);
  }
  if (_ownerInt) _ownerInt->OnDespawn(data._sceneObject);
}

void ObjectSpawner::WarnOfFailure(std::string_view message) const {
  if (_isFailedSpawnError) Log::Warning("[ObjectSpawner] {}", message);
}

}  // namespace sandfin
