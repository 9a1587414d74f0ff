/*
 * Polls Escape each frame and raises one event for a press, unless the key is blocked; the block
 * requests live in the instance that registered first.
 */
#include "ui/screens/back_button_handler.h"

#include "engine/platform/input.h"

namespace sandfin {

void BackButtonHandler::OnCreate() {
  if (!_pInstance) {
    _pInstance = this;
    return;
  }
  SetEnabled(false);
  Destroy(this);
}

void BackButtonHandler::OnFrame() {
  if (_isBackButtonDisabled || !Input::WasKeyPressed(Key::Escape)) return;
  // Starts false for each press, so subscribers can see through it whether one before them has
  // taken the key.
  bool isHandled = false;
  _pOnDeviceBackButtonPressed.Raise(isHandled);
}

void BackButtonHandler::BlockBackButton(bool wantBlocked, Ref<const Object> source) {
  if (!_pInstance) return Log::Error("[BackButtonHandler] BlockBackButton: No handler");
  Log::Info("[BackButtonHandler] BlockBackButton: {}, {}", wantBlocked,
            source ? source->ToString() : "");
  BooleanStateRequests& requests = _pInstance->_backButtonDisableRequests;
  if (wantBlocked) return requests.RequestState(source, 0, true);
  requests.CancelRequest(source, 0, true);
}

}  // namespace sandfin
