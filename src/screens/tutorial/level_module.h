#pragma once

#include "screens/tutorial/ftue_module_base.h"

namespace sandfin {

class GameManager;

/// A lesson in a level, and the steps that such lessons are made of. It ends with the level in
/// which it started, so it waits only by the waits given here.
class LevelModule : public FtueModuleBase {
 protected:
  struct Tip {
    const char* key;
    bool isTopPos = true;
    bool isTimedLevel = false;
    float timeout = 0;
  };

  virtual Task<> Teach() = 0;

  Wait Until(std::function<bool()> condition);
  Wait Seconds(float seconds);
  Wait OneFrame() { return Seconds(0); }
  Wait UntilSharkExists();

  /// Ends when the tip has closed.
  Task<> ShowTip(Tip tip);
  GameManager& Game() const { return *_game; }

  static void PauseGame(bool isOn);
  static void PauseQte(bool isOn);

  /// The first has no effect in the tutorial level, and the second none anywhere else.
  static void PauseNets(bool isOn);
  static void PauseTutorialNets(bool isOn);
  static void StopJoystick(bool isOn);
  static void BlockInput(bool isOn);

 private:
  Task<> ExecuteAsync() final;

  Ref<GameManager> _game;
};

}  // namespace sandfin
