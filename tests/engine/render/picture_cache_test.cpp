/*
 * Checks that drawn pictures are kept on disk and that a bad entry costs no more than a new
 * drawing. A helper unloads all content, loads an SVG as a texture and copies out its pixels,
 * while direct calls to Store and Load reach the entry itself. Planting blue pixels under the
 * picture's own key tells the two sources apart, since the picture holds only red and green. Each
 * kind of damage is then applied to that blue entry, and the true colours have to come back.
 */
#include "engine/render/picture_cache.h"

#include "engine/core/sha256.h"
#include "engine/platform/files.h"
#include "engine/render/svg_drawing.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

class PictureCacheTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteContent("pictures/wide.svg", kSvg);
  }

  static constexpr std::string_view kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="600"
      height="300" viewBox="0 0 600 300"><rect width="600" height="300" fill="#0f0"/>
      <circle cx="150" cy="150" r="100" fill="#f00"/></svg>)";
  static constexpr Vec2Int kSize{600, 300};

  /// The pixels of the picture, as a texture loaded afresh finds them, once what was drawn is kept.
  static std::vector<std::byte> Drawn() {
    // A texture still in memory could answer by itself, and the cache would not be asked.
    Content::UnloadEverything();
    const std::span<const std::byte> bytes = Content::Load<Texture>("pictures/wide.svg")->Bytes();
    SvgDrawing::Shutdown();
    // A copy, because a span owns nothing and the next call unloads the texture that it views.
    return {bytes.begin(), bytes.end()};
  }

  // The key is the file's name, so another text, size or channel count leads to another file.
  std::filesystem::path Entry() const {
    return DataFolder() / "picture_cache" / (PictureCache::KeyOf(kSvg, kSize, 4) + ".bin");
  }
};

TEST_F(PictureCacheTest, APictureDrawnOnceIsKeptAndAnEntryThatIsNotItsOwnIsDrawnAgainAndMended) {
  const std::string key = PictureCache::KeyOf(kSvg, kSize, 4);
  const std::vector<std::byte> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 600 * 300 * 4);
  ASSERT_TRUE(Files::Exists(Entry()));

  // A sound entry is taken as it is, without drawing.
  const auto filled = [](Color32 colour) {
    std::vector<Color32> pixels(600 * 300, colour);
    const auto bytes = std::as_bytes(std::span(pixels));
    return std::vector<std::byte>(bytes.begin(), bytes.end());
  };
  const std::vector<std::byte> blue = filled({0, 0, 255});
  PictureCache::Store(key, PictureCache::EntryOf(key, blue));
  EXPECT_EQ(Drawn(), blue);

  // An entry is a mark of 4 bytes, a key of 64, a digest of 64 and then the packed pixels, which
  // therefore begin at 4 + 128 = 132. The cases below cut and splice at these offsets.
  const std::string sound = Files::Read(Entry());
  const auto digestOf = [](std::span<const std::byte> pixels) {
    return Sha256Hex({reinterpret_cast<const char*>(pixels.data()), pixels.size()});
  };
  // Another picture of the same size, as a cache whose files were shuffled would hold.
  const std::string other = PictureCache::KeyOf(std::string(kSvg) + " ", kSize, 4);
  // Consistent in itself but made for another key, so only a comparison with the key asked for can
  // turn it away.
  const std::string misplaced = PictureCache::EntryOf(other, filled({255, 0, 255}));
  const struct {
    const char* damage;
    std::function<void()> apply;
    int warnings;
  } damages[] = {
      {"cut short", [&] { Files::Write(Entry(), sound.substr(0, sound.size() / 2)); }, 1},
      {"empty", [&] { Files::Write(Entry(), ""); }, 1},
      {"not an entry", [&] { Files::Write(Entry(), "not a picture at all"); }, 1},
      {"another picture's entry", [&] { Files::Write(Entry(), misplaced); }, 1},
      {"the key of another", [&] { Files::Write(Entry(), ReplaceAll(sound, key, other)); }, 1},
      {"packed pixels that the digest does not match",
       [&] {
         // The digest covers the packed bytes, from offset 132 on. Here it gives way to a digest
         // of unpacked pixels, while key and packed bytes stay as they were.
         Files::Write(Entry(),
                      ReplaceAll(sound, Sha256Hex(sound.substr(4 + 128)), digestOf(drawn)));
       },
       1},
      {"a byte of the packed pixels changed",
       [&] {
         std::string changed = sound;
         // Offset 140 lies 8 bytes into the packed pixels, so mark, key and digest stay intact but
         // the digest no longer fits.
         changed[140] ^= 0x10;
         Files::Write(Entry(), changed);
       },
       1},
      {"of an earlier form, without its key",
       [&] { Files::Write(Entry(), "SFPC" + sound.substr(4 + 64)); }, 0},
      {"of the form before, with the digest of the pixels",
       [&] { Files::Write(Entry(), "SFP2" + key + digestOf(blue) + sound.substr(4 + 128)); }, 0},
      {"larger than any entry of its size",
       [&] {
         Files::Write(Entry(), sound);
         // The start is still a sound entry, but the length is now 3 << 29 = 1,610,612,736 bytes,
         // against 720,000 for the unpacked pixels.
         std::filesystem::resize_file(Entry(), std::uintmax_t(3) << 29);
       },
       1},
      {"the folder deleted", [&] { std::filesystem::remove_all(DataFolder() / "picture_cache"); },
       0},
  };
  for (const auto& [damage, apply, warnings] : damages) {
    apply();
    EXPECT_EQ(Drawn(), drawn) << damage;
    // Older forms and a missing folder count as plain misses and log nothing; the other cases log
    // one warning each.
    EXPECT_EQ(TakeLog("[picture_cache]"), warnings) << damage;
    EXPECT_EQ(PictureCache::Load(key, drawn.size()), drawn) << "kept again after " << damage;
    // Blue goes back in for the next case, so that an entry wrongly accepted would show as blue.
    PictureCache::Store(key, PictureCache::EntryOf(key, blue));
  }
}

TEST_F(PictureCacheTest, AnEntryIsKeptForTheContentAndTheSizeAndTheChannels) {
  const std::string key = PictureCache::KeyOf(kSvg, kSize, 4);
  EXPECT_NE(key, PictureCache::KeyOf(std::string(kSvg) + " ", kSize, 4));
  EXPECT_NE(key, PictureCache::KeyOf(kSvg, {601, 300}, 4));
  EXPECT_NE(key, PictureCache::KeyOf(kSvg, kSize, 1));
  EXPECT_EQ(PictureCache::Load(key, 16), std::nullopt);
  PictureCache::Store(key, PictureCache::EntryOf(key, std::vector<std::byte>(16, std::byte{7})));
  // A load states how many bytes it expects. Asking for 15 of the 16 kept gives nothing, yet
  // leaves the entry usable for the next line.
  EXPECT_EQ(PictureCache::Load(key, 15), std::nullopt) << "a size that it does not have";
  EXPECT_EQ(PictureCache::Load(key, 16), std::vector<std::byte>(16, std::byte{7}));
}

}  // namespace
}  // namespace sandfin
