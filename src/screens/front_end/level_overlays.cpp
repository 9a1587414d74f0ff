/*
 * Runs three pop-ups of the front end: the level start, the fact card and the notice that the
 * endless mode is locked. The level start and the notice read their content from the game's state
 * each time they are shown, while the fact card is handed its content by the caller. The level
 * start also borrows its objective rows from a pool, from OnShowScreen until the exit is complete.
 */
#include "screens/front_end/level_overlays.h"

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/text/text.h"
#include "framework/pools/template_pool.h"
#include "framework/utility/game_extensions.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "screens/front_end/ui_region_selector.h"
#include "screens/hud/ui_objective.h"

namespace sandfin {

void ScreenOverlayLevelStart::Describe(Type<ScreenOverlayLevelStart>& type) {
  type.Base<ScreenBase>()
      .Field("_objectivesRoot", &ScreenOverlayLevelStart::_objectivesRoot)
      .Field("_templatePool", &ScreenOverlayLevelStart::_templatePool)
      .Field("_levelText", &ScreenOverlayLevelStart::_levelText)
      .Field("_molluscBonusText", &ScreenOverlayLevelStart::_molluscBonusText)
      .Handler("OnBtnPlay", &ScreenOverlayLevelStart::OnBtnPlay)
      .Handler("OnBtnClose", &ScreenOverlayLevelStart::OnBtnClose);
}

void ScreenOverlayLevelStart::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  // Done once at registration, so the pool is ready before the first showing takes rows from it.
  if (_templatePool) _templatePool->Initialize();
}

void ScreenOverlayLevelStart::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  GameExtensions::SetTextIfChanged(_levelText,
                                   Format("LEVEL {0}", FrontEndManager::_pDisplayLevel));
  // Without a current level, the bonus text is left as it is.
  if (const auto& level = FrontEndManager::_pCurrentLevelData) {
    GameExtensions::SetTextIfChanged(_molluscBonusText, ToText(level->MolluscBonus));
  }
  if (_objectivesRoot && _templatePool) ListObjectives();
}

// Adds one pooled row per objective and clears nothing first, so it counts on OnScreenExitComplete
// having returned the earlier rows. Needs both the root and the pool, which the caller checks.
void ScreenOverlayLevelStart::ListObjectives() {
  for (const LevelObjective& objective : GameData::Current().GetObjectivesDataForSelectedLevel()) {
    const Ref<SceneObject> row =
        _templatePool->AllocateFromPool(_objectivesRoot->Position(), kNoRotation, _objectivesRoot);
    // A row that the pool could not supply, or that has no UIObjective, is passed over, and the
    // others are still filled.
    if (const auto view = row ? row->GetComponent<UIObjective>() : nullptr) {
      view->Configure(objective, false);
    }
  }
}

void ScreenOverlayLevelStart::OnScreenExitComplete() {
  ScreenBaseOf::OnScreenExitComplete();
  // Returned only when the exit is complete, so the rows stay visible while the overlay leaves. If
  // they were not returned, a level with three objectives would list six at the next showing.
  if (_templatePool) _templatePool->ReturnAllToPool();
}

void ScreenOverlayLevelStart::OnBtnPlay() {
  // The level starts only if the flow could be ended, so a press that TryEndFlow refuses has no
  // effect.
  if (TryEndFlow()) FrontEndManager::OnPlayButtonPressed();
}

void ScreenOverlayLevelStart::OnBtnClose() { TryEndFlow(); }

void ScreenOverlayFactoid::Describe(Type<ScreenOverlayFactoid>& type) {
  type.Base<ScreenBase>()
      .Field("_factoidTitleText", &ScreenOverlayFactoid::_factoidTitleText)
      .Field("_factoidText", &ScreenOverlayFactoid::_factoidText)
      .Field("_factoidImage", &ScreenOverlayFactoid::_factoidImage)
      .Field("_scrollRect", &ScreenOverlayFactoid::_scrollRect)
      .Handler("OnBtnClose", &ScreenOverlayFactoid::OnBtnClose);
}

// Can also be called while the card is up: the content is then replaced in place, and no second
// showing is asked for.
void ScreenOverlayFactoid::ConfigureAndShow(std::string title, std::string text,
                                            std::shared_ptr<Sprite> image) {
  GameExtensions::SetTextIfChanged(_factoidTitleText, std::move(title));
  GameExtensions::SetTextIfChanged(_factoidText, std::move(text));
  if (_factoidImage) _factoidImage->SetSprite(std::move(image));
  // The card is reused, so the place to which the last fact was scrolled would otherwise carry
  // over to this one.
  if (_scrollRect) _scrollRect->SetNormalizedPosition({0, 1});
  // Asked for once it has its picture, the card waits for it to be drawn.
  if (!_pIsShowing()) ShowPopupOverlay(this);
}

void ScreenOverlayFactoid::OnBtnClose() { TryEndFlow(); }

void ScreenOverlayEndlessModeLocked::Describe(Type<ScreenOverlayEndlessModeLocked>& type) {
  type.Base<ScreenBase>()
      .Field("_levelProgressText", &ScreenOverlayEndlessModeLocked::_levelProgressText)
      .Handler("OnBtnClose", &ScreenOverlayEndlessModeLocked::OnBtnClose);
}

void ScreenOverlayEndlessModeLocked::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  // Reports on REGION_1 whichever region is selected.
  GameExtensions::SetTextIfChanged(_levelProgressText, RegionProgressText(eMapRegion::REGION_1));
}

void ScreenOverlayEndlessModeLocked::OnBtnClose() { TryEndFlow(); }

}  // namespace sandfin
