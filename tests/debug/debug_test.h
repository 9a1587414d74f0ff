#pragma once

#include "engine/gui/gui.h"
#include "engine/platform/display.h"
#include "support/app_test.h"

namespace sandfin {

class DebugTest : public AppTest {
 protected:
  /// The pointer's pixel for a point of the tools, which count from the top.
  static Vec2 Pixel(float x, float y) { return {x, Display::Size().y - y}; }

  void Click(float x, float y) {
    Tap(Pixel(x, y));
    Frames();
  }

  /// A copy of a template of the debug tools.
  template <class T>
  Ref<T> Place(const std::string& name, Ref<Transform> parent = nullptr) {
    return Instantiate(Content::RequireTemplate("templates/debug/" + name + ".json"), {parent})
        ->GetComponent<T>();
  }
};

}  // namespace sandfin
