/*
 * Follows instances through a managed list, a keyed pool and a spawner, each of which reuses
 * objects made from the minnow.json template. Minnow and Shoal append a mark to the shared story
 * at each callback, so one string comparison checks both the number and the order of calls.
 */
#include "framework/spawning/instance_manager.h"
#include "framework/spawning/object_spawner.h"
#include "framework/spawning/scene_object_pool.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

std::string story;

// Manager callbacks write words while spawner callbacks write "+" and "-", which tells apart the
// two roles that this one component plays.
struct Minnow : Component, InstanceManager<Minnow>::IInstance, ObjectSpawner::ISpawnObject {
  // The list node is a member of the instance, so the manager's list links through the Minnow
  // itself.
  InstanceManager<Minnow>::ListNode& _pInstanceListNode() override { return node; }
  // Kept so that a test can give the instance back through the destroyer it was handed.
  void _pInstanceDestroyer(Ref<IObjectDestroyer<Minnow>> value) override { destroyer = value; }
  void OnInstanceCreated() override { story += "created "; }
  void OnDisposeInstance() override { story += "disposed "; }
  void _pSpawner(Ref<ObjectSpawner>) override {}
  void OnSpawned() override { story += "+"; }
  void OnDespawn() override { story += "-"; }

  InstanceManager<Minnow>::ListNode node;
  Ref<IObjectDestroyer<Minnow>> destroyer;
};

struct Shoal : InstanceManagerOf<Shoal, Minnow> {
  void OnInstanceCreated(Ref<Minnow>) override { story += "joins "; }
  void OnDisposeInstance(Ref<Minnow>) override { story += "leaves "; }
};

class SpawningTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterTypes<Minnow, Shoal>();
    WriteContent("minnow.json", R"({"Minnow": {}})");
  }
};

TEST_F(SpawningTest, AManagerListsWhatItHandsOut) {
  Spawn(
      R"({"TemplatePool": {"_templates": [["minnow.json", 1]]}, "Shoal": {"_templatePool": "."}})");
  const Ref<Shoal> shoal = Shoal::_pInstance();
  const Ref<Minnow> minnow = shoal->CreateInstance();
  // The template pool holds a single minnow and it is already out, so the second request comes
  // back empty.
  EXPECT_FALSE(shoal->CreateInstance());
  EXPECT_EQ(shoal->_pInstances().size(), 1);
  minnow->destroyer->DestroyObject(minnow);
  // The minnow has already gone back through its destroyer. This repeat must change nothing, hence
  // a single "disposed leaves" in the story.
  shoal->DestroyInstance(minnow);
  EXPECT_EQ(story, "joins created disposed leaves ");
  EXPECT_TRUE(shoal->_pInstances().empty());
  EXPECT_FALSE(minnow->Owner().IsActive());
}

TEST_F(SpawningTest, AKeyedPoolRecyclesUpToItsLimit) {
  // The second item uses the short array form and repeats key "a", so it is reported as a
  // duplicate.
  const auto pool = Spawn(R"({"TervaneObjectPool": {"poolItems": [
      {"key": "a", "template": "minnow.json", "maxSize": 1}, ["a", "minnow.json"]]}})")
                        ->GetComponent<TervaneObjectPool>();
  pool->Initialize();
  EXPECT_EQ(TakeLog("Duplicate pool key a"), 1);
  EXPECT_FALSE(pool->Spawn("b"));
  EXPECT_EQ(TakeLog("No pool registered with key b"), 1);

  const Ref<SceneObject> first = pool->Spawn("a", kUp);
  const Ref<SceneObject> second = pool->Spawn("a");
  pool->Despawn(first);
  // With maxSize 1 the first object fills the pool, so the second is destroyed instead of stored.
  // Giving back the first again is a logic error.
  pool->Despawn(second);
  EXPECT_THROW(pool->Despawn(first), std::logic_error);
  Frames();
  EXPECT_FALSE(second);
  // It was spawned with kUp, so a zero position shows that nothing of its earlier use is left.
  EXPECT_EQ(first->GetTransform().LocalPosition(), Vec3(0));
  EXPECT_EQ(pool->Spawn("a"), first);
}

TEST_F(SpawningTest, ASpawnerDespawnsAnInstanceThatItsPoolTakesBack) {
  const auto spawner = Spawn(R"({"ObjectSpawner": {"_objectInstantiator": "."}, "TemplatePool": {
      "_initType": "AWAKE", "_templates": [["minnow.json", 2]], "_onInstantiateFailed": "USE_OLDEST"}})")
                           ->GetComponent<ObjectSpawner>();
  spawner->SpawnObjects(3);
  spawner->DespawnObject(spawner->Owner());
  spawner->DespawnAll();
  // Two spawns fill the pool ("++"), the third takes back the oldest and reuses it ("-+"), and
  // DespawnAll ends the two that are live ("--"). The spawner's own object is refused without a
  // mark.
  EXPECT_EQ(story, "++-+--");
  EXPECT_EQ(TakeLog("Cannot despawn object"), 1);
}

}  // namespace
}  // namespace sandfin
