/*
 * Puts the game's logging tools through whole runs and checks what a person would find afterwards:
 * the text in AppLog.txt, the lines and filters of the console window, and what the pop-up shows
 * and reports. Messages are raised on the log's event, or handed to the console or the pop-up
 * directly, and results are read back from the file, the console's static message list or the
 * scene. The console tests share a fixture that draws the window from the GUI event, and they
 * press its controls by screen position, so moving a control in the layout breaks them.
 */
#include "debug/debug_test.h"
#include "debug/logging/debug_log_popup.h"
#include "debug/logging/debug_log_serializer.h"
#include "debug/logging/tervane_console.h"
#include "engine/canvas/canvas.h"
#include "engine/gui/gui_text_field.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/text/text.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {
namespace {

using namespace testing;
using LoggingTest = DebugTest;

TEST_F(LoggingTest, TheLogFileFollowsTheRunFromTheStartSceneToTheQuit) {
  const auto file = [&] { return Files::Read(DataFolder() / "AppLog.txt"); };
  Files::Write(DataFolder() / "AppLog.txt", "stale");
  StartQuietly();
  ASSERT_TRUE(LoadScene("FrontEnd"));
  // Of the stack only the second line, "caller", reaches the file. The exception below has a
  // one-line stack, so nothing but the message itself comes before the note on flushing.
  Log::OnLogged().Raise({"one", "top\ncaller\nrest"});
  Log::OnLogged().Raise({"two", "top", LogType::Exception});
  TakeLog("two");
  EXPECT_THAT(file(), EndsWith("one\r\ncaller\r\n\r\ntwo\r\n\r\n"
                               "Exception detected! Flushing log file!\r\n\r\n"));
  Application::Quit();
  Log::Info("late");
  Destroy(FindObject("DebugTools"));
  Frames();
  // Neither the late message nor the destruction of the object may add anything after the
  // handler's own closing entry.
  EXPECT_THAT(file(), AllOf(Not(HasSubstr("stale")), HasSubstr("Application was paused!\r\n\r\n"),
                            EndsWith("External Message Handler destroyed [OnAppQuit]\r\n\r\n")));
}

TEST_F(LoggingTest, TheLogFileStopsAtItsBoundOrOnANearlyFullDiskWithALineThatSaysSo) {
  const struct {
    const char* name;
    std::optional<std::uintmax_t> room;
    std::size_t least, most;  ///< What the file holds.
    const char* last;
  } cases[] = {
      {"at its bound", std::nullopt, DebugLogSerializer::kLargestLog - (100 << 10),
       DebugLogSerializer::kLargestLog, "The log has reached its bound of 4 MB"},
      // Half a megabyte more than the log leaves, which is checked every 64 kB written.
      {"on a nearly full disk", DebugLogSerializer::kRoomLeftToProgress + (512 << 10), 512 << 10,
       (512 + 100) << 10, "The disk has less than 1 MB free, which is left to progress"},
  };
  const std::string message(1000, 'x');
  for (const auto& [name, room, least, most, last] : cases) {
    InEarlierLaunch([&] {
      StartQuietly();
      ASSERT_TRUE(LoadScene("FrontEnd"));
      // Once the log of the launch before is gone.
      Files::SetRoomForTests(room);
      // Each message takes 1004 bytes in the file, its 1000 characters and two line ends, so this
      // many come to about 0.4 percent more than the bound and are sure to reach it.
      for (std::size_t i = 0; i < DebugLogSerializer::kLargestLog / 1000; ++i) {
        Log::OnLogged().Raise({message, ""});
      }
    });
    const std::string file = Files::Read(DataFolder() / "AppLog.txt");
    EXPECT_GE(file.size(), least) << name;
    EXPECT_LE(file.size(), most) << name;
    // The closing line follows a complete message: the log stops between messages and never in the
    // middle of one.
    const std::string end = message + "\r\n\r\n" + last + ": later messages are left out.\r\n";
    EXPECT_TRUE(file.ends_with(end)) << name << ": " << file.substr(file.size() - 200);
  }
}

class ConsoleTest : public DebugTest {
 protected:
  void SetUp() override {
    DebugTest::SetUp();
    console = Place<TervaneConsole>("console");
    Gui::OnGui().Subscribe(console.Get(), [this] { console->DrawWindow(0); });
    Frames(2);
  }

  // Moves the lines out of the static list and leaves it empty, so each call returns just what was
  // added since the one before.
  static std::vector<std::string> TakeLines() {
    std::vector<std::string> lines;
    for (auto& line : std::exchange(TervaneConsole::messages, {})) lines.push_back(line.message);
    return lines;
  }

  Ref<TervaneConsole> console;
};

TEST_F(ConsoleTest, RunsTypedCommandsAndTogglesItsFilters) {
  EXPECT_FALSE(console->Owner().IsActiveSelf());
  TervaneConsole::RegisterCommand("100% ##", [] { throw std::runtime_error("first"); });
  // The same name is registered twice and the output below shows the first command running. What
  // it throws becomes a line in the console.
  TervaneConsole::RegisterCommand("100% ##", [] {});
  Click(100, 630);
  // The text field is clicked once, ahead of the loop, so it has to keep its focus after each
  // send. The blank entry leaves no line at all.
  for (const char* typed : {"100% ##", " ", "a command that is longer than any short string"}) {
    Input::PushText(typed);
    Frames(2);
    Click(820, 630);
    Frames(2);
  }
  EXPECT_THAT(TakeLines(), ElementsAre("> 100% ##", "Command error: first", StartsWith("> a com"),
                                       "Unknown command: a command that is longer than any short "
                                       "string"));
  // The button runs "clear" as if it had been typed, and no such command is registered here.
  Click(830, 135);
  EXPECT_THAT(TakeLines(), ElementsAre("> clear", "Unknown command: clear"));

  Click(100, 135);
  Click(600, 135);
  for (const LogType type : {LogType::Log, LogType::Error}) EXPECT_FALSE(console->IsListed(type));
  for (const LogType type : {LogType::Warning, LogType::Assert, LogType::Exception}) {
    EXPECT_TRUE(console->IsListed(type));
  }
}

TEST_F(ConsoleTest, ScrollsToNewLinesAndResizesWithinLimits) {
  for (int i = 0; i < 30; ++i) console->HandleLog("line", "", LogType::Log);
  Frames(2);
  // Thirty lines of 54 make 1620, less 437 is 1183: the list has scrolled to its end without any
  // input.
  EXPECT_NEAR(console->scrollPosition.y, 30 * 54 - 437, 2);

  player.Drag(Pixel(970, 610), Pixel(0, 0), 0.2);
  EXPECT_EQ(console->windowRect, (Rect{20, 60, 175, 175}));
  player.Drag(Pixel(150, 190), Pixel(1279, 719), 0.2);
  EXPECT_EQ(console->windowRect.Max(), Vec2(1280, 720));
}

TEST_F(LoggingTest, ThePopupShowsAMessageAndReportsTheChoiceOnce) {
  StartQuietly();
  const Ref<Transform> canvas =
      Facades<ScreenFacade>::Instance()->_pGuiMainCanvas()->GetTransform();
  const auto popup = Place<DebugLogPopup>("log_popup", canvas);
  const auto second = Place<DebugLogPopup>("log_popup", canvas);
  std::string calls;
  popup->Show(
      "Lost", "here", LogType::Assert, 3, [&](auto result) { calls += ToText(result); },
      [&] { calls += popup->_pIsShowing() ? " open" : " closed"; });
  Frames();
  // A second pop-up does not outlive the next frames while the first one exists, and the
  // controller keeps the first.
  EXPECT_FALSE(second);
  EXPECT_EQ(DebugLogPopupController::Get()._pPopup, popup);
  EXPECT_TRUE(FindObject("Panel/Assert") && !FindObject("Panel/Error"));
  EXPECT_EQ(Part<Text>("Panel/Count")->GetText(), "3");

  player.Tap("BtnCopy");
  player.Until([] { return !!FindObject("Copy/Field"); }, "the text to copy", 1);
  EXPECT_EQ(Part<GuiTextField>("Copy/Field")->text, "Lost\n\nhere");
  player.Tap("BtnCopyClose");
  player.Tap("BtnSilence");
  player.Until([&] { return !popup->_pIsShowing(); }, "the pop-up to close", 1);
  // The pop-up has closed and reported by now, so another answer must add nothing to the calls.
  // The result comes first, then the closing callback, which already sees the pop-up as not
  // showing.
  popup->Owner().SendMessage("OnOk");
  EXPECT_EQ(calls, "DONT_SHOWING_THIS closed");
}

}  // namespace
}  // namespace sandfin
