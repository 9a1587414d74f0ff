#pragma once

#include "app/registration.h"
#include "playtest/tester.h"
#include "support/engine_test.h"

namespace sandfin {

/// Runs a test on the whole app, with a scripted player's hands.
class AppTest : public EngineTest {
 protected:
  void Register() override { RegisterApp(); }

  /// Brings up the pack's start scene with everything that it initialises, but without the splash
  /// screen, the call to action and the change to the first level or the front end.
  void StartQuietly() {
    Start("QuietStart");
    Frames(5);
  }

  /// That component of the active object whose path ends so.
  template <class T>
  static Ref<T> Part(std::string_view path) {
    return FindObject(path)->GetComponent<T>();
  }

  const Tester player{[this] { Frames(); }};
};

}  // namespace sandfin
