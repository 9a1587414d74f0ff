/*
 * Taps buttons of the kit and checks when their clicks arrive, which calls switch them off and on
 * again, and how a highlight darkens what surrounds its button. The fixture's AddButton puts
 * buttons on the canvas and ties them to one shared click count. Some tests set the time scale to
 * 0, so what they wait for must run on unscaled time; those that read pixels switch drawing on
 * just before.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/graphics.h"
#include "support/ui_test.h"
#include "ui/buttons/tervane_button.h"
#include "ui/buttons/ui_highlighter.h"

namespace sandfin {
namespace {

class TervaneButtonTest : public UiTest {
 protected:
  Ref<TervaneButton> AddButton(float x) {
    const auto button = Show(Format(R"({{"template": "templates/kit/button_yellow.json",
        "RectTransform": {{"offset": [{}, 0]}}, "ButtonCanvasFader": {{}}}})",
                                    x))
                            ->GetComponent<TervaneButton>();
    button->onClick.Subscribe([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(TervaneButtonTest, EveryClickArrivesAfterItsPunchEvenWhileTheGameStandsStill) {
  const Ref<TervaneButton> button = AddButton(0);
  Time::SetScale(0);

  TapOn(*button);
  EXPECT_EQ(clicks, 0);
  // This tap comes during the first one's punch and must still yield a click of its own.
  TapOn(*button);
  Seconds(0.5);

  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button->GetTransform().LocalScale(), Vec3(1));
  EXPECT_EQ(TervaneButton::CurrentButton, button);
}

TEST_F(TervaneButtonTest, AButtonSwitchedOffOrDestroyedDuringItsPunchDeliversNoClick) {
  const Ref<TervaneButton> switchedOff = AddButton(-200), destroyed = AddButton(200);
  int presses = 0;
  // OnPressed comes with the tap itself, onClick after the punch, so switching off in between lets
  // just the first through.
  switchedOff->OnPressed.Subscribe([&] { ++presses; });

  TapOn(*switchedOff);
  switchedOff->Interactable(false);
  TapOn(*destroyed);
  Destroy(destroyed->Owner());
  Seconds(0.5);

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(presses, 1);
}

TEST_F(TervaneButtonTest, RestoringSwitchesOnOnlyWhatTheExtensionsSwitchedOff) {
  const auto chosen = AddButton(-300), other = AddButton(0), hidden = AddButton(300);
  // Off before DisableOthers, so RestoreAll must leave it off.
  hidden->Interactable(false);
  hidden->Owner().SetActive(false);

  TervaneButtonExtensions::DisableOthers(chosen);
  TapOn(*chosen);
  TapOn(*other);
  Seconds(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other->GetComponent<CanvasGroup>()->alpha, 0.5F);

  // RestoreAll has to reach a button even when its object is inactive.
  other->Owner().SetActive(false);
  TervaneButton::RestoreAll();
  EXPECT_TRUE(other->Interactable());
  EXPECT_FALSE(hidden->Interactable());
}

TEST_F(TervaneButtonTest, ButtonsThatAppearWhileAllAreHeldOffStartSwitchedOff) {
  const auto shown = AddButton(-300), later = AddButton(0), afterwards = AddButton(300);
  later->Owner().SetActive(false);
  afterwards->Owner().SetActive(false);

  // Holds off buttons that appear later too, until RestoreAll. DisableAll below reaches those
  // active at the time, so one that appears afterwards stays on.
  TervaneButton::DisableAllUntilRestored();
  later->Owner().SetActive(true);
  EXPECT_FALSE(shown->Interactable());
  EXPECT_FALSE(later->Interactable());

  TervaneButton::RestoreAll();
  afterwards->Owner().SetActive(true);
  EXPECT_TRUE(shown->Interactable());
  EXPECT_TRUE(later->Interactable());
  EXPECT_TRUE(afterwards->Interactable());

  afterwards->Owner().SetActive(false);
  TervaneButton::DisableAll();
  afterwards->Owner().SetActive(true);
  EXPECT_FALSE(later->Interactable());
  EXPECT_TRUE(afterwards->Interactable());
}

TEST_F(TervaneButtonTest, AHighlightDarkensAllButItsButtonAlsoWhenRenewedDuringItsFadeOut) {
  Show(R"({"template": "templates/kit/background.json"})");
  const auto target = AddButton(-200);
  AddButton(200);
  Time::SetScale(0);
  // Removed at once, so the second highlight finds the first still fading out.
  UIExtensions::Highlight(target)->Remove();
  Frames(2);
  auto highlight = UIExtensions::Highlight(target);
  Seconds(0.6);

  EnableDrawing();
  Frames(2);
  const Bitmap picture = Graphics::ReadPixels();
  // Offsets count from the middle of the screen: the buttons at -200 and 200 are sampled at x =
  // 440 and 840. The darkened one should have half the red of the other, within 0.02.
  const auto redAt = [&](int x) { return picture.At(640 + x, 360).ToColor().r; };
  EXPECT_NEAR(redAt(200), redAt(-200) / 2, 0.02);

  highlight->Remove();
  Seconds(0.6);
  EXPECT_FALSE(FindObject("UIHighlighter"));
  EXPECT_FALSE(target->GetComponent<Canvas>());
}

TEST_F(TervaneButtonTest, AHighlightThatEndsLetsGoOfItsButtonAndFadesUnderWhatShowsNext) {
  const auto screen = Show(R"({"ScreenBase": {}, "RectTransform": {"anchor": "Fill"},
      "children": [{"template": "templates/kit/button_yellow.json"}]})");
  const auto button = screen->GetComponentInChildren<TervaneButton>();
  Time::SetScale(0);
  auto highlight = UIExtensions::Highlight(button);
  Seconds(0.6);
  Show(R"({"ScreenBase": {}, "RectTransform": {"anchor": "Fill"}, "Image": {"color": "#FFFFFF"}})");

  highlight->Remove();
  EnableDrawing();
  Frames(2);
  // The button loses its own Canvas at once, though the highlighter fades for a while yet, and the
  // white screen shown since must cover both.
  EXPECT_FALSE(button->GetComponent<Canvas>());
  EXPECT_EQ(Graphics::ReadPixels().At(640, 360).ToColor(), Color(1, 1, 1, 1));
  Seconds(0.6);
  EXPECT_FALSE(FindObject("UIHighlighter"));
}

}  // namespace
}  // namespace sandfin
