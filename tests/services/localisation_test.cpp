/*
 * Checks which language the texts come out in, and what a text becomes when its key, its value or
 * the whole document is unusable. The tests write a small localisation document, start the
 * localisation system through the regular start-up and look keys up. The last test instead uses
 * the content that is already mounted, and creates its labels both before and after the texts are
 * loaded.
 */
#include "services/localisation/localised_text.h"
#include "services/localisation/tervane_localisation.h"
#include "support/services_test.h"

namespace sandfin {
namespace {

struct PackagedCase {
  const char* name;
  const char* culture;
  const char* list;
  const char* hello;
};

class PackagedLanguageTest : public ServicesTest,
                             public testing::WithParamInterface<PackagedCase> {};

TEST_P(PackagedLanguageTest, IsChosenByTheDeviceAndTheList) {
  SetDeviceCulture(GetParam().culture);
  WriteContent("resources/localisation.json", Format(R"({{"localisation": {{
    "Languages": {{"list": "{}"}},
    "HELLO": {{"EN": "Hi", "EN-GB": "Hullo", "FR": "Salut", "ZH-TW": "Ni hao"}}}}}})",
                                                     GetParam().list));
  // The culture and the document must both be in place by now, since starting the system is what
  // picks the language.
  StartSystems({"TervaneLocalisation"});
  EXPECT_EQ(Localised("HELLO"), GetParam().hello);
}

// The list counts as one name, trimmed and matched in any case: " en-gb " gives "Hullo", but
// "EN-GB,FR" matches nothing and leaves "Hi". A device language that has texts wins even when
// unlisted, as FR does for fr_CA. German has none here, so the list decides, and English follows
// if the list has no texts either. Swahili skips the list and goes straight to English.
INSTANTIATE_TEST_SUITE_P(
    , PackagedLanguageTest,
    testing::Values(PackagedCase{"ListedVariant", "en_US.UTF-8", " en-gb ", "Hullo"},
                    PackagedCase{"ListIsNotSplit", "en_GB", "EN-GB,FR", "Hi"},
                    PackagedCase{"UnlistedButPresent", "fr_CA", "EN", "Salut"},
                    PackagedCase{"ByRegion", "zh_TW", "EN", "Ni hao"},
                    PackagedCase{"AbsentTakesTheList", "de_DE", "FR", "Salut"},
                    PackagedCase{"AbsentListTakesEnglish", "de_DE", "IT", "Hi"},
                    PackagedCase{"UnknownLanguage", "sw_KE", "FR", "Hi"},
                    PackagedCase{"NoCulture", "C", "EN", "Hi"}),
    [](const auto& info) { return info.param.name; });

using LocalisationTest = ServicesTest;

TEST_F(LocalisationTest, MissingKeysAndOddValuesStillGiveTexts) {
  WriteContent("resources/localisation.json", R"({"localisation": {
    "Languages": {"list": "EN"}, "NONE": {"EN": null}, "COUNT": {"EN": 3}, "BARE": "text"}})");
  StartSystems({"TervaneLocalisation"});
  EXPECT_EQ(TervaneLocalisation::GetLocalisedText("NONE"), "");
  EXPECT_EQ(Localised("COUNT"), "3");
  EXPECT_EQ(Localised("BARE"), "NOT FOUND: BARE");
}

TEST_F(LocalisationTest, ABrokenDocumentDoesNotStopStartUp) {
  WriteContent("resources/localisation.json", R"({"localisation": )");
  StartSystems({"TervaneLocalisation"});
  EXPECT_EQ(Localised("ANY"), "NO TRANSLATIONS!");
  // Failures left in the log would fail the test at tear-down, so they are taken here and below.
  EXPECT_EQ(TakeLog("Failed to parse localisation.json."), 2);
  TakeLog("[JsonExtensions]");
  TakeLog("Translations not loaded");
}

TEST_F(LocalisationTest, EarlyLabelsGetTheirTextsUnlessTheyAreGone) {
  // The JSON names no `Text`, yet the lookup finds one, so the label provides it itself.
  const auto label = [&] {
    return Spawn(
               R"({"RectTransform": {}, "LocalisedTextLabel": {"localisationKey": "REGION_1_NAME"}})")
        ->GetComponent<Text>();
  };
  const auto bound = [&] {
    return Spawn(
               R"({"RectTransform": {}, "Text": {}, "LocalisedTextBinder": {"key": "REGION_1_NAME"}})")
        ->GetComponent<Text>();
  };
  const Ref<Text> early[] = {label(), bound()};
  EXPECT_EQ(early[1]->GetText(), "REGION_1_NAME");
  // These two go before the texts arrive, so loading must cope with labels that no longer exist.
  Destroy(label()->Owner());
  Destroy(bound()->Owner());
  Frames();

  TervaneLocalisation::Initialize();
  Frames();
  for (const Ref<Text>& text : {early[0], early[1], label(), bound()}) {
    EXPECT_EQ(text->GetText(), "Sunny Shallows");
  }
}

}  // namespace
}  // namespace sandfin
