#pragma once

#include <map>

#include "framework/startup/initialization_object.h"
#include "ui/screen_manager/ui_screen_base.h"

namespace sandfin {

/// An entry of the screen registry.
struct ScreenData {
  /// The template's class, which stays known when the template has gone; else null.
  const TypeInfo* ScreenType();

  Ref<UI::ScreenBase> screenTemplate;
  std::string screenTypeName;
};

struct ScreenToLoad {
  static void Describe(Type<ScreenToLoad>& type);

  Ref<UI::ScreenBase> template_;
  bool immediatelyShow = false;
};

/// A screen manager apart from `ScreenFacade`: it makes each registered screen when it is first
/// shown, runs its transitions, and gives the back key to the screen that was shown last.
class TervaneScreens : public InitializationObject {
 public:
  using Screen = Ref<UI::ScreenBase>;

  static void Describe(Type<TervaneScreens>& type);

  static const std::vector<ScreenData>& Screens() { return screens; }
  static Ref<Transform> MainCanvasRoot() { return instance ? instance->mainCanvasRoot : nullptr; }

  /// Empties the registry, so screen loaders must depend on the manager.
  Task<> Initialize() override;

  /// Registers an entry a frame, and then shows the flagged ones in turn.
  static Task<> AddScreens(std::vector<ScreenToLoad> entries);

  /// The previous screens close while the new one shows. None when there is no such screen.
  static Task<Screen> ShowScreen(Screen screen, bool closePrevious = true,
                                 bool unloadPrevious = false);

  /// By the name of the template's object, or the short or full name of its class.
  static Task<Screen> ShowScreen(std::string screenName, bool closePrevious = true,
                                 bool unloadPrevious = false);

  /// By exact class.
  static Task<Screen> ShowScreenOfType(const TypeInfo* type, bool closePrevious = true,
                                       bool unloadPrevious = false);

  template <std::derived_from<UI::ScreenBase> T>
  static Task<Ref<T>> ShowScreen(bool closePrevious = true, bool unloadPrevious = false) {
    const Screen screen = co_await ShowScreenOfType(&TypeOf<T>(), closePrevious, unloadPrevious);
    co_return screen.As<T>();
  }

  template <std::derived_from<UI::ScreenBase> T>
  static Task<Ref<T>> ShowPopupScreen() {
    return ShowScreen<T>(/*closePrevious=*/false);
  }

  /// By the class's full name. Nothing happens to a screen that is not loaded or is closing.
  static void CloseScreen(const std::string& key, bool unload = false,
                          std::function<void()> onClosed = {});

  template <std::derived_from<UI::ScreenBase> T>
  static void CloseScreen(bool unload = false, std::function<void()> onClosed = {}) {
    CloseScreen(TypeOf<T>().FullName(), unload, std::move(onClosed));
  }

 private:
  void OnFrame() override;
  void OnDestroy() override;

  static Task<Screen> ShowEntry(ScreenData data, bool closePrevious, bool unloadPrevious);
  static Screen FindLoaded(const std::string& key);
  static Task<Screen> LoadScreenAsync(Screen screenTemplate);
  static Task<> CloseOthers(Screen kept, bool unload);
  static Task<> RunClose(Screen screen, bool unload, std::function<void()> onClosed);
  static void ForgetScreens();

  static inline Ref<TervaneScreens> instance;
  static inline std::map<std::string, Screen> loadedScreens;
  static inline std::vector<Screen> activeScreens;  ///< In the order they were shown.
  static inline std::vector<ScreenData> screens;

  Ref<Transform> mainCanvasRoot;
};

namespace UI {

/// Registers the screens that a designer has listed with `TervaneScreens`.
class ScreenLoader : public InitializationObject {
 public:
  static void Describe(Type<ScreenLoader>& type);

  Task<> Initialize() override { return TervaneScreens::AddScreens(screensToLoad); }

  std::vector<ScreenToLoad> screensToLoad;
};

}  // namespace UI
}  // namespace sandfin
