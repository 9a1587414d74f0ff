#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/save/tervane_save_data.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/// Long enough that a half-written one can be told from a whole one.
struct Journal : Object, ISaveable {
  std::string Id() const override { return "Journal"; }
  void ListSaveFields(SaveFields& fields) override { fields.Add("Day", day).Add("Page", page); }

  static std::string PageOf(int day) { return std::string(day == 0 ? 0 : 5000, 'a' + day % 26); }

  int day = 0;
  std::string page;
};

/// What the launches tell the test, in memory that they share.
struct Witness {
  std::atomic<int> loaded;  ///< -1 until the launch has read its save.
  std::atomic<int> begun;
  std::atomic<int> reportedDone;
};

class KilledSave : public FrameworkTest, public testing::WithParamInterface<std::string> {
 protected:
  [[noreturn]] void SaveUntilKilled(Witness& witness) {
    alarm(60);
    Log::SetConsole(Log::Console::Problems);
    Journal journal;
    Log::OnLogged().Subscribe([&](const LogEntry& entry) {
      if (entry.IsFailure()) _exit(1);
      if (entry.message.ends_with("Sync completed successfully.")) {
        witness.reportedDone = journal.day;
      }
    });
    StartSystems();
    TervaneSaveData::Load(journal, 0).Result();
    if (journal.page != Journal::PageOf(journal.day)) _exit(1);
    witness.begun = witness.reportedDone = journal.day;
    witness.loaded = journal.day;
    while (true) {
      witness.begun = ++journal.day;
      journal.page = Journal::PageOf(journal.day);
      TervaneSaveData::SyncSaveData();
      // One save at a time: the next begins once this one is on the disk.
      while (witness.reportedDone != journal.day) Frames();
    }
  }

  bool HasHalfWrittenFile() const {
    return std::ranges::any_of(std::filesystem::directory_iterator(DataFolder()),
                               [](const auto& file) { return file.path().extension() == ".tmp"; });
  }
};

TEST_P(KilledSave, EveryRestartHasTheOldProgressOrTheNew) {
  WriteProjectSettings(Format(R"("system": "{}", "useEncryption": true)", GetParam()));
  void* memory =
      mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  Witness& witness = *new (memory) Witness();

  // All stores share one way to write, so the default pack's takes most of the kills.
  const int allKills = GetParam() == "JSON" ? 200 : 20;
  RandomSequence random(1);
  int killsInsideAWrite = 0;
  for (int kills = 0; kills <= allKills; ++kills) {
    const int oldest = witness.reportedDone;
    const int newest = witness.begun;
    witness.loaded = -1;
    std::fflush(nullptr);
    const pid_t launch = fork();
    ASSERT_GE(launch, 0);
    if (launch == 0) SaveUntilKilled(witness);

    int status = 0;
    const auto waitFor = [&](const auto& condition) {
      while (!condition() && waitpid(launch, &status, WNOHANG) == 0) Sleep(0.0002);
      return condition();
    };
    ASSERT_TRUE(waitFor([&] { return witness.loaded >= 0; })) << "No start after kill " << kills;

    // The first save shows how long one takes here; the kill falls anywhere in the next.
    const Stopwatch firstSave;
    ASSERT_TRUE(waitFor([&] { return witness.reportedDone > witness.loaded; }));
    Sleep(firstSave.Seconds() * random.Range(0.F, 1.2F));
    kill(launch, SIGKILL);
    waitpid(launch, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_THAT(witness.loaded.load(), testing::AnyOf(oldest, newest)) << "After kill " << kills;
    killsInsideAWrite += HasHalfWrittenFile();
  }
  std::printf("%d saves; %d kills fell inside a write.\n", witness.reportedDone.load(),
              killsInsideAWrite);
}

INSTANTIATE_TEST_SUITE_P(, KilledSave, testing::Values("PreferenceStore", "JSON", "Binary"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sandfin
