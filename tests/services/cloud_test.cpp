/*
 * Saves and loads texts through the cloud service against a local server, partly by way of
 * ServiceLinks and partly by TervaneCloudSave directly. A load has to tell "nothing saved" from
 * "not reached".
 */
#include "online_test.h"
#include "services/cloud/tervane_cloud_save.h"

namespace sandfin {
namespace {

class CloudTest : public OnlineTest {
 protected:
  void Launch() {
    Configure({"cloudAddress"});
    Start();
  }
};

TEST_F(CloudTest, ASaveComesBackAfterARestart) {
  // The backslashes are part of the text itself, so the save must bring back its escapes
  // unchanged.
  const std::string text = R"({"data": "caf\u00e9 \"quoted\""})";
  InEarlierLaunch([&] {
    Launch();
    EXPECT_TRUE(AwaitResult(ServiceLinks::Get().saveToCloud("SaveSlot_0", text)));
  });
  Launch();
  EXPECT_EQ(AwaitResult(TervaneCloudSave::Load("SaveSlot_0")), text);
  EXPECT_EQ(TakeLog("[TervaneServices]  Already signed in."), 1);
  EXPECT_EQ(server.Count("/accounts"), 1);
}

TEST_F(CloudTest, ANeverSavedKeyIsToldFromAFailedRead) {
  Launch();
  const CloudRead absent = AwaitResult(ServiceLinks::Get().loadFromCloud("SaveSlot_0"));
  EXPECT_TRUE(absent.wasReached);
  EXPECT_EQ(absent.text, std::nullopt);
  // A 404, an answer without items and a value that is not a string each count as not reached.
  for (const Answer& bad : {Answer{"{}", 404}, {"{}"}, {R"({"items": {"SaveSlot_0": 1}})"}}) {
    Override("/player-data/load", bad);
    EXPECT_FALSE(AwaitResult(ServiceLinks::Get().loadFromCloud("SaveSlot_0")).wasReached);
  }
  // The three bad answers and the absent key before them make four.
  EXPECT_EQ(TakeLog("[TervaneCloudSave]  Cloud load failed: "), 4);
}

TEST_F(CloudTest, AnUnconfirmedSaveHasFailed) {
  Launch();
  // A successful status is not enough; the answer must confirm the save.
  Override("/player-data/save", {"{}"});
  EXPECT_FALSE(AwaitResult(TervaneCloudSave::Save("SaveSlot_0", "{}")));
  EXPECT_EQ(TakeLog("Failed to save SaveSlot_0 to Cloud, falling back to PreferenceStore: "), 1);
}

TEST_F(CloudTest, ARefusedSignInIsTriedAgainAfterAPause) {
  Launch();
  Override("/accounts", {"", 403});
  const Task<bool> save = TervaneCloudSave::Save("SaveSlot_0", "{}");
  ASSERT_TRUE(AwaitLog("[TervaneServices]  [Attempt 1] Auth failed: "));
  Override("", {});
  // The second attempt comes after about two seconds: not yet at 1.9, but by 2.1. The save waits
  // for it meanwhile.
  Seconds(1.9);
  EXPECT_EQ(TakeLog("Attempt 2"), 0);
  Seconds(0.2);
  EXPECT_TRUE(AwaitResult(save));
  EXPECT_EQ(TakeLog("complete on attempt 2."), 1);
}

}  // namespace
}  // namespace sandfin
