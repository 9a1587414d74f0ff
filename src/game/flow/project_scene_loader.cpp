/*
 * Chooses the first scene by whether a tutorial module is complete, and loads the tutorial with a
 * fixed hold of its own. The delay step works apart from that: its state starts the countdown and
 * tells when it has ended.
 */
#include "game/flow/project_scene_loader.h"

#include "game/flow/front_end_manager.h"
#include "game/flow/lessons.h"
#include "game/flow/menus.h"

namespace sandfin {

Task<> ProjectSceneLoader::Initialize() {
  if (Lessons::IsComplete("FtueModuleUpgrade")) {
    FrontEndManager::LoadFrontEnd();
  } else {
    LoadScene(GlobalDefines::SCENE_FTUE);
  }
  // Neither load is awaited, so this step finishes while the scene change goes on.
  return {};
}

Task<> ProjectSceneLoader::LoadScene(std::string sceneName) {
  constexpr float kHoldSeconds = 2;
  co_await Menus::ShowLoading();
  co_await SceneLoader::LoadScene(sceneName);
  co_await Delay(kHoldSeconds);
  // The hold is a minimum; pictures that are not ready yet extend it.
  co_await WaitUntil([&] { return FrontEndManager::PrepareWhatLoadingHides(sceneName); });
  co_await Menus::EndLoading();
}

void SceneLoadDelay::Describe(Type<SceneLoadDelay>& type) {
  type.Field("_delayTime", &SceneLoadDelay::_delayTime);
}

void SceneLoadDelay::OnStartInitialising() {
  _timer = _delayTime;
  _state = InitialisationState::INITIALISING;
}

void SceneLoadDelay::OnFrame() {
  if (_state != InitialisationState::INITIALISING) return;
  _timer -= Time::Delta();
  if (_timer <= 0) _state = InitialisationState::FINISHED;
}

}  // namespace sandfin
