#include "framework/flow/boolean_state_requests.h"

#include <limits>

#include "engine/core/log.h"

namespace sandfin {

BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState,
                                           bool defaultState, ERequestField requestIdFields)
    : _setState(std::move(setState)),
      _getState(std::move(getState)),
      _defaultState(defaultState),
      _requestIdFields(requestIdFields) {
  if (_getState() != _defaultState) _setState(_defaultState);
}

void BooleanStateRequests::RequestState(Ref<const Object> source, int priority,
                                        bool requestedState) {
  if (!source) return Log::Error("[BooleanStateRequests] Can not add request with null source!");
  const Request request{source, priority, requestedState};
  const auto existing = FindRequest(request);
  if (existing == _requests.end()) {
    _requests.push_back(request);
  } else if (std::exchange(*existing, request) == request) {
    return;
  }
  RefreshState();
}

void BooleanStateRequests::CancelRequest(Ref<const Object> source, int priority,
                                         bool requestedState) {
  if (!source) Log::Warning("[BooleanStateRequests] Removing request with null source!");
  const auto existing = FindRequest({source, priority, requestedState});
  if (existing == _requests.end()) return;
  _requests.erase(existing);
  RefreshState();
}

auto BooleanStateRequests::FindRequest(const Request& like) -> std::vector<Request>::iterator {
  const auto ignores = [&](ERequestField field) {
    return (_requestIdFields | field) != _requestIdFields;
  };
  return std::ranges::find_if(_requests, [&](const Request& request) {
    return (ignores(ERequestField::SOURCE) || request._source.Id() == like._source.Id()) &&
           (ignores(ERequestField::PRIORITY) || request._priority == like._priority) &&
           (ignores(ERequestField::STATE) || request._state == like._state);
  });
}

bool BooleanStateRequests::GetDesiredState() {
  std::erase_if(_requests, [](const Request& request) { return !request._source; });
  int best = std::numeric_limits<int>::min();
  bool result = _defaultState;
  bool hasConflict = false;
  for (const Request& request : _requests) {
    if (request._priority > best) {
      best = request._priority;
      result = request._state;
      hasConflict = false;
    } else if (request._priority == best && request._state != result) {
      hasConflict = true;
    }
  }
  return hasConflict ? ResolveConflict(best) : result;
}

void BooleanStateRequests::RefreshState() {
  const bool desired = GetDesiredState();
  if (_getState() != desired) _setState(desired);
}

}  // namespace sandfin
