/*
 * Writes small JSON and model files, loads them as scenes, templates and assets, and checks the
 * objects that come out, what stays loaded and what is logged. Diet, Fish and Remora give the
 * files something to set: numbers, an enumeration, references, shared assets and bound events.
 * Templates are read once and copied into scenes, and a scene load lets go of those that nothing
 * refers to any more. A scene that cannot be built must name its fault and leave the objects that
 * were there before it untouched.
 */
#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/core/bound_event.h"
#include "engine/core/json.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

// The trailing underscore keeps the name clear of the NULL macro and is left out in files, which
// write NULL. Because of the gap up to 4, a name's position in the list is not its value.
enum class Mood { CALM, NULL_ = 4 };

// Several components can share one asset. Through prey an asset can refer to a template, which
// then has to stay loaded as long as the asset does.
struct Diet : Asset {
  static void Describe(Type<Diet>& type) {
    type.Field("foods", &Diet::foods).Field("meals", &Diet::meals).Field("prey", &Diet::prey);
  }

  std::vector<std::string> foods;
  int meals = 1;
  Ref<SceneObject> prey;
};

struct Fish : Component {
  static void Describe(Type<Fish>& type) {
    type.Field("speed", &Fish::speed)
        .Field("mood", &Fish::mood)
        .Field("colour", &Fish::colour)
        .Field("leader", &Fish::leader)
        .Field("sees", &Fish::sees)
        .Field("diet", &Fish::diet)
        .Field("onBite", &Fish::onBite)
        .Handler("SetSpeed", &Fish::SetSpeed);
  }

  void OnCreate() override { leaderSpeedAtCreation = leader ? leader->speed : 0; }
  // Files reach this by name, through the handler registered in Describe.
  void SetSpeed(float value) { speed = value; }

  float speed = 1;
  Mood mood = Mood::CALM;
  Color colour;
  Ref<Fish> leader;
  LayerMask sees;
  std::shared_ptr<Diet> diet;
  BoundEvent<> onBite;
  // Stays -1 until OnCreate has run, then holds the leader's speed at that moment, or 0 without a
  // leader. This shows both whether the hook ran and what was already set by then.
  float leaderSpeedAtCreation = -1;
};

// Required turns a file that leaves host unset into a failed load, instead of a component with an
// empty reference.
struct Remora : Component {
  static void Describe(Type<Remora>& type) { type.Required("host", &Remora::host); }

  Ref<Fish> host;
};

class ContentTest : public EngineTest {
  void Register() override {
    EngineTest::Register();
    RegisterTypes<Diet, Fish, Remora>();
    // "/" stands for the top of the file, so Tail is led by the root, and raising its onBite sets
    // the root's speed to 9.
    WriteContent("school.json", R"({
      "Fish": {"speed": 2, "diet": {"foods": ["krill"]}},  // Comments are allowed.
      "children": [{"name": "Back", "children": [
        {"name": "Tail", "Fish": {"leader": "/", "onBite": [
          {"target": "/", "call": "SetSpeed", "argument": 9}]}}]}]})");
  }
};

TEST_F(ContentTest, ASceneOverridesItsTemplatesAndRefersForwards) {
  // Stray comes first and refers to a Tail that is only built after it. "Back/Tail" names a child
  // that the template already has, so its keys override and add no object.
  WriteContent("scenes/Bay.json", R"({"children": [
    {"name": "Stray", "layer": "Prey", "Fish": {"leader": "#Tail", "sees": ["Player"]}},
    {"template": "school.json", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "Fish": {"mood": "NULL", "colour": "#FF000080"},
     "children": [{"name": "Back/Tail", "position": [0, 0, 1], "Fish": {"speed": 5}}]}]})");
  ASSERT_TRUE(LoadScene("Bay"));

  const auto fish = FindAll<Fish>();
  ASSERT_EQ(fish.size(), 3);
  // 5 is the speed that the scene gives Tail. Stray's hook could see it only because references
  // and fields, even those of later objects, were set before the hooks ran.
  EXPECT_EQ(fish[0]->leaderSpeedAtCreation, 5);
  EXPECT_TRUE(fish[0]->sees.Contains(*FindLayer("Player")));
  EXPECT_EQ(fish[0]->Owner().layer, FindLayer("Prey"));
  // The scene sets mood and colour here but no speed, so the template's 2 remains.
  EXPECT_EQ(fish[1]->speed, 2);
  EXPECT_EQ(fish[1]->mood, Mood::NULL_);
  // 80 in hexadecimal is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(fish[1]->colour.a, 0.5, 0.01);
  // The parent's quarter turn about y takes the local (0, 0, 1) to (1, 0, 0), and its position (1,
  // 2, 3) makes that (2, 2, 3).
  EXPECT_LT(glm::distance(fish[2]->GetTransform().Position(), Vec3(2, 2, 3)), 1e-5);
}

TEST_F(ContentTest, ACopyRefersToItsOwnPartsAndSharesAssets) {
  const Ref<Fish> original = Content::RequireTemplate("school.json")->GetComponent<Fish>();
  const Ref<Fish> copy = Instantiate(original);
  // Index 0 is the Fish of the copy itself, and Tail's comes second.
  const Ref<Fish> tail = copy->GetComponentsInChildren<Fish>()[1];

  // The event's target was redirected into the copy just as leader was, so the 9 lands on the copy
  // and the template keeps its 2.
  tail->onBite.Raise();

  EXPECT_EQ(tail->leader, copy);
  EXPECT_EQ(copy->speed, 9);
  EXPECT_EQ(original->speed, 2);
  EXPECT_EQ(copy->diet, original->diet);
  EXPECT_EQ(original->leaderSpeedAtCreation, -1) << "a template runs no hooks";
}

TEST_F(ContentTest, WhatOnlyTheOldSceneUsedGoesWithItAndComesBackWhenNeeded) {
  WriteContent("krill.json", R"({"type": "Diet", "meals": 4})");
  WriteContent("scenes/Bay.json",
               R"({"children": [{"name": "A", "Fish": {"diet": "krill.json"}}]})");
  WriteContent("scenes/Shore.json", R"({"children": [{"name": "Rock"}]})");
  ASSERT_TRUE(LoadScene("Bay"));
  // A weak pointer watches the asset without keeping it loaded.
  const std::weak_ptr<Diet> first = FindFirst<Fish>()->diet;

  ASSERT_TRUE(LoadScene("Shore"));
  EXPECT_TRUE(first.expired());

  ASSERT_TRUE(LoadScene("Bay"));
  ASSERT_TRUE(FindFirst<Fish>()->diet);
  EXPECT_EQ(FindFirst<Fish>()->diet->meals, 4);
}

TEST_F(ContentTest, AClearTakesTheSceneAndWhatOnlyItUsedAndKeepsTheRest) {
  WriteContent("krill.json", R"({"type": "Diet", "meals": 4})");
  WriteContent("scenes/Bay.json",
               R"({"children": [{"name": "A", "Fish": {"diet": "krill.json"}}]})");
  ASSERT_TRUE(LoadScene("Bay"));
  const std::weak_ptr<Diet> diet = FindFirst<Fish>()->diet;
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();

  const Task<bool> clear = Scenes::Clear();
  // Clearing is a task that needs frames to finish, so frames are run until it has.
  ASSERT_TRUE(RunUntil([&] { return clear.IsDone(); }));
  EXPECT_TRUE(clear.Result());
  EXPECT_FALSE(FindFirst<Fish>());
  EXPECT_TRUE(diet.expired());
  EXPECT_TRUE(kept);
  // The name stays that of the last scene, although its objects are gone.
  EXPECT_EQ(Scenes::ActiveName(), "Bay");
}

TEST_F(ContentTest, ATemplateThatNothingRefersToGoesAtASceneLoadAndIsReadAgainWhenAskedFor) {
  // The object in both scenes reaches kept.json by its leader, chained.json through that, fed.json
  // through the asset krill.json and bound.json by an event's target. By contrast base.json is
  // only copied from, loose.json is referred to by the old scene alone, and the ring's two files
  // have just each other once that scene is gone.
  WriteContent("kept.json", R"({"Fish": {"leader": "chained.json"}})");
  WriteContent("chained.json", R"({"Fish": {"speed": 4}})");
  WriteContent("krill.json", R"({"type": "Diet", "prey": "fed.json"})");
  WriteContent("fed.json", R"({"Fish": {}})");
  WriteContent("bound.json", R"({"Fish": {}})");
  WriteContent("held.json", R"({"Fish": {}})");
  WriteContent("base.json", R"({"Fish": {"speed": 6}})");
  WriteContent("loose.json", R"({"Fish": {"speed": 7}})");
  WriteContent("ring_a.json", R"({"Fish": {"leader": "ring_b.json"}})");
  WriteContent("ring_b.json", R"({"Fish": {"leader": "ring_a.json"}})");
  const char* const resident =
      R"({"name": "A", "Fish": {"leader": "kept.json", "diet": "krill.json",
      "onBite": [{"target": "bound.json", "call": "SetSpeed", "argument": 1}]}})";
  WriteContent("scenes/Bay.json", Format(R"({{"children": [{},
      {{"name": "B", "template": "base.json"}},
      {{"name": "C", "Fish": {{"leader": "loose.json"}}}},
      {{"name": "D", "Fish": {{"leader": "ring_a.json"}}}}]}})",
                                         resident));
  WriteContent("scenes/Shore.json", Format(R"({{"children": [{}]}})", resident));
  const Ref<SceneObject> held = Content::RequireTemplate("held.json");
  // No object in either scene refers to held.json; this callback alone reports it as in use.
  Content::AddTemplateHolder([held] { return std::vector<Ref<Object>>{held}; });
  ASSERT_TRUE(LoadScene("Bay"));
  // Keeping these references does not keep the templates: a Ref turns false once its object is
  // gone.
  std::map<std::string, Ref<SceneObject>> before;
  for (const char* path : {"kept.json", "chained.json", "fed.json", "bound.json", "held.json",
                           "base.json", "loose.json", "ring_a.json", "ring_b.json"}) {
    before[path] = Content::RequireTemplate(path);
  }

  ASSERT_TRUE(LoadScene("Shore"));

  for (const auto& [path, root] : before) {
    const bool isReferredTo =
        path != "base.json" && path != "loose.json" && !path.starts_with("ring");
    EXPECT_EQ(bool(root), isReferredTo) << path;
    // A template that stayed is handed out again, while one that went is read into a new object,
    // which the old reference cannot equal.
    EXPECT_EQ(Content::RequireTemplate(path) == root, isReferredTo) << path;
  }
  EXPECT_EQ(FindFirst<Fish>()->leader->leader->speed, 4);
  const Ref<SceneObject> again = Content::RequireTemplate("loose.json");
  EXPECT_EQ(again->GetComponent<Fish>()->speed, 7);
  EXPECT_EQ(Instantiate(again)->GetComponent<Fish>()->speed, 7);
}

TEST_F(ContentTest, ResourcesAreFoundByNameAndTypeAndMayReferToEachOther) {
  WriteContent("base.json", R"({"type": "Diet", "meals": 3})");
  WriteContent("resources/Diet.json", R"({"type": "Diet", "template": "base.json",
                                          "prey": "resources/Minnow.json"})");
  WriteContent("resources/Minnow.json", R"({"Fish": {"diet": "resources/Diet.json"}})");

  const auto diet = Resources::Load<Diet>("Diet");

  EXPECT_EQ(diet->meals, 3);
  // Minnow's diet leads back to the Diet whose loading asked for Minnow, and must end as that same
  // object and not as a second one.
  EXPECT_EQ(Resources::Load<Fish>("Minnow")->diet, diet);
  // A wrong type, an absent name and a path that climbs out of the folder all give an empty
  // result.
  EXPECT_FALSE(Resources::Load<Diet>("Minnow"));
  EXPECT_FALSE(Resources::Load<Diet>("Absent"));
  EXPECT_FALSE(Resources::LoadText("../../project"));
}

TEST_F(ContentTest, ABadSceneNamesItsFileAndKeyAndLosesNothing) {
  // Each text is placed inside an object named A, so a message can give the path, the component
  // and the field, as in A:Fish.speed. The last one leaves a brace open and fails as JSON, before
  // there are any objects to name.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Fsh": {})", "A:Fsh: there is no type named \"Fsh\""},
      {R"("Diet": {})", "A:Diet: Diet is no component"},
      {R"("Fish": {"sped": 1})", "A:Fish.sped: Fish has no such field"},
      {R"("Fish": {"speed": "1"})", "A:Fish.speed: expected a number"},
      {R"("Fish": {"mood": "SAD"})", "A:Fish.mood: expected one of CALM, NULL"},
      {R"("Fish": {"leader": "#Nobody"})", "A:Fish.leader: there is no object at \"#Nobody\""},
      {R"("Fish": {"leader": "/"})", "A:Fish.leader: there is no Fish at \"/\""},
      {R"("Fish": {"diet": "gone.json"})", "A:Fish.diet: gone.json: there is no such file"},
      {R"("Fish": {"onBite": ["Flee"]})", "A:Fish.onBite.bindings.0: nothing at or above"},
      {R"("Remora": {})", "A:Remora.host: must be set"},
      {R"("layer": "Sky")", "A:layer: expected one of Default"},
      {R"("postion": [0, 0, 0])", "A:postion: an object has no such key"},
      {R"("template": "scenes/Bad.json")", "children.template: scenes/Bad.json is its own"},
      {R"("children": [{"name": "B/C"}])", "A:children: there is no \"B/C\" to override"},
      {R"("Fish": {)", "parse error at line 1"},
  };
  const Ref<Fish> resident = Add<Fish>();
  Frames();
  // The same count after the failures means that no half-built object was left behind.
  const std::size_t objects = AllObjects().size();

  for (const auto& [keys, message] : cases) {
    WriteContent("scenes/Bad.json", Format(R"({{"children": [{{"name": "A", {}}}]}})", keys));
    EXPECT_FALSE(LoadScene("Bad")) << keys;
    EXPECT_EQ(TakeLog(Format("scenes/Bad.json: {}", message)), 1) << keys;
  }

  EXPECT_TRUE(resident);
  EXPECT_EQ(AllObjects().size(), objects);
}

TEST_F(ContentTest, ALoadSpreadOverFramesReadsATemplateAFrameAndBuildsTheSameScene) {
  WriteContent("fin.json", R"({"Fish": {"speed": 3}})");
  WriteContent("tail.json", R"({"children": [{"template": "fin.json"}]})");
  WriteContent("scenes/Bay.json", R"({"children": [{"name": "A", "template": "tail.json"},
      {"name": "B", "template": "school.json", "Fish": {"speed": 5}}]})");
  WriteContent("scenes/Shore.json", R"({"children": [{"name": "Rock"}]})");
  // Sums up the Fish by path, speed and name of the leader, so that two loads can be compared as
  // text.
  const auto scene = [] {
    std::string text;
    for (const Ref<Fish>& fish : FindAll<Fish>()) {
      text += Format("{} {} {}; ", fish->GetTransform().Path(), fish->speed,
                     fish->leader ? fish->leader->Owner().Name() : "");
    }
    return text;
  };
  ASSERT_TRUE(LoadScene("Bay"));
  const std::string whole = scene();
  // This load lets go of the templates that Bay used, since nothing refers to them. Were they
  // still in memory, the spread load below would have no files left to read.
  ASSERT_TRUE(LoadScene("Shore"));
  const Ref<SceneObject> rock = RootObjects().front();

  // school.json, fin.json and tail.json, one a frame while the old scene goes on, then the build.
  Scenes::readingBudget = 0;
  const Task<bool> load = Scenes::Load("Bay");
  // During the frames spent on reading, the old scene must be whole and nothing of the new one may
  // show. The fourth frame then swaps them in one go.
  Frames(3);
  EXPECT_FALSE(load.IsDone());
  EXPECT_TRUE(rock);
  EXPECT_TRUE(FindAll<Fish>().empty());
  Frames();
  ASSERT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Result());
  EXPECT_FALSE(rock);
  EXPECT_EQ(scene(), whole);
}

TEST_F(ContentTest, ABadTemplateReadAheadIsReportedByTheBuildAndLosesNothing) {
  WriteContent("fin.json", R"({"Fish": {"speed": 3}})");
  WriteContent("broken.json", R"({"Fish": {"sped": 3}})");
  WriteContent("scenes/Bad.json", R"({"children": [{"name": "A", "template": "fin.json"},
      {"name": "B", "template": "broken.json"}]})");
  const Ref<Fish> resident = Add<Fish>();
  Frames();

  // A budget of 0 still lets one template through a frame, so broken.json is met ahead of the
  // build.
  Scenes::readingBudget = 0;
  const Task<bool> load = Scenes::Load("Bad");
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  EXPECT_FALSE(load.Result());
  // The template is met twice, when read ahead and when the build needs it, yet its fault is
  // logged just once.
  EXPECT_EQ(TakeLog("broken.json: Fish.sped: Fish has no such field"), 1);
  EXPECT_TRUE(resident);
  EXPECT_EQ(FindAll<Fish>().size(), 1);
}

/// A binary glTF file of bare nodes, each with the children that `childrenOf` gives it.
std::string ModelFile(int nodes, const std::function<std::vector<int>(int)>& childrenOf,
                      const std::vector<int>& roots) {
  Json json = {{"asset", {{"version", "2.0"}}}, {"scenes", {{{"nodes", roots}}}}};
  for (int i = 0; i < nodes; ++i)
    json["nodes"].push_back({{"name", Format("n{}", i)}, {"children", childrenOf(i)}});
  std::string chunk = WriteJson(json);
  // The length of a chunk must be a multiple of 4, and JSON is filled up with spaces: 101 bytes
  // become (101 + 3) / 4 * 4 = 104.
  chunk.resize((chunk.size() + 3) / 4 * 4, ' ');
  // The words after the mark are the version, the length of the whole file and that of the chunk.
  // The 20 is made of 12 bytes of file header and 8 of chunk header.
  std::string glb = "glTF";
  for (const std::uint32_t word :
       {2U, std::uint32_t(20 + chunk.size()), std::uint32_t(chunk.size())})
    glb.append(reinterpret_cast<const char*>(&word), 4);
  return glb + "JSON" + chunk;
}

/// Objects inside each other, `levels` deep below the file's top.
std::string Nested(int levels, std::string_view innermost = "") {
  // Built from the inside out: Nested(2) gives L1 with L2 as its child. The text in innermost
  // follows the name of the deepest object, so it has to begin with a comma.
  std::string json = Format("{{\"name\": \"L{}\"{}}}", levels, innermost);
  for (int level = levels - 1; level > 0; --level)
    json = Format(R"({{"name": "L{}", "children": [{}]}})", level, json);
  return json;
}

TEST_F(ContentTest, ATreeDeeperThanATreeMayBeIsRefusedByItsFile) {
  const auto chain = [](int i) { return std::vector<int>{i + 1}; };
  const auto leaf = [](int) { return std::vector<int>(); };
  // A template copied into a tree adds its own depth to where it is put.
  WriteContent("deep.json", Format(R"({{"children": [{}]}})", Nested(40)));
  // Forty files, each within the one before, would stand fewer than 64 objects deep, so it is the
  // limit on files read within each other that stops them.
  for (int i = 0; i < 40; ++i) {
    WriteContent(
        Format("link{}.json", i),
        i < 39 ? Format(R"({{"children": [{{"template": "link{}.json"}}]}})", i + 1) : "{}");
  }
  struct Case {
    std::string scene;
    std::string logged;  ///< Empty when nothing is.
    bool loads;          ///< A model that cannot be read stands in as a cube.
  };
  const auto inScene = [](const std::string& object) {
    return Format(R"({{"children": [{}]}})", object);
  };
  // The top of the file counts as a level, so Nested(63) stands 64 deep and passes. deep.json puts
  // 40 levels below the object that takes it: 23 + 40 + 1 = 64 passes, while 24 + 40 + 1 = 65 does
  // not.
  const Case cases[] = {
      {inScene(Nested(63)), "", true},
      {inScene(Nested(23, R"(, "template": "deep.json")")), "", true},
      {inScene(Nested(24, R"(, "template": "deep.json")")),
       "L23:children.template: objects would stand 65 deep, more than the 64 that a tree may",
       false},
      {inScene(R"({"template": "link0.json"})"), "is read within 32 other files", false},
      {inScene(R"({"template": "chain.glb"})"), "chain.glb: its nodes stand more than 64", true},
      {inScene(R"({"template": "wide.glb"})"), "", true},
  };
  // Here each node names the next as its child, while wide.glb below has as many nodes side by
  // side. Only the first is refused, so depth counts and number does not.
  WriteContent("chain.glb", ModelFile(10'000, chain, {0}));
  std::vector<int> roots(10'000);
  std::iota(roots.begin(), roots.end(), 0);
  WriteContent("wide.glb", ModelFile(10'000, leaf, roots));
  WriteContent("scenes/Empty.json", "{}");
  for (const auto& [scene, logged, loads] : cases) {
    WriteContent("scenes/Deep.json", scene);
    EXPECT_EQ(LoadScene("Deep"), loads) << logged;
    if (!logged.empty()) EXPECT_GE(TakeLog(logged), 1) << logged;
    ASSERT_TRUE(LoadScene("Empty"));
    // Drops the templates and models read for this case, so that the next one reads its files
    // anew.
    Content::UnloadEverything();
  }
}

TEST_F(ContentTest, AFileLargerThanItsKindMayBeIsRefusedByNameUnread) {
  const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
      {"big.json", [](const std::string& path) { Content::LoadTemplate(path); }},
      {"art/big.svg", [](const std::string& path) { Content::Load<Texture>(path); }},
      {"art/big.png", [](const std::string& path) { Content::Load<Texture>(path); }},
      {"models/big.glb", [](const std::string& path) { Content::Load<Model>(path); }},
      {"sounds/big.ogg", [](const std::string& path) { Content::Load<AudioClip>(path); }},
      {"shaders/big.glsl", [](const std::string& path) { Content::Load<Shader>(path); }},
      {"fonts/big.ttf", [](const std::string& path) { Font::Named(path); }},
  };
  for (const auto& [path, load] : kinds) {
    // Sparse, so that the file takes no room on the disk.
    WriteContent(path, "");
    // One byte over the limit is enough to be refused. The empty file has to be written first,
    // because Locate is asked for its path.
    std::filesystem::resize_file(Content::Locate(path).value(), Content::MaxBytes(path) + 1);
    load(path);
    // Shifting by 20 turns bytes into the MB of the message: 8,388,608 becomes 8.
    EXPECT_EQ(TakeLog(Format("{}: holds more than the {} MB that a file of its kind may", path,
                             Content::MaxBytes(path) >> 20)),
              1)
        << path;
  }
}

}  // namespace
}  // namespace sandfin
