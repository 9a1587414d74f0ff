#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace sandfin {

/// The document of one slot. Its text is {"key": digest, "data": {...}}, where the digest is that
/// of the compact text of the data, or empty while the integrity check is off.
struct SaveData {
  /// None, after an error in the log, when the digest is checked and does not match. Throws
  /// `DataError` for a text that is no such document.
  static std::optional<SaveData> Parse(std::string_view text, std::string_view source,
                                       bool checkDigest);

  std::string ToText(bool withDigest) const;

  Json data = Json::object();
};

}  // namespace sandfin
