/*
 * Lets another component do the work of a job: `startInitialising` and `updateInitialisation` pass
 * each poll to the target and bring its state back into `_currentState`.
 */
#include "framework/legacy_startup/initialisation_proxy.h"

namespace sandfin {

void InitialisationProxy::Describe(Type<InitialisationProxy>& type) {
  type.Base<InitialisationObject>().Field("_targetScript", &InitialisationProxy::_targetScript);
}

bool InitialisationProxy::IsProxied(Ref<Component> script) {
  if (!script) return false;
  // Compares `_targetScript`, the described field, so the answer does not depend on the proxy's
  // `OnCreate` having set `_target`.
  return std::ranges::any_of(script->Owner().GetComponents<InitialisationProxy>(),
                             [&](const auto& proxy) { return proxy->_targetScript == script; });
}

void InitialisationProxy::OnCreate() {
  _target = _targetScript.As<ITarget>();
  if (_targetScript && !_target) {
    // Returns before the base `OnCreate`, so this proxy does not enter the queue.
    return Log::Error(
        "[InitialisationProxy] Target script '{}' does not implement ITarget interface",
        _targetScript);
  }
  if (_target) _target->_pInitialisationState(InitialisationState::WAITING_TO_START);
  InitialisationObject::OnCreate();
}

void InitialisationProxy::OnDestroy() {
  if (_target) _target->_pInitialisationState(InitialisationState::FINISHED);
  InitialisationObject::OnDestroy();
}

void InitialisationProxy::startInitialising() {
  if (!_target) return;
  _target->OnStartInitialising();
  // The target must have moved its own state on, since `OnStartInitialising` returns nothing to go
  // by.
  _currentState = _target->_pInitialisationState();
}

InitialisationState InitialisationProxy::updateInitialisation() {
  return _target ? _target->OnUpdateInitialising() : _currentState;
}

}  // namespace sandfin
