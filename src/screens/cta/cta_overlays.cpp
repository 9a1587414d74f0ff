/*
 * Carries out the player's answer to a call to action, and fills in the overlay that pays a
 * reward. CtaOverlay's buttons let one answer through per showing and pass it to Accept or
 * Decline, which end the overlay's flow and report the outcome.
 */
#include "screens/cta/cta_overlays.h"

#include "engine/platform/application.h"
#include "engine/text/text.h"
#include "framework/utility/game_extensions.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/project_analytics.h"
#include "game/profile/player_profile.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {

void CtaTarget::Accept(ScreenBase& overlay) const {
  // Called on both sides of the link but reports once, at the moment the target names. The
  // Instagram target keeps the default and reports before the overlay closes, while Orrinth
  // reports after the link was opened.
  const auto reportAt = [this](Report moment) {
    if (moment != report) return;
    ProjectAnalytics::OnCtaInteracted(analyticsId, /*interacted=*/true, /*closed=*/false);
  };
  reportAt(Report::First);
  overlay.EndFlow();
  Application::OpenUrl(Localised(linkKey));
  reportAt(Report::Last);
}

void CtaTarget::Decline(ScreenBase& overlay) const {
  overlay.EndFlow();
  ProjectAnalytics::OnCtaInteracted(analyticsId, /*interacted=*/false, /*closed=*/true);
}

void ScreenOverlayCTAHalvorn::Describe(Type<ScreenOverlayCTAHalvorn>& type) {
  CtaOverlay::Describe(type);
  type.Field("_titleText", &ScreenOverlayCTAHalvorn::_titleText)
      .Field("_molluscsText", &ScreenOverlayCTAHalvorn::_molluscsText);
}

void ScreenOverlayCTAHalvorn::OnShowScreen() {
  // The base call clears the last answer. Without it, the buttons would do nothing from the second
  // showing on.
  CtaOverlay::OnShowScreen();
  const auto& region = FrontEndManager::_pCurrentRegionData;
  GameExtensions::SetTextIfChanged(
      _titleText,
      ReplaceAll(Localised("CTA_HALVORN_TITLE"), "{X}", region ? region->GetRegionNameText() : ""));
  GameExtensions::SetTextIfChanged(_molluscsText, ToText(GameData::Current()._numMolluscsCTA));
}

// Runs before the link opens, and pays the same amount that OnShowScreen displays.
void ScreenOverlayCTAHalvorn::GrantReward() {
  PlayerProfile::AddMolluscs(GameData::Current()._numMolluscsCTA);
}

void ScreenOverlayAppOpenAd::Describe(Type<ScreenOverlayAppOpenAd>& type) {
  type.Base<ScreenBase>().Handler("OnBtnClose", &ScreenOverlayAppOpenAd::OnBtnClose);
}

}  // namespace sandfin
