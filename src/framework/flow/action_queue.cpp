#include "framework/flow/action_queue.h"

#include "engine/core/log.h"
#include "framework/flow/simple_integer_id_generator.h"

namespace sandfin {
namespace {

using enum ActionQueue::EActionState;

SimpleIntegerIdGenerator _sActionIdGenerator;

bool HasEnded(ActionQueue::EActionState state) { return state == COMPLETE || state == CANCELLED; }

}  // namespace

ActionQueue::ActionQueue(std::string name, EActionRemovePolicy removePolicy)
    : _name(std::move(name)),
      _removePolicy(removePolicy),
      _isPausedRequests([this](bool paused) { _isPaused = paused; }, [this] { return _isPaused; },
                        false) {}

int ActionQueue::AddAction(Action action, Options options) {
  if (!action) return -1;
  const int id = _sActionIdGenerator._pNew();
  const auto node = std::make_shared<Node>(
      id, std::move(action), std::move(options.disposeAction), options.isAsyncAction,
      options.name.value_or("unnamed action"), WAITING, std::move(options.groupId));
  const std::size_t index = options.start == EActionStart::LAST ? _nodes.size() : _nextNode;
  _nodes.insert(_nodes.begin() + static_cast<std::ptrdiff_t>(index), node);
  if (options.onActionAdded) options.onActionAdded(id);
  if (options.start == EActionStart::NOW && CanStartNextAction({})) DoNextAction();
  return id;
}

void ActionQueue::DoActions(const std::function<bool()>& isNextActionAllowed) {
  while (CanStartNextAction(isNextActionAllowed)) DoNextAction();
}

void ActionQueue::OnActionComplete(int actionId) {
  const NodePtr node = FindNode(actionId);
  if (!node) return Log::Warning("[ActionQueue:{}] Failed to find action {}", _name, actionId);
  if (node->_state == ACTIVE) return SetActionState(node, COMPLETE);
  if (node->_state != CANCELLED) LogUnexpectedState(*node);
}

void ActionQueue::CancelAction(int actionId) {
  if (const NodePtr node = FindNode(actionId)) SetActionState(node, CANCELLED);
}

void ActionQueue::CancelActions(const GroupId& groupId) {
  if (groupId == GroupId()) return CancelAllActions();
  for (const NodePtr& node : NodesOf(groupId)) {
    if (!node->_isDiscarded) SetActionState(node, CANCELLED);
  }
}

void ActionQueue::CancelAllActions() {
  // Searched anew each time, since a handler may add actions or reset the queue.
  const auto isCancelled = [](const NodePtr& node) { return node->_state == CANCELLED; };
  while (!std::ranges::all_of(_nodes, isCancelled)) {
    const NodePtr node = *std::ranges::find_if_not(_nodes, isCancelled);
    SetActionState(node, CANCELLED);
    if (node->_isDiscarded && _removePolicy != EActionRemovePolicy::ON_ONE_ENDED) return;
  }
}

void ActionQueue::Reset() {
  // Emptied first, so that what a dispose callback adds is kept.
  const std::vector<NodePtr> nodes = std::exchange(_nodes, {});
  _nextNode = 0;
  _numActive = 0;
  for (const NodePtr& node : nodes) Discard(*node);
}

bool ActionQueue::IsAllActionsEnded(const GroupId& groupId) const {
  if (groupId == GroupId()) return _pIsAllActionsEnded();
  return std::ranges::all_of(NodesOf(groupId), HasEnded, &Node::_state);
}

bool ActionQueue::CanStartNextAction(const std::function<bool()>& isNextActionAllowed) const {
  return !_isPaused && !_pIsEmpty() && (!isNextActionAllowed || isNextActionAllowed());
}

void ActionQueue::DoNextAction() {
  const NodePtr node = _nodes.at(_nextNode++);
  if (!node) return Log::Error("[ActionQueue:{}] Null node!", _name);
  if (node->_state == CANCELLED) return;
  if (node->_state != WAITING) return LogUnexpectedState(*node);

  // A handler, or the action itself, may cancel the action or reset the queue.
  const auto isStillActive = [&] { return node->_state == ACTIVE && !node->_isDiscarded; };
  SetActionState(node, ACTIVE);
  if (isStillActive()) std::exchange(node->_action, {})();
  if (isStillActive() && !node->_isAsync) SetActionState(node, COMPLETE);
}

void ActionQueue::SetActionState(const NodePtr& node, EActionState state) {
  const EActionState before = std::exchange(node->_state, state);
  if (before == state) return;
  if (before == ACTIVE) --_numActive;
  if (state == ACTIVE) {
    ++_numActive;
    _pOnActionStarted.Raise(node->_actionId);
  } else if (HasEnded(state)) {
    OnActionEnded(node);
  }
}

void ActionQueue::OnActionEnded(const NodePtr& node) {
  node->_action = {};
  _pOnActionEnded.Raise(node->_actionId);
  if (_pIsAllActionsEnded()) OnAllActionsEnded();
  if (_removePolicy == EActionRemovePolicy::ON_ONE_ENDED) RemoveAction(node);
}

void ActionQueue::OnAllActionsEnded() {
  _pOnAllActionsEnded.Raise();
  // A handler may have added an action.
  if (_removePolicy == EActionRemovePolicy::ON_ALL_ENDED && _pIsAllActionsEnded()) Reset();
}

void ActionQueue::RemoveAction(const NodePtr& node) {
  const auto place = std::ranges::find(_nodes, node);
  if (place == _nodes.end()) return;
  if (std::cmp_less(place - _nodes.begin(), _nextNode)) --_nextNode;
  _nodes.erase(place);
  Discard(*node);
}

ActionQueue::NodePtr ActionQueue::FindNode(int actionId) const {
  const auto found = std::ranges::find(_nodes, actionId, &Node::_actionId);
  return found == _nodes.end() ? nullptr : *found;
}

std::vector<ActionQueue::NodePtr> ActionQueue::NodesOf(const GroupId& groupId) const {
  std::vector<NodePtr> nodes = _nodes;
  std::erase_if(nodes, [&](const NodePtr& node) { return node->_groupId != groupId; });
  std::ranges::sort(nodes, {}, &Node::_actionId);
  return nodes;
}

void ActionQueue::LogUnexpectedState(const Node& node) const {
  Log::Error("[ActionQueue:{}] Unexpected action state: {}", _name, node._state);
}

void ActionQueue::Discard(Node& node) {
  node._isDiscarded = true;
  node._action = {};
  if (const Action dispose = std::exchange(node._dispose, {})) dispose();
}

}  // namespace sandfin
