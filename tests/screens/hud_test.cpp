/*
 * Plays small levels and checks what the HUD shows against what the game holds: stick, attack and
 * boost buttons, rewards, letters, map, stage pips and objectives. Tests begin with `PlayLevel`,
 * or write their own region data and call `EnterLevel`, then push touches or call the game
 * directly and run frames. The waits matter, because rewards and letters reach the HUD some time
 * after the event that earned them.
 */
#include "game/level/hud.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "game/profile/player_profile.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_layer_objectives.h"
#include "support/level_test.h"
#include "support/motion.h"

namespace sandfin {
namespace {

using testing::ElementsAre;

class HudTest : public LevelTest {
 protected:
  void Finger(TouchPhase phase, Vec2 pixel) {
    // One phase and one frame, so a test can hold a finger down across other steps, which `Tap`
    // does not allow.
    Input::PushTouch(Input::kMouseId, phase, pixel);
    Frames();
  }

  static Vec3 Stick() { return {*Hud::JoystickInput(), 0}; }
  static Vec2 CenterOf(std::string_view path) { return Tester::CenterOf(*FindObject(path)); }
  static float Charges() { return FindObject("Charges")->GetComponent<Image>()->FillAmount(); }

  /// The texts that can be read on the object and below it.
  static std::vector<std::string> TextsOn(std::string_view path) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindObject(path)->GetComponentsInChildren<Text>()) {
      texts.push_back(text->GetText());
    }
    return texts;
  }

  /// The word under the object, with a dash for each tile that is not lit.
  static std::string LitLetters(std::string_view path) {
    std::string word;
    for (const Ref<Transform>& tile : FindObject(path)->GetTransform().Children()) {
      // A tile is lit when its face is active; tiles are read in child order, which is the order
      // of the word.
      const bool isLit = tile->Find("Face")->Owner().IsActive();
      word += isLit ? tile->GetComponentInChildren<Text>()->GetText() : "-";
    }
    return word;
  }
};

TEST_F(HudTest, TheStickJumpsToTheFingerAndSteersTheShark) {
  PlayLevel();
  const Vec2 home = CenterOf("Stick");
  const float reach = FindObject("Stick")->GetComponent<RectTransform>()->Size().x / 2;
  const Vec2 press(400, 300);

  Finger(TouchPhase::Began, press);
  EXPECT_THAT(Stick(), IsNear(Vec3(0)));
  // Half of the stick's radius gives half deflection; beyond the rim the length is capped at 1, so
  // (300, 300) gives about (0.71, 0.71).
  Finger(TouchPhase::Moved, press + Vec2(reach / 2, 0));
  EXPECT_THAT(Stick(), IsNear(Vec3(0.5F, 0, 0)));
  Finger(TouchPhase::Moved, press + Vec2(300, 300));
  EXPECT_THAT(Stick(), IsNear(Normalized(Vec3(1, 1, 0))));
  Seconds(1);
  EXPECT_GT(Shark().GetTransform().Position().x, 2);

  ScreenLayerJoystick::_pIsInputBlocked = true;
  EXPECT_THAT(Stick(), IsNear(Vec3(0)));
  ScreenLayerJoystick::_pIsInputBlocked = false;
  Finger(TouchPhase::Ended, press);
  EXPECT_THAT(Stick(), IsNear(Vec3(0)));
  EXPECT_EQ(CenterOf("Stick"), home);
}

TEST_F(HudTest, AFingerThatOutlastsAForcedReleaseSteersFromWhereItLanded) {
  PlayLevel();
  Finger(TouchPhase::Began, {300, 400});
  Finger(TouchPhase::Moved, {450, 400});
  // Forces the release while the finger stays down.
  Hud::EnableJoystick(true);
  Frames(2);
  EXPECT_THAT(Stick(), IsNear(Vec3(0)));
  Finger(TouchPhase::Moved, {460, 400});
  // Full right is measured from the landing at 300, which is 160 pixels away; from the last
  // position at 450 it would be a nudge of ten.
  EXPECT_THAT(Stick(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(HudTest, OnePointerIsEnoughToHunt) {
  PlayLevel(R"({"template": "templates/prey/golden_redfish.json", "position": [0, 0, 14]},)");
  EXPECT_FALSE(FindObject("BtnAttack"));
  Finger(TouchPhase::Began, {300, 300});
  Finger(TouchPhase::Moved, {300, 400});
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("BtnAttack")); }));

  const Vec2 button = CenterOf("BtnAttack");
  Finger(TouchPhase::Ended, {300, 400});
  // Lifting the steering finger leaves the button in place, so the same finger can go on to press
  // it.
  EXPECT_LT(glm::distance(CenterOf("BtnAttack"), button), 1);

  const int balance = PlayerProfile::GetMolluscsAmount();
  player.Tap("BtnAttack");
  ASSERT_TRUE(RunUntil([] { return Game()._pNumFishCollected() == 1; }));
  // The catch is counted at once, but its reward is paid later, as the token lands.
  EXPECT_EQ(PlayerProfile::GetMolluscsAmount(), balance);
  Seconds(1.2);
  EXPECT_GT(PlayerProfile::GetMolluscsAmount(), balance);
}

TEST_F(HudTest, RewardsCountWhenTheirTokensLandAndNotAfterAnExit) {
  PlayLevel();
  Game().ConfigureSpeedBoostForFtue(0);
  const auto pickUp = [] {
    Game().OnPickupMollusc(Vec3(0));
    Game().OnSpeedBoostCollected();
  };
  const auto expectHeld = [](const std::string& molluscs, int boosts) {
    EXPECT_THAT(TextsOn("ScreenLayerGameMolluscs"), ElementsAre(molluscs));
    EXPECT_EQ(Game()._pNumSpeedBoosts(), boosts);
  };

  pickUp();
  Seconds(1);
  // After one second the tokens are still in flight; by 1.7 they have landed and paid 10 molluscs
  // and one boost.
  expectHeld("50", 0);
  Seconds(0.7);
  expectHeld("60", 1);
  EXPECT_FLOAT_EQ(Charges(), 0.3F);

  // The exit cuts these tokens off after half a second of flight, so nothing of them is paid.
  pickUp();
  Seconds(0.5);
  Game().SwitchState(eGameState::GAME_OVER);
  player.Tap("BtnRevive");
  player.UntilScreen("ScreenGame");
  expectHeld("60", 1);

  for (int i = 0; i < 12; ++i) pickUp();  // More than the pools hold.
  Seconds(2);
  // Twelve times 10 on top of 60 makes 180, so rewards beyond the pools are paid too; boosts stop
  // at 3.
  expectHeld("180", 3);
  EXPECT_FLOAT_EQ(Charges(), 1);
}

TEST_F(HudTest, TheBoostButtonSpendsOneChargeAtATimeAndChangesSides) {
  PlayLevel();
  Game().ConfigureSpeedBoostForFtue(2);
  player.Tap("BtnBoost");
  // Pressed during the first boost through `TapAt`, which does not wait for the button; the second
  // charge is kept.
  player.TapAt(CenterOf("BtnBoost"));
  EXPECT_TRUE(GameManager::_pHasSpeedBoost());
  EXPECT_EQ(Game()._pNumSpeedBoosts(), 1);

  EXPECT_GT(CenterOf("BtnBoost").x, 1000);
  EXPECT_LT(CenterOf("BtnObjectives").x, 280);
  player.Press(Key::C);
  EXPECT_LT(CenterOf("BtnBoost").x, 280);
  EXPECT_GT(CenterOf("BtnObjectives").x, 1000);
}

TEST_F(HudTest, EachCopyOfALetterLightsTheNextTileThatHoldsIt) {
  WriteLevel();
  WriteContent("data/regions/region_1.json", R"({"type": "RegionData", "LevelData": [
      {"SceneName": "Level_1_1", "Letters": "ÉEÉ", "MolluscsMinMax": 0, "SpeedMinMax": 0}]})");
  StartQuietly();
  EnterLevel();
  const Ref<CanvasGroup> row = FindObject("Safe/Word")->GetComponent<CanvasGroup>();
  EXPECT_EQ(row->alpha, 0);

  Game().OnCollectedLetter(U'É');
  Seconds(1.2);
  EXPECT_EQ(LitLetters("Safe/Word"), "É--");
  player.Tap("BtnObjectives");
  player.UntilScreen("ScreenLayerObjectives");
  EXPECT_EQ(LitLetters("LettersRow/Word"), "É--");
  player.Tap("BtnCloseObjectives");

  Game().OnCollectedLetter(U'É');
  Seconds(4);
  // The first tile is already lit, so the second copy goes to the third; E is passed over.
  EXPECT_EQ(LitLetters("Safe/Word"), "É-É");
  EXPECT_EQ(row->alpha, 1);
  Seconds(1.5);
  EXPECT_EQ(row->alpha, 0);
}

TEST_F(HudTest, BlipsLieTrueOnTheMapOrOnItsRimAndASurplusIsSkipped) {
  PlayLevel();
  const auto addTarget = [](Vec3 fromShark) {
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->GetTransform().SetPosition(Shark().GetTransform().Position() + fromShark);
    Hud::AddBlip(target->GetTransform());
    return target;
  };
  const float radius = FindObject("Blips")->GetComponent<RectTransform>()->Size().x / 2;
  const auto placeOf = [&](const char* blip) {
    return FindObject(blip)->GetTransform().LocalPosition() / radius;
  };

  const Ref<SceneObject> near = addTarget({12.5F, 3, 0});
  for (int i = 0; i < 12; ++i) addTarget({-300, 0, -400});
  Frames();
  // 12.5 is half of a range of 25, and the height of 3 is dropped.
  EXPECT_THAT(placeOf("Blip2"), IsNear(Vec3(0.5F, 0, 0)));
  // These lie 500 away, far out of range, so they are held on the rim in their direction: -300/500
  // and -400/500.
  EXPECT_THAT(placeOf("Blip3"), IsNear(Vec3(-0.6F, -0.8F, 0)));

  player.Tap("BtnZoom");
  Seconds(2);
  // Zooming out stretches the range 2.4 times, to 60: 12.5/60.
  EXPECT_THAT(placeOf("Blip2"), IsNear(Vec3(0.5F / 2.4F, 0, 0)));
  Destroy(near);
  Frames(2);
  EXPECT_FALSE(FindObject("Blip2"));
}

TEST_F(HudTest, ASecondStageIsCheeredAndLightsTheLastPip) {
  PlayLevel(
      R"({"name": "Stage1", "template": "templates/level/stage.json", "position": [0, 0, 20]},)");
  EXPECT_TRUE(FindObject("Pip1/Reached"));
  // A level of two stages uses the first and the last pip and leaves the middle one out.
  EXPECT_FALSE(FindObject("Pip2"));
  EXPECT_FALSE(FindObject("Pip3/Reached"));

  Game().SwitchState(eGameState::STAGE_COMPLETE);
  player.UntilScreen("ScreenLayerStageComplete");
  EXPECT_TRUE(FindObject("Pip3/Reached"));
  EXPECT_EQ(Tester::WhyNotTappable("BtnObjectives"), "");
  EXPECT_TRUE(RunUntil([] { return !Tester::IsShowing("ScreenLayerStageComplete"); }, 3));
}

constexpr const char* kObjectives =
    R"("Objectives": [["REACH_EXIT", 1], ["HUNT_PREY", 2], ["COMPLETE_STICKER", 1, "SHRIMP"]],)";

TEST_F(HudTest, TheObjectivesLeaveByThemselvesAtFirstButWaitWhenAskedFor) {
  PlayLevel("", kObjectives);
  player.UntilScreen("ScreenLayerObjectives");
  EXPECT_TRUE(GameManager::_pIsPaused);
  // The opening view pauses the game by its flag with time running, while the one asked for below
  // stops time itself.
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(RunUntil([] { return !GameManager::_pIsPaused; }));

  Game().TryCompleteObjective(eLevelObjectiveType::HUNT_PREY);
  player.Tap("BtnObjectives");
  // Long enough for the panel to leave, if it did so by itself this time.
  Seconds(10);
  EXPECT_EQ(Time::Scale(), 0);
  // Just the objective with a count above one shows its progress.
  EXPECT_THAT(TextsOn("List/Objectives"), ElementsAre("Swim to the glowing arch", "Hunt 2 fish",
                                                      "1/2", "Fill the Shrimp sticker"));
  EXPECT_FALSE(FindObject("Box/Cross"));

  player.Tap("BtnCloseObjectives");
  Seconds(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(GameManager::_pIsPaused);
}

TEST_F(HudTest, ObjectivesThatLeaveWithTheGameScreenFreezeNothingAndStayAway) {
  PlayLevel();
  player.Tap("BtnObjectives");
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
  // The game screen goes while the panel that stopped time is still open.
  Game().SwitchState(eGameState::GAME_OVER);
  player.Tap("BtnRevive");
  player.UntilScreen("ScreenGame");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(ScreenLayerObjectives::IsInstanceShowing());
}

TEST_F(HudTest, ASightCountsOnlyInViewAndAfterTenSeconds) {
  PlayLevel(
      R"(
      {"template": "templates/sights/diver.json", "position": [0, 0, 2]},
      {"template": "templates/sights/orca.json", "position": [0, 0, 300]},)",
      R"("Objectives": [["SPOT_DIVER", 1], ["SPOT_ORCA", 1]], "NetDangerZoneSpawnTime": 99,)");
  Seconds(5);
  EXPECT_FALSE(Game().IsObjectiveComplete(eLevelObjectiveType::SPOT_DIVER));
  Seconds(5);
  // Ten seconds in all with the diver 2 ahead, in view; the orca lies the same way but 300 off and
  // does not count.
  EXPECT_TRUE(Game().IsObjectiveComplete(eLevelObjectiveType::SPOT_DIVER));
  EXPECT_FALSE(Game().IsObjectiveComplete(eLevelObjectiveType::SPOT_ORCA));
}

}  // namespace
}  // namespace sandfin
