/*
 * Checks where a grid puts its cells, and which of two nested scroll views a drag moves, by
 * building both from JSON and reading positions back after layout or touches.
 */
#include "support/canvas_test.h"
#include "ui/layout/nested_scroll_rect.h"
#include "ui/layout/tervane_grid_layout_group.h"

namespace sandfin {
namespace {

using LayoutWidgetsTest = CanvasTest;

TEST_F(LayoutWidgetsTest, TheGridCapsItsColumnsAndAlignsItsLastRowByItself) {
  struct Case {
    const char* fields;
    Vec2 first, last;  ///< From the grid's centre.
  };
  // Ten cells, 100 apart: a width of 450 holds four columns, from -150 to 150, so rows take 4, 4
  // and 2 cells. The two left over are centred by themselves at -50 and 50. Without the limit one
  // row runs from -450 to 450.
  for (const auto& [fields, first, last] : {
           Case{R"("_limitWidth": true)", {-150, 100}, {50, -100}},
           Case{R"("_limitWidth": false)", {-450, 0}, {450, 0}},
           Case{R"("_limitWidth": true, "startCorner": "UpperRight")", {150, 100}, {150, -100}},
       }) {
    SCOPED_TRACE(fields);
    Transform& grid = Show(Format(R"({{"RectTransform": {{"size": [1000, 300]}},
        "TervaneGridLayoutGroup": {{"_maxWidth": 450, {}}}}})",
                                  fields))
                          ->GetTransform();
    for (int i = 0; i < 10; ++i) SceneObject::Create<RectTransform>("Cell", grid);
    Frames();
    EXPECT_LT(glm::distance(Vec2(grid.Child(0).LocalPosition()), first), 0.01F);
    EXPECT_LT(glm::distance(Vec2(grid.Child(9).LocalPosition()), last), 0.01F);
  }
}

TEST_F(LayoutWidgetsTest, ADragStaysWithTheViewAlongWhoseAxisItStarted) {
  Show(
      R"({"RectTransform": {"size": 400}, "ScrollRect": {"content": "Pages", "vertical": false, "inertia": false},
    "children": [{"name": "Pages", "RectTransform": {"size": [2000, 400]}, "children": [
      {"name": "Inner", "RectTransform": {"size": 400}, "Image": {},
       "NestedScrollRect": {"content": "List", "horizontal": false, "inertia": false},
       "children": [{"name": "List", "RectTransform": {"size": [400, 2000]}}]}]}]})");
  // The first move decides the axis; the second leans the other way, to show that it no longer
  // matters.
  const auto drag = [&](Vec2 start, Vec2 then) {
    const Vec2 from(640, 360);
    Finger(TouchPhase::Began, from);
    Finger(TouchPhase::Moved, from + start);
    Finger(TouchPhase::Moved, from + start + then);
    Finger(TouchPhase::Ended, from + start + then);
  };

  drag({30, 10}, {40, 90});
  const Vec2 pages = Find("Pages")->AnchoredPosition();
  // The second move brings 40 along this axis; 39 leaves room for rounding, and the first move's
  // 30 need not count.
  EXPECT_GE(pages.x, 39);
  EXPECT_EQ(Find("List")->AnchoredPosition(), Vec2(0));

  drag({10, 30}, {90, 40});
  EXPECT_EQ(Find("Pages")->AnchoredPosition(), pages);
  EXPECT_GE(Find("List")->AnchoredPosition().y, 39);
}

}  // namespace
}  // namespace sandfin
