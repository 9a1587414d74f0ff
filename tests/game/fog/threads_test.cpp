// These also run under ThreadSanitizer, in a program with little more than the engine's core.

#include <gtest/gtest.h>

#include <latch>

#include "engine/core/main_thread.h"
#include "engine/scene/frame_loop.h"
#include "game/fog/manager.h"
#include "game/fog/revealer.h"

namespace sandfin::FoW {
namespace {

// Wraps a callable as a pool task, so that a test can write the work inline.
struct Job : FogOfWarThreadTask {
  explicit Job(std::function<void()> work) : work(std::move(work)) {}
  void Run() override { work(); }

  std::function<void()> work;
};

// Advances the game by a fixed sixtieth of a second without drawing, so game time does not depend
// on the machine's speed.
void Frame() { FrameLoop::Step(1.0 / 60, /*draw=*/false); }

TEST(FogPool, IsBusyWhileATaskRunsAndOutlivesOneThatThrows) {
  int logged = 0;
  const Object listener;
  Log::OnLogged().Subscribe(&listener, [&](const LogEntry& e) { logged += e.message == "Torn"; });
  std::latch release(1);
  std::vector<int> order;
  // The latch holds the only worker inside the first job, so the other three are sure to be
  // waiting together when it is released.
  Job first([&] { release.wait(); }), older([&] { order.push_back(1); });
  Job thrower([] { throw std::runtime_error("Torn"); }), newer([&] { order.push_back(2); });

  // Declared after the jobs and what they capture, the pool is destroyed before them.
  FogOfWarThreadPool pool;
  pool.maxThreads = 1;
  pool.Run(first);
  EXPECT_FALSE(pool.hasAllFinished());
  for (Job* job : {&older, &thrower, &newer}) pool.Run(*job);
  // Without this the worker would never leave the first job, and the wait below would not end.
  release.count_down();
  pool.WaitUntilFinished();
  // The count is read only after work posted to the main thread has run, the logging of the
  // worker's error included.
  MainThread::RunPosted();
  // Waiting jobs run newest first: 2, then the one that throws, then 1. That 1 is there at all
  // shows that the worker survived the exception.
  EXPECT_EQ(order, std::vector({2, 1}));
  EXPECT_EQ(logged, 1);
}

TEST(FogPool, RetiresSurplusWorkersWithoutLosingWork) {
  // Atomic, because several workers may run the same job at the same time.
  std::atomic<int> runs = 0;
  Job job([&] { ++runs; });
  FogOfWarThreadPool pool;
  pool.maxThreads = 4;
  for (int i = 0; i < 200; ++i) pool.Run(job);
  EXPECT_EQ(pool.ThreadCount(), 4);
  // The limit drops while jobs may still be queued. The loop calls Clean as often as it takes, and
  // the 200 runs show that no retiring worker dropped a job.
  pool.maxThreads = 2;
  while (pool.ThreadCount() > 2) pool.Clean();
  pool.WaitUntilFinished();
  EXPECT_EQ(runs, 200);
  EXPECT_EQ(pool.ThreadCount(), 2);
}

class FogWorkers : public testing::Test {
 protected:
  void SetUp() override {
    FogOfWarManager::levelUsesFog = [] { return true; };
  }
  void TearDown() override { FrameLoop::Shutdown(); }

  /// A level whose large, soft circles overlap, so that workers contend for the same cells.
  void BuildLevel(int threads) {
    level = SceneObject::Create("Level");
    fog = level->AddComponent<FogOfWarManager>();
    fog->_isMultithreaded = threads > 0;
    fog->threads = threads;
    fog->elapsedMilliseconds = [] { return 0; };
    fog->onRenderFogTexture.Subscribe([this] { ++combines; });
    // Centres run from x = -12 to 11 and radii from 20 to 43, so each circle reaches over the
    // origin.
    for (int i = 0; i < 24; ++i) {
      const Ref<FogOfWarRevealer> revealer = level->AddComponent<FogOfWarRevealer>();
      revealer->offset = Vec3(i - 12, 0, i % 5);
      revealer->circleRadius = 20 + i;
      revealer->innerRadius = 0.1F;
    }
  }

  void Unload() {
    Destroy(level);
    // Gives the destruction a frame to be carried out before anything new is built or checked.
    Frame();
  }

  std::vector<FogValue> NextCycle() {
    // The count is never reset between levels, so the wait is for a change from its value on
    // entry.
    for (const int before = combines; combines == before;) Frame();
    return fog->GetFogValues(eFogOfWarValueType::Visible);
  }

  Ref<SceneObject> level;
  Ref<FogOfWarManager> fog;
  int combines = 0;
};

TEST_F(FogWorkers, EveryCycleIsWholeWhileTheMainThreadAsksAboutTheFog) {
  BuildLevel(0);
  // The main thread's own result is the reference. Exact equality with it means that the order in
  // which workers reach shared cells makes no difference.
  const std::vector<FogValue> alone = NextCycle();
  Unload();
  // Each pair is the number of threads asked for and the number expected: 1 is raised to 2, 4 is
  // kept and 12 is cut to 8.
  for (const auto& [wanted, workers] : {std::pair(1, 2), {4, 4}, {12, 8}}) {
    BuildLevel(wanted);
    for (int cycle = 0; cycle < 3; ++cycle) {
      Frame();
      EXPECT_EQ(fog->GetFogValue(eFogOfWarValueType::Visible, Vec3(0)), 0);
      EXPECT_TRUE(NextCycle() == alone) << wanted << " threads";
    }
    EXPECT_EQ(fog->WorkerCount(), workers);
    Unload();
  }
}

TEST_F(FogWorkers, AnythingMayHappenInMidCycle) {
  // Each works on the fixture's level and fog as they are when it is called. The empty one leaves
  // unloading itself as the only upset.
  const std::function<void()> upsets[] = {
      [] {},
      [&] { Destroy(level->GetComponent<FogOfWarRevealer>()); },
      [&] { fog->Reinitialize(); },
      [&] { fog->SetAll(eFogOfWarValueType::Visible, kFogged); },
      [&] { fog->_isMultithreaded = false; },
  };
  for (const auto& upset : upsets) {
    // Every round needs a new level, since the last one was unloaded in mid-cycle.
    BuildLevel(4);
    // Frames go on until one has ended with the cycle unfinished.
    for (int before = -1; before != combines; Frame()) before = combines;
    upset();
    Unload();
    EXPECT_FALSE(FogOfWarManager::GetTeam(0));
    EXPECT_TRUE(FogOfWarRevealer::registeredUnits().empty());
  }
}

}  // namespace
}  // namespace sandfin::FoW
