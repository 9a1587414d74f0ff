#include "ui/registration.h"

namespace sandfin {

void RegisterUi() {}

}  // namespace sandfin
