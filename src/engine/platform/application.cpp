/*
 * Holds the state of the run: the settings, the paused and quit flags and the lifecycle events.
 * Pause, Resume and Quit set their flag before raising their event, so a repeated call, even from
 * a handler, does nothing. Quit goes through Pause, so input is released and preferences are saved
 * before the quit event.
 */
#include "engine/platform/application.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"

namespace sandfin::Application {
namespace {

Settings settings;
bool isPaused = false;
bool hasQuit = false;
Event<> onPause;
Event<> onResume;
Event<> onQuit;
Event<const std::string&> onDeepLink;

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  // Refuses spaces and control characters anywhere in the address; the unsigned type lets bytes
  // above 127 pass.
  const bool hasBlank = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
  return !hasBlank && (lower.starts_with("http://") || lower.starts_with("https://"));
}

}  // namespace

Settings& Current() { return settings; }

std::string Version() { return SANDFIN_VERSION; }

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("[Application] Not opening \"{}\": it is no http or https address.", url);
    return false;
  }
  Log::Info("[Application] Opening {}", url);
  // With no handler set, a valid address still counts as opened.
  return !settings.openUrl || settings.openUrl(url);
}

bool IsPaused() { return isPaused; }

void Pause() {
  if (std::exchange(isPaused, true)) return;
  Input::ReleaseAll();
  Guarded([] { onPause.Raise(); });
  Preferences::Save();
}

void Resume() {
  // Once the app has quit it stays paused.
  if (!hasQuit && std::exchange(isPaused, false)) Guarded([] { onResume.Raise(); });
}

void Quit() {
  if (std::exchange(hasQuit, true)) return;
  Pause();
  Guarded([] { onQuit.Raise(); });
}

bool HasQuit() { return hasQuit; }

Event<>& OnPause() { return onPause; }

Event<>& OnResume() { return onResume; }

Event<>& OnQuit() { return onQuit; }

Event<const std::string&>& OnDeepLink() { return onDeepLink; }

}  // namespace sandfin::Application
