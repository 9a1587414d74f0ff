/*
 * Checks how the shark moves, hides, breaks things and hunts, in small levels with fixed prey and
 * obstacles. The tests steer it or put it in place with TelePort, and two of them also run frames
 * of a whole second to see that a stall lets it through nothing. The prey tests find their fish by
 * index, which counts on AllPrey listing them in the order in which the level names them.
 */
#include "engine/effects/spring_bone.h"
#include "engine/scene/frame_loop.h"
#include "game/bay_test.h"
#include "game/objects/breakable_wall.h"
#include "game/prey/prey.h"

namespace sandfin {
namespace {

class SharkTest : public BayTest {
 protected:
  static Prey& Fish(int index = 0) { return *GameManager::AllPrey().at(index); }
  static bool IsHidden() { return Shark()._pIsCamouflaged; }

  void Hide() {
    // A short stroke comes first, then the shark lies still until it is hidden. A failed ASSERT
    // here leaves only this function, not the test that called it.
    SwimFor(kAhead, 0.1);
    ASSERT_TRUE(RunUntil(IsHidden, 2));
  }
};

TEST_F(SharkTest, SlidesAlongRockAndNeverPassesThroughEvenAfterAStall) {
  PlayLevel();
  GameManager::_pIsNetPaused(true);
  const auto fromMiddle = [] { return glm::distance(Place(), Vec3(0, 0, 30)); };
  Shark().TelePort({50, 0, 30});
  SwimFor({1, 0}, 3);
  const float shore = fromMiddle();
  ASSERT_NEAR(shore, 60, 4);

  Game().OnSpeedBoostPressed();
  for (int frame = 0; frame < 150; ++frame) {
    controls.Steer(Vec2(1, 1));
    // One frame in 30 lasts a whole second, so 5 of the 150 do, each a chance for the boosted
    // shark to jump through the rock.
    if (frame % 30 == 29) FrameLoop::Step(1, /*draw=*/false);
    ASSERT_LT(fromMiddle(), shore + 4);
    ASSERT_NEAR(Place().y, 0, 0.5);
  }
  EXPECT_GT(Place().z, 42);
}

TEST_F(SharkTest, SwimsTheSameWayAtAnyFrameRate) {
  WriteLevel(Put("level/letter_spot", 0, 9) + Put("hazards/trash_pile", 0, 22),
             R"("Letters": "A",)");
  StartQuietly();
  std::optional<Vec3> firstEnd;
  for (const int rate : {60, 30, 144}) {
    SCOPED_TRACE(rate);
    EnterLevel();
    player.UntilScreen("ScreenGame");
    const Tester paced([rate] { FrameLoop::Step(1.0 / rate, /*draw=*/false); });
    LevelControls stick(paced);
    const auto hold = [&](std::optional<Vec2> direction, int seconds) {
      for (int frame = 0; frame < rate * seconds; ++frame) stick.Steer(direction);
    };
    stick.Steer(kAhead);
    hold(kAhead, 2);
    Game().OnSpeedBoostPressed();
    hold(kAhead, 1);
    hold(Vec2(1, 0), 1);
    hold(std::nullopt, 2);

    EXPECT_TRUE(Game().IsAllLettersCollected() && IsHidden());
    EXPECT_EQ(Game()._pNumTrashPilesSmashed(), 1);
    // The first run has nothing to compare with, so it is measured against itself and gives 0; the
    // runs at 30 and 144 are held against the one at 60.
    EXPECT_LT(glm::distance(Place(), firstEnd.value_or(Place())), 0.75F);
    if (!firstEnd) firstEnd = Place();
  }
}

TEST_F(SharkTest, AWallHoldsUntilABoostComesWithEnoughOfTheUpgrade) {
  PlayLevel(Put("level/breakable_wall", 0, 6), R"("Objectives": [["DISCOVER_AREA", 0]],)");
  GameManager::_pIsNetPaused(true);
  const auto buySpeed = [] { UpgradeManager::IncreaseUpgradeLevel(eUpgradeType::MOVEMENT_SPEED); };
  GameData::Current()._wallBreakSpeedBoostLevel = 2;
  // This is one level of the 2 needed, so the boost must not break the wall, not even in steps of
  // a whole second. After the second purchase the level is enough, but without a fresh boost the
  // wall still holds.
  buySpeed();
  Game().OnSpeedBoostPressed();
  for (int stall = 0; stall < 8; ++stall) FrameLoop::Step(1, /*draw=*/false);
  SwimFor(kAhead, 3);
  buySpeed();
  SwimFor(kAhead, 0.5);
  EXPECT_NEAR(Place().z, 4, 0.3);
  EXPECT_TRUE(Shark()._pIsFacingBreakableWall());
  EXPECT_FALSE(FindFirst<BreakableWall>()->IsBroken());

  Game().OnSpeedBoostPressed();
  Seconds(3.1);
  EXPECT_TRUE(Game().IsObjectiveComplete(eLevelObjectiveType::DISCOVER_AREA));
  Shark().TelePort(Vec3(0));
  SwimTo(10);
}

TEST_F(SharkTest, ASmashThatUsesTheBoostUpLoosensTheTail) {
  PlayLevel(Put("hazards/trash_pile", 20, 0));
  const Ref<SpringBone> tail = Shark().GetComponentInChildren<SpringBone>();
  const float loose = tail->stiffness;
  Game().OnSpeedBoostPressed();
  Seconds(2.85);
  // Makes sure the tail is still stiff from the boost, so that the loosening seen below comes
  // after the smash.
  ASSERT_NE(tail->stiffness, loose);
  Shark().TelePort({20, 0, 0});
  Frames(2);
  EXPECT_EQ(Game()._pNumTrashPilesSmashed(), 1);
  EXPECT_EQ(Game()._pHealth(), 100);
  EXPECT_EQ(tail->stiffness, loose);
}

TEST_F(SharkTest, PreyFleesWhatItSeesWithinThreeQuartersOfItsAngleAndNotBehindRock) {
  // The shark lies 42 and 48 degrees off the first two's heading, and right before the third.
  PlayLevel(StillFish(0, 5, 180 - 42) + StillFish(-5, 0, 90 + 48) + StillFish(0, -5) +
            Put("level/breakable_wall", 0, -2.5F, R"("scale": [0.2, 1, 0.5],)"));
  Frames(2);
  EXPECT_TRUE(Fish(0)._pIsEscaping);
  EXPECT_FALSE(Fish(1)._pIsEscaping || Fish(2)._pIsEscaping);
  // All three fish start 5 away, so distance alone does not make the second one the choice.
  EXPECT_EQ(GameManager::GetClosestPreyInAttackRange(), Ref(&Fish(1)));
  EXPECT_FALSE(Fish(2)._pIsInAttackRange);
}

TEST_F(SharkTest, TheSandHidesItAndTheUpgradeKeepsItHiddenAWhileLonger) {
  PlayLevel(StillFish(20, 0) + StillFish(-20, 0));
  for (const int fish : {0, 1}) {
    if (fish == 1) UpgradeManager::IncreaseUpgradeLevel(eUpgradeType::INVISIBILITY);
    Hide();
    const Vec3 inSight = Fish(fish).GetTransform().Position() + kForward * 3.0F;
    Shark().TelePort(inSight);
    Seconds(1.5);
    EXPECT_FALSE(Fish(fish)._pIsEscaping);

    const double start = Time::Now();
    SwimUntil(kAhead, [&] {
      // Put back each time, the shark moves and so loses its cover without leaving the fish's
      // view. The upgrade holds the cover about one second longer: 1.1 against 0.1.
      Shark().TelePort(inSight);
      return Fish(fish)._pIsEscaping;
    });
    EXPECT_NEAR(Time::Now() - start, fish == 1 ? 1.1 : 0.1, 0.1);
  }
}

TEST_F(SharkTest, ALungeTakesTheNearestPreyEndsTheBoostAndHeals) {
  PlayLevel(StillFish(0, 5) + StillFish(4, 0, 90),
            R"("Objectives": [["COMPLETE_STICKER", 0, "GOLDEN_REDFISH"], ["HUNT_PREY", 2]],)");
  // Two of this fish are collected beforehand, so that the one caught completes the sticker.
  PlayerProfile::TryAddFishToCollection(eFishType::GOLDEN_REDFISH);
  PlayerProfile::TryAddFishToCollection(eFishType::GOLDEN_REDFISH);
  Game().DeductHealth(10);
  Frames();
  Game().OnSpeedBoostPressed();
  GameManager::OnAttackBtnPressed();
  // Pressed during the lunge, the button must not start another boost.
  Game().OnSpeedBoostPressed();
  EXPECT_FALSE(GameManager::_pHasSpeedBoost());
  Seconds(0.9);

  EXPECT_NEAR(Place().x, 4, 0.1);
  EXPECT_TRUE(Fish(0).Owner().IsActive() && !Fish(1).Owner().IsActive());
  EXPECT_EQ(Game()._pHealth(), 100);
  EXPECT_TRUE(Game().IsObjectiveComplete(eLevelObjectiveType::COMPLETE_STICKER));
  EXPECT_FALSE(Game().IsObjectiveComplete(eLevelObjectiveType::HUNT_PREY));
}

}  // namespace
}  // namespace sandfin
