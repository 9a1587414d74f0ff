/*
 * Runs the startup sequencers on small scenes written as test content: the dependency queue, the
 * ordered list of systems, the scene loader and the polled facade with its proxies. Jobs append to
 * the shared trace when they start, and the awaited ones again in small letters when they end, so
 * "AaBb" means one after the other and "AB" means that A had not ended before B began. Most tests
 * write a scene, start it, step frames and then compare the trace and the log.
 */
#include "engine/scene/scenes.h"
#include "framework/legacy_startup/initialisation_facade.h"
#include "framework/legacy_startup/initialisation_proxy.h"
#include "framework/service_links.h"
#include "framework/startup/initialization_queue.h"
#include "framework/startup/scene_loader.h"
#include "framework/startup/system_registry.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;

std::string trace;

/// Notes its name in capitals when it starts, and in small letters when it ends.
struct Service : InitializationObject {
  static void Describe(Type<Service>& type) {
    // The scenes set _dependencies, which Service does not declare itself; it comes with the
    // fields of the base.
    type.Base<InitializationObject>()
        .Field("seconds", &Service::seconds)
        .Field("fails", &Service::fails);
  }

  Task<> Initialize() override {
    trace += Name();
    co_await Delay(seconds);
    // Thrown after the capital is written, so a failing service leaves "A" in the trace with no
    // "a".
    if (fails) throw std::runtime_error("Broken service");
    trace += ToLower(Name());
  }

  float seconds = 0;
  bool fails = false;
};

/// Finishes at its second update.
struct Polled : Component, InitialisationProxy::ITarget {
  InitialisationState _pInitialisationState() const override { return state; }
  // The state is only stored here; whoever drives the target writes it and reads it back.
  void _pInitialisationState(InitialisationState value) override { state = value; }

  void OnStartInitialising() override {
    trace += Name() + ";";
    state = InitialisationState::INITIALISING;
  }

  InitialisationState OnUpdateInitialising() override {
    // The first update returns the unchanged state, INITIALISING, and the second returns FINISHED.
    // The count is not reset, so a component is good for one run.
    return ++updates < 2 ? state : InitialisationState::FINISHED;
  }

  InitialisationState state{};
  int updates = 0;
};

class StartupTest : public FrameworkTest {
 protected:
  void Register() override {
    FrameworkTest::Register();
    RegisterTypes<Service, Polled>();
  }

  void WriteScene(const std::string& name, std::string_view children) {
    // Doubled braces are literal ones in the format string. The children go in as bare JSON items,
    // so an empty string gives an empty scene.
    WriteContent(Scenes::PathOf(name), Format(R"({{"children": [{}]}})", children));
  }

  // Ten frames are enough for services without a delay; tests with longer work step further
  // themselves.
  void Play(std::string_view children) {
    WriteScene("First", children);
    Start("First");
    Frames(10);
  }
};

TEST_F(StartupTest, ItemsRunOneAtATimeAfterTheirDependencies) {
  Play(R"({"name": "A", "Service": {"_dependencies": ["/C", "/C", null]}},
          {"name": "B", "Service": {"_dependencies": ["/Off"]}},
          {"name": "C", "Service": {}},
          {"name": "Off", "active": false, "Service": {}})");
  // A has to wait for C, while B is free because its inactive dependency is skipped. B and C
  // therefore run in scene order and A follows. Naming C twice does not run it twice.
  EXPECT_EQ(trace, "BbCcAa");
  EXPECT_EQ(FindObject("A")->GetComponent<Service>()->State(), InitializableState::Finished);
  EXPECT_EQ(TakeLog("[InitializationQueue] Skipping a null dependency for 'A'."), 1);
  EXPECT_EQ(TakeLog("[InitializationQueue] Missing dependency 'Off' for 'B'. Skipping."), 1);
}

TEST_F(StartupTest, ACycleRunsNothing) {
  // The path "." makes B depend on itself. A has no part in the cycle, but the whole run is
  // dropped, so A does not start either.
  Play(R"({"name": "A", "Service": {}}, {"name": "B", "Service": {"_dependencies": ["."]}})");
  EXPECT_EQ(trace, "");
  EXPECT_EQ(TakeLog("A cycle was detected in the dependencies. Initialisation aborted."), 1);
}

TEST_F(StartupTest, AFailingItemIsLoggedAndTheRunGoesOn) {
  Play(R"({"name": "A", "Service": {"fails": true}},
          {"name": "B", "Service": {"_dependencies": ["/A"]}})");
  EXPECT_EQ(trace, "ABb");
  // A failed item still counts as finished, which is what lets B, its dependant, run.
  EXPECT_EQ(FindObject("A")->GetComponent<Service>()->State(), InitializableState::Finished);
  EXPECT_EQ(TakeLog("[InitializationQueue] 'A' failed to initialise: Broken service"), 1);
}

TEST_F(StartupTest, ASecondRunAwaitsWhatTheFirstIsInitialising) {
  WriteScene("Next", R"({"name": "N", "Service": {}})");
  Play(R"({"name": "A", "KeepAcrossScenes": {}, "Service": {}},
          {"name": "B", "KeepAcrossScenes": {}, "Service": {"seconds": 1}},
          {"name": "Gone", "Service": {}},
          {"name": "C", "KeepAcrossScenes": {}, "Service": {}})");
  // B is still at work when the scene changes. The new run waits for it without starting it again,
  // "Gone" vanishes with its scene, and the kept C runs before N.
  LoadScene("Next");
  Seconds(2);
  EXPECT_EQ(trace, "AaBbCcNn");
}

TEST_F(StartupTest, AnItemDestroyedAtItsWorkDoesNotStopTheRun) {
  Play(R"({"name": "A", "Service": {"seconds": 9}}, {"name": "B", "Service": {}})");
  Destroy(FindObject("A"));
  Frames(5);
  // A started but never ended, as its nine seconds were cut short. B still gets its turn within
  // five frames.
  EXPECT_EQ(trace, "ABb");
}

TEST_F(StartupTest, OnlyASceneWithItemsGetsAQueueAndAnAdditiveLoadStartsNoSecondRun) {
  WriteScene("Extra", R"({"name": "A", "Service": {}})");
  Play("");
  EXPECT_FALSE(FindFirst<InitializationQueue>());
  // The first additive load runs its item. The second brings in another A, yet the trace stays
  // "Aa".
  for (int load = 0; load < 2; ++load) {
    Scenes::Load("Extra", LoadSceneMode::Additive);
    Frames(5);
    EXPECT_EQ(trace, "Aa");
  }
}

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's argument may be gone. Waiting a frame would let an overlap with another system show in
// the trace.
Task<> StartSystem(std::string name) {
  trace += name;
  co_await NextFrame();
  trace += ToLower(name);
}

TEST_F(StartupTest, EnabledSystemsStartInTheirOrderAndOnlyOnce) {
  for (const auto& [name, order] : {std::pair{"Z", 350}, {"Off", 7}, {"X", 5}, {"Y", 5}}) {
    TervaneSystems::RegisterSystem(name, order, [name] { return StartSystem(name); });
  }
  Play(R"({"name": "Systems", "TervaneSystems": {"systemToggleDict": ["Z", "Unknown", "Y", "X"]}},
          {"name": "Again", "TervaneSystems": {"systemToggleDict": ["X"]}})");
  // X and Y share order 5 and come before Z with 350, whatever the order of the toggles. "Off" is
  // registered but not enabled, and the second component does not start X again.
  EXPECT_EQ(trace, "XxYyZz");
  const Ref<TervaneSystems> systems = FindFirst<TervaneSystems>();
  // The unknown name is removed while the other toggles keep their places.
  EXPECT_THAT(systems->systemToggleDict, ElementsAre("Z", "Y", "X"));
  EXPECT_EQ(systems->initializationOrderList.front(), "5 → X");

  const auto types = systems->UpdateSystemList();
  EXPECT_FALSE(SystemRegistry::Unregister(types[1].Get()));
  EXPECT_TRUE(SystemRegistry::Unregister(types[0].Get()));
}

TEST_F(StartupTest, ASceneLoaderHoldsBackItsDependantsUntilItsSceneIsThere) {
  // The loading screen uses the same coroutine, so "Ll" marks its start and end.
  ServiceLinks::Get().showLoadingScreen = StartSystem;
  WriteScene("Next", R"({"name": "N", "Service": {}})");
  Play(R"({"name": "After", "KeepAcrossScenes": {}, "Service": {"_dependencies": ["/Loader"]}},
          {"name": "Loader", "SceneLoader": {"sceneToLoad": "Next", "loadingScreen": "L"}})");
  EXPECT_TRUE(trace.starts_with("Ll")) << trace;
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_EQ(TakeLog("[SceneLoader]  Loading scene: Next (Mode: Single, AssetCatalogue: False)"), 1);
  EXPECT_EQ(TakeLog("[SceneLoader]  Scene 'Next' loaded successfully."), 1);
  // After stands first in the scene but waits for the loader, which counts as done once Next is
  // there. It is kept across the change and runs before the new scene's N.
  EXPECT_EQ(trace, "LlAfterafterNn");
}

TEST_F(StartupTest, ASceneThatCannotBeLoadedGivesFalse) {
  Play("");
  // No frame is stepped here: each refused load has its result ready at once.
  EXPECT_FALSE(SceneLoader::LoadScene("").Result());
  EXPECT_EQ(TakeLog("[SceneLoader]  Scene name is empty or null."), 1);
  EXPECT_FALSE(SceneLoader::LoadScene("Nowhere").Result());
  EXPECT_EQ(TakeLog("scene loading failed for 'Nowhere'"), 1);
  // This scene does exist, so it is the last argument that makes the load fail.
  EXPECT_FALSE(SceneLoader::LoadScene("First", "", LoadSceneMode::Single, true).Result());
}

std::string Proxied(std::string_view name, std::string_view depends = "") {
  // The proxy drives the Polled on its own object. The dependencies are pasted between the
  // brackets as they are, so callers bring their own quotes, as in R"("/B")".
  return Format(R"({{"name": "{}", "Polled": {{}},
                     "InitialisationProxy": {{"_targetScript": ".:Polled", "_initDepends": [{}]}}}})",
                name, depends);
}

TEST_F(StartupTest, PolledJobsWaitForTheirDependenciesAndReportTheEndOnce) {
  WriteScene("First", Proxied("A", R"("/B")") + "," + Proxied("B") + "," + Proxied("C", R"("/B")"));
  Start("First");
  const Ref<InitialisationFacade> facade = InitialisationFacade::_pInstance();
  facade->_pOnFinished.Subscribe([] { trace += "end"; });
  // Each frame adds one entry. C starts a frame before A, though both wait for B and A is listed
  // first. The facade must still be unfinished before the frame that reports the end.
  for (const char* expected : {"B;", "B;C;", "B;C;A;", "B;C;A;end"}) {
    EXPECT_FALSE(facade->_pHasFinished());
    Frames();
    EXPECT_EQ(trace, expected);
  }
  EXPECT_TRUE(InitialisationProxy::IsProxied(FindFirst<Polled>()));

  trace.clear();
  LoadScene("First");
  Frames(5);
  // The jobs of the reloaded scene run again, but "end" is not added, although five frames are
  // more than the four it took before.
  EXPECT_EQ(trace, "B;C;A;");
}

TEST_F(StartupTest, NumberPrefixesChainTheFacadesChildren) {
  const std::vector names = {Proxied("10"), Proxied("1.10"), Proxied("2x"),
                             Proxied("Z"),  Proxied("1.2"),  Proxied("1")};
  Play(Format(R"({{"name": "Facade", "InitialisationFacade": {{"_orderByNumberPrefix": true}},
                  "children": [{}]}})",
              Join(names, ",")));
  // Chained jobs take longer than jobs side by side, so these frames come on top of the ten in
  // Play.
  Frames(10);
  // The child without a number goes first. Prefixes compare part by part as numbers, so 1.2 comes
  // before 1.10 and 2x before 10.
  EXPECT_EQ(trace, "Z;1;1.2;1.10;2x;10;");
}

TEST_F(StartupTest, AJobThatNeverJoinsHoldsItsDependantsUntilItIsDestroyed) {
  Play(Proxied("A", R"("/Off")") + R"(,
       {"name": "Off", "active": false, "InitialisationObject": {}},
       {"name": "Wrong", "InitialisationProxy": {"_targetScript": ".:Transform"}})");
  EXPECT_EQ(TakeLog("'Wrong (Transform)' does not implement ITarget interface"), 1);
  EXPECT_EQ(trace, "");
  // The inactive object never joins, so A would wait for ever; destroying it is what frees A. The
  // proxy with the unsuitable target does not keep the facade from finishing.
  Destroy(FindFirst<InitialisationProxy>()->_initDepends[0]);
  Frames(4);
  EXPECT_EQ(trace, "A;");
  EXPECT_TRUE(InitialisationFacade::_pInstance()->_pHasFinished());
}

}  // namespace
}  // namespace sandfin
