/*
 * Counts progress towards a level's objectives in `_objectiveProgress`, keyed by type, and turns
 * the result into stars. A missing entry means nothing has been done yet. Completion goes through
 * AnnounceObjective, which keeps the total that CalculateStarRating reads, so the rating has to be
 * worked out after the last objective is credited.
 */
#include "game/level/game_manager.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

/// Such an objective is done or not; the others count up to their value.
bool IsOneOff(eLevelObjectiveType type) {
  return type == eLevelObjectiveType::REACH_EXIT || type == eLevelObjectiveType::DISCOVER_AREA;
}

void LogCompletion(eLevelObjectiveType type) {
  Log::Info("{0} Objective Complete {1}", GameManager::DEBUG_LOG_PREFIX, type);
}

}  // namespace

const LevelObjective* GameManager::FindObjective(eLevelObjectiveType type) const {
  return FindRecord(_levelObjectives, type, &LevelObjective::Type);
}

bool GameManager::IsObjectiveComplete(eLevelObjectiveType type) const {
  // This test guards both lookups below: the methods here add entries only for types found in
  // `_levelObjectives`, so FindObjective has a result to read.
  if (!_objectiveProgress.contains(type)) return false;
  return IsOneOff(type) || _objectiveProgress.at(type) >= FindObjective(type)->Value;
}

int GameManager::GetObjectiveProgress(eLevelObjectiveType type) const {
  return IsOneOff(type) || !_objectiveProgress.contains(type) ? 0 : _objectiveProgress.at(type);
}

void GameManager::TryCompleteObjective(eLevelObjectiveType type) {
  if (!FindObjective(type) || IsObjectiveComplete(type)) return;
  // With a Value of 3, the first two calls only count, the third announces and later ones stop at
  // the check above. A one-off needs just the entry this creates.
  ++_objectiveProgress[type];
  if (!IsObjectiveComplete(type)) return;
  TervaneAudio::PlaySFX("OBJECTIVE_COMPLETE");
  AnnounceObjective(type);
  LogCompletion(type);
}

void GameManager::TryCompleteObjectiveCollectSticker(eFishType fish) {
  constexpr auto kSticker = eLevelObjectiveType::COMPLETE_STICKER;
  const auto objective = std::ranges::find_if(_levelObjectives, [&](const LevelObjective& o) {
    return o.Type == kSticker && o.FishType == fish;
  });
  if (objective == _levelObjectives.end() || IsObjectiveComplete(kSticker)) return;
  // One matching sticker is enough: progress jumps to the target, or to 1 when Value is 0.
  _objectiveProgress[kSticker] = std::max(objective->Value, 1);
  TervaneAudio::PlaySFX("OBJECTIVE_COMPLETE");
  AnnounceObjective(kSticker);
}

void GameManager::CompleteAllObjectives_Debug() {
  for (const LevelObjective& objective : _levelObjectives) {
    _objectiveProgress[objective.Type] = objective.Value;
    if (!IsObjectiveComplete(objective.Type)) continue;
    AnnounceObjective(objective.Type);
    LogCompletion(objective.Type);
  }
}

void GameManager::AnnounceObjective(eLevelObjectiveType type) {
  // Counted before the event, so listeners already see the new total.
  ++_numCompletedObjectives;
  _OnObjectiveComplete.Raise(type);
}

void GameManager::CalculateStarRating() {
  _starRating = 1;
  if (IsAllLettersCollected()) ++_starRating;
  // A level with no objectives earns this star too, as 0 >= 0. The rating runs from 1 to 3.
  if (_numCompletedObjectives >= std::ssize(_levelObjectives)) ++_starRating;
}

}  // namespace sandfin
