/*
 * Reads a script line by line and runs the command that its first word names. Commands drive the
 * game through `_tester`, which calls back into `Step` for every frame it needs. Meanwhile the log
 * subscription fills `_unread` and notes the first unexpected failure, which `CheckLog` throws at
 * the end of the frame or of the line.
 */
#include "playtest/script.h"

#include <chrono>
#include <regex>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "playtest/autopilot.h"
#include "playtest/monkey.h"
#include "playtest/wayfinding.h"

namespace sandfin {
namespace {

template <class T>
T Parsed(const std::optional<T>& value, const std::string& word, const char* what) {
  if (!value) throw PlayError(Format("\"{}\" is no {}", word, what));
  return *value;
}

}  // namespace

// The seed is read from the member, which is declared before `_random` and so is already set.
Script::Script(Settings settings) : _settings(std::move(settings)), _random(_settings.seed) {
  Log::OnLogged().Subscribe(this, &Script::OnLogged);
  Scenes::OnLoaded().Subscribe(this,
                               [this](const std::string&, LoadSceneMode) { _hasLoaded = true; });
}

void Script::Play(const std::filesystem::path& file) {
  int number = 0;
  for (const std::string& line : Split(Files::Read(file), "\n")) {
    // Counted before blank lines and comments are skipped, so that errors name the line as an
    // editor shows it.
    ++number;
    Words words = Split(Trim(line), " ");
    // Runs of spaces leave empty words behind; without them, "tap  Play   Game" has the rest "Play
    // Game".
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      PlayLine(words, file);
    } catch (const std::exception& error) {
      // An `include` passes through here once for each file, so the message names the including
      // line first and then the line within the included file.
      throw PlayError(Format("{}:{}: {}: {}", file, number, Trim(line), error.what()));
    }
  }
}

void Script::ExpectFromStart(const std::filesystem::path& file) {
  for (const std::string& line : Split(Files::Read(file), "\n")) {
    Words words = Split(Trim(line), " ");
    std::erase(words, "");
    if (words.empty() || words[0].starts_with('#')) continue;
    // An `expect` further down, or in an included file, takes effect only when it is played. Those
    // at the head are played again later, and the repeated text changes nothing.
    if (words[0] != "expect") return;
    _expected.push_back(Join(std::span(words).subspan(1), " "));
  }
}

void Script::PlayLine(const Words& words, const std::filesystem::path& file) {
  const std::string rest = Join(std::span(words).subspan(1), " ");
  const auto number = [&](std::size_t index) {
    const std::string word = index < words.size() ? words[index] : "";
    return Parsed(ParseNumber<float>(word), word, "number");
  };
  // The functions hold references to the words of this line, so the map must not outlive the call.
  // Arguments are parsed only when their command runs.
  const std::map<std::string, std::function<void()>> commands{
      {"wait", [&] { _tester.Wait(number(1)); }},
      {"until-screen", [&] { _tester.UntilScreen(rest); }},
      {"dismiss-until", [&] { DismissUntil(_tester, rest); }},
      {"go-home", [&] { GoHome(_tester); }},
      {"until-log", [&] { UntilLog(rest); }},
      {"expect", [&] { _expected.push_back(rest); }},
      {"tap", [&] { _tester.Tap(rest); }},
      {"drag", [&] { _tester.Drag({number(1), number(2)}, {number(3), number(4)}, number(5)); }},
      {"key", [&] { _tester.Press(Parsed(ParseEnum<Key>(rest), rest, "key")); }},
      {"autopilot",
       [&] {
         // Three forms: "autopilot" plays to the end, "autopilot 30" for 30 seconds, and a word
         // that is no number is taken as the class of a screen to wait for.
         Autopilot pilot(_tester);
         if (words.size() == 1) return pilot.Play();
         if (!ParseNumber<float>(words[1])) return pilot.PlayUntilScreen(rest);
         pilot.Play(number(1));
       }},
      {"swim-to", [&] { Autopilot(_tester).SwimTo(FindObject(rest)); }},
      {"monkey", [&] { PlayLikeAMonkey(_tester, _random, number(1)); }},
      {"shot", [&] { Shot(rest.empty() ? Scenes::ActiveName() : rest); }},
      {"stats", [&] { std::puts(_frames.TakeReport().c_str()); }},
      {"include", [&] { Play(file.parent_path() / rest); }},
      {"quit", Application::Quit},
  };
  if (Application::HasQuit() && words[0] != "until-log")
    throw PlayError("the game has been closed");
  if (!commands.contains(words[0])) throw PlayError("there is no such command");
  commands.at(words[0])();
  // A command that runs no frame can log a failure too, and this ties it to its own line.
  CheckLog();
}

void Script::Step(bool draw, const std::filesystem::path& shot) {
  const Stopwatch stopwatch;
  FrameLoop::Step(Tester::kStep, draw);
  if (draw) Graphics::Finish();
  // Taking the flag also clears it, so one load marks one frame, even if it came between two
  // steps.
  _frames.Add(stopwatch.Milliseconds(), draw, std::exchange(_hasLoaded, false));
  // Read before the frame is shown, after which a window's picture is undefined.
  if (!shot.empty()) {
    const auto taken = std::chrono::steady_clock::now().time_since_epoch();
    Graphics::ReadPixels().SavePng(shot);
    // Reading and writing the picture takes a frame's time many times over; a measure of the
    // window's frames leaves out the frame that this line names, by the monotonic clock.
    if (_settings.isInWindow) {
      Log::Info("[Script] Shot {} taken at {} ns", shot.filename().string(),
                std::chrono::duration_cast<std::chrono::nanoseconds>(taken).count());
    }
  }
  // Comes after the frame has been recorded, so showing and pacing it do not count in its time.
  if (_settings.isInWindow) {
    Window::Present();
    Window::KeepFrameRate(stopwatch);
  }
  // Last, so that a shot is already saved when a failure throws.
  CheckLog();
}

void Script::OnLogged(const LogEntry& entry) {
  _unread.push_back(entry.message);
  const bool isExpected = std::ranges::any_of(_expected, [&](const std::string& text) {
    return entry.message.find(text) != std::string::npos;
  });
  // Only noted here, since throwing would unwind through whatever code was logging. Later failures
  // are dropped while one is waiting, so the first is the one reported.
  if (entry.IsFailure() && !isExpected && _failure.empty()) _failure = entry.message;
}

void Script::CheckLog() {
  if (!_failure.empty()) throw PlayError("unexpected in the log: " + std::exchange(_failure, {}));
}

void Script::UntilLog(const std::string& text) {
  const std::regex pattern(text);
  const auto hasCome = [&] {
    // Lines are used up as far as the match: with A, B, C unread, "until-log B" leaves C, and a
    // following "until-log A" needs a new A. Lines logged before the command count as well.
    while (!_unread.empty()) {
      const bool matches = std::regex_search(_unread.front(), pattern);
      _unread.pop_front();
      if (matches) return true;
    }
    return false;
  };
  _tester.Until(hasCome, "that line");
}

// Runs a frame of its own, drawn even when the others are not, so each shot moves the game on by a
// step.
void Script::Shot(const std::string& name) { Step(/*draw=*/true, _settings.out / (name + ".png")); }

}  // namespace sandfin
