#pragma once

#include <cstdlib>

#include "services/audio/tervane_audio.h"
#include "services/registration.h"
#include "support/framework_test.h"

namespace sandfin {

/// Runs a test on the engine, the framework and the services, on a British device.
class ServicesTest : public FrameworkTest {
 protected:
  void Register() override {
    SetDeviceCulture("en_GB");
    FrameworkTest::Register();
    RegisterServices();
  }

  static void SetDeviceCulture(const char* name) {
    unsetenv("LANGUAGE");
    setenv("LANG", name, 1);
  }

  /// Starts the app with no scene, and brings up the pack's sound, texts and analytics.
  void StartServices() {
    StartSystems({"TervaneLocalisation", "TervaneAnalytics"});
    Spawn(R"({"template": "templates/services/Audio.json"})")
        ->GetComponent<TervaneAudio>()
        ->Initialize();
  }
};

}  // namespace sandfin
