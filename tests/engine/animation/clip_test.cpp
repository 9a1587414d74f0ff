/*
 * Plays clips and animator graphs written as JSON on small spawned objects, then checks the poses,
 * field values and event counts they leave behind. Names in the JSON are resolved against the
 * types registered in the fixture, so registration has to come before a clip or graph that uses
 * them. Each test moves time on by a set amount and compares the result with what the keys give at
 * that moment.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "support/motion.h"

namespace sandfin {
namespace {

// The names given in Describe are what clips can reach: "Lamp.color" as a track, "Click" and
// "Hide" as events. The click count is not among them and serves the tests alone.
struct Lamp : Component {
  static void Describe(Type<Lamp>& type) {
    type.Field("color", &Lamp::color).Handler("Click", &Lamp::Click).Handler("Hide", &Lamp::Hide);
  }

  void Click() { ++clicks; }
  void Hide() { Owner().SetActive(false); }

  Color color;
  int clicks = 0;
};

// Makes the moment a state is left visible as a click, and needs a Lamp on the animator's object.
struct ClickOnExit : StateBehaviour {
  void OnStateExit(Animator& animator) override { animator.GetComponent<Lamp>()->Click(); }
};

struct ClipTest : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTypes<Lamp, ClickOnExit>();
    // A plus before the field makes its keys offsets from the object's own value. The bulb is
    // spawned at height 10, so at 0.75 s the offset is -1 and it stands at 9.
    WriteContent("clips/Show.json", R"({
      "tracks": {
        "#Bulb": {"+position.y": [[0, -4], [1, 0, "Linear"]], "active": [[0, false], [0.4, true]],
                  "rotation.y": [[0, 0], [1, 360, "Linear"]]},
        ".": {"Lamp.color": [[0, "#000000"], [1, "#FF0000", "Linear"]]}},
      "events": [[0, "Click"], [1, "Click"]]})");
  }

  // The extra fields are pasted in front of the others, so they must end with a comma. Each call
  // points bulb and lamp at the newly spawned object.
  Ref<Animation> SpawnPlayer(std::string_view more = "") {
    const auto object = Spawn(Format(R"({{ {} "Lamp": {{}},
      "Animation": {{"clip": "clips/Show.json", "playAutomatically": false}},
      "children": [{{"name": "Bulb", "position": [1, 10, 0]}}]}})",
                                     more));
    bulb = object->GetTransform().Child(0);
    lamp = object->GetComponent<Lamp>();
    return object->GetComponent<Animation>();
  }

  Ref<Transform> bulb;
  Ref<Lamp> lamp;
};

TEST_F(ClipTest, DrivesFieldsAndCallsEventsInBothDirections) {
  const Ref<Animation> player = SpawnPlayer();
  player->Play("Show");
  // Play applies the first keys at once, before any frame has passed.
  EXPECT_FALSE(bulb->Owner().IsActive());
  Seconds(0.75);
  EXPECT_THAT(bulb->Position(), IsNear({1, 9, 0}));
  // Three quarters of 360 degrees is 270, which turns forward to the left.
  EXPECT_THAT(bulb->Forward(), IsNear(-kRight));
  EXPECT_TRUE(bulb->Owner().IsActive());
  EXPECT_NEAR(lamp->color.r, 0.75, 1e-3);
  Seconds(0.3);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(lamp->clicks, 2);

  *player->State() = {player->clip, -2, 1};
  // The state was set to run backwards at double speed from the end, and Play keeps it. After 0.25
  // s the clip is at 0.5, where the offset is -2 and the height 8. Both events are then called
  // again on the way back.
  player->Play();
  Seconds(0.25);
  EXPECT_THAT(bulb->Position(), IsNear({1, 8, 0}));
  Seconds(0.3);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(lamp->color.r, 0);
  EXPECT_EQ(lamp->clicks, 4);
}

TEST_F(ClipTest, PlayWaitsForActivationAndALoopRepeatsItsEvents) {
  const Ref<Animation> player = SpawnPlayer(R"("active": false,)");
  player->clip->loop = true;
  player->Play();
  Seconds(1);
  EXPECT_EQ(lamp->clicks, 0);
  player->Owner().SetActive(true);
  Seconds(2.5);
  // The events at 0 and 1 are called in each round: two in the first, two in the second and the
  // one that opens the third.
  EXPECT_EQ(lamp->clicks, 5);
  EXPECT_THAT(bulb->Position(), IsNear({1, 8, 0}));
}

TEST_F(ClipTest, AnEventMayHideThePlayerWhichThenStartsAgainOnActivation) {
  const auto object = Spawn(R"({"Lamp": {}, "Animation": {"clip": {"events": [[0.2, "Hide"]]}}})");
  for (int i = 0; i < 2; ++i) {
    object->SetActive(true);
    Seconds(0.1);
    // In the second round this shows that the clip began again from 0. Had it gone on from where
    // it was hidden, the event would be due already.
    EXPECT_TRUE(object->IsActive());
    Seconds(0.2);
    EXPECT_FALSE(object->IsActive());
  }
}

TEST_F(ClipTest, MistakesAreNamed) {
  const std::pair<const char*, const char*> files[] = {
      {R"("AnimationClip", "tracks": {".": {"Lamp.colour": 1}})", "Lamp has no such field"},
      {R"("AnimationClip", "tracks": {".": {"scale": [[0, 1, "Wild"]]}})", "InSine"},
      {R"("AnimatorGraph", "transitions": [["", "Gone"]])", "no state \"Gone\""}};
  for (const auto& [fields, message] : files) {
    WriteContent("bad.json", Format(R"({{"type": {}}})", fields));
    EXPECT_FALSE(Content::Load<Asset>("bad.json"));
    EXPECT_EQ(TakeLog(message), 1) << fields;
  }
  Spawn(R"({"Lamp": {}, "Animation": {"clip": "clips/Show.json"}})");
  Frames(3);
  EXPECT_EQ(TakeLog("#Bulb"), 3);
}

TEST_F(ClipTest, AnAnimatorFadesBlendsAndUsesUpTriggers) {
  // A listed transition gives from, to, conditions and fade seconds, and "!Go" asks for Go to be
  // false. The one with an empty "from" is what leaves Move below.
  const auto object = Spawn(R"({"Lamp": {}, "Animator": {"graph": {
    "parameters": {"Go": false, "Side": 0, "Flash": "trigger"},
    "states": {
      "Rest": {"behaviours": [{"type": "ClickOnExit"}]},
      "Move": {"blend": "Side", "clips": [[-1, {"tracks": {".": {"position.x": -8}}}],
                                          [1, {"tracks": {".": {"position.x": 8}}}]]},
      "Flash": {"clip": {"length": 0.5}}},
    "transitions": [["Rest", "Move", ["Go"], 0.5], ["", "Flash", ["Flash", "!Go"], 0],
                    {"from": "Flash", "to": "Rest", "atEnd": true}]}}})");
  const Ref<Animator> animator = object->GetComponent<Animator>();
  const Transform& transform = object->GetTransform();
  animator->SetFloat("Side", 0.5F);
  animator->SetBool("Go", true);
  EXPECT_TRUE(animator->IsInTransition());
  Seconds(0.25);
  // Side at 0.5 mixes a quarter of -8 with three quarters of 8, which is 4. Half of the 0.5 s fade
  // from Rest, at 0, gives 2. Rest counts as left only when the fade is over.
  EXPECT_NEAR(transform.Position().x, 2, 1e-3);
  EXPECT_EQ(object->GetComponent<Lamp>()->clicks, 0);
  Seconds(0.3);
  EXPECT_NEAR(transform.Position().x, 4, 1e-3);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(object->GetComponent<Lamp>()->clicks, 1);

  animator->SetTrigger("Flash");
  Frames(2);
  // Go is still true, so the transition cannot be taken and the trigger stays set until Go turns
  // false.
  EXPECT_EQ(animator->StateName(), "Move");
  animator->SetBool("Go", false);
  Seconds(0.4);
  EXPECT_EQ(animator->StateName(), "Flash");
  EXPECT_NEAR(transform.Position().x, 0, 1e-3);
  Seconds(0.5);
  // Flash has ended and the trigger was used up; otherwise it would start again, since Go is still
  // false.
  EXPECT_EQ(animator->StateName(), "Rest");
}

TEST_F(ClipTest, TheSharkSwimsAndTurnsToItsOwnSideWithoutAJump) {
  const auto shark = Spawn(R"({"Animator": {"graph": "clips/shark.json", "root": "Visual"},
      "children": [{"name": "Visual", "template": "models/shark.glb"}]})");
  const Ref<Animator> animator = shark->GetComponent<Animator>();
  const Ref<Transform> tail = shark->GetTransform().Find("Visual/Root/Spine1/Spine2/Spine3/Tail");
  Frames();
  const auto meanTailX = [&](float direction) {
    animator->SetFloat("Direction", direction);
    // One frame passes before the first position is taken, so the change of direction itself is
    // not measured as a jump.
    Frames();
    float sum = 0;
    Vec3 last = tail->Position();
    PlayAt(60, 1.6, [&](float) {
      EXPECT_LT(glm::distance(std::exchange(last, tail->Position()), tail->Position()), 0.1);
      // 1.6 s at 60 frames a second are 96 samples. Their mean cancels the swing of the tail and
      // leaves the side it leans to.
      sum += last.x / 96;
    });
    return sum;
  };
  animator->SetBool("IsMoving", true);
  EXPECT_NEAR(meanTailX(0), 0, 0.05);
  EXPECT_GT(meanTailX(1), 0.05);
  EXPECT_LT(meanTailX(-1), -0.05);
}

}  // namespace
}  // namespace sandfin
