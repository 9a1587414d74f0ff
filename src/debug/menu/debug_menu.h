#pragma once

#include "engine/core/ordered_map.h"
#include "engine/gui/gui.h"
#include "engine/platform/input.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

struct DebugButton {
  DebugButton(std::string label, std::function<void()> callback)
      : staticLabel(std::move(label)), callback(std::move(callback)) {}
  DebugButton(std::function<std::string()> dynamicLabel, std::function<void()> callback)
      : dynamicLabel(std::move(dynamicLabel)), callback(std::move(callback)) {}

  std::string Label() const { return dynamicLabel ? dynamicLabel() : staticLabel; }

  std::string staticLabel;
  std::function<std::string()> dynamicLabel;
  std::function<void()> callback;
};

/// The developers' menu: a tree of pages of buttons, which a key or a touch of three fingers shows
/// and hides.
class DebugMenu : public Component {
 public:
  static void Describe(Type<DebugMenu>& type);

  /// The path's parts, as in "Cheats/Level", are pages. A button waits until there is a menu.
  static void AddButton(const std::string& groupPath, std::string label,
                        std::function<void()> callback);
  static void AddButton(const std::string& groupPath, std::function<std::string()> labelProvider,
                        std::function<void()> callback);
  static void Close() { IsVisible = false; }

  void OnShow();
  std::string Title() const;

  static inline bool IsVisible = false;

  Key toggleKey = Key::F12;
  Vec2 buttonSize{500, 100};
  int buttonFontSize = 35;
  bool fullScreen = true;
  Vec2 panelSize{650, 800};
  Vec4 padding{10, 40, 20, 50};  ///< The left and top edges, then what width and height lose.

 private:
  using Grid = std::vector<DebugButton>;

  static void Add(const std::string& groupPath, DebugButton button);

  void OnCreate() override;
  void OnFrame() override;
  void OnAppQuit() override { isQuitting = true; }
  void Toggle();
  void BlockScreensWhileVisible();
  void GoBack();

  void OnGui();
  void DrawHeader(Rect menu);
  void DrawInfoPage(Rect view);
  void DrawGroupPage(Rect view, float contentWidth);

  /// The buttons that open the current page's groups, and then the page's own.
  std::array<Grid, 2> CurrentGrids();

  static inline Ref<DebugMenu> instance;
  static inline bool isQuitting = false;

  OrderedMap<std::string, Grid> groups;
  Vec2 scrollPosition{0};
  bool threeFingerTouchTriggered = false;
  std::string currentGroup;
  bool showInfoPanel = false;
  bool _isBlockingScreens = false;
};

/// Where the game's own buttons would be added to the menu.
class ProjectDebugMenu : public InitializationObject {
 public:
  Task<> Initialize() override { return {}; }
};

}  // namespace sandfin
