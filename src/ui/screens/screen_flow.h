#pragma once

#include "ui/screens/screen_transition.h"

namespace sandfin {

struct GuiStyle;

/// One stack of screens: the current one and its history. A request during a change retargets or
/// cancels that change, whose own callback is then dropped. A change first waits for the pictures
/// of the screen that it shows, and until then the screen before it stays up; the wait is part of
/// the change, so the history has changed as it begins, there is no current screen, and requests
/// during it act as during the rest of the change. The pictures are those that the screen holds
/// once it has been set up for showing, those that fade or slide in later too.
class ScreenFlow : public Object {
 public:
  ScreenFlow();

  /// Makes the flow ready for another use. `_pOnScreenChanged` keeps its subscribers.
  void Reset();

  void ShowScreen(Ref<ScreenBase> nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                  ScreenCallback onComplete = {});

  /// Completes at once, without a change, during a change or with no history.
  void ShowPreviousScreen(ScreenCallback onComplete = {});
  void ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory,
                    ScreenCallback onComplete = {});
  void End(ScreenCallback onComplete = {});

  int Id() const { return _screenFlowID; }
  Ref<ScreenBase> _pCurrentScreen() const;
  bool _pIsTransitioning() const;
  ScreenTransition& _pTransitionManager() { return _screenTransition; }

  /// The screens and layers that are up in this flow.
  std::vector<Ref<ScreenBase>> Showing();
  void NoteShown(ScreenBase& screen);

  /// Draws the flow's screen and history as a column of boxes. Call it from `Gui::OnGui`.
  void DebugRender(int leftX, int topY, int columnWidth, int lineHeight,
                   const GuiStyle* guiStyle = nullptr) const;

  Event<> _pOnScreenChanged;
  Event<> _pOnEnd;

 private:
  void DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory,
                          Ref<ScreenBase> nextScreen, ScreenTransition::EOrder order,
                          ScreenCallback onComplete);
  Task<> TransitionOncePrepared(Ref<ScreenBase> nextScreen, ScreenTransition::EOrder order,
                                ScreenCallback complete);
  void BeginTransition(Ref<ScreenBase> nextScreen, ScreenTransition::EOrder order,
                       ScreenCallback complete);
  void StopAwaiting();

  int _screenFlowID;
  Ref<ScreenBase> _currentScreen;  ///< None throughout a change.
  /// Up, but no longer current: what a change takes out once the pictures of its screen are drawn.
  Ref<ScreenBase> _leaving;
  std::vector<Ref<ScreenBase>> _screenHistory;
  std::vector<Ref<ScreenBase>> _shown;
  ScreenTransition _screenTransition;
  int _requests = 0;  ///< Of changes, so that a change still waiting for pictures knows it is late.
  Ref<ScreenBase> _awaited;  ///< The screen whose pictures the latest change waits for.
};

}  // namespace sandfin
