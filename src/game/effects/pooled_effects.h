#pragma once

#include "engine/particles/particle_system.h"
#include "framework/pools/template_pool.h"

namespace sandfin {

class Text;

/// An effect that knows its pool, and returns there by itself.
class PooledEffect : public Component, public TemplatePool::IPoolCallbacks {
 public:
  /// Does nothing for one that was placed by hand.
  void ReturnToPool();

  void OnInstantiated(Ref<TemplatePool> pool) override { _pool = pool; }
  void OnReturnToPool() override;

 protected:
  Ref<TemplatePool> _pool;
};

/// The ring of the shark's electric sense, which grows to the reach of its attack.
class ElectricalSignal : public PooledEffect {
  void OnAllocatedFromPool() override;
  void OnReturnToPool() override;
};

/// The score that floats up from a checkpoint.
class CheckPointScore : public PooledEffect {
 public:
  static void Describe(Type<CheckPointScore>& type);

  void Configure(int score);

 private:
  void OnAllocatedFromPool() override;

  Ref<Text> _scoreText;
};

namespace Pooling {

/// Returns after its lifetime, or when its particles have stopped.
class ObjectPoolItem : public PooledEffect, public ParticleStopListener {
 public:
  static void Describe(Type<ObjectPoolItem>& type);

 private:
  void OnCreate() override { _lifeTimer = _lifeTime; }
  void OnAllocatedFromPool() override { _lifeTimer = _lifeTime; }
  void OnParticleSystemStopped() override { ReturnToPool(); }
  void OnFrame() override;

  float _lifeTime = 0;  ///< At 0 there is no limit.
  float _lifeTimer = 0;
};

}  // namespace Pooling
}  // namespace sandfin
