/*
 * Plays through what is bought, given and set outside the hunt: upgrades, skins and trails, free
 * gifts, sticker rewards, settings and calls to action. Most tests open the front end or a level,
 * tap by path through Press, and compare the mollusc balance before and after. Those about saved
 * state do their first half inside InEarlierLaunch and then start the app again, so what they
 * check has to have been stored. Double taps recur throughout, since a payment must count once.
 */
#include <set>

#include "game/data/fish_collection_data.h"
#include "game/flow/menus.h"
#include "game/profile/player_profile.h"
#include "playtest/wayfinding.h"
#include "screens/shop/screen_overlay_shop.h"
#include "screens/shop/screen_overlay_upgrades.h"
#include "services/audio/tervane_audio.h"
#include "support/level_test.h"
#include "ui/screens/screen_base.h"

namespace sandfin {
namespace {

class ShopTest : public LevelTest {
 protected:
  void OpenFrontEnd() {
    StartQuietly();
    Menus::ShowRegionSelect();
    player.UntilScreen("ScreenRegionSelect");
  }

  /// Taps, and lets the press and what it moves come to rest.
  void Press(std::string_view path) {
    player.Tap(path);
    Seconds(0.7);
  }

  static int Balance() { return PlayerProfile::GetMolluscsAmount(); }
};

TEST_F(ShopTest, SellsEveryUpgradeUpToItsLastLevelAndNeverOnCredit) {
  OpenFrontEnd();
  Press("BtnUpgrades");
  Press("SlotSpeed");
  // WhyNotTappable gives an empty string for a button that can be tapped; here it must give a
  // reason, as there is nothing to pay with.
  EXPECT_NE(Tester::WhyNotTappable("BtnBuyUpgrade"), "");
  Press("BtnCloseUpgrades");

  // Enough for all twenty purchases, four upgrades with five levels each, so that only the last
  // level can stop the buying.
  PlayerProfile::AddMolluscs(100'000);
  using enum eUpgradeType;
  // The first pair is spelled out because the list takes its element type from it; the bare braces
  // after it convert to that type.
  for (const auto& [slot, type] : {std::pair{"SlotLife", EXTRA_LIFE},
                                   {"SlotSpeed", MOVEMENT_SPEED},
                                   {"SlotShells", COLLECTION_MULTIPLIER},
                                   {"SlotCloak", INVISIBILITY}}) {
    Press(slot);
    for (int level = 1; level <= 5; ++level) {
      const int before = Balance();
      Press("BtnBuyUpgrade");
      EXPECT_LT(Balance(), before);
      EXPECT_EQ(PlayerProfile::TryGetUpgradeLevel(type), level);
      const bool isAnnounced = Tester::IsShowing("ScreenOverlayEnhancedSpeedBoost");
      EXPECT_EQ(isAnnounced, type == MOVEMENT_SPEED && level == 3);
      // The announcement opens over the upgrades and has to be closed before the next purchase can
      // be tapped.
      if (isAnnounced) Press("BtnCloseBoost");
    }
    EXPECT_NE(Tester::WhyNotTappable("BtnBuyUpgrade"), "");
    Press("BtnCloseUpgrades");
  }
}

TEST_F(ShopTest, DressesTheSharkInALevelThatStandsStillMeanwhile) {
  PlayLevel();
  // Adds only the difference, so the balance is exactly 250 whatever the player started with. The
  // skin then takes 150 and the trail the remaining 100.
  PlayerProfile::AddMolluscs(250 - Balance());
  Press("BtnShop");
  EXPECT_TRUE(GameManager::_pIsPaused);

  // A double tap pays once.
  player.Tap("SkinRedStripe/Purchasable/BtnBuy");
  Press("SkinRedStripe/Purchasable/BtnBuy");
  EXPECT_EQ(Balance(), 100);
  Press("SkinRedStripe/Purchased/BtnWear");
  EXPECT_EQ(TakeLog("Set Skin=RED_STRIPE"), 1);
  // The default skin is owned but no longer worn, so it offers to be worn again.
  EXPECT_TRUE(FindObject("SkinDefault/Purchased/BtnWear"));

  // Swipes on by a page, and lets the pages settle before the tab is tapped.
  player.Drag({1000, 400}, {250, 400}, 0.4);
  Seconds(2);
  Press("Tab3");
  Press("TrailWater/Purchasable/BtnBuy");
  Press("TrailWater/Purchased/BtnWear");
  EXPECT_EQ(TakeLog("Set Trail=WATER"), 1);
  EXPECT_EQ(Balance(), 0);
  Press("BtnCloseShop");
  EXPECT_FALSE(GameManager::_pIsPaused);
}

TEST_F(ShopTest, TheLevelStandsStillUntilTheLastPopUpOverItCloses) {
  PlayLevel();
  Press("BtnShop");
  Press("BtnUpgrades");
  EXPECT_TRUE(Tester::IsShowing("ScreenOverlayUpgrades"));
  Press("BtnCloseUpgrades");
  // The shop is still open beneath, so closing the upgrades alone must not let the level go on.
  EXPECT_TRUE(GameManager::_pIsPaused);
  Press("BtnCloseShop");
  EXPECT_FALSE(GameManager::_pIsPaused);

  // Both closed at once: the upgrades are still on their way out when the shop goes.
  Press("BtnShop");
  Press("BtnUpgrades");
  // Both are ended without a frame between them, so the pause has to be released whichever
  // finishes its way out last.
  ASSERT_TRUE(ScreenOverlayUpgrades::_pInstance()->TryEndFlow());
  ASSERT_TRUE(ScreenOverlayShop::_pInstance()->TryEndFlow());
  Seconds(0.7);
  EXPECT_FALSE(Tester::IsShowing("ScreenOverlayUpgrades"));
  EXPECT_FALSE(GameManager::_pIsPaused);
}

TEST_F(ShopTest, AFreeGiftStillCoolsDownAfterARestart) {
  InEarlierLaunch([&] {
    OpenFrontEnd();
    Press("BtnShop");
    EXPECT_TRUE(FindObject("SwipeHand"));
    Press("BtnPreviousPage");
    // The gift is tapped twice, yet the next launch must find the 200 of a single one.
    player.Tap("MolluscsLarge/Purchasable/BtnFree");
    Press("MolluscsLarge/Purchasable/BtnFree");
  });
  OpenFrontEnd();
  EXPECT_EQ(Balance(), 200);
  Press("BtnShop");
  // The hint to swipe belongs to the first visit and must stay away after the restart.
  EXPECT_FALSE(FindObject("SwipeHand"));
  EXPECT_TRUE(FindObject("MolluscsLarge/Cooldown"));
  // Each gift cools down on its own: taking the large one leaves the small one free.
  EXPECT_FALSE(FindObject("MolluscsSmall/Cooldown"));
}

// What becomes of the token that carries a claimed sticker's reward: it lands, its screen is taken
// away under it, or the app closes while it is in flight.
enum class Flight { Arrives, IsKilled, OutlastsTheApp };

class StickerTest : public ShopTest, public testing::WithParamInterface<Flight> {};

TEST_P(StickerTest, PaysOnceWhateverBecomesOfItsToken) {
  constexpr eFishType kFish = eFishType::GOLDEN_REDFISH;
  InEarlierLaunch([&] {
    OpenFrontEnd();
    while (!PlayerProfile::IsFishClaimable(kFish)) PlayerProfile::TryAddFishToCollection(kFish);
    Press("BtnFishCollection");
    player.Tap("BtnClaim");
    ASSERT_TRUE(RunUntil([] { return PlayerProfile::IsFishClaimed(kFish); }));
    // The claim is already recorded, but the reward is not yet in the balance.
    EXPECT_EQ(Balance(), 50);
    // Ends the launch before the token lands, so the next start has to make up the payment from
    // what was saved.
    if (GetParam() == Flight::OutlastsTheApp) return;
    if (GetParam() == Flight::IsKilled) Menus::ShowNoScreen();
    Seconds(2);
    EXPECT_GT(Balance(), 50);
  });
  StartQuietly();
  // Exactly one reward on top of the 50 in all three cases: less means that it was lost, more that
  // it was paid again after the restart.
  EXPECT_EQ(Balance(), 50 + FishCollectionData::_pInstance()->GetData(kFish)->Reward);
  EXPECT_FALSE(PlayerProfile::IsFishClaimable(kFish));
}

INSTANTIATE_TEST_SUITE_P(Flights, StickerTest,
                         testing::Values(Flight::Arrives, Flight::IsKilled,
                                         Flight::OutlastsTheApp));

TEST_F(ShopTest, SettingsHoldALevelAndKeepVolumesAndHand) {
  InEarlierLaunch([&] {
    StartQuietly();
    EnterLevel();
    DismissUntil(player, "ScreenGame");
    Press("BtnSettings");
    EXPECT_EQ(Time::Scale(), 0);
    // A tap lands on the middle of the slider, which sets the volume to about half; the next
    // launch reads 0.5 back for both channels.
    Press("VolumeSlider");
    Press("EffectsSlider");
    Press("BtnChangeControls");
    Press("BtnCredits");
    Press("BtnCloseCredits");
    Press("BtnQuitLevel");
    EXPECT_TRUE(RunUntil([] { return Tester::IsShowing("ScreenRegion"); }));
    // Leaving from the settings must also undo the stopped time, or the map would stand still.
    EXPECT_EQ(Time::Scale(), 1);
  });
  OpenFrontEnd();
  EXPECT_NEAR(TervaneAudio::GetVolume(TervaneAudio::eMixerChannel::MASTER), 0.5, 0.05);
  EXPECT_NEAR(TervaneAudio::GetVolume(TervaneAudio::eMixerChannel::SFX), 0.5, 0.05);
  EXPECT_TRUE(PlayerProfile::IsUsingLeftHandControls());
  Press("BtnSettings");
  // Outside a level there is nothing to quit, so the button is not there.
  EXPECT_FALSE(FindObject("BtnQuitLevel"));
  Press("BtnAbout");
  EXPECT_EQ(TakeLog("Opening https://example.org/sandfin/about"), 1);
}

TEST_F(ShopTest, CallsToActionComeInTurnFromTheSecondLaunchOn) {
  // The first launch leads straight into the game, without a call to action; it only has to have
  // happened.
  InEarlierLaunch([&] {
    Start("Start");
    player.Tap("BtnPlay");
    player.UntilScreen("ScreenGame");
  });
  Start("Start");
  player.Tap("BtnPlay");
  std::set<std::string> shown;
  for (int turn = 0; turn < 5; ++turn) {
    // The first call comes with the launch itself, and the four after it are asked for.
    if (turn > 0) Menus::ShowNextCallToAction();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("BtnAction")); }));
    // The set drops repeats, so five names after five turns mean that no screen came twice.
    shown.insert(FindObject("BtnAction")->GetComponentInParent<ScreenBase>()->Name());
    Press("BtnAction");
  }
  EXPECT_EQ(shown.size(), 5);
  EXPECT_EQ(TakeLog("Opening https://"), 5);
}

TEST_F(ShopTest, TheCampaignPaysOnceAndOpensOnlyWebAddresses) {
  const char* texts = "resources/localisation.json";
  // Swaps the campaign's web address for that of a local file, which the app must refuse to open.
  WriteContent(texts, ReplaceAll(Content::ReadFile(texts), "https://example.org/sandfin/halvorn",
                                 "file:///etc/passwd"));
  OpenFrontEnd();
  const int before = Balance();
  Menus::ShowCallToAction("ScreenOverlayCTAHalvorn");
  Press("BtnNoThanks");
  EXPECT_EQ(Balance(), before);

  // Keeps the task to see that it finishes once the screen has been dealt with.
  const Task<> showing = Menus::ShowCallToAction("ScreenOverlayCTAHalvorn");
  player.Tap("BtnAction");
  Press("BtnAction");
  EXPECT_TRUE(showing.IsDone());
  // The reward is paid once despite the double tap, and even though the address was refused.
  EXPECT_EQ(Balance(), before + GameData::Current()._numMolluscsCTA);
  EXPECT_EQ(TakeLog("Not opening"), 1);
}

TEST_F(ShopTest, PagesSettleOnTheNearestAndOpenOnTheSkinsEachTime) {
  const auto isCentred = [](std::string_view page) {
    // A page is centred at 640 across, give or take two units.
    return std::abs(Tester::CenterOf(*FindObject(page)).x - 640) < 2;
  };
  OpenFrontEnd();
  Press("BtnShop");
  // A drag of 200 is too short and falls back to the skins, while one of 700 goes on to the rare
  // ones.
  for (const auto& [toX, page] : {std::pair{800.0F, "Content/Skins"}, {300.0F, "RareSkins"}}) {
    player.Drag({1000, 400}, {toX, 400}, 1);
    Seconds(1);
    EXPECT_TRUE(isCentred(page)) << page;
  }
  Press("BtnCloseShop");
  Press("BtnShop");
  // The shop was closed on the rare skins, so opening on the skins shows that the page is reset.
  EXPECT_TRUE(isCentred("Content/Skins"));
}

}  // namespace
}  // namespace sandfin
