/*
 * Runs localisation and document reads against a local server standing for the backend. Launch
 * sets the address, starts the services and waits until the texts are loaded, so a test can look
 * them up at once. An account file in the data folder carries the user from one launch to the
 * next.
 */
#include "engine/platform/files.h"
#include "online_test.h"
#include "services/backend/backend_auth_manager.h"
#include "services/backend/document_store_manager.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {
namespace {

class BackendTest : public OnlineTest {
 protected:
  void Launch() {
    Configure({"backendAddress"});
    Start();
    TervaneLocalisation::Initialize();
    EXPECT_TRUE(AwaitNetwork([] { return TervaneLocalisation::IsInitialized; }));
  }

  // Takes the folder's first entry unchecked, so a launch must already have stored an account.
  std::filesystem::path AccountFile() const {
    return std::filesystem::directory_iterator(DataFolder() / "accounts")->path();
  }
};

TEST_F(BackendTest, RemoteTextsReplaceThePackagedOnesAfterOneSignIn) {
  EXPECT_EQ(BackendAuthManager::GetUserId(), "user not set");
  Launch();
  EXPECT_EQ(Localised("REGION_1_NAME"), "Remote Shallows");
  EXPECT_EQ(Localised("FLAG"), "True");
  // The remote texts replace the table as a whole: a key they lack is not looked up in the
  // packaged ones.
  EXPECT_EQ(Localised("REGION_2_NAME"), "NOT FOUND: REGION_2_NAME");
  EXPECT_TRUE(AwaitResult(DocumentStoreManager::GetDocumentAsync("no", "such")).is_null());
  EXPECT_EQ(server.Count("/account"), 1);
}

TEST_F(BackendTest, TheUserIsKeptInAPrivateFile) {
  InEarlierLaunch([&] { Launch(); });
  Launch();
  // Two launches create one account; the second uses the stored one.
  EXPECT_EQ(server.Count("/accounts"), 1);
  EXPECT_EQ(TakeLog("User UID: ada"), 1);
  using enum std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(AccountFile()).permissions(), owner_read | owner_write);
}

TEST_F(BackendTest, ADamagedAccountFileIsSetAside) {
  InEarlierLaunch([&] { Launch(); });
  const std::filesystem::path file = AccountFile();
  const std::filesystem::path aside = Files::AsideName(file);
  // The text breaks off inside the string, so it cannot be parsed as JSON.
  Files::Write(file, Format(R"({{"token": "{})", kToken));
  Launch();
  EXPECT_EQ(Localised("REGION_1_NAME"), "Remote Shallows");
  EXPECT_TRUE(Files::Exists(aside));
}

TEST_F(BackendTest, TheTokenIsNotSentAfterARedirect) {
  const LoopbackServer elsewhere([](const Request&) { return Answer{"{}"}; });
  Override("/account", {"", 307, {{"Location", elsewhere.Address()}}});
  Launch();
  EXPECT_EQ(TakeLog("Authentication failed"), 1);
  // The redirect must not be followed at all, so the other server sees no request.
  EXPECT_EQ(elsewhere.Count(), 0);
}

/// The parameter tells whether the late document is whole.
class LateTextsTest : public BackendTest, public testing::WithParamInterface<bool> {};

TEST_P(LateTextsTest, ReplaceThePackagedOnesOnlyWhenWhole) {
  const bool isWhole = GetParam();
  const std::string path = "/documents/localisation_data/EN";
  // With B null the whole document must be turned down, although its REGION_1_NAME is usable.
  Override(path, {Format(R"({{"fields": {{"REGION_1_NAME": "Late", "B": {}}}}})",
                         isWhole ? "1" : "null")});
  Configure({"backendAddress"});
  Start();
  TervaneLocalisation::Initialize();
  ASSERT_TRUE(AwaitLog("Detected System Language"));
  {
    // Keeps the answer back until the end of this block. By then the wait for remote texts has run
    // out and the packaged ones are in use.
    const auto held = server.Hold();
    Seconds(10.1);
    EXPECT_EQ(Localised("REGION_1_NAME"), "Sunny Shallows");
  }

  ASSERT_TRUE(AwaitLog(isWhole ? "Successfully downloaded" : "The field 'B' has no value."));
  EXPECT_EQ(Localised("REGION_1_NAME"), isWhole ? "Late" : "Sunny Shallows");
}

INSTANTIATE_TEST_SUITE_P(, LateTextsTest, testing::Bool());

}  // namespace
}  // namespace sandfin
