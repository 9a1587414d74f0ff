#include "engine/registration.h"

namespace sandfin {

void RegisterEngine() {
  // Within a phase of the frame, steps run in this order.
  RegisterScene();
  RegisterPhysics();
  RegisterAnimation();
  RegisterNavigation();
  RegisterEffects();
  RegisterCameraRig();
  RegisterCanvas();
  RegisterText();
  RegisterGui();
  RegisterRender();
  RegisterParticles();
  RegisterTerrain();
  RegisterOnline();
  RegisterAudio();
  RegisterVideo();
}

}  // namespace sandfin
