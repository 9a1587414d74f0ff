#pragma once

#include "framework/flow/action_queue.h"

namespace sandfin {

class IWebRequest {
 public:
  virtual ~IWebRequest() = default;
  virtual void Send() = 0;

  /// The handlers of `_pOnResult` are called once, when the request has succeeded or failed.
  virtual Subscription AddOnResult(std::function<void()> handler) = 0;
  virtual void RemoveOnResult(Subscription subscription) = 0;

  /// Abandons its transfers.
  virtual void Dispose() = 0;
  virtual std::string ToString() const = 0;
};

/// Runs web requests in order, a limited number at a time. It disposes them all when the last one
/// has ended.
class WebRequestQueue : public Object {
 public:
  using GroupId = ActionQueue::GroupId;
  using Request = std::shared_ptr<IWebRequest>;

  explicit WebRequestQueue(std::string name);

  /// A negative number is no limit.
  void SetMaxConcurrentDownloads(int maxConcurrent) { _maxConcurrent = maxConcurrent; }

  /// These give the request's id. `Next` goes ahead of those that wait; `Now` also starts at once,
  /// whatever the limit or the pause.
  int SendRequest(Request request, GroupId groupId = {});
  int SendRequestNext(Request request, GroupId groupId = {});
  int SendRequestNow(Request request, GroupId groupId = {});

  /// An active request is not told, and runs on until it is disposed.
  void CancelRequest(int id) { _actionQueue.CancelAction(id); }

  /// Without a group, these concern every request.
  void CancelRequests(const GroupId& groupId = {}) { _actionQueue.CancelActions(groupId); }
  bool IsAllResponsesReceived(const GroupId& groupId = {}) const;

  /// The owner calls this once a frame.
  void Update();

  /// Starts every waiting request, unless paused.
  void FlushRequests();

  /// The queue is paused while any requester asks for it.
  void PauseRequests(bool wantPaused, Ref<const Object> requester);

  Event<int> _pOnRequestSent;
  Event<int> _pOnResponseReceived;
  Event<> _pOnAllResponsesReceived;

 private:
  int AddRequest(const Request& request, ActionQueue::EActionStart start, GroupId groupId);
  bool CanStartNextRequest() const;

  ActionQueue _actionQueue;
  int _maxConcurrent = 1;
  bool _isPaused = false;
  BooleanStateRequests _isPausedRequests;
};

}  // namespace sandfin
