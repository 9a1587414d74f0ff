#pragma once

#include "engine/text/text.h"

namespace sandfin {

/// Switches the text on its object off for one frame, each time it has shown for an interval.
class TurnTextOnOff : public Component {
 public:
  static void Describe(Type<TurnTextOnOff>& type);

 private:
  void OnFirstFrame() override { Blink(); }
  Routine Blink();

  float _interval = 0;
  Ref<Text> _text;
};

}  // namespace sandfin
