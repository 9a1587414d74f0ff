/*
 * Runs each layer's own registration function in one fixed sequence, which starts with the engine
 * and ends with the debug tools.
 */
#include "app/registration.h"

#include "debug/registration.h"
#include "engine/registration.h"
#include "framework/registration.h"
#include "game/registration.h"
#include "screens/registration.h"
#include "services/registration.h"
#include "ui/registration.h"

namespace sandfin {

void RegisterApp() {
  RegisterEngine();
  RegisterFramework();
  RegisterServices();
  RegisterUi();
  RegisterGame();
  RegisterScreens();
  RegisterDebug();
}

}  // namespace sandfin
