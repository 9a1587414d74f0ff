/*
 * Runs web requests as asynchronous actions of an ActionQueue. AddRequest ties a request's result
 * to the action's id, and Update starts waiting ones as long as the queue is not paused and the
 * limit allows. The action events are raised again as request events.
 */
#include "services/downloads/web_request_queue.h"

namespace sandfin {

using enum ActionQueue::EActionStart;

WebRequestQueue::WebRequestQueue(std::string name)
    : _actionQueue(std::move(name)),
      _isPausedRequests([this](bool isPaused) { _isPaused = isPaused; },
                        [this] { return _isPaused; }, false) {
  _actionQueue._pOnActionStarted.Subscribe(this, [this](int id) { _pOnRequestSent.Raise(id); });
  _actionQueue._pOnActionEnded.Subscribe(this, [this](int id) { _pOnResponseReceived.Raise(id); });
  _actionQueue._pOnAllActionsEnded.Subscribe(this, [this] { _pOnAllResponsesReceived.Raise(); });
}

int WebRequestQueue::SendRequest(Request request, GroupId groupId) {
  return AddRequest(request, LAST, std::move(groupId));
}

int WebRequestQueue::SendRequestNext(Request request, GroupId groupId) {
  return AddRequest(request, NEXT, std::move(groupId));
}

int WebRequestQueue::SendRequestNow(Request request, GroupId groupId) {
  return AddRequest(request, NOW, std::move(groupId));
}

int WebRequestQueue::AddRequest(const Request& request, ActionQueue::EActionStart start,
                                GroupId groupId) {
  if (!request) throw std::invalid_argument("A web request must not be null.");
  // Uses this function's locals by reference, so it must be called before AddAction returns. The
  // handler itself holds a Ref to the queue, and does nothing if the request reports after the
  // queue is gone.
  const auto awaitResult = [&](int id) {
    request->AddOnResult([queue = Ref(this), id] {
      if (queue) queue->_actionQueue.OnActionComplete(id);
    });
  };
  // Both lambdas hold their own share of the request, so it lives as long as its action does. The
  // action ends through OnActionComplete and not when Send returns.
  return _actionQueue.AddAction([request] { request->Send(); },
                                {.onActionAdded = awaitResult,
                                 .disposeAction = [request] { request->Dispose(); },
                                 .isAsyncAction = true,
                                 .name = request->ToString(),
                                 .groupId = std::move(groupId),
                                 .start = start});
}

bool WebRequestQueue::IsAllResponsesReceived(const GroupId& groupId) const {
  return _actionQueue.IsAllActionsEnded(groupId);
}

bool WebRequestQueue::CanStartNextRequest() const {
  // A negative limit means no limit, and 0 starts nothing. With a limit of 1, a request waits
  // until no other is active.
  return _maxConcurrent < 0 || _actionQueue._pActiveCount() < _maxConcurrent;
}

void WebRequestQueue::Update() {
  if (!_isPaused) _actionQueue.DoActions([this] { return CanStartNextRequest(); });
}

void WebRequestQueue::FlushRequests() {
  // No limit is passed on here, unlike in Update, but a pause still holds.
  if (!_isPaused) _actionQueue.DoActions();
}

void WebRequestQueue::PauseRequests(bool wantPaused, Ref<const Object> requester) {
  constexpr int kPriority = BooleanStateRequests::DEFAULT_PRIORITY;
  if (wantPaused) return _isPausedRequests.RequestState(requester, kPriority, true);
  // Takes back this requester's own wish, under the priority it was made with, and does not set
  // _isPaused directly. The flag is read only in Update and FlushRequests, so a pause does not
  // stop transfers already under way.
  _isPausedRequests.CancelRequest(requester, kPriority, true);
}

}  // namespace sandfin
