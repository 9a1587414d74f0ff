/*
 * Registers the scene's basic types, and passes the application's pause, resume and quit events on
 * to the components by way of `World::Broadcast`.
 */
#include "engine/registration.h"

#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace sandfin {

void RegisterScene() {
  RegisterTypes<SceneObject, Transform>();
  Application::OnPause().Subscribe([] { World::Broadcast(&Component::OnAppPause); });
  Application::OnResume().Subscribe([] { World::Broadcast(&Component::OnAppResume); });
  Application::OnQuit().Subscribe([] { World::Broadcast(&Component::OnAppQuit); });
}

}  // namespace sandfin
