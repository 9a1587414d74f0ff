/*
 * Keeps one anonymous account per service address and makes its JSON calls. An account is read
 * from its file when first asked for and written when a sign-in succeeds. Every request goes
 * through one coroutine, which checks the address, adds the token and turns failures into the
 * declared errors.
 */
#include "engine/online/account.h"

#include <map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/online/http.h"
#include "engine/online/network.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

constexpr std::size_t kMaxAnswerBytes = 2 << 20;

/// A stored account holds an id and a token.
constexpr std::uintmax_t kLargestFile = 64 << 10;

// Escaping makes the address a single file name, so each service has its own file.
std::filesystem::path FileOf(const std::string& address) {
  return Application::DataFolder() / "accounts" / (EscapeForUrl(address) + ".json");
}

/// The parser's own message quotes the text, which may hold a token.
Json ParseQuietly(std::string_view text) {
  try {
    Json json = ParseJson(text, {});
    if (json.is_object()) return json;
  } catch (const DataError&) {
  }
  // Reached by text that does not parse and by valid JSON of another kind, such as an array.
  throw DataError("The answer is no JSON object");
}

}  // namespace

std::string RequireText(const Json& answer, const std::string& member) {
  const auto value = answer.find(member);
  if (value != answer.end() && value->is_string() && *value != "") return *value;
  throw DataError(Format("The answer has no text \"{}\"", member));
}

Account& Account::At(const std::string& address) {
  static std::map<std::string, Account> accounts;
  if (!accounts.contains(address)) accounts.emplace(address, Account(address));
  // A map's elements stay in place as others are added, so references given out earlier hold.
  return accounts.at(address);
}

Account::Account(std::string address) : _address(std::move(address)) {
  const std::filesystem::path file = FileOf(_address);
  if (!Files::Exists(file)) return;
  try {
    const Json stored = ParseQuietly(Files::Read(file, kLargestFile));
    _userId = RequireText(stored, "userId");
    _token = RequireText(stored, "token");
  } catch (const std::runtime_error&) {
    // If the file stayed in place, a later sign-in would write over it, so failing to move it is
    // an error.
    if (!Files::SetAside(file)) throw FileError(Format("Could not read or move {}", file));
    Log::Warning("[Account] {} could not be read and was set aside.", file);
  }
}

std::optional<std::string> Account::UserId() const {
  // The token decides: a file with an id but no token leaves `_userId` filled, yet nobody is
  // signed in.
  return _token.empty() ? std::nullopt : std::optional(_userId);
}

Task<std::string> Account::SignInAnonymously() {
  const Json answer = co_await Post("/accounts", Json::object());
  // Another sign-in may have ended during the wait. Its account stands, and this answer is
  // dropped.
  if (UserId()) co_return _userId;
  const Json account = {{"userId", RequireText(answer, "userId")},
                        {"token", RequireText(answer, "token")}};
  // Stored first: what is saved under an account that the next run cannot find is lost.
  Files::Write(FileOf(_address), WriteJson(account), Files::Access::OwnerOnly);
  // Set only after the write, so a write that throws leaves nobody signed in.
  _token = account["token"];
  co_return _userId = account["userId"];
}

Task<Json> Account::Get(const std::string& path) const { return Call(path, std::nullopt); }

Task<Json> Account::Post(const std::string& path, const Json& body) const {
  return Call(path, WriteJson(body));
}

// Takes its arguments by value because the coroutine may outlive the caller's own strings.
Task<Json> Account::Call(std::string path, std::optional<std::string> body) const {
  if (_address.empty()) throw HttpError({.error = "The service has no address"});
  if (!Network::IsConfidential(_address)) throw HttpError({.error = _address + " is not https"});
  // Redirects are not followed, as they could carry the token to another address.
  HttpRequest request{
      .url = _address + path, .maxBytes = kMaxAnswerBytes, .followsRedirects = false};
  if (body) request.PostJson(*body);
  if (UserId()) request.headers.emplace_back("Authorization", "Bearer " + _token);
  try {
    const HttpResponse response = co_await Fetch(std::move(request));
    // An unfollowed redirect arrives here as an ordinary response, and its body is not the
    // service's answer.
    if (response.status >= 300) throw DataError("The service answered with a redirect");
    co_return ParseQuietly(response.body);
  } catch (const HttpError& error) {
    // Only a refused user gets the error of its own; other statuses pass on unchanged.
    if (error.status == 401 || error.status == 403) throw AuthenticationError(error.what());
    throw;
  }
}

}  // namespace sandfin
