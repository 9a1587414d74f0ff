#include "framework/startup/initialization_object.h"

namespace sandfin {

void InitializationObject::Describe(Type<InitializationObject>& type) {
  type.Field("_dependencies", &InitializationObject::_dependencies);
}

}  // namespace sandfin
