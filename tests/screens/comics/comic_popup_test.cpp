/*
 * Checks how the comic pop-up keeps time, stops, prepares videos and closes, and how the plain
 * video screen fills its bar. Comics are written as JSON content; `Play` has to come before
 * `RunTo` and `Closes`, because it starts the game and sets `popup`. The tests then run frames up
 * to a chosen moment and read the parts by name, expecting values that follow from the delays and
 * periods in the JSON.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/slider.h"
#include "engine/video/video_player.h"
#include "screens/comics/screen_comic_popup.h"
#include "screens/front_end/screen_video_player.h"
#include "support/app_test.h"
#include "support/test_video.h"

namespace sandfin {
namespace {

class ComicPopupTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WriteContent("videos/short.ogv", EncodeTestVideo(10));
    WriteContent("videos/broken.ogv", "words");
  }

  /// Opens a pop-up whose only comic is this one.
  void Play(const std::string& comic, int number = 0) {
    WriteContent("comic.json", comic);
    const std::string screen = "templates/screens/ScreenComicPopup.json";
    // The list is slipped in just before `_animation`, and has to be in the template before the
    // game starts and builds the screen from it.
    WriteContent(screen, ReplaceAll(Content::ReadFile(screen), R"("_animation":)",
                                    R"("_comicsRefs": ["comic.json"], "_animation":)"));
    StartQuietly();
    popup = ScreenComicPopup::_pInstance();
    popup->PlayComic(number);
  }

  void RunTo(float time) {
    ASSERT_TRUE(RunUntil([&] { return popup->_pComicTime >= time; }));
  }
  bool Closes() {
    return RunUntil([&] { return !popup->_pIsShowing(); }, 1);
  }

  Ref<ScreenComicPopup> popup;
};

TEST_F(ComicPopupTest, MovesOnItsClockAndHaltsAtEachStopUntilATap) {
  Play(R"({"RectTransform": {}, "ComicTapControl": {"_tapTimes": [2, 5]}, "children": [
    {"name": "Slider", "RectTransform": {}, "Image": {"sprite": "art/comics/opening_1.svg"},
     "ComicElement": {"_elements": [
       {"_motionType": "TRANSLATE", "_curve": "Linear", "_vector": [300, 0, 0], "_delay": 1},
       {"_motionType": "CANVASGROUP_ALPHA", "_curve": "Linear", "_loop": true, "_time": 4}]}}]})");
  const auto slider = Part<Transform>("Slider");
  RunTo(0.9F);
  EXPECT_EQ(slider->LocalPosition().x, 0);

  // A tap while the clock runs jumps ahead to the next stop, from 0.9 to 2.
  player.Tap("BtnTap");
  Seconds(0.2);
  EXPECT_EQ(popup->_pComicTime, 2);
  Seconds(3);
  EXPECT_EQ(popup->_pComicTime, 2);
  EXPECT_TRUE(FindObject("Prompt"));
  EXPECT_NEAR(slider->LocalPosition().x, 300, 0.01);
  // The loop lasts 4, so at 2 the fade is 2/4 of the way.
  EXPECT_NEAR(Part<CanvasGroup>("Slider")->alpha, 0.5, 0.01);

  // A tap at a stop lets the clock run on; 2 to 5 takes three of the four seconds, and the last is
  // spent halted.
  player.Tap("BtnTap");
  Seconds(4);
  EXPECT_EQ(popup->_pComicTime, 5);
  // 5 is 1 into the second round of the loop: 1/4.
  EXPECT_NEAR(Part<CanvasGroup>("Slider")->alpha, 0.25, 0.01);
  player.Tap("BtnTap");
  EXPECT_TRUE(Closes());
  Frames();
  // The reference turns null once the comic's objects are destroyed.
  EXPECT_FALSE(slider);
}

TEST_F(ComicPopupTest, PreparesItsVideosInTurnPassingOverABrokenOneAndDismissesItself) {
  Play(
      R"({"RectTransform": {}, "ComicTapControl": {"_tapTimes": [3], "_autoDissmiss": true}, "children": [
    {"name": "First", "VideoPlayer": {"clip": "videos/short.ogv"}},
    {"name": "Broken", "VideoPlayer": {"clip": "videos/broken.ogv"}},
    {"name": "Film", "RectTransform": {}, "RawImage": {}, "VideoPlayer": {"clip": "videos/short.ogv"},
     "ComicVideoTexture": {"_videoPlayer": ".", "_rawImage": "."},
     "ComicElement": {"_elements": [{"_motionType": "PLAY_VIDEO", "_curve": 1, "_delay": 1}]}}]})");
  const auto film = Part<VideoPlayer>("Film");
  EXPECT_TRUE(Part<VideoPlayer>("First")->IsPreparing());
  EXPECT_FALSE(film->IsPreparing());
  RunTo(0.9F);
  // Ready before its start at 1, though the broken clip stands ahead of it in the queue.
  EXPECT_TRUE(film->IsPrepared() && !film->IsPlaying());
  RunTo(1.2F);
  EXPECT_TRUE(film->IsPlaying());
  EXPECT_TRUE(Part<RawImage>("Film")->texture);
  RunTo(2.8F);
  EXPECT_EQ(film->FramesShown(), 10);
  // No tap here: `_autoDissmiss` closes the pop-up at the stop at 3.
  EXPECT_TRUE(Closes());
}

TEST_F(ComicPopupTest, PeriodsOfZeroHoldStillAndTheBackKeyCloses) {
  Play(R"({"RectTransform": {}, "children": [
    {"name": "Held", "RectTransform": {}, "Image": {},
     "ComicImageSequence": {"_imgMain": ".", "_sprSequence": ["art/icons/net.svg", "art/icons/hook.svg"]},
     "ComicElement": {"_elements": [{"_motionType": "IMAGE_FILL", "_loop": true, "_curve": [[0, 0.3], [1, 1]]}]}},
    {"name": "Flipping", "RectTransform": {}, "Image": {}, "ComicImageSequence":
     {"_imgMain": ".", "_frameTime": 0.5, "_sprSequence": ["art/icons/net.svg", "art/icons/hook.svg"]}}]})");
  Seconds(0.75);
  // With no period given, the fill stays at the curve's start, 0.3.
  EXPECT_FLOAT_EQ(Part<Image>("Held")->FillAmount(), 0.3F);
  // At half a second a picture, 0.75 shows the second one while the held sequence stays on its
  // first.
  EXPECT_NE(Part<Image>("Held")->GetSprite(), Part<Image>("Flipping")->GetSprite());
  Seconds(0.5);
  // 1.25 is in the third half second, which wraps round to the first picture.
  EXPECT_EQ(Part<Image>("Held")->GetSprite(), Part<Image>("Flipping")->GetSprite());
  player.Press(Key::Escape);
  EXPECT_TRUE(Closes());
}

TEST_F(ComicPopupTest, AnUnknownNumberShowsOnlyTheWayOut) {
  Play("{}", 7);
  player.Tap("BtnTap");
  EXPECT_TRUE(Closes());
}

using VideoScreenTest = ComicPopupTest;

TEST_F(VideoScreenTest, FillsItsBarAsItPlaysAndOutlastsABrokenClip) {
  StartQuietly();
  const auto screen = ScreenVideoPlayer::_pInstance();
  screen->ShowScreenAndPrepareVideo(Content::Load<VideoClip>("videos/short.ogv"));
  Seconds(0.5);
  // Ten frames fill the bar in steps of 0.1, so the tolerance allows for being one frame off.
  EXPECT_NEAR(Part<Slider>("Bar")->Value(), 0.5, 0.11);
  Seconds(1);
  EXPECT_EQ(Part<Slider>("Bar")->Value(), 1);

  screen->ShowScreenAndPrepareVideo(Content::Load<VideoClip>("videos/broken.ogv"));
  Seconds(0.5);
  EXPECT_EQ(TakeLog("[ScreenVideoPlayer]  OnError: broken.ogv"), 1);
  // The failed clip does not keep the full bar of the clip before it.
  EXPECT_EQ(Part<Slider>("Bar")->Value(), 0);
  player.Tap("BtnClose");
  EXPECT_TRUE(RunUntil([&] { return !screen->_pIsShowing(); }));
}

}  // namespace
}  // namespace sandfin
