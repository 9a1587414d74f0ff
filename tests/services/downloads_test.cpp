/*
 * Drives the download queue against a local server, and the level loader with bundles packed on
 * the spot. Serve sets the next answers, For builds a request for a path, and Run queues it and
 * waits until the queue has nothing left to do. Holding the server keeps requests in flight, so
 * order, pause and cancellation can be watched. Files land in the data folder under a name derived
 * from the address.
 */
#include "engine/core/sha256.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "framework/startup/level_scene_loader.h"
#include "services/downloads/global_download_queue.h"
#include "support/loopback_server.h"
#include "support/services_test.h"
#include "support/shell.h"
#include "support/source_tree.h"

namespace sandfin {
namespace {

using Answer = LoopbackServer::Answer;
using Request = std::shared_ptr<DownloadRequest>;
using enum DownloadStatus;

class DownloadTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Start();
    queue = GlobalDownloadQueue::_pInstance();
  }

  void Serve(Answer answer) {
    // The handler runs after Serve has returned, so it keeps its own copy of the answer.
    server.SetHandler([answer](const auto&) { return answer; });
  }

  template <class Kind = DownloadRequest>
  Request For(const std::string& path) {
    const auto request = std::make_shared<Kind>();
    request->requestUrl(server.Address() + path);
    return request;
  }

  // Returns the final status, which may be a failure; waiting covers every request in the queue,
  // not just this one.
  DownloadStatus Run(const Request& request) {
    queue->Download(request);
    EXPECT_TRUE(AwaitNetwork([&] { return queue->IsAllDownloadsEnded(); }));
    return request->_pCurrentStatus();
  }

  LoopbackServer server{[](const auto&) { return Answer{"fresh"}; }};
  Ref<GlobalDownloadQueue> queue;
};

TEST_F(DownloadTest, ACopyIsReusedUntilItExpires) {
  Serve({"old", 200, {{"Cache-Control", "max-age=60"}, {"Date", "Sat, 31 Jan 2026 12:00:00 GMT"}}});
  // The answer expires at 12:00:00 + 60 s = 12:01:00. At 12:00:30 the copy is served again and the
  // count stays at one.
  DateTime::SimulateFrom(*DateTime::FromParts(2026, 1, 31, 12, 0, 30));
  EXPECT_EQ(Run(For("/a")), SUCCEEDED);
  Serve({"new"});
  EXPECT_EQ(Run(For("/a")), SUCCEEDED);
  EXPECT_EQ(server.Count(), 1);

  DateTime::SimulateFrom(*DateTime::FromParts(2026, 1, 31, 12, 1, 30));
  // At 12:01:30 the copy is stale, and a request limited to local files fails rather than use it.
  EXPECT_EQ(Run(For<DownloadRequest_LocalOnly>("/a")), FAILED);
  EXPECT_EQ(Run(For("/a")), SUCCEEDED);
  // A new request for the same path gets the same local name, so it can point to the file.
  EXPECT_EQ(Files::Read(For("/a")->localFilePath), "new");

  WriteContent("assets/" + For("/packaged")->fileName, "packaged");
  EXPECT_EQ(Run(For("/packaged")), SUCCEEDED);
  // The packaged file answers without a request; the two counted are both for /a.
  EXPECT_EQ(server.Count(), 2);
}

TEST_F(DownloadTest, ABrokenAnswerIsTriedFourTimesAndNeverCached) {
  // An image of 8 by 8 pixels, which doFail8x8Textures makes a request treat as a failed download.
  const std::string tiny = Bitmap{{8, 8}, std::vector<Color32>(64)}.ToPng();
  const std::tuple<const char*, Answer, EDownloadCaching> cases[] = {
      {"/error", {"oops", 500}, EDownloadCaching::CACHE_TO_DISK},
      {"/partial", {"par", 206}, EDownloadCaching::CACHE_TO_DISK},
      {"/partial-to-disk", {"par", 206}, EDownloadCaching::DOWNLOAD_TO_DISK},
      {"/tiny.png", {tiny}, EDownloadCaching::CACHE_TO_DISK}};
  for (const auto& [path, answer, caching] : cases) {
    Serve(answer);
    const Request request = For(path);
    request->_pDownloadCaching = caching;
    request->doFail8x8Textures = true;
    EXPECT_EQ(Run(request), FAILED) << path;
    // The first attempt and three retries.
    EXPECT_EQ(server.Count(path), 4) << path;
    EXPECT_FALSE(request->hasLocalFile()) << path;
  }
}

TEST_F(DownloadTest, AStalledTransferIsRetried) {
  Serve({.body = "par", .ending = Answer::Ending::NeverEnds});
  const Request request = For("/slow");
  queue->Download(request);
  // The first request has to reach the server before the answer changes; otherwise it would get
  // the whole body and nothing would stall.
  ASSERT_TRUE(AwaitNetwork([&] { return server.Count() == 1; }));
  Serve({"whole"});
  // The count reaches one when the stalled attempt is given up.
  ASSERT_TRUE(RunUntil([&] { return request->numAttempts == 1; }, 600));
  ASSERT_TRUE(AwaitNetwork([&] { return request->HasEnded(); }));
  EXPECT_EQ(Files::Read(request->localFilePath), "whole");
}

TEST_F(DownloadTest, ARequestMayBeCancelledInItsOwnCallbacks) {
  const Request done = For("/done");
  // The queue is cancelled from inside its own success call, which must not undo the finished
  // request.
  done->onSuccessCallBack.Subscribe([&](DownloadRequest&) { queue->CancelDownloads(); });
  EXPECT_EQ(Run(done), SUCCEEDED);

  const Request running = For("/running");
  running->doLocalDownload = false;
  running->_pOnUpdateDownload.Subscribe([&] { queue->CancelDownloads(); });
  // With the answer held, the request is still running when its update callback cancels it.
  const auto hold = server.Hold();
  Run(running);
  Frames(2);
  EXPECT_EQ(running->_pCurrentStatus(), FAILED);
  EXPECT_FALSE(running->hasLocalFile());
  // No helper object may be left behind by the cancelled request.
  EXPECT_TRUE(FindAll<UpdateForwarder>(true).empty());
}

TEST_F(DownloadTest, NoAddressOrHeaderLeadsOutOfTheDataFolder) {
  // Both the address and the header's file name try to climb out with "..".
  Serve({"x", 200, {{"Content-Disposition", "attachment; filename=../escaped"}}});
  const Request request = For("/../../a.b?c=../d");
  EXPECT_EQ(Run(request), SUCCEEDED);
  // The parent must be exactly the data folder, so slashes in the address may not create
  // subfolders either.
  EXPECT_EQ(request->localFilePath.parent_path(), DataFolder());
  EXPECT_TRUE(Files::Exists(DataFolder() / (request->fileName + "_headerInfo.txt")));
  EXPECT_FALSE(Files::Exists(DataFolder() / "../escaped"));
}

TEST_F(DownloadTest, TheQueueKeepsItsOrderLimitAndPause) {
  std::vector<int> started;
  queue->_pOnDownloadStarted.Subscribe(queue.Get(), [&](int id) { started.push_back(id); });
  const auto hold = server.Hold();
  const int last = queue->Download(For("/last"));
  // DownloadNext goes ahead of the waiting /last, though it was added later.
  const int next = queue->DownloadNext(For("/next"));
  queue->PauseDownloads(true, queue);
  // DownloadNow starts despite the pause; cancelling it frees its place again.
  const int now = queue->DownloadNow(For("/now"));
  queue->CancelDownload(now);
  Frames(2);
  EXPECT_EQ(started, std::vector({now}));
  queue->PauseDownloads(false, queue);
  Frames(2);
  // Just one waiting download starts, since /next is held and takes up the limit.
  EXPECT_EQ(started, std::vector({now, next}));
  Application::Pause();
  // Pausing the application starts /last at once, with no frame in between and /next still
  // unanswered.
  EXPECT_EQ(started, std::vector({now, next, last}));
}

class LevelLoadTest : public ServicesTest {
 protected:
  /// What the callback was told.
  std::optional<bool> Load(const std::string& level, bool fromBundle) {
    // A new loader for each call, so no state is carried over from the previous bundle.
    const Ref<LevelSceneLoader> loader = Add<LevelSceneLoader>();
    loader->levelName = level;
    loader->assetbundle = fromBundle;
    std::optional<bool> result;
    loader->AttemptLoadLevel([&](bool wasLoaded) { result = wasLoaded; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(LevelSceneLoader::_pIsLoadingScene());
    // Once the callback has run, the loader's static state must agree with what it was told.
    EXPECT_EQ(LevelSceneLoader::IsSceneLoaded(level), result);
    return result;
  }
};

TEST_F(LevelLoadTest, AWholeBundleLoadsAndADamagedOneReportsFailure) {
  const std::filesystem::path source = DataFolder() / "source";
  const std::filesystem::path bundle = DataFolder() / "Android/Cove.assetbundle";
  Files::Write(source / "scenes/Cove.json",
               R"({"children": [{"template": "templates/Wreck.json"}]})");
  Files::Write(source / "templates/Wreck.json", "{}");
  ASSERT_EQ(
      RunShell(Format("{} {} {}", SourceTree() / "tools/pack_bundle.py", source, bundle)).status,
      0);
  const std::string whole = Files::Read(bundle);
  // A bundle entry as it is stored: a path leading outside, the length 1 and the single byte x.
  const std::string escape = "../../escaped\n1\nx";

  // In turn: an empty file, one cut short by a byte, one whose changed name keeps the length but
  // no longer fits the hash, and one with a correct hash whose path leads outside. The last shows
  // that a matching hash is not enough.
  for (const std::string& damaged :
       {std::string(), whole.substr(0, whole.size() - 1), ReplaceAll(whole, "Wreck", "Wrack"),
        "SANDFIN BUNDLE 1\n" + Sha256Hex(escape) + "\n" + escape}) {
    Files::Write(bundle, damaged);
    EXPECT_EQ(Load("Cove", true), false);
    EXPECT_EQ(TakeLog("The bundle is damaged"), 1);
  }
  // Without the bundle flag the scene is looked for in the normal content, where it does not
  // exist.
  EXPECT_EQ(Load("Cove", false), false);
  EXPECT_EQ(TakeLog("no such file"), 1);

  Files::Write(bundle, whole);
  EXPECT_EQ(Load("Cove", true), true);
  EXPECT_TRUE(FindObject("Wreck"));
  // The level came from the bundle, and its files must not stay reachable as ordinary content.
  EXPECT_FALSE(Content::Locate("scenes/Cove.json"));
}

}  // namespace
}  // namespace sandfin
