#include <cstdio>

#include "app/command_line.h"
#include "app/registration.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/svg_drawing.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "playtest/content_check.h"
#include "playtest/script.h"

namespace sandfin {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "sandfin-playtest-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("Could not make " + folder);
  return folder;
}

void Play(const LaunchSettings& launch, const Script::Settings& settings, const std::string& file) {
  Log::SetConsole(Log::Console::Everything);
  Random() = RandomSequence(settings.seed);
  // A screen that waited for a worker's pictures would show a number of frames later that depends
  // on the machine, and the same script would play otherwise from run to run. A real window keeps
  // the display's pace, and draws them on the worker as the game does.
  SvgDrawing::drawsInPlace = !settings.isInWindow;
  // So, too, for a load read over as many frames as the machine needs.
  if (!settings.isInWindow) Scenes::readingBudget.reset();
  DateTime::SimulateFrom(DateTime::UtcNow());
  Script script(settings);
  script.ExpectFromStart(file);
  {
    const ScopeExit shutDown(FrameLoop::Shutdown);
    FrameLoop::Start(launch.FirstScene());
    script.Play(file);
  }
  script.CheckLog();
}

int Main(std::span<char* const> arguments) {
  LaunchSettings launch;
  Script::Settings settings;
  bool checksContent = false;
  std::vector<Option> options = launch.Options();
  const auto setSeed = [&](const std::string& value) {
    if (!ParseNumber<int>(value)) throw UsageError(value + " is no number");
    settings.seed = *ParseNumber<int>(value);
  };
  const auto checkContent = [&](const std::string& folder) {
    launch.content = folder;
    checksContent = true;
  };
  options.insert(
      options.end(),
      {{"--seed", "N", "decides everything random", setSeed},
       {"--no-render", "", "draw only for shots", [&](auto&) { settings.drawsEveryFrame = false; }},
       {"--window", "", "show every frame in a real window, at the display's pace",
        [&](auto&) { settings.isInWindow = true; }},
       {"--out", "DIR", "where shots go", [&](auto& folder) { settings.out = folder; }},
       {"--check-content", "DIR", "check a pack instead of playing", checkContent}});
  const std::vector<std::string> scripts = ParseCommandLine(arguments, options);
  if (scripts.size() != (checksContent ? 0 : 1)) {
    throw UsageError("usage: playtest [options] SCRIPT\n" + DescribeOptions(options));
  }

  // A script never touches a player's own progress.
  const std::filesystem::path scratch = MakeTemporaryFolder();
  const ScopeExit remover([&] { std::filesystem::remove_all(scratch); });
  if (launch.dataFolder.empty()) launch.dataFolder = scratch;
  if (!launch.Apply()) return 1;
  Window::Open({.size = launch.size, .isOffscreen = !settings.isInWindow});
  // In a window it plays as the game does, sound and all; offscreen, nothing depends on a device.
  if (settings.isInWindow) AudioDevice::Open();
  // A script opens no browser, even in a real window.
  Application::Current().openUrl = nullptr;
  RegisterApp();
  if (checksContent) return CheckContent() ? 0 : 1;
  Play(launch, settings, scripts.front());
  return 0;
}

}  // namespace
}  // namespace sandfin

int main(int argc, char** argv) {
  return sandfin::RunProgram("playtest", sandfin::Main, argc, argv);
}
