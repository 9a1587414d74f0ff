/*
 * Checks that explored fog outlives the map's moving away, a save and a load, and that malformed
 * saves are refused whole. The fixture explores the origin and then moves 160 units off, so the
 * first chunks are no longer under the map when a test begins. Several tests overwrite single
 * fields of a save, and so rely on its layout: 9 bytes of header, then chunks of equal length.
 */
#include "game/fog/chunk_manager.h"
#include "game/fog/fog_test.h"

namespace sandfin::FoW {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Four chunks cover the map of 32 by 32 cells, so each has 16 by 16, or 256.
constexpr int kQuarter = 16 * 16;
// Partial and visible values take a byte a cell, and the other fields 20 bytes: 532 in all.
constexpr int kChunkBytes = 20 + 2 * kQuarter;
// The header's 9 bytes and 12 of the first chunk come before it.
constexpr int kFirstPartialLength = 21;

/// A swimmer has explored the origin of a small map, and has gone far away.
class FogChunks : public FogTest {
 protected:
  void SetUp() override {
    FogTest::SetUp();
    fog = AddFog(R"("_mapResolution": [32, 32], "_mapSize": 32, "cpuFogValues": true)");
    swimmer = AddRevealer();
    chunks = fog->Owner().AddComponent<FogOfWarChunkManager>();
    chunks->followTransform = swimmer->GetTransform();
    SwimTo(Vec3(0));
    SwimTo({160, 0, 0});
  }

  void SwimTo(Vec3 place) {
    swimmer->GetTransform().SetPosition(place);
    Frames(4);
  }

  Bytes SavedWith(int offset, std::int32_t value) const {
    Bytes bytes = chunks->Save();
    // Copied bytewise, since offsets such as 5 and 21 are not aligned for an int.
    std::memcpy(&bytes[offset], &value, sizeof(value));
    return bytes;
  }

  Ref<FogOfWarManager> fog;
  Ref<FogOfWarRevealer> swimmer;
  Ref<FogOfWarChunkManager> chunks;
};

TEST_F(FogTest, ChunksAreSavedOnlyOnceTheMapIsLaidOverThem) {
  const Ref<FogOfWarManager> fog = AddFog(R"("_mapResolution": [32, 32], "_mapSize": 32)");
  const auto chunks = fog->Owner().AddComponent<FogOfWarChunkManager>();
  chunks->followTransform = AddRevealer()->GetTransform();
  EXPECT_EQ(chunks->Save().size(), 9);
  Frames();
  EXPECT_EQ(chunks->Save().size(), 9 + 4 * kChunkBytes);
}

TEST_F(FogChunks, ComeBackFromASave) {
  EXPECT_EQ(fog->_mapOffset, Vec2(160, 0));
  const Bytes saved = chunks->Save();
  EXPECT_EQ(saved.size(), 9 + 8 * kChunkBytes) << "Those around the swimmer are saved too.";
  chunks->Clear();
  EXPECT_EQ(chunks->GetFogValue(kPartial, {2, 0, -2}), kFogged);

  // The swimmer now clears nothing, so any cleared cell below comes from the save.
  swimmer->brightness = 0;
  ASSERT_TRUE(chunks->Load(saved));
  Frames();
  EXPECT_EQ(chunks->GetFogValue(kPartial, {160, 0, 0}), 0);
  EXPECT_EQ(chunks->GetFogValue(kPartial, {2, 0, -2}), 0);
  EXPECT_EQ(chunks->GetFogValue(kPartial, Vec3(0)), 0) << "Four chunks meet here.";
  // In the same chunk as the point at x 2, but never explored: the values come back, not just the
  // chunk.
  EXPECT_EQ(chunks->GetFogValue(kPartial, {12, 0, -2}), kFogged);
  // The map now spans x from 0 to 32 and covers the old place again. What was explored returns as
  // partial; nothing sees it now, so visible stays fogged.
  SwimTo({16, 0, 0});
  EXPECT_EQ(fog->GetFogValue(kPartial, {2, 0, -2}), 0);
  EXPECT_EQ(fog->GetFogValue(kVisible, {2, 0, -2}), kFogged);
}

TEST_F(FogChunks, BadBytesAreRefusedAndLoseNothing) {
  const Bytes saved = chunks->Save();
  Bytes otherVersion = saved;
  otherVersion[0] = 1;
  // A count of 100000 is refused as such, while 99999 passes that check and fails for want of
  // bytes. The last two cases spoil the lengths of the first chunk's partial and visible values.
  std::vector<std::pair<Bytes, const char*>> cases = {
      {otherVersion, "version (got 1, expected 0)"},
      {SavedWith(1, kQuarter * 4), "valuesPerChunk is different"},
      {SavedWith(5, -1), "invalid chunk count: -1"},
      {SavedWith(5, 100000), "invalid chunk count"},
      {SavedWith(5, 99999), "cannot read"},
      {SavedWith(kFirstPartialLength, -1), "cannot read"},
      {SavedWith(kFirstPartialLength + 4 + kQuarter, INT32_MAX), "cannot read"},
  };
  // Cuts the save at every length up to 30, through the header and the first length field, and
  // then at every 97th byte.
  for (std::size_t size = 1; size < saved.size(); size += size < 30 ? 1 : 97) {
    cases.emplace_back(Bytes(saved.begin(), saved.begin() + size), "cannot read");
  }
  for (const auto& [bytes, warning] : cases) {
    EXPECT_FALSE(chunks->Load(bytes));
    EXPECT_EQ(TakeLog(warning), 1) << warning;
    // Compared after each case, so that a load which stops halfway cannot leave anything behind.
    EXPECT_TRUE(chunks->Save() == saved);
  }
  EXPECT_FALSE(chunks->Load({}));
}

TEST_F(FogChunks, OneWithTooFewValuesIsSkipped) {
  // The last one is the quarter of the map beyond the swimmer in both x and z.
  const int lastVisibleLength = 9 + 8 * kChunkBytes - kQuarter - 4;
  swimmer->brightness = 0;
  // Says 3 visible values where 256 follow. Being the last chunk, it has none after it that could
  // be misread.
  ASSERT_TRUE(chunks->Load(SavedWith(lastVisibleLength, 3)));
  Frames();
  // This point is in the chunk to the left, which loads; the next one is in the skipped chunk.
  EXPECT_EQ(chunks->GetFogValue(kPartial, {157, 0, 2}), 0);
  EXPECT_EQ(chunks->GetFogValue(kPartial, {163, 0, 2}), kFogged);
  SwimTo(Vec3(0));
}

}  // namespace
}  // namespace sandfin::FoW
