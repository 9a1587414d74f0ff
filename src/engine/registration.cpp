#include "engine/registration.h"

namespace sandfin {

void RegisterEngine() {
  // Within a phase of the frame, steps run in this order.
  RegisterScene();
  RegisterAnimation();
  RegisterCanvas();
  RegisterText();
  RegisterRender();
  RegisterParticles();
}

}  // namespace sandfin
