/*
 * Exercises the UI toolkit end to end: a test describes its scene as JSON, runs simulated time
 * through Frames or Seconds, then checks the state that results. The small types declared between
 * the tests are the components and screens named in that JSON, so they must go through
 * RegisterTypes before the scene is built. Rows and StickVisuals stand on the owner's side of a
 * toolkit interface and record what the toolkit tells them.
 */
#include <set>

#include "engine/animation/animation.h"
#include "engine/platform/application.h"
#include "framework/service_links.h"
#include "support/ui_test.h"
#include "ui/input/analog_button.h"
#include "ui/input/canvas_input_blocker.h"
#include "ui/input/hyperlink_handler.h"
#include "ui/input/virtual_stick.h"
#include "ui/lists/scrolling_pooled_list.h"
#include "ui/screen_manager/tervane_screens.h"
#include "ui/text_effects/text_animators.h"

namespace sandfin {
namespace {

using ToolkitTest = UiTest;

struct Harbour : UI::ScreenBaseOf<Harbour> {
  // Holds the close open for 0.1 s, so IsClosing can be seen right after the back key; the 0.2 s
  // waits below outlast it.
  Task<> OnCloseTransition() override { co_await Delay(0.1F); }
};
struct Notice : UI::ScreenBaseOf<Notice> {};

TEST_F(ToolkitTest, ManagedScreensShowCloseAndTakeTheBackKey) {
  RegisterTypes<Harbour, Notice>();
  WriteContent("a.json", R"({"Harbour": {}})");
  WriteContent("b.json", R"({"Notice": {}})");
  const auto root = Spawn(R"({"TervaneScreens": {"mainCanvasRoot": "."},
                              "UI.ScreenLoader": {"screensToLoad": ["a.json", "b.json"]}})");
  for (const auto& object : root->GetComponents<InitializationObject>()) object->Initialize();
  Frames(3);
  ServiceLinks::Get().showLoadingScreen("Harbour");
  const Ref<Harbour> harbour = Harbour::_pInstance();
  const Ref<Notice> notice = TervaneScreens::ShowPopupScreen<Notice>().Result();
  PressBack();
  // The first back press closes only the popup on top; Harbour needs a second one.
  EXPECT_TRUE(harbour->IsShowing() && !notice->IsShowing());
  PressBack();
  EXPECT_TRUE(harbour->IsClosing);
  Seconds(0.2);

  // A plain close keeps the instance, so the same harbour reference is shown again here. Closing
  // with unload destroys it together with its Notice layer, and both references then test false.
  TervaneScreens::ShowScreen<Harbour>();
  harbour->AddLayer<Notice>();
  EXPECT_TRUE(notice->IsShowing());
  harbour->Close(/*unload=*/true);
  Seconds(0.2);
  EXPECT_FALSE(harbour || notice);

  // With its template's owner destroyed, Harbour can no longer be created: the request must yield
  // an empty result and log the message once.
  Destroy(TervaneScreens::Screens()[0].screenTemplate->Owner());
  Frames();
  EXPECT_FALSE(TervaneScreens::ShowScreen<Harbour>().Result());
  EXPECT_EQ(TakeLog("template is null."), 1);
}

struct Rows : Component, ScrollingPooledListBase::IOwner {
  int _pElementCount() const override { return count; }
  void InitialiseElementUI(Ref<SceneObject>, int index) override { shown.insert(index); }
  // Erasing here makes shown the set of rows bound right now, so a row that is never released
  // shows up as an extra index.
  void UninitialiseElementUI(Ref<SceneObject>, int index) override { shown.erase(index); }

  int count = 10'000;
  std::set<int> shown;
};

TEST_F(ToolkitTest, TenThousandRowsScrollThroughAPoolOfFour) {
  RegisterTypes<Rows>();
  WriteContent("row.json", R"({"RectTransform": {"size": [100, 100]}})");
  const auto object = Show(R"({"RectTransform": {"size": [300, 250]}, "Rows": {},
      "VerticalScrollingPooledList": {"_owner": ".", "_listElementUITemplate": "row.json",
                                      "_listElementUIPoolSize": 4}})");
  const auto rows = object->GetComponent<Rows>();
  const auto list = object->GetComponent<ScrollingPooledListBase>();
  const Ref<RectTransform> content = list->_pScrollRect()->content;
  // A step of 98 exceeds the pool of 4, so each jump rebinds all four elements. The last step, 102
  // * 98 = 9996, shows rows 9996 to 9999, the end of the list.
  for (int first = 0; first <= 9996; first += 98) {
    content->SetAnchoredPosition({0, first * 100});
    Frames();
    ASSERT_EQ(rows->shown, std::set({first, first + 1, first + 2, first + 3}));
  }
  EXPECT_EQ(content->ChildCount(), 4);
  // The content spans all 10,000 rows of 100 units, though only four objects exist.
  EXPECT_EQ(content->Size().y, 1'000'000);
  rows->count = 0;
  list->OnElementCountChanged();
  EXPECT_TRUE(rows->shown.empty());
}

TEST_F(ToolkitTest, OnlyWebLinksOpenAndOnlyWhileInputIsNotBlocked) {
  int opened = 0;
  Application::Current().openUrl = [&](const std::string&) { return ++opened > 0; };
  const auto link = Show(R"({"RectTransform": {}, "HyperlinkHandler": {},
      "Text": {"text": "<link=https://example.org>MMM</link>"}})")
                        ->GetComponent<HyperlinkHandler>();
  CanvasInputBlocker::RequestInputBlocked(true, link);
  CanvasInputBlocker::RequestInputBlocked(true, facade);
  // Blocking is tracked per requester: link's release leaves facade's request standing, so the
  // first tap opens nothing. The second tap makes the single open, and the file: address is
  // refused even with input unblocked.
  CanvasInputBlocker::RequestInputBlocked(false, link);
  TapOn(*link);
  CanvasInputBlocker::RequestInputBlocked(false, facade);
  TapOn(*link);
  link->HandleLink("file:///etc/passwd");
  EXPECT_EQ(opened, 1);
}

struct StickVisuals : Component, IScreenElements {
  Rect _pVirtualStickTouchArea() const override { return {0, 0, 400, 400}; }
  Vec2 _pVirtualStickCentrePos() const override { return centre; }
  float _pVirtualStickMoveRadius() const override { return 100; }
  // Keeps the centre the stick reports, so the getter above follows a floating stick to where the
  // touch began.
  void SetVirtualStickState(Vec2 centrePos, Vec2, bool) override { centre = centrePos; }

  Vec2 centre{50};
};

TEST_F(ToolkitTest, AnalogueControlsRamp) {
  RegisterTypes<StickVisuals>();
  const auto controls = Show(R"({"StickVisuals": {},
      "AnalogButton": {"_params": [0.5, "Linear", 1, "Linear"]},
      "VirtualStick": {"_screenElementsScript": ".:StickVisuals",
                       "_settings": {"_isFloating": true, "_isDeadZoneSmooth": true}}})");
  controls->GetComponent<AnalogButton>()->OnPressed();
  Input::PushTouch(Input::kMouseId, TouchPhase::Began, {200, 200});
  Frames();
  // The touch is now 55 units from its start, 0.55 of the radius. The smooth dead zone rescales
  // what remains: 0.5 matches a dead zone of 0.1, as (0.55 - 0.1) / 0.9 = 0.5.
  Input::PushTouch(Input::kMouseId, TouchPhase::Moved, {255, 200});
  Frames(14);
  EXPECT_NEAR(controls->GetComponent<AnalogButton>()->_pValue(), 0.5, 1e-3);
  EXPECT_NEAR(controls->GetComponent<VirtualStick>()->_pStickPosition().x, 0.5, 1e-3);
}

TEST_F(ToolkitTest, ReversedCharactersKeepTheirOwnMeshesAndStartInTurn) {
  const auto splitter = Show(R"({"RectTransform": {"size": [400, 100]}, "Text": {"text": "AB C"},
      "TextAnimator_Animation": {"_sortingOrder": "Reverse", "_stagger": 0.1,
          "_animClip": {"tracks": {".": {"scale": [[0, 0], [1, 1]]}}}}})")
                            ->GetComponent<TextSplitter>();
  Seconds(0.2);
  // The whole text's own mesh must be empty, or it would be drawn a second time beneath the
  // separate characters.
  EXPECT_TRUE(splitter->_pText()->CurrentMesh().vertices.empty());
  std::string seen;
  for (const Ref<Transform>& child : splitter->GetTransform().Children()) {
    EXPECT_FALSE(child->GetComponentInChildren<CharacterMesh>()->CurrentMesh().vertices.empty());
    seen += child->Name() + (child->GetComponent<Animation>()->IsPlaying() ? "+" : "-");
  }
  // Reverse affects sibling order, not start order: A starts first, B 0.1 s later, and C, due at
  // 0.2 s, is not playing yet. The space gets no child.
  EXPECT_EQ(seen, "C-B+A+");
  splitter->_pText()->SetText("XY");
  Frames();
  EXPECT_EQ(splitter->_pCharacters().back()->_pCharacter(), U'Y');
  // Shorter text leaves the third child in place, while the character list already ends at Y.
  EXPECT_EQ(splitter->GetTransform().ChildCount(), 3);
}

}  // namespace
}  // namespace sandfin
