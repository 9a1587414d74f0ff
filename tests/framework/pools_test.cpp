/*
 * Builds pools from small JSON templates and checks which instance a request gets, in what order
 * its components hear of it, and what happens when a pool runs out, loses instances or is filled
 * offline. Instances are told apart by the first letter of their template's name, and Bubble
 * writes each callback into a shared trace. The plain ObjectPool is tested alone with integers,
 * which show its growth and its order of discarding.
 */
#include "framework/pools/on_demand_template_pool.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;

// It is global because the pool makes the Bubbles, and they have no way to reach the fixture.
std::string trace;

struct Bubble : Component, TemplatePool::IPoolCallbacks {
  static void Describe(Type<Bubble>& type) { type.Field("mark", &Bubble::mark); }

  void OnCreate() override { trace += "C" + mark; }
  void OnInstantiated(Ref<TemplatePool>) override { trace += "I" + mark; }
  void OnAllocatedFromPool() override { trace += "A" + mark; }
  void OnReturnToPool() override { trace += "R" + mark; }

  std::string mark;
};

class PoolTest : public FrameworkTest {
 protected:
  // Bubble is registered along with the base's types, so that templates can name it. An instance
  // of a.json carries two Bubbles and one of b.json none, so only the former leave marks in the
  // trace.
  void Register() override {
    FrameworkTest::Register();
    RegisterTypes<Bubble>();
    WriteContent("a.json", R"({"scale": 2, "Bubble": {"mark": "1"}, "Bubble#2": {"mark": "2"}})");
    WriteContent("b.json", "{}");
  }

  void MakePool(std::string_view policy, std::string_view templates) {
    // Format turns the doubled braces into single ones. With AWAKE the pool is ready on return, so
    // tests can allocate without calling Initialize.
    pool = Spawn(Format(R"({{"name": "Pool", "TemplatePool": {{"_initType": "AWAKE",
                             "_onInstantiateFailed": "{}", "_isTrackUsage": true,
                             "_templates": [{}]}}}})",
                        policy, templates))
               ->GetComponent<TemplatePool>();
  }

  /// The initial of each instance's name, or '-' for none.
  std::string Allocate(int count) {
    std::string initials;
    // Each round adds one character even when the pool gives nothing, so the loop ends.
    while (std::ssize(initials) < count) {
      const Ref<SceneObject> instance = pool->AllocateFromPool();
      initials += instance ? instance->Name().front() : '-';
    }
    return initials;
  }

  Ref<TemplatePool> pool;
};

TEST(ObjectPool, GrowsByItsRuleAndShrinksFromTheNewest) {
  using enum EObjectPoolGrowType;
  for (const auto& [rule, size] :
       {std::pair{NO_GROW, 2}, {GROW_BY_ONE, 5}, {GROW_BY_ORIG, 6}, {GROW_DOUBLE, 8}}) {
    ObjectPool<int> pool(2, rule, [next = 0]() mutable { return ++next; });
    // Five requests to a pool of 2 grow it to 3, 4, 5 one by one, to 4, 6 by the original size,
    // and to 4, 8 by doubling. Without growth, the third request and those after it get 0.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(pool.Allocate(), i <= size ? i : 0);
    EXPECT_EQ(pool.Size(), size);
  }

  std::vector<int> discarded;
  ObjectPool<int> pool(
      5, [next = 0]() mutable { return ++next; }, [&](int value) { discarded.push_back(value); });
  for (int i = 0; i < 4; ++i) pool.Allocate();
  pool.FreeOldest();
  // By now 5 and the freed 1 are idle and go first, then 4 as the newest in use, which leaves 2
  // and 3.
  pool.Size(2);
  EXPECT_THAT(discarded, ElementsAre(1, 5, 4));
}

TEST_F(PoolTest, AnInstanceIsPlacedToldAndParkedAgain) {
  MakePool("FAIL", R"(["a.json", 1])");
  const auto holder = Spawn(R"({"position": [1, 0, 0], "scale": 4})");
  // The position is meant in world space, so a parent at 1 with a scale of 4 must not shift it.
  // The local scale stays the template's 2.
  const auto instance = pool->AllocateFromPool(Vec3(5, 0, 0), {}, holder->GetTransform());
  const Transform& transform = instance->GetTransform();
  EXPECT_EQ(transform.Position(), Vec3(5, 0, 0));
  EXPECT_EQ(transform.LocalScale(), Vec3(2));
  EXPECT_EQ(Allocate(1), "-");

  pool->ReturnToPool(instance);
  EXPECT_EQ(trace, "I2I1C1C2A2A1R2R1");
  EXPECT_FALSE(instance->IsActiveSelf());
  EXPECT_EQ(transform.Parent(), Ref(&pool->GetTransform()));
  EXPECT_EQ(transform.LocalPosition(), Vec3(0));

  pool->ReturnToPool(holder);
  EXPECT_EQ(TakeLog("[TemplatePool] ReturnToPool: Unexpected instance: Spawned"), 1);
}

TEST_F(PoolTest, InstancesComeBackAsTheyWereReturnedAndThenTheOldestIsReused) {
  MakePool("USE_OLDEST", R"(["a.json", 2], ["b.json", 1])");
  const auto first = pool->Instantiate();
  const auto second = pool->Instantiate();
  pool->ReturnToPool(second);
  pool->ReturnToPool(first);
  // Returning it twice must not queue it twice, or it would be handed out two times in a row.
  pool->ReturnToPool(first);
  trace.clear();
  const auto third = pool->Instantiate();
  // The unused instance came first, and the returned ones follow in the order of their return.
  // Then nothing is free, so the longest in use is taken again: third, then second.
  for (const auto& expected : {second, first, third, second}) {
    EXPECT_EQ(pool->Instantiate(), expected);
  }
  // Three of the five requests since the clearing got an instance with Bubbles. Reuse of one still
  // in use gives no R mark.
  EXPECT_EQ(trace, "A2A1A2A1A2A1");
  EXPECT_EQ(pool->_pActiveCount(), 3);
}

TEST_F(PoolTest, GrowthCopiesTheInitialInstancesInTurn) {
  for (const auto& [policy, size] :
       {std::pair{"GROW_BY_ONE", 7}, {"GROW_BY_ORIG", 9}, {"GROW_DOUBLE", 12}}) {
    // The null source adds nothing despite its count of 5, so the original size is 3 and growth
    // repeats a, b, b. Seven requests lead to 7, to 3 + 3 + 3 = 9, or to 3 * 2 * 2 = 12.
    MakePool(policy, R"(["a.json", 1], [null, 5], ["b.json", 2])");
    EXPECT_EQ(Allocate(7), "abbabba");
    EXPECT_EQ(pool->_pPoolSize(), size);
    EXPECT_EQ(TakeLog(Format("times; currSize={}, origSize=3", size)), 1);
    // With no initial instance there is nothing to copy, so even a growing pool gives none.
    MakePool(policy, R"(["a.json", 0])");
    EXPECT_EQ(Allocate(1), "-");
  }
}

TEST_F(PoolTest, InstancesThatDiedWithTheirSceneAreReplaced) {
  MakePool("FAIL", R"(["a.json", 2])");
  // A dead instance is met by the next request in one round and by ReturnAllToPool in the other.
  // Both have to end with two living ones.
  for (const bool returnsAll : {false, true}) {
    const auto level = SceneObject::Create("Level");
    ASSERT_TRUE(pool->AllocateFromPool({}, {}, level->GetTransform()));
    Destroy(level);
    Frames();
    if (returnsAll) pool->ReturnAllToPool();
    EXPECT_EQ(Allocate(3), "aa-");
    pool->ReturnAllToPool();
  }
  EXPECT_EQ(pool->GetTransform().ChildCount(), 2);
}

TEST_F(PoolTest, InstancesMadeOfflineAreStoredWithThePool) {
  WriteContent("pool.json",
               R"({"TemplatePool": {"_isCreateOffline": true, "_templates": [["a.json", 2]]}})");
  const auto stored = Content::RequireTemplate("pool.json")->GetComponent<TemplatePool>();
  EXPECT_TRUE(stored->OfflineCreateInstances());
  pool = Instantiate(stored);
  EXPECT_FALSE(pool->OfflineDestroyInstances());
  EXPECT_EQ(TakeLog("Offline destroy not allowed when playing"), 1);
  EXPECT_EQ(Allocate(1), "-");
  EXPECT_EQ(TakeLog("[TemplatePool:pool(Clone)] Not initialized"), 1);

  pool->Initialize();
  EXPECT_EQ(Allocate(3), "aa-");
  // Two instances with two Bubbles each: Initialize took over those copied along with the pool and
  // made no more.
  EXPECT_EQ(pool->GetComponentsInChildren<Bubble>().size(), 4);
  EXPECT_TRUE(stored->OfflineDestroyInstances());
  Frames();
  EXPECT_EQ(stored->GetTransform().ChildCount(), 0);
}

TEST_F(PoolTest, AStoredListenerThatIsNoneIsReportedOnce) {
  pool = Spawn(R"({"TemplatePool": {"_initType": "AWAKE", "_isCreateOffline": true,
                     "_instanceDatas": [{"_instance": "a", "_callbackComponents": ["a:Transform"]}]},
                   "children": [{"name": "a"}]})")
             ->GetComponent<TemplatePool>();
  // A Transform takes no pool callbacks. Allocating and returning give one message between them,
  // not one each.
  pool->ReturnToPool(pool->AllocateFromPool());
  EXPECT_EQ(TakeLog("CheckCacheCallbacks: Component[0]: "), 1);
}

TEST_F(PoolTest, AFailedCopyEndsOnlyItsOwnEntry) {
  struct Unique : Component {
    // Copying the component gets here and throws, while adding it to the source below does not.
    void OnFieldsChanged() override { throw DataError("cannot be copied"); }
  };
  const Ref<SceneObject> source = SceneObject::Create("unique");
  source->AddComponent<Unique>();
  pool = Add<TemplatePool>();
  pool->_templates = {{source, 3}, {Content::RequireTemplate("b.json"), 1}};
  pool->Initialize();
  // Three copies were asked for but one failure is logged, so the entry is given up at the first,
  // and the next entry is still filled.
  EXPECT_EQ(TakeLog("Failed to instantiate instance from source 'unique'"), 1);
  EXPECT_EQ(TakeLog("cannot be copied"), 1);
  EXPECT_EQ(Allocate(2), "b-");
}

struct Bubbles : OnDemandTemplatePool<Bubbles, Bubble> {
  Ref<SceneObject> _pTemplate() const override { return Content::RequireTemplate("a.json"); }
};

TEST_F(PoolTest, AnOnDemandPoolMakesItselfAndDoubles) {
  pool = Bubbles::_pInstance();
  Allocate(16);
  // The 17th request doubles the pool from 16 to 32. Giving the instance back through Destroy
  // lowers the active count to 16 again but keeps the size.
  const Ref<Bubble> bubble = Bubbles::_pInstance()->InstantiateTyped();
  EXPECT_EQ(bubble->Name(), "a (Clone)");
  Bubbles::_pInstance()->Destroy(bubble);
  EXPECT_EQ(pool->_pPoolSize(), 32);
  EXPECT_EQ(pool->_pActiveCount(), 16);
}

}  // namespace
}  // namespace sandfin
