/*
 * Keeps a screen's layers, shows and exits them when they are added or removed, and passes
 * navigation to the flow of the latest show. Hooks and actions called from these loops may change
 * the layer list, so such loops run over a copy or by index.
 */
#include "engine/canvas/picture_preparation.h"
#include "framework/flow/job_counter.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

namespace sandfin {

bool ScreenBase::HasLayer(const ScreenBase& layer) const {
  return std::ranges::find(_layers, layer.InstanceId(), &Ref<ScreenBase>::Id) != _layers.end();
}

bool ScreenBase::Holds(const ScreenBase& screen) const {
  const auto holds = [&](const Ref<ScreenBase>& layer) { return layer && layer->HasLayer(screen); };
  return &screen == this || HasLayer(screen) || std::ranges::any_of(_layers, holds);
}

bool ScreenBase::PreparePictures() {
  // The screen's own set-up goes first, as it may change its layers.
  const auto isReady = [](ScreenBase& screen) {
    // A screen already showing counts as ready and is not set up again, which would change it in
    // plain view.
    if (screen._isShowing) return true;
    screen.OnPrepareShow();
    return sandfin::PreparePictures(screen.GetTransform());
  };
  bool areReady = isReady(*this);
  for (const Ref<ScreenBase>& layer : std::vector(_layers)) {
    // `&=` always evaluates its right side, so every layer starts drawing even when an earlier one
    // is not ready; `&&` would stop at the first.
    if (layer) areReady &= isReady(*layer);
  }
  return areReady;
}

void ScreenBase::ReleasePictures() { sandfin::ReleasePictures(GetTransform()); }

void ScreenBase::AddLayer(Ref<ScreenBase> layer) {
  if (!layer) return;
  // A layer already on the list is not added twice, but is still shown if it is hidden while the
  // screen is open.
  if (!HasLayer(*layer)) _layers.push_back(layer);
  // A screen on its way out takes no new layer up with it: nothing would take that one down.
  if (IsOpen() && !layer->_isShowing) layer->ShowScreen(_screenFlow, /*isScreenTransition=*/false);
}

void ScreenBase::RemoveLayer(Ref<ScreenBase> layer) {
  if (!layer || !HasLayer(*layer)) return;
  // The exit may tween, and the layer leaves the list at once all the same; it then finishes on
  // its own.
  if (_isShowing && layer->_isShowing) layer->ExitScreen(false, false);
  std::erase(_layers, layer);
}

void ScreenBase::RemoveAllLayers() {
  for (const Ref<ScreenBase>& layer : std::vector(_layers)) RemoveLayer(layer);
  // Drops the null entries, which RemoveLayer passes over.
  _layers.clear();
}

void ScreenBase::SetLayers(std::span<const Ref<ScreenBase>> layers) {
  // Copied first because the span may view `_layers` itself, which the next call empties.
  const std::vector wanted(layers.begin(), layers.end());
  RemoveAllLayers();
  for (const Ref<ScreenBase>& layer : wanted) AddLayer(layer);
}

void ScreenBase::ForEachLayer(bool includeSelf, const Action& action, const Predicate& layerMatch) {
  if (!action) return;
  if (includeSelf) action(*this);
  // The size is read again each round, so a layer added by the action is visited too. The Ref is
  // copied because such an addition may reallocate the vector.
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    const Ref<ScreenBase> layer = _layers[i];
    if (layer && (!layerMatch || layerMatch(*layer))) action(*layer);
  }
}

std::shared_ptr<JobCounter> ScreenBase::ForEachLayerAsync(bool includeSelf,
                                                          const AsyncAction& asyncAction,
                                                          ScreenCallback onComplete,
                                                          const Predicate& layerMatch) {
  // The counter is shared with each `done`, so it lives until the last of them is gone, even if
  // the caller drops the result.
  const auto jobs = std::make_shared<JobCounter>(std::move(onComplete));
  const Action start = [&](ScreenBase& screen) {
    jobs->BeginJob();
    asyncAction(screen, [jobs] { jobs->EndJob(); });
  };
  // This extra job spans the loop. Without it, a first action that calls `done` at once would
  // bring the count from 1 to 0 and complete before the other layers had started. It also makes an
  // empty action or no match complete straight away.
  jobs->BeginJob();
  if (asyncAction) ForEachLayer(includeSelf, start, layerMatch);
  jobs->EndJob();
  return jobs->_pHasJobs() ? jobs : nullptr;
}

Ref<ScreenBase> ScreenBase::FindLayer(bool includeSelf, const Predicate& pred) {
  if (includeSelf && (!pred || pred(*this))) return this;
  for (const Ref<ScreenBase>& layer : _layers) {
    if (layer && (!pred || pred(*layer))) return layer;
  }
  return nullptr;
}

void ScreenBase::NotifyDeviceBackButtonPressed(bool& isHandled) {
  ForEachLayer(
      /*includeSelf=*/true,
      [&](ScreenBase& screen) {
        // The walk goes on after the key is handled, but the flag keeps the remaining layers from
        // being asked.
        if (!isHandled) screen.OnDeviceBackButtonPressed(isHandled);
      },
      &ScreenBase::_pIsShowing);
}

// Logs the failed operation by name, so the callers only need to skip it; their `onComplete` is
// then not called.
Ref<ScreenFlow> ScreenBase::FlowFor(const char* operation) const {
  if (!_screenFlowForNavigateEndFlow) {
    Log::Error("{}: {}: Null _screenFlowForNavigateEndFlow", Name(), operation);
  }
  return _screenFlowForNavigateEndFlow;
}

void ScreenBase::Navigate(Ref<ScreenBase> nextScreen, bool doClearHistory,
                          bool doAddCurrentScreenToHistory, ScreenCallback onComplete) {
  if (const Ref<ScreenFlow> flow = FlowFor("Navigate")) {
    flow->ShowScreen(nextScreen, doClearHistory, doAddCurrentScreenToHistory,
                     std::move(onComplete));
  }
}

void ScreenBase::NavigateBack(ScreenCallback onComplete) {
  if (const Ref<ScreenFlow> flow = FlowFor("NavigateBack")) {
    flow->ShowPreviousScreen(std::move(onComplete));
  }
}

void ScreenBase::EndFlow(ScreenCallback onComplete) {
  if (const Ref<ScreenFlow> flow = FlowFor("EndFlow")) flow->End(std::move(onComplete));
}

bool ScreenBase::TryEndFlow() {
  if (!_isShowing || IsExiting()) return false;
  EndFlow();
  return true;
}

void ScreenBase::ShowPopupOverlay(Ref<ScreenBase> popupOverlay, ScreenCallback onShowComplete,
                                  ScreenCallback onPopupOverlayEnd) {
  Facades<ScreenFacade>::Instance()->ShowPopupOverlay(popupOverlay, std::move(onShowComplete),
                                                      std::move(onPopupOverlayEnd));
}

void ScreenBase::ShowOnMainFlow(Ref<ScreenBase> screen) {
  if (screen) Facades<ScreenFacade>::Instance()->ShowScreen(screen);
}

}  // namespace sandfin
