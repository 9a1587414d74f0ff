#pragma once

#include "debug/legacy_menu/object_browser_page.h"

namespace sandfin {

/// Walks the tree of scene objects, switches them on and off, and opens their components.
class TervaneDebugMenu_SceneHierarchy : public TervaneDebugMenu {
 public:
  /// Without a root object, its top is the list of all the scenes' roots.
  explicit TervaneDebugMenu_SceneHierarchy(std::string title,
                                           Ref<SceneObject> rootObject = nullptr);

  static void RefreshRootObjects();
  static std::string GetActiveStateButtonLabel(Ref<Transform> obj);

  void SetCurrentObject(Ref<Transform> obj);
  void OnCurrentObjectChanged();
  void ViewComponent(Ref<Component> comp);

 private:
  void OnPreShow() override;
  void AddObjectButton(Transform& object);
  void AddCurrentObjectButtons();
  void ToggleCurrentObject();
  void GoUp();

  static inline std::vector<Ref<SceneObject>> _rootObjects;

  std::string _menuName;
  Ref<Transform> _rootObj;
  Ref<Transform> _currObj;
  std::vector<PageButton> _myButtons;
  std::shared_ptr<TervaneDebugMenu_SystemObject> _componentMenu;
};

}  // namespace sandfin
