/*
 * Holds the table that turns a device language into the codes its texts may be filed under.
 */
#include "services/localisation/localisation_helper.h"

namespace sandfin {

using enum SystemLanguage;

// `TervaneLocalisation::DetectLanguage` takes the first code that is on offer, and the front one
// when none is, so the order counts and a list must not be empty. Codes are compared exactly,
// hence the upper case throughout. A language without an entry gets the default code.
const std::map<SystemLanguage, std::vector<std::string>> LocalisationHelper::LANGUAGE_MAP = {
    {Afrikaans, {"AF"}},
    {Arabic, {"AR"}},
    {Basque, {"EU"}},
    {Belarusian, {"BE"}},
    {Bulgarian, {"BG"}},
    {Catalan, {"CA"}},
    {Chinese, {"ZH"}},
    {ChineseSimplified, {"ZH-CN"}},
    {ChineseTraditional, {"ZH-TW"}},
    {Czech, {"CS"}},
    {Danish, {"DA"}},
    {Dutch, {"NL"}},
    {English, {"EN", "EN-GB", "EN-US"}},
    {Estonian, {"ET"}},
    {Faroese, {"FO"}},
    {Finnish, {"FI"}},
    {French, {"FR"}},
    {German, {"DE"}},
    {Greek, {"EL"}},
    {Hebrew, {"HE"}},
    {Hungarian, {"HU"}},
    {Icelandic, {"IS"}},
    {Indonesian, {"ID"}},
    {Italian, {"IT"}},
    {Japanese, {"JA"}},
    {Korean, {"KO"}},
    {Latvian, {"LV"}},
    {Lithuanian, {"LT"}},
    {Norwegian, {"NO"}},
    {Polish, {"PL"}},
    {Portuguese, {"PT"}},
    {Romanian, {"RO"}},
    {Russian, {"RU"}},
    {SerboCroatian, {"SH"}},
    {Slovak, {"SK"}},
    {Slovenian, {"SL"}},
    {Spanish, {"ES"}},
    {Swedish, {"SV"}},
    {Thai, {"TH"}},
    {Turkish, {"TR"}},
    {Ukrainian, {"UK"}},
    {Vietnamese, {"VI"}},
};

}  // namespace sandfin
