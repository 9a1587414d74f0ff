/*
 * Runs a screen's show and exit as two mirrored paths: waiters are queued, a hook runs, tweeners
 * begin, and OnFrame polls them until it can complete the path. If no tweener takes part,
 * completion happens within the same call. `_tweenType` tells which path is under way, and
 * `_exitCount` lets a call notice that a hook has ended the screen beneath it. Waiters come in two
 * kinds, soft for the blocking tweeners and hard for all of them, and each list is emptied before
 * it is called.
 */
#include "ui/screens/screen_base.h"

#include <cctype>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/picture_preparation.h"
#include "engine/platform/display.h"
#include "services/localisation/tervane_localisation.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/screen_tweener.h"

namespace sandfin {

// Bundles a tweener's member pointers for one direction, so that the loops that begin, poll and
// force the end of tweens serve both show and exit.
struct ScreenBase::Direction {
  static const Direction kIn;
  static const Direction kOut;

  bool (IScreenTweener::*takesPart)() const;
  bool (IScreenTweener::*isBlocking)() const;
  bool (IScreenTweener::*isTweening)() const;
  void (IScreenTweener::*begin)();

  bool IsRunning(const Ref<IScreenTweener>& tweener) const {
    return tweener && std::invoke(takesPart, *tweener) && std::invoke(isTweening, *tweener);
  }
};

const ScreenBase::Direction ScreenBase::Direction::kIn{
    &IScreenTweener::_pIsAutoTweenIn, &IScreenTweener::_pIsAutoTweenInBlocking,
    &IScreenTweener::_pIsTweeningIn, &IScreenTweener::BeginAutoTweenIn};

const ScreenBase::Direction ScreenBase::Direction::kOut{
    &IScreenTweener::_pIsAutoTweenOut, &IScreenTweener::_pIsAutoTweenOutBlocking,
    &IScreenTweener::_pIsTweeningOut, &IScreenTweener::BeginAutoTweenOut};

namespace {

// Empty callbacks are dropped here, so TakeAndCall can call each entry unchecked and its result
// tells of real waiters.
void Add(std::vector<ScreenCallback>& callbacks, ScreenCallback callback) {
  if (callback) callbacks.push_back(std::move(callback));
}

/// False when there were none.
bool TakeAndCall(std::vector<ScreenCallback>& callbacks) {
  // The list is swapped out first, so a callback that queues another neither disturbs this loop
  // nor has the new one called in this round.
  const std::vector<ScreenCallback> taken = std::exchange(callbacks, {});
  for (const ScreenCallback& callback : taken) callback();
  return !taken.empty();
}

}  // namespace

void ScreenBase::Describe(Type<ScreenBase>& type) {
  type.Field("_canvas", &ScreenBase::_canvas)
      .Field("_guiScreenDepth", &ScreenBase::_guiScreenDepth)
      .Field("_isLayer", &ScreenBase::_isLayer)
      .Field("_isLocation", &ScreenBase::_isLocation)
      .Field("_isUseSecondaryRootCanvas", &ScreenBase::_isUseSecondaryRootCanvas)
      .Field("_isShowPreviousScreenWhileTweeningIn",
             &ScreenBase::_isShowPreviousScreenWhileTweeningIn)
      .Field("_screenSafeRect", &ScreenBase::_screenSafeRect)
      .Handler("EndTweenIn", &ScreenBase::EndTweenIn)
      .Handler("EndTweenOut", &ScreenBase::EndTweenOut);
}

void ScreenBase::OnCreate() {
  // Only a canvas looked up here takes the screen's depth; one that is already set keeps its own
  // sorting order.
  if (!_canvas) {
    _canvas = GetComponent<Canvas>();
    if (_canvas) _canvas->SetSortingOrder(_guiScreenDepth);
  }
  _panel = GetComponent<CanvasGroup>();
}

// Inactive tweeners are included because the first show gets here before the screen is activated.
// They are gathered only once, so a tweener added later takes no part. The flag goes up before the
// hook, so a show begun inside the hook does not initialise again.
void ScreenBase::Initialise() {
  _tweeners = GetComponentsInChildren<IScreenTweener>(/*includeInactive=*/true);
  _initialised = true;
  OnInitialise();
}

void ScreenBase::ShowScreen(Ref<ScreenFlow> screenFlow, bool isScreenTransition,
                            ScreenCallback onComplete) {
  if (!_initialised) Initialise();
  // A screen stays with its flow until an exit completes and clears `_screenFlow`. A show from
  // another flow, or from none, is refused before its `onComplete` is queued.
  if (_screenFlow && _screenFlow != screenFlow) {
    return Log::Error(
        "ShowScreen: '{}' already has a different screen flow set, ie already shown in a different "
        "flow!",
        Name());
  }
  _screenFlow = _screenFlowForNavigateEndFlow = screenFlow;
  if (screenFlow) screenFlow->NoteShown(*this);

  // The waiters are in place before any hook runs, since a hook may end this very show.
  Add(_onNextShowComplete.hard, std::move(onComplete));
  if (const ScreenCallback unblock = BlockFirstStage(isScreenTransition)) {
    Add(_onNextShowComplete.soft, unblock);
    CallOnNextExit(unblock);
  }

  if (!_isShowing) OnPrepareShow();
  // `_isShowing` could not tell this, since a hook may exit the screen and show it again, which
  // leaves the flag true. The count has then still moved on.
  const int exitsBefore = _exitCount;
  const bool wasShowing = std::exchange(_isShowing, true);
  // With the next line, the log says what was on screen when, for a report or a measurement.
  if (!wasShowing) Log::Info("[ScreenBase] Showing {}", GetType().Name());
  _isVisible = true;
  Owner().SetActive(true);
  OnShowScreen();
  if (_exitCount != exitsBefore) return;

  // A repeated show, or one whose hook has begun an exit, completes at once, so its waiters are
  // not left hanging. The order of the tests matters: BeginTweens starts tweens, so it must come
  // last.
  if (wasShowing || IsExiting() || !BeginTweens(Direction::kIn)) return OnScreenShowComplete();
  _tweenType = ScreenTweenType::TweenIn;
}

void ScreenBase::ExitScreen(bool isScreenTransition, bool isForceExitImmediate,
                            ScreenCallback onComplete) {
  // Both kinds of waiter are queued before the hook, which may itself carry the exit to its end.
  CallOnNextExit(std::move(onComplete));
  Add(_onNextExitComplete.soft, BlockFirstStage(isScreenTransition));

  const int exitsBefore = _exitCount;
  OnExitScreen();
  if (_exitCount != exitsBefore) return;

  // An exit without tweens still goes through completion, so `onComplete` is called even for a
  // screen that was not showing.
  if (isForceExitImmediate || !_isShowing || !BeginTweens(Direction::kOut)) {
    return OnScreenExitComplete();
  }
  _tweenType = ScreenTweenType::TweenOut;
}

void ScreenBase::CancelShowScreen() {
  if (!_isVisible) return;
  // Without this the callbacks of the cancelled show would be called by the next one. Exit waiters
  // stay, and the forced exit calls them.
  _onNextShowComplete = {};
  ExitScreen(/*isScreenTransition=*/false, /*isForceExitImmediate=*/true);
}

void ScreenBase::CallOnNextExit(ScreenCallback callback) {
  Add(_onNextExitComplete.hard, std::move(callback));
}

// Holds back the second stage of the flow's transition and returns the callback that lets it go.
// The result is empty, and nothing is held, outside a transition, without a flow or once the first
// stage is over. The callback keeps a reference to the flow's transition.
ScreenCallback ScreenBase::BlockFirstStage(bool isScreenTransition) const {
  if (!isScreenTransition || !_screenFlow) return {};
  ScreenTransition& transition = _screenFlow->_pTransitionManager();
  if (!transition._pIsInFirstStage()) return {};
  transition.BlockSecondStage();
  return transition.OnceInThisStage([&transition] { transition.UnblockSecondStage(); });
}

// False means that no tweener takes part, which has the caller complete the show or exit itself.
bool ScreenBase::BeginTweens(const Direction& direction) {
  bool hasBegun = false;
  for (const Ref<IScreenTweener>& tweener : _tweeners) {
    if (!tweener || !std::invoke(direction.takesPart, *tweener)) continue;
    std::invoke(direction.begin, *tweener);
    hasBegun = true;
  }
  return hasBegun;
}

bool ScreenBase::IsAnyTweening(const Direction& direction, bool blockingOnly) const {
  return std::ranges::any_of(_tweeners, [&](const Ref<IScreenTweener>& tweener) {
    return direction.IsRunning(tweener) &&
           (!blockingOnly || std::invoke(direction.isBlocking, *tweener));
  });
}

void ScreenBase::ForceEndTweens(const Direction& direction) {
  for (const Ref<IScreenTweener>& tweener : _tweeners) {
    if (direction.IsRunning(tweener)) tweener->ForceEndTween();
  }
}

void ScreenBase::OnFrame() {
  FitSafeArea();
  if (!_pIsTweening()) return;

  const Direction& direction = IsExiting() ? Direction::kOut : Direction::kIn;
  if (!IsAnyTweening(direction, /*blockingOnly=*/false))
    return IsExiting() ? EndTweenOut() : EndTweenIn();
  // Soft completion can come ahead of the end only here. With a blocking tweener of 0.2 s and
  // another of 0.5 s, the soft waiters are called once the first has ended and the hard ones after
  // the second. Only the direction that goes first in the flow's order does this; the other calls
  // its soft waiters at full completion. Later frames find the list empty, so the hook does not
  // run again.
  if (!_screenFlow || IsAnyTweening(direction, /*blockingOnly=*/true)) return;

  using EOrder = ScreenTransition::EOrder;
  const EOrder order = _screenFlow->_pTransitionManager()._pOrder();
  if (IsExiting() && order == EOrder::OUT_IN) return CheckSoftExit();
  if (!IsExiting() && order == EOrder::IN_OUT) return CheckSoftShow();
}

void ScreenBase::EndTweenIn() {
  // Also reachable by name as a handler, so a call outside a tween-in is refused rather than
  // completing the show twice.
  if (_tweenType != ScreenTweenType::TweenIn) {
    return Log::Error("[ScreenBase] EndTweenIn - Tween state = {}", _tweenType);
  }
  _tweenType = ScreenTweenType::Idle;
  OnScreenShowComplete();
}

void ScreenBase::EndTweenOut() {
  if (!IsExiting()) return Log::Error("[ScreenBase] EndTweenOut - Tween state = {}", _tweenType);
  // Idle comes before completion, so that callbacks do not find the screen still exiting.
  _tweenType = ScreenTweenType::Idle;
  OnScreenExitComplete();
}

void ScreenBase::OnShowScreen() {
  _pOnShowScreen.Raise();
  FitSafeArea();
}

void ScreenBase::OnExitScreen() { _pOnExitScreen.Raise(); }

// Ends any tween-in still running, as after a repeated show, then calls the hard waiters and such
// soft ones as OnFrame has not called already.
void ScreenBase::OnScreenShowComplete() {
  ForceEndTweens(Direction::kIn);
  Log::Info("[ScreenBase] Shown {}", GetType().Name());
  TakeAndCall(_onNextShowComplete.hard);
  CheckSoftShow();
  _pOnShowComplete.Raise();
}

void ScreenBase::OnScreenExitComplete() {
  ForceEndTweens(Direction::kOut);
  // The screen is back at rest before the event and the callbacks, so these can show it again,
  // even in another flow.
  _isVisible = _isShowing = _isManualShow = false;
  _screenFlow = nullptr;
  _tweenType = ScreenTweenType::Idle;
  ++_exitCount;

  // What the callbacks themselves begin waits for the next exit, not for this one.
  Waiters waiters = std::exchange(_onNextExitComplete, {});
  Owner().SetActive(false);
  // A closed screen's pictures would otherwise stay in the driver until the next scene.
  ReleasePictures();
  _pOnExitComplete.Raise();
  TakeAndCall(waiters.hard);
  if (TakeAndCall(waiters.soft)) OnScreenSoftExitComplete();
}

void ScreenBase::CheckSoftShow() {
  if (TakeAndCall(_onNextShowComplete.soft)) OnScreenSoftShowComplete();
}

void ScreenBase::CheckSoftExit() {
  if (TakeAndCall(_onNextExitComplete.soft)) OnScreenSoftExitComplete();
}

Rect ScreenBase::GetScreenSpaceSafeArea() const { return Display::SafeArea(); }

void ScreenBase::FitSafeArea() {
  // Called each frame, but sets the anchors only when the area has changed. They are fractions of
  // the display: on 1000 by 2000 pixels, an area from (0, 100) to (1000, 1900) gives (0, 0.05) and
  // (1, 0.95).
  if (!_screenSafeRect) return;
  const Rect area = GetScreenSpaceSafeArea();
  if (std::exchange(_lastSafeArea, area) == area) return;
  const Vec2 display(Display::Size());
  _screenSafeRect->SetAnchors(area.Min() / display, area.Max() / display);
}

float ScreenBase::_pAlpha() const { return _panel ? _panel->alpha : 1; }

void ScreenBase::_pAlpha(float alpha) {
  if (_panel) _panel->alpha = alpha;
}

void ScreenBase::_pDepth(int depth) {
  // An unchanged depth raises no event, which spares the listeners a needless sort.
  if (std::exchange(_guiScreenDepth, depth) == depth) return;
  if (_canvas) _canvas->SetSortingOrder(depth);
  _pOnScreenDepthChanged.Raise(*this);
}

std::string ScreenBase::Localise(const std::string& key) {
  const std::string text = Localised(key);
  return text.empty() ? key : text;
}

Color ScreenBase::GetColourFromArray(std::span<const Color> colours, float decimalProgress) {
  if (colours.size() < 2) {
    Log::Info("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
    return kWhite;
  }
  // Written as a negation so that NaN gives white too, as does 1 or more.
  if (!(decimalProgress < 1)) return kWhite;
  // With three colours, 0.5 gives 1.5, halfway from the second to the third; 0.9 gives 2.7, 70% of
  // the way from the third back to the first. The remainders make that wrap, and cover a product
  // that rounds up to the size. Negative progress counts as 0.
  const float along = std::max(decimalProgress, 0.0F) * static_cast<float>(colours.size());
  const auto index = static_cast<std::size_t>(along);
  return Lerp(colours[index % colours.size()], colours[(index + 1) % colours.size()],
              along - std::floor(along));
}

// Each character after the first that is not a lower-case letter gets a space before it, digits
// included: "level12" becomes "Level 1 2". Empty input gives an empty string.
std::string ScreenBase::formatCamelCaseForDebug(std::string_view camelCase) {
  std::string words = ToUpper(camelCase.substr(0, 1));
  for (const char c : camelCase.substr(words.size())) {
    // The cast is needed because islower is undefined for negative values, which a plain char may
    // hold.
    if (!std::islower(static_cast<unsigned char>(c))) words += ' ';
    words += c;
  }
  return words;
}

}  // namespace sandfin
