#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/legacy_startup/job_manager.h"

namespace sandfin {

enum class InitialisationState { WAITING_TO_START, INITIALISING, FINISHED };

/// A job of the `InitialisationFacade`, polled until it reports itself finished. It has nothing to
/// do with `InitializationObject`, which is awaited.
class InitialisationObject : public Component, public JobManager::IJob {
 public:
  static void Describe(Type<InitialisationObject>& type);

  /// False unless both objects have an `InitialisationObject`.
  static bool TryAddInitialisationDependency(Ref<SceneObject> objA, Ref<SceneObject> dependsOnObjB);
  void AddInitialisationDependency(Ref<InitialisationObject> newDep);

  InitialisationState _pInitialisationState() const { return _currentState; }

  std::string _pName() const override { return Name(); }
  bool Start() override;
  void Update() override { _currentState = updateInitialisation(); }
  bool _pIsFinished() const override { return _currentState == InitialisationState::FINISHED; }

  std::vector<Ref<InitialisationObject>> _initDepends;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// Called every frame until it moves `_currentState` on.
  virtual void startInitialising() {}
  virtual InitialisationState updateInitialisation() { return _currentState; }

  InitialisationState _currentState = InitialisationState::WAITING_TO_START;
};

}  // namespace sandfin
