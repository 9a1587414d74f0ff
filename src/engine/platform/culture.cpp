/*
 * Finds out which language the device is set to. Culture::Current takes the first locale that SDL
 * lists, and DeviceLanguage looks it up in a table of tags, trying the full name and the bare
 * language at each row.
 */
#include "engine/platform/culture.h"

#include <SDL.h>

#include <memory>

namespace sandfin {
namespace {

using enum SystemLanguage;

/// A tag with a region comes before its language's.
constexpr std::pair<std::string_view, SystemLanguage> kLanguageTags[] = {
    {"zh-CN", ChineseSimplified},
    {"zh-SG", ChineseSimplified},
    {"zh-TW", ChineseTraditional},
    {"zh-HK", ChineseTraditional},
    {"af", Afrikaans},
    {"ar", Arabic},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"bs", SerboCroatian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"de", German},
    {"el", Greek},
    {"en", English},
    {"es", Spanish},
    {"et", Estonian},
    {"eu", Basque},
    {"fi", Finnish},
    {"fo", Faroese},
    {"fr", French},
    {"he", Hebrew},
    {"hr", SerboCroatian},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"is", Icelandic},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lt", Lithuanian},
    {"lv", Latvian},
    {"nb", Norwegian},
    {"nl", Dutch},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sh", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"sr", SerboCroatian},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"zh", Chinese},
};

}  // namespace

std::optional<Culture> Culture::Current() {
  // SDL lists locales by preference and hands over the list as one allocation, so a single
  // SDL_free releases it with its strings.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(),
                                                               &SDL_free);
  if (!first || !first->language || first->language == std::string_view("POSIX")) return {};
  // The country may be null when the locale has no region.
  return Culture{first->language, first->country ? first->country : ""};
}

SystemLanguage DeviceLanguage() {
  const std::optional<Culture> culture = Culture::Current();
  if (!culture) return English;
  const std::string name = culture->Name();
  // The first matching row wins: "zh-TW" meets its own row before "zh", while "pt-BR" has none and
  // falls through to "pt". With "zh" placed first, the regional rows would not be reached.
  for (const auto& [tag, language] : kLanguageTags) {
    if (tag == name || tag == culture->language) return language;
  }
  return Unknown;
}

}  // namespace sandfin
