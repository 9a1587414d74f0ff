/*
 * Sends events through the TervaneAnalytics facade and reads back what each service wrote to its
 * own .jsonl file in the data folder. The backend address is written to the settings content
 * before StartSystems, as the services are set up from there. Events may be sent before that start
 * and must still turn up, in order, in both files.
 */
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "services/analytics/tervane_analytics.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public ServicesTest {
 protected:
  void SetBackend(const std::string& address) {
    WriteContent("resources/OnlineSettings.json",
                 Format(R"({{"type": "OnlineSettings", "backendAddress": "{}"}})", address));
  }

  /// A service's events without their times.
  std::vector<std::string> EventsOf(const std::string& service) {
    std::vector<std::string> events;
    const std::filesystem::path file = DataFolder() / "analytics" / (service + ".jsonl");
    // A service that has written nothing has no file, which counts as no events.
    if (!Files::Exists(file)) return events;
    // Trim drops the final newline; otherwise Split would yield an empty last line, which is not
    // valid JSON.
    for (const std::string& line : Split(Trim(Files::Read(file)), "\n")) {
      Json event = ParseJson(line, service);
      event.erase("time");
      events.push_back(WriteJson(event));
    }
    return events;
  }
};

TEST_F(AnalyticsTest, EarlyCallsReachBothServicesInOrderAndInTheirOwnForms) {
  // Connections to this address are refused, yet the backend's file is still expected to fill.
  SetBackend(LoopbackServer::RefusingAddress());
  EventData data = {
      {"Step", eTrackingProgress::Started}, {"Level", 3}, {"Won", true}, {"No", nullptr}};
  TervaneAnalytics::SendCustomEvent("Data", data, 7);
  // The expected records keep Level=3, so an early event must hold the data as it was at the call.
  data["Level"] = 4;
  TervaneAnalytics::SendCustomEvent("Empty", EventData(), 2.5F);
  // The result is false because the systems have not started, although the event is kept and
  // recorded later.
  EXPECT_FALSE(
      TervaneAnalytics::TrackProgression(eTrackingProgress::Failed, "level", "A", {}, 0.5F));
  StartSystems({"TervaneAnalytics"});
  EXPECT_TRUE(TervaneAnalytics::SendIAPEvent("shop", "EUR", 1.5F, "pearl", "gems"));
  Frames();
  Application::Pause();

  // This service takes one value: the parameters joined as text, or the number when there are
  // none. So the 7 sent with "Data" is absent here, while "Empty" carries 2.5.
  EXPECT_THAT(
      EventsOf("game"),
      ElementsAre(
          R"({"kind":"custom","id":"Data","value":"Step=Started;Level=3;Won=True;No="})",
          R"({"kind":"custom","id":"Empty","value":2.5})",
          R"({"kind":"progression","type":"failed","environment":"level","stage":"A","value":0.5})",
          HasSubstr(";country=GB;language=en-GB"), HasSubstr("purchase"),
          HasSubstr("total_session_time=")));
  // The backend keeps custom parameters as a map of strings and leaves the number out; null
  // becomes an empty string.
  EXPECT_THAT(
      EventsOf("backend"),
      ElementsAre(
          R"({"name":"Data","parameters":{"Step":"Started","Level":"3","Won":"True","No":""}})",
          R"({"name":"Empty","parameters":{}})",
          R"({"name":"progress_Failed","parameters":{"environment":"level","stage":"A","value":0.5}})",
          HasSubstr("first_launch"), HasSubstr("iap_purchase"), HasSubstr("session_time")));
  EXPECT_EQ(TakeLog("[TervaneAnalytics]  SendCustomEvent. eventID=Data, eventData={Step=Started, "
                    "Level=3, Won=True, No=}, floatValue=7"),
            1);
}

TEST_F(AnalyticsTest, AFailedBackendCheckLeavesTheOtherServiceWorking) {
  SetBackend("http://example.org");
  StartSystems({"TervaneAnalytics"});
  Frames();
  EXPECT_EQ(TakeLog("[BackendAnalytics] Could not resolve dependencies: InsecureAddress"), 1);
  EXPECT_TRUE(TervaneAnalytics::TrackProgression(eTrackingProgress::Started, "ftue", "Move"));
  EXPECT_THAT(EventsOf("game").back(), HasSubstr("Move"));
  EXPECT_TRUE(EventsOf("backend").empty());
}

TEST_F(AnalyticsTest, FirstLaunchIsReportedOnceAnInstall) {
  InEarlierLaunch([&] { StartSystems({"TervaneAnalytics"}); });
  StartSystems({"TervaneAnalytics"});
  // The session time comes from the end of the earlier launch; the second start has added nothing.
  EXPECT_THAT(EventsOf("game"), ElementsAre(HasSubstr("first_launch"), HasSubstr("session_time")));
}

}  // namespace
}  // namespace sandfin
