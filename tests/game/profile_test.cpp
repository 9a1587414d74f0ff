/*
 * Checks that the player's profile survives a restart and that an odd or damaged save slot still
 * loads. Store writes settings that make the slot plain JSON and then the slot itself, so it has
 * to run before StartQuietly; after that the tests read the result through PlayerProfile and
 * UpgradeManager. Two parameterized tests run one body over many records, and the second of them
 * also wants a copy of the old slot kept.
 */
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "game/profile/player_profile.h"
#include "game/profile/upgrade_manager.h"
#include "support/level_test.h"

namespace sandfin {
namespace {

using enum eMapRegion;
using Profile = PlayerProfile;

constexpr auto kSpeed = eUpgradeType::MOVEMENT_SPEED;
constexpr auto kCrab = eFishType::ANGULAR_CRAB;

class ProfileTest : public LevelTest {
 protected:
  // The record goes in as it stands, as JSON text, so a caller can pass null or values of the
  // wrong type. The doubled braces come out of Format as single ones.
  void Store(std::string_view record) {
    WriteContent("resources/ProjectSettings.json",
                 R"({"type": "ProjectSettings", "system": "JSON", "numSaveSlots": 1,
                     "useEncryption": false})");
    Files::Write(DataFolder() / "SaveSlot_0.json",
                 Format(R"({{"data": {{"PlayerProfile.Progress": {}}}}})", record));
  }
};

TEST_F(ProfileTest, ARestartKeepsWhatWasSavedAtOnceAndWhatWaitedForTheQuit) {
  WriteLevel();
  // Runs as a launch of its own, so what is checked after the second StartQuietly can only come
  // from what this one saved.
  InEarlierLaunch([&] {
    StartQuietly();
    // Fewer stars on a later try must not replace the best: 1, 3, 2 reads back as 3.
    for (const int stars : {1, 3, 2}) Profile::OnLevelComplete(REGION_1, 0, stars);
    EXPECT_TRUE(Profile::IsLevelUnlocked(REGION_1, 1));
    EXPECT_FALSE(Profile::IsRegionUnlocked(REGION_2) || Profile::IsPindrelModeUnlocked());
    Profile::OnLevelComplete(REGION_1, 1, 1);
    // Uses up the 50 molluscs of a new profile, so the restart must bring back 0 and not 50 again.
    Profile::DeductMolluscs(50, "shop", "Ice");
    Profile::OnSkinUnlocked(eSkin::ICE);
    UpgradeManager::IncreaseUpgradeLevel(kSpeed);

    Profile::SetCurrentSkin(eSkin::ICE);
    for (const int score : {900, 400}) Profile::OnPindrelFinish(score);
    for (int fish = 0; fish < 4; ++fish)
      EXPECT_EQ(Profile::TryAddFishToCollection(kCrab), fish < 3);
    Profile::OnUseQARevive();
  });
  StartQuietly();
  EXPECT_EQ(Profile::GetMolluscsAmount(), 0);
  EXPECT_EQ(Profile::GetNumStarsForLevel(REGION_1, 0), 3);
  EXPECT_TRUE(Profile::IsRegionUnlocked(REGION_2) && Profile::IsPindrelModeUnlocked());
  EXPECT_FALSE(Profile::IsRegionUnlocked(REGION_3) || Profile::IsLevelUnlocked(REGION_2, 1));
  EXPECT_EQ(Profile::TryGetUpgradeLevel(kSpeed), 1);
  EXPECT_TRUE(Profile::IsSkinUnlock(eSkin::ICE));
  EXPECT_EQ(Profile::GetCurrentSkin(), eSkin::ICE);
  EXPECT_EQ(Profile::GetPindrelBestScore(), 900);
  EXPECT_TRUE(Profile::IsFishClaimable(kCrab));
  // The revive used before the restart is still blocked after one more completed level and free
  // after the second.
  for (const bool isQuizBack : {false, true}) {
    Profile::OnLevelComplete(REGION_2, 0, 1);
    EXPECT_EQ(Profile::_pCanUseQARevive(), isQuizBack);
  }
}

struct Stored {
  const char* record;
  int molluscs;
};

class StoredProfileTest : public ProfileTest, public testing::WithParamInterface<Stored> {};

// Whatever the record held, the speed upgrade counts as not bought: it has no value and costs what
// its first level costs. One purchase then has to lead to level 1, even from a stored -3.
TEST_P(StoredProfileTest, ThatIsOddGivesAProfileThatWorks) {
  Store(GetParam().record);
  StartQuietly();
  EXPECT_EQ(Profile::GetMolluscsAmount(), GetParam().molluscs);
  EXPECT_EQ(UpgradeManager::TryGetUpgradeValue(kSpeed), std::nullopt);
  EXPECT_EQ(UpgradeManager::GetUpgradeCost(kSpeed),
            UpgradeManager::GetUpgradeData(kSpeed)->Levels.front().Cost);
  EXPECT_TRUE(Profile::_pCanUseQARevive());

  UpgradeManager::IncreaseUpgradeLevel(kSpeed);
  Profile::OnLevelComplete(REGION_1, 0, 2);
  EXPECT_EQ(Profile::TryGetUpgradeLevel(kSpeed), 1);
  EXPECT_EQ(Profile::GetNumStarsForLevel(REGION_1, 0), 2);
}

// A null record gives a new profile with 50 molluscs. One of version 5 loses its 7 and reads 0,
// while those of version 6 keep their 7 although their lists are null or hold a negative level.
INSTANTIATE_TEST_SUITE_P(
    , StoredProfileTest,
    testing::Values(Stored{"null", 50}, Stored{R"({"Version": 5, "Molluscs": 7})", 0},
                    Stored{R"({"Version": 6, "Molluscs": 7, "UpgradeProgress": null,
                               "FishCollection": null, "UnlockedSkins": null,
                               "RegionProgressList": [{"Region": 0, "LevelProgress": null}]})",
                           7},
                    Stored{R"({"Version": 6, "Molluscs": 7,
                               "UpgradeProgress": [{"UpgradeType": 1, "Level": -3}]})",
                           7}));

struct Unusable {
  std::string name;
  std::string data;  ///< The members of the slot's data.
  int molluscs;
  int stars;  ///< Of the first level.
  std::string error;
};

class UnusableProfileTest : public ProfileTest, public testing::WithParamInterface<Unusable> {};

TEST_P(UnusableProfileTest, KeepsWhatCanBeReadAndACopyOfTheDocumentAsItWas) {
  const auto& [name, data, molluscs, stars, error] = GetParam();
  // Called for the settings it writes; the slot is replaced at once by bytes that the test knows
  // exactly.
  Store("null");
  // The text starts with a UTF-8 byte order mark, which has to be read past and yet turn up again
  // in the copy.
  const std::string bytes = Format("\xEF\xBB\xBF{{\"key\": \"\", \"data\": {{{}}}}}", data);
  Files::Write(DataFolder() / "SaveSlot_0.json", bytes);
  StartQuietly();
  EXPECT_EQ(Profile::GetMolluscsAmount(), molluscs);
  EXPECT_EQ(Profile::GetNumStarsForLevel(REGION_1, 0), stars);
  if (!error.empty()) EXPECT_EQ(TakeLog("SaveSlot_0: " + error), 1);
  EXPECT_EQ(TakeLog("The old contents of SaveSlot_0 are kept in"), 1);
  // Quitting saves the profile over the slot, so only now can the test show that the copy holds
  // the old bytes and the slot no longer does.
  Application::Quit();
  EXPECT_EQ(Files::Read(DataFolder() / "SaveSlot_0.json.damaged"), bytes);
  EXPECT_NE(Files::Read(DataFolder() / "SaveSlot_0.json"), bytes);
}

const std::string kFirstLevel =
    R"([{"Region": 0, "LevelProgress": [{"Level": 0, "NumStars": 2}]}])";

std::string Progress(std::string_view version, std::string_view molluscs,
                     std::string_view regions = kFirstLevel) {
  return Format(R"("PlayerProfile.Progress": {{"Version": {}, "Molluscs": {},
                   "RegionProgressList": {}, "CurrentSkin": 0}})",
                version, molluscs, regions);
}

const std::string kMolluscs = "PlayerProfile.Progress.Molluscs: expected a whole number in range";

// A value that cannot be read does not take its readable neighbours with it. Molluscs given as
// text, as 1e30, as a number too long for an int or as 3.7 read as 0, without rounding, and the 2
// stars beside them stay. Where the whole progress is text, the profile starts anew with 50. A
// version of 5 can be read but is not accepted, so both counts are 0; no message is checked there,
// though a copy must still be kept.
INSTANTIATE_TEST_SUITE_P(
    , UnusableProfileTest,
    testing::Values(
        Unusable{"Words", Progress("6", R"("lots")"), 0, 2, kMolluscs + R"(, found "lots")"},
        Unusable{"Huge", Progress("6", "1e30"), 0, 2, kMolluscs},
        Unusable{"TooLong", Progress("6", "9223372036854775807"), 0, 2, kMolluscs},
        Unusable{"Fraction", Progress("6", "3.7"), 0, 2, kMolluscs},
        Unusable{"RegionsInAnObject", Progress("6", "7", "{}"), 7, 0,
                 "PlayerProfile.Progress.RegionProgressList: expected a list, found {}"},
        Unusable{"VersionAsText", Progress(R"("6")", "7"), 7, 2,
                 "PlayerProfile.Progress.Version: expected"},
        Unusable{"StarsAsText", Progress("6", "7", R"([{"Region": 0, "LevelProgress": [{"Level": 0,
                                         "NumStars": "2"}]}])"),
                 7, 0, "PlayerProfile.Progress.RegionProgressList.0.LevelProgress.0.NumStars"},
        // A record that cannot say which one it is must not stand in for the real one.
        Unusable{"RegionAsText",
                 Progress("6", "7", R"([{"Region": "bad", "LevelProgress": [{"Level": 0}]},
                                        {"Region": 0, "LevelProgress": [{"Level": 0,
                                         "NumStars": 2}]}])"),
                 7, 2, R"(PlayerProfile.Progress.RegionProgressList.0.Region: expected one of)"},
        Unusable{"RegionNull",
                 Progress("6", "7", R"([null, {"Region": 0, "LevelProgress": [{"Level": 0,
                                         "NumStars": 2}]}])"),
                 7, 2, "PlayerProfile.Progress.RegionProgressList.0.Region: is missing"},
        Unusable{"LevelAsText",
                 Progress("6", "7", R"([{"Region": 0, "LevelProgress": [{"Level": [0]},
                                        {"Level": 0, "NumStars": 2}]}])"),
                 7, 2, "PlayerProfile.Progress.RegionProgressList.0.LevelProgress.0.Level"},
        Unusable{"ProgressAsText", R"("PlayerProfile.Progress": "hello")", 50, 0,
                 R"(PlayerProfile.Progress: expected a PlayerProgress, found "hello")"},
        Unusable{"OtherVersion", Progress("5", "7"), 0, 0, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProfileTest, AnUpgradeOrAFishOfAnUnreadableTypeIsLeftOutNotTakenForTheFirstType) {
  Store(R"({"Version": 6, "Molluscs": 7,
            "UpgradeProgress": [{"UpgradeType": "bad", "Level": 3}, {"Level": 2},
                                {"UpgradeType": 1, "Level": 1}],
            "FishCollection": {"Collectibles": [{"FishType": "bad", "NumCollected": 9},
                                                {"FishType": 1, "NumCollected": 2}]}})");
  StartQuietly();
  // An entry with a bad or missing type would show up here, as level 3 or 2, if it fell back to
  // the first type.
  EXPECT_EQ(Profile::TryGetUpgradeLevel(eUpgradeType::EXTRA_LIFE), std::nullopt);
  EXPECT_EQ(Profile::TryGetUpgradeLevel(kSpeed), 1);
  EXPECT_EQ(Profile::GetNumFishCollected(eFishType::GOLDEN_REDFISH), 0);
  EXPECT_EQ(Profile::GetNumFishCollected(eFishType::ANNULAR_SEABEAM), 2);
  EXPECT_EQ(TakeLog("Progress.UpgradeProgress.0.UpgradeType: expected one of"), 1);
  EXPECT_EQ(TakeLog("Progress.UpgradeProgress.1.UpgradeType: is missing"), 1);
  EXPECT_EQ(TakeLog("Progress.FishCollection.Collectibles.0.FishType: expected one of"), 1);
  EXPECT_EQ(TakeLog("The old contents of SaveSlot_0 are kept in"), 1);
}

TEST_F(ProfileTest, ValuesOutOfRangeReadAsTheNearestValidOnes) {
  Store(R"({"Version": 6, "Molluscs": -5, "CurrentSkin": 12345, "CurrentTrail": -1,
            "PindrelBestScore": -5, "NumLevelsSinceUsingQA": 2147483647,
            "RegionProgressList": [{"Region": 0, "LevelProgress": [
                {"Level": 0, "NumStars": 99}, {"Level": 1, "NumStars": -3}, {"Level": 999},
                {"Level": 1000}, {"Level": -1}, {"Level": 1}]}]})");
  StartQuietly();
  EXPECT_EQ(Profile::GetMolluscsAmount(), 0);
  EXPECT_EQ(Profile::GetCurrentSkin(), eSkin::DEFAULT);
  EXPECT_EQ(Profile::GetCurrentTrail(), eTrail::NONE);
  EXPECT_EQ(Profile::GetPindrelBestScore(), 0);
  EXPECT_EQ(Profile::GetNumStarsForLevel(REGION_1, 0), 3);
  EXPECT_EQ(Profile::GetNumStarsForLevel(REGION_1, 1), 0);
  // Levels 0 and 1 count. The entries for 999, 1000 and -1 do not, and the second one for level 1
  // adds nothing.
  EXPECT_EQ(Profile::GetNumCompletedLevels(REGION_1).completed, 2);
  EXPECT_FALSE(Profile::IsRegionUnlocked(REGION_2) || Profile::IsPindrelModeUnlocked());

  Profile::AddMolluscs(10);
  Profile::OnLevelComplete(REGION_1, 2, 1);
  EXPECT_EQ(Profile::GetMolluscsAmount(), 10);
  // The counter already holds the largest int; the level completed above must leave it there and
  // not wrap it to a negative number.
  EXPECT_EQ(Profile::_pProgress().NumLevelsSinceUsingQA, 2147483647);
}

TEST_F(ProfileTest, AnUpgradeBeyondItsLastLevelKeepsThatValueAndTheBalanceNeverWraps) {
  Store(R"({"Version": 6, "Molluscs": 2147483630,
            "UpgradeProgress": [{"UpgradeType": 2, "Level": 9}]})");
  StartQuietly();
  constexpr auto kType = eUpgradeType::COLLECTION_MULTIPLIER;
  // Only two levels exist here, so the stored level of 9 lies past the end: it may not be raised,
  // and nothing is left to buy.
  GameData::Current()._upgradeData = {{.UpgradeType = kType, .Levels = {{100, 1}, {200, 2.7F}}}};
  UpgradeManager::IncreaseUpgradeLevel(kType);
  EXPECT_EQ(Profile::TryGetUpgradeLevel(kType), 9);
  EXPECT_FALSE(UpgradeManager::IsAnyUpgradeAvailable());
  Profile::OnPickupMollusc();
  // A pickup is worth 12 here. The first one fits, but the second would reach 2147483654, so the
  // balance stops at the largest int, 2147483647.
  EXPECT_EQ(Profile::GetMolluscsAmount(), 2147483642);
  Profile::OnPickupMollusc();
  EXPECT_EQ(Profile::GetMolluscsAmount(), 2147483647);
}

TEST_F(ProfileTest, TipsAndQuestionsWaitForTheirLevelAndNoTipRepeatsEarly) {
  StartQuietly();
  GameData& data = GameData::Current();
  data._loadingScreenTips = {{"Late", "", {}, REGION_1, 1}, {"A"}, {"B"}, {"C"}};
  // Each round of three draws must give A, B and C once, in any order. Late never appears, because
  // its level is still locked.
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> tips;
    for (int tip = 0; tip < 3; ++tip) tips.push_back(Profile::GetLoadingTip()->GetText());
    EXPECT_THAT(tips, testing::UnorderedElementsAre("A", "B", "C"));
  }

  // With a single question in the list, the random choice depends on nothing but whether that
  // question is unlocked.
  data._questions.resize(1);
  data._questions[0]->UnlockRegion = REGION_1;
  data._questions[0]->UnlockLevel = 1;
  EXPECT_FALSE(data.GetRandomQuestion());
  Profile::OnLevelComplete(REGION_1, 0, 1);
  EXPECT_TRUE(data.GetRandomQuestion());
}

}  // namespace
}  // namespace sandfin
