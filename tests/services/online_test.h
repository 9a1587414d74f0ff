/*
 * Gives tests a loopback server that answers for the account, cloud, time, country and location
 * services. `Configure` writes the settings that lead the game to it, and must come before
 * whatever reads them. Requests then reach `Serve`, which answers open paths directly and passes
 * the rest to `ServeUser` once the bearer token matches. `Override` swaps the answer of one path,
 * and saved items stay in the fixture for later loads.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/online/network.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace sandfin {

/// Runs a test against one server that plays every service of docs/online.md.
class OnlineTest : public ServicesTest {
 protected:
  using Answer = LoopbackServer::Answer;
  using Request = LoopbackServer::Request;

  static constexpr const char* kToken = "secret-token";

  void SetUp() override {
    ServicesTest::SetUp();
    Network::SimulateReachable(true);
    // The check stays subscribed for the rest of the test. It also catches the identity token,
    // which contains `kToken`.
    Log::OnLogged().Subscribe([](const LogEntry& entry) {
      EXPECT_THAT(entry.message, testing::Not(testing::HasSubstr(kToken)));
    });
  }

  /// Points these members of the settings at the server, or at another address.
  void Configure(std::initializer_list<const char*> members, const std::string& address = {}) {
    Json settings = {{"type", "OnlineSettings"}};
    for (const char* member : members)
      settings[member] = address.empty() ? server.Address() : address;
    WriteContent("resources/OnlineSettings.json", WriteJson(settings));
  }

  /// From now on the path is answered so, and all others properly.
  void Override(std::string path, Answer answer) {
    // The path and answer are copied, because the handler outlives this call. Other paths go to
    // `Serve`, not to an earlier override, so two overrides do not add up.
    server.SetHandler([=, this](const Request& request) {
      return request.path == path ? answer : Serve(request);
    });
  }

  /// Waits for a line of the log, and takes it.
  bool AwaitLog(std::string_view text) {
    return AwaitNetwork([&] { return TakeLog(text) > 0; });
  }

  Answer Serve(const Request& request) {
    // The time in the `Date` header is five minutes ahead of the clock that the engine fixture
    // starts from, so a test can tell the two apart.
    const std::map<std::string, Answer> open = {
        {"/", {.headers = {{"Date", "Mon, 01 Jun 2026 12:05:00 GMT"}}}},
        {"/country", {" PT\n"}},
        {"/json", {R"({"latitude": 38.5, "longitude": -9, "languages": ";pt-PT ,en", "x": 1})"}},
        {"/status", {R"({"available": true})"}},
        {"/accounts", {Format(R"({{"userId": "ada", "token": "{}"}})", kToken)}},
    };
    if (open.contains(request.path)) return open.at(request.path);
    const bool isSignedIn =
        FindHeader(request.headers, "Authorization") == Format("Bearer {}", kToken);
    // Without the token `ServeUser` is not run at all, so a refused save leaves the items
    // untouched. A null answer from it means an unknown path and becomes 404.
    const Json answer = isSignedIn ? ServeUser(request) : Json();
    return {WriteJson(answer), !isSignedIn ? 401 : answer.is_null() ? 404 : 200};
  }

 private:
  Json ServeUser(const Request& request) {
    if (request.path == "/account") return {{"userId", "ada"}};
    if (request.path == "/account/identity") return {{"token", Format("{}-id", kToken)}};
    if (request.path.ends_with("/localisation_data/languages")) {
      return Json::parse(R"({"fields": {"available": ["EN-US", "EN"]}})");
    }
    if (request.path.ends_with("/localisation_data/EN")) {
      return Json::parse(R"({"fields": {"REGION_1_NAME": "Remote Shallows", "FLAG": true}})");
    }
    if (request.path == "/player-data/save") {
      // Merges by key: saving one slot keeps the others and replaces only its own earlier value.
      _items.update(Json::parse(request.body)["items"]);
      return {{"saved", true}};
    }
    return request.path == "/player-data/load" ? Json{{"items", _items}} : Json();
  }

  Json _items = Json::object();

 protected:
  // Declared after `_items`, so it is destroyed first and its handler cannot outlive the items it
  // uses.
  LoopbackServer server{std::bind_front(&OnlineTest::Serve, this)};
};

}  // namespace sandfin
