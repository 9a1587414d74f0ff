#pragma once

#include <map>

#include "framework/flow/job_counter.h"
#include "framework/pools/object_pool.h"
#include "framework/singletons/facades.h"
#include "framework/startup/initialization_object.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class Camera;

/// The entry to the screen system, found through `Facades<ScreenFacade>`. It knows every screen,
/// and keeps the main flow and a few more for pop-ups.
class ScreenFacade : public InitializationObject {
 public:
  static void Describe(Type<ScreenFacade>& type);

  /// Finishes inside the call.
  Task<> Initialize() override;

  /// An inactive, registered copy under the canvas.
  Ref<ScreenBase> LoadScreenTemplate(Ref<ScreenBase> template_);

  /// Screens are sorted and told of the new ones when the outermost batch ends.
  void BeginRegisteringScreens() { _screenRegistrationJobs.BeginJob(); }
  void EndRegisteringScreens() { _screenRegistrationJobs.EndJob(); }

  void ShowScreen(Ref<ScreenBase> screen, bool doClearHistory = false,
                  bool doAddCurrentScreenToHistory = true, ScreenCallback onComplete = {});
  void ShowScreen(const std::string& screenName, bool doClearHistory = false,
                  bool doAddCurrentScreenToHistory = true, ScreenCallback onComplete = {});
  void ShowPreviousScreen(ScreenCallback onComplete = {});
  void ShowNoScreen(bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    ScreenCallback onComplete = {});

  /// Shows the screen in a flow of its own, until it ends that flow.
  void ShowPopupOverlay(Ref<ScreenBase> screen, ScreenCallback onShowComplete = {},
                        ScreenCallback onFlowEnd = {});

  /// By the name of its object.
  Ref<ScreenBase> FindScreen(const std::string& screenName) const;

  /// The first that was registered of exactly this class.
  template <class T>
  Ref<T> GetScreenInstance() const {
    const auto entry = _screenSingletons.find(&TypeOf<T>());
    return entry == _screenSingletons.end() ? nullptr : entry->second.template As<T>();
  }

  // An active screen is one that a flow presents, or a layer of one.
  Ref<ScreenBase> FindActiveScreen(const ScreenBase::Predicate& pred) const;
  void ForEachActiveScreen(const ScreenBase::Action& action) const;

  template <class T>
  Ref<T> FindActiveScreenOfType() const {
    return FindActiveScreen([](ScreenBase& s) { return dynamic_cast<T*>(&s); }).template As<T>();
  }

  bool IsScreenOnTop(const ScreenBase& screen) const;

  /// The point under a pixel on the plane of a canvas, by default the main one.
  std::optional<Vec3> ScreenToCanvasWorldPoint(Vec2 screenPoint) const;
  std::optional<Vec3> ScreenToCanvasWorldPoint(Vec2 screenPoint, Ref<Canvas> canvas) const;

  /// Puts the screens' objects in the order of their depths.
  static void RefreshScreenOrder(std::vector<Ref<ScreenBase>> screens);

  /// Draws the location, and a column for each flow. Call it from `Gui::OnGui`.
  void DebugRender() const;

  Ref<Camera> _pMainUICamera() const { return _guiUICamera; }
  Ref<Canvas> _pGuiMainCanvas() const { return _guiMainCanvas; }
  Ref<ScreenFlow> _pMainScreenFlow() const;

  /// The topmost presented screen that is no layer. It gets the back key.
  Ref<ScreenBase> _pCurrentScreen() const { return _currentScreen; }

  /// The names of the presented screens from the bottom up, as in "ScreenRegion.ScreenOverlayShop".
  std::string _pCurrentLocation() const { return _currentLocation.value_or(""); }
  const std::string& _pPreviousLocation() const { return _previousLocation; }
  bool _pMoreThanOneFlowActive() const { return _activeScreenFlows.size() > 1; }
  bool _pIsAnyScreenTweening() const;

  static inline Event<ScreenBase&> _pOnRegisterScreen;
  static inline Event<> _pOnCurrentScreenChanged;
  static inline Event<> _pOnCurrentLocationChanged;

 private:
  using Flow = std::shared_ptr<ScreenFlow>;

  void RegisterScreen(ScreenBase& screen);
  void OnRegistrationBatchEnd();
  void OnScreenDepthChanged(ScreenBase&);
  void OnScreenChanged();
  void OnDeviceBackButtonPressed(bool& isHandled);
  void RefreshLocation();
  std::vector<Ref<ScreenBase>> PresentedScreens() const;
  ScreenFlow* MainFlowFor(const char* operation) const;

  Ref<Canvas> _guiMainCanvas;
  Ref<Camera> _guiUICamera;
  Ref<Canvas> _secondaryCanvas;
  int _screenFlowCountMax = 4;  ///< The main flow included.

  std::vector<Ref<ScreenBase>> _screens;
  std::map<const TypeInfo*, Ref<ScreenBase>> _screenSingletons;
  JobCounter _screenRegistrationJobs{[this] { OnRegistrationBatchEnd(); }};
  std::optional<ObjectPool<Flow>> _screenFlowPool;
  Flow _mainScreenFlow;
  std::vector<Flow> _activeScreenFlows;  ///< The main flow first, then by depth.
  Ref<ScreenBase> _currentScreen;
  std::optional<std::string> _currentLocation;
  std::string _previousLocation;
};

}  // namespace sandfin
