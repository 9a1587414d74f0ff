/*
 * Drives the screen facade through changes of screen, pop-ups, layers, the back key and waits for
 * pictures, and compares what happened with an expected story. Load makes screens of the class
 * Probe, which write a sign and their name into the global story as they show, exit or are asked
 * about the back key. A test makes a request, reads Story for what happened at once, then calls
 * Settle to run frames until nothing tweens and to get the rest. Both empty the story, so each
 * expectation covers what came since the last reading.
 */
#include "ui/screens/screen_flow.h"

#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "support/ui_test.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_loader.h"

namespace sandfin {
namespace {

// Global, because probes are made from templates and know nothing of the fixture. After A gives
// way to B it reads "-A +B ".
std::string story;
// Runs each time a probe tells something. The random test replaces it to make requests in the
// middle of a change.
std::function<void()> meddle = [] {};

/// Tells when it starts to show (+) and to exit (-), and when it is asked about the back key (?).
class Probe : public ScreenBase {
 public:
  bool handlesBack = false;

 private:
  void OnShowScreen() override {
    ScreenBase::OnShowScreen();
    Tell("+");
  }
  void OnExitScreen() override {
    ScreenBase::OnExitScreen();
    Tell("-");
  }
  void OnDeviceBackButtonPressed(bool& isHandled) override {
    Tell("?");
    isHandled = handlesBack;
  }
  void Tell(const char* sign) const {
    story += sign + Name() + " ";
    meddle();
  }
};

class ScreenFlowTest : public UiTest {
 protected:
  static constexpr const char* kLayer = R"("_isLayer": true)";
  static constexpr const char* kInOut = R"("_isShowPreviousScreenWhileTweeningIn": true)";

  /// A screen with the kit's fades, or with other keys of its object.
  Ref<Probe> Load(const std::string& name, std::string_view fields = "",
                  std::string_view keys = "") {
    RegisterTypes<Probe>();
    // The keys stand beside Probe and need a comma of their own at the end; the fields go inside
    // its braces.
    WriteContent(name + ".json", Format(R"({{"template": "templates/kit/screen.json", {}
                                            "Probe": {{{}}}}})",
                                        keys, fields));
    const auto screen =
        facade->LoadScreenTemplate(Content::RequireTemplate(name + ".json")->GetComponent<Probe>());
    // These screens share one class, which is logged as a clash; the line is expected, so it is
    // taken out of the log.
    TakeLog("Different Probe singleton already registered!");
    return screen.As<Probe>();
  }

  static std::string Story() { return std::exchange(story, {}); }

  std::string Settle() {
    // Asks the probes as well as the facade, so that an exit that blocks nothing is waited for
    // too.
    EXPECT_TRUE(RunUntil([this] {
      return !facade->_pIsAnyScreenTweening() &&
             std::ranges::none_of(FindAll<Probe>(), &Probe::_pIsTweening);
    }));
    return Story();
  }

  static std::string Showing() {
    std::string names;
    for (const Ref<Probe>& screen : FindAll<Probe>()) names += screen->Name();
    return names;
  }

  /// Gives the screen a picture of its own, large and full of shapes, so that a worker needs many
  /// frames' time to draw it, and the screen waits for it when it is next asked for.
  Ref<Image> GiveBusyPicture(ScreenBase& screen) {
    // Numbers the pictures across tests, so that each has its own path and colours and does not
    // find an earlier one already drawn.
    static int pictures = 0;
    const int picture = pictures++;
    std::string shapes;
    for (int i = 0; i < 400; ++i) {
      // Spreads circles without randomness: number 100 lies at 3700 % 1600 = 500 and 5300 % 900 =
      // 800 with radius 20 + 100 % 90 = 30.
      shapes += Format(R"(<circle cx="{}" cy="{}" r="{}" fill="#{:06x}"/>)", i * 37 % 1600,
                       i * 53 % 900, 20 + i % 90, (i + picture) * 40503 % 0xFFFFFF);
    }
    const std::string path = Format("pictures/busy{}.svg", picture);
    WriteContent(path, Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600"
        height="900" viewBox="0 0 1600 900">{}</svg>)",
                              shapes));
    return Spawn(Format(R"({{"RectTransform": {{"anchor": "Fill"}}, "Image": {{"sprite": "{}"}}}})",
                        path),
                 screen.GetTransform())
        ->GetComponent<Image>();
  }
};

TEST_F(ScreenFlowTest, BothOrdersKeepSharedLayersAndHistoryLeadsBack) {
  const auto a = Load("A"), b = Load("B"), c = Load("C", kInOut);
  const auto x = Load("x", kLayer), y = Load("y", kLayer);
  // B shares y with A but not x, so x leaves with A while y stays up and is not told again.
  a->SetLayers(std::vector<Ref<ScreenBase>>{x, y});
  b->AddLayer(y);
  facade->ShowScreen(a);
  Settle();

  facade->ShowScreen(b, false, true, [] { story += "done"; });
  EXPECT_EQ(Story(), "-A -x ");
  EXPECT_EQ(Settle(), "+B done");

  // C comes in over B, so it is told first and B leaves afterwards, taking y, which C lacks. Going
  // back runs this in reverse: B and y return before C exits.
  facade->ShowScreen(c->Name());
  EXPECT_EQ(Story(), "+C ");
  EXPECT_EQ(Settle(), "-B -y ");

  facade->ShowPreviousScreen();
  EXPECT_EQ(Settle(), "+B +y -C ");
  facade->ShowPreviousScreen();
  Settle();
  EXPECT_EQ(Showing(), "Axy");
}

TEST_F(ScreenFlowTest, AScreenThatCameInOverTheOneBeforeGoesOutOverTheNextAsWhenGoingBack) {
  const auto a = Load("A"), cover = Load("Cover", kInOut), b = Load("B");
  facade->ShowScreen(a);
  Settle();
  facade->ShowScreen(cover);
  EXPECT_EQ(Settle(), "+Cover -A ");

  // Though B does not ask to come in over another, Cover did, so B shows first and Cover then
  // leaves from above it. Going back mirrors that: B exits before Cover shows.
  facade->ShowScreen(b, false, true, [] { story += "done"; });
  EXPECT_EQ(Story(), "+B ");
  EXPECT_EQ(Settle(), "-Cover done");
  facade->ShowPreviousScreen();
  EXPECT_EQ(Settle(), "-B +Cover ");
}

TEST_F(ScreenFlowTest, TheFirstStageDoesNotWaitForATweenerThatIsNotBlocking) {
  const auto slow =
      Load("Slow", "", R"("ScreenAnimations": {"_isExitScreenAnimBlocking": false},)");
  facade->ShowScreen(slow);
  Settle();

  facade->ShowScreen(Load("Next"));
  // One frame is enough for Next to start, because Slow's exit does not block it; Slow is still
  // leaving.
  Frames();

  EXPECT_EQ(Story(), "-Slow +Next ");
  EXPECT_TRUE(slow->IsExiting());
}

TEST_F(ScreenFlowTest, TheLogSaysWhenAScreenStartsToShowAndWhenItIsAtRest) {
  const auto screen = Load("A");
  facade->ShowScreen(screen);
  Frames();
  EXPECT_EQ(TakeLog("[ScreenBase] Showing Probe"), 1);
  EXPECT_EQ(TakeLog("[ScreenBase] Shown Probe"), 0);
  Settle();
  EXPECT_EQ(TakeLog("[ScreenBase] Shown Probe"), 1);
}

TEST_F(ScreenFlowTest, AnAnimatorShowsAndExitsItsScreen) {
  // Takes away the template's own animations, so that the Animator alone moves the screen. Its
  // transitions last 0.5 seconds: at 0.4 the screen still tweens, at 0.6 it rests.
  const auto screen = Load("A", "", R"("ScreenAnimations": null, "Animation": null,
      "ScreenAnimator": {"_isAutoTweenIn": true, "_isAutoTweenOut": true, "_isAutoTweenOutBlocking": true},
      "Animator": {"graph": {"parameters": {"SHOW": false},
        "states": {"Out": "clips/screens/FadeOut.json", "In": "clips/screens/FadeIn.json"},
        "transitions": [["Out", "In", ["SHOW"], 0.5], ["In", "Out", ["!SHOW"], 0.5]]}},)");
  for (const bool shows : {true, false}) {
    shows ? facade->ShowScreen(screen) : facade->ShowNoScreen();
    Seconds(0.4);
    EXPECT_TRUE(screen->_pIsTweening());
    Seconds(0.2);
    EXPECT_FALSE(screen->_pIsTweening());
    EXPECT_EQ(screen->_pIsShowing(), shows);
  }
}

TEST_F(ScreenFlowTest, AnInterruptedChangeLeavesExactlyTheNewScreenAndItsLayers) {
  const auto a = Load("A"), b = Load("B"), c = Load("C", kInOut), d = Load("D");
  const auto header = Load("h", kLayer);
  a->AddLayer(header);
  b->AddLayer(header);
  const auto fromA = [&](const std::function<void()>& interrupt) {
    facade->ShowScreen(a);
    Settle();
    interrupt();
    Settle();
    return Showing();
  };

  EXPECT_EQ(fromA([&] {
              a->EndFlow([] { ADD_FAILURE() << "a retargeted request's callback is dropped"; });
              facade->ShowScreen(b);
            }),
            "Bh");
  EXPECT_EQ(fromA([&] {
              facade->ShowScreen(b);
              // Waits until B has begun to show, so that D interrupts the way in; in the case
              // before, A was still on its way out.
              ASSERT_TRUE(RunUntil([&] { return b->_pIsShowing(); }));
              facade->ShowScreen(d);
            }),
            "D");
  EXPECT_EQ(fromA([&] {
              facade->ShowScreen(c);
              facade->ShowScreen(d);
            }),
            "D");
}

TEST_F(ScreenFlowTest, PopUpsStackByDepthAndOnlyTheTopOneGetsTheBackKey) {
  const auto main = Load("Main");
  // High opens first yet stays on top, since depth decides, 50 over 30, and not the order of
  // opening.
  const auto high = Load("High", R"("_guiScreenDepth": 50)"),
             low = Load("Low", R"("_guiScreenDepth": 30)");
  const auto hint = Load("hint", kLayer);
  high->AddLayer(hint);
  facade->ShowScreen(main);
  facade->ShowPopupOverlay(high, {}, [] { story += "ended "; });
  facade->ShowPopupOverlay(low);
  // These use up the rest of the eight flows that the pack allows.
  for (int i = 0; i < 5; ++i) facade->ShowPopupOverlay(Load(Format("toast{}", i), kLayer));
  // Main, High, Low and five toasts make eight, so this ninth is refused with a log line.
  facade->ShowPopupOverlay(Load("Surplus"));
  Settle();
  EXPECT_EQ(TakeLog("Failed to create new flow"), 1);
  EXPECT_EQ(facade->_pCurrentLocation(), "Main.Low.High");

  // High does not handle the key, so its layer hint is asked next. Once High handles it, the
  // asking stops there, and a blocked key asks nobody.
  PressBack();
  high->handlesBack = true;
  PressBack();
  BackButtonHandler::BlockBackButton(true, main);
  PressBack();
  EXPECT_EQ(Story(), "?High ?hint ?High ");

  high->EndFlow([] { story += "closed"; });
  EXPECT_EQ(Settle(), "-High -hint ended closed");
  EXPECT_EQ(facade->_pCurrentScreen(), low);
}

TEST_F(ScreenFlowTest, RandomRequestsFromAnywhereAlwaysSettleWithNothingStranded) {
  constexpr const char* kInstant = R"("ScreenAnimations": null,)";
  const std::vector<Ref<ScreenBase>> screens{Load("A"), Load("B", kInOut), Load("C", "", kInstant),
                                             Load("D", kInOut, kInstant)};
  const std::vector<Ref<ScreenBase>> popUps{Load("P"), Load("Q", "", kInstant)};
  const std::vector<Ref<ScreenBase>> layers{Load("x", kLayer), Load("y", kLayer),
                                            Load("z", kLayer, kInstant)};
  // A fixed seed gives the same draws in each run, so a failing round can be found again.
  RandomSequence random(1);
  const auto any = [&](const auto& list) {
    return list[random.Range(0, static_cast<int>(list.size()))];
  };
  const std::vector<std::function<void()>> requests{
      [&] { facade->ShowScreen(any(screens), false, true, meddle); },
      [&] { facade->ShowPreviousScreen(meddle); },
      [&] { facade->ShowNoScreen(true, false, meddle); },
      [&] { facade->ShowPopupOverlay(any(popUps), meddle, meddle); },
      [&] {
        if (const auto popUp = any(popUps); popUp->_pIsShowing()) popUp->EndFlow(meddle);
      },
      [&] { any(screens)->AddLayer(any(layers)); },
      [&] { any(screens)->RemoveLayer(any(layers)); },
  };
  int meddlingLeft = 0;
  // Requests made from callbacks cause further callbacks, so a budget of three per outer request
  // bounds the nesting. It is spent when the draw falls below 0.3, which tests changes that start
  // in the middle of others.
  meddle = [&] {
    if (random.Value() < 0.3F && meddlingLeft-- > 0) any(requests)();
  };

  for (int round = 0; round < 400; ++round) {
    for (int i = 0; i < 4; ++i) {
      meddlingLeft = 3;
      any(requests)();
      Frames(random.Range(0, 3) * 5);
    }
    const std::string told = Settle();
    for (const Ref<Probe>& screen : FindAll<Probe>()) {
      // A probe that is found but belongs to no active flow would have nothing left to close it.
      ASSERT_TRUE(facade->FindActiveScreen([&](ScreenBase& s) { return &s == screen.Get(); }))
          << screen->Name() << " is stranded in round " << round << " after " << told;
    }
    TakeLog("Can only cancel transition in IN stage!");
  }
  meddle = [] {};
}

TEST_F(ScreenFlowTest, AKeptLoaderLetsGoOfTheTemplatesOfTheScreensThatItMade) {
  RegisterTypes<Probe>();
  WriteContent("A.json", R"({"template": "templates/kit/screen.json", "Probe": {}})");
  WriteContent("scenes/Next.json", R"({"children": []})");
  const auto loader = Spawn(R"({"ScreenLoader": {"screensToLoad": ["A.json"]}})");
  // Held to see it go: the Ref turns false once the template is let go of, though the screen made
  // from it can still be shown by name.
  const Ref<SceneObject> original = Content::RequireTemplate("A.json");
  loader->GetComponent<ScreenLoader>()->Initialize();

  ASSERT_TRUE(LoadScene("Next"));

  EXPECT_TRUE(loader);
  EXPECT_FALSE(original);
  facade->ShowScreen("A");
  Settle();
  EXPECT_EQ(Showing(), "A");
}

TEST_F(ScreenFlowTest, AScreenWaitsForItsPicturesWhileTheOneBeforeStaysAndALaterRequestWins) {
  EnableDrawing();
  const auto a = Load("A"), b = Load("B"), c = Load("C");
  const Ref<Image> picture = GiveBusyPicture(*b);
  const auto texture = [&] {
    return picture->TextureFor(Canvas::PixelsPerUnit(picture->GetTransform()));
  };
  const Ref<ScreenFlow> flow = facade->_pMainScreenFlow();
  facade->ShowScreen(a);
  Settle();

  // B's picture is not drawn yet, so the change is under way but A neither exits nor gives up its
  // place until the workers are done.
  facade->ShowScreen(b);
  EXPECT_FALSE(texture()->IsReady());
  EXPECT_TRUE(flow->_pIsTransitioning());
  EXPECT_TRUE(b->IsAwaitingPictures() && !b->_pIsShowing()) << "what waits for B can tell";
  Frames();
  EXPECT_EQ(Story(), "") << "A stays while B's picture is drawn";
  ASSERT_TRUE(AwaitWorkers([&] { return !flow->_pIsTransitioning(); }));
  EXPECT_EQ(Settle(), "-A +B ");
  EXPECT_TRUE(texture()->IsReady());
  EXPECT_FALSE(b->IsAwaitingPictures());
  EXPECT_GT(texture()->MemorySize(), 1000 * 500 * 4) << "it went to the driver";

  facade->ShowScreen(a);
  Settle();
  // Long enough out of sight for B's picture to leave, so that showing B has to wait once more.
  Seconds(6);
  ASSERT_FALSE(texture()->IsReady()) << "it has left the driver";
  facade->ShowScreen(b);
  facade->ShowScreen(c);
  ASSERT_TRUE(AwaitWorkers([&] { return !flow->_pIsTransitioning(); }));
  EXPECT_EQ(Settle(), "-A +C ") << "B, still waiting, is passed over";
}

TEST_F(ScreenFlowTest, RequestsWhileAScreenWaitsForItsPicturesActAsDuringAChange) {
  struct During {
    std::string name;
    std::function<void()> request;
    std::string toldAtOnce;
    std::string told;     ///< Once the wait is over.
    std::string history;  ///< The screens that going back leads to, one at a time.
  };
  EnableDrawing();
  const auto z = Load("Z"), a = Load("A"), b = Load("B"), c = Load("C");
  const auto tell = [](const char* what) { return [what] { story += what; }; };
  // A request made now meets B waiting and A still up. Going back tells its callback at once and
  // lets B come; asking for B again replaces the callback, so "b " is never told; C or no screen
  // takes B's place, and A leaves at once.
  const During cases[] = {
      {"going back, with no current screen to leave",
       [&] { facade->ShowPreviousScreen(tell("back ")); }, "back ", "-A +B b ", "AZ"},
      {"another screen, whose request keeps the history of the first",
       [&] { facade->ShowScreen(c, false, false, tell("c ")); }, "-A ", "+C c ", "AZ"},
      {"the same screen again", [&] { facade->ShowScreen(b, false, true, tell("again ")); }, "",
       "-A +B again ", "AZ"},
      {"no screen", [&] { facade->ShowNoScreen(false, true, tell("none ")); }, "-A ", "none ", ""},
  };
  const Ref<ScreenFlow> flow = facade->_pMainScreenFlow();
  for (const During& during : cases) {
    SCOPED_TRACE(during.name);
    facade->ShowScreen(z, /*doClearHistory=*/true);
    Settle();
    facade->ShowScreen(a);
    Settle();
    // A new picture for each case, because B's earlier ones may already be drawn.
    GiveBusyPicture(*b);

    facade->ShowScreen(b, false, true, tell("b "));
    ASSERT_TRUE(b->IsAwaitingPictures());
    EXPECT_EQ(flow->_pCurrentScreen(), a) << "what stays up is what the flow presents";
    during.request();
    EXPECT_EQ(Story(), during.toldAtOnce);
    ASSERT_TRUE(AwaitWorkers([&] { return !flow->_pIsTransitioning(); }));
    EXPECT_EQ(Settle(), during.told);

    std::string history;
    // Goes back until no screen is current or nothing changes: from B to A to Z, where another
    // step stays at Z and ends the loop with "AZ".
    for (std::string before = Showing(); flow->_pCurrentScreen(); before = Showing()) {
      facade->ShowPreviousScreen();
      Settle();
      if (Showing() == before) break;
      history += Showing();
    }
    EXPECT_EQ(history, during.history);
  }
}

TEST_F(ScreenFlowTest, APopUpThatWaitsForItsPicturesIsOpenAndTheScreenUnderItKeepsTheBackKey) {
  EnableDrawing();
  const auto main = Load("Main"), popUp = Load("P", R"("_guiScreenDepth": 50)");
  GiveBusyPicture(*popUp);
  facade->ShowScreen(main);
  Settle();

  facade->ShowPopupOverlay(popUp, {}, [] { story += "ended "; });
  // P holds its flow from the first request on, though it is not yet in sight; a second is refused
  // with a log line. The back key still goes to Main, which is what the player sees.
  facade->ShowPopupOverlay(popUp, [] { ADD_FAILURE() << "it is not opened twice"; });
  EXPECT_EQ(TakeLog("Screen already assigned to screen flow: P"), 1);
  PressBack();
  EXPECT_EQ(Story(), "?Main ");
  ASSERT_TRUE(AwaitWorkers([&] { return popUp->_pIsShowing(); }));
  EXPECT_EQ(Settle(), "+P ");
  EXPECT_EQ(facade->_pCurrentLocation(), "Main.P");

  popUp->EndFlow();
  EXPECT_EQ(Settle(), "-P ended ");
  EXPECT_EQ(facade->_pCurrentScreen(), main);
  EXPECT_EQ(facade->_pCurrentLocation(), "Main");
  EXPECT_FALSE(facade->_pMoreThanOneFlowActive());
  PressBack();
  EXPECT_EQ(Story(), "?Main ");
  EXPECT_EQ(TakeLog("already has a different screen flow set"), 0);
}

TEST_F(ScreenFlowTest, AClosedScreensPicturesLeaveTheDriverUnlessDrawnElsewhereAndComeBack) {
  EnableDrawing();
  const auto a = Load("A"), b = Load("B");
  for (const char* name : {"own", "shared"}) {
    WriteContent(Format("pictures/{}.svg", name), R"(<svg xmlns="http://www.w3.org/2000/svg"
        width="100" height="100"><rect width="100" height="100" fill="#0f0"/></svg>)");
  }
  const auto picture = [&](const char* name, Ref<Transform> parent) {
    const auto image = Spawn(Format(R"({{"RectTransform": {{"size": 100}},
        "Image": {{"sprite": "pictures/{}.svg"}}}})",
                                    name),
                             parent)
                           ->GetComponent<Image>();
    return [image] { return image->TextureFor(Canvas::PixelsPerUnit(image->GetTransform())); };
  };
  const auto own = picture("own", b->GetTransform());
  const auto shared = picture("shared", b->GetTransform());
  // A second image draws the shared picture outside B, so closing B must not release that one.
  picture("shared", facade->_pGuiMainCanvas()->GetTransform());
  const Ref<ScreenFlow> flow = facade->_pMainScreenFlow();
  facade->ShowScreen(b);
  ASSERT_TRUE(AwaitWorkers([&] { return !flow->_pIsTransitioning(); }));
  Settle();
  const std::size_t shown = own()->MemorySize();
  // 100 x 100 pixels of four bytes are 40,000; below 10,000 later on means that the pixels are
  // gone.
  ASSERT_GE(shown, 100 * 100 * 4);

  facade->ShowScreen(a);
  Settle();
  Seconds(1);
  EXPECT_LT(own()->MemorySize(), 10'000) << "B has closed";
  EXPECT_EQ(shared()->MemorySize(), shown) << "it is still drawn beside the screens";

  facade->ShowScreen(b);
  ASSERT_TRUE(AwaitWorkers([&] { return !flow->_pIsTransitioning(); }));
  Settle();
  EXPECT_EQ(own()->MemorySize(), shown);
}

}  // namespace
}  // namespace sandfin
