/*
 * Sends requests to a server on this machine and checks what comes back, from bodies and headers
 * to the wording of errors. Serve answers by path and otherwise echoes the method, the body and
 * the content type, so a reply shows what was sent. Send waits for a transfer and returns its
 * response, with failures as text in error, while Fetch gives a task that throws. File addresses
 * and packaged files take the same route without the server. The remaining tests cover escaping,
 * confidential addresses and the analytics log.
 */
#include "engine/online/http.h"

#include "engine/core/json.h"
#include "engine/core/scope_exit.h"
#include "engine/online/analytics_log.h"
#include "engine/online/network.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace sandfin {
namespace {

using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

Answer Serve(const LoopbackServer::Request& request) {
  if (request.path == "/missing") return {.status = 404};
  if (request.path == "/part") return {"half", 206};
  if (request.path == "/moved") return {"", 302, {{"Location", "/echo"}, {"X-Old", "1"}}};
  if (request.path == "/to-file") return {"", 302, {{"Location", "file:///etc/passwd"}}};
  // Sends 5,000 bytes and then leaves the reply open, for the tests of size limits, timeouts and
  // progress.
  if (request.path == "/endless")
    return {.body = std::string(5000, 'x'), .ending = Answer::Ending::NeverEnds};
  const std::string type = FindHeader(request.headers, "content-type").value_or("");
  return {request.method + " " + request.body, 200, {{"X-Type", type}}};
}

class HttpTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }

  static HttpResponse Send(HttpRequest request) {
    HttpTransfer transfer(std::move(request));
    EXPECT_TRUE(AwaitNetwork([&] { return transfer.IsDone(); }));
    return transfer.Response();
  }

  // Declared before base, whose initialiser asks it for its address.
  LoopbackServer server{Serve};
  const std::string base = server.Address();
};

TEST_F(HttpTest, GetsPostsAndFollowsRedirects) {
  HttpRequest form{.url = base + "/echo"};
  form.PostForm({{"a b", "1&2"}, {"c", ""}});
  const HttpResponse posted = Send(form);
  // Names and values are escaped one by one, so the & inside 1&2 becomes %26 and does not split
  // the pair. An empty value keeps its equals sign.
  EXPECT_EQ(posted.body, "POST a%20b=1%262&c=");
  EXPECT_EQ(FindHeader(posted.headers, "X-TYPE"), "application/x-www-form-urlencoded");

  const HttpResponse moved = AwaitResult(Fetch({.url = base + "/moved"}));
  EXPECT_EQ(moved.body, "GET ");
  // Only the headers of the final reply remain, not those of the redirect before it.
  EXPECT_EQ(FindHeader(moved.headers, "X-Old"), std::nullopt);
  EXPECT_EQ(AwaitResult(Fetch({.url = base + "/part"})).status, 206);
  EXPECT_THROW(AwaitResult(Fetch({.url = base + "/missing"})), HttpError);
}

TEST_F(HttpTest, EveryFailureIsAnErrorThatSaysWhy) {
  const LoopbackServer impostor(Serve, LoopbackServer::Security::SelfSignedTls);
  // A redirect may not lead to a file, although a file address works when it is asked for
  // directly. A line break in a header's value would start a second header, so the request is
  // refused. A packaged path that climbs out of its folder finds no file. The endless reply breaks
  // the size limit in one case and the time limit in the other.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = ""}, "no web address"},
      {{.url = "ftp://127.0.0.1/"}, "no web address"},
      {{.url = LoopbackServer::RefusingAddress()}, "connect"},
      {{.url = base + "/missing"}, "404"},
      {{.url = base + "/to-file"}, "Unsupported protocol"},
      {{.url = base + "/endless", .maxBytes = 100}, "too long"},
      {{.url = base + "/endless", .timeoutSeconds = 1}, "Timeout"},
      {{.url = base, .headers = {{"A", "1\r\nB: 2"}}}, "line break"},
      {{.url = impostor.Address()}, "certificate"},
      {{.url = "file:///no/such/file"}, "no file"},
      {{.url = "jar:file:///app!/assets/../../README.md"}, "no file"},
  };
  for (const auto& [request, reason] : cases) EXPECT_THAT(Send(request).error, HasSubstr(reason));
}

TEST_F(HttpTest, WithoutTheNetworkLibraryRequestsFailAndSayWhy) {
  Network::SimulateLibrary("libsandfin-absent.so.1");
  // The simulated library is a setting outside this test, so it is put back however the test ends.
  const ScopeExit restore([] { Network::SimulateLibrary({}); });
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(Send({.url = base + "/echo"}).error,
                HasSubstr("libsandfin-absent.so.1 is not installed"));
  }
  // Two requests failed but the log has one line, so a missing library does not fill the log. The
  // server saw neither request.
  EXPECT_EQ(TakeLog("libsandfin-absent.so.1 is not installed"), 1);
  EXPECT_EQ(server.Count(), 0);
  // The same address is confidential when the library is there. Packaged files, read below, do
  // without the library.
  EXPECT_FALSE(Network::IsConfidential("https://example.org/game"));
  WriteContent("assets/level", "packaged");
  EXPECT_EQ(Send({.url = "jar:file:///app!/assets/level"}).body, "packaged");
}

TEST_F(HttpTest, ProgressGrowsWithoutAKnownLength) {
  const HttpTransfer transfer({.url = base + "/endless"});
  // The reply never ends and so has no total to measure against. Progress must still move, but
  // stay below 1 until the transfer is done.
  EXPECT_TRUE(AwaitNetwork([&] { return transfer.Progress() > 0; }));
  EXPECT_LT(transfer.Progress(), 1);
  EXPECT_FALSE(transfer.IsDone());
}

TEST_F(HttpTest, ReadsLocalAndPackagedFiles) {
  // The percent sign is part of the file's name: a file address is taken as it stands and not
  // unescaped.
  Files::Write(DataFolder() / "a%20b", "local");
  WriteContent("assets/level", "packaged");
  EXPECT_EQ(Send({.url = Format("file://{}/a%20b", DataFolder())}).body, "local");
  EXPECT_EQ(Send({.url = "jar:file:///app!/assets/level"}).body, "packaged");
  // The file has 5 bytes, one more than allowed, so the size limit holds for local files too.
  EXPECT_THAT(Send({.url = Format("file://{}/a%20b", DataFolder()), .maxBytes = 4}).error,
              HasSubstr("too long"));
}

TEST(HttpEscapeTest, KeepsOnlyLettersDigitsAndFourMarks) {
  // Escaping goes byte by byte, so the two bytes of an accented letter give two escapes. The last
  // case states its length because a plain literal would end at the zero.
  const std::pair<std::string_view, const char*> cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d/e?f#g%h+i", "a%20b%26c%3Dd%2Fe%3Ff%23g%25h%2Bi"},
      {"https://x.example:8080/", "https%3A%2F%2Fx.example%3A8080%2F"},
      {"\xC3\xA9\x7F\xFF", "%C3%A9%7F%FF"},
      {std::string_view("a\0b", 3), "a%00b"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeForUrl(text), escaped) << text;
}

TEST(NetworkTest, OnlyHttpsAndThisMachineAreConfidential) {
  EXPECT_TRUE(Network::IsConfidential("https://example.org/game"));
  EXPECT_TRUE(Network::IsConfidential("http://127.0.0.1:8080"));
  // In the third address localhost is only the start of another host's name, and in the fourth it
  // is a user name before the real host.
  for (const char* url : {"", "http://example.org", "http://localhost.example.org",
                          "http://localhost@example.org", "file:///tmp"}) {
    EXPECT_FALSE(Network::IsConfidential(url)) << url;
  }
}

using AnalyticsLogTest = EngineTest;

TEST_F(AnalyticsLogTest, KeepsTheNewestEventsWithinItsCap) {
  AnalyticsLog log("events");
  // Each event takes over 1,000 bytes, together more than 700,000. The log stays bounded by
  // keeping two files, each within kMaxBytes, and the newest event is in events.jsonl.
  for (int i = 0; i < 700; ++i) log.Append({{"number", i}, {"padding", std::string(1000, 'x')}});
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "analytics")) {
    EXPECT_LE(file.file_size(), AnalyticsLog::kMaxBytes);
    ++files;
  }
  EXPECT_EQ(files, 2);
  EXPECT_THAT(Files::Read(DataFolder() / "analytics/events.jsonl"), HasSubstr(R"("number":699)"));
}

}  // namespace
}  // namespace sandfin
