#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"

/// The running app as its platform sees it.
namespace sandfin::Application {

/// What the launcher, or a test, decides for the run.
struct Settings {
  std::filesystem::path dataFolder;
  std::string launchUrl;

  /// The game is a touch game with a back key wherever it runs.
  bool isMobile = true;

  /// Frames a second at most; the display's own rate also limits it.
  int targetFrameRate = 60;

  /// Hands a checked address to the browser. Without one, addresses are only logged.
  std::function<bool(const std::string&)> openUrl;
};

Settings& Current();
std::string Version();

/// Where the running program lies.
std::filesystem::path ProgramFolder();

/// Where saves, preferences and logs go.
inline const std::filesystem::path& DataFolder() { return Current().dataFolder; }

/// Opens an http or https address in the browser. Anything else gives a warning and false.
bool OpenUrl(const std::string& url);

bool IsPaused();

/// The app goes to the background, or comes back. Repeats are ignored.
void Pause();
void Resume();

/// Sends pause and then quit, so that everything saves.
void Quit();
bool HasQuit();

Event<>& OnPause();
Event<>& OnResume();
Event<>& OnQuit();

/// Raised with an address that reaches the app while it runs.
Event<const std::string&>& OnDeepLink();

}  // namespace sandfin::Application
