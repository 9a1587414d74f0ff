#pragma once

#include "engine/canvas/rect_transform.h"

/// The screens of `TervaneScreens`. They share nothing with their namesakes in ui/screens.
namespace sandfin::UI {

/// A screen with transitions, and with layers that show and close along with it.
class ScreenBase : public Component {
 public:
  static void Describe(Type<ScreenBase>& type);

  bool IsShowing() const { return Owner().IsActiveSelf(); }

  /// The transitions of the active layers and of the screen itself, side by side.
  Task<> ShowTransition();
  Task<> CloseTransition();

  void Close(bool unload, std::function<void()> onClosed = {});

  /// Neither waits for the layer's transition.
  template <std::derived_from<ScreenBase> T>
  void AddLayer() {
    AddLayer(TypeOf<T>());
  }
  template <std::derived_from<ScreenBase> T>
  void RemoveLayer() {
    RemoveLayer(TypeOf<T>());
  }

  /// The first attached layer of this class or of a subclass.
  Ref<ScreenBase> FindLayer(const TypeInfo& type) const;

  // What the manager calls. An override calls the base.

  virtual void OnLoaded() { ApplySafeArea(); }
  virtual void OnShowScreen();
  virtual void OnCloseScreen(bool isUnloaded);
  virtual void OnUnloaded() {}

  /// False has the manager close the screen.
  virtual bool OnBackButtonPressed();

  std::vector<Ref<ScreenBase>> attachedLayers;
  bool IsOpening = false;
  bool IsClosing = false;

 protected:
  virtual Task<> OnShowTransition() { return {}; }
  virtual Task<> OnCloseTransition() { return {}; }
  void OnCreate() override { ApplySafeArea(); }

 private:
  using Transition = Task<> (ScreenBase::*)();

  Task<> RunWithLayers(Transition ofLayers, Transition own);
  void AddLayer(const TypeInfo& type);
  void RemoveLayer(const TypeInfo& type);
  void ApplySafeArea();

  Rect lastSafeArea;
  Vec2Int lastScreenSize{0};
  Ref<RectTransform> screenSafeRect;
};

/// Gives a screen class `T` static access to its loaded instance.
template <class T>
class ScreenBaseOf : public ScreenBase {
 public:
  /// Logs an error while the screen is not loaded.
  static Ref<T> _pInstance() {
    if (!_instance) {
      Log::Error("Screen {0} is not yet loaded! Call TervaneScreens.ShowScreen<{0}>() instead!",
                 TypeOf<T>().FullName());
    }
    return _instance;
  }
  static void _pInstance(Ref<T> instance) { _instance = instance; }

  void OnLoaded() override {
    ScreenBase::OnLoaded();
    _instance = dynamic_cast<T*>(this);
  }

  void OnUnloaded() override {
    ScreenBase::OnUnloaded();
    _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace sandfin::UI
