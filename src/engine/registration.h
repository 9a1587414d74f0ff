#pragma once

namespace sandfin {

/// Makes the engine's types known to content and adds its steps to the frame. Call it once.
void RegisterEngine();

// One for each folder.
void RegisterAudio();
void RegisterVideo();
void RegisterOnline();
void RegisterScene();
void RegisterPhysics();
void RegisterAnimation();
void RegisterNavigation();
void RegisterEffects();
void RegisterCameraRig();
void RegisterRender();
void RegisterCanvas();
void RegisterText();
void RegisterGui();
void RegisterParticles();
void RegisterTerrain();

}  // namespace sandfin
