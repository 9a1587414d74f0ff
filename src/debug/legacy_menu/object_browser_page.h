#pragma once

#include "debug/legacy_menu/tervane_debug_menu.h"

namespace sandfin {

/// Shows one value with a button for each of its described fields or elements, and walks into them.
class TervaneDebugMenu_SystemObject : public TervaneDebugMenu {
 public:
  /// An object that adds buttons of its own to the page that shows it.
  class ITarget {
   public:
    virtual ~ITarget() = default;
    virtual void OnRefreshButtons(const std::function<void(const PageButton&)>& addButton,
                                  TervaneDebugMenu& parentMenuForButtonConstructor) = 0;
  };

  /// An object, or a value inside one. It is looked up anew at each use, since the object may die
  /// and its lists may move.
  struct Target {
    std::optional<ValuePart> Find() const;

    Ref<Object> owner;
    std::vector<std::string> parts;  ///< The names of the fields and elements on the way.
  };

  explicit TervaneDebugMenu_SystemObject(std::string title);

  void Reset();

  /// Goes one level down, unless that is the current path.
  void SetTarget(const std::string& path, const ValueType* type, Target target);
  void SetTargetPrevious();

  std::string _pCurrentPath() const { return _levels.empty() ? "" : _levels.back().path; }
  const ValueType* _pCurrentType() const { return _levels.empty() ? nullptr : _levels.back().type; }
  std::optional<ValuePart> _pCurrentTarget() const;

 private:
  struct Level {
    std::string path;
    const ValueType* type;  ///< As declared.
    Target target;
  };

  void OnPreShow() override { RefreshButtons(); }
  void Refresh();
  void RefreshButtons();
  void OpenPart(const std::string& name, bool isElement);
  std::string TargetText() const;

  /// None while the level is a value inside an object.
  Ref<Object> CurrentObject() const;

  std::vector<Level> _levels;
  std::vector<PageButton> _myButtons;
};

}  // namespace sandfin
