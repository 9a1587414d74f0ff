/*
 * Takes the program from its arguments to its exit status. `Main` gathers the options into a
 * `LaunchSettings` and two locals, then prints an answer or calls `Play`. `Play` applies the
 * settings, opens the devices, starts the first scene and steps frames until the game quits.
 * Errors thrown on the way end in `RunProgram`, which makes them a status.
 */
#include <cstdio>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/registration.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reader.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/vibration.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

/// Sleeps away what is left of the frame, for displays that do not hold the game back themselves.
void KeepFrameRate(const Stopwatch& frame) {
  const int rate = Application::Current().targetFrameRate;
  if (rate <= 0) return;
  // At a rate of 50, a frame that took 0.015 s sleeps for 0.005 s. A late frame gives a negative
  // duration, for which `sleep_for` does not wait.
  std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / rate - frame.Seconds()));
}

void RunUntilQuit() {
  Stopwatch frame;
  // Both ways round the loop pump events first, so a paused game still hears that it should go on
  // or quit.
  for (Window::PumpEvents(); !Application::HasQuit(); Window::PumpEvents()) {
    if (Application::IsPaused()) continue;
    // The watch is restarted only below, so this time covers the whole turn before, with its
    // `Present` and its sleep.
    const double seconds = frame.Seconds();
    frame.Restart();
    FrameLoop::Step(seconds, /*draw=*/true);
    Window::Present();
    KeepFrameRate(frame);
  }
}

int Play(const LaunchSettings& launch, bool isFullscreen) {
  // `Apply` mounts the pack that `FirstScene` reads, so it goes first. A wrong scene name then
  // throws before there is a window.
  if (!launch.Apply()) return 1;
  const std::string firstScene = launch.FirstScene();
  Window::Open({.title = "Sandfin", .size = launch.size, .isFullscreen = isFullscreen});
  AudioDevice::Open();
  VibrationMotor::OpenDevice();
  Random() = RandomSequence(std::random_device()());
  RegisterApp();

  // A failed start still goes through the shutdown and the closing of the window, and gives status
  // 1.
  const bool hasStarted = FrameLoop::Start(firstScene);
  if (hasStarted) RunUntilQuit();
  FrameLoop::Shutdown();
  Window::Close();
  return hasStarted ? 0 : 1;
}

int Main(std::span<char* const> arguments) {
  LaunchSettings launch;
  bool isFullscreen = false;
  std::string answer;
  std::vector<Option> options = launch.Options();
  options.insert(options.end(),
                 {{"--fullscreen", "", "fill the screen", [&](auto&) { isFullscreen = true; }},
                  {"--verbose", "", "print the whole log, not only warnings and errors",
                   [](auto&) { Log::SetConsole(Log::Console::Everything); }},
                  {"--version", "", "print the version",
                   [&](auto&) { answer = Format("Sandfin {}\n", Application::Version()); }},
                  {"--help", "", "print this", [&](auto&) {
                     // The list is read when the option is applied, after the insertion, so the
                     // help also shows these four options.
                     answer = "Usage: sandfin [options]\n\n" + DescribeOptions(options);
                   }}});

  const std::vector<std::string> others = ParseCommandLine(arguments, options);
  if (!others.empty()) throw UsageError("unexpected argument " + others.front());
  // `--version` and `--help` both set the answer, so the later one wins. Either of them keeps the
  // game from starting.
  if (answer.empty()) return Play(launch, isFullscreen);
  std::fputs(answer.c_str(), stdout);
  return 0;
}

}  // namespace
}  // namespace sandfin

int main(int argc, char** argv) {
  return sandfin::RunProgram("sandfin", sandfin::Main, argc, argv);
}
