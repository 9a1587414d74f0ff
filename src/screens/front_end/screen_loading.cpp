/*
 * Covers a scene change, in one of two looks chosen by whether FrontEndManager says the app launch
 * flow is done. OnShowScreen picks the panels, empties the bar and takes the length of the wait
 * from FrontEndManager. OnFrame then fills the bar over that time and, after launch, brings up the
 * skip button. OnBtnSkip asks FrontEndManager to cut the wait short, and OnExitScreen gives the
 * sound back.
 */
#include "screens/front_end/screen_loading.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/render/pipeline.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/project_analytics.h"
#include "game/profile/player_profile.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

constexpr float kSecondsBeforeSkip = 2;

}  // namespace

void ScreenLoading::Describe(Type<ScreenLoading>& type) {
  type.Base<ScreenBase>()
      .Field("_tipText", &ScreenLoading::_tipText)
      .Field("_sharkImg", &ScreenLoading::_sharkImg)
      .Field("_tipPanel", &ScreenLoading::_tipPanel)
      .Field("_photoPanel", &ScreenLoading::_photoPanel)
      .Field("_company", &ScreenLoading::_company)
      .Field("_loadingBar", &ScreenLoading::_loadingBar)
      .Required("_skipBtn", &ScreenLoading::_skipBtn)
      .Handler("OnBtnSkip", &ScreenLoading::OnBtnSkip);
}

void ScreenLoading::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  const bool hasLaunched = FrontEndManager::_pHasDoneAppLaunchFlow;
  // The mute depends on the launch flag but the unmute in OnExitScreen does not, so the sound
  // comes back even if the flag changes while the screen is up.
  if (hasLaunched) TervaneAudio::MuteChannel(eMixerChannel::MASTER);
  if (!TervaneDataAssetRegistry::GetDataAsset<GameData>()) return;

  if (hasLaunched) ShowNextTip();
  Extensions::SetActiveIfChanged(_tipPanel, hasLaunched);
  Extensions::SetActiveIfChanged(_photoPanel, hasLaunched);
  Extensions::SetActiveIfChanged(_company, !hasLaunched);
  if (_loadingBar) {
    // Switches the bar's whole panel, not just the slider, so no empty frame is left on screen.
    _loadingBar->GetTransform().Parent()->Owner().SetActive(hasLaunched);
    _loadingBar->SetValue(0);
  }
  _loadingDelay = FrontEndManager::GetLoadingDelay();
  _hasSkipped = false;
  ResetSkipButton();
}

void ScreenLoading::ShowNextTip() {
  const LoadingScreenTips* tip = PlayerProfile::GetLoadingTip();
  if (!tip) return;
  ProjectAnalytics::OnShownLoadingScreenTip(tip->TipNode);
  GameExtensions::SetTextIfChanged(_tipText, tip->GetText());
  if (_sharkImg && tip->SharkImage) _sharkImg->SetSprite(tip->SharkImage);
}

void ScreenLoading::OnFrame() {
  ScreenBaseOf::OnFrame();
  // It is opaque from its first frame to the start of its exit, so the scene loaded behind it
  // need not be seen until then, and its first draws can be spread over the wait.
  if (IsOpen() && _pCanvas()) {
    if (const Ref<Camera> camera = _pCanvas()->ViewCamera()) Pipeline::CoverFrame(*camera);
  }
  if (_loadingBar) {
    // With a delay of 4 seconds, a frame of 0.02 seconds moves the bar by 0.005. A delay of zero
    // or less gives a step of 1, which fills the bar at once and avoids dividing by zero.
    const float step = _loadingDelay > 0 ? Time::Delta() / _loadingDelay : 1;
    _loadingBar->SetValue(MoveTowards(_loadingBar->Value(), 1, step));
  }
  // Stopping here after a skip keeps the button that OnBtnSkip hid from being switched on again by
  // the timer.
  if (_hasSkipped || !FrontEndManager::_pHasDoneAppLaunchFlow) return;
  _showSkipBtnTimer += Time::Delta();
  if (_showSkipBtnTimer > kSecondsBeforeSkip) Extensions::SetActiveIfChanged(_skipBtn, true);
}

void ScreenLoading::OnExitScreen() {
  ScreenBaseOf::OnExitScreen();
  TervaneAudio::UnMuteChannel(eMixerChannel::MASTER);
  ResetSkipButton();
}

// Runs on both show and exit, so each showing counts its two seconds from zero with the button
// hidden.
void ScreenLoading::ResetSkipButton() {
  _showSkipBtnTimer = 0;
  _skipBtn->SetActive(false);
}

void ScreenLoading::OnBtnSkip() {
  FrontEndManager::SkipLoadingDelay();
  _skipBtn->SetActive(false);
  _hasSkipped = true;
  if (_loadingBar) _loadingBar->SetValue(1);
}

}  // namespace sandfin
