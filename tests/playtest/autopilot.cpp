/*
 * Plays levels by itself: it picks an errand, finds a way to it and works the stick and buttons as
 * a player would. Play and PlayUntilScreen go through PlayWhile, which calls Act over and over;
 * Act answers screens first, then plans, presses buttons and steers. Plan leaves its choice in
 * _errand and _nextPoint, which the buttons and the steering use until the next plan falls due.
 * SwimTo is a simpler way to one object and shares _nextPoint and _nextPlanTime with Plan. Places
 * are Vec2 with the world's z in y.
 */
#include "playtest/autopilot.h"

#include "engine/scene/scenes.h"
#include "game/flow/front_end_manager.h"
#include "game/hazards/fishing_boat.h"
#include "game/hazards/net.h"
#include "game/hazards/trash_pile.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/objects/breakable_wall.h"
#include "game/objects/level_stage.h"
#include "game/prey/fov.h"
#include "game/prey/prey.h"
#include "game/shark/player.h"
#include "screens/hud/screen_overlay_qte.h"

namespace sandfin {
namespace {

using Kind = Errand::Kind;

constexpr double kLongestLevel = 900;
// Past this many seconds since the scene loaded, Act stops swimming, so that an endless run comes
// to its end.
constexpr float kEndlessEffort = 60;
constexpr double kSecondsBetweenPlans = 0.15;
constexpr float kRammingDistance = 6.5F;

Vec2 Shark() { return PlaceOf(*GameManager::_pPlayer()); }

bool IsEndless() { return FrontEndManager::_pGameMode == eGameMode::PINDREL; }

/// The span of z that a net is about to sweep, or has yet to, with a margin.
std::optional<Vec2> ThreatenedLane(float margin) {
  const Ref<DangerZone> zone = FindFirst<DangerZone>();
  if (!zone) return std::nullopt;
  const Ref<Net> net = GameManager::_pInstance()->_pNet();
  const float towardsShark = (Shark().x - PlaceOf(*net).x) * net->GetTransform().Forward().x;
  // The product is positive while the shark is still ahead of the net and negative once the net
  // has passed. A net heading along +x at 20 with the shark at 5 gives -15, so its lane is free
  // again; with the shark at 12 it gives -8 and the lane still counts.
  if (GameManager::_pInstance()->_pNetState() == eNetState::NET && towardsShark < -10)
    return std::nullopt;
  // A zone 6 long at z = 30 with a margin of 2 gives a reach of 5, so the lane runs from 25 to 35.
  const float reach = zone->GetTransform().LocalScale().z / 2 + margin;
  return PlaceOf(*zone).y + Vec2(-reach, reach);
}

bool IsIn(std::optional<Vec2> lane, Vec2 place) {
  return lane && place.y > lane->x && place.y < lane->y;
}

/// The eye of a fish that may still flee, if it has one.
Ref<Fov> EyeOf(const Ref<Prey>& prey) {
  return prey && prey->IsHuntable() ? prey->GetComponentInChildren<Fov>() : nullptr;
}

/// Whether a fish could see the shark soon, so that it had better lie still.
bool IsWatched() {
  return std::ranges::any_of(GameManager::AllPrey(), [](const Ref<Prey>& prey) {
    const Ref<Fov> eye = EyeOf(prey);
    if (!eye) return false;
    const Vec2 away = Shark() - PlaceOf(*eye);
    return glm::length(away) < 9 && Angle(eye->GetTransform().Forward(), {away.x, 0, away.y}) < 85;
  });
}

/// Ways go round what the fish see, so that dodging a net scares none of them.
void AvoidSight(SeaChart& chart) {
  constexpr float kGlance = 3.5F;
  constexpr float kSightRadius = 6.5F;
  for (const Ref<Prey>& prey : GameManager::AllPrey()) {
    const Ref<Fov> eye = EyeOf(prey);
    if (!eye) continue;
    const Vec3 ahead = eye->GetTransform().Forward();
    // The circle lies mostly ahead of the eye: from 3 behind it (3.5 - 6.5) to 10 in front.
    chart.Avoid(PlaceOf(*eye) + Normalized(Vec2(ahead.x, ahead.z)) * kGlance, kSightRadius);
  }
}

SeaChart::Test Inside(const Component& thing, Vec2 halfSize) {
  // Centre and turn are copied into the test, which therefore keeps the pose of this moment and
  // does not need the component later. The place is turned into the thing's own axes, where half
  // sizes of 7.5 and 1.4 mean a box of 15 by 2.8.
  return [center = PlaceOf(thing), halfSize,
          turn = glm::inverse(thing.GetTransform().Rotation())](Vec2 place) {
    const Vec3 local = turn * Vec3(place.x - center.x, 0, place.y - center.y);
    return std::abs(local.x) < halfSize.x && std::abs(local.z) < halfSize.y;
  };
}

}  // namespace

void Autopilot::Play(std::optional<double> seconds) {
  // Given a number of seconds, running out of them is a normal end; without one, the level has to
  // be over within kLongestLevel.
  const bool isInTime = PlayWhile(seconds.value_or(kLongestLevel), [] { return false; });
  if (!seconds && !isInTime) {
    throw PlayError(
        Format("is stuck at {}, on its way to {}", Shark(), _errand ? _errand->target : nullptr));
  }
}

void Autopilot::PlayUntilScreen(std::string_view className) {
  // Checked first, since a misspelt name would otherwise only fail after playing for as long as
  // PlayWhile allows.
  if (!FindType(className)) throw PlayError(Format("there is no class {}", className));
  const auto isShowing = [&] { return Tester::IsShowing(className); };
  PlayWhile(kLongestLevel, isShowing);
  if (!isShowing()) throw PlayError(Format("played on without meeting {}", className));
}

bool Autopilot::PlayWhile(double seconds, const std::function<bool()>& hasArrived) {
  _tester.Until(GameManager::_pIsInitialized, "a level");
  const double end = Time::Now(Clock::Real) + seconds;
  while (GameManager::_pGameState != eGameState::LEVEL_COMPLETE && !hasArrived() &&
         Time::Now(Clock::Real) < end) {
    // Losing ends an endless run and is an error in other levels, except in the FTUE level, where
    // play goes on.
    if (GameManager::_pGameState == eGameState::GAME_OVER && !GameManager::_pIsFtueLevel()) {
      if (IsEndless()) break;
      throw PlayError(Format("lost the level at {}", Shark()));
    }
    Act();
  }
  _controls.Steer(std::nullopt);
  return Time::Now(Clock::Real) < end;
}

void Autopilot::SwimTo(Ref<SceneObject> target) {
  constexpr float kReach = 0.5F;
  if (!target) throw PlayError("finds no such object");
  _tester.Until(GameManager::_pIsInitialized, "a level");
  const double end = Time::Now(Clock::Real) + kLongestLevel;
  while (GameManager::IsPlaying() && !Hud::IsQteShowing()) {
    if (!target) throw PlayError("lost its target on the way");
    const Vec2 goal = PlaceOf(target->GetTransform());
    if (glm::distance(goal, Shark()) < kReach) break;
    if (Time::Now(Clock::Real) >= end) throw PlayError(Format("is stuck at {}", Shark()));
    if (Time::Now(Clock::Real) >= _nextPlanTime) {
      _nextPlanTime = Time::Now(Clock::Real) + kSecondsBetweenPlans;
      // A new chart without marks, so unlike Plan this takes no account of traps, nets or fish.
      _nextPoint = SeaChart().NextPoint(
          Shark(), goal, [&](Vec2 place) { return glm::distance(place, goal) < kReach; });
    }
    _controls.Steer(_nextPoint ? std::optional(*_nextPoint - Shark()) : std::nullopt);
  }
  _controls.Steer(std::nullopt);
}

// Each way through has to end in a Steer, a tap or a wait, since PlayWhile's loop has nothing else
// that lets time pass.
void Autopilot::Act() {
  if (AnswerScreens()) return;
  const bool hasGivenUp = IsEndless() && Scenes::TimeSinceLoad() > kEndlessEffort;
  if (!GameManager::IsPlaying() || GameManager::_pPlayer()->_pIsAttackingPrey() || hasGivenUp) {
    return _controls.Steer(std::nullopt);
  }
  if (Time::Now(Clock::Real) >= _nextPlanTime) Plan();
  if (PressButtons()) return;

  const bool mayWait = !IsIn(ThreatenedLane(0.8F), Shark());
  // Lies still while watched, but only on a hunt and out of a net's lane, because getting out of
  // the lane comes first.
  const bool hides = mayWait && _errand && _errand->kind == Kind::Hunt && IsWatched() &&
                     GameManager::_pPlayer()->_pHasHadInput();
  const bool isThere = !_nextPoint || glm::distance(*_nextPoint, Shark()) < 0.4F;
  _controls.Steer(hides || isThere ? std::nullopt : std::optional(*_nextPoint - Shark()));
}

bool Autopilot::AnswerScreens() {
  const bool isHighlighted = GameManager::_pIsFtueLevel() && !Hud::IsJoystickEnabled();
  if (_controls.TryTap("OnBtnClose") ||
      (isHighlighted && FindObject("UIHighlighter") && _controls.TryTap("OnBtnUpgrade"))) {
    _tester.Wait(0.4);
    return true;
  }
  if (!Hud::IsQteShowing()) return false;
  const bool isNow = ScreenOverlayQTE::_pInstance()->GetCurrentAccuracy() == eQteAccuracy::PERFECT;
  if (!isNow || !_controls.TryTap("OnBtnFire")) _controls.Steer(std::nullopt);
  return true;
}

bool Autopilot::PressButtons() {
  const std::optional<Vec2> lane = ThreatenedLane(1.5F);
  const Ref<Prey> prey = GameManager::GetClosestPreyInAttackRange();
  // The lunge holds the shark for a moment, so it may neither start nor end in a net's way.
  const bool isSafeLunge = prey && !IsIn(lane, Shark()) && !IsIn(lane, PlaceOf(*prey));
  if (isSafeLunge && ChartFor(nullptr).IsClear(PlaceOf(*prey), PlaceOf(*prey) + Vec2(0, 0.6F))) {
    return _controls.TryTap("OnBtnAttackPointerDown");
  }
  if (!_errand || !_errand->target || lane || !GameManager::_pInstance()->CanUseSpeedBoost())
    return false;

  const float distance = glm::distance(PlaceOf(*_errand->target), Shark());
  const bool rams = _errand->kind == Kind::Ram && distance < kRammingDistance;
  // Ramming needs the target within 6.5; a boost just to use it up needs more than 12 and an
  // errand other than a hunt or a ram.
  const bool hasRoom = distance > 12 && _errand->kind != Kind::Hunt && _errand->kind != Kind::Ram;
  return (rams || (hasRoom && WantsToBurnBoost())) && _controls.TryTap("OnBtnDown");
}

void Autopilot::Plan() {
  _nextPlanTime = Time::Now(Clock::Real) + kSecondsBetweenPlans;
  if (IsIn(ThreatenedLane(0.8F), Shark())) {
    // Leaves with a margin of 2 though 0.8 sets off the escape, so the shark does not stop at an
    // edge where the next plan would move it again.
    const std::optional<Vec2> lane = ThreatenedLane(2);
    SeaChart chart = ChartFor(nullptr);
    AvoidSight(chart);
    _nextPoint = chart.NextPoint(Shark(), Shark() + Vec2(0, 0.01F),
                                 [&](Vec2 place) { return !IsIn(lane, place); });
    return;
  }
  // What is out of reach, such as a letter behind a wall, gives way to the next errand. The
  // errands that mark nothing of their own share a chart, so that once one of them has found no
  // way, the others look only in the water that it reached.
  const SeaChart shared = ChartFor(nullptr);
  for (const Errand& errand : ListErrands()) {
    // Set before the way is known, so it names the last errand tried when none can be reached;
    // _nextPoint is then empty and the shark stays put.
    _errand = errand;
    // Not one conditional expression, which would copy the shared chart and forget its water.
    if (MarksItsOwn(errand)) {
      _nextPoint = PointTowards(errand, ChartFor(&errand));
    } else {
      _nextPoint = PointTowards(errand, shared);
    }
    if (_nextPoint) break;
  }
  // Rather than cross a net's lane, wait beside it.
  if (_nextPoint &&
      IsIn(ThreatenedLane(1.2F), Shark() + Normalized(*_nextPoint - Shark()) * 2.5F)) {
    _nextPoint.reset();
  }
}

// Must list the kinds of target that ChartFor leaves out for their own errand. A kind missing here
// would be sought on the shared chart, where it is itself an obstacle.
bool Autopilot::MarksItsOwn(const Errand& errand) {
  return errand.target.As<TrapBase>() || errand.target.As<BreakableWall>() ||
         errand.target.As<StageExit>();
}

std::optional<Vec2> Autopilot::PointTowards(const Errand& errand, const SeaChart& chart) {
  const Vec2 target = PlaceOf(*errand.target);
  const float reach = errand.kind == Kind::Watch ? 5 : errand.kind == Kind::Hunt ? 2.5F : 1.2F;
  // Aims 2 past the exit, so being within 1.2 of the goal still means being at least 0.8 beyond
  // it.
  const Vec2 goal = errand.kind == Kind::Leave ? target + Vec2(0, 2) : target;
  return chart.NextPoint(Shark(), goal,
                         [&](Vec2 place) { return glm::distance(place, goal) < reach; });
}

SeaChart Autopilot::ChartFor(const Errand* errand) const {
  // Without an errand nothing is spared as a target. Smashed piles, broken walls and a hook that
  // has caught the shark are left out in any case.
  const Ref<Component> target = errand ? errand->target : nullptr;
  SeaChart chart;
  for (const Ref<TrapBase>& trap : FindAll<TrapBase>()) {
    const Ref<TrashPile> pile = trap.As<TrashPile>();
    if (trap != target && !(pile && pile->_pHasBeenDestroyed())) chart.Avoid(PlaceOf(*trap), 4);
  }
  for (const Ref<Hook>& hook : FindAll<Hook>()) {
    if (!hook->HasCaughtPlayer()) chart.Avoid(PlaceOf(*hook), 4);
  }
  for (const Ref<BreakableWall>& wall : FindAll<BreakableWall>()) {
    if (wall != target && !wall->IsBroken()) chart.Forbid(Inside(*wall, {7.5F, 1.4F}));
  }
  for (const Ref<StageExit>& exit : FindAll<StageExit>()) {
    if (exit != target) chart.Forbid(Inside(*exit, {10, 1.4F}));
  }
  return chart;
}

}  // namespace sandfin
