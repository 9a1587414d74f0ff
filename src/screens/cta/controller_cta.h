#pragma once

#include <deque>

#include "framework/save/saveable.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

/// Takes the calls to action in turn, in an order that is shuffled once a run. From the second
/// launch on, start-up waits here until the player has closed one.
class ControllerCTA : public InitializationObject, public ISaveable {
 public:
  Task<> Initialize() override;
  std::string Id() const override { return "ControllerCTA"; }
  void ListSaveFields(SaveFields& fields) override;

  // These end once the pop-up has closed, and at once when there is none to show.
  static Task<> ShowNextCTAPopupScreen();
  static Task<> ShowCTAPopupScreen(std::string screenName);

 private:
  void OnDestroy() override;

  static inline std::vector<std::string> _ctaScreens;
  static inline std::deque<std::string> _ctaScreensToShow;  ///< What is left of this pass.

  bool _hasDoneInitialAppLaunch = false;
};

}  // namespace sandfin
