/*
 * Turns what happens in the game into named analytics events with key and value parameters. The
 * methods build their parameter list and hand it to `Send`; the start and the end of a level also
 * go to `Track`, so each of these is reported twice, as an event and as a progression step.
 * Regions and fish are sent as text. Nothing is stored or checked here, so numbers arrive just as
 * the caller gave them.
 */
#include "game/flow/project_analytics.h"

#include "services/analytics/tervane_analytics.h"

namespace sandfin {
namespace {

void Send(const std::string& event, const EventData& parameters) {
  TervaneAnalytics::SendCustomEvent(event, parameters);
}

// The level number goes out as a float in the last argument, and the one before it is left empty.
// Whole numbers up to 16777216 survive that conversion exactly.
void Track(eTrackingProgress step, const std::string& levelType, eMapRegion region, int level) {
  TervaneAnalytics::TrackProgression(step, levelType, ToText(region), {},
                                     static_cast<float>(level));
}

}  // namespace

// The Started step carries the type, region and level that `OnLevelEnded` sends again, so callers
// need to pass the same three values to both for the steps to belong together.
void ProjectAnalytics::OnLevelStart(eMapRegion region, int level, const std::string& levelType) {
  Send("LevelStarted",
       {{"Region", ToText(region)}, {"LevelNumber", level}, {"LevelType", levelType}});
  Track(eTrackingProgress::Started, levelType, region, level);
}

void ProjectAnalytics::OnLevelEnded(eMapRegion region, int level, const std::string& levelType,
                                    bool passed, int stars, int trashPilesSmashed,
                                    int speedBoostsUsed, int fishCollected) {
  // An empty type is replaced here, so that the event's parameter has readable text.
  Send("LevelEnded", {{"Region", ToText(region)},
                      {"LevelNumber", level},
                      {"LevelType", levelType.empty() ? "NOT_SET" : levelType},
                      {"LevelPassed", passed},
                      {"StarRating", stars},
                      {"TrashPilesSmashed", trashPilesSmashed},
                      {"SpeedBoostsUsed", speedBoostsUsed},
                      {"FishCollected", fishCollected}});
  // Stars and counts are in the event above alone; the step tells no more than passed or failed. A
  // level passed with 1 star and one passed with 3 both give Completed.
  Track(passed ? eTrackingProgress::Completed : eTrackingProgress::Failed, levelType, region,
        level);
}

// No progression step is sent for a quit, so the Started step of that attempt gets neither
// Completed nor Failed from this call.
void ProjectAnalytics::OnLevelQuit(eMapRegion region, int level, const std::string& levelType,
                                   bool isSettingsQuit) {
  Send("LevelQuit", {{"Region", ToText(region)},
                     {"LevelNumber", level},
                     {"LevelType", levelType},
                     {"SettingsQuit", isSettingsQuit}});
}

void ProjectAnalytics::OnFactoidComplete(eMapRegion region, int level, int factoidId,
                                         bool isRewardClaimed) {
  Send("FactoidComplete", {{"Region", ToText(region)},
                           {"LevelNumber", level},
                           {"FactoidID", factoidId},
                           {"RewardClaimed", isRewardClaimed}});
}

void ProjectAnalytics::OnSpendClams(int amount, int balanceBefore, const std::string& placement,
                                    const std::string& itemName) {
  Send("SpendClams", {{"Amount", amount},
                      {"BalanceBeforeSpend", balanceBefore},
                      {"Placement", placement},
                      {"ItemName", itemName}});
}

// The interaction value is constant, so a donation is told by the event being there, and the
// region is the part that varies.
void ProjectAnalytics::OnDonation(eMapRegion region) {
  Send("Donation", {{"Region", ToText(region)}, {"DonationInteraction", true}});
}

// The two flags are independent and both are sent, so a call can report either, both or neither.
void ProjectAnalytics::OnCtaInteracted(const std::string& id, bool interacted, bool closed) {
  Send("Cta", {{"CtaID", id}, {"CtaInteracted", interacted}, {"CtaClosed", closed}});
}

void ProjectAnalytics::OnUpgradePurchased(const std::string& upgradeId, int level) {
  Send("UpgradeBought", {{"UpgradeID", upgradeId}, {"UpgradeLevel", level}});
}

void ProjectAnalytics::OnComicWatched(const std::string& comicId) {
  Send("ComicWatched", {{"Comic", comicId}});
}

void ProjectAnalytics::OnShownLoadingScreenTip(const std::string& node) {
  Send("ShownLoadingScreenTip", {{"Node", node}});
}

// The level is sent as text under "Level" here, whereas the level start and end events send a
// number under "LevelNumber". A query that joins them has to convert one.
void ProjectAnalytics::OnFishCaught(eFishType fish, eMapRegion region, int level, int total) {
  Send("FishCaught", {{"Fish", ToText(fish)},
                      {"Region", ToText(region)},
                      {"Level", ToText(level)},
                      {"TotalFishCaughtLevel", total}});
}

// The level is text here too, as it is for a caught fish.
void ProjectAnalytics::OnSmashedTrash(eMapRegion region, int level, int total) {
  Send("SmashedTrash",
       {{"Region", ToText(region)}, {"Level", ToText(level)}, {"TotalSmashedLevel", total}});
}

// Wrong answers are sent as well as right ones, so a share of correct answers can be worked out
// per question.
void ProjectAnalytics::OnAnswerQuestion(const std::string& questionId, bool isCorrect,
                                        eMapRegion region, int level) {
  Send("AnswerQuestion", {{"QuestionID", questionId},
                          {"Region", ToText(region)},
                          {"Level", ToText(level)},
                          {"WasCorrect", isCorrect}});
}

}  // namespace sandfin
