/*
 * Plays particle systems and checks how many particles live, where they are and when the system
 * reports its end. StopCounter sits on the same object as the system and counts the reports.
 * Counts follow from rate, lifetime and limit, and positions from moving the object or pushing the
 * particles. Time must be played between these steps, since the particles age with the frames.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace sandfin {
namespace {

using ParticleSystemTest = EngineTest;

struct StopCounter : Component, ParticleStopListener {
  void OnParticleSystemStopped() override { ++stops; }

  int stops = 0;
};

TEST_F(ParticleSystemTest, ABurstStartsWhereItWasPlacedAndEndsOnceAfterItsChildren) {
  // Must come before the spawn, whose JSON names the type.
  RegisterTypes<StopCounter>();
  const auto effect = Spawn(R"({"StopCounter": {},
      "ParticleSystem": {"loop": false, "duration": 0.1, "rate": 0, "bursts": [[0, 7]], "lifetime": 0.5},
      "children": [{"name": "Slow", "ParticleSystem": {"loop": false, "lifetime": 1}}]})");
  const auto system = effect->GetComponent<ParticleSystem>();
  // A copy of the game's random sequence. If the particles drew from the original, the two would
  // differ at the end.
  RandomSequence rules = Random();
  for (int use = 1; use <= 2; ++use) {
    effect->GetTransform().SetPosition({100 * use, 0, 0});
    Frames(2);
    ASSERT_EQ(system->Particles().size(), 7);
    EXPECT_NEAR(system->Particles()[0].position.x, 100 * use, 1);
    Seconds(1.5);
    // The burst itself is gone after about half a second, but the child still has live particles,
    // so the stop of this use is not reported yet.
    EXPECT_EQ(effect->GetComponent<StopCounter>()->stops, use - 1);
    Seconds(1.5);
    EXPECT_EQ(effect->GetComponent<StopCounter>()->stops, use);
    // Switching off and on starts the effect anew, and the second round must burst at 200 and
    // report one more stop.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  EXPECT_EQ(Random().Value(), rules.Value()) << "particles leave the game's numbers alone";
}

TEST_F(ParticleSystemTest, StoppingKeepsTheLiveParticlesWhichCanBePushed) {
  const auto cloud =
      Spawn(R"({"ParticleSystem": {"rate": 20, "lifetime": 5, "speed": 0, "prewarm": true,
                                   "maxParticles": 30}})")
          ->GetComponent<ParticleSystem>();
  Frames();
  // A rate of 20 over 5 seconds would give 100 particles, so the limit of 30 decides. Prewarming
  // makes the cloud full after a single frame.
  EXPECT_THAT(cloud->Particles().size(), testing::AllOf(testing::Gt(25), testing::Le(30)));
  cloud->Clear();
  // 0.52 seconds at 20 a second give 10 particles. With no speed of their own, the push of 10
  // carries them 10 units in the next second.
  Seconds(0.52);
  cloud->Stop();
  for (Particle& particle : cloud->Particles()) particle.velocity += kRight * 10.F;
  Seconds(1);
  EXPECT_NEAR(cloud->Particles().size(), 10, 1);
  EXPECT_NEAR(cloud->Particles()[0].position.x, 10, 0.5F);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheirObject) {
  for (const bool worldSpace : {true, false}) {
    const Ref<ParticleSystem> system = Add<ParticleSystem>();
    system->worldSpace = worldSpace;
    system->Emit(1);
    // The particle was emitted at the origin. In world space it stays there, and otherwise it is
    // drawn at 50 with its object.
    system->GetTransform().SetPosition({50, 0, 0});
    Geometry quads;
    system->AppendQuads(quads, kNoRotation);
    EXPECT_NEAR(quads.vertices.at(0).position.x, worldSpace ? 0 : 50, 1);
  }
}

}  // namespace
}  // namespace sandfin
