/*
 * Shows one scene object at a time, or the list of roots when there is no current object. A press
 * changes the current object, which rebuilds the title and the page's own buttons from the live
 * scene. Components open in a browser page that this page owns and reuses, pushed onto the
 * manager's stack.
 */
#include "debug/legacy_menu/scene_hierarchy_page.h"

#include "debug/legacy_menu/tervane_debug_menu_manager.h"
#include "engine/core/sort.h"

namespace sandfin {

using Hierarchy = TervaneDebugMenu_SceneHierarchy;

// The title is kept apart in _menuName because _debugMenuName is rewritten with the path of the
// current object.
Hierarchy::TervaneDebugMenu_SceneHierarchy(std::string title, Ref<SceneObject> rootObject)
    : TervaneDebugMenu(title),
      _menuName(std::move(title)),
      _componentMenu(std::make_shared<TervaneDebugMenu_SystemObject>("COMPONENT")) {
  if (rootObject) _rootObj = _currObj = rootObject->GetTransform();
}

void Hierarchy::RefreshRootObjects() {
  _rootObjects = RootObjects();
  std::erase_if(_rootObjects, [](const Ref<SceneObject>& root) {
    return root->hideFlags == HideFlags::NotEditable ||
           root->hideFlags == HideFlags::HideAndDontSave;
  });
  // Ignores case; roots whose names are then equal keep the order in which RootObjects gave them.
  StableSortBy(_rootObjects, [](const Ref<SceneObject>& root) { return ToLower(root->Name()); });
}

std::string Hierarchy::GetActiveStateButtonLabel(Ref<Transform> obj) {
  return obj && obj->Owner().IsActiveSelf() ? "[ON]" : "[OFF]";
}

void Hierarchy::OnPreShow() {
  // The roots come first, since the rebuild reads them when no object is current.
  RefreshRootObjects();
  OnCurrentObjectChanged();
}

void Hierarchy::SetCurrentObject(Ref<Transform> obj) {
  // By id, so that the page can also leave an object that has been destroyed.
  if (std::exchange(_currObj, obj).Id() != obj.Id()) OnCurrentObjectChanged();
}

void Hierarchy::OnCurrentObjectChanged() {
  _debugMenuName = _currObj ? Format("{}: {}", _menuName, _currObj->Path()) : _menuName;
  RemoveButtons(_myButtons);
  if (_currObj) {
    AddCurrentObjectButtons();
  } else {
    for (const Ref<SceneObject>& root : _rootObjects) {
      // The list dates from the last refresh, and a root may have been destroyed since.
      if (root) AddObjectButton(root->GetTransform());
    }
  }
  RecalculateSizes();
}

void Hierarchy::AddObjectButton(Transform& object) {
  _myButtons.push_back(
      NewButton(object.Name(), [this, next = Ref(&object)] { SetCurrentObject(next); }));
}

void Hierarchy::AddCurrentObjectButtons() {
  _myButtons.push_back(NewButton([this] { return GetActiveStateButtonLabel(_currObj); },
                                 [this] { ToggleCurrentObject(); }));
  _myButtons.push_back(NewButton("^", [this] { GoUp(); }));
  for (const Ref<Transform>& child : _currObj->Children()) AddObjectButton(*child);
  for (const Ref<Component>& component : _currObj->Owner().Components()) {
    _myButtons.push_back(NewButton("# " + component->GetType().Name(),
                                   [this, component] { ViewComponent(component); }));
  }
}

void Hierarchy::ToggleCurrentObject() {
  if (_currObj) _currObj->Owner().SetActive(!_currObj->Owner().IsActiveSelf());
}

void Hierarchy::GoUp() {
  // At the page's own root, going up leaves the page. Elsewhere it shows the parent, and an object
  // without one leads to the list of roots. The check of _rootObj keeps a page without a root from
  // leaving when the current object is null as well.
  if (_rootObj && _currObj == _rootObj) return TervaneDebugMenuManager::NavigateBack();
  SetCurrentObject(_currObj ? _currObj->Parent() : nullptr);
}

void Hierarchy::ViewComponent(Ref<Component> comp) {
  if (!comp || !_currObj) return OnCurrentObjectChanged();
  const TypeInfo& type = comp->GetType();
  // SetTarget ignores a path that is already current, and two components of one type on the same
  // object share a path. Without the reset the second would still show the first, and levels from
  // earlier visits would pile up.
  _componentMenu->Reset();
  _componentMenu->SetTarget(Format("{}/{}", _currObj->Path(), type.Name()), &type, {comp});
  if (const auto manager = TervaneDebugMenuManager::_pInstance) manager->NavigateTo(_componentMenu);
}

}  // namespace sandfin
