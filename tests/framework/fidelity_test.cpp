/*
 * Gives a pretend device scores, lets the facade decide from them whether fidelity is low, and
 * checks how objects and materials react. The decision is read through a static call and outlives
 * the spawn that made it, so a test calls Decide() before spawning the objects that depend on it.
 * Scores exist only after Start(), which reads the device values set before it.
 */
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "framework/fidelity/app_info.h"
#include "framework/fidelity/fidelity_facade.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

class FidelityTest : public FrameworkTest {
 protected:
  /// Whether a facade with these settings finds low fidelity.
  bool Decide(std::string_view settings) {
    Spawn(Format(R"({{"FidelityFacade": {{{}}}}})", settings))
        ->GetComponent<FidelityFacade>()
        ->Initialize();
    return FidelityFacade::_pIsLowFidelity();
  }
};

TEST(DeviceAnalyser, ScoresLinearlyThroughTheBenchmarksAndBeyond) {
  // Processors, memory, graphics memory, and the score of each.
  constexpr int kDevices[][4] = {{1, 250, 64, 125},     {2, 500, 128, 250},
                                 {3, 1250, 320, 375},   {6, 2500, 768, 750},
                                 {8, 3000, 1024, 1000}, {16, 6000, 2048, 2000}};
  // In each row the three parts earn the same score, so the overall score must match them as well.
  // The last row doubles the one before it and scores 2000, so 1000 is no ceiling.
  for (const auto& [processors, memory, graphics, score] : kDevices) {
    DeviceAnalyser analyser;
    analyser.CalculateScores(processors, memory, graphics);
    EXPECT_THAT((std::array{analyser._pProcessorScore(), analyser._pRAMScore(),
                            analyser._pGraphicsRAMScore(), analyser._pOverallScore()}),
                testing::Each(score));
  }
}

TEST_F(FidelityTest, ADeviceBelowTheThresholdGetsTheLowQuality) {
  ThisDevice().processorCount = 4;
  ThisDevice().memoryMegabytes = 2000;
  EXPECT_EQ(AppInfo::OverallScore(), 0);
  Start();
  EXPECT_EQ(AppInfo::OverallScore(), 658);
  EXPECT_EQ(AppInfo::All()["SystemMemorySize"], "2000 MB");

  EXPECT_FALSE(FidelityFacade::_pIsLowFidelity());
  // A score equal to the threshold is not low; it has to be below it.
  EXPECT_FALSE(Decide(R"("_lowFidelityThreshold": 658, "_lowFidelityQuality": "Low")"));
  // An unknown quality name is logged and leaves the level at High, but the frame rate is still
  // applied.
  EXPECT_TRUE(Decide(R"("_lowFidelityQuality": "Dire", "_targetFrameRate": 30)"));
  EXPECT_EQ(TakeLog("[FidelityFacade] Failed to find quality settings: Dire"), 1);
  EXPECT_EQ(Application::Current().targetFrameRate, 30);
  EXPECT_EQ(Quality::Names()[Quality::Level()], "High");
  EXPECT_TRUE(Decide(R"("_lowFidelityQuality": "Low")"));
  EXPECT_EQ(Quality::Names()[Quality::Level()], "Low");
}

TEST_F(FidelityTest, ObjectsSimplifyThemselvesOnlyInLowFidelity) {
  for (const bool isLow : {false, true}) {
    // No score is below a threshold of 0, so the forced flag alone decides.
    Decide(Format(R"("_lowFidelityThreshold": 0, "_isForceLowFidelity": {})",
                  isLow ? "true" : "false"));
    // The null entry in the list must do no harm. Extra names no components, so its whole object
    // is switched off instead.
    const auto object = Spawn(R"({
      "DeactivateOnLowFidelity": {"_components": [".:ScalePopper", null]}, "ScalePopper": {},
      "SwapObjectOnLowFidelity": {"originalGO": "Rich", "lowFiGO": "Plain"},
      "children": [{"name": "Rich"}, {"name": "Plain", "active": false},
                   {"name": "Extra", "DeactivateOnLowFidelity": {}}]})");
    std::string active;
    for (const auto& child : object->GetTransform().Children()) {
      if (child->Owner().IsActive()) active += child->Name();
    }
    EXPECT_EQ(active, isLow ? "Plain" : "RichExtra");
    // Index 2 is the ScalePopper, after the transform and the component that lists it. It must be
    // enabled exactly when fidelity is not low.
    EXPECT_NE(object->Components()[2]->IsEnabled(), isLow);
  }
}

TEST_F(FidelityTest, MaterialsAreSwappedAndOneWithoutARowIsKept) {
  for (const char* name : {"a", "b", "x", "y"}) {
    WriteContent(Format("{}.json", name), R"({"template": "materials/prop.json"})");
  }
  // The table has a row for a but none for b.
  WriteContent("resources/LowFidelityMaterialLookUp.json",
               R"({"type": "LowFidelityMaterialLookUp", "_rows": [["a.json", "x.json"]]})");
  Decide(R"("_isForceLowFidelity": true)");
  // The expected letters are the parent's material and then the child's. A given material replaces
  // the parent's, and the child's too if children are affected. A specific normal material limits
  // the swap to renderers that use it, so a stays and b becomes y. With no material given the
  // table decides: a becomes x, and b, having no row, is kept.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("_lowFiMaterial": "y.json")", "yb"},
      {R"("_affectChildren": true, "_lowFiMaterial": "y.json")", "yy"},
      {R"("_affectChildren": true, "_lowFiMaterial": "y.json", "_specificNormalMaterial": "b.json")",
       "ay"},
      {R"("_affectChildren": true)", "xb"},
      {R"("_affectChildren": true, "_specificNormalMaterial": "b.json")", "ab"}};
  for (const auto& [settings, expected] : cases) {
    const auto object = Spawn(Format(R"({{
      "MeshRenderer": {{"material": "a.json"}}, "LowFidelityMaterialSwap": {{{}}},
      "children": [{{"name": "B", "active": false, "MeshRenderer": {{"material": "b.json"}}}}]}})",
                                     settings));
    std::string names;
    // The child is inactive, so it has to be asked for with true.
    for (const auto& renderer : object->GetComponentsInChildren<Renderer>(true)) {
      names += renderer->SharedMaterial()->Name();
    }
    EXPECT_EQ(names, expected) << settings;
  }
}

}  // namespace
}  // namespace sandfin
