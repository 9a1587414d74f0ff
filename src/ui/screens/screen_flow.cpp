#include "ui/screens/screen_flow.h"

#include "framework/flow/simple_integer_id_generator.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

using EOrder = ScreenTransition::EOrder;
using EStage = ScreenTransition::EStage;

SimpleIntegerIdGenerator screenFlowIDGenerator;

EOrder OrderFor(const ScreenBase& screen) {
  return screen._pIsShowPreviousScreenWhileTweeningIn() ? EOrder::IN_OUT : EOrder::OUT_IN;
}

}  // namespace

ScreenFlow::ScreenFlow() : _screenFlowID(screenFlowIDGenerator._pNew()) {}

void ScreenFlow::Reset() {
  ++_requests;
  StopAwaiting();
  _pOnEnd.Clear();
  _currentScreen = _leaving = nullptr;
  _screenHistory.clear();
  _screenTransition.Reset();
}

void ScreenFlow::ShowScreen(Ref<ScreenBase> nextScreen, bool doClearHistory,
                            bool doAddCurrentScreenToHistory, ScreenCallback onComplete) {
  if (!nextScreen) return Log::Error("[ScreenFlow:{0}] Null nextScreen", _screenFlowID);
  // A current screen that came in over the one before it also goes out over the next, as it does
  // when the flow goes back: a cover leaves only once what it hid has come in under it.
  const EOrder order = _currentScreen && OrderFor(*_currentScreen) == EOrder::IN_OUT
                           ? EOrder::IN_OUT
                           : OrderFor(*nextScreen);
  DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nextScreen, order,
                     std::move(onComplete));
}

void ScreenFlow::ShowPreviousScreen(ScreenCallback onComplete) {
  if (!_currentScreen || _screenHistory.empty()) {
    if (onComplete) onComplete();
    return;
  }
  const Ref<ScreenBase> previous = _screenHistory.back();
  _screenHistory.pop_back();
  if (!previous) return Log::Error("[ScreenFlow:{0}] Null prevScreen", _screenFlowID);
  DoScreenTransition(false, false, previous, OrderFor(*_currentScreen), std::move(onComplete));
}

void ScreenFlow::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory,
                              ScreenCallback onComplete) {
  DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nullptr, EOrder::OUT_IN,
                     std::move(onComplete));
}

void ScreenFlow::End(ScreenCallback onComplete) {
  ShowNoScreen(false, true, [this, onComplete = std::move(onComplete)] {
    _pOnEnd.Raise();
    if (onComplete) onComplete();
  });
}

void ScreenFlow::DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory,
                                    Ref<ScreenBase> nextScreen, EOrder order,
                                    ScreenCallback onComplete) {
  // The change begins here, even if its screen must wait for its pictures: the history changes
  // now, and the screen shown stays up but is no longer current.
  if (doClearHistory) _screenHistory.clear();
  if (_currentScreen) {
    if (doAddCurrScreenToHistory && !doClearHistory) _screenHistory.push_back(_currentScreen);
    _leaving = std::exchange(_currentScreen, nullptr);
  }
  ++_requests;
  StopAwaiting();
  ScreenCallback complete = [this, nextScreen, onComplete = std::move(onComplete)] {
    _currentScreen = nextScreen;
    _pOnScreenChanged.Raise();
    if (onComplete) onComplete();
  };
  if (nextScreen && !nextScreen->PreparePictures()) {
    TransitionOncePrepared(nextScreen, order, std::move(complete));
    return;
  }
  BeginTransition(nextScreen, order, std::move(complete));
}

Task<> ScreenFlow::TransitionOncePrepared(Ref<ScreenBase> nextScreen, EOrder order,
                                          ScreenCallback complete) {
  const int request = _requests;
  _awaited = nextScreen;
  nextScreen->_isAwaitingPictures = true;
  // What an earlier request began goes on while this one waits, but it no longer completes it.
  if (_screenTransition._pCurrentStage() != EStage::NULL_) {
    _screenTransition.ReplaceOnComplete(
        [this, shown = _screenTransition._pScreenIn()] { _leaving = shown; });
  }
  co_await WaitUntil(
      [&] { return _requests != request || !nextScreen || nextScreen->PreparePictures(); });
  if (_requests != request) co_return;
  StopAwaiting();
  if (!nextScreen) {
    // Gone while it waited: the screen that stayed up is current again.
    if (_screenTransition._pCurrentStage() == EStage::NULL_)
      _currentScreen = std::exchange(_leaving, nullptr);
    co_return;
  }
  BeginTransition(nextScreen, order, std::move(complete));
}

void ScreenFlow::StopAwaiting() {
  if (const Ref<ScreenBase> awaited = std::exchange(_awaited, nullptr))
    awaited->_isAwaitingPictures = false;
}

void ScreenFlow::BeginTransition(Ref<ScreenBase> nextScreen, EOrder order,
                                 ScreenCallback complete) {
  if (_screenTransition._pCurrentStage() != EStage::NULL_) {
    if (_screenTransition._pOrder() == EOrder::OUT_IN &&
        _screenTransition._pCurrentStage() == EStage::OUT) {
      return _screenTransition.Modify(nextScreen, std::move(complete));
    }
    _screenTransition.Cancel();
  }

  const Ref<ScreenBase> screenOut = std::exchange(_leaving, nullptr);
  if (screenOut && screenOut->_pScreenFlow() == Ref(this)) {
    _screenTransition.Init(screenOut, nextScreen, order, std::move(complete));
  } else {
    _screenTransition.Init(this, nextScreen, std::move(complete));
  }
}

Ref<ScreenBase> ScreenFlow::_pCurrentScreen() const {
  if (_currentScreen) return _currentScreen;
  // While the next screen's pictures are drawn, the one that stays up.
  return _leaving ? _leaving : _screenTransition._pCurrentScreen();
}

bool ScreenFlow::_pIsTransitioning() const {
  return _awaited || _screenTransition._pCurrentStage() != EStage::NULL_;
}

std::vector<Ref<ScreenBase>> ScreenFlow::Showing() {
  std::erase_if(_shown, [this](const Ref<ScreenBase>& screen) {
    return !screen || screen->_pScreenFlow() != Ref(this);
  });
  return _shown;
}

void ScreenFlow::NoteShown(ScreenBase& screen) { ListExtensions::SafeAdd(_shown, screen); }

}  // namespace sandfin
