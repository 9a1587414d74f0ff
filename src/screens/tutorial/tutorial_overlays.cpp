/*
 * Fills a tip and closes it, by its button or by a timer. `Configure` sets the content and starts
 * the timer, `OnFrame` runs it down, and both ways out meet in `TryEndFlow`.
 */
#include "screens/tutorial/tutorial_overlays.h"

#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"

namespace sandfin {

void ScreenOverlayFtue::Describe(Type<ScreenOverlayFtue>& type) {
  type.Base<ScreenBase>();
  type.Field("_text", &ScreenOverlayFtue::_text);
  type.Field("_panelRect", &ScreenOverlayFtue::_panelRect);
  type.Field("_panelTopPos", &ScreenOverlayFtue::_panelTopPos);
  type.Field("_panelMidPos", &ScreenOverlayFtue::_panelMidPos);
  type.Field("_timedLevelIcon", &ScreenOverlayFtue::_timedLevelIcon);
  type.Handler("OnBtnClose", &ScreenOverlayFtue::OnBtnClose);
}

void ScreenOverlayFtue::Configure(const std::string& text, bool isTimedLevel, bool isTopPos,
                                  float timeout) {
  GameExtensions::SetTextIfChanged(_text, text);
  if (_panelRect) _panelRect->SetAnchoredPosition(isTopPos ? _panelTopPos : _panelMidPos);
  Extensions::SetActiveIfChanged(_timedLevelIcon, isTimedLevel);
  _timeoutTimer = timeout;
}

// Testing the timer before and after the step makes it end the tip just once: 0.01 s left less a
// frame of 0.02 s gives -0.01, and the next frame returns early. A timeout of 0 never passes the
// first test.
void ScreenOverlayFtue::OnFrame() {
  ScreenBase::OnFrame();
  if (_timeoutTimer <= 0) return;
  _timeoutTimer -= Time::Delta();
  if (_timeoutTimer <= 0) TryEndFlow();
}

void ScreenOverlayMiniMapFtue::Describe(Type<ScreenOverlayMiniMapFtue>& type) {
  type.Base<ScreenBase>();
  type.Handler("OnBtnClose", &ScreenOverlayMiniMapFtue::OnBtnClose);
}

}  // namespace sandfin
