#include "screens/registration.h"

namespace sandfin {

void RegisterScreens() {
  RegisterCallsToAction();
  RegisterCollection();
  RegisterSettings();
  RegisterShop();
  RegisterWidgets();
}

}  // namespace sandfin
