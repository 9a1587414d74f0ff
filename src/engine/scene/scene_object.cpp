/*
 * Makes, copies, places, switches and frees trees of scene objects. `Instantiate` shows the usual
 * path: an inert copy is made, placed in the scene, and only then made active by
 * `RefreshActivity`. Activity is worked out for the whole tree first, and the components affected
 * go to the `World` together afterwards. `Destroy` only dooms its target, which stays until the
 * world destroys what is doomed.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

namespace sandfin {
namespace {

Ref<SceneObject> FindActive(const auto& matches) {
  for (const Ref<Transform>& transform : FindAll<Transform>()) {
    if (matches(transform->Owner())) return transform->Owner();
  }
  return nullptr;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Field("active", &SceneObject::_isActiveSelf)
      .Field("tag", &SceneObject::tag)
      .Field("layer", &SceneObject::layer)
      .Handler("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::CreateInert(std::string name, const TypeInfo& transformType,
                                          Ref<Transform> inertParent) {
  const std::shared_ptr<SceneObject> object(new SceneObject);
  // The object holds itself, which keeps it alive after this function returns. `Free` lets go of
  // that hold.
  object->_self = object;
  object->SetName(std::move(name));
  // Must be the first component added, since `CopyStructure` counts on the transform being at
  // index 0.
  object->_transform = object->AddComponent(transformType).As<Transform>();
  object->_transform->Attach(inertParent);
  return object.get();
}

Ref<SceneObject> SceneObject::CopyStructure(Ref<Transform> inertParent, CopyMap& copies) const {
  const Ref<SceneObject> copy = CreateInert(Name(), _transform->GetType(), inertParent);
  copies[InstanceId()] = copy.Get();
  copies[_transform.Id()] = copy->_transform.Get();
  // Starts at 1 because `CreateInert` has already made the transform.
  for (std::size_t i = 1; i < _components.size(); ++i) {
    copies[_components[i]->InstanceId()] = copy->AddComponent(_components[i]->GetType()).Get();
  }
  for (const Ref<Transform>& child : _transform->Children()) {
    child->Owner().CopyStructure(copy->_transform, copies);
  }
  return copy;
}

Ref<SceneObject> SceneObject::CopyInert(Ref<Transform> inertParent) const {
  CopyMap copies;
  // Every part of the copy must exist before any field is copied. A button that refers to a label
  // in the same tree can then be given the copied label, whichever of the two comes first.
  const Ref<SceneObject> copy = CopyStructure(inertParent, copies);
  const auto copyFields = [&](Object& original) {
    original.GetType().Copy(RecordOf(*copies.at(original.InstanceId())), RecordOf(original),
                            copies);
  };
  // Inactive objects are included, as `CopyStructure` has copied them too and their fields would
  // otherwise keep the defaults.
  Visit(true, [&](SceneObject& original) {
    copyFields(original);
    for (const auto& component : original._components) copyFields(*component);
  });
  // A separate pass, so that a component reacting to its fields finds the rest of the copy filled
  // in.
  for (const Ref<Component>& part : copy->GetComponentsInChildren<Component>(true)) {
    part->OnFieldsChanged();
  }
  return copy;
}

// Leaves the activity as it was: the caller must follow with `RefreshActivity`, once the object is
// set up.
void SceneObject::PlaceInScene(Ref<Transform> parent) {
  if (_transform->Parent()) _transform->Detach();
  _home = Home::Scene;
  _transform->Attach(parent);
  _transform->OnParentChanged(Keep::Local);
}

void SceneObject::EnterScene(Ref<Transform> parent) {
  PlaceInScene(parent);
  RefreshActivity();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActiveSelf, active) == active) return;
  // The parent is told even if it is inactive itself, when the child's actual activity does not
  // change.
  if (const Ref<Transform> parent = _transform->Parent()) parent->OnChildrenChanged();
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  UpdateActivity(changed);
  // Called after the walk, so that the flags of the whole tree are settled before any component is
  // refreshed.
  World::RefreshComponents(changed);
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& changed) {
  const Ref<Transform> parent = _transform->Parent();
  // A child needs its own flag and an active parent; a root needs its own flag and must not be a
  // template. Under an inactive parent a child keeps its own flag, and so comes back with the
  // parent.
  const bool isActive =
      _isActiveSelf && (parent ? parent->Owner()._isActive : _home != Home::Template);
  // Children depend on this object only through `_isActive`, so when that stays the same the whole
  // branch can be skipped.
  if (std::exchange(_isActive, isActive) == isActive) return;

  for (const auto& component : _components) {
    if (!isActive) component->StopRoutines();
    changed.emplace_back(component.get());
  }
  for (const Ref<Transform>& child : _transform->Children()) child->Owner().UpdateActivity(changed);
}

void SceneObject::KeepAcrossScenes() {
  // Marks the root, so calling this on a child keeps the entire tree.
  if (!IsTemplate()) _transform->Root().Owner()._home = Home::Kept;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  const auto component = std::dynamic_pointer_cast<Component>(type.Create());
  if (!component) throw std::invalid_argument(type.Name() + " is no component that can be added.");
  component->_owner = this;
  _components.push_back(component);
  // Needs the owner set and the component in the list.
  component->Refresh();
  return component.get();
}

void SceneObject::RemoveComponent(Component& component) {
  // Retired before it is erased, since the list may hold the last pointer to it.
  component.Retire();
  std::erase_if(_components, [&](const auto& held) { return held.get() == &component; });
}

// Children go first, from the back. Each one detaches itself in its own `Free`, which is what
// shortens the list and ends the loop.
void SceneObject::Free() {
  while (_transform->ChildCount() > 0) _transform->Children().back()->Owner().Free();
  _transform->Detach();
  for (const auto& component : _components) component->Retire();
  Retire();
  _components.clear();
  // Moved to a local, so that the object lives until this method returns even if nothing else
  // holds it.
  const auto self = std::move(_self);
}

void SceneObject::Visit(bool includeInactive,
                        const std::function<void(SceneObject&)>& visit) const {
  // The starting object is visited even when it is inactive. Children are judged by their own
  // flag, not by their activity in a scene, so the walk also works on a template.
  visit(*_self);
  for (const Ref<Transform>& child : _transform->Children()) {
    if (includeInactive || child->Owner()._isActiveSelf)
      child->Owner().Visit(includeInactive, visit);
  }
}

bool SceneObject::SendMessage(std::string_view handler, const std::any& argument) const {
  bool wasReceived = false;
  for (const Ref<Component>& component : Components()) {
    // `|=` does not stop at the first success, so every component gets the message. One that an
    // earlier handler has done away with is passed over.
    if (component) wasReceived |= CallHandler(*component, handler, argument);
  }
  return wasReceived;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
  const Ref<SceneObject> copy = original->CopyInert(nullptr);
  copy->SetName(original->Name() + "(Clone)");
  copy->PlaceInScene(placement.parent);
  if (placement.position) copy->GetTransform().SetPosition(*placement.position);
  if (placement.rotation) copy->GetTransform().SetRotation(*placement.rotation);
  // Comes after the parent, position and rotation, so that components do not wake in the wrong
  // place.
  copy->RefreshActivity();
  return copy;
}

void Destroy(Ref<Object> target) {
  if (target.As<Transform>()) throw std::invalid_argument("Destroy the object, not its transform.");
  if (target) World::Get().Doom(target);
}

std::vector<Ref<SceneObject>> RootObjects() {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<Transform>& root : World::Get().roots) objects.emplace_back(root->Owner());
  return objects;
}

Ref<SceneObject> FindObject(std::string_view path) {
  // The leading slash makes whole names match: "Canvas/Panel" finds ".../Canvas/Panel" but not
  // ".../BigCanvas/Panel". The test of the name alone rules out most objects before their path is
  // asked for.
  const std::string ending = Format("/{}", path);
  return FindActive([&](const SceneObject& object) {
    return ending.ends_with(object.Name()) && object.GetTransform().Path().ends_with(ending);
  });
}

}  // namespace sandfin
