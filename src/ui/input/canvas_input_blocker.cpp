/*
 * Switches the event system off and on, either directly or through requests that are weighed by
 * priority. The system switched off is remembered, and that reference doubles as the blocked
 * state.
 */
#include "ui/input/canvas_input_blocker.h"

#include "engine/canvas/event_system.h"
#include "framework/flow/boolean_state_requests.h"

namespace sandfin::CanvasInputBlocker {
namespace {

constexpr std::string_view kTag = "[CanvasInputBlocker] SetInputBlocked: ";

Ref<EventSystem> _blockedEventSystem;

}  // namespace

void RequestInputBlocked(bool wantBlocked, Ref<const Object> requester, int priority) {
  static BooleanStateRequests _blockRequests(SetInputBlocked, _pIsInputBlocked, false);
  if (wantBlocked) return _blockRequests.RequestState(requester, priority, true);
  _blockRequests.CancelRequest(requester, priority, true);
}

bool _pIsInputBlocked() { return static_cast<bool>(_blockedEventSystem); }

void SetInputBlocked(bool wantBlocked) {
  // Unblocking goes back to the remembered system, which need not be the current one by then. With
  // none to act on, the state stays unchanged.
  const Ref<EventSystem> system = wantBlocked ? EventSystem::Current() : _blockedEventSystem;
  if (!system) {
    return Log::Error("{}There is no {} event system.", kTag, wantBlocked ? "current" : "blocked");
  }
  _blockedEventSystem = wantBlocked ? system : nullptr;
  system->SetEnabled(!wantBlocked);
}

}  // namespace sandfin::CanvasInputBlocker
