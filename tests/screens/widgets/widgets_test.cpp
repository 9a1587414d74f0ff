/*
 * Spawns small scene trees from JSON, advances them with Frames and Seconds, and checks the state
 * in which the widgets settle. Components reach each other through relative paths in that JSON,
 * such as ".." or "../Copies", so the nesting of a tree matters as much as its components.
 * Durations are picked to land inside or just past a one-second animation or blend.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/platform/device.h"
#include "screens/widgets/ocean_scroller.h"
#include "screens/widgets/project_controls.h"
#include "screens/widgets/screen_animation.h"
#include "screens/widgets/text_copies.h"
#include "support/app_test.h"

namespace sandfin {
namespace {

using WidgetsTest = AppTest;

TEST_F(WidgetsTest, TheTiltIsClampedAndTheTrawlerFacesItsWay) {
  ThisDevice().hasGyroscope = true;
  Transform& tilted = Spawn(R"({"GyroRotator": {}})")->GetTransform();
  Transform& boat =
      Spawn(R"({"children": [{"name": "Icon", "UITrawler": {"_root": ".."}}]})")->GetTransform();
  Input::PushAcceleration({0.05F, 0, 0});
  for (int frame = 0; frame < 300; ++frame) {
    boat.SetPosition(boat.Position() + kRight);
    Frames();
  }
  // The boat stands still here, so its facing must last after the movement stops.
  Seconds(1);
  EXPECT_NEAR(tilted.EulerAngles().z, 20, 0.1);
  EXPECT_NEAR(boat.Child(0).LocalScale().x, -1, 0.01);
}

TEST_F(WidgetsTest, TheSeaBlendsOverToANewProfileWithoutAJump) {
  const auto sea = Spawn(R"({"RectTransform": {}, "RawImage": {"uvRect": [0, 0, 3, 2]},
      "OceanScroller": {"_noise": "data/noise/afloat.json", "_rawImage": "."}})");
  const auto uv = [&] { return sea->GetComponent<RawImage>()->UvRect(); };
  Seconds(1);
  const Rect before = uv();
  // An offset of zero would let the comparison after the swap pass without proving anything.
  ASSERT_NE(before.Min(), Vec2(0));

  // A default profile adds no offset, so the blend has to end at the authored rectangle 0, 0, 3,
  // 2.
  sea->GetComponent<OceanScroller>()->_pNoiseSettingsCurr(std::make_shared<NoiseProfile>());
  Frames();
  EXPECT_EQ(uv(), before);
  Seconds(1.1);
  EXPECT_EQ(uv(), (Rect{0, 0, 3, 2}));
}

TEST_F(WidgetsTest, OutlineCopiesRingTheTextAndAreReplacedWithIt) {
  const auto sign = Spawn(R"({"RectTransform": {}, "Canvas": {"mode": "World"}, "children": [
      {"name": "Copies", "RectTransform": {}},
      {"name": "Words", "RectTransform": {}, "Text": {"text": "A"},
       "TextOutlineGenerator": {"outlineParent": "../Copies"}}]})");
  // Copies for "A" must exist before the text changes; any left behind would push the count below
  // past eight.
  Frames(2);
  const auto text = sign->GetComponentInChildren<Text>();
  text->SetText("AB");
  Frames(2);

  const auto copies = sign->GetComponentsInChildren<MeshGraphic>();
  ASSERT_EQ(copies.size(), 8);
  // Eight copies stand 45 degrees apart, so index 2 is at 90 degrees: straight up, with x 0 and y
  // 0.05.
  EXPECT_LT(glm::distance(copies[2]->GetTransform().Position(), Vec3(0, 0.05F, 0.01F)), 1e-4F);
  EXPECT_EQ(copies[2]->CurrentMesh().vertices.size(), text->Info().mesh.vertices.size());
  EXPECT_EQ(copies[2]->CurrentMesh().vertices.at(0).color, kBlack);
}

TEST_F(WidgetsTest, AScreenAnimationLeavesByItsClipBackwards) {
  const auto screen = Spawn(R"({"CanvasGroup": {}, "ScreenAnimation": {}, "Animation":
      {"clip": {"tracks": {".": {"CanvasGroup.alpha": [[0, 0], [1, 1, "Linear"]]}}}}})");
  const auto tweener = screen->GetComponent<ScreenAnimation>();
  // The clip raises alpha from 0 to 1 in one second. Played backwards for 0.25 s it gives 1 - 0.25
  // = 0.75.
  tweener->BeginAutoTweenOut();
  Seconds(0.25);
  EXPECT_NEAR(screen->GetComponent<CanvasGroup>()->alpha, 0.75, 0.04);
  // 0.25 + 0.8 = 1.05 s, just past the clip's end.
  Seconds(0.8);
  EXPECT_FALSE(tweener->_pIsTweeningOut());

  tweener->BeginAutoTweenIn();
  Seconds(0.25);
  EXPECT_NEAR(screen->GetComponent<CanvasGroup>()->alpha, 0.25, 0.04);
}

TEST_F(WidgetsTest, TheProjectsScrollHandleStaysSmall) {
  const auto view = Spawn(R"({"template": "templates/kit/scroll_view.json", "ScrollRect": null,
      "ProjectScrollRect": {"content": "Viewport/Content", "verticalScrollbar": "Scrollbar"}})");
  Frames(2);
  EXPECT_EQ(view->GetComponentInChildren<Scrollbar>()->Size(), 0.01F);
}

}  // namespace
}  // namespace sandfin
