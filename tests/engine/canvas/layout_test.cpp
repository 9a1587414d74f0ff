/*
 * Builds small canvases from JSON and compares the rectangles that come out, in pixels with y
 * going up from the bottom left. The expected numbers follow from a display of 1280 by 720 unless
 * a test changes it. Changes to a shown layout take effect with the next frames, so tests call
 * Frames() between a change and its check. The last test counts rebuilds instead, to hold down the
 * work that a change may cause.
 */
#include "engine/canvas/layout_group.h"
#include "engine/platform/display.h"
#include "engine/text/text.h"
#include "support/canvas_test.h"

namespace sandfin {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ContentPlacesRectangles) {
  // With no keys, a rectangle is 100 by 100 around the middle: 640 - 50 = 590 and 360 - 50 = 310.
  // A named corner also moves the pivot there, so TopRight ends at 1280 - 10 and starts 200 before
  // it, at 1070. A pivot that is given wins over the named one. Margins run left, top, right,
  // bottom: 1280 - 10 - 30 = 1240 wide and 40 up from the bottom.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {590, 310, 100, 100}},
      {R"({"anchor": "TopRight", "offset": [-10, -20], "size": [200, 50]})", {1070, 650, 200, 50}},
      {R"({"pivot": 0.5, "anchor": "BottomLeft"})", {-50, -50, 100, 100}},
      {R"({"anchor": "Fill", "margins": [10, 20, 30, 40]})", {10, 40, 1240, 660}},
      {R"({"anchor": "FillTop", "offset": [0, -8], "margins": 10})", {10, 612, 1260, 100}},
      {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5]})", {640, 0, 640, 360}},
  };
  for (const auto& [json, expected] : cases) {
    const auto object = Show(Format(R"({{"RectTransform": {}}})", json));
    EXPECT_THAT(object->GetComponent<RectTransform>()->PixelRect(), IsRect(expected)) << json;
  }
  EXPECT_THROW(Spawn(R"({"RectTransform": {"anchor": "Middle"}})"), DataError);
  EXPECT_THROW(Spawn(R"({"Image": {}})"), DataError);
}

TEST_F(LayoutTest, TheCanvasFollowsTheDisplayAndItsSafeArea) {
  Show(R"({"RectTransform": {"anchor": "Fill"}, "SafeArea": {},
           "children": [{"name": "Corner", "RectTransform": {"anchor": "TopLeft"}}]})");
  Display::SetSize({2520, 1080});
  Display::SetSafeInsets({90, 0, 0, 0});
  Frames();
  // The scale is the smaller of 2520 / 1280 and 1080 / 720, so 1.5. The corner is thus 150 pixels
  // wide, begins after the inset of 90 and has its bottom at 1080 - 150 = 930.
  EXPECT_THAT(Find("Corner")->PixelRect(), IsRect(Rect{90, 930, 150, 150}));
  Display::SetSize({640, 480});
  Frames();
  // Here the width decides: 640 / 1280 = 0.5, and 480 / 0.5 gives a canvas height of 960.
  EXPECT_EQ(canvas->GetRect().Size(), Vec2(1280, 960));
  EXPECT_NEAR(canvas->GetRect().WorldCorners()[1].y, 2.5F, 1e-4F);
}

TEST_F(LayoutTest, ANewParentKeepsTheWorldPositionThroughLaterChanges) {
  Show(R"({"RectTransform": {}, "children": [
    {"name": "Home", "RectTransform": {"offset": [300, 100], "size": 400}},
    {"name": "Token", "RectTransform": {"anchor": "Left", "offset": [-200, 0]}}]})");
  const Rect before = Find("Token")->PixelRect();
  Find("Token")->SetParent(Find("Home"));
  // The size stays 100, but setting it places the rectangle anew from its anchors and offset, so
  // an offset still meant for the old parent would show.
  Find("Token")->SetSizeDelta(Vec2(100));
  EXPECT_THAT(Find("Token")->PixelRect(), IsRect(before));
}

TEST_F(LayoutTest, ARowSharesOutItsWidthAndFollowsItsChildren) {
  Show(R"({"RectTransform": {"anchor": "BottomLeft", "size": [500, 100]},
    "HorizontalLayoutGroup": {"padding": 10, "spacing": 20, "controlWidth": true},
    "children": [
      {"name": "A", "RectTransform": {"size": 40}, "LayoutElement": {"preferredSize": [100, -1]}},
      {"name": "B", "RectTransform": {"size": 40}, "LayoutElement": {"flexible": [1, -1]}},
      {"name": "Badge", "RectTransform": {}, "LayoutElement": {"ignoreLayout": true}}]})");
  // Padding leaves 480 of 500, the one gap takes 20 and A takes 100, which leaves 360 for B from
  // 10 + 100 + 20 = 130. Badge counts neither for width nor for a gap.
  EXPECT_THAT(Find("B")->PixelRect(), IsRect(Rect{130, 30, 360, 40}));
  Find("B")->SetSiblingIndex(0);
  Frames();
  EXPECT_THAT(Find("A")->PixelRect(), IsRect(Rect{390, 30, 100, 40}));
  FindObject("B")->SetActive(false);
  Frames();
  // Without B nothing is flexible, so A keeps its 100 and is centred: (500 - 100) / 2 = 200.
  EXPECT_THAT(Find("A")->PixelRect(), IsRect(Rect{200, 30, 100, 40}));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedText) {
  const auto column =
      Show(R"({"RectTransform": {"size": [200, 0]}, "SizeFitter": {"fitHeight": true},
    "VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true},
    "children": [{"name": "Words", "RectTransform": {}, "Text": {"text": "Sand", "size": 40}}]})");
  const Ref<RectTransform> rect = column->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rect->Size().y, 50);
  Find<Text>("Words")->SetText("Sandfin swims onward");
  Frames();
  // The column is 200 wide, so the words wrap to three lines of 50.
  EXPECT_FLOAT_EQ(rect->Size().y, 150);
}

TEST_F(LayoutTest, AGridFillsItsCellsFromTheChosenCorner) {
  // A side of 210 holds two cells of 100 and the gap of 10, so the third child begins a second row
  // or column. With one fixed row it goes to 220 instead, outside the grid.
  const std::pair<const char*, Vec2> thirdChild[] = {
      {R"("startCorner": "UpperLeft")", {0, 0}},
      {R"("startCorner": "LowerRight")", {110, 110}},
      {R"("startAxis": "Vertical")", {110, 110}},
      {R"("constraint": "FixedRowCount", "constraintCount": 1)", {220, 110}},
  };
  for (const auto& [fields, corner] : thirdChild) {
    const auto grid = Show(Format(R"({{"RectTransform": {{"anchor": "BottomLeft", "size": 210}},
      "GridLayoutGroup": {{"spacing": 10, "childAlignment": "TopLeft", {}}},
      "children": [{{"name": "A", "RectTransform": {{}}}}, {{"name": "B", "RectTransform": {{}}}},
                   {{"name": "C", "RectTransform": {{}}}}]}})",
                                  fields));
    EXPECT_THAT(Find("C")->PixelRect(), IsRect(Rect{corner.x, corner.y, 100, 100})) << fields;
    // Every case makes another C, so the old grid must be out of the way before the next search.
    grid->SetActive(false);
  }
}

TEST_F(LayoutTest, AnUnchangedOrMerelyMovedCanvasRebuildsNothing) {
  ASSERT_TRUE(LoadScene("WidgetSheet"));
  Frames(3);
  // The totals keep counting from earlier frames, so only the difference from this point says
  // anything.
  const CanvasStats before = CanvasStats::Totals();
  ASSERT_GT(before.layoutRebuilds, 0);
  Find("Panel")->SetAnchoredPosition({40, 40});
  Find<Text>("Fact")->color.a = 0.5F;
  Frames(10);
  EXPECT_EQ(CanvasStats::Totals().layoutRebuilds, before.layoutRebuilds);
  EXPECT_EQ(CanvasStats::Totals().meshRebuilds, before.meshRebuilds);

  Find<Text>("Fact")->SetText("New");
  Frames(2);
  EXPECT_EQ(CanvasStats::Totals().meshRebuilds, before.meshRebuilds + 1);
}

}  // namespace
}  // namespace sandfin
