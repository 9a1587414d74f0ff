/*
 * Plays a level while nothing can be saved, and checks that the game goes on and that the earlier
 * save survives. Each test passes in a function that raises an obstacle and returns a guard, whose
 * scope covers one whole launch. The launches before and after it run without the obstacle.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/application.h"
#include "engine/scene/frame_loop.h"
#include "game/profile/player_profile.h"
#include "playtest/autopilot.h"
#include "support/level_test.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

/// No file can grow until the result goes out of scope.
auto FillTheDisk() {
  // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write fails with "File too large" instead, the reason the test looks for.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 0. The hard limit stays, so the guard may raise the soft one
  // again without special rights.
  const rlimit full{0, roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  return ScopeExit([roomy] { setrlimit(RLIMIT_FSIZE, &roomy); });
}

/// Read-only until the result goes out of scope, for root too.
auto LockFolder(const fs::path& folder) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, rights);
  // Root passes over the write permission by this capability. It lies in the first of the two
  // words of version 3, and leaves only the effective set.
  rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  syscall(SYS_capset, &header, rights);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  return ScopeExit([folder] { fs::permissions(folder, fs::perms::owner_all); });
}

class UnwritableFolder : public LevelTest {
 protected:
  /// Between two sound launches, plays a whole launch while the obstacle is up.
  void ExpectTheGameToPlayOn(const auto& raiseObstacle, std::string_view reason) {
    WriteLevel();
    InEarlierLaunch([&] {
      StartQuietly();
      // Adding the difference makes the saved amount exactly 7, whatever a new profile starts
      // with.
      PlayerProfile::AddMolluscs(7 - PlayerProfile::GetMolluscsAmount());
    });
    InEarlierLaunch([&] {
      // The console may be a file too.
      Log::SetConsole(Log::Console::Silent);
      {
        const auto obstacle = raiseObstacle();
        StartQuietly();
        PlayerProfile::AddMolluscs(100);
        EnterLevel();
        Autopilot(player).Play();
        player.Until([] { return PlayerProfile::IsLevelComplete(eMapRegion::REGION_1, 0); },
                     "a win");
        // The launch ends while the obstacle still stands, so anything written on the way out
        // meets it too.
        Application::Quit();
        FrameLoop::Shutdown();
      }
      // In memory the 100 were added to the 7 that were loaded, and the win may add more.
      EXPECT_GE(PlayerProfile::GetMolluscsAmount(), 107);
      EXPECT_EQ(TakeLog("[TervaneSaveData]  Saved") + TakeLog("Sync completed"), 0);
      EXPECT_GT(TakeLog("[TervaneSaveData]  Failed to save SaveSlot_0 to JSON file: "), 1);
      EXPECT_GT(TakeLog(reason), 0) << "The preferences fail too, and say why.";
    });
    StartQuietly();
    // Back to 7: the failed saves neither replaced the earlier file nor damaged it.
    EXPECT_EQ(PlayerProfile::GetMolluscsAmount(), 7);
  }
};

TEST_F(UnwritableFolder, AFullDiskIsLoggedAndTheGamePlaysOn) {
  ExpectTheGameToPlayOn(FillTheDisk, "File too large");
}

TEST_F(UnwritableFolder, AReadOnlyFolderIsLoggedAndTheGamePlaysOn) {
  ExpectTheGameToPlayOn([&] { return LockFolder(DataFolder()); }, "Permission denied");
}

}  // namespace
}  // namespace sandfin
