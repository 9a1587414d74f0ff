/*
 * Runs the registration of each group of screens in turn; a new group needs its call here.
 */
#include "screens/registration.h"

namespace sandfin {

void RegisterScreens() {
  RegisterCallsToAction();
  RegisterCollection();
  RegisterHud();
  RegisterResults();
  RegisterSettings();
  RegisterShop();
  RegisterTutorial();
  RegisterWidgets();
  RegisterFrontEnd();
  RegisterComics();
}

}  // namespace sandfin
