#pragma once

#include "game/profile/player_profile.h"
#include "game/profile/upgrade_manager.h"
#include "playtest/level_controls.h"
#include "support/level_test.h"

namespace sandfin {

inline constexpr Vec2 kAhead{0, 1};

/// Plays the test level by the stick, and keeps the states that it goes through.
class BayTest : public LevelTest {
 protected:
  void Register() override {
    LevelTest::Register();
    GameManager::_OnGameStateChanged.Subscribe(
        _listener.get(), [this](eGameState state) { states.push_back(state); });
  }

  /// Gives the region a level for each stop on its map, and waits out the opening objectives, under
  /// which the game is paused.
  void PlayLevel(std::string_view things = "", std::string_view data = "") {
    WriteLevel(things, data);
    StartQuietly();
    std::vector<LevelData>& levels = GameData::Current()._regionData.front()->LevelData;
    levels.resize(5, LevelData(levels.back()));
    EnterLevel();
    WaitOutObjectives();
  }

  void WaitOutObjectives() {
    if (Game()._pLevelObjectives().empty()) return;
    player.UntilScreen("ScreenLayerObjectives");
    player.Until([] { return !Tester::IsShowing("ScreenLayerObjectives"); },
                 "the objectives to go");
  }

  /// One of a level's things: a template of that folder and name, on the seabed.
  static std::string Put(std::string_view what, float x, float z, std::string_view members = "") {
    return Format(R"({{{} "template": "templates/{}.json", "position": [{}, 0, {}]}},)", members,
                  what, x, z);
  }

  /// A redfish that keeps still, and looks along z unless it is turned.
  static std::string StillFish(float x, float z, float yaw = 0) {
    return Put("prey/golden_redfish", x, z,
               Format(R"("rotation": [0, {}, 0], "children": [
        {{"name": "Fish", "position": 0, "Prey": {{"_usePath": false}}}}],)",
                      yaw));
  }

  /// A trawler whose hook keeps to the middle of the bay.
  static std::string Trawler(float z) {
    return Put("hazards/trawler", 0, z, R"("children": [
        {"name": "Path", "BezierPath": {"points": [[-0.1, 0, 0], [0.1, 0, 0]]}}],)");
  }

  /// Holds the stick until the condition holds, and then lets go.
  void SwimUntil(Vec2 direction, const std::function<bool()>& condition, double seconds = 12) {
    const double end = Time::Now(Clock::Real) + seconds;
    while (!condition() && Time::Now(Clock::Real) < end) controls.Steer(direction);
    EXPECT_TRUE(condition()) << "The shark got to " << ToText(Place());
    controls.Steer(std::nullopt);
  }

  void SwimFor(Vec2 direction, double seconds) {
    const double end = Time::Now() + seconds;
    SwimUntil(direction, [end] { return Time::Now() >= end; });
  }

  void SwimTo(float z) {
    const float way = z > Place().z ? 1 : -1;
    SwimUntil(kAhead * way, [=] { return (Place().z - z) * way >= 0; });
  }

  static Vec3 Place() { return Shark().GetTransform().Position(); }
  static bool IsLost() { return GameManager::_pGameState == eGameState::GAME_OVER; }
  static bool IsWon() { return GameManager::_pGameState == eGameState::LEVEL_COMPLETE; }
  static bool IsHooked() { return Shark()._pIsOnHook(); }
  static bool HasPreyInRange() { return GameManager::_pHasPreyInRange; }

  LevelControls controls{player};
  std::vector<eGameState> states;

 private:
  std::shared_ptr<Object> _listener = std::make_shared<Object>();
};

}  // namespace sandfin
