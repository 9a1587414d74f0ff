#pragma once

#include <optional>
#include <string>

namespace sandfin {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown
};

/// The language and region that the player has set the device to.
struct Culture {
  /// None when the system names none.
  static std::optional<Culture> Current();

  /// As "en-GB", or "en" without a region.
  std::string Name() const { return region.empty() ? language : language + "-" + region; }

  std::string language;
  std::string region;
};

/// The language of the current culture. A system that names no culture speaks English.
SystemLanguage DeviceLanguage();

}  // namespace sandfin
