#include "screens/registration.h"

namespace sandfin {

void RegisterScreens() {
  RegisterWidgets();
}

}  // namespace sandfin
