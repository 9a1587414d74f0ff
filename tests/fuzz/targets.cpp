/*
 * Holds the targets and the table that finds them by name. Each one hands the bytes to a reader,
 * directly or through a file planted in the data folder, and then requires what must hold: refused
 * input does no harm, and accepted input survives being written and read again. Inputs run one
 * after another in the same process, so files, preferences and loaded content last into the next
 * input unless a target removes them.
 */
#include "fuzz/targets.h"

#include <fstream>

#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_cache.h"
#include "engine/scene/content.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/text/typesetter.h"
#include "framework/lifecycle/deep_link_checker.h"
#include "framework/save/binary_string_record.h"
#include "framework/save/preference_value.h"
#include "framework/save/save_document.h"
#include "game/fog/chunk_manager.h"
#include "game/profile/player_progress.h"
#include "services/downloads/download_request.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

/// Without a sync, which would take most of the time.
void Plant(const fs::path& name, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete when this
  // returns. An absolute name replaces the folder in the join, which lets a caller pass a whole
  // path.
  std::ofstream(Application::DataFolder() / name, std::ios::binary) << bytes;
}

/// Runs a reader that refuses by throwing; false when it did.
bool Accepts(const auto& read) {
  // Only DataError counts as a refusal. Other exceptions pass through, among them the
  // std::logic_error of a Require inside the reader, so a broken promise is never taken for a
  // refusal.
  try {
    read();
    return true;
  } catch (const DataError&) {
    return false;
  }
}

void Step() { FrameLoop::Step(1.0 / 60, /*draw=*/false); }

void FuzzSaveDocument(const std::string& bytes) {
  SaveData document;
  if (!Accepts([&] { document = *SaveData::Parse(bytes, "slot", false); })) return;
  // Outside Accepts: a document that the first reading took must not make this one throw. What it
  // returns does not matter.
  SaveData::Parse(bytes, "slot", true);
  const std::optional<SaveData> again = SaveData::Parse(document.ToText(true), "slot", true);
  Require(again && again->data == document.data, "What is saved passes its digest unchanged.");

  const ValueType& type = ValueTypeOf<PlayerProgress>();
  // Each value is tried as progress whatever its key, and those that do not fit are passed over.
  for (const Json& value : document.data) {
    PlayerProgress progress;
    Reader reader("slot", Reader::Mode::Stored);
    if (!Accepts([&] { type.Read(&progress, value, reader); })) continue;
    // Going through text tests the JSON writer and parser along with the type's own Write.
    const Json saved = ParseJson(WriteJson(type.Write(&progress)), "slot");
    Require(Accepts([&] { type.Read(&progress, saved, reader); }), "Saved progress loads again.");
  }
}

void FuzzBinaryRecord(const std::string& bytes) {
  using namespace BinaryStringRecord;
  Require(Decode(Encode(bytes)) == bytes, "Any text survives the record.");
  // Where the bytes decode to "abc", they must end with "abc" and the byte 0x0B. Bytes that Decode
  // refuses are fine.
  Accepts([&] { Require(bytes.ends_with(Decode(bytes) + "\x0B"), "The text is the stream's."); });
}

void FuzzPreferences(const std::string& bytes) {
  const fs::path file = Application::DataFolder() / "preferences.json";
  Plant(file, bytes);
  Preferences::Reload();
  // The result is dropped: whatever the file holds under this name, asking for it as a whole
  // number must not throw.
  Preferences::GetInt("A");
  Require(std::isfinite(Preferences::GetFloat("A")), "A stored number is a number.");
  PreferenceUtils::GetDateTime("A", {}).ToLocal().ToIso();
  // The file is gone when Reload refused it, and its bytes must then be in the copy beside it. The
  // copy is removed so that the next input does not meet it.
  if (!Files::Exists(file)) {
    Require(Files::Read(file.native() + ".damaged") == bytes, "A refused file is kept.");
    fs::remove(file.native() + ".damaged");
  }

  const std::string text = Preferences::GetString("A");
  Preferences::SetString("B", "set");
  Require(Preferences::Save(), "Preferences can be saved whatever was read.");
  // Reads the file back, so that the comparison below is with what Save wrote and not with what
  // was set in memory.
  Preferences::Reload();
  Require(Preferences::GetString("A") == text && Preferences::GetString("B") == "set",
          "Saving loses nothing.");
}

void FuzzFogChunks(const std::string& bytes) {
  using namespace FoW;
  // Made for the first input and kept for the later ones, so the chunks start as the last accepted
  // input left them. That is why a refusal is compared with a save taken just before it, not with
  // an empty one.
  static const Ref<FogOfWarChunkManager> chunks = [] {
    Plant("fog.json", R"({"FogOfWarManager": {"_mapResolution": 4, "_mapSize": 4},
                          "FogOfWarChunkManager": {"followTransform": "."}})");
    return Instantiate(Content::RequireTemplate("fog.json"))->GetComponent<FogOfWarChunkManager>();
  }();
  const std::vector<std::uint8_t> before = chunks->Save();
  if (!chunks->Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) {
    return Require(chunks->Save() == before, "Refused bytes change nothing.");
  }
  // The values are not checked. The lookups at the origin and on both sides of it must only cope
  // with whatever was loaded.
  for (const float x : {-3.F, 0.F, 3.F})
    chunks->GetFogValue(eFogOfWarValueType::Partial, {x, 0, x});
  const std::vector<std::uint8_t> saved = chunks->Save();
  Require(chunks->Load(saved) && chunks->Save() == saved, "Saved chunks load unchanged.");
}

void FuzzDeepLink(const std::string& bytes) {
  Application::OnDeepLink().Raise(bytes);
  // Read straight after Raise, so the link has to be processed within that call.
  const DeepLinkChecker::Link& link = DeepLinkChecker::LastLink();
  Require(link._url == bytes && !link._parameters.contains(""), "Every link is processed.");
}

void FuzzCacheHeaders(const std::string& bytes) {
  const auto request = std::make_shared<DownloadRequest_LocalOnly>();
  request->requestUrl("cached");
  Plant("cached", "body");
  Plant("cached_headerInfo.txt", bytes);
  int reports = 0;
  request->AddOnResult([&] { ++reports; });
  request->Send();
  // Waits at most 100 steps of a sixtieth of a second, about 1.7 seconds of game time. No report
  // in that time fails below, and so do two reports within one step.
  for (int frame = 0; frame < 100 && reports == 0; ++frame) Step();
  Require(reports == 1, "A request reports once.");
  request->_pDownloadDate().ToIso();
}

void FuzzPictureCache(const std::string& bytes) {
  fs::create_directories(Application::DataFolder() / "picture_cache");
  Plant("picture_cache/fuzzed.bin", bytes);
  // The file may have any length, but the caller gets either nothing or exactly the 256 bytes that
  // it asked for.
  const std::optional<std::vector<std::byte>> pixels = PictureCache::Load("fuzzed", 256);
  Require(!pixels || pixels->size() == 256, "A kept picture has the size asked for.");
}

void FuzzRichText(const std::string& bytes) {
  const TextStyle style{.minSize = 20};
  const TextInfo info = Typesetter(bytes, style).Set({0, 0, 300, 200}, kWhite, 0.25F);
  Require(std::isfinite(info.size.x + info.size.y), "A text has a size.");
  for (const LinkInfo& link : info.links) {
    // A link that starts at character 3 and has 4 characters needs a text of at least 7.
    Require(link.firstCharacter + link.characterCount <= std::ssize(info.characters),
            "A link lies inside its text.");
  }
}

/// Reads the bytes as a PNG, and as an SVG at its own size and at a small one.
void FuzzPicture(const std::string& bytes) {
  Accepts([&] { Bitmap::FromPng(bytes); });
  for (const Vec2Int& size : {Vec2Int(0), Vec2Int(24)})
    Accepts([&] { Bitmap::FromSvg(bytes, size); });
}

/// Reads the bytes as a scene, a template and an asset, or as a model when they begin like one.
void FuzzContentFile(const std::string& bytes) {
  // A binary glTF file begins with these four letters; the name's ending has to match the content.
  const std::string path = bytes.starts_with("glTF") ? "file.glb" : "file.json";
  Plant(path, bytes);
  for (const bool isScene : {false, true}) {
    Accepts([&] { World::Discard(*Content::BuildTree(path, isScene)); });
  }
  Accepts([&] { Content::RequireAsset(path, TypeOf<Asset>()); });
  // The next input is planted under the same name and must be read afresh, not found among what is
  // loaded.
  Content::UnloadEverything();
}

}  // namespace

const std::map<std::string, FuzzTarget>& FuzzTargets() {
  // Built on the first call, so it is ready whichever file asks first, and the reference stays
  // valid afterwards.
  static const std::map<std::string, FuzzTarget> targets = {
      {"binary_record", FuzzBinaryRecord},   {"cache_headers", FuzzCacheHeaders},
      {"content_file", FuzzContentFile},     {"deep_link", FuzzDeepLink},
      {"preferences", FuzzPreferences},      {"rich_text", FuzzRichText},
      {"fog_chunks", FuzzFogChunks},         {"picture", FuzzPicture},
      {"picture_cache", FuzzPictureCache},   {"save_document", FuzzSaveDocument},
      {"saved_progress", FuzzSavedProgress},
  };
  return targets;
}

}  // namespace sandfin
