#include "engine/core/json.h"

#include "engine/core/text.h"

namespace sandfin {

Json ParseJson(std::string_view text, std::string_view source) {
  constexpr int kMaxDepth = 128;
  const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxDepth) throw DataError(Format("{}: is nested too deeply", source));
    return true;
  };
  try {
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // The library begins its messages with an id in brackets.
    const std::string_view message = error.what();
    throw DataError(Format("{}: {}", source, message.substr(message.find("] ") + 2)));
  }
}

std::string WriteJson(const Json& json, int indent) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace sandfin
