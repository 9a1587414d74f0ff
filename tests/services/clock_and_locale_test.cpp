/*
 * Checks the two network clocks, the online status and the country lookup against a local server
 * whose Date header runs 300 seconds ahead of the device. TervaneTime and InternetTime each make
 * their own request, so tests wait for both before comparing times. Override changes the server's
 * answer for a path, and an empty path lifts the change again. Waiting for a log line marks the
 * point at which a request has been dealt with.
 */
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "online_test.h"
#include "services/clock/internet_check_facade.h"
#include "services/clock/internet_time.h"
#include "services/clock/tervane_time.h"
#include "services/locale/tervane_locale.h"

namespace sandfin {
namespace {

class ClockTest : public OnlineTest {
 protected:
  void Launch() {
    Configure({"timeHost"});
    Start();
  }

  static double SecondsAhead(DateTime time) { return (time - DateTime::UtcNow()).TotalSeconds(); }
};

TEST_F(ClockTest, BothClocksTakeTheDateHeaderAndHalfTheRoundTrip) {
  {
    // The answer is held while 0.4 s pass, which gives the request a round trip of known length.
    const auto held = server.Hold();
    Launch();
    // Before the first answer this clock returns the default DateTime and logs it, while the
    // fallback gives device time.
    EXPECT_EQ(InternetTime::_pInternetNowUtc(), DateTime());
    EXPECT_EQ(TakeLog("[InternetTime] GetNowUtc: No valid time data"), 1);
    EXPECT_EQ(InternetTime::_pFallbackNowUtc(), DateTime::UtcNow());
    Seconds(0.4);
  }
  ASSERT_TRUE(AwaitLog("[TervaneTime] Initialized."));
  ASSERT_TRUE(AwaitNetwork(InternetTime::_pHasInternetTime));
  Seconds(5);
  // The date is 300 s ahead when asked for and 0.4 s old on arrival; half the round trip is added
  // back: 300 - 0.4 + 0.2 = 299.8. The five seconds before show that the lead does not drift.
  EXPECT_NEAR(SecondsAhead(TervaneTime::GetTimeUtc()), 299.8, 0.001);
  EXPECT_NEAR(SecondsAhead(InternetTime::_pInternetNowUtc()), 299.8, 0.001);
}

TEST_F(ClockTest, AMissingDateKeepsTheSyncAndAFailedRequestDropsIt) {
  Launch();
  ASSERT_TRUE(AwaitLog("[TervaneTime] Initialized."));
  ASSERT_TRUE(AwaitNetwork(InternetTime::_pHasInternetTime));
  Override("/", {});
  EXPECT_FALSE(AwaitResult(TervaneTime::SyncServerTimeAsync()));
  EXPECT_EQ(TakeLog("[TervaneTime] Date header missing from response."), 1);
  // The sync reports failure, but the earlier offset of 300 s stays in use.
  EXPECT_NEAR(SecondsAhead(TervaneTime::GetTimeUtc()), 300, 0.001);

  Override("/", {"", 503});
  // Coming back from a pause makes both clocks ask again. This time the request itself fails, so
  // the offset is dropped and device time returns.
  Application::Pause();
  Application::Resume();
  ASSERT_TRUE(AwaitLog("[TervaneTime] Exception during time sync: HTTP status 503"));
  ASSERT_TRUE(AwaitLog("[InternetTime] GetInternetTime: Error: HTTP status 503"));
  EXPECT_EQ(TervaneTime::GetTimeUtc(), DateTime::UtcNow());
}

TEST_F(ClockTest, TheOlderClockAsksAgainAfterAnAnswerWithoutADate) {
  Override("/", {});
  Launch();
  EXPECT_FALSE(InternetTime::_pHasInternetTime());
  ASSERT_TRUE(AwaitLog("[InternetTime] GetInternetTime: Error: "));
  ASSERT_TRUE(AwaitLog("[TervaneTime] Date header missing"));
  Override("", {});
  // The retry must come even while game time stands still.
  Time::SetScale(0);
  Seconds(59);
  // One request from each clock; the next is due after 60 s, between 59 and 60.1.
  EXPECT_EQ(server.Count(), 2);
  Seconds(1.1);
  EXPECT_TRUE(AwaitNetwork(InternetTime::_pHasInternetTime));
}

TEST_F(ClockTest, TheOlderStartUpWaitsOnlySoLongForTheTime) {
  Override("/", {.ending = Answer::Ending::NeverEnds});
  Launch();
  EXPECT_FALSE(InternetTime::_pHasInternetTime());
  const Ref<InternetTime> clock =
      Spawn(R"({"InternetTime": {"_initType": "INIT_FACADE"}})")->GetComponent<InternetTime>();
  // A second InternetTime takes the place of the one made at start-up.
  EXPECT_EQ(TakeLog("[InternetTime] Replacing existing singleton"), 1);
  clock->OnStartInitialising();
  // The limit is 4 s: still waiting at 3.9, given up at 4.1.
  Seconds(3.9);
  EXPECT_EQ(clock->OnUpdateInitialising(), InitialisationState::INITIALISING);
  Seconds(0.2);
  EXPECT_EQ(clock->OnUpdateInitialising(), InitialisationState::FINISHED);
  EXPECT_EQ(TakeLog("[InternetTime] Initialization timed out after 4 seconds"), 1);
}

TEST_F(OnlineTest, TheOnlineStatusReportsEachChangeOnce) {
  int changes = 0;
  InternetCheckFacade::_OnOnlineStatusChanged.Subscribe([&] { ++changes; });
  Seconds(2);
  EXPECT_NEAR(InternetCheckFacade::_pOnlineDurationSecs(), 2, 0.01);
  Network::SimulateReachable(false);
  EXPECT_FALSE(InternetCheckFacade::_pIsOnline());
  Seconds(1);
  EXPECT_NEAR(InternetCheckFacade::_pOfflineDurationSecs(), 1, 0.01);
  // One change for coming online and one for going offline; the time spent in either state adds
  // none.
  EXPECT_EQ(changes, 2);
}

TEST_F(OnlineTest, TheCountryComesFromTheServiceThenTheDeviceThenTheCulture) {
  Configure({"geolocationAddress"});
  Start();
  // Until the service answers, the country is the device culture's.
  EXPECT_EQ(TervaneLocale::CountryCode(), "GB");
  ASSERT_TRUE(AwaitLog("[TervaneLocale] Initialized: Country=PT, Language=pt-PT, Success=True"));
  EXPECT_EQ(TervaneLocale::CountryCode(), "PT");

  const auto detect = [] {
    const LocationResult r = AwaitResult(TervaneLocale::GetExactLocationAsync());
    return Format("{} {} {} {} {}", r.CountryCode, r.LanguageCode, r.Latitude, r.Success, r.Error);
  };
  Override("/json", {"", 500});
  EXPECT_EQ(detect(), "GB en-GB 0 False Location services are disabled on this device.");
  Files::Write(DataFolder() / "location.json", R"({"latitude": 51.5, "longitude": 0})");
  // The location file supplies a position, so the country is found although /json still fails. The
  // language stays the device's.
  EXPECT_EQ(detect(), "PT en-GB 51.5 True ");

  Files::Write(DataFolder() / "location.json", "somewhere");
  Network::SimulateReachable(false);
  const int requests = server.Count();
  EXPECT_EQ(detect(), "GB en-GB 0 False Unable to determine device location.");
  // Without a network the lookup must not even try a request.
  EXPECT_EQ(server.Count(), requests);
}

}  // namespace
}  // namespace sandfin
