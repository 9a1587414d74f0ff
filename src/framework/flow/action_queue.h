#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "framework/flow/boolean_state_requests.h"

namespace sandfin {

/// Runs actions in a managed order, whenever its owner calls `DoActions`. Callbacks and handlers
/// may call back into the queue.
class ActionQueue {
 public:
  enum class EActionState { NULL_, WAITING, ACTIVE, COMPLETE, CANCELLED };

  enum class EActionStart {
    LAST,
    NEXT,  ///< Ahead of every waiting action.
    NOW,   ///< As `NEXT`, and started at once whatever the owner's limit.
  };

  /// When the nodes of ended actions are discarded.
  enum class EActionRemovePolicy { ON_ALL_ENDED, ON_ONE_ENDED, UNMANAGED };

  using Action = std::function<void()>;

  /// None, a text, or an object's `InstanceId`.
  using GroupId = std::variant<std::monostate, std::string, ObjectId>;

  struct Options {
    std::function<void(int actionId)> onActionAdded;  ///< Called before the action can start.
    Action disposeAction;                             ///< Called when its node is discarded.
    bool isAsyncAction = false;                       ///< Lasts until `OnActionComplete`.
    std::optional<std::string> name = "";
    GroupId groupId;
    EActionStart start = EActionStart::LAST;
  };

  explicit ActionQueue(std::string name,
                       EActionRemovePolicy removePolicy = EActionRemovePolicy::ON_ALL_ENDED);
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;

  /// The action's id, which no other action of any queue has; -1 for no action.
  int AddAction(Action action, Options options);
  int AddAction(Action action) { return AddAction(std::move(action), Options()); }

  /// Starts waiting actions for as long as the predicate, if any, allows.
  void DoActions(const std::function<bool()>& isNextActionAllowed = {});
  void OnActionComplete(int actionId);

  /// The work of an active action is not told, and its completion is ignored.
  void CancelAction(int actionId);

  /// Without a group, every action.
  void CancelActions(const GroupId& groupId = {});

  /// Discards every node, without events.
  void Reset();

  bool IsAllActionsEnded(const GroupId& groupId) const;
  bool _pIsAllActionsEnded() const { return _pIsEmpty() && _numActive == 0; }

  /// Whether no action waits to be started.
  bool _pIsEmpty() const { return _nextNode == _nodes.size(); }
  int _pActiveCount() const { return _numActive; }

  Event<int> _pOnActionStarted;
  Event<int> _pOnActionEnded;
  Event<> _pOnAllActionsEnded;

 private:
  struct Node {
    int _actionId;
    Action _action;
    Action _dispose;
    bool _isAsync;
    std::string _name;
    EActionState _state;
    GroupId _groupId;
    bool _isDiscarded = false;
  };
  using NodePtr = std::shared_ptr<Node>;

  bool CanStartNextAction(const std::function<bool()>& isNextActionAllowed) const;
  void DoNextAction();
  void CancelAllActions();
  void SetActionState(const NodePtr& node, EActionState state);
  void OnActionEnded(const NodePtr& node);
  void OnAllActionsEnded();
  void RemoveAction(const NodePtr& node);
  NodePtr FindNode(int actionId) const;

  /// A group's nodes as they were added.
  std::vector<NodePtr> NodesOf(const GroupId& groupId) const;
  void LogUnexpectedState(const Node& node) const;
  static void Discard(Node& node);

  std::string _name;
  EActionRemovePolicy _removePolicy;
  std::vector<NodePtr> _nodes;
  std::size_t _nextNode = 0;  ///< Every node before it has been started or skipped.
  int _numActive = 0;
  bool _isPaused = false;
  BooleanStateRequests _isPausedRequests;
};

}  // namespace sandfin
