// A returning player whose saved progress holds any values: right and wrong types, in range and
// far out of it. Each case is a launch of its own, from the start scene to a level.

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "framework/save/save_document.h"
#include "fuzz/targets.h"
#include "game/profile/player_progress.h"
#include "playtest/script.h"
#include "support/source_tree.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

/// Draws the values of a save from the fuzzer's bytes, most of the right type and in range.
class Draw {
 public:
  explicit Draw(std::string_view bytes) : _bytes(bytes) {}

  int Byte() {
    if (_next >= _bytes.size()) return 0;
    return static_cast<unsigned char>(_bytes[_next++]);
  }

  /// A whole number from `low` to `high`, or now and then one of the edges of what JSON holds.
  Json Whole(int low, int high) {
    static const Json kFarOut[] = {-1,  -3,    -5,        4,          99,
                                   999, 12345, 1'000'000, 2147483647, -2147483648};
    return Shape(Json(low + (Byte() % (high - low + 1))), kFarOut);
  }

  Json Flag() {
    static const Json kFarOut[] = {0, 1};
    return Shape(Json((Byte() & 1) == 1), kFarOut);
  }

  /// Up to `most` elements.
  Json List(int most, const std::function<Json()>& element) {
    static const Json kFarOut[] = {Json::array()};
    Json list = Json::array();
    for (int count = Byte() % (most + 1); count > 0; --count) list.push_back(element());
    return Shape(std::move(list), kFarOut);
  }

  Json Record(std::initializer_list<std::pair<const char*, std::function<Json()>>> members) {
    static const Json kFarOut[] = {Json::object()};
    Json record = Json::object();
    for (const auto& [name, value] : members) {
      // Some members are missing, as in a save of an older version.
      if (Byte() % 32 != 0) record[name] = value();
    }
    return Shape(std::move(record), kFarOut);
  }

 private:
  /// The value as it is, out of range, or of another type.
  Json Shape(Json value, std::span<const Json> farOut) {
    static const Json kOtherTypes[] = {
        "lots",  1e30, 9223372036854775807LL, 18446744073709551615ULL, 3.7,  -0.5,
        nullptr, "6",  Json::object(),        Json::array({1, 2, 3}),  true, "hello"};
    const int choice = Byte();
    if (choice % 16 == 1) return kOtherTypes[Byte() % std::size(kOtherTypes)];
    if (choice % 16 == 2) return farOut[Byte() % farOut.size()];
    return value;
  }

  std::string_view _bytes;
  std::size_t _next = 0;
};

Json DrawProgress(Draw& draw) {
  const auto level = [&] {
    return draw.Record({{"Level", [&] { return draw.Whole(0, 5); }},
                        {"NumStars", [&] { return draw.Whole(0, 3); }},
                        {"IsFactoid", [&] { return draw.Flag(); }}});
  };
  const auto region = [&] {
    return draw.Record({{"Region", [&] { return draw.Whole(0, 5); }},
                        {"LevelProgress", [&] { return draw.List(6, level); }}});
  };
  const auto upgrade = [&] {
    return draw.Record({{"UpgradeType", [&] { return draw.Whole(0, 4); }},
                        {"Level", [&] { return draw.Whole(1, 5); }}});
  };
  const auto fish = [&] {
    return draw.Record({{"FishType", [&] { return draw.Whole(0, 14); }},
                        {"NumCollected", [&] { return draw.Whole(1, 10); }},
                        {"IsClaimed", [&] { return draw.Flag(); }}});
  };
  const auto within = [&](int low, int high) {
    return [=, &draw] { return draw.Whole(low, high); };
  };
  const auto flag = [&] { return draw.Flag(); };
  return draw.Record({
      {"Version", [&] { return draw.Byte() % 8 == 0 ? draw.Whole(0, 7) : Json(6); }},
      {"RegionProgressList", [&] { return draw.List(4, region); }},
      {"HasFreeUpgrade", flag},
      {"Molluscs", within(0, 5000)},
      {"UpgradeProgress", [&] { return draw.List(5, upgrade); }},
      {"FishCollection",
       [&] { return draw.Record({{"Collectibles", [&] { return draw.List(15, fish); }}}); }},
      {"UnlockedSkins", [&] { return draw.List(9, within(0, 8)); }},
      {"CurrentSkin", within(0, 8)},
      {"UnlockedTrails", [&] { return draw.List(12, within(0, 11)); }},
      {"CurrentTrail", within(0, 11)},
      {"NumLevelsSinceUsingQA", within(0, 5)},
      {"PindrelBestScore", within(0, 10000)},
      {"IsPindrelUnlocked", flag},
      {"HasShownPindrelInfoPopup", flag},
      {"ShownRegionCTAs", [&] { return draw.List(4, within(0, 5)); }},
      {"IsUsingLeftHandControls", flag},
  });
}

/// Whether the game should set the document aside: it has a value that cannot be read as it is
/// written, or is of another version.
bool NeedsACopy(const Json& progress) {
  std::optional<PlayerProgress> read = PlayerProgress{.Version = 6};
  Reader reader("slot", Reader::Mode::Salvage);
  const bool isRead = reader.ReadPart("progress", [&] {
    ValueTypeOf<std::optional<PlayerProgress>>().Read(&read, progress, reader);
  });
  return !isRead || !reader.Skipped().empty() || (read && read->Version != 6);
}

/// What a player who has finished the tutorial has saved besides the progress.
Json Slot(Json progress) {
  Json data = Json::object();
  data["PlayerProfile.Progress"] = std::move(progress);
  data["CompletedFtueModules.Modules"] = {
      "FtueModuleBreakWall",  "FtueModuleHook",     "FtueModuleHunt",    "FtueModuleMapFlow",
      "FtueModuleMiniMap",    "FtueModuleMolluscs", "FtueModuleMove",    "FtueModuleSpeedBoost",
      "FtueModuleTimedLevel", "FtueModuleTrash",    "FtueModuleTrawler", "FtueModuleUpgrade"};
  return data;
}

/// In a process of its own: the app's launch, played by the script beside this file, and its
/// close. The process ends with 0 when all of that went as the script expects.
[[noreturn]] void Launch() {
  Log::SetConsole(Log::Console::Silent);
  int status = 0;
  try {
    const std::filesystem::path file = SourceTree() / "tests/fuzz/saved_progress.play";
    Script script({.drawsEveryFrame = false});
    script.ExpectFromStart(file);
    const Task<bool> load = Scenes::Load(Content::Project().startScene);
    script.Play(file);
    Application::Quit();
    script.CheckLog();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The launch failed: %s\n", error.what());
    status = 1;
  }
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

void FuzzSavedProgress(const std::string& bytes) {
  Draw draw(bytes);
  const Json progress = draw.Byte() % 32 == 0 ? Json("hello") : DrawProgress(draw);
  const std::string planted = "\xEF\xBB\xBF" + SaveData{Slot(progress)}.ToText(true);
  const fs::path folder = Application::DataFolder();
  for (const auto& file : fs::directory_iterator(folder)) fs::remove_all(file);
  Files::Write(folder / "SaveSlot_0.json", planted);

  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) Launch();
  int status = -1;
  // The fuzzer's timer interrupts the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status))
    std::fprintf(stderr, "The launch died of signal %d.\n", WTERMSIG(status));
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "Any saved progress plays.");

  const fs::path saved = folder / "SaveSlot_0.json";
  Require(Files::Exists(saved), "The game saves when it closes.");
  const std::optional<SaveData> again = SaveData::Parse(Files::Read(saved), "slot", true);
  Require(again && !NeedsACopy(again->data["PlayerProfile.Progress"]),
          "What the game saves loads again whole.");
  if (NeedsACopy(progress)) {
    Require(Files::Exists(folder / "SaveSlot_0.json.damaged") &&
                Files::Read(folder / "SaveSlot_0.json.damaged") == planted,
            "A document that could not be used whole is kept as it was.");
  }
}

}  // namespace sandfin
