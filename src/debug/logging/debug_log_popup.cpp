/*
 * Fills and shows the pop-up for a log message and hands the user's choice back to whoever asked
 * for it. The first instance registers itself with the controller, which reaches it through
 * IPopup. Show stores two callbacks along with the texts, the three answer buttons end in Close,
 * and Close uses the callbacks up.
 */
#include "debug/logging/debug_log_popup.h"

#include "engine/gui/gui_text_field.h"
#include "engine/text/text.h"

namespace sandfin {

void DebugLogPopup::Describe(Type<DebugLogPopup>& type) {
  type.Required("_popupRoot", &DebugLogPopup::_popupRoot)
      .Required("_typeBadge_Warning", &DebugLogPopup::_typeBadge_Warning)
      .Required("_typeBadge_Error", &DebugLogPopup::_typeBadge_Error)
      .Required("_typeBadge_Assert", &DebugLogPopup::_typeBadge_Assert)
      .Required("_typeBadge_Exception", &DebugLogPopup::_typeBadge_Exception)
      .Required("_conditionText", &DebugLogPopup::_conditionText)
      .Required("_stackTraceText", &DebugLogPopup::_stackTraceText)
      .Required("_countText", &DebugLogPopup::_countText)
      .Field("_copyTextRoot", &DebugLogPopup::_copyTextRoot)
      .Field("_copyText", &DebugLogPopup::_copyText)
      .Handler("OnOk", &DebugLogPopup::OnOk)
      .Handler("OnSilence", &DebugLogPopup::OnSilence)
      .Handler("OnSilenceAll", &DebugLogPopup::OnSilenceAll)
      .Handler("OnCopyText", &DebugLogPopup::OnCopyText)
      .Handler("OnCopyTextClose", &DebugLogPopup::OnCopyTextClose);
}

void DebugLogPopup::OnCreate() {
  // A later instance destroys itself before it can replace the one that the controller points at.
  if (_pInstance) return Destroy(this);
  _pInstance = this;
  DebugLogPopupController::Get()._pPopup = this;
}

void DebugLogPopup::Show(std::string condition, std::string stackTrace, LogType logType,
                         int logCount, DOnPopupResult onResult, std::function<void()> onClosed) {
  _conditionText->SetText(std::move(condition));
  _stackTraceText->SetText(std::move(stackTrace));
  // At most one badge is lit, and a plain Log message lights none.
  _typeBadge_Warning->SetActive(logType == LogType::Warning);
  _typeBadge_Error->SetActive(logType == LogType::Error);
  _typeBadge_Assert->SetActive(logType == LogType::Assert);
  _typeBadge_Exception->SetActive(logType == LogType::Exception);
  UpdateLogCount(logCount);
  _onResult = std::move(onResult);
  _onClosed = std::move(onClosed);
  _popupRoot->SetActive(true);
}

void DebugLogPopup::UpdateLogCount(int logCount) { _countText->SetText(ToText(logCount)); }

void DebugLogPopup::Close(EPopupResult result) {
  // Both callbacks are taken out before either runs, so new ones stored by a Show from inside
  // `onClosed` survive, and a second Close reports nothing.
  const DOnPopupResult onResult = std::exchange(_onResult, {});
  const std::function<void()> onClosed = std::exchange(_onClosed, {});
  if (onResult) onResult(result);
  // Hidden before `onClosed` runs, so that a Show from there stays on the screen.
  _popupRoot->SetActive(false);
  if (onClosed) onClosed();
}

void DebugLogPopup::OnCopyText() {
  // Describe leaves these two optional, so without a copy panel the button does nothing.
  if (!_copyTextRoot || !_copyText) return;
  _copyText->text = _conditionText->GetText() + "\n\n" + _stackTraceText->GetText();
  _copyText->isReadOnly = true;
  _copyText->isMultiLine = true;
  _copyTextRoot->SetActive(true);
}

void DebugLogPopup::OnCopyTextClose() {
  if (_copyTextRoot) _copyTextRoot->SetActive(false);
}

}  // namespace sandfin
