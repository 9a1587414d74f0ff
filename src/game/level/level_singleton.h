#pragma once

#include "framework/legacy_startup/initialisation_proxy.h"
#include "framework/singletons/component_singleton.h"

namespace sandfin {

/// A singleton of a level's scene, which an `InitialisationProxy` can initialise in its turn.
template <class T>
class LevelSingleton : public TervaneComponentSingleton<T>, public InitialisationProxy::ITarget {
 public:
  InitialisationState _pInitialisationState() const override { return _state; }
  void _pInitialisationState(InitialisationState state) override { _state = state; }
  InitialisationState OnUpdateInitialising() override { return _state; }

  void OnStartInitialising() override {
    _state = InitialisationState::INITIALISING;
    this->Initialise();
    _state = InitialisationState::FINISHED;
  }

 private:
  InitialisationState _state = InitialisationState::WAITING_TO_START;
};

}  // namespace sandfin
