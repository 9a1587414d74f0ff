#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace sandfin {

/// Decides one boolean state that several sources want a say in: the highest priority wins. The
/// request of a destroyed source is dropped at the next change.
class BooleanStateRequests {
 public:
  /// Flags for the fields that identify a request.
  enum class ERequestField {
    NULL_ = 0,
    SOURCE = 1,
    PRIORITY = 2,
    STATE = 4,
    DEFAULT_ID_FIELDS = 1
  };

  using DSetState = std::function<void(bool)>;
  using DGetState = std::function<bool()>;

  static constexpr int DEFAULT_PRIORITY = 0;

  /// Applies the default at once. `setState` is only ever called for a real change.
  BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                       ERequestField requestIdFields = ERequestField::DEFAULT_ID_FIELDS);
  virtual ~BooleanStateRequests() = default;

  void RequestState(Ref<const Object> source, int priority, bool requestedState);
  void CancelRequest(Ref<const Object> source, int priority, bool requestedState);

  friend constexpr ERequestField operator|(ERequestField a, ERequestField b) {
    return static_cast<ERequestField>(static_cast<int>(a) | static_cast<int>(b));
  }

 protected:
  /// The state to use when the requests of the highest priority disagree.
  virtual bool ResolveConflict(int /*priority*/) { return _defaultState; }

 private:
  struct Request {
    Ref<const Object> _source;
    int _priority;
    bool _state;

    bool operator==(const Request&) const = default;
  };

  std::vector<Request>::iterator FindRequest(const Request& like);
  bool GetDesiredState();
  void RefreshState();

  DSetState _setState;
  DGetState _getState;
  bool _defaultState;
  ERequestField _requestIdFields;
  std::vector<Request> _requests;
};

}  // namespace sandfin
