/*
 * Cuts an incoming address into a `Link`, first at launch and then for each deep link event.
 * `ReadParts` works from left to right: `TakeUntil` hands over the next part and leaves the rest,
 * so the order of its calls matters. The scheme is checked before any part is stored, and the
 * event follows once the record is complete.
 */
#include "framework/lifecycle/deep_link_checker.h"

#include <cctype>
#include <charconv>

#include "engine/core/text.h"
#include "engine/platform/application.h"

namespace sandfin::DeepLinkChecker {
namespace {

Link link;

/// Splits the text at the first of the characters: gives the front and leaves the rest.
std::string_view TakeUntil(std::string_view& text, std::string_view characters) {
  // If none of the characters occurs, the front is the whole text and the rest becomes empty.
  const std::string_view front = text.substr(0, text.find_first_of(characters));
  text.remove_prefix(front.size());
  return front;
}

bool IsScheme(std::string_view text) {
  const auto isAllowed = [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
         std::ranges::all_of(text, isAllowed);
}

/// Without the user and the port.
std::string HostOf(std::string_view authority) {
  // Without an '@', `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is cut off.
  authority.remove_prefix(authority.rfind('@') + 1);
  // A host in brackets holds colons of its own, so it ends at ']'.
  if (authority.starts_with('[')) return ToLower(authority.substr(0, authority.find(']') + 1));
  return ToLower(TakeUntil(authority, ":"));
}

/// A '%' without two hexadecimal digits stays as it is.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '%' && i + 2 < text.size()) {
      unsigned char escaped = 0;
      const char* digits = &text[i + 1];
      // Both characters must be digits: "%41" becomes 'A', while "%4G" is kept as it stands.
      if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
        byte = escaped;
        i += 2;
      }
    }
    plain += static_cast<char>(byte);
  }
  return plain;
}

void ReadQuery(std::string_view query) {
  link._parameters.clear();
  if (query.starts_with('?')) query.remove_prefix(1);
  // Splitting comes before unescaping, so an escaped '&' or '=' stays part of its key or value.
  for (const std::string& piece : Split(query, "&")) {
    const std::vector<std::string> parts = Split(piece, "=");
    if (parts.front().empty()) continue;
    link._parameters[Unescape(parts[0])] =
        parts.size() > 1 ? std::optional(Unescape(parts[1])) : std::nullopt;
  }
}

void ReadParts(std::string_view rest) {
  const std::string_view scheme = TakeUntil(rest, ":");
  if (rest.empty() || !IsScheme(scheme)) return;
  rest.remove_prefix(1);
  const bool hasAuthority = rest.starts_with("//");
  if (hasAuthority) rest.remove_prefix(2);

  link._scheme = ToLower(scheme);
  link._host = hasAuthority ? HostOf(TakeUntil(rest, "/?#")) : "";
  link._path = TakeUntil(rest, "?#");
  if (hasAuthority && link._path.empty()) link._path = "/";
  ReadQuery(TakeUntil(rest, "#"));
}

void ProcessUrl(const std::string& url) {
  link._url = url;
  ReadParts(url);
  link._hasProcessedUrl = true;
  _OnUrlProcessed.Raise();
}

}  // namespace

void Init() {
  // Handlers must be subscribed before `Init` to hear of the launch address.
  ProcessUrl(Application::Current().launchUrl);
  Application::OnDeepLink().Subscribe(ProcessUrl);
}

const Link& LastLink() { return link; }

}  // namespace sandfin::DeepLinkChecker
