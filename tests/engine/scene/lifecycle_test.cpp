/*
 * Runs components through loading, activation, destruction and quitting, and compares the hooks
 * they report with an exact transcript. Witness appends "name.hook " to the shared string, and
 * Story() hands that string over and empties it, so an expectation covers what has happened since
 * the last call. To act in the middle of a hook, a test puts a callback into actions under the
 * hook's name.
 */
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

std::string story;

/// Tells the story of its hooks, and lets a test act inside one.
struct Witness : Component {
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnFirstFrame() override { Tell("first"); }
  void OnFrame() override { Tell("frame"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
  void OnAppPause() override { Tell("pause"); }
  void OnAppQuit() override { Tell("quit"); }

  void Tell(const std::string& hook) {
    story += Format("{}.{} ", Name(), hook);
    // The callback is swapped for an empty one before it runs, so it acts once, and one that
    // throws is already spent.
    if (actions.contains(hook)) std::exchange(actions[hook], [] {})();
  }

  std::map<std::string, std::function<void()>> actions;
};

class LifecycleTest : public EngineTest {
 protected:
  void Register() override {
    EngineTest::Register();
    RegisterTypes<Witness>();
    // S starts inactive, so it stays silent through the load and is first created when it is
    // activated.
    WriteContent("scenes/Reef.json", R"({"children": [{"name": "R", "Witness": {},
        "children": [{"name": "S", "active": false, "Witness": {}}]}]})");
  }

  static std::string Story() { return std::exchange(story, {}); }
};

TEST_F(LifecycleTest, HooksRunInOrderThroughALoadActivationAndQuit) {
  Add<Witness>("Old");
  Scenes::OnLoaded().Subscribe([](const std::string&, LoadSceneMode) { story += "loaded "; });
  // Drops what Old told while it was added.
  Story();

  LoadScene("Reef");
  EXPECT_EQ(Story(), "Old.disable Old.destroy R.create R.enable loaded R.first R.frame ");

  // R comes first and S second, and S is found only because inactive objects are included.
  FindAll<Witness>(/*includeInactive=*/true)[1]->Owner().SetActive(true);
  FindObject("R")->SetActive(false);
  EXPECT_EQ(Story(), "S.create S.enable R.disable S.disable ");

  // R was switched off above and took S with it, so Q alone hears of the pause and the quit.
  Add<Witness>("Q");
  Application::Quit();
  EXPECT_EQ(Story(), "Q.create Q.enable Q.pause Q.quit ");
}

TEST_F(LifecycleTest, HooksMayDestroyLoadAndThrow) {
  const Ref<Witness> a = Add<Witness>("A");
  const Ref<Witness> b = Add<Witness>("B");
  const Ref<Witness> c = Add<Witness>("C");
  Frames();
  // The exception ends A's hook but not the frame: B and C still run, and A is destroyed after
  // them.
  a->actions["frame"] = [&] {
    Destroy(a->Owner());
    throw std::runtime_error("cramp");
  };
  a->actions["destroy"] = [&] {
    Destroy(b);
    Scenes::Load("Reef");
  };
  b->actions["destroy"] = [&] { story += a->Name() + " is still here "; };
  c->actions["destroy"] = [&] { Add<Witness>("Late"); };
  Story();

  Frames();
  EXPECT_EQ(Story(),
            "A.frame B.frame C.frame A.disable A.destroy B.disable B.destroy A is still here ");
  EXPECT_EQ(TakeLog("A (Witness): cramp"), 1);
  EXPECT_FALSE(a || b);
  EXPECT_TRUE(FindObject("B")) << "only its component was destroyed";

  Frames();
  // The load waits for this frame. Late, added while the old scene is being destroyed, goes down
  // with it, leaving R as the single root.
  EXPECT_EQ(RootObjects().size(), 1);
  EXPECT_THAT(Story(), testing::HasSubstr("Late.destroy R.create"));
}

TEST_F(LifecycleTest, ADestructionHookCanRescueAnObjectFromTheDyingScene) {
  const Ref<Witness> ring = Add<Witness>("Ring");
  ring->GetTransform().SetParent(SceneObject::Create("Shark")->GetTransform());
  const Ref<SceneObject> pool = SceneObject::Create("Pool");
  pool->KeepAcrossScenes();
  // Ring hangs under Shark, which the load destroys. Manager's hook moves it under Pool, which is
  // kept, while the destruction is already under way.
  Add<Witness>("Manager")->actions["destroy"] = [&] {
    ring->GetTransform().SetParent(pool->GetTransform());
  };

  LoadScene("Reef");

  EXPECT_TRUE(ring->IsActiveAndEnabled());
  EXPECT_FALSE(FindObject("Shark"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Transform& net =
      Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2})")->GetTransform();
  Transform& fish = Spawn(R"({"position": [0, 0, 1]})")->GetTransform();

  fish.SetParent(net);
  EXPECT_LT(glm::distance(fish.Position(), kForward), 1e-5);
  // The net has scale 2, so the fish's local scale must have become a half.
  EXPECT_EQ(fish.WorldScale(), Vec3(1));
  EXPECT_THROW(net.SetParent(fish), std::invalid_argument);

  net.SetPosition({5, 3, 0});
  EXPECT_NEAR(fish.Position().y, 3, 1e-5);
  const Vec3 local = fish.LocalPosition();
  // The local numbers stay and are now read as world ones, so the fish jumps.
  fish.SetParent(nullptr, Keep::Local);
  EXPECT_EQ(fish.Position(), local);
}

}  // namespace
}  // namespace sandfin
