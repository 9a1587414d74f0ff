#include "framework/registration.h"

namespace sandfin {

void RegisterFramework() {}

}  // namespace sandfin
