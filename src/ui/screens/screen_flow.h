#pragma once

#include "ui/screens/screen_transition.h"

namespace sandfin {

struct GuiStyle;

/// One stack of screens: the current one and its history. A request during a change retargets or
/// cancels that change, whose own callback is then dropped. A change begins once the pictures of
/// the screen that it shows are drawn, and until then the screen before it stays. Those are the
/// pictures that the screen holds when it is asked for, those that fade or slide in later too, so
/// a screen is given what it shows before it is asked for.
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
  Task<> TransitionOncePrepared(bool doClearHistory, bool doAddCurrScreenToHistory,
                                Ref<ScreenBase> nextScreen, ScreenTransition::EOrder order,
                                ScreenCallback onComplete);
  void BeginTransition(bool doClearHistory, bool doAddCurrScreenToHistory,
                       Ref<ScreenBase> nextScreen, ScreenTransition::EOrder order,
                       ScreenCallback onComplete);

  int _screenFlowID;
  Ref<ScreenBase> _currentScreen;  ///< None throughout a change.
  std::vector<Ref<ScreenBase>> _screenHistory;
  std::vector<Ref<ScreenBase>> _shown;
  ScreenTransition _screenTransition;
  int _requests = 0;  ///< Of changes, so that a change still waiting for pictures knows it is late.
  bool _isPreparing = false;
};

}  // namespace sandfin
