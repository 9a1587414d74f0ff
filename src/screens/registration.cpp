#include "screens/registration.h"

namespace sandfin {

void RegisterScreens() {}

}  // namespace sandfin
