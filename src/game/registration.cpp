#include "game/registration.h"

namespace sandfin {

void RegisterGame() {}

}  // namespace sandfin
