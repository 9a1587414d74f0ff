/*
 * Sends fingers, keys and the wheel through the event system and checks which object answers. Most
 * tests put a button on a pad that records its calls, so that one string shows what got past the
 * button and in which order. Others ask for the hit directly or work a slider, a scroll view and a
 * progress bar from templates or a scene. Tap and Finger run the frames they need, so results can
 * be checked right after them.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_rect.h"
#include "support/canvas_test.h"

namespace sandfin {
namespace {

using enum TouchPhase;

constexpr Vec2 kMiddle{640, 360};

// Each call adds one word, so comparing the whole string checks the order and also that nothing
// else was heard.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }

  std::string heard;
};

class PointerTest : public CanvasTest {
 protected:
  /// A button in the middle of a pad that records what it hears.
  void ShowPad() {
    // The button has no image of its own. The pointer hits its child Face, and the press has to
    // find its way up to the button before it reaches the pad.
    pad = Show(R"({"RectTransform": {"size": 600}, "Image": {}, "CanvasGroup": {}, "children": [
      {"name": "Button", "RectTransform": {}, "Button": {},
       "children": [{"name": "Face", "RectTransform": {}, "Image": {}}]}]})")
              ->AddComponent<Recorder>();
    button = Find<Button>("Button");
    button->onClick.Subscribe([this] { ++clicks; });
  }

  Ref<Recorder> pad;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(PointerTest, HitsFollowTheDrawingOrderAndItsRules) {
  // Front is drawn over Back at the same place, so Back is hit only when the keys take Front out.
  // A nested canvas needs its own raycaster, a disabled group has no say, and zero alpha still
  // takes hits. Padding of 60 on one side leaves 40 of the mask's 100, which no longer reaches the
  // middle.
  const std::pair<const char*, const char*> cases[] = {
      {R"("tag": "Plain")", "Front"},
      {R"("Canvas": {})", "Back"},
      {R"("Canvas": {}, "GraphicRaycaster": {})", "Front"},
      {R"("Canvas": {"overrideSorting": true, "sortingOrder": -1}, "GraphicRaycaster": {})",
       "Back"},
      {R"("Canvas": {"enabled": false}, "GraphicRaycaster": {})", "Back"},
      {R"("CanvasGroup": {"blocksRaycasts": false})", "Back"},
      {R"("CanvasGroup": {"enabled": false, "blocksRaycasts": false})", "Front"},
      {R"("CanvasGroup": {"alpha": 0})", "Front"},
      {R"("RectMask": {"padding": [60, 0, 0, 0]})", "Back"},
      {R"("scale": 0)", "Back"},
      {R"("rotation": [20, 160, 45])", "Front"},
  };
  Show(R"({"name": "Back", "RectTransform": {}, "Image": {}})");
  for (const auto& [keys, expected] : cases) {
    const auto holder = Show(Format(R"({{"RectTransform": {{}}, {},
      "children": [{{"name": "Front", "RectTransform": {{}}, "Image": {{}}}}]}})",
                                    keys));
    EXPECT_THAT(EventSystem::HitAt(kMiddle)->Name(), testing::StartsWith(expected)) << keys;
    // A holder left active would lie over Back in the next case.
    holder->SetActive(false);
  }
  EXPECT_FALSE(EventSystem::HitAt({5, 5}));
}

TEST_F(PointerTest, AButtonConsumesItsTapAndClicksOnlyWhenItMay) {
  ShowPad();
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  Finger(Began, kMiddle);
  EXPECT_TRUE(button->IsPressed());
  // A cancelled press ends without a click, so the count stays at 1.
  Finger(Cancelled, kMiddle);
  button->SetInteractable(false);
  Tap(kMiddle);
  button->SetInteractable(true);
  pad->GetComponent<CanvasGroup>()->interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  // The pad hears nothing even while the button may not be used: it still swallows the tap.
  EXPECT_EQ(pad->heard, "");
}

TEST_F(PointerTest, ReturnSubmitsTheSelectedButtonUnlessItIsCovered) {
  ShowPad();
  Tap(kMiddle);
  // The tap made the first click and selected the button, so Return makes the second. The dimmer
  // then covers the button and the count must stay at 2.
  for (const int expected : {2, 2}) {
    Input::PushKey(Key::Return, true);
    Input::PushKey(Key::Return, false);
    Frames(2);
    EXPECT_EQ(clicks, expected);
    Show(R"({"template": "templates/kit/dimmer.json"})");
  }
}

TEST_F(PointerTest, ADragTakesThePointerFromAButtonAndKeepsItOutsideItsObject) {
  ShowPad();
  Finger(Began, kMiddle);
  // About 4 pixels of movement is still a press and not a drag.
  Finger(Moved, kMiddle + 3.F);
  EXPECT_EQ(pad->heard, "");
  Finger(Moved, {5, 5});
  EXPECT_FALSE(button->IsPressed());
  Finger(Moved, kMiddle);
  Finger(Ended, kMiddle);
  // The pad gets no down, because the button took it, but it gets the drag even at {5, 5}, outside
  // its 600 pixels. The release comes before the end of the drag.
  EXPECT_EQ(pad->heard, "begin drag drag up end ");
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, FingersAreIndependentAndAHandlerMaySwitchTheSystemOff) {
  ShowPad();
  const Ref<EventSystem> system = EventSystem::Current();
  button->onClick.Subscribe([&] { system->SetEnabled(false); });
  Finger(Began, kMiddle + 200.F, 1);
  Tap(kMiddle);
  // The first finger is still held when the click switches the system off, and the pad gets its up
  // all the same.
  EXPECT_EQ(pad->heard, "down up ");
  EXPECT_FALSE(EventSystem::Current());
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndReportsOnlyNewValues) {
  const auto slider = Show(R"({"template": "templates/kit/slider.json"})")->GetComponent<Slider>();
  std::vector<float> values;
  slider->onValueChanged.Subscribe([&](float value) { values.push_back(value); });
  slider->SetValue(0.5F);
  Finger(Began, kMiddle - Vec2(81, 0));
  EXPECT_NEAR(CenterOf("Knob").x, kMiddle.x - 81, 0.1F);
  Finger(Moved, {1200, 50});
  Finger(Moved, {1250, 50});
  // Setting 0.5 reports nothing, and neither does the second move past the end, where the value is
  // still 1. 81 pixels left of the middle lowers the value from 0.5 to 0.25.
  EXPECT_THAT(values, testing::ElementsAre(testing::FloatNear(0.25F, 1e-3F), 1));
}

TEST_F(PointerTest, AScrollViewSpringsBackAndIsBoundToItsScrollbarBothWays) {
  ASSERT_TRUE(LoadScene("WidgetSheet"));
  Frames(2);
  const auto list = Find<ScrollRect>("List");
  const auto bar = Find<Scrollbar>("Scrollbar");
  EXPECT_NEAR(bar->Value(), 1, 1e-3F);

  const Vec2 start = CenterOf("Viewport");
  Finger(Began, start);
  for (const float rise : {20, 100, 300}) Finger(Moved, start + Vec2(0, rise));
  // The list is pulled beyond its end, which is 0, and springs back only after the release.
  EXPECT_LT(list->NormalizedPosition().y, 0);
  Finger(Ended, start + Vec2(0, 300));
  Seconds(2);
  EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-3F);
  EXPECT_NEAR(bar->Value(), 0, 1e-3F);

  bar->SetValue(0.5F);
  Seconds(0.5);
  EXPECT_NEAR(list->NormalizedPosition().y, 0.5F, 1e-3F);
  // The wheel turn waits for the frames that the tap runs, with the pointer over the list. It ends
  // at 1 and not beyond.
  Input::PushWheel({0, 9});
  Tap(start);
  EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-3F);
}

TEST_F(PointerTest, AProgressBarsTrailWaitsAndThenCatchesUp) {
  const auto bar =
      Show(R"({"template": "templates/kit/health_bar.json"})")->GetComponent<ProgressBar>();
  bar->SetBar(80, 0, 100);
  bar->UpdateBar(20, 0, 100);
  Seconds(0.3);
  // After 0.3 seconds the fill is almost at 20 of 100, while the trail has not yet left 80.
  EXPECT_NEAR(Find("Fill")->AnchorMax().x, 0.2F, 0.03F);
  EXPECT_FLOAT_EQ(Find("Trail")->AnchorMax().x, 0.8F);
  Seconds(2);
  EXPECT_FLOAT_EQ(Find("Trail")->AnchorMax().x, 0.2F);
  EXPECT_EQ(bar->GetTransform().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace sandfin
