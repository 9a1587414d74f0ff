#include "debug/registration.h"

namespace sandfin {

void RegisterDebug() {}

}  // namespace sandfin
