/*
 * Tests a text menu of nested pages by running its buttons' actions directly, without clicks.
 * SetUp fixes the display size, on which the layout figures depend, and shows the menu. Press then
 * follows a path of labels, while Page and Labels read whichever page is on top, so each
 * expectation depends on the presses before it. The tests cover navigation, layout, the scene
 * browser and the asset report.
 */
#include "debug/assets/asset_logger.h"
#include "debug/debug_test.h"
#include "debug/legacy_menu/tervane_debug_menu_manager.h"
#include "debug/profiler/main_profiler.h"
#include "engine/platform/files.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "ui/input/canvas_input_blocker.h"

namespace sandfin {
namespace {

using namespace testing;

// Gives the browser one field that holds a list and one that refers to an object, which it opens
// in different ways.
struct Shoal : Component {
  static void Describe(Type<Shoal>& type) {
    type.Field("sizes", &Shoal::sizes).Field("leader", &Shoal::leader);
  }

  std::vector<int> sizes = {4, 9};
  Ref<SceneObject> leader;
};

class LegacyMenuTest : public DebugTest {
 protected:
  void SetUp() override {
    DebugTest::SetUp();
    Display::SetSize({2048, 1536});
    Spawn(R"({"name": "Events", "EventSystem": {}})");
    manager = Place<TervaneDebugMenuManager>("legacy_menu");
    Frames();
    manager->OnShow();
  }

  TervaneDebugMenu& Page() const { return *manager->TopPage(); }

  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const auto& button : Page()._debugMenuButtons) labels.push_back(button->_buttonText);
    return labels;
  }

  // Follows the labels in order, and reads them anew each time because a press may change the
  // page. An unknown label gives an index equal to the size, so at() throws and the test fails. A
  // button without an action of its own leads to another page.
  void Press(std::initializer_list<std::string> labels) {
    for (const std::string& label : labels) {
      const std::vector<std::string> all = Labels();
      const auto button = Page()._debugMenuButtons.at(std::ranges::find(all, label) - all.begin());
      button->_onPress ? button->_onPress() : manager->NavigateTo(button->_navigateToOnPress);
    }
  }

  Ref<TervaneDebugMenuManager> manager;
};

TEST_F(LegacyMenuTest, NavigatesItsPagesAndBlocksTheScreensMeanwhile) {
  EXPECT_TRUE(CanvasInputBlocker::_pIsInputBlocked());
  EXPECT_THAT(Page()._debugText, EndsWith(" (FIRST LAUNCH)\n"));
  Press({"CORE TECH", "PROFILER [ ]", "SYSTEM INFO"});
  EXPECT_TRUE(MainProfiler::_pInstance()->_pIsEnabled());
  EXPECT_THAT(Page()._debugText, ContainsRegex("SystemMemorySize: [0-9]+\n\rSupportedRender"));
  Press({"QUALITY", "Low", "Refresh Info"});
  EXPECT_EQ(Page()._debugText, "Level:\tLow");

  // Kept so that the page's depth can still be read after the menu has left it.
  const DebugPage quality = manager->TopPage();
  // Two steps back lead from QUALITY through SYSTEM INFO to CORE TECH, whose profiler button now
  // shows the state set above.
  Press({"...", "..."});
  EXPECT_EQ(quality->_menuDepth, -1);
  EXPECT_EQ(Page()._menuDepth, 1);
  EXPECT_THAT(Labels(), ElementsAre("...", "PROFILER [X]", "SYSTEM INFO", "BUILD INFO",
                                    "SCENE HIERARCHY", "SCENE LOADER", "ASSET REPORT"));
  manager->ExitAllMenus();
  // Going back with every page closed must not open one again.
  manager->NavigateToPrevious();
  EXPECT_FALSE(CanvasInputBlocker::_pIsInputBlocked());

  const auto second = Place<TervaneDebugMenuManager>("legacy_menu");
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(TakeLog("Singleton instance already exists"), 1);
  // The second manager is gone, but must not take the first one's pages with it.
  EXPECT_TRUE(TervaneDebugMenuManager::HasRootDebugMenu("CORE TECH"));
}

TEST_F(LegacyMenuTest, LaysOutForTheScreen) {
  EXPECT_EQ(manager->_pScrollBarWidth(), 40);
  EXPECT_EQ(manager->_titleTextStyle.fontSize, 56);
  // Six buttons of 335.5 and five gaps of 5 fill 2038, the width less a margin of 5 on either
  // side. Button 24 thus begins the fifth row, at 5 + 4 * (185.75 + 5) = 768.
  EXPECT_EQ(manager->GetButtonPosition(24), (Rect{5, 768, 335.5F, 185.75F}));
  Press({"CORE TECH"});
  // The width leaves out the scroll bar's 40 and a gap of 5. The height is that of two rows of
  // buttons with a gap: 2 * 185.75 + 5 = 376.5.
  EXPECT_EQ(Page()._buttonRect, (Rect{5, 5, 2038 - 45, 376.5F}));
  EXPECT_EQ(Page()._textContentRect, (Rect{5, 101, 2038 - 45, 662}));
}

TEST_F(LegacyMenuTest, TheBrowserWalksIntoFieldsAndOutlivesWhatItShows) {
  // The small "b" and the capital "A" tell an order that ignores case from one by character codes,
  // which would put "b" after every capital.
  const Ref<Shoal> shoal = Add<Shoal>("b");
  shoal->leader = SceneObject::Create("Pike", shoal->GetTransform());
  SceneObject::Create("A");
  SceneObject::Create("Hidden")->hideFlags = HideFlags::HideAndDontSave;
  Press({"CORE TECH", "SCENE HIERARCHY"});
  EXPECT_THAT(Labels(), AllOf(Not(Contains("Hidden")), Contains("legacy_menu(Clone)")));
  EXPECT_TRUE(std::ranges::is_sorted(Labels(), {}, ToLower));
  // "[ON]" switches the object off and changes its own label, which is why the list below accepts
  // any text in that place.
  Press({"b", "[ON]"});
  EXPECT_FALSE(shoal->Owner().IsActiveSelf());
  EXPECT_THAT(Labels(), ElementsAre("...", _, "^", "Pike", "# Transform", "# Shoal"));

  Press({"# Shoal", "leader"});
  EXPECT_EQ(Page()._debugText, "Pike (SceneObject)");
  Press({"<--", "sizes", "Element 1"});
  EXPECT_THAT(Page()._debugMenuName, StartsWith("/b/Shoal.sizes[1] ("));
  EXPECT_EQ(Page()._debugText, "9");
  EXPECT_THAT(Labels(), ElementsAre("...", "Refresh Info", "<--"));
  // The open page shows element 1, which no longer exists. A refresh must look the element up
  // again and find nothing, not read where it used to be.
  shoal->sizes = {1};
  Press({"Refresh Info"});
  EXPECT_EQ(Page()._debugText, "null");

  Press({"<--"});
  // The page of the list is still open, with its old buttons, when the object goes. Pressing one
  // must give "null", and the hierarchy must then be listed without "b".
  Destroy(shoal->Owner());
  Frames();
  Press({"Element 0"});
  EXPECT_EQ(Page()._debugText, "null");
  Press({"..."});
  EXPECT_EQ(Page()._debugMenuName, "SCENE HIERARCHY");
  EXPECT_THAT(Labels(), Not(Contains("b")));
}

TEST_F(LegacyMenuTest, TheAssetReportGroupsComparesSavesAndUnloads) {
  // Two textures alike in size and format share one line of the report, with the count 2. The
  // local pointers keep them and the mesh loaded until the test ends.
  const auto one = std::make_shared<Texture>(Vec2Int(24, 16));
  const auto two = std::make_shared<Texture>(Vec2Int(24, 16));
  const auto mesh = std::make_shared<Mesh>();
  Press({"CORE TECH", "ASSET REPORT", "Show asset report"});
  EXPECT_THAT(Page()._debugText, ContainsRegex("\n  2 x    [0-9.]+ KB Texture          24\\*16   "
                                               "format: RGBA8          name: \\[no name\\]\n"));
  Press({"Diff with snapshot 1"});
  EXPECT_EQ(Page()._debugText, "");

  // A negative number names no slot, and the call must pass without harm.
  AssetLogger::SaveSnapshot(-1);
  Press({"Save snapshot 1"});
  // Assets are grouped by the properties printed for them, so a mesh that goes from 0 to 3
  // vertices appears as one gained and one lost. The textures have not changed, so they get a
  // total of ±0 and no lines of their own.
  mesh->Edit().vertices.resize(3);
  Press({"Diff with snapshot 1"});
  EXPECT_THAT(Page()._debugText,
              AllOf(StartsWith("Texture:     <color=#7F7F7F>    ±0</color> "),
                    ContainsRegex("<color=#FF0000>  \\+1 x</color>[^\n]* vertexCount: 3 [^\n]*\n"
                                  "<color=#FFFFFF>  -1 x</color>[^\n]* vertexCount: 0 "),
                    Not(HasSubstr("format:"))));

  Press({"Save asset report to file"});
  // The page names the file in quotes, so the second piece of the split is its path.
  EXPECT_THAT(Files::Read(Split(Page()._debugText, "\"")[1]), HasSubstr("--- Material ---"));

  // The first unload clears whatever was unused before. The cube is then loaded but not held, so
  // the second unload finds exactly one asset.
  Press({"Unload unused assets"});
  Content::Load<Mesh>("cube");
  Press({"Unload unused assets"});
  EXPECT_EQ(Page()._debugText, "Assets unloaded: 1");
}

}  // namespace
}  // namespace sandfin
