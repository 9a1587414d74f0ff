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
  _isPreparing = false;
  _pOnEnd.Clear();
  _currentScreen = nullptr;
  _screenHistory.clear();
  _screenTransition.Reset();
}

void ScreenFlow::ShowScreen(Ref<ScreenBase> nextScreen, bool doClearHistory,
                            bool doAddCurrentScreenToHistory, ScreenCallback onComplete) {
  if (!nextScreen) return Log::Error("[ScreenFlow:{0}] Null nextScreen", _screenFlowID);
  DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nextScreen, OrderFor(*nextScreen),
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
  ++_requests;
  _isPreparing = false;
  if (nextScreen && !nextScreen->PreparePictures()) {
    TransitionOncePrepared(doClearHistory, doAddCurrScreenToHistory, nextScreen, order,
                           std::move(onComplete));
    return;
  }
  BeginTransition(doClearHistory, doAddCurrScreenToHistory, nextScreen, order,
                  std::move(onComplete));
}

Task<> ScreenFlow::TransitionOncePrepared(bool doClearHistory, bool doAddCurrScreenToHistory,
                                          Ref<ScreenBase> nextScreen, EOrder order,
                                          ScreenCallback onComplete) {
  const int request = _requests;
  _isPreparing = true;
  nextScreen->_isAwaitingPictures = true;
  co_await WaitUntil(
      [&] { return _requests != request || !nextScreen || nextScreen->PreparePictures(); });
  if (nextScreen) nextScreen->_isAwaitingPictures = false;
  if (_requests != request) co_return;
  _isPreparing = false;
  if (!nextScreen) co_return;
  BeginTransition(doClearHistory, doAddCurrScreenToHistory, nextScreen, order,
                  std::move(onComplete));
}

void ScreenFlow::BeginTransition(bool doClearHistory, bool doAddCurrScreenToHistory,
                                 Ref<ScreenBase> nextScreen, EOrder order,
                                 ScreenCallback onComplete) {
  if (doClearHistory) _screenHistory.clear();
  ScreenCallback complete = [this, nextScreen, onComplete = std::move(onComplete)] {
    _currentScreen = nextScreen;
    _pOnScreenChanged.Raise();
    if (onComplete) onComplete();
  };

  if (_pIsTransitioning()) {
    if (_screenTransition._pOrder() == EOrder::OUT_IN &&
        _screenTransition._pCurrentStage() == EStage::OUT) {
      return _screenTransition.Modify(nextScreen, std::move(complete));
    }
    _screenTransition.Cancel();
  }

  const Ref<ScreenBase> screenOut = std::exchange(_currentScreen, nullptr);
  if (screenOut && doAddCurrScreenToHistory && !doClearHistory) _screenHistory.push_back(screenOut);
  if (screenOut && screenOut->_pScreenFlow() == Ref(this)) {
    _screenTransition.Init(screenOut, nextScreen, order, std::move(complete));
  } else {
    _screenTransition.Init(this, nextScreen, std::move(complete));
  }
}

Ref<ScreenBase> ScreenFlow::_pCurrentScreen() const {
  return _currentScreen ? _currentScreen : _screenTransition._pCurrentScreen();
}

bool ScreenFlow::_pIsTransitioning() const {
  return _isPreparing || _screenTransition._pCurrentStage() != EStage::NULL_;
}

std::vector<Ref<ScreenBase>> ScreenFlow::Showing() {
  std::erase_if(_shown, [this](const Ref<ScreenBase>& screen) {
    return !screen || screen->_pScreenFlow() != Ref(this);
  });
  return _shown;
}

void ScreenFlow::NoteShown(ScreenBase& screen) { ListExtensions::SafeAdd(_shown, screen); }

}  // namespace sandfin
