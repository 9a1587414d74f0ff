/*
 * Checks the profiler's text dump, first on a small profiler driven by hand and then on the main
 * one, which the running frames finalize and clear.
 */
#include <regex>

#include "debug/debug_test.h"
#include "debug/profiler/main_profiler.h"

namespace sandfin {
namespace {

using ProfilerTest = DebugTest;

// Durations differ from run to run, so they are cut out; a counter such as "kept:2" has no
// decimals or "ms" and stays.
std::string WithoutTimes(const std::string& dump) {
  return std::regex_replace(dump, std::regex(R"(:\d+\.\d\dms)"), "");
}

TEST_F(ProfilerTest, BuildsATreeAndLeavesOutWhatDoesNotFit) {
  DebugProfiler profiler(5);
  profiler.Reset();
  // The second pass reuses the "loop" node and drops the counters of the first.
  for (const char* counter : {"cleared", "kept"}) {
    profiler.BeginSection("loop");
    profiler.Increment(counter);
    profiler.Increment(counter);
    profiler.EndSection();
  }
  profiler.BeginSection("work", "first");
  profiler.SplitSection("second");
  profiler.BeginSection("refused", "phase");
  profiler.SetInt("lost", 1);
  // A refused section still needs its own end. Without it, the later ends would close the wrong
  // sections.
  profiler.EndSection();
  profiler.SetInt("fish", 7);
  profiler.EndSection(/*isDumpToConsole=*/true);
  profiler.FinalizeFrame();

  EXPECT_EQ(WithoutTimes(profiler.Dump()),
            "root\n  loop\n    kept:2\n  work\n    first\n    second\n      fish:7\n");
  EXPECT_EQ(TakeLog("    fish:7"), 1);
  EXPECT_EQ(TakeLog("Finalize error"), 0);
}

TEST_F(ProfilerTest, TheMainOneRecordsOnlyWhileOnAndStartsAnewEachFrame) {
  const Ref<MainProfiler> profiler = MainProfiler::_pInstance();
  profiler->BeginSection("unseen");
  Frames();
  EXPECT_EQ(profiler->Dump(), "");

  profiler->_pIsEnabled(true);
  Frames();
  // Left open on purpose: the frame's end reports it once and starts again from a bare root.
  profiler->BeginSection("open");
  EXPECT_EQ(WithoutTimes(profiler->Dump()), "root\n  open\n");
  Frames(2);
  EXPECT_EQ(TakeLog("[DebugProfiler] Finalize error"), 1);
  EXPECT_EQ(WithoutTimes(profiler->Dump()), "root\n");
}

}  // namespace
}  // namespace sandfin
