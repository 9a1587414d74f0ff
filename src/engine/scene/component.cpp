/*
 * Turns the state of a component and its object into hook calls. `Refresh` compares whether it
 * should run with whether it does, and runs one hook where they differ. Destruction goes the same
 * way, so a running component is disabled before it is destroyed.
 */
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace sandfin {

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::_enabled).Handler("SetEnabled", &Component::SetEnabled);
}

SceneObject& Component::Owner() const { return *_owner; }

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

const std::string& Component::Name() const { return _owner ? _owner->Name() : Object::Name(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::EnsureCreated() {
  if (_isCreated || _isDying) return;
  _isCreated = true;
  RunHook(&Component::OnCreate);
}

bool Component::CanStartRoutines() const { return IsAlive() && _owner && _owner->IsActive(); }

bool Component::ShouldRun() const { return _enabled && !_isDying && _owner && _owner->IsActive(); }

void Component::Refresh() {
  // Creation comes before the comparison, since `OnCreate` may itself change what `ShouldRun`
  // gives.
  if (_owner && _owner->IsActive()) EnsureCreated();
  if (_isRunning == ShouldRun()) return;
  // Flipped before the hook runs, so that a hook which calls `SetEnabled` compares with the new
  // state.
  _isRunning = !_isRunning;
  if (_isRunning) World::Get().Enlist(*this);
  RunHook(_isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestructionHooks() {
  // From here `ShouldRun` is false and `EnsureCreated` does nothing, so `Refresh` can only
  // disable.
  _isDying = true;
  Refresh();
  if (std::exchange(_isCreated, false)) RunHook(&Component::OnDestroy);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    Log::Exception(std::current_exception(), ToString());
  }
}

}  // namespace sandfin
