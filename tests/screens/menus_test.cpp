#include "game/flow/menus.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "game/data/game_data.h"
#include "game/level/hud.h"
#include "game/profile/player_profile.h"
#include "screens/collection/screen_overlay_fish.h"
#include "screens/comics/screen_comic.h"
#include "screens/front_end/level_overlays.h"
#include "screens/front_end/screen_region_select.h"
#include "screens/hud/screen_game.h"
#include "screens/shop/screen_overlay_shop.h"
#include "screens/shop/screen_overlay_upgrades.h"
#include "support/app_test.h"

namespace sandfin {
namespace {

class MenusTest : public AppTest {};

/// A screen that is given what it shows as it is asked for, or sets that up as it shows: a comic
/// whose later panels fade in seconds after it shows, a fact card with its level's picture, the
/// shop, whose cards take their items' icons, the album, whose slots take the stickers that their
/// catches earn (beside their outlines), the game's screen, whose layers take the boost's button
/// outside the tutorial's level, the region selection, whose bubbles pop in from nothing, and the
/// upgrades, whose page takes the icon and levels of the one that is tapped.
struct Given {
  std::string name;
  std::function<Ref<ScreenBase>()> screen;
  std::string pictures;  ///< The start of their names.
  int count;
  std::function<void()> show;
  std::function<void()> tap = {};  ///< Once it shows; what it shows then is looked at.
};

TEST_F(MenusTest, AScreenShowsOnceThePicturesThatItWasGivenAreDrawnThoseToComeInLaterToo) {
  const Given cases[] = {
      {"comic", [] { return Ref<ScreenBase>(ScreenComic::_pInstance()); }, "region_1_", 9,
       [] { Menus::PlayComic(Content::RequireTemplate("templates/comics/ComicRegion1.json")); }},
      {"fact card", [] { return Ref<ScreenBase>(ScreenOverlayFactoid::_pInstance()); }, "fact_1", 1,
       [] {
         const auto region = GameData::Current().GetRegionData(eMapRegion::REGION_1);
         Menus::ShowFactoid(*region->GetlevelData(2));
       }},
      {"shop", [] { return Ref<ScreenBase>(ScreenOverlayShop::_pInstance()); }, "skin_", 8,
       [] { ScreenBase::ShowPopupOverlay(ScreenOverlayShop::_pInstance()); }},
      {"album", [] { return Ref<ScreenBase>(ScreenOverlayFish::_pInstance()); }, "european_", 4,
       [] { ScreenBase::ShowPopupOverlay(ScreenOverlayFish::_pInstance()); }},
      {"boost", [] { return Ref<ScreenBase>(ScreenGame::_pInstance()); }, "boost_", 3,
       [] { Hud::ShowGame(); }},
      {"region selection", [] { return Ref<ScreenBase>(ScreenRegionSelect::_pInstance()); },
       "thumb_region_", 3, [] { ScreenBase::ShowOnMainFlow(ScreenRegionSelect::_pInstance()); }},
      {"upgrade", [] { return Ref<ScreenBase>(ScreenOverlayUpgrades::_pInstance()); }, "upgrade_",
       2, [] { ScreenBase::ShowPopupOverlay(ScreenOverlayUpgrades::_pInstance()); },
       [] {
         ScreenOverlayUpgrades::_pInstance()->OnUpgradeSelected(eUpgradeType::MOVEMENT_SPEED);
       }},
  };
  EnableDrawing();
  StartQuietly();
  // A caught fish's sticker is another picture than its outline.
  for (const eFishType fish : {eFishType::EUROPEAN_FLOUNDER, eFishType::EUROPEAN_BASS}) {
    ASSERT_TRUE(PlayerProfile::TryAddFishToCollection(fish));
  }
  for (const Given& given : cases) {
    SCOPED_TRACE(given.name);
    const Ref<ScreenBase> screen = given.screen();
    // Its own pictures are in the driver, as when the screen before it had the same sea.
    ASSERT_TRUE(AwaitWorkers([&] { return screen->PreparePictures(); }));

    std::vector<std::string> waiting;
    int pictures = 0;
    const auto look = [&] {
      screen->ForEachLayer(/*includeSelf=*/true, [&](ScreenBase& layer) {
        for (const Ref<Image>& image : layer.GetComponentsInChildren<Image>()) {
          const auto texture = image->TextureFor(Canvas::PixelsPerUnit(image->GetTransform()));
          if (!texture || !texture->Name().starts_with(given.pictures)) continue;
          ++pictures;
          if (!texture->IsReady()) waiting.push_back(image->Owner().Name());
        }
      });
    };
    const Subscription shows = screen->_pOnShowScreen.Subscribe([&] {
      if (!given.tap) look();
    });
    given.show();
    ASSERT_TRUE(AwaitWorkers([&] { return screen->_pIsShowing(); }));
    screen->_pOnShowScreen.Unsubscribe(shows);
    if (given.tap) {
      given.tap();
      look();
    }
    EXPECT_EQ(pictures, given.count) << "all are there as it shows";
    EXPECT_EQ(waiting, std::vector<std::string>()) << "none is drawn as it comes in";
  }
}

TEST_F(MenusTest, TheUpgradesLetThePagesThatTheyReadiedLeaveTheDriverOnceClosed) {
  EnableDrawing();
  StartQuietly();
  const auto inDriver = [] {
    std::vector<std::string> names;
    for (const Ref<Object>& object : AllObjects()) {
      const auto texture = object.As<Texture>();
      // The icons and the progress bars of every upgrade's page, in the driver.
      if (texture && texture->Name().starts_with("upgrade_") && texture->MemorySize() > 10'000) {
        names.push_back(texture->Name());
      }
    }
    return names;
  };
  const Ref<ScreenOverlayUpgrades> upgrades = ScreenOverlayUpgrades::_pInstance();
  ScreenBase::ShowPopupOverlay(upgrades);
  ASSERT_TRUE(AwaitWorkers([&] { return upgrades->_pIsShowing(); }));
  upgrades->OnUpgradeSelected(eUpgradeType::MOVEMENT_SPEED);
  Frames();
  EXPECT_GT(inDriver().size(), 4u) << "the other upgrades' pages were readied beside this one";

  // Back to the list, and from there out, by taps as a player closes it.
  player.Tap("BtnCloseUpgrades");
  player.Tap("BtnCloseUpgrades");
  ASSERT_TRUE(AwaitWorkers([&] { return !upgrades->_pIsShowing(); }));
  Seconds(1);
  EXPECT_EQ(inDriver(), std::vector<std::string>());
}

}  // namespace
}  // namespace sandfin
