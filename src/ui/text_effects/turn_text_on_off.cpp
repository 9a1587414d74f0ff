#include "ui/text_effects/turn_text_on_off.h"

#include "engine/core/scope_exit.h"

namespace sandfin {

void TurnTextOnOff::Describe(Type<TurnTextOnOff>& type) {
  type.Field("_interval", &TurnTextOnOff::_interval);
}

Routine TurnTextOnOff::Blink() {
  _text = GetComponent<Text>();
  while (true) {
    co_await Delay(std::max(_interval, 0.F));
    _text->SetEnabled(false);
    // Also when the routine ends in this very frame, which would lose the text for good.
    const ScopeExit switchOn([this] {
      if (_text) _text->SetEnabled(true);
    });
    co_await NextFrame();
  }
}

}  // namespace sandfin
