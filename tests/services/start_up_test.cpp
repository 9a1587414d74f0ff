/*
 * Starts the services under two extremes: the default pack, which must open no connection, and a
 * server that refuses, stalls or answers nonsense. The first test watches the process itself for
 * sockets and for the network library. The second runs every kind of bad answer through the same
 * start-up, then checks that texts, time, country and cloud reads end on their fallbacks.
 * Simulated seconds drive the timeouts and retries, while answers from the server are awaited in
 * real time.
 */
#include <fstream>

#include "online_test.h"
#include "services/clock/tervane_time.h"
#include "services/cloud/tervane_cloud_save.h"
#include "services/haptics/tervane_haptics.h"
#include "services/locale/tervane_locale.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {
namespace {

// Linux lists each open descriptor here as a link, and `is_socket` looks at what the link leads
// to. The descriptor used for the listing is a directory, so it does not count.
int OpenSockets() {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator("/proc/self/fd"))
    count += file.is_socket();
  return count;
}

/// Whether the network library is loaded into this process.
bool MapsNetworkLibrary() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/libcurl") != std::string::npos) return true;
  }
  return false;
}

TEST_F(ServicesTest, TheDefaultPackStartsAtOnceWithoutAConnectionOrAComplaint) {
  const Subscription complaints = Log::OnLogged().Subscribe(
      [](const LogEntry& entry) { EXPECT_EQ(entry.type, LogType::Log) << entry.message; });
  const int sockets = OpenSockets();
  // The network is reported as reachable, so a lack of sockets cannot be put down to being
  // offline.
  Network::SimulateReachable(true);
  StartServices();
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Localised("Url_About"), "https://example.org/sandfin/about");
  // No frame has run yet, so the refusal has to be there at once.
  EXPECT_FALSE(TervaneCloudSave::Save("SaveSlot_0", "{}").Result());
  TervaneHaptics::Play(ePresetType::Selection);
  for (int frame = 0; frame < 5; ++frame) {
    Frames();
    EXPECT_EQ(OpenSockets(), sockets);
  }
  Log::OnLogged().Unsubscribe(complaints);
  EXPECT_FALSE(MapsNetworkLibrary()) << "Nothing goes online, so the library stays unloaded";
}

struct BadPeer {
  const char* name;
  std::optional<LoopbackServer::Answer> answer;  ///< None refuses connections.
};

class BadPeerTest : public OnlineTest, public testing::WithParamInterface<BadPeer> {};

TEST_P(BadPeerTest, LeavesTheGameOnItsFallbacks) {
  const std::optional<Answer>& answer = GetParam().answer;
  // Every path gets the same answer, so each service meets the fault in its own request.
  if (answer) server.SetHandler([answer](const Request&) { return *answer; });
  Configure({"backendAddress", "cloudAddress", "timeHost", "geolocationAddress"},
            answer ? server.Address() : LoopbackServer::RefusingAddress());
  Start();
  TervaneLocalisation::Initialize();
  const Task<CloudRead> read = TervaneCloudSave::Read("SaveSlot_0");

  // Frames go on while the silent peer holds every request, so none of them waits for it.
  const bool isSilent = answer && answer->ending == Answer::Ending::NeverEnds;
  if (isSilent) {
    ASSERT_TRUE(AwaitNetwork([&] { return server.Count() >= 4; }));
    Seconds(20.1);
  } else {
    ASSERT_TRUE(AwaitLog("Successfully loaded localisation"));
    ASSERT_TRUE(AwaitLog("[TervaneTime] Initialized."));
    ASSERT_TRUE(AwaitLog("[TervaneLocale] Initialized"));
    // Each failure is awaited first, and only then do two simulated seconds pass, which lets the
    // next attempt begin.
    for (const char* line :
         {"[Attempt 1] Initialization failed", "[Attempt 2] Initialization failed"}) {
      ASSERT_TRUE(AwaitLog(line));
      Seconds(2);
    }
  }
  EXPECT_EQ(Localised("REGION_1_NAME"), "Sunny Shallows");
  EXPECT_EQ(TervaneTime::GetTimeUtc(), DateTime::UtcNow());
  EXPECT_EQ(TervaneLocale::CountryCode(), "GB");
  // With the 20.1 s above this makes 34.2 s, just past three limits of 10 s and the two pauses of
  // 2 s between them.
  if (isSilent) Seconds(14.1);
  EXPECT_FALSE(AwaitResult(read).wasReached);
  EXPECT_EQ(TakeLog("Timed out after 10s."), isSilent ? 3 : 0);
  EXPECT_EQ(TakeLog("[TervaneServices]  All 3 attempts failed. Giving up."), 1);

  // What remains under these tags is expected here, and would otherwise fail the test at
  // tear-down.
  for (const char* tag :
       {"[BackendAuthManager]", "[DocumentStoreManager]", "Localisation]", "Time]"}) {
    TakeLog(tag);
  }
}

using Answer = LoopbackServer::Answer;

// The oversized answer is valid JSON behind 3 MiB of spaces, so its size is the only thing wrong
// with it. The wrong shapes parse as well, but hold values of other types than the services
// expect.
INSTANTIATE_TEST_SUITE_P(
    , BadPeerTest,
    testing::Values(
        BadPeer{"Refused", std::nullopt},
        BadPeer{"Silent", Answer{.ending = Answer::Ending::NeverEnds}},
        BadPeer{"Status500", Answer{"{}", 500}},
        BadPeer{"Malformed", Answer{R"({"token": )", 200, {{"Date", "yesterday"}}}},
        BadPeer{"WrongShape",
                Answer{R"({"userId": 1, "fields": [], "available": "no", "latitude": "x"})"}},
        BadPeer{"DeeplyNested", Answer{std::string(50000, '[')}},
        BadPeer{"Oversized", Answer{std::string(3 << 20, ' ') + R"({"available": true})"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sandfin
