/*
 * Keeps the registered screens and hands out the flows that show them: one main flow taken from
 * the pool at the start, and one more for each pop-up until that flow ends. Registration is
 * batched, and the end of a batch orders the screens' transforms by depth. When a flow changes its
 * screen, the active flows are sorted from bottom to top, and the current screen and the location
 * are derived from that order. The back key and the searches through active screens rely on the
 * same list.
 */
#include "ui/screens/screen_facade.h"

#include "engine/canvas/canvas.h"
#include "engine/core/sort.h"
#include "engine/render/camera.h"
#include "framework/utility/collection_extensions.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_flow.h"

namespace sandfin {

void ScreenFacade::Describe(Type<ScreenFacade>& type) {
  type.Base<InitializationObject>()
      .Field("_guiMainCanvas", &ScreenFacade::_guiMainCanvas)
      .Field("_guiUICamera", &ScreenFacade::_guiUICamera)
      .Field("_secondaryCanvas", &ScreenFacade::_secondaryCanvas)
      .Field("_screenFlowCountMax", &ScreenFacade::_screenFlowCountMax);
}

Task<> ScreenFacade::Initialize() {
  // Comes before the screens are registered, so that their hooks can already reach the facade.
  Facades<ScreenFacade>::Register(this);
  ScreenBase::_pOnScreenDepthChanged.Subscribe(this, &ScreenFacade::OnScreenDepthChanged);
  BackButtonHandler::_pOnDeviceBackButtonPressed.Subscribe(
      this, &ScreenFacade::OnDeviceBackButtonPressed);

  _screenFlowPool.emplace(_screenFlowCountMax, [this] {
    const auto flow = std::make_shared<ScreenFlow>();
    // Subscribed where the flow is made, so taking it from the pool again adds no second
    // subscription.
    flow->_pOnScreenChanged.Subscribe(this, &ScreenFacade::OnScreenChanged);
    return flow;
  });
  _mainScreenFlow = _screenFlowPool->Allocate();
  if (_mainScreenFlow) _activeScreenFlows = {_mainScreenFlow};
  Owner().KeepAcrossScenes();

  // RegisterScreen opens a batch of its own inside this one. The outer batch puts off the sort and
  // OnNewScreensRegistered until all the screens are in, instead of running them after each.
  BeginRegisteringScreens();
  for (const auto& screen : GetComponentsInChildren<ScreenBase>(/*includeInactive=*/true)) {
    RegisterScreen(*screen);
  }
  EndRegisteringScreens();
  co_return;
}

Ref<ScreenBase> ScreenFacade::LoadScreenTemplate(Ref<ScreenBase> template_) {
  Ref<Canvas> canvas = _guiMainCanvas;
  if (template_->_pIsUseSecondaryRootCanvas()) {
    if (!_secondaryCanvas) Log::Error("[ScreenFacade] No secondary canvas");
    // Falls back to the main canvas after the error; with no canvas at all, the facade's own
    // transform becomes the parent.
    canvas = _secondaryCanvas ? _secondaryCanvas : canvas;
  }

  SceneObject& original = template_->Owner();
  const bool wasActive = original.IsActiveSelf();
  // Switched off for the copying, so that the copy starts inactive and its OnRegisterScreen runs
  // before its OnCreate. The template then gets its former state back.
  original.SetActive(false);
  const Ref<ScreenBase> screen =
      Instantiate(template_, {.parent = canvas ? canvas->GetTransform() : GetTransform()});
  original.SetActive(wasActive);

  // FindScreen compares names, so the copy must carry the template's to be found by it.
  screen->Owner().SetName(original.Name());
  screen->GetTransform().SetLocalScale(Vec3(1));
  RegisterScreen(*screen);
  screen->Owner().SetActive(false);
  return screen;
}

void ScreenFacade::RegisterScreen(ScreenBase& screen) {
  BeginRegisteringScreens();
  ListExtensions::SafeAdd(_screens, screen);
  // The first screen of a type keeps the entry. A second one is logged as an error, yet stays in
  // `_screens` and is registered all the same.
  if (_screenSingletons.try_emplace(&screen.GetType(), screen).first->second != Ref(&screen)) {
    Log::Error("[ScreenFacade] Different {} singleton already registered!",
               screen.GetType().FullName());
  }
  screen.RegisterScreen();
  _pOnRegisterScreen.Raise(screen);
  EndRegisteringScreens();
}

void ScreenFacade::OnRegistrationBatchEnd() {
  RefreshScreenOrder(_screens);
  // Runs over a copy, since a hook may register further screens and so change the list.
  for (const Ref<ScreenBase>& screen : std::vector(_screens)) {
    if (screen) screen->OnNewScreensRegistered();
  }
}

void ScreenFacade::OnScreenDepthChanged(ScreenBase&) {
  // Inside a batch the sort can wait, as the end of the batch does it anyway.
  if (!_screenRegistrationJobs._pHasJobs()) RefreshScreenOrder(_screens);
}

// The list is taken by value, so dropping nulls and sorting leave `_screens` in its own order. The
// sort is stable: depths 5, 0, 5 give the sibling indices 1, 0, 2, and equal depths keep the order
// they came in.
void ScreenFacade::RefreshScreenOrder(std::vector<Ref<ScreenBase>> screens) {
  std::erase(screens, nullptr);
  StableSortBy(screens, [](const auto& screen) { return screen->_pDepth(); });
  for (int i = 0; i < std::ssize(screens); ++i) screens[i]->GetTransform().SetSiblingIndex(i);
}

ScreenFlow* ScreenFacade::MainFlowFor(const char* operation) const {
  if (!_mainScreenFlow) Log::Error("ScreenFacade: {}: Null _mainScreenFlow", operation);
  return _mainScreenFlow.get();
}

Ref<ScreenFlow> ScreenFacade::_pMainScreenFlow() const { return _mainScreenFlow.get(); }

void ScreenFacade::ShowScreen(Ref<ScreenBase> screen, bool doClearHistory,
                              bool doAddCurrentScreenToHistory, ScreenCallback onComplete) {
  if (ScreenFlow* flow = MainFlowFor("ShowScreen")) {
    flow->ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
  }
}

void ScreenFacade::ShowScreen(const std::string& screenName, bool doClearHistory,
                              bool doAddCurrentScreenToHistory, ScreenCallback onComplete) {
  if (screenName.empty()) return;
  const Ref<ScreenBase> screen = FindScreen(screenName);
  if (!screen) return Log::Error("ScreenFacade: Failed to find screen: {}", screenName);
  ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFacade::ShowPreviousScreen(ScreenCallback onComplete) {
  if (ScreenFlow* flow = MainFlowFor("ShowPreviousScreen"))
    flow->ShowPreviousScreen(std::move(onComplete));
}

void ScreenFacade::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory,
                                ScreenCallback onComplete) {
  if (ScreenFlow* flow = MainFlowFor("ShowNoScreen")) {
    flow->ShowNoScreen(doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
  }
}

void ScreenFacade::ShowPopupOverlay(Ref<ScreenBase> screen, ScreenCallback onShowComplete,
                                    ScreenCallback onFlowEnd) {
  constexpr const char* kTag = "ScreenFacade: ShowPopupOverlay:";
  if (!screen) return Log::Warning("{} Null screen", kTag);
  if (screen->_pIsShowing()) return Log::Warning("{} Screen already showing: {}", kTag, screen);
  // One that waits for its pictures is as good as shown in the flow that waits.
  if (screen->_pScreenFlow() || screen->IsAwaitingPictures()) {
    return Log::Warning("{} Screen already assigned to screen flow: {}", kTag, screen);
  }
  const Flow flow = _screenFlowPool ? _screenFlowPool->Allocate() : nullptr;
  if (!flow) return Log::Error("{} Failed to create new flow", kTag);

  flow->Reset();
  // The flow owns this event and the event owns the handler, so a shared pointer here would be a
  // cycle that keeps the flow alive. The local `ended` holds it instead until it is back in the
  // pool.
  flow->_pOnEnd.Subscribe(this, [this, weakFlow = std::weak_ptr(flow), onFlowEnd] {
    const Flow ended = weakFlow.lock();
    ended->_pOnEnd.Clear();
    // Called before the flow is freed, so a pop-up opened from here gets a different flow.
    if (onFlowEnd) onFlowEnd();
    std::erase(_activeScreenFlows, ended);
    _screenFlowPool->Free(ended);
  });
  // Must precede ShowScreen, which may change the screen within the call: OnScreenChanged looks
  // only at active flows.
  ListExtensions::SafeAdd(_activeScreenFlows, flow);
  flow->ShowScreen(screen, false, true, std::move(onShowComplete));
}

void ScreenFacade::OnScreenChanged() {
  StableSortBy(_activeScreenFlows, [this](const Flow& flow) {
    const Ref<ScreenBase> screen = flow->_pCurrentScreen();
    // False sorts before true, so the main flow comes first whatever its depth, then the others by
    // depth, and those without a screen last. A main screen of depth 50 thus stays below pop-ups
    // of 10 and 30.
    return std::tuple(flow != _mainScreenFlow, !screen, screen ? screen->_pDepth() : 0);
  });

  Ref<ScreenBase> topmost;
  // The flows run from bottom to top, so the last screen that is not a layer wins.
  for (const Ref<ScreenBase>& screen : PresentedScreens()) {
    if (!screen->_pIsLayer()) topmost = screen;
  }
  if (std::exchange(_currentScreen, topmost) != topmost) _pOnCurrentScreenChanged.Raise();
  RefreshLocation();
}

void ScreenFacade::RefreshLocation() {
  std::vector<std::string> names;
  for (const Ref<ScreenBase>& screen : PresentedScreens()) {
    if (screen->_pIsLocation()) names.push_back(screen->Name());
  }
  // Joined from bottom to top: a pop-up "Shop" over the screen "Map" gives "Map.Shop".
  const std::string location = Join(names, ".");
  // Before the first refresh there is no value at all, so even an empty location counts as a
  // change then, with "" as the previous one.
  if (location == _currentLocation) return;
  _previousLocation = std::exchange(_currentLocation, location).value_or("");
  _pOnCurrentLocationChanged.Raise();
}

// Gives the flows' current screens in flow order and leaves out nulls, so callers use the entries
// unchecked. Being a new list, it also stays intact while an action shows or ends screens.
std::vector<Ref<ScreenBase>> ScreenFacade::PresentedScreens() const {
  std::vector<Ref<ScreenBase>> screens;
  for (const Flow& flow : _activeScreenFlows) {
    if (flow->_pCurrentScreen()) screens.push_back(flow->_pCurrentScreen());
  }
  return screens;
}

void ScreenFacade::OnDeviceBackButtonPressed(bool& isHandled) {
  // Only the topmost screen and its layers are asked; the screens of lower flows do not get the
  // key.
  if (_currentScreen) _currentScreen->NotifyDeviceBackButtonPressed(isHandled);
}

Ref<ScreenBase> ScreenFacade::FindScreen(const std::string& screenName) const {
  for (const Ref<ScreenBase>& screen : _screens) {
    if (screen && screen->Name() == screenName) return screen;
  }
  return nullptr;
}

Ref<ScreenBase> ScreenFacade::FindActiveScreen(const ScreenBase::Predicate& pred) const {
  if (!pred) return nullptr;
  for (const Ref<ScreenBase>& screen : PresentedScreens()) {
    // The search goes from the bottom up, so a match in the main flow comes before one in a
    // pop-up.
    if (const Ref<ScreenBase> found = screen->FindLayer(/*includeSelf=*/true, pred)) return found;
  }
  return nullptr;
}

void ScreenFacade::ForEachActiveScreen(const ScreenBase::Action& action) const {
  for (const Ref<ScreenBase>& screen : PresentedScreens()) screen->ForEachLayer(true, action);
}

bool ScreenFacade::IsScreenOnTop(const ScreenBase& screen) const {
  // The sort puts the top flow last. A layer shown by its screen shares that screen's flow and so
  // counts as on top with it.
  return screen._pScreenFlow() && screen._pScreenFlow().Get() == _activeScreenFlows.back().get();
}

bool ScreenFacade::_pIsAnyScreenTweening() const {
  return std::ranges::any_of(_activeScreenFlows, &ScreenFlow::_pIsTransitioning);
}

std::optional<Vec3> ScreenFacade::ScreenToCanvasWorldPoint(Vec2 screenPoint) const {
  return ScreenToCanvasWorldPoint(screenPoint, _guiMainCanvas);
}

std::optional<Vec3> ScreenFacade::ScreenToCanvasWorldPoint(Vec2 screenPoint,
                                                           Ref<Canvas> canvas) const {
  // Without a canvas or camera, or when the pixel has no point on the canvas, there is no value.
  // Otherwise the pixel becomes a local point at depth 0, which is then taken to world space.
  if (!canvas || !_guiUICamera) return std::nullopt;
  const std::optional<Vec2> local = canvas->GetRect().PixelToLocal(screenPoint, _guiUICamera);
  if (!local) return std::nullopt;
  return canvas->GetRect().TransformPoint({*local, 0});
}

}  // namespace sandfin
