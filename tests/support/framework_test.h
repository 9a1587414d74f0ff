#pragma once

#include "framework/registration.h"
#include "framework/startup/tervane_systems.h"
#include "support/engine_test.h"

namespace sandfin {

/// Runs a test on the engine and the framework.
class FrameworkTest : public EngineTest {
 protected:
  void Register() override {
    EngineTest::Register();
    RegisterFramework();
  }

  /// Replaces the pack's settings with these members, as in `"system": "Binary"`.
  void WriteProjectSettings(std::string_view members) {
    WriteContent("resources/ProjectSettings.json",
                 Format(R"({{"type": "ProjectSettings", {}}})", members));
  }

  /// Starts the app with no scene, and runs it until these systems are up.
  void StartSystems(std::vector<std::string> names = {"TervaneSaveData"}) {
    Start();
    const Ref<TervaneSystems> systems = Add<TervaneSystems>("Systems");
    systems->Owner().KeepAcrossScenes();
    systems->systemToggleDict = std::move(names);
    const Task<> startUp = systems->Initialize();
    EXPECT_TRUE(RunUntil([&] { return startUp.IsDone(); }, 120));
  }
};

}  // namespace sandfin
