#pragma once

#include "framework/legacy_startup/initialisation_proxy.h"
#include "framework/startup/scene_loader.h"

namespace sandfin {

/// The last step of start-up: goes on to the tutorial level until that has been played, and from
/// then on to the front end.
class ProjectSceneLoader : public SceneLoader {
 public:
  Task<> Initialize() override;

  /// Changes the scene behind the loading screen, which then stays for a fixed time.
  static Task<> LoadScene(std::string sceneName);
};

/// A step of the legacy initialisation that only waits.
class SceneLoadDelay : public Component, public InitialisationProxy::ITarget {
 public:
  static void Describe(Type<SceneLoadDelay>& type);

  InitialisationState _pInitialisationState() const override { return _state; }
  void _pInitialisationState(InitialisationState state) override { _state = state; }
  void OnStartInitialising() override;
  InitialisationState OnUpdateInitialising() override { return _state; }

 private:
  void OnFrame() override;

  float _delayTime = 0;
  float _timer = 0;
  InitialisationState _state = InitialisationState::WAITING_TO_START;
};

}  // namespace sandfin
