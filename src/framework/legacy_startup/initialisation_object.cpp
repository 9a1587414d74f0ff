/*
 * Ties a component's lifetime to the facade's queue: creation enters it as a waiting job,
 * destruction marks it finished and takes it out. While it is queued, `_currentState` carries the
 * progress: the hooks of a subclass move it on, and `Start` and `_pIsFinished` answer from it.
 */
#include "framework/legacy_startup/initialisation_object.h"

#include "framework/legacy_startup/initialisation_facade.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {

void InitialisationObject::Describe(Type<InitialisationObject>& type) {
  type.Field("_initDepends", &InitialisationObject::_initDepends);
}

bool InitialisationObject::TryAddInitialisationDependency(Ref<SceneObject> objA,
                                                          Ref<SceneObject> dependsOnObjB) {
  if (!objA || !dependsOnObjB) return false;
  const auto dependant = objA->GetComponent<InitialisationObject>();
  const auto dependency = dependsOnObjB->GetComponent<InitialisationObject>();
  if (!dependant || !dependency) return false;
  dependant->AddInitialisationDependency(dependency);
  return true;
}

void InitialisationObject::AddInitialisationDependency(Ref<InitialisationObject> newDep) {
  if (_pIsFinished()) {
    Log::Warning(
        "[InitialisationObject] Adding dependency: New dependency will have no effect because "
        "initialisaion has already finished");
  }
  ListExtensions::SafeAdd(_initDepends, newDep);
}

// A hook that leaves the state at `WAITING_TO_START`, as the empty default does, is called again
// in the next frame. One that goes straight to `FINISHED` also counts as started.
bool InitialisationObject::Start() {
  startInitialising();
  return _currentState != InitialisationState::WAITING_TO_START;
}

void InitialisationObject::OnCreate() {
  if (const auto facade = InitialisationFacade::_pInstance()) facade->addToQueue(this);
  _currentState = InitialisationState::WAITING_TO_START;
}

void InitialisationObject::OnDestroy() {
  _currentState = InitialisationState::FINISHED;
  if (InitialisationFacade::_pExists()) InitialisationFacade::_pInstance()->removeFromQueue(this);
}

}  // namespace sandfin
