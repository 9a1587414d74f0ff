#pragma once

#include <functional>
#include <span>

#include "engine/scene/scene_object.h"

namespace sandfin {

class Canvas;
class CanvasGroup;
class IScreenTweener;
class JobCounter;
class RectTransform;
class ScreenFlow;

using ScreenCallback = std::function<void()>;

/// A screen, layer or pop-up. It shows and exits itself by its tweeners, and reports soft
/// completion when the blocking ones have ended and hard completion when all have. Without tweeners
/// that happens inside the call, so callers must expect to be re-entered. An override of a hook
/// calls the base first.
class ScreenBase : public Component {
 public:
  enum class ScreenTweenType { Idle, TweenIn, TweenOut };

  using Action = std::function<void(ScreenBase&)>;
  using AsyncAction = std::function<void(ScreenBase&, ScreenCallback done)>;
  using Predicate = std::function<bool(ScreenBase&)>;

  static void Describe(Type<ScreenBase>& type);

  // For flows and the facade.
  void RegisterScreen() { OnRegisterScreen(); }
  virtual void OnNewScreensRegistered() {}
  void ShowScreen(Ref<ScreenFlow> screenFlow, bool isScreenTransition,
                  ScreenCallback onComplete = {});
  void ExitScreen(bool isScreenTransition, bool isForceExitImmediate,
                  ScreenCallback onComplete = {});

  /// Hides it at once, and drops the callbacks of its show.
  void CancelShowScreen();

  /// Lets a stage stop waiting for a show that an exit has cut short.
  void CallOnNextExit(ScreenCallback callback);
  void EndTweenIn();
  void EndTweenOut();

  /// Asks the screen, and then its showing layers, until one has handled the key.
  void NotifyDeviceBackButtonPressed(bool& isHandled);

  // Layers show and exit with their screen.
  void AddLayer(Ref<ScreenBase> layer);
  void RemoveLayer(Ref<ScreenBase> layer);
  void RemoveAllLayers();
  void SetLayers(std::span<const Ref<ScreenBase>> layers);
  const std::vector<Ref<ScreenBase>>& _pLayers() const { return _layers; }
  bool HasLayer(const ScreenBase& layer) const;

  /// Whether that is this screen, one of its layers or a layer of one of those.
  bool Holds(const ScreenBase& screen) const;

  /// Sets up the screen and its layers that are not up yet for showing, and starts drawing their
  /// pictures; true once all are ready. A screen that shows other pictures later, as on a tap,
  /// adds them.
  virtual bool PreparePictures();

  /// Lets the pictures of the screen leave the driver once they have gone undrawn for a moment, as
  /// it has closed. A screen that adds pictures to `PreparePictures` lets those go too.
  virtual void ReleasePictures();

  /// The action may add and remove layers. The predicate is asked about the layers only.
  void ForEachLayer(bool includeSelf, const Action& action, const Predicate& layerMatch = {});

  /// Completes once every action has called its `done`. Gives the counter while any has not.
  std::shared_ptr<JobCounter> ForEachLayerAsync(bool includeSelf, const AsyncAction& asyncAction,
                                                ScreenCallback onComplete,
                                                const Predicate& layerMatch = {});
  Ref<ScreenBase> FindLayer(bool includeSelf, const Predicate& pred);

  // These act on the flow of the latest show, also after the exit.
  void Navigate(Ref<ScreenBase> nextScreen, bool doClearHistory = false,
                bool doAddCurrentScreenToHistory = true, ScreenCallback onComplete = {});
  void NavigateBack(ScreenCallback onComplete = {});

  /// This is how a pop-up closes itself.
  void EndFlow(ScreenCallback onComplete = {});

  /// Ends the flow unless the screen is gone or going, so that only one press of a showing acts.
  bool TryEndFlow();
  static void ShowPopupOverlay(Ref<ScreenBase> popupOverlay, ScreenCallback onShowComplete = {},
                               ScreenCallback onPopupOverlayEnd = {});
  /// Shows the screen on the main flow. Nothing happens for none, such as a screen not loaded.
  static void ShowOnMainFlow(Ref<ScreenBase> screen);

  /// From the start of a show until the end of the exit.
  bool _pIsShowing() const { return _isShowing; }

  /// Whether a flow has been asked to show it and waits for its pictures first.
  bool IsAwaitingPictures() const { return _isAwaitingPictures; }
  bool _pIsManualShow() const { return _isManualShow; }
  bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
  bool IsExiting() const { return _tweenType == ScreenTweenType::TweenOut; }

  /// Showing, and not yet on its way out. A button that closes the screen acts only then.
  bool IsOpen() const { return _isShowing && !IsExiting(); }
  ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
  Ref<ScreenFlow> _pScreenFlow() const { return _screenFlow; }
  const std::string& _pScreenName() const { return Name(); }
  Ref<Canvas> _pCanvas() const { return _canvas; }
  Ref<RectTransform> _pScreenSafeRect() const { return _screenSafeRect; }
  int _pDepth() const { return _guiScreenDepth; }
  bool _pIsLayer() const { return _isLayer; }
  bool _pIsLocation() const { return _isLocation && !_isLayer; }
  bool _pIsUseSecondaryRootCanvas() const { return _isUseSecondaryRootCanvas; }
  bool _pIsShowPreviousScreenWhileTweeningIn() const {
    return _isShowPreviousScreenWhileTweeningIn;
  }

  /// A gradient that runs through the colours and back to the first.
  static Color GetColourFromArray(std::span<const Color> colours, float decimalProgress);

  /// Turns "screenGameOver" into "Screen Game Over".
  static std::string formatCamelCaseForDebug(std::string_view camelCase);

  Event<> _pOnShowScreen;
  Event<> _pOnShowComplete;
  Event<> _pOnExitScreen;
  Event<> _pOnExitComplete;
  Event<bool> _pOnLayoutChanged;
  static inline Event<ScreenBase&> _pOnScreenDepthChanged;

 protected:
  /// Runs while the screen is still inactive, and so before `OnCreate`.
  virtual void OnRegisterScreen() {}

  /// Once, at the first show, before the screen is activated.
  virtual void OnInitialise() {}

  /// Sets up what the screen shows as it begins to show, such as which of its parts are on. It
  /// runs while the screen is hidden, before a flow waits for its pictures and again as it shows,
  /// so that the pictures drawn ahead are those that it shows.
  virtual void OnPrepareShow() {}
  virtual void OnShowScreen();
  virtual void OnScreenSoftShowComplete() {}
  virtual void OnScreenShowComplete();
  virtual void OnExitScreen();
  virtual void OnScreenSoftExitComplete() {}
  virtual void OnScreenExitComplete();
  virtual void OnDeviceBackButtonPressed(bool& /*isHandled*/) {}
  virtual Rect GetScreenSpaceSafeArea() const;
  void OnCreate() override;
  void OnFrame() override;

  float _pAlpha() const;
  void _pAlpha(float alpha);
  void _pDepth(int depth);
  void NotifyLayoutChanged(bool hasContentChanged) { _pOnLayoutChanged.Raise(hasContentChanged); }

  /// The key itself while there is no text for it.
  static std::string Localise(const std::string& key);

  bool _isVisible = false;
  Ref<CanvasGroup> _panel;

 private:
  friend class ScreenFlow;

  /// One direction of a tweener, and the callbacks that wait for it.
  struct Direction;
  struct Waiters {
    std::vector<ScreenCallback> soft;
    std::vector<ScreenCallback> hard;
  };

  void Initialise();
  ScreenCallback BlockFirstStage(bool isScreenTransition) const;
  bool BeginTweens(const Direction& direction);
  bool IsAnyTweening(const Direction& direction, bool blockingOnly) const;
  void ForceEndTweens(const Direction& direction);
  void CheckSoftShow();
  void CheckSoftExit();
  void FitSafeArea();
  Ref<ScreenFlow> FlowFor(const char* operation) const;

  Ref<Canvas> _canvas;
  int _guiScreenDepth = 0;
  bool _isLayer = false;
  bool _isLocation = true;
  bool _isUseSecondaryRootCanvas = false;
  bool _isShowPreviousScreenWhileTweeningIn = false;
  Ref<RectTransform> _screenSafeRect;

  std::vector<Ref<IScreenTweener>> _tweeners;
  std::vector<Ref<ScreenBase>> _layers;
  Ref<ScreenFlow> _screenFlow;
  Ref<ScreenFlow> _screenFlowForNavigateEndFlow;
  Waiters _onNextShowComplete;
  Waiters _onNextExitComplete;
  ScreenTweenType _tweenType = ScreenTweenType::Idle;
  Rect _lastSafeArea;
  int _exitCount = 0;  ///< Tells a call that a hook has hidden the screen under it.
  bool _isShowing = false;
  bool _isAwaitingPictures = false;  ///< Set by the flow.
  bool _isManualShow = false;
  bool _initialised = false;
};

/// The base of a concrete screen `T`.
template <class T>
class ScreenBaseOf : public ScreenBase {
 public:
  /// The one that was registered last; none before.
  static Ref<T> _pInstance() { return _instance; }

  /// False also while there is no such screen.
  static bool IsInstanceShowing() { return _instance && _instance->_pIsShowing(); }

 protected:
  ScreenBaseOf() = default;

  void OnRegisterScreen() override { _instance = dynamic_cast<T*>(this); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace sandfin
