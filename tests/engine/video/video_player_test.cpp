/*
 * Plays short encoded clips and checks the picture by the colour of single pixels and the sound by
 * the state and length of the audio clip. PlayerOf() stores the bytes as a file, loads it as the
 * clip and puts an audio source on the same object; the test then calls Play() and lets time pass.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/test_video.h"

namespace sandfin {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  Ref<VideoPlayer> PlayerOf(const std::string& bytes) {
    // A fresh number for each call keeps a second clip from overwriting the first.
    const std::string path = Format("videos/{}.ogv", ++_files);
    WriteContent(path, bytes);
    const auto player = Add<VideoPlayer>();
    player->clip = Content::Load<VideoClip>(path);
    player->audioSource = player->Owner().AddComponent<AudioSource>();
    return player;
  }

 private:
  int _files = 0;
};

// Alpha is ignored, and the tolerance allows for lossy video compression.
MATCHER_P(IsAbout, rgb, "") {
  *result_listener << arg.ToString();
  return glm::distance(Vec3(arg.ToVec4()), rgb) < 0.1F;
}

TEST_F(VideoPlayerTest, DrawsItsFramesUprightAndOnTimeAndHoldsTheLast) {
  EnableDrawing();
  const auto player = PlayerOf(EncodeTestVideo(10));
  player->target = std::make_shared<RenderTexture>(Vec2Int(32));
  const auto colourAt = [&](int y) {
    return Texture(Graphics::ReadPixels(player->target.get())).Pixel(16, y);
  };
  int ends = 0;
  player->onEndReached.Subscribe([&] { ++ends; });

  player->Play();
  Seconds(0.4);
  // Red near one edge and blue near the other would trade places in a flipped picture.
  EXPECT_THAT(colourAt(28), IsAbout(Vec3(1, 0, 0)));
  EXPECT_THAT(colourAt(4), IsAbout(Vec3(0, 0, 1)));
  // Ten frames last one second, so the end is still ahead at 0.9 seconds and past at 1.4.
  Seconds(0.5);
  EXPECT_EQ(ends, 0);
  Seconds(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_THAT(colourAt(28), IsAbout(Vec3(0, 1, 0)));

  // After the end, Play() starts over, so red returns.
  player->Play();
  Seconds(0.2);
  EXPECT_THAT(colourAt(28), IsAbout(Vec3(1, 0, 0)));
}

TEST_F(VideoPlayerTest, ItsSoundPausesAndResumesWithThePicture) {
  const float length = Content::Load<AudioClip>("sounds/level_win.ogg")->Length();
  const auto player = PlayerOf(EncodeTestVideo(20, Content::ReadFile("sounds/level_win.ogg")));
  player->Play();
  Seconds(1);
  ASSERT_TRUE(player->audioSource->IsPlaying());
  EXPECT_NEAR(player->audioSource->clip->Length(), length, 0.02);

  player->Pause();
  Seconds(1);
  EXPECT_FALSE(player->audioSource->IsPlaying());
  // The paused second adds no frames to the ten of the first.
  EXPECT_EQ(player->FramesShown(), 10);

  player->Play();
  Frames();
  EXPECT_TRUE(player->audioSource->IsPlaying());
  // After resuming, the audio clip holds just the remaining sound, one second less.
  EXPECT_NEAR(player->audioSource->clip->Length(), length - 1, 0.06);
}

TEST_F(VideoPlayerTest, ReportsAFileThatIsNoVideo) {
  // Plain words, an Ogg file with sound alone, and a video cut off after 200 bytes.
  for (const std::string& bytes : {std::string("words"), Content::ReadFile("sounds/button.ogg"),
                                   EncodeTestVideo(4).substr(0, 200)}) {
    const auto player = PlayerOf(bytes);
    std::string message;
    player->onError.Subscribe([&](const std::string& error) { message = error; });
    player->Play();
    Frames(3);
    EXPECT_THAT(message, testing::HasSubstr("cannot be played"));
    EXPECT_FALSE(player->IsPlaying() || player->IsPreparing() || player->IsPrepared());
  }
}

}  // namespace
}  // namespace sandfin
