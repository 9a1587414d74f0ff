/*
 * Runs the platform layer on actual files and frames: preferences, file writes and locks, the data
 * cache, the opening of addresses and touch input. Tests put files under DataFolder(), call the
 * engine's static interfaces and then look at results, at the disk and at the log. A background
 * write is checked in two steps: FinishBackgroundWrites() sees to the disk, then frames run until
 * the tasks are done. TakeLog() gives the number of messages that hold a text, so a warning given
 * twice would show.
 */
#include "engine/core/scope_exit.h"
#include "engine/platform/application.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, PreferencesSurviveAQuitWithTheirTypes) {
  InEarlierLaunch([] {
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "Zoë");
  });

  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  // The stored 1 is a whole number, yet it was set as a float, so asking for an int gives the
  // fallback.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë");
}

TEST_F(PlatformTest, ANumberThatItsTypeCannotHoldGivesTheFallback) {
  // "huge" is about 2.2e246, far over a float's largest value of about 3.4028e38, while "large"
  // just fits. "above" is 2^31 and "below" is -2^31 - 1, each one step outside an int; "lowest" is
  // -2^31, the last that fits.
  Files::Write(DataFolder() / "preferences.json", R"({
      "huge": 21844674407370910E230, "large": 3.4e38, "tiny": -1e-300,
      "above": 2147483648, "below": -2147483649, "unsigned": 18446744073709551615,
      "lowest": -2147483648})");
  // A number too small for a float becomes zero and does not give the fallback of 0.5. The
  // comparison takes 0 and -0 as equal, so the sign is not checked.
  const std::pair<const char*, float> floats[] = {
      {"huge", 0.5F}, {"large", 3.4e38F}, {"tiny", -0.F}};
  for (const auto& [key, value] : floats) EXPECT_EQ(Preferences::GetFloat(key, 0.5F), value) << key;
  const std::pair<const char*, int> ints[] = {
      {"above", 7}, {"below", 7}, {"unsigned", 7}, {"lowest", std::numeric_limits<int>::min()}};
  for (const auto& [key, value] : ints) EXPECT_EQ(Preferences::GetInt(key, 7), value) << key;
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideNotOverwritten) {
  // The first name for a damaged file is taken already, so the new one has to go to "-2" and leave
  // the older as it was.
  Files::Write(DataFolder() / "preferences.json.damaged", "older");
  Files::Write(DataFolder() / "preferences.json", R"({"level": 7)");

  Preferences::SetInt("level", 1);

  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(TakeLog("preferences.json: parse error"), 1);
  EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "older");
  EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged-2"), R"({"level": 7)");
}

TEST_F(PlatformTest, WritesInTheBackgroundLeaveTheNewestBytesAndTellOfAFailure) {
  const std::filesystem::path path = DataFolder() / "progress";
  std::vector<Task<std::optional<std::string>>> writes;
  // All three go to one path with no wait between them, so the order of asking decides which bytes
  // stay.
  for (const char* bytes : {"one", "two", "three"}) {
    writes.push_back(Files::WriteInBackground(path, bytes));
  }
  // A folder that has the name cannot be replaced by a file.
  std::filesystem::create_directory(DataFolder() / "taken");
  writes.push_back(Files::WriteInBackground(DataFolder() / "taken", "four"));
  // The frames take no time of their own, unlike the disk.
  Files::FinishBackgroundWrites();
  // Tasks are completed in frames, not by the writing itself, so all_of would not hold straight
  // after the disk is done.
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(writes, &Task<>::IsDone); }));

  EXPECT_EQ(Files::Read(path), "three");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(writes[i].Result(), std::nullopt) << i;
  EXPECT_THAT(writes[3].Result(), testing::Optional(testing::HasSubstr("taken")));
  // No temporary file may stay beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path.native() + ".tmp"));
}

TEST_F(PlatformTest, APausedProgramWritesAtOnceAfterWhatItAskedForBefore) {
  const std::filesystem::path path = DataFolder() / "progress";
  const Task<std::optional<std::string>> earlier = Files::WriteInBackground(path, "earlier");
  Application::Pause();
  const Task<std::optional<std::string>> now = Files::WriteInBackground(path, "paused");
  // No frame has run since the call, so the write was made inside it.
  EXPECT_TRUE(now.IsDone());
  EXPECT_EQ(now.Result(), std::nullopt);
  EXPECT_EQ(Files::Read(path), "paused");
  Application::Resume();
  // The earlier task still ends once frames run again, and its older bytes must not land over
  // "paused".
  EXPECT_TRUE(RunUntil([&] { return earlier.IsDone(); }));
  EXPECT_EQ(Files::Read(path), "paused");
}

TEST_F(PlatformTest, AFolderIsLockedOnceByAnyOfItsNamesAndNothingIsMadeInIt) {
  namespace fs = std::filesystem;
  const fs::path folder = DataFolder() / "data";
  fs::create_directories(folder);
  fs::create_directory_symlink(folder, DataFolder() / "link");

  EXPECT_TRUE(Files::LockForThisProcess(folder));
  EXPECT_FALSE(Files::LockForThisProcess(folder)) << "a second time";
  // The lock belongs to the folder that the link leads to, not to the spelling of the path.
  EXPECT_FALSE(Files::LockForThisProcess(DataFolder() / "link")) << "by another name";
  EXPECT_TRUE(fs::is_empty(folder));
  Files::Write(folder / "file", "a file, not a folder");
  // A path that is no folder throws, whereas false means only that the lock is held already. The
  // second path goes through the link to a plain file.
  for (const fs::path& none : {DataFolder() / "missing", DataFolder() / "link" / "file"}) {
    EXPECT_THROW(Files::LockForThisProcess(none), FileError) << none;
  }
}

TEST_F(PlatformTest, ACacheKeepsToItsSizeDroppingWhatWasUsedLeastAndWhatIsTooLarge) {
  namespace fs = std::filesystem;
  const std::string hundred(100, 'x');
  // Room for three entries of a hundred bytes, each with its marker, its key and its digest.
  const std::uintmax_t entrySize = 4 + 1 + 64 + hundred.size();
  // An entry takes 4 + 1 + 64 + 100 = 169 bytes, so the cache holds 507. A fourth would make 676,
  // and one has to go.
  DataCache cache("test_cache", "TEST", 3 * entrySize);
  const fs::path folder = DataFolder() / "test_cache";
  const auto write = [&](const std::string& key, std::string_view body) {
    cache.Write(key, cache.EntryOf(key, body));
  };
  // Used a minute apart, the first the longest ago.
  const auto age = [&](std::initializer_list<const char*> keys) {
    // The times are set by hand, as files written in quick succession could share one. With three
    // keys they come to 59, 58 and 57 minutes ago.
    auto time = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* key : keys) {
      fs::last_write_time(folder / Format("{}.bin", key), time += std::chrono::minutes(1));
    }
  };
  for (const char* key : {"a", "b", "c"}) write(key, hundred);
  age({"a", "b", "c"});
  EXPECT_EQ(cache.Read("a", 100), hundred) << "a read makes it the newest";
  // Reading "a" has just renewed it, which leaves "b" as the one used longest ago.
  write("d", hundred);
  EXPECT_EQ(cache.Read("b", 100), std::nullopt);
  for (const char* key : {"a", "c", "d"}) EXPECT_EQ(cache.Read(key, 100), hundred) << key;

  // The body alone fills all 507 bytes, and with marker, key and digest it is 576. It must be
  // turned away without pushing out the others.
  write("e", std::string(3 * entrySize, 'x'));
  EXPECT_FALSE(fs::exists(folder / "e.bin")) << "larger than the whole cache";
  // The limit counts the body alone: 100 passed above for the same entry, and 99 is one too few.
  EXPECT_EQ(cache.Read("a", 99), std::nullopt);
  EXPECT_EQ(TakeLog("[test_cache] Could not read"), 1);
  EXPECT_FALSE(fs::exists(folder / "a.bin")) << "dropped as larger than its reader takes";

  EXPECT_TRUE(DataCache::MakeRoom());
  // With "a" dropped, "c" and "d" are left, 338 bytes together. A second call finds nothing to
  // give up and returns false.
  EXPECT_EQ(TakeLog(Format("the caches gave up {} bytes", 2 * entrySize)), 1);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_FALSE(DataCache::MakeRoom());

  // The room set for tests is shared state, so it is put back even when an expectation fails.
  const ScopeExit realDisk([] { Files::SetRoomForTests(std::nullopt); });
  Files::SetRoomForTests(8 << 20);
  write("f", hundred);
  EXPECT_TRUE(fs::is_empty(folder)) << "on a disk with less than 8 MB free";
  EXPECT_EQ(TakeLog("[test_cache] The disk has less than 8 MB free"), 1);
}

TEST_F(PlatformTest, ACacheWrittenInTheBackgroundKeepsToItsSizeAndWarnsOnceOfAFailure) {
  namespace fs = std::filesystem;
  const std::string hundred(100, 'x');
  // Room for one entry of 169 bytes, so each that is written pushes out the one before.
  DataCache cache("test_cache", "TEST", 4 + 1 + 64 + hundred.size());
  const fs::path folder = DataFolder() / "test_cache";
  // A folder under the name of the entry for "c" makes that write fail, while "d" after it must
  // still succeed.
  fs::create_directories(folder / "c.bin");
  std::vector<Task<>> writes;
  for (const char* key : {"a", "b", "c", "d"}) {
    writes.push_back(cache.WriteInBackground(key, cache.EntryOf(key, hundred)));
  }
  Files::FinishBackgroundWrites();
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(writes, &Task<>::IsDone); }));

  EXPECT_EQ(cache.Read("d", 100), hundred);
  EXPECT_FALSE(fs::exists(folder / "a.bin")) << "room for one";
  EXPECT_FALSE(fs::exists(folder / "b.bin"));
  EXPECT_EQ(TakeLog("[test_cache] Could not"), 1) << "c.bin is a folder, named once";
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  // The recorder stands in for the system's opener, so nothing is really opened.
  Application::Current().openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  // Refused are another scheme, plain text, a leading dash and a space in the host. The scheme
  // counts in capitals too, and the address is passed on unchanged.
  for (const char* url : {"file:///etc/passwd", "NOT FOUND: Url_About", "-h", "http://a b",
                          "HTTPS://example.org/?a=1&b=2"}) {
    Application::OpenUrl(url);
  }
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/?a=1&b=2"));
}

TEST_F(PlatformTest, AQuickTapIsSeenAndAPauseLetsGoOfEveryFinger) {
  // Finger 1 comes and goes before any frame runs. The first frame must still show the press, and
  // the release waits for the second.
  Input::PushTouch(1, TouchPhase::Began, {1, 1});
  Input::PushTouch(2, TouchPhase::Began, {2, 2});
  Input::PushTouch(1, TouchPhase::Ended, {1, 1});
  Frames();
  EXPECT_TRUE(Input::WasPointerPressed());
  EXPECT_EQ(Input::Touches().size(), 2);
  Frames();
  EXPECT_TRUE(Input::WasPointerReleased());

  Application::Pause();
  Application::Resume();
  Frames();
  // Finger 2 was still down at the pause and is reported once more as cancelled; finger 1 had
  // ended and does not come back.
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

}  // namespace
}  // namespace sandfin
