/*
 * Simulates launches, pauses, clock jumps and links, and checks what the lifecycle classes report
 * and store. Handlers append words to a trace that shows their order, while preferences carry
 * state from one simulated launch to the next. The clock is moved by hand, so an absence of
 * minutes or days needs no waiting.
 */
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame_loop.h"
#include "framework/lifecycle/app_lifecycle_handler.h"
#include "framework/lifecycle/app_open_close_events.h"
#include "framework/lifecycle/app_session_events.h"
#include "framework/lifecycle/deep_link_checker.h"
#include "framework/lifecycle/first_launch_checker.h"
#include "framework/lifecycle/session_monitor.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LifecycleTest : public FrameworkTest {
 protected:
  void Note(auto&& event, std::string word) {
    event.Subscribe([this, word] { trace += word + " "; });
  }

  std::string trace;
};

TEST_F(LifecycleTest, TheBackgroundIsAPauseAndAQuitWhileOpensAndClosesAlternate) {
  Start();
  Note(AppLifecycleHandler::OnAppPaused, "pause");
  Note(AppLifecycleHandler::OnAppQuit, "quit");
  Note(AppLifecycleHandler::OnAppResumed, "resume");
  Note(AppOpenCloseEvents::_pOnAppOpen(), "OPEN");
  Note(AppOpenCloseEvents::_pOnAppClose(), "CLOSE");
  // An AppOpenCloseEvents exists by now, so the spawned one is reported, and the trace shows that
  // it adds no second set of marks.
  Spawn(R"({"AppLifecycleHandler": {}, "AppOpenCloseEvents": {}})");
  EXPECT_EQ(TakeLog("[AppOpenCloseEvents] Singleton instance already exists"), 1);
  Frames();
  Application::Pause();
  Application::Resume();
  Application::Quit();
  FrameLoop::Shutdown();
  // The end of the app brings a second quit but no second CLOSE, as it was closed already.
  EXPECT_EQ(trace, "OPEN pause quit CLOSE resume OPEN pause quit CLOSE quit ");
}

TEST_F(LifecycleTest, OnlyTheFirstLaunchIsTheFirstAndSessionTimeAddsUp) {
  const DateTime installed = DateTime::UtcNow();
  InEarlierLaunch([&] {
    DateTime reported;
    TervaneSessionMonitor::OnFirstLaunch.Subscribe([&](DateTime date) { reported = date; });
    Seconds(2);
    EXPECT_EQ(reported, installed);
    EXPECT_TRUE(TervaneSessionMonitor::IsfirstLaunch() && FirstLaunchChecker::_pIsFirstLaunch());
  });
  // The jump of a day lets the stored install date be told from the current one.
  DateTime::SimulateFrom(installed + TimeSpan::FromDays(1));
  std::vector<std::pair<int, int>> sessions;
  TervaneSessionMonitor::OnSessionEnd.Subscribe([&](float length, float total) {
    sessions.emplace_back(RoundToInt(length), RoundToInt(total));
  });
  for (const int seconds : {3, 1}) {
    Seconds(seconds);
    Application::Pause();
    Seconds(5);
    Application::Resume();
  }
  // The totals go on from the earlier launch: 2 + 3 = 5, then 5 + 1 = 6. The five seconds in the
  // background count in neither.
  EXPECT_THAT(sessions, ElementsAre(Pair(3, 5), Pair(1, 6)));
  EXPECT_FALSE(TervaneSessionMonitor::IsfirstLaunch() || FirstLaunchChecker::_pIsFirstLaunch());
  EXPECT_EQ(Preferences::GetString("TvnSesMon_InstallDateUtc"), "2026-06-01T12:00:00.0000000Z");
  EXPECT_EQ(FirstLaunchChecker::_pFirstLaunchVersion(), Application::Version());
  EXPECT_NEAR(Preferences::GetFloat("TvnSesMon_CumSessionTime"), 6, 0.1);
}

TEST_F(LifecycleTest, AnotherKeyCanProveAnEarlierLaunch) {
  WriteContent("resources/FirstLaunchCheckerSettings.json",
               R"({"type": "FirstLaunchCheckerSettings",
                   "_data": {"_altCheckPreferenceStoreKey": "Old"}})");
  // The key's presence is the proof, not its value, so 0 will do. Both it and the settings have to
  // be in place before the start.
  Preferences::SetInt("Old", 0);
  Start();
  EXPECT_FALSE(FirstLaunchChecker::_pIsFirstLaunch());
  EXPECT_FALSE(Preferences::Has("FLC_HDFL"));
}

TEST_F(LifecycleTest, AShortAbsenceResumesTheSessionEvenAcrossARestart) {
  InEarlierLaunch([&] { Seconds(2); });
  // After 590 seconds away the session resumes, so its length becomes 2 + 1 = 3. The 601 seconds
  // further down end it.
  DateTime::SimulateFrom(DateTime::UtcNow() + TimeSpan::FromSeconds(590));
  Note(AppSessionEvents::_onSessionBegin, "begin");
  Note(AppSessionEvents::_onSessionResume, "resume");
  Note(AppSessionEvents::_onSessionEnd, "end");
  Seconds(1);
  Application::Pause();
  // The default of 1 differs from the expected 0, so a missing key fails the check.
  EXPECT_EQ(Preferences::GetInt("SSFC_INS", 1), 0);
  EXPECT_NEAR(Preferences::GetFloat("SSFC_CSLN"), 3, 0.1);

  DateTime::SimulateFrom(DateTime::UtcNow() + TimeSpan::FromSeconds(601));
  Application::Resume();
  // A single frame as long as the absence adds nothing: the new session has length 0 and the open
  // time stays at 3.
  FrameLoop::Step(601, false);
  EXPECT_EQ(Preferences::GetInt("SSFC_INS"), 1);
  EXPECT_EQ(Preferences::GetFloat("SSFC_CSLN", -1), 0);
  EXPECT_NEAR(AppOpenCloseEvents::_pTotalAppOpenTimeSpan().TotalSeconds(), 3, 0.1);
  EXPECT_EQ(trace, "resume end begin ");
}

TEST_F(LifecycleTest, LinksAreSplitAndABadOneKeepsTheOldParts) {
  // Scheme and host become lower case, while user, port and fragment are dropped and the path
  // stays encoded. In the query, a second '=' ends the value, an empty name is left out, and an
  // incomplete escape stays as it is.
  Application::Current().launchUrl = "Fin://me@Reef:8/a%20b?id=3=4&name=a%20b%2&flag&=x&#top";
  Note(DeepLinkChecker::_OnUrlProcessed, "link");
  Start();
  const DeepLinkChecker::Link& link = DeepLinkChecker::LastLink();
  // The reference shows each new link. This one replaces the text but not the parts, and still
  // raises the event.
  Application::OnDeepLink().Raise("no link: at all");
  EXPECT_EQ(link._url, "no link: at all");
  EXPECT_EQ(link._scheme + " " + link._host + " " + link._path, "fin reef /a%20b");
  EXPECT_THAT(link._parameters,
              ElementsAre(Pair("flag", std::nullopt), Pair("id", "3"), Pair("name", "a b%2")));

  Application::OnDeepLink().Raise("fin://shop");
  EXPECT_EQ(link._host + link._path, "shop/");
  EXPECT_TRUE(link._parameters.empty());
  EXPECT_EQ(trace, "link link link ");
}

}  // namespace
}  // namespace sandfin
