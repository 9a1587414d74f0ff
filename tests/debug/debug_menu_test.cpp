/*
 * Drives the debug menu as a player does, by keys, touches and clicks at fixed points, and reads
 * back its title, visibility, pixels and log. One test opens it within the running game, while the
 * others add a menu on its own. The clicks depend on the menu's layout and on the page that
 * earlier clicks have opened.
 */
#include "debug/menu/debug_menu.h"

#include "debug/debug_test.h"
#include "engine/render/graphics.h"
#include "ui/input/canvas_input_blocker.h"

namespace sandfin {
namespace {

class DebugMenuTest : public DebugTest {
 protected:
  Ref<DebugMenu> Open() {
    const Ref<DebugMenu> menu = Add<DebugMenu>();
    player.Press(Key::F12);
    return menu;
  }

  // Column 1 of row 0 is clicked at (930, 290), counted from the top.
  void ClickCell(int column, int row) { Click(350 + 580 * column, 290 + 110 * row); }
  void ClickBack() { Click(80, 110); }
};

TEST_F(DebugMenuTest, OpensInTheGameDrawsOnTopAndKeepsTapsFromTheScreens) {
  StartQuietly();
  EnableDrawing();
  player.Press(Key::F12);
  Frames();
  // The same pixel is read again once the menu is closed, which shows that the red is the menu's.
  EXPECT_EQ(Graphics::ReadPixels().At(1130, 660), (Color32{255, 0, 0, 255}));
  EXPECT_TRUE(CanvasInputBlocker::_pIsInputBlocked());

  Click(1180, 110);
  EXPECT_FALSE(DebugMenu::IsVisible);
  EXPECT_NE(Graphics::ReadPixels().At(1130, 660), (Color32{255, 0, 0, 255}));
  EXPECT_FALSE(CanvasInputBlocker::_pIsInputBlocked());
}

TEST_F(DebugMenuTest, AHeldTouchTogglesOnceAndASecondMenuGivesWay) {
  const Ref<DebugMenu> first = Add<DebugMenu>();
  const Ref<DebugMenu> second = Add<DebugMenu>();
  // The fingers are never lifted. A menu that toggled on each of the four frames would end up
  // hidden again.
  for (int finger = 0; finger < 3; ++finger) Input::PushTouch(finger, TouchPhase::Began, {5, 5});
  Frames(4);
  EXPECT_TRUE(DebugMenu::IsVisible);
  EXPECT_TRUE(first && !second);
  player.Press(Key::F12);
  EXPECT_FALSE(DebugMenu::IsVisible);
}

TEST_F(DebugMenuTest, WalksItsGroupsAndSurvivesWhatButtonsDo) {
  std::string pressed;
  // Two buttons may share a group and a name: both stay, and each runs its own callback.
  DebugMenu::AddButton("A/B", "Same", [&] { pressed += "1"; });
  DebugMenu::AddButton("A/B", "Same", [&] {
    pressed += "2";
    // The group grows while one of its callbacks runs, so the menu must not rely on its list
    // staying put during a press. The extra buttons also make the page long enough to scroll.
    for (int i = 0; i < 20; ++i) DebugMenu::AddButton("A/B", "More", {});
  });
  DebugMenu::AddButton("Also", "Elsewhere", {});
  DebugMenu::AddButton("A", "Fail", [] { throw std::runtime_error("no fish"); });
  const Ref<DebugMenu> menu = Open();

  ClickCell(1, 0);
  EXPECT_EQ(menu->Title(), "A");
  ClickCell(1, 0);
  EXPECT_EQ(menu->Title(), "A") << "\"Also\" is no part of \"A\".";
  ClickCell(0, 1);
  EXPECT_EQ(TakeLog("Error executing debug button callback: no fish"), 1);
  ClickCell(0, 0);
  ClickCell(1, 0);
  ClickCell(0, 0);
  player.Drag(Pixel(350, 330), Pixel(350, 250), 0.2);
  EXPECT_EQ(pressed, "21") << "A drag scrolls, and presses nothing.";
  // This point pressed the first button before the drag. Now it adds no "1", because the list has
  // moved under it.
  ClickCell(0, 0);
  EXPECT_EQ(pressed, "21");
  ClickBack();
  EXPECT_EQ(menu->Title(), "A");
  ClickBack();
  EXPECT_EQ(menu->Title(), "Debug Menu");
}

TEST_F(DebugMenuTest, AlwaysOpensAtTheRootEvenWhenTooNarrowForAColumn) {
  const Ref<DebugMenu> menu = Open();
  // A panel 400 wide is narrower than the 580 from one column to the next, yet its cells must
  // still take clicks.
  menu->fullScreen = false;
  menu->panelSize = {400, 600};
  Frames();
  Click(200, 290);
  Click(200, 290);
  EXPECT_EQ(menu->Title(), "Device Info");
  // The first press hides the menu on an inner page, and the second shows it at the root.
  player.Press(Key::F12);
  player.Press(Key::F12);
  EXPECT_EQ(menu->Title(), "Debug Menu");
}

}  // namespace
}  // namespace sandfin
