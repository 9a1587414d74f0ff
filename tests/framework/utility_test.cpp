/*
 * Exercises the helper functions on their edge cases: rounding and units in text, lists that
 * change while visited, delayed actions, missing objects, animation rewinds, file errors, JSON
 * lookups and named references. Helpers that report a failure through the log are checked twice,
 * by their empty or false result and by the number of messages.
 */
#include <list>
#include <set>

#include "engine/animation/animation.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "framework/utility/collection_extensions.h"
#include "framework/utility/extensions.h"
#include "framework/utility/file_helper.h"
#include "framework/utility/game_extensions.h"
#include "framework/utility/json_extensions.h"
#include "framework/utility/reflection_extensions.h"
#include "framework/utility/scene_object_reference.h"
#include "framework/utility/text_helpers.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;
using UtilityTest = FrameworkTest;

TEST_F(UtilityTest, ValuesAreSpelledAsExpected) {
  const auto compact = [](double seconds) {
    return TimeSpanExtensions::ToCompactString(TimeSpan::FromSeconds(seconds));
  };
  const auto child = SceneObject::Create("B", SceneObject::Create("A")->GetTransform());
  // Seconds are dropped once there are hours: 3630 is 1h 0m 30s but reads "1h", and 93784 loses
  // its last 4s. Negative spans carry the sign on each part. Sizes step by 1024, so 1280 is 1.25
  // KB, shown as 1.3, and 2^51 stays in TB as 2048. Half of 255 is cut to 7F and alpha is left out
  // of the colour.
  const std::pair<std::string, std::string_view> cases[] = {
      {compact(90), "1m 30s"},
      {compact(3630), "1h"},
      {compact(93'784), "1d 2h 3m"},
      {compact(0.4), "0s"},
      {compact(-310), "-5m -10s"},
      {Utils::MemSizeToString(0), "0.0 B"},
      {Utils::MemSizeToString(1280), "1.3 KB"},
      {Utils::MemSizeToString(-2048), "-2.0 KB"},
      {Utils::MemSizeToString(5, "000", 2), "005 B "},
      {Utils::MemSizeToString(1LL << 51, "0.##"), "2048 TB"},
      {Extensions::ToRGBHash({1, 0.5F, 0, 0.2F}), "#FF7F00"},
      {Extensions::GetFullName(child, '.'), ".A.B"},
      {FileHelper::AddLocalFileUrlScheme("/data/x"), "file:///data/x"},
      {FileHelper::AddLocalFileUrlScheme("C:/x"), "file:///C:/x"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // The result is the smallest rectangle round both: the second one reaches x = 2 + 1 and y = 3 +
  // 1.
  EXPECT_EQ(Extensions::Combine({0, 0, 1, 1}, {2, 3, 1, 1}), (Rect{0, 0, 3, 4}));
}

TEST_F(UtilityTest, ListsMayGrowWhileVisitedAndEveryOrderCanBeDrawn) {
  std::vector<int> list = {1};
  // Visiting 1 adds 2, visiting 2 adds 3, and 3 adds nothing. Growth may move the vector's
  // storage, so the visit must not depend on old iterators.
  CollectionExtensions::ForEach(list, [&](int item) {
    if (item < 3) ListExtensions::SafeAdd(list, item + 1);
  });
  EXPECT_THAT(list, ElementsAre(1, 2, 3));
  const ValuePart described{"list", &ValueTypeOf<std::vector<int>>(), &list};
  // The element's value points into the list itself, not at a copy.
  EXPECT_EQ(Extensions::GetArrayOrListElement(described, 2)->value, &list[2]);
  EXPECT_EQ(Extensions::GetArrayOrListElementType(*described.type), &ValueTypeOf<int>());

  std::set<std::deque<int>> orders;
  std::set<std::array<int, 3>> picks;
  // Three items have 6 orders, and three independent picks have 3 * 3 * 3 = 27 outcomes. If the
  // draws are even, 500 of them miss one of the 27 less than once in a million runs.
  for (int draw = 0; draw < 500; ++draw) {
    std::deque queue = {1, 2, 3};
    ListExtensions::Shuffle(queue);
    ListExtensions::SafeAdd(orders, queue);
    picks.insert({CollectionExtensions::GetRandom(list), EnumerableExtensions::Random(list),
                  EnumerableExtensions::Random(std::list{1, 2, 3})});
  }
  EXPECT_EQ(orders.size(), 6);
  EXPECT_EQ(picks.size(), 27);

  list.clear();
  // On an empty list these two give the default value, here 0 + 0, while Random throws.
  EXPECT_EQ(CollectionExtensions::GetRandom(list) + CollectionExtensions::Last(list), 0);
  EXPECT_THROW(EnumerableExtensions::Random(list), std::logic_error);
}

TEST_F(UtilityTest, DelayedActionsUseRealTimeAndDieWithTheirObject) {
  std::string trace;
  const auto schedule = [&](Ref<SceneObject> object) {
    Extensions::DoOnNextFrame(object->GetTransform(), [&] { trace += "frame "; });
    GameExtensions::DoWithDelay(object->GetTransform(), [&] { trace += "delay"; }, 1);
  };
  const auto hidden = SceneObject::Create("Hidden");
  schedule(hidden);
  EXPECT_TRUE(Extensions::SetActiveIfChanged(hidden, false));
  EXPECT_FALSE(Extensions::SetActiveIfChanged(hidden, false));
  // Scheduled while the object is inactive. Neither this pair nor the one cut off by the switch
  // may run after the object is shown again, so only "Shown" writes to the trace.
  schedule(hidden);
  hidden->SetActive(true);
  schedule(SceneObject::Create("Shown"));
  // With game time stopped, the one-second delay can only run out in real time: not yet at 0.9,
  // but at 1.1.
  Time::SetScale(0);
  Seconds(0.9);
  EXPECT_EQ(trace, "frame ");
  Seconds(0.2);
  EXPECT_EQ(trace, "frame delay");
}

TEST_F(UtilityTest, SwitchesSkipAPartThatIsMissing) {
  EXPECT_FALSE(Extensions::SetActiveIfChanged(Ref<SceneObject>(), false));
  EXPECT_FALSE(Extensions::SetActiveIfChanged(Ref<Component>(), false));
  EXPECT_NO_THROW(GameExtensions::SetTextIfChanged(Ref<Text>(), "text"));
  const auto part = SceneObject::Create("Part");
  // Given a component, the helper switches the object that owns it.
  EXPECT_TRUE(Extensions::SetActiveIfChanged(Ref<Component>(part->GetTransform()), false));
  EXPECT_FALSE(part->IsActiveSelf());
}

TEST_F(UtilityTest, AClipCanBeRestartedOrHeldAtItsFirstFrame) {
  const auto animation = Add<Animation>();
  animation->clip = std::make_shared<AnimationClip>();
  animation->clip->length = 1;
  // The x position runs from 1 to 9 in one second, so halfway it is well above 2 and exactly 1
  // means the first frame.
  animation->clip->tracks = {{.field = "position", .keys = {{0, Vec4(1)}, {1, Vec4(9)}}}};
  const auto x = [&] { return animation->GetTransform().LocalPosition().x; };
  const std::pair<std::function<void()>, bool> cases[] = {
      {[&] { GameExtensions::RewindAndPlay(animation); }, true},
      {[&] { AnimationExtensions::RewindAndStop(animation); }, false},
      {[&] { AnimationExtensions::SetToFirstFrame(animation); }, false}};
  for (const auto& [rewind, playsOn] : cases) {
    animation->Play();
    Seconds(0.5);
    EXPECT_GT(x(), 2);
    rewind();
    // No frame passes after the rewind, so the pose must be applied at once, even when the clip is
    // stopped.
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(animation->IsPlaying(), playsOn);
  }
}

TEST_F(UtilityTest, FileHelpersWarnInsteadOfThrowing) {
  // The folders a and b do not exist yet and are made on the way.
  EXPECT_TRUE(FileHelper::WriteTextFile(DataFolder() / "a/b/c.txt", "text"));
  EXPECT_EQ(Files::Read(DataFolder() / "a/b/c.txt"), "text");
  // c.txt is a file and cannot serve as a folder; below, a/b is a folder and cannot be written as
  // a file.
  EXPECT_FALSE(FileHelper::WriteTextFile(DataFolder() / "a/b/c.txt/d", ""));
  EXPECT_EQ(TakeLog("[FileHelper] EnsureDirectoryExists: Failed to create directory: "), 1);
  EXPECT_FALSE(FileHelper::WriteBinaryFile(DataFolder() / "a/b", ""));
  EXPECT_EQ(TakeLog("[FileHelper] WriteBinaryFile: Failed to write file: "), 1);
}

TEST_F(UtilityTest, JsonPathsFindAValueOrNothing) {
  const Json root = *JsonExtensions::LoadJson(R"({"a": {"b": [[1, 2], {"c": 3}]}})");
  // The lookup returns a pointer into the tree, so it is valid only as long as root is. A slash
  // separates keys just as a dot does.
  EXPECT_EQ(JsonExtensions::JsonAtPath(&root, "a.b"), &root["a"]["b"]);
  EXPECT_EQ(JsonExtensions::JsonAtPath(&root, "a/b"), &root["a"]["b"]);
  EXPECT_EQ(*JsonExtensions::TryGet(&root, "a.b[0][1]"), 2);
  EXPECT_EQ(*JsonExtensions::TryGet(&root, "a.b[1].c"), 3);
  // In turn: a missing key, a key asked of a list, an index past the end, an index into an object,
  // an unclosed bracket and a negative index.
  for (const char* path : {"x.b", "a.b.c", "a.b[2]", "a[0]", "a.b[", "a.b[-1]"}) {
    EXPECT_FALSE(JsonExtensions::TryGet(&root, path)) << path;
    EXPECT_FALSE(JsonExtensions::JsonAtPath(&root, path)) << path;
  }
  for (const char* text : {"", "[1]", "{"}) EXPECT_FALSE(JsonExtensions::LoadJson(text));
  // All three texts are refused, but only two of them log an exception.
  EXPECT_EQ(TakeLog("[JsonExtensions] LoadJson: Exception:\n"), 2);
}

TEST_F(UtilityTest, TheLightMapperLeavesNoNulls) {
  // A null member becomes the text "Null", a null list item is dropped, an empty list inside a
  // list stays, and an empty object is written as null.
  EXPECT_EQ(WriteJson(*Extensions::LoadJson(R"({"a": null, "b": [1, null, []], "c": {}})")),
            R"({"a":"Null","b":[1,[]],"c":null})");
  for (const char* text : {"", "{}", "[1]", "7", "{"}) EXPECT_FALSE(Extensions::LoadJson(text));
  EXPECT_EQ(TakeLog("Unexpected Token when reading JSONData"), 1);
  EXPECT_EQ(TakeLog("LoadJson: Exception:"), 1);
}

TEST_F(UtilityTest, ARefusedDuplicateReferenceLeavesTheFirstRegistered) {
  // The suffix "#2" keeps the JSON keys apart when an object has two components of one type, and
  // lets the reference choose the second.
  constexpr auto kNamed = R"({"SceneObjectReference": {"_nameOverride": "Buoy",
    "_component": ".:ScalePopper#2"}, "ScalePopper": {}, "ScalePopper#2": {}})";
  const auto first = Spawn(kNamed);
  // The refused duplicate must not take the name with it when it is destroyed, and switching the
  // first one off must not unregister it either.
  Destroy(Spawn(kNamed));
  first->SetActive(false);
  Frames();
  EXPECT_EQ(TakeLog("[SceneObjectReference] Already registered reference named 'Buoy'"), 1);
  EXPECT_EQ(SceneObjectReference::FindSceneObject("Buoy"), first);
  EXPECT_EQ(SceneObjectReference::FindComponent<Component>("Buoy"), first->Components().back());
  // The reference names a ScalePopper, yet asking for another type still finds that component on
  // the object.
  EXPECT_TRUE(SceneObjectReference::FindComponent<Transform>("Buoy"));

  Destroy(first);
  Frames();
  EXPECT_FALSE(SceneObjectReference::FindSceneObject("Buoy"));
  // Destroying the holder has freed the name, so a new object can register it.
  const auto next = Spawn(kNamed);
  EXPECT_EQ(SceneObjectReference::FindSceneObject("Buoy"), next);
}

}  // namespace
}  // namespace sandfin
