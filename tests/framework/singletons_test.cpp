/*
 * Checks which instance each kind of singleton hands out when it is found early, duplicated, made
 * on demand, destroyed or read from content. The tests spawn objects from JSON, step frames so
 * that creation and destruction take effect, then ask the static accessors. Harbour counts its
 * initialisations and Tides multiplies its height, so a repeated or omitted initialisation shows
 * in the numbers.
 */
#include "framework/singletons/data_asset_singleton.h"
#include "framework/singletons/facades.h"
#include "framework/singletons/simple_singletons.h"
#include "support/framework_test.h"

namespace sandfin {

struct Harbour : TervaneComponentSingleton<Harbour> {
  void OnInitialise() override { ++initialisations; }
  int initialisations = 0;
};

struct Tides : TervaneDataAssetSingleton<Tides> {
  static void Describe(Type<Tides>& type) { type.Field("height", &Tides::height); }
  // Multiplying shows both where the asset came from and that this ran once: a stored 2 reads as
  // 20, and a second run would make it 200.
  void Initialise() override { height *= 10; }
  int height = 1;
};

namespace {

/// Reaches for the singleton before that has been created.
struct EarlyBird : Component {
  void OnCreate() override { seen = Harbour::_pInstance(); }
  Ref<Harbour> seen;
};

class SingletonTest : public FrameworkTest {
  // The base registers its types first; the JSON in these tests can then name the three added
  // here.
  void Register() override {
    FrameworkTest::Register();
    RegisterTypes<Harbour, Tides, EarlyBird>();
  }
};

TEST_F(SingletonTest, TheFirstWinsEvenWhenFoundBeforeItsCreation) {
  // EarlyBird sits on the parent and Harbour on a child, so the lookup comes before Harbour's own
  // creation and must still find "One".
  const auto root = Spawn(R"({"EarlyBird": {}, "children": [{"name": "One", "Harbour": {}}]})");
  const auto second = Spawn(R"({"Harbour": {}})");
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(root->GetComponent<EarlyBird>()->seen->Name(), "One");
  EXPECT_EQ(Harbour::_pInstance()->initialisations, 1);
  // Harbour is on the child, yet it is the root that is kept, and the whole tree with it.
  EXPECT_TRUE(root->IsKeptAcrossScenes());
}

TEST_F(SingletonTest, OneThatIsMadeOnDemandStaysGoneOnceDestroyed) {
  EXPECT_FALSE(Harbour::_pExists());
  EXPECT_EQ(Harbour::_pInstance()->Name(), "Harbour");
  EXPECT_TRUE(Harbour::_pIsInitialised());
  Destroy(Harbour::_pInstance()->Owner());
  Frames();
  // After the on-demand instance has been destroyed, even a Harbour spawned from content is not
  // handed out.
  Spawn(R"({"Harbour": {}})");
  EXPECT_FALSE(Harbour::_pInstance());
}

TEST_F(SingletonTest, OneThatMayBeDestroyedComesBackFromItsResource) {
  WriteContent("resources/Harbour.json",
               R"({"Harbour": {"_allowBeingDestroyed": true, "_isAutoInitialise": false}})");
  // The second life shows that the resource is instantiated afresh. With automatic initialisation
  // off, access only logs a warning and the caller has to run Initialise.
  for (int life = 0; life < 2; ++life) {
    const Ref<Harbour> harbour = Harbour::_pInstance();
    EXPECT_EQ(TakeLog("Harbour was not initialised before it's instance was accessed!"), 1);
    EXPECT_FALSE(Harbour::_pIsInitialised());
    harbour->Initialise();
    EXPECT_TRUE(Harbour::_pIsInitialised());
    Destroy(harbour->Owner());
    Frames();
  }
}

TEST_F(SingletonTest, ADataAssetIsItsResourceElseTheRegistrysElseEmpty) {
  InEarlierLaunch([&] {
    EXPECT_EQ(Tides::_pInstance()->height, 10);
    // A second read must neither search again, which would log twice, nor initialise again, which
    // would give 100.
    EXPECT_EQ(Tides::_pInstance()->height, 10);
    EXPECT_EQ(TakeLog("[Tides] No asset was found."), 1);
  });
  Spawn(R"({"TervaneDataAssetRegistry": {"_dataAssets": [
    {"type": "ProjectSettings"}, {"type": "Tides", "height": 2}, {"type": "Tides", "height": 3}]}})");
  InEarlierLaunch([&] {
    // The registry lists heights 2 and 3 for the same type; 20 shows that the first entry wins.
    EXPECT_EQ(Tides::_pInstance()->height, 20);
    Add<TervaneDataAssetRegistry>("Duplicate");
    Frames();
    EXPECT_TRUE(TervaneDataAssetRegistry::GetDataAsset<Tides>());
  });
  WriteContent("resources/Tides.json", R"({"type": "Tides", "height": 4})");
  // The resource goes before the registry, which still offers 2: the result is 4 * 10.
  EXPECT_EQ(Tides::_pInstance()->height, 40);
}

TEST_F(SingletonTest, AFacadeWarnsWhenItIsReplaced) {
  Facades<Transform>::Register(SceneObject::Create("Old")->GetTransform());
  Facades<Transform>::Register(SceneObject::Create("New")->GetTransform());
  EXPECT_EQ(Facades<Transform>::Instance()->Name(), "New");
  EXPECT_EQ(TakeLog("Overwritten pre-existing singleton reference for Transform"), 1);
}

struct Last : Singleton<Last> {};
struct Earliest : PersistentSingleton<Earliest> {};
struct Youngest : RegulatorSingleton<Youngest> {};

// Last follows the newest instance, Earliest keeps the first and destroys the late one, and
// Youngest destroys the older one in favour of the new.
TEST_F(SingletonTest, TheSimpleKindsEachPickTheirOwnSurvivor) {
  EXPECT_EQ(Last::Instance()->Name(), "Last Auto-Generated");
  const Ref<Earliest> earliest = Earliest::Instance();
  const Ref<Youngest> older = Youngest::Instance();
  Frames();
  const Ref<Last> last = Add<Last>();
  const Ref<Earliest> late = Add<Earliest>();
  const Ref<Youngest> younger = Add<Youngest>();
  Frames();
  EXPECT_EQ(Last::Instance(), last);
  EXPECT_TRUE(earliest && !late);
  EXPECT_FALSE(older);
  EXPECT_EQ(Youngest::Instance(), younger);
}

}  // namespace
}  // namespace sandfin
