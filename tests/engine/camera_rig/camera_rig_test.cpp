/*
 * Moves a target and switches between two virtual cameras, then checks how the real camera
 * follows. SetUp builds one scene for every test, and Far is live at first through its priority of
 * 1, so a test begins with the view at rest at Far's offset. The tests then disturb the shark, the
 * priorities or the noise and measure the view.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/render/camera.h"
#include "support/motion.h"

namespace sandfin {
namespace {

struct CameraRigTest : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    Start();
    Transform& root = Spawn(R"({"children": [
      {"name": "Main", "Camera": {"fieldOfView": 40}, "CameraRig": {"blends": [["", "Near", 0.5]]}},
      {"name": "Far", "VirtualCamera": {"priority": 1, "follow": "#Shark", "lookAt": "#Shark"},
       "CameraNoise": {"profile": "data/noise/shake.json"}},
      {"name": "Near", "VirtualCamera": {"follow": "#Shark", "lookAt": "#Shark",
                                         "offset": [6, 4, 0], "fieldOfView": 60}},
      {"name": "Shark"}]})")
                          ->GetTransform();
    view = root.Child(0);
    far = root.Child(1).GetComponent<VirtualCamera>();
    near = root.Child(2).GetComponent<VirtualCamera>();
    shark = root.Child(3);
    Frames();
  }

  /// The longest way that the view goes in one frame.
  float LongestStep(double seconds) {
    float longest = 0;
    // Measuring frame by frame catches a jump that a comparison of start and end would miss.
    for (int frame = 0; frame < seconds / kStep; ++frame) {
      const Vec3 before = view->Position();
      Frames();
      longest = std::max(longest, glm::distance(before, view->Position()));
    }
    return longest;
  }

  Ref<Transform> view, shark;
  Ref<VirtualCamera> far, near;
};

TEST_F(CameraRigTest, TrailsItsTargetAlikeAtEveryFrameRate) {
  EXPECT_THAT(view->Position(), IsNear(far->offset));
  for (const int rate : {30, 60, 144}) {
    const Vec3 start = view->Position();
    // The shark goes 10 units a second for half a second, so 5 units, and the view covers about
    // 2.285 of them whatever the step.
    PlayAt(rate, 0.5,
           [&](float step) { shark->SetPosition(shark->Position() + kRight * 10.0F * step); });
    EXPECT_NEAR(view->Position().x - start.x, 2.285, 0.01) << rate;
    EXPECT_THAT(view->Forward(), IsNear(Normalized(-far->offset)));
    // The view has to catch up before the next rate takes its start from it.
    Seconds(3);
  }
}

TEST_F(CameraRigTest, BlendsByPriorityAndSurvivesInterruptionsWithoutAJump) {
  near->priority = 2;
  EXPECT_LT(LongestStep(0.25), 1.3);
  // A quarter second is half of the 0.5 second blend, so the field of view is halfway from 40 to
  // 60.
  EXPECT_NEAR(view->GetComponent<Camera>()->fieldOfView, 50, 1);
  EXPECT_NEAR(view->Right().y, 0, 1e-3);
  // Near goes away in mid-blend, so the way back starts from a view between the two cameras.
  Destroy(near->Owner());
  EXPECT_LT(LongestStep(1.2), 1.3);
  EXPECT_THAT(view->Position(), IsNear(far->offset));
  EXPECT_EQ(view->GetComponent<Camera>()->fieldOfView, 40);
}

TEST_F(CameraRigTest, AShakeMovesTheViewAndLeavesNoTrace) {
  const Ref<CameraNoise> noise = far->GetComponent<CameraNoise>();
  noise->amplitudeGain = 4;
  noise->frequencyGain = 10;
  EXPECT_THAT(LongestStep(1), testing::AllOf(testing::Gt(0.05), testing::Lt(0.6)));
  noise->amplitudeGain = 0;
  Seconds(0.5);
  EXPECT_THAT(view->Position(), IsNear(far->offset));
}

}  // namespace
}  // namespace sandfin
