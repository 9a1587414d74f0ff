/*
 * Declares the pop-up as a scene component that also implements the controller's IPopup, so the
 * controller can hold it without knowing this class. The private handlers are bound by name in
 * Describe, and three of them turn a press into a result for Close.
 */
#pragma once

#include "debug/logging/debug_log_popup_controller.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

class GuiTextField;
class Text;

/// Shows one log message, and reports whether more like it are wanted.
class DebugLogPopup : public Component, public DebugLogPopupController::IPopup {
 public:
  using EPopupResult = DebugLogPopupController::EPopupResult;
  using DOnPopupResult = DebugLogPopupController::DOnPopupResult;

  static void Describe(Type<DebugLogPopup>& type);

  // The root's own active flag is the record of whether the pop-up is open, so no second flag has
  // to be kept in step.
  bool _pIsShowing() const override { return _popupRoot->IsActiveSelf(); }
  void Show(std::string condition, std::string stackTrace, LogType logType, int logCount,
            DOnPopupResult onResult, std::function<void()> onClosed) override;
  void UpdateLogCount(int logCount) override;

  static inline Ref<DebugLogPopup> _pInstance;

 private:
  void OnCreate() override;
  void OnOk() { Close(EPopupResult::DO_SHOWING_THIS); }
  void OnSilence() { Close(EPopupResult::DONT_SHOWING_THIS); }
  void OnSilenceAll() { Close(EPopupResult::DONT_SHOWING_ANY); }
  void OnCopyText();
  void OnCopyTextClose();
  void Close(EPopupResult result);

  Ref<SceneObject> _popupRoot;
  Ref<SceneObject> _typeBadge_Warning;
  Ref<SceneObject> _typeBadge_Error;
  Ref<SceneObject> _typeBadge_Assert;
  Ref<SceneObject> _typeBadge_Exception;
  Ref<Text> _conditionText;
  Ref<Text> _stackTraceText;
  Ref<Text> _countText;
  Ref<SceneObject> _copyTextRoot;
  Ref<GuiTextField> _copyText;
  // Both callbacks are held from Show until Close, which empties them.
  DOnPopupResult _onResult;
  std::function<void()> _onClosed;
};

}  // namespace sandfin
