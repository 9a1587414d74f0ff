#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

/// Splits the address that launched the app, and each one that reaches it later.
namespace sandfin::DeepLinkChecker {

/// An address that does not parse changes only the first two members.
struct Link {
  bool _hasProcessedUrl = false;
  std::string _url;
  std::string _scheme;
  std::string _host;
  std::string _path;  ///< Still escaped.

  /// A piece without '=' has no value. Of a repeated key the last counts.
  std::map<std::string, std::optional<std::string>> _parameters;
};

/// Raised after every address, whether it parsed or not.
inline Event<> _OnUrlProcessed;

void Init();
const Link& LastLink();

}  // namespace sandfin::DeepLinkChecker
