/*
 * Loads the project's start scene with the app registered, steps until its systems report that
 * they have finished, and then checks that exactly the services listed in the scene came up, in
 * whatever order.
 */
#include "app/registration.h"
#include "framework/save/tervane_save_data.h"
#include "framework/startup/tervane_systems.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

class StartSceneTest : public EngineTest {
  void Register() override { RegisterApp(); }
};

TEST_F(StartSceneTest, ComesUpThroughTheQueueAndStartsEveryEnabledSystem) {
  Start(Content::Project().startScene);
  const Ref<TervaneSystems> systems = FindFirst<TervaneSystems>();
  ASSERT_TRUE(RunUntil([&] { return systems->State() == InitializableState::Finished; }, 60));
  EXPECT_THAT(TervaneSystems::GetInitializedServices(),
              testing::UnorderedElementsAreArray(systems->systemToggleDict));
  EXPECT_TRUE(TervaneSaveData::IsDataLoaded());
  EXPECT_EQ(TakeLog("[InitializationQueue]"), 0);
}

}  // namespace
}  // namespace sandfin
