/*
 * Keeps one handler alive across scenes and forwards the engine's pause, resume and quit notices
 * to the namespace's events. Only the component held in `_instance` forwards, so a duplicate
 * raises nothing.
 */
#include "framework/lifecycle/app_lifecycle_handler.h"

namespace sandfin::AppLifecycleHandler {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[AppLifecycleHandler] ";

Ref<AppLifecycleHandler> _instance;

// Inside the class, `OnAppQuit` would name the method, so the event is raised from here.
void RaiseQuit() {
  Log::Info("{} App is quitting. Triggering quit event...", DEBUG_LOG_PREFIX);
  OnAppQuit.Raise();
}

}  // namespace

void AutoInitialize() {
  if (!_instance) SceneObject::Create("AppLifecycleHandler")->AddComponent<AppLifecycleHandler>();
}

void AppLifecycleHandler::OnCreate() {
  if (_instance) return Destroy(Owner());
  _instance = this;
  Owner().KeepAcrossScenes();
}

void AppLifecycleHandler::OnAppPause() {
  if (_instance != Ref(this)) return;
  Log::Info("{} App moved to background. Triggering pause event...", DEBUG_LOG_PREFIX);
  OnAppPaused.Raise();
  // A pause followed by a real quit raises the event twice, which subscribers must tolerate.
  RaiseQuit();
}

void AppLifecycleHandler::OnAppResume() {
  if (_instance != Ref(this)) return;
  Log::Info("{} App resumed from background.", DEBUG_LOG_PREFIX);
  OnAppResumed.Raise();
}

void AppLifecycleHandler::OnAppQuit() {
  if (_instance == Ref(this)) RaiseQuit();
}

}  // namespace sandfin::AppLifecycleHandler
