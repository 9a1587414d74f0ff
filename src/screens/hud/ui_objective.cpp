/*
 * Fills the rows that tell a level's objectives. Ordinary rows come from a pool: they are
 * configured from the objective and then marked as met or not. The row for the level's word builds
 * itself on enabling, by laying out all its tiles and then lighting one for each letter already
 * collected.
 */
#include "screens/hud/ui_objective.h"

#include "engine/canvas/image.h"
#include "game/data/fish_collection_data.h"
#include "game/data/game_data.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {
namespace {

// Without a game manager no level counts as over, whatever the state says.
bool IsLevelOver() {
  return Hud::Game() && (GameManager::_pGameState == eGameState::LEVEL_COMPLETE ||
                         GameManager::_pGameState == eGameState::GAME_OVER);
}

/// What stands for "{X}" in the objective's sentence.
std::string Subject(const LevelObjective& objective) {
  // A sticker objective names its fish in the player's language; the others put in their number.
  if (objective.Type != eLevelObjectiveType::COMPLETE_STICKER) return ToText(objective.Value);
  return FishCollectionData::_pInstance()->GetNameLocalised(objective.FishType);
}

}  // namespace

void UIObjective::Describe(Type<UIObjective>& type) {
  type.Field("_objectiveText", &UIObjective::_objectiveText)
      .Field("_completeTick", &UIObjective::_completeTick)
      .Field("_uncompleteCross", &UIObjective::_uncompleteCross)
      .Field("_progressPanel", &UIObjective::_progressPanel)
      .Field("_progressText", &UIObjective::_progressText)
      .Field("_icon", &UIObjective::_icon)
      .Field("_icons", &UIObjective::_icons);
}

void UIObjective::ListLevelObjectives(Ref<TemplatePool> pool, Ref<RectTransform> root) {
  const Ref<GameManager> game = Hud::Game();
  if (!pool || !root || !game) return;
  // Clears the last listing first, or its rows would stay above the new ones.
  pool->ReturnAllToPool();
  for (const LevelObjective& objective : game->_pLevelObjectives()) {
    const Ref<UIObjective> row = Hud::AppendFromPool<UIObjective>(*pool, *root);
    if (!row) continue;
    row->Configure(objective, /*showProgress=*/true);
    row->MarkComplete(game->IsObjectiveComplete(objective.Type));
  }
}

void UIObjective::Configure(const LevelObjective& objective, bool showProgress) {
  // A type without text data leaves the sentence as the row last had it.
  if (const ObjectiveTextData* data = GameData::Current().GetObjectiveTextData(objective.Type)) {
    GameExtensions::SetTextIfChanged(_objectiveText,
                                     ReplaceAll(data->GetText(), "{X}", Subject(objective)));
  }
  // The type's number is the index into the icons, so a new type needs its icon at the same place.
  // A number past the end keeps the old sprite.
  const auto iconIndex = static_cast<std::size_t>(objective.Type);
  if (_icon && iconIndex < _icons.size()) _icon->SetSprite(_icons[iconIndex]);

  // A target of 1 needs no counter, as the tick says it all. With a target of 5 and 3 done, the
  // panel reads "3/5".
  const bool isCounted =
      objective.Type != eLevelObjectiveType::DISCOVER_AREA && objective.Value > 1;
  Extensions::SetActiveIfChanged(_progressPanel, showProgress && isCounted);
  const int progress = Hud::Game() ? Hud::Game()->GetObjectiveProgress(objective.Type) : 0;
  GameExtensions::SetTextIfChanged(_progressText, Format("{0}/{1}", progress, objective.Value));
}

void UIObjective::MarkComplete(bool isComplete) {
  Extensions::SetActiveIfChanged(_completeTick, isComplete);
  // During play an unmet objective shows neither mark, as it can still be met.
  Extensions::SetActiveIfChanged(_uncompleteCross, !isComplete && IsLevelOver());
}

void UIObjective::OnAllocatedFromPool() {
  // A reused row drops the marks of its last objective, so one that is configured but not marked
  // shows none.
  Extensions::SetActiveIfChanged(_completeTick, false);
  Extensions::SetActiveIfChanged(_uncompleteCross, false);
}

void UIObjectiveCollectLetters::Describe(Type<UIObjectiveCollectLetters>& type) {
  type.Field("_completeTick", &UIObjectiveCollectLetters::_completeTick)
      .Field("_completeCross", &UIObjectiveCollectLetters::_completeCross)
      .Field("_letterTemplatePool", &UIObjectiveCollectLetters::_letterTemplatePool)
      .Field("_letterRoot", &UIObjectiveCollectLetters::_letterRoot);
}

void UIObjectiveCollectLetters::OnEnable() {
  Hud::FillPool(_letterTemplatePool);
  const std::shared_ptr<LevelData>& level = FrontEndManager::_pCurrentLevelData;
  // Without a current level the word is empty and no tiles are laid out.
  _availableUILetters =
      UILetter::LayOut(level ? DecodeUtf8(level->Letters) : U"", _letterTemplatePool, _letterRoot);

  const Ref<GameManager> game = Hud::Game();
  for (const char32_t letter : game ? game->_pCollectedLetters() : U"") {
    // Each collected letter uses up one tile. With the word "SEA" and the letters "AS", tiles 2
    // and 0 light up and E stays open; a letter with no tile left is passed over.
    if (const auto tile = UILetter::TakeFirst(_availableUILetters, letter)) tile->OnCollected();
  }
  const bool isComplete = game && game->IsAllLettersCollected();
  Extensions::SetActiveIfChanged(_completeTick, isComplete);
  Extensions::SetActiveIfChanged(_completeCross, !isComplete && IsLevelOver());
}

void UIObjectiveCollectLetters::OnDisable() {
  Hud::ReturnAll(_letterTemplatePool);
  // The tiles belong to the pool again, so the list must not keep them for the next enabling.
  _availableUILetters.clear();
}

}  // namespace sandfin
