/*
 * Runs the change from one screen to another as two stages, one that takes the old screen out and
 * one that brings the new one in, in either order. Init starts the first stage, and the end of
 * each stage leads to the next or to completion. Screens call back while they move and may start
 * another change, so every stage switch raises a generation number. Loops and callbacks that began
 * under an older number then stop or do nothing.
 */
#include "ui/screens/screen_transition.h"

#include "framework/flow/job_counter.h"
#include "framework/utility/collection_extensions.h"
#include "ui/screens/screen_flow.h"

namespace sandfin {

void ScreenTransition::Reset() {
  _screenFlow = nullptr;
  _screenOut = _screenIn = nullptr;
  _order = EOrder::NULL_;
  _keepLayers.clear();
  _onComplete = {};
  SetStage(EStage::NULL_);
}

void ScreenTransition::Init(Ref<ScreenBase> screenOut, Ref<ScreenBase> screenIn, EOrder order,
                            ScreenCallback onComplete) {
  Reset();
  if (!screenOut) return Log::Error("[ScreenTransition] Init: Null screenOut");
  if (order == EOrder::NULL_)
    return Log::Error("[ScreenTransition] Init: Unexpected order: {}", order);
  _screenFlow = screenOut->_pScreenFlow();
  _screenOut = screenOut;
  _screenIn = screenIn;
  _order = order;
  _onComplete = std::move(onComplete);
  // Layers that both screens hold stay up through both stages. With X and Y up on the old screen
  // and Y and Z on the new one, Y is kept, X goes out and Z comes in.
  for (const Ref<ScreenBase>& layer : screenOut->_pLayers()) {
    const bool isUp = layer && layer->_pIsShowing() && !layer->IsExiting();
    if (isUp && screenIn && screenIn->HasLayer(*layer)) _keepLayers.push_back(layer);
  }
  BeginStage(order == EOrder::IN_OUT ? EStage::IN : EStage::OUT);
}

void ScreenTransition::Init(Ref<ScreenFlow> screenFlow, Ref<ScreenBase> screenIn,
                            ScreenCallback onComplete) {
  Reset();
  _screenFlow = screenFlow;
  _screenIn = screenIn;
  // With nothing to take out, IN already counts as the second stage of this order, so its end
  // completes the change.
  _order = EOrder::OUT_IN;
  _onComplete = std::move(onComplete);
  BeginStage(EStage::IN);
}

// Retargets a change while the old screen is still going out. That exit runs on, and the IN stage
// after it picks up the new screen; the earlier callback is dropped uncalled.
void ScreenTransition::Modify(Ref<ScreenBase> screenIn, ScreenCallback onComplete) {
  if (_currStage != EStage::OUT) {
    return Log::Error("[ScreenTransition] Can only modify transition in OUT stage!");
  }
  _screenIn = screenIn;
  _onComplete = std::move(onComplete);

  // Layers that were not kept have been told to exit, so the new target must show them again.
  const int generation = _generation;
  // Walks a copy, because the loop erases from _keepLayers and a move may start another change.
  for (const Ref<ScreenBase>& layer : std::vector(_keepLayers)) {
    if (_generation != generation) return;
    if (!layer || (_screenIn && _screenIn->HasLayer(*layer))) continue;
    if (std::erase(_keepLayers, layer) > 0) Move(*layer, {});
  }
}

void ScreenTransition::Cancel() {
  if (_currStage != EStage::IN) {
    return Log::Error("[ScreenTransition] Can only cancel transition in IN stage!");
  }
  _onComplete = {};
  // The generation must rise before the screens are told to cancel, so that callbacks they still
  // hold cannot end a stage.
  SetStage(EStage::NULL_);
  const int generation = _generation;
  if (!_screenIn) return;
  Ref(_screenIn)->ForEachLayer(true, &ScreenBase::CancelShowScreen, [&](ScreenBase& layer) {
    return _generation == generation && !IsKept(layer) && layer._pScreenFlow() == _screenFlow;
  });
}

void ScreenTransition::SetStage(EStage stage) {
  _currStage = stage;
  _currJobs = nullptr;
  ++_generation;
}

void ScreenTransition::BeginStage(EStage stage) {
  SetStage(stage);
  const int generation = _generation;
  if (!_screenOut) ExitStrays();
  if (_generation != generation) return;

  const Ref<ScreenBase> screen = stage == EStage::OUT ? _screenOut : _screenIn;
  // A stage without a screen ends at once, as when the flow goes to no screen.
  if (!screen) return EndStage();
  const auto takesPart = [&](ScreenBase& layer) {
    return _generation == generation && !IsKept(layer);
  };
  if (_pIsInFirstStage()) return RunFirstStage(*screen, takesPart);
  RunSecondStage(*screen, takesPart);
}

// The moves get no callback here, so only jobs begun through BlockSecondStage prolong this stage.
// The extra job around the loop keeps the count above zero until all have been told to move: a
// layer that blocks and unblocks within its own move takes it from 1 to 2 and back to 1, and the
// last EndJob ends the stage.
void ScreenTransition::RunFirstStage(ScreenBase& screen, const ScreenBase::Predicate& takesPart) {
  const auto jobs = _currJobs =
      std::make_shared<JobCounter>(OnceInThisStage([this] { EndStage(); }));
  jobs->BeginJob();
  screen.ForEachLayer(true, [this](ScreenBase& each) { Move(each, {}); }, takesPart);
  jobs->EndJob();
}

// Unlike the first stage, this one waits for each screen that takes part to report that it is
// done.
void ScreenTransition::RunSecondStage(ScreenBase& screen, const ScreenBase::Predicate& takesPart) {
  const int generation = _generation;
  const auto jobs = screen.ForEachLayerAsync(
      true,
      [this](ScreenBase& each, ScreenCallback done) {
        Move(each, OnceInThisStage(std::move(done)));
      },
      OnceInThisStage([this] { EndStage(); }), takesPart);
  // The stage may already have ended inside the call, and its counter must not replace that of a
  // newer stage.
  if (_generation == generation) _currJobs = jobs;
}

void ScreenTransition::Move(ScreenBase& screen, ScreenCallback done) {
  // What is up in another flow is not this one's to move, and must not hold the stage.
  const bool isForeign = screen._pScreenFlow() && screen._pScreenFlow() != _screenFlow;
  if (_currStage == EStage::IN) {
    // A screen told to exit before it is fully in reports done through that exit. Both routes may
    // call it, which the one-shot wrapper from RunSecondStage allows.
    if (done && !isForeign) screen.CallOnNextExit(done);
    screen.ShowScreen(_screenFlow, /*isScreenTransition=*/true, done);
  } else if (!isForeign) {
    screen.ExitScreen(/*isScreenTransition=*/true, /*isForceExitImmediate=*/false, done);
  }
  if (isForeign && done) done();
}

void ScreenTransition::EndStage() {
  if (_pIsInFirstStage()) return BeginStage(_currStage == EStage::OUT ? EStage::IN : EStage::OUT);
  const int generation = _generation;
  ExitStrays();
  // An exit may have started another change, which must not be completed in place of this one.
  if (_generation == generation) Complete();
}

// The stage is cleared first and the callback copied, since the callback may start a new change,
// whose Reset overwrites _onComplete.
void ScreenTransition::Complete() {
  SetStage(EStage::NULL_);
  if (const ScreenCallback onComplete = _onComplete) onComplete();
}

void ScreenTransition::ExitStrays() {
  // Such as what a cancelled change left up, or a layer that joined its screen during the exit.
  const int generation = _generation;
  for (const Ref<ScreenBase>& screen :
       _screenFlow ? _screenFlow->Showing() : std::vector<Ref<ScreenBase>>()) {
    if (_generation != generation) return;
    if (!screen || !screen->_pIsShowing() || screen->IsExiting()) continue;
    if (!_screenIn || !_screenIn->Holds(*screen)) screen->ExitScreen(false, false);
  }
}

bool ScreenTransition::IsKept(ScreenBase& layer) const {
  return CollectionExtensions::Contains(_keepLayers, Ref(&layer));
}

// Wraps a callback so that it runs at most once, and only in the stage that made it. Copies share
// one pending callback, which the first call empties. Made at generation 7 and called after a
// cancel has raised it to 8, it does nothing.
ScreenCallback ScreenTransition::OnceInThisStage(ScreenCallback callback) {
  return [self = Ref(this), generation = _generation,
          pending = std::make_shared<ScreenCallback>(std::move(callback))] {
    const ScreenCallback due = std::exchange(*pending, {});
    if (due && self && self->_generation == generation) due();
  };
}

bool ScreenTransition::_pIsInFirstStage() const {
  switch (_order) {
    case EOrder::OUT_IN: return _currStage == EStage::OUT;
    case EOrder::IN_OUT: return _currStage == EStage::IN;
    case EOrder::NULL_: break;
  }
  // With no order set, being idle passes as the first stage, and FirstStageJobs then reports the
  // missing counter instead.
  return _currStage == EStage::NULL_;
}

JobCounter* ScreenTransition::FirstStageJobs(const char* operation) const {
  if (!_pIsInFirstStage()) {
    Log::Error("[ScreenTransition] {}: Unexpected stage: {}", operation, _currStage);
    return nullptr;
  }
  if (!_currJobs) Log::Error("[ScreenTransition] {}: Unexpected call", operation);
  return _currJobs.get();
}

// Holds back the second stage until a matching UnblockSecondStage. Calls made outside the first
// stage only log an error.
void ScreenTransition::BlockSecondStage() {
  if (JobCounter* jobs = FirstStageJobs("BlockSecondStage")) jobs->BeginJob();
}

void ScreenTransition::UnblockSecondStage() {
  if (JobCounter* jobs = FirstStageJobs("UnblockSecondStage")) jobs->EndJob();
}

// With IN_OUT this is the new screen from the start, as it covers the old one. With OUT_IN it is
// the old screen during OUT, the new one during IN, and null once the change is over.
Ref<ScreenBase> ScreenTransition::_pCurrentScreen() const {
  if (_order == EOrder::IN_OUT || _currStage == EStage::IN) return _screenIn;
  return _currStage == EStage::OUT ? _screenOut : nullptr;
}

}  // namespace sandfin
