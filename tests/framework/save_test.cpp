/*
 * Starts the save system on files, preferences or a simulated cloud, saves a small wallet, and
 * checks the exact bytes stored and what a later launch reads. UseStore picks the store and has to
 * come before Launch, which loads the wallet; Earn then changes the coins and waits for the save.
 * Tests of damaged, oversized, failed and conflicting saves read the log as well as the data,
 * since a save that cannot be used has to be reported and kept. The last tests cover cached
 * preference values and a countdown that goes on across launches.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/core/json.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture_cache.h"
#include "framework/save/binary_string_record.h"
#include "framework/save/preference_value.h"
#include "framework/save/save_document.h"
#include "framework/save/slot_store.h"
#include "framework/save/tervane_save_data.h"
#include "framework/save/timed_event.h"
#include "framework/service_links.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr const char* kSyncDone = "[TervaneSaveData]  Sync completed successfully.";
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// The id and the field name together make the key in the document, here "Wallet.Coins".
struct Wallet : Component, ISaveable {
  std::string Id() const override { return "Wallet"; }
  void ListSaveFields(SaveFields& fields) override { fields.Add("Coins", coins); }

  int coins = 0;
};

/// The digest is that of {"Wallet.Coins":7}, as `sha256sum` gives it.
const std::string kSevenCoins = R"({
  "key": "8f8e380c86768a45131c14d962f3a9f158995b886cd47c2ce8b1734f3552fc39",
  "data": {
    "Wallet.Coins": 7
  }
})";
// The suffix s is needed: without it the text would end at its first zero byte, which is the very
// first one.
const std::string kStreamOpening = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

class SaveTest : public FrameworkTest {
 protected:
  void UseStore(std::string_view system, int slots = 1) {
    WriteProjectSettings(
        Format(R"("system": "{}", "useEncryption": true, "numSaveSlots": {})", system, slots));
    // The links call back into the fixture, so the save system must not use them once the test is
    // over.
    ServiceLinks::Get().loadFromCloud = [this](std::string key) { return LoadFromCloud(key); };
    ServiceLinks::Get().saveToCloud = [this](std::string key, std::string text) {
      return SaveToCloud(key, text);
    };
  }

  /// Starts the save system and gives the coins that it holds.
  int Launch() {
    StartSystems();
    // Loading also enrols the wallet: Earn only sets the field and syncs, and the new coins are
    // saved.
    TervaneSaveData::Load(wallet, 0).Result();
    return wallet.coins;
  }

  void Earn(int coins) {
    wallet.coins = coins;
    TervaneSaveData::SyncSaveData();
    Files::FinishBackgroundWrites();
    // The cloud needs a frame to answer, so frames have to follow once the file writes are done.
    Frames(2);
  }

  std::string Stored(const std::string& file) const { return Files::Read(DataFolder() / file); }

  // The cloud is a folder, so that it outlasts a launch. It takes a frame to answer.
  Task<CloudRead> LoadFromCloud(std::string key) const {
    // The key is taken by value because the coroutine goes on a frame later, when a reference
    // might no longer be valid. The state of the cloud is also read only then, not at the call.
    co_await NextFrame();
    // A cloud that is down gives a default CloudRead, one without the key a successful but empty
    // one. The difference decides whether the local copy has to stand in.
    if (!isCloudUp) co_return CloudRead();
    if (!Files::Exists(DataFolder() / "cloud" / key)) co_return CloudRead{true, {}};
    co_return CloudRead{true, Stored("cloud/" + key)};
  }

  Task<bool> SaveToCloud(std::string key, std::string text) const {
    co_await NextFrame();
    if (isCloudUp) Files::Write(DataFolder() / "cloud" / key, text);
    co_return isCloudUp;
  }

  Wallet wallet;
  bool isCloudUp = true;
};

class EveryStore : public SaveTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryStore, KeepsASlotAcrossARestartInItsFormat) {
  UseStore(GetParam());
  InEarlierLaunch([&] {
    EXPECT_EQ(Launch(), 0);
    Earn(7);
    EXPECT_EQ(TakeLog(kSyncDone), 1);
  });
  if (GetParam() == "JSON") {
    EXPECT_EQ(Stored("SaveSlot_0.json"), kByteOrderMark + kSevenCoins);
  } else if (GetParam() == "Binary") {
    // The text has 118 characters, and a length below 128 fits into one byte. A longer text here
    // would need the encoding in several bytes.
    EXPECT_EQ(Stored("SaveSlot_0.bin"),
              kStreamOpening + static_cast<char>(kSevenCoins.size()) + kSevenCoins + "\x0B");
  } else {
    EXPECT_EQ(Preferences::GetString("SaveSlot_0"), kSevenCoins);
  }
  // The cloud store keeps the same text twice, in the preferences as checked above and in the
  // cloud.
  if (GetParam() == "CloudSave") EXPECT_EQ(Stored("cloud/SaveSlot_0"), kSevenCoins);
  EXPECT_EQ(Launch(), 7);
}

INSTANTIATE_TEST_SUITE_P(, EveryStore,
                         testing::Values("PreferenceStore", "JSON", "Binary", "CloudSave"),
                         [](const auto& info) { return info.param; });

// One damaged save: the name labels the test, the bytes are planted in the store, and the last
// text is a part of the message expected in the log.
struct Damage {
  std::string name;
  std::string store;
  std::string bytes;
  std::string logged;
};

class DamagedSave : public SaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, IsReportedAndKeptWhileTheGameStartsAfresh) {
  const auto& [name, store, bytes, logged] = GetParam();
  UseStore(store);
  // Stores that keep no file of their own use the bare slot name, both as their key and for the
  // copy set aside.
  const std::string file = store == "JSON"     ? "SaveSlot_0.json"
                           : store == "Binary" ? "SaveSlot_0.bin"
                                               : "SaveSlot_0";
  if (store == "PreferenceStore") {
    Preferences::SetString(file, bytes);
  } else {
    Files::Write(DataFolder() / (store == "CloudSave" ? "cloud" : ".") / file, bytes);
  }

  EXPECT_EQ(Launch(), 0);
  EXPECT_EQ(TakeLog(logged), 1);
  // Saving has to work again at once, and the new save must not replace the damaged bytes, which
  // stay in a copy beside it.
  Earn(1);
  EXPECT_EQ(TakeLog(kSyncDone), 1);
  EXPECT_EQ(Stored(file + ".damaged"), bytes);
}

// The digest is still that of 7 coins, so the document parses but fails its check. This constant
// and the next stand before the table, since constants of one file are initialised in the order
// they are written.
const std::string kEdited = ReplaceAll(kSevenCoins, ": 7", ": 9000");
const std::string kStream = BinaryStringRecord::Encode(kSevenCoins);
// The cases go from broken syntax through a wrong shape to a wrong digest. The deep nesting must
// give an error instead of using up the stack. HugeLength claims far more characters than follow,
// and in EndlessLength each byte says that another one comes.
const Damage kDamages[] = {
    {"CutShort", "JSON", kSevenCoins.substr(0, 90), "Failed to load SaveSlot_0 from JSON file"},
    {"Garbage", "JSON", "\0\xFF\x01 junk"s, "Failed to load SaveSlot_0 from JSON file"},
    {"WrongDigest", "JSON", kEdited, "ConvertJsonToSaveData - Encryption check failed."},
    {"NoDigest", "JSON", R"({"key": 5, "data": {}})", "Encryption check failed."},
    {"DataIsAList", "JSON", R"({"key": "", "data": [1]})", "has no object named \"data\""},
    {"RootIsANumber", "JSON", "42", "has no object named \"data\""},
    {"NestedWithoutEnd", "JSON", std::string(100'000, '['), "nested too deeply"},
    {"StreamCutShort", "Binary", kStream.substr(0, 60), "does not end where its string does"},
    {"StreamGoesOn", "Binary", kStream + "\x0B", "does not end where its string does"},
    {"StreamOfAClass", "Binary", ReplaceAll(kStream, "\6", "\5"), "does not begin with one string"},
    {"HugeLength", "Binary", kStreamOpening + "\xFF\xFF\xFF\xFF\x7F\x0B", "does not end where"},
    {"EndlessLength", "Binary", kStreamOpening + std::string(20, '\xFF'), "has no valid length"},
    {"InPreferences", "PreferenceStore", "{\"key\"", "load SaveSlot_0 from PreferenceStore"},
    {"EditedInPreferences", "PreferenceStore", kEdited, "Encryption check failed."},
    {"InTheCloud", "CloudSave", "<html>", "[TervaneSaveData]  Cloud load failed: "},
};
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

// The id differs from the type's name on purpose: ordinary fields are stored under "Mine", the
// static one under "Diary".
struct Diary : Object, ISaveable {
  std::string Id() const override { return "Mine"; }
  void ListSaveFields(SaveFields& fields) override {
    fields.Add("Title", title).Add("Depths", depths).AddStatic<Diary>("Opened", opened);
  }

  std::optional<std::string> title;
  std::vector<float> depths;
  static inline DateTime opened;
};

struct LargeFile {
  std::string store;
  std::string file;
  // The limit that the message has to name, in bytes.
  std::size_t bound;
};

class LargeSave : public SaveTest, public testing::WithParamInterface<LargeFile> {};

TEST_P(LargeSave, IsSetAsideUnreadAndOneThatWouldGrowSoLargeIsNotWritten) {
  const auto& [store, name, bound] = GetParam();
  UseStore(store);
  const std::filesystem::path file = DataFolder() / name;
  // Sparse, so that it takes no room on the disk.
  const std::uintmax_t size = std::uintmax_t(3) << 29;
  Files::Write(file, "{");
  // The file grows to 1.5 GiB of zeros behind the brace, far beyond the bound.
  std::filesystem::resize_file(file, size);
  InEarlierLaunch([&] {
    const auto peakMemory = [] {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      // Linux gives this peak in KiB, so the shift by 10 makes it bytes.
      return usage.ru_maxrss << 10;
    };
    const long before = peakMemory();
    EXPECT_EQ(Launch(), 0);
    // A peak does not fall again, so even a file read and released at once would show. 64 MiB
    // leaves room for normal work but not for 1536.
    EXPECT_LT(peakMemory() - before, 64 << 20);
    EXPECT_EQ(TakeLog(Format("holds more than {} bytes", bound)), 1);
    EXPECT_EQ(std::filesystem::file_size(file.native() + ".damaged"), size);
    Earn(7);
    EXPECT_EQ(TakeLog(kSyncDone), 1);

    Diary diary;
    // The title alone has the largest size allowed, so with its quotes and the other fields the
    // document is over it.
    diary.title = std::string(SlotStore::kLargestSave, 'x');
    TervaneSaveData::Save(diary);
    wallet.coins = 8;
    Application::Quit();
    EXPECT_EQ(TakeLog("bytes, more than a save may"), 1);
    EXPECT_EQ(TakeLog(kSyncDone), 0);
  });
  // The refused save left the previous one in place, so the coins are 7 and not 8.
  EXPECT_EQ(Launch(), 7);
}

// The preferences are bounded as a whole file, with a limit of their own instead of that for a
// slot.
const LargeFile kLargeFiles[] = {
    {"JSON", "SaveSlot_0.json", SlotStore::kLargestSave},
    {"Binary", "SaveSlot_0.bin", SlotStore::kLargestSave},
    {"PreferenceStore", "preferences.json", Preferences::kLargestFile},
};
INSTANTIATE_TEST_SUITE_P(, LargeSave, testing::ValuesIn(kLargeFiles),
                         [](const auto& info) { return info.param.store; });

// No store is chosen and no sync is asked for: the settings' defaults and the end of the launch
// have to do both.
TEST_F(SaveTest, TheDefaultPackSavesADigestedFileWhenTheAppCloses) {
  InEarlierLaunch([&] {
    Launch();
    wallet.coins = 7;
  });
  EXPECT_EQ(Stored("SaveSlot_0.json"), kByteOrderMark + kSevenCoins);
}

TEST_F(SaveTest, AFailedWriteKeepsTheLastSaveAndTheOtherSlotsGoOn) {
  UseStore("JSON", 2);
  Launch();
  Earn(7);
  // Drops the messages of the good save, so that the counts below concern only the next one.
  TakeLog("[TervaneSaveData]");

  // A folder in the place of the temporary file makes the write fail for slot 0 alone. Slot 1 is
  // still saved, but the sync as a whole may not report success.
  std::filesystem::create_directory(DataFolder() / "SaveSlot_0.json.tmp");
  Earn(8);
  EXPECT_EQ(TakeLog("[TervaneSaveData]  Failed to save SaveSlot_0 to JSON file: "), 1);
  EXPECT_EQ(TakeLog("[TervaneSaveData]  Saved SaveSlot_1 to JSON file: "), 1);
  EXPECT_EQ(TakeLog(kSyncDone), 0);
  EXPECT_EQ(Stored("SaveSlot_0.json"), kByteOrderMark + kSevenCoins);
}

TEST_F(SaveTest, AFullDiskKeepsTheLastSave) {
  InEarlierLaunch([&] {
    Launch();
    Earn(7);
    TakeLog(kSyncDone);

    // For a moment no file can grow beyond a few bytes, and the log may be going to one.
    Log::SetConsole(Log::Console::Silent);
    // By default this signal ends the process when a file passes the limit. Ignored, it lets the
    // write fail with an error that the save system can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit falls to 16 bytes. The hard one stays, as a process without privileges
    // could not raise it again afterwards.
    const rlimit full{16, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    wallet.coins = 8;
    Application::Quit();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(TakeLog("Failed to save SaveSlot_0 to JSON file: "), 1);
    EXPECT_EQ(TakeLog(kSyncDone), 0);
    // The preferences run into the same limit, and their messages are not what is tested here.
    TakeLog("[Preferences]");
  });
  EXPECT_EQ(Launch(), 7);
}

TEST_F(SaveTest, OnAFullDiskTheCachesGiveTheirRoomToTheSaveAndTheLastOneIsNeverLost) {
  UseStore("JSON");
  Launch();
  Earn(7);
  TakeLog(kSyncDone);
  // Restores the real disk even if the test is left early, so that later tests are not short of
  // room.
  const ScopeExit realDisk([] { Files::SetRoomForTests(std::nullopt); });
  // Pixels that do not pack, so that the entry takes about their size.
  std::vector<std::byte> noise(100'000);
  // Takes bits 24 to 31 of the product, which vary enough from one index to the next that the data
  // hardly compresses.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = std::byte(i * 2654435761U >> 24);
  const struct {
    const char* name;
    bool isCached;
    int coins;
    int stored;
  } cases[] = {{"the caches hold room", true, 8, 8}, {"nothing to give", false, 9, 8}};
  // The second case builds on the first, which has emptied the cache and stored 8. With nothing
  // left to clear, saving 9 fails and 8 remains.
  for (const auto& [name, isCached, coins, stored] : cases) {
    if (isCached) PictureCache::Store("noise", PictureCache::EntryOf("noise", noise));
    // The room is short only during the save, so the checks below see a normal disk.
    Files::SetRoomForTests(10);
    Earn(coins);
    Files::SetRoomForTests(std::nullopt);
    TakeLog("[Preferences]");
    EXPECT_EQ(TakeLog(kSyncDone), isCached) << name;
    EXPECT_EQ(TakeLog("Failed to save SaveSlot_0 to JSON file: "), !isCached) << name;
    EXPECT_EQ(TakeLog("the caches gave up"), isCached) << name;
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "picture_cache" / "noise.bin")) << name;
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "SaveSlot_0.json.tmp")) << name;
    EXPECT_THAT(Stored("SaveSlot_0.json"), HasSubstr(Format("\"Wallet.Coins\": {}", stored)))
        << name;
  }
}

TEST_F(SaveTest, ProgressMadeWhileTheCloudIsDownReachesItLater) {
  UseStore("CloudSave");
  InEarlierLaunch([&] {
    Launch();
    Earn(3);
  });
  // What a launch sets in the fixture does not reach the next one, so the cloud is up again below.
  // The 7 coins exist only in the local copy then, and they win over the cloud's 3 because that
  // copy was never confirmed.
  InEarlierLaunch([&] {
    isCloudUp = false;
    EXPECT_EQ(Launch(), 3);
    EXPECT_EQ(TakeLog("The cloud could not be read for SaveSlot_0; using the copy"), 1);
    Earn(7);
  });
  EXPECT_EQ(Launch(), 7);
  Earn(7);
  EXPECT_EQ(Stored("cloud/SaveSlot_0"), kSevenCoins);
}

TEST_F(SaveTest, RunsThatNeverSawTheCloudsSaveDoNotOverwriteIt) {
  UseStore("CloudSave");
  Files::Write(DataFolder() / "cloud/SaveSlot_0", kSevenCoins);
  // Each run starts without the cloud, from 0 and then from the copy with 1, and saves once the
  // cloud is back. As neither run has read the cloud's save, the 7 there must stay.
  for (const int coins : {0, 1}) {
    InEarlierLaunch([&] {
      isCloudUp = false;
      EXPECT_EQ(Launch(), coins);
      isCloudUp = true;
      Earn(coins + 1);
    });
  }
  EXPECT_EQ(Launch(), 7);
  // The losing copy is not thrown away: its 2 coins are set aside like a damaged save.
  EXPECT_THAT(Stored("SaveSlot_0.damaged"), HasSubstr("\"Wallet.Coins\": 2"));
}

TEST_F(SaveTest, ANewerSaveInTheCloudWinsOverACopyThatWasInStep) {
  UseStore("CloudSave");
  InEarlierLaunch([&] {
    Launch();
    // The pause saves to both places, so the copy holds nothing that the cloud lacks and has no
    // claim against the newer 7.
    Application::Pause();
    Frames(2);
  });
  Files::Write(DataFolder() / "cloud/SaveSlot_0", kSevenCoins);
  EXPECT_EQ(Launch(), 7);
}

TEST_F(SaveTest, NothingIsWrittenBeforeTheSlotsAreReadAndAnEarlyLoadWaits) {
  UseStore("CloudSave");
  Files::Write(DataFolder() / "cloud/SaveSlot_0", kSevenCoins);
  // The load comes before Initialize and the sync before the first answer of the cloud. Writing at
  // this point would put an empty document over the 7 coins, so both have to wait for the read.
  const Task<bool> load = TervaneSaveData::Load(wallet, 0);
  TervaneSaveData::Initialize();
  TervaneSaveData::SyncSaveData();
  EXPECT_FALSE(load.IsDone());
  Frames(3);
  EXPECT_TRUE(load.Result());
  EXPECT_EQ(wallet.coins, 7);
  EXPECT_EQ(Stored("cloud/SaveSlot_0"), kSevenCoins);
}

TEST_F(SaveTest, AwkwardValuesPassTheDigestAndOthersPropertiesSurvive) {
  // Numbers and characters that are easily written differently the second time: the digest holds
  // only if reading and writing give the same text again.
  const std::vector depths = {0.1F, 1e-20F, 3.0F, -16777216.0F};
  const std::string title = "Sch\u00F6n \"quoted\" \\ \n \x01";
  // This file has no byte order mark, which must not keep it from being read.
  Files::Write(DataFolder() / "SaveSlot_0.json", kSevenCoins);
  InEarlierLaunch([&] {
    StartSystems();
    Diary diary;
    EXPECT_FALSE(TervaneSaveData::Load(diary, 0).Result());
    EXPECT_EQ(TakeLog("[TervaneSaveData]  No data found for key: "), 3);
    diary.title = title;
    diary.depths = depths;
    Diary::opened = DateTime::UtcNow();
    TervaneSaveData::Save(diary);
    // Save has taken the title already. The sync then finds a null field and skips it, so the
    // stored title stays and is read back below.
    diary.title.reset();
    TervaneSaveData::SyncSaveData();
    EXPECT_EQ(TakeLog("[TervaneSaveData]  Skipping null field: Mine.Title"), 1);
  });
  EXPECT_THAT(Stored("SaveSlot_0.json"), HasSubstr("Diary.Opened\": \"2026-06-01T12:00:00"));

  // The earlier launch loaded no wallet, yet its coins are still in the document that it wrote.
  EXPECT_EQ(Launch(), 7);
  Diary diary;
  EXPECT_TRUE(TervaneSaveData::Load(diary, 0).Result());
  EXPECT_EQ(diary.title, title);
  EXPECT_EQ(diary.depths, depths);
}

TEST_P(EveryStore, AValueOfTheWrongTypeIsLeftOutAndTheDocumentKeptAsItWasOnce) {
  UseStore(GetParam());
  // The text gets a valid digest, so the document as a whole passes and only the two values are at
  // fault.
  const std::string text =
      SaveData{{{"Wallet.Coins", "many"}, {"Mine.Depths", {1, "x", 3}}}}.ToText(true);
  const std::string bytes = GetParam() == "JSON"     ? kByteOrderMark + text
                            : GetParam() == "Binary" ? BinaryStringRecord::Encode(text)
                                                     : text;
  std::string file = GetParam() == "JSON" ? "SaveSlot_0.json" : "SaveSlot_0.bin";
  if (GetParam() == "CloudSave") file = "cloud/SaveSlot_0";
  const bool isFile = GetParam() == "JSON" || GetParam() == "Binary";
  const std::string aside = isFile ? file + ".damaged" : "SaveSlot_0.damaged";

  // A second launch on the same document keeps a second copy. In the cloud, the copy that the
  // first launch left unconfirmed would win over it.
  std::vector<std::string> copies = {aside, aside + "-2"};
  if (GetParam() == "CloudSave") copies.pop_back();
  for (const std::string& copy : copies) {
    if (GetParam() == "PreferenceStore") {
      Preferences::SetString("SaveSlot_0", bytes);
    } else {
      Files::Write(DataFolder() / file, bytes);
    }
    InEarlierLaunch([&] {
      EXPECT_EQ(Launch(), 0);
      Diary diary;
      EXPECT_TRUE(TervaneSaveData::Load(diary, 0).Result());
      // Only the text in the middle is dropped, not the whole list. The message names it by its
      // index, 1.
      EXPECT_EQ(diary.depths, (std::vector<float>{1, 3}));
      EXPECT_EQ(
          TakeLog(R"(SaveSlot_0: Wallet.Coins: expected a whole number in range, found "many")"),
          1);
      EXPECT_EQ(TakeLog("SaveSlot_0: Mine.Depths.1: expected a number"), 1);
      EXPECT_EQ(TakeLog("The old contents of SaveSlot_0 are kept in"), 1);
      Earn(7);
      EXPECT_EQ(TakeLog(kSyncDone), 1);
    });
    EXPECT_EQ(Stored(copy), bytes);
  }
  // The second copy got a name of its own, so the first one is still complete.
  EXPECT_EQ(Stored(aside), bytes);
}

TEST_F(SaveTest, ADestroyedComponentsLastChangeIsSavedOnce) {
  StartSystems();
  const Ref<Wallet> lost = Add<Wallet>();
  TervaneSaveData::Load(lost, 0);
  // A weak pointer shows whether the object is gone without keeping it alive. Its 7 coins have to
  // outlast it, but the save system may not hold on to the component.
  const std::weak_ptr<Object> memory = lost->weak_from_this();
  lost->coins = 7;
  Destroy(lost->Owner());
  Frames();
  TervaneSaveData::SyncSaveData();
  Files::FinishBackgroundWrites();
  EXPECT_EQ(Stored("SaveSlot_0.json"), kByteOrderMark + kSevenCoins);
  EXPECT_TRUE(memory.expired());
}

TEST_F(SaveTest, SavesGoToTheSlotLastLoaded) {
  UseStore("JSON", 2);
  Launch();
  // Two slots have the numbers 0 and 1, so 2 is refused.
  EXPECT_FALSE(TervaneSaveData::Load(wallet, 2).Result());
  EXPECT_EQ(TakeLog("[TervaneSaveData]  Invalid save slot."), 1);
  TervaneSaveData::Load(wallet, 1);
  Earn(7);
  // Slot 1 was loaded last and receives the wallet, while slot 0 is written without it.
  EXPECT_THAT(Stored("SaveSlot_0.json"), HasSubstr("\"data\": {}"));
  EXPECT_EQ(Stored("SaveSlot_1.json"), kByteOrderMark + kSevenCoins);
}

TEST(BinaryStringRecord, WritesALongLengthSevenBitsAtATime) {
  const std::string text(300, 'x');
  // 300 is 2 * 128 + 44. The low seven bits come first, as 44 with the top bit set, 0xAC, to say
  // that another byte follows; then comes the 2.
  const std::string stream = kStreamOpening + "\xAC\x02" + text + "\x0B";
  EXPECT_EQ(BinaryStringRecord::Encode(text), stream);
  EXPECT_EQ(BinaryStringRecord::Decode(stream), text);
}

TEST_F(SaveTest, PreferenceValuesReadOnceAndWriteOnlyChanges) {
  Preferences::SetInt("On", 7);
  PreferenceValue<bool> on("On", PreferenceUtils::GetBool, PreferenceUtils::SetBool, false, true);
  EXPECT_TRUE(on._pValue());
  // The 7 was read as true, so setting true is no change and no file appears.
  on._pValue(true);
  EXPECT_FALSE(Files::Exists(DataFolder() / "preferences.json"));
  on._pValue(false);
  EXPECT_EQ(ParseJson(Stored("preferences.json"), "")["On"], 0);
  Preferences::SetInt("On", 1);
  // The value was read before, so a change made directly in the preferences goes unnoticed.
  EXPECT_FALSE(on._pValue());

  PreferenceValue<int> absent("Absent", Preferences::GetInt, Preferences::SetInt, 1, false);
  // The function takes precedence over the fixed default of 1.
  absent._getDefaultValue = [] { return 2; };
  EXPECT_EQ(absent._pValue(), 2);

  const DateTime date = *DateTime::FromParts(2026, 3, 14, 15, 9, 26);
  // The stored text ends at whole seconds, so the added half is lost and the date read back equals
  // the original.
  PreferenceUtils::SetDateTime("When", date + TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(Preferences::GetString("When"), "03/14/2026 15:09:26");
  EXPECT_EQ(PreferenceUtils::GetDateTime("When", {}), date);
  // The month comes first, so 14/03 names no valid one, and "03/14" is incomplete. Each bad text
  // gives the fallback.
  for (const char* bad : {"", "soon", "14/03/2026 15:09:26", "03/14"}) {
    Preferences::SetString("When", bad);
    EXPECT_EQ(PreferenceUtils::GetDateTime("When", date), date) << bad;
  }
}

class TimedEventTest : public FrameworkTest {
 protected:
  /// Launches this many minutes after the first launch, with a countdown of ten.
  void LaunchAfter(double minutes) {
    DateTime::SimulateFrom(DateTime::UtcNow() + TimeSpan::FromMinutes(minutes));
    // The event exists before the systems start, so they can load its stored state. Each report
    // appends the id, so a repeated one would show.
    event.emplace("Gift", TimeSpan::FromMinutes(10), [this](const auto& id) { reports += id; });
    StartSystems();
    Frames(2);
  }

  std::optional<TimedEvent> event;
  std::string reports;
};

TEST_F(TimedEventTest, GoesOnAfterARestartAndReportsOnce) {
  InEarlierLaunch([&] {
    LaunchAfter(0);
    event->Start();
  });
  InEarlierLaunch([&] {
    LaunchAfter(5);
    EXPECT_TRUE(event->IsRunning);
    // Starting a running event must not restart it: five of the ten minutes are left, which is 300
    // seconds and not 600.
    event->Start();
    EXPECT_NEAR(event->GetRemaining().TotalSeconds(), 300, 1);
    EXPECT_EQ(reports, "");
  });
  InEarlierLaunch([&] {
    LaunchAfter(11);
    EXPECT_EQ(reports, "Gift");
  });
  // The report was made in the launch before, and that it was made is stored, so this one stays
  // silent.
  LaunchAfter(12);
  EXPECT_EQ(reports, "");
}

TEST_F(TimedEventTest, StaysIdleWhenItWasSavedButNeverStarted) {
  InEarlierLaunch([&] { LaunchAfter(0); });
  LaunchAfter(60);
  EXPECT_EQ(reports, "");
  EXPECT_FALSE(event->IsRunning || event->HasCompleted);
}

TEST_F(TimedEventTest, FollowsTheTrustedClockAndCanBeStartedAgain) {
  DateTime now = DateTime::UtcNow();
  ServiceLinks::Get().trustedUtcNow = [&] { return now; };
  LaunchAfter(0);
  for (const char* expected : {"Gift", "GiftGift"}) {
    event->Start();
    // Stops one smallest step short of the end, where the event still has to run; the next step
    // completes it.
    now = now + event->Duration - TimeSpan{1};
    Frames();
    EXPECT_TRUE(event->IsRunning);
    now = now + TimeSpan{1};
    Frames(3);
    EXPECT_EQ(reports, expected);
  }

  const auto formatted = [&](int seconds, std::optional<std::string> separator) {
    // Starting at the current time makes the remaining time equal to the duration given.
    event->StartTimeUtc = now;
    event->Duration = TimeSpan::FromSeconds(seconds);
    return event->GetRemainingFormatted(separator);
  };
  // 106200 seconds are one day and 5.5 hours; from a day on, only days and whole hours are shown.
  // 11045 is 3 * 3600 + 4 * 60 + 5. Without a separator the units get letters, and an empty one
  // joins the bare digits.
  EXPECT_EQ(formatted(106'200, {}), "01d 5h");
  EXPECT_EQ(formatted(106'200, ":"), "01:5");
  EXPECT_EQ(formatted(11'045, {}), "03h 04m 05s");
  EXPECT_EQ(formatted(11'045, ""), "030405");
  EXPECT_EQ(formatted(-5, ":"), "00:00:00");
}

}  // namespace
}  // namespace sandfin
