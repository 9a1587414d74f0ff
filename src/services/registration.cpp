#include "services/registration.h"

namespace sandfin {

void RegisterServices() {}

}  // namespace sandfin
