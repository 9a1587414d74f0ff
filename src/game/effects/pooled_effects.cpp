/*
 * Effects that end their own use: the ring when its growth completes, the score when its rise
 * completes, the timed item when its countdown runs out. Allocation starts the tween or the timer,
 * and returning kills the tweens on the transform, so that none runs on into the next use.
 */
#include "game/effects/pooled_effects.h"

#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"

namespace sandfin {

void PooledEffect::ReturnToPool() {
  if (_pool) _pool->ReturnToPool(Owner());
}

void PooledEffect::OnReturnToPool() { Tweens::Kill(GetTransform()); }

void ElectricalSignal::OnAllocatedFromPool() {
  const Ref<Player> shark = GameManager::_pPlayer();
  // Without a player the ring has neither a centre nor a size, so it goes straight back.
  if (!shark) return ReturnToPool();
  GetTransform().SetPosition(shark->GetTransform().Position());
  Tweens::Scale(GetTransform(), Vec3(shark->_pAttackDist()), 1)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] { ReturnToPool(); });
}

void ElectricalSignal::OnReturnToPool() {
  PooledEffect::OnReturnToPool();
  // The tween leaves the scale at the attack distance, and the next use has to grow from 1 again.
  GetTransform().SetLocalScale(Vec3(1));
}

void CheckPointScore::Describe(Type<CheckPointScore>& type) {
  type.Field("_scoreText", &CheckPointScore::_scoreText);
}

void CheckPointScore::Configure(int score) {
  if (_scoreText) _scoreText->SetText(Format("+{0}", score));
}

void CheckPointScore::OnAllocatedFromPool() {
  Tweens::Move(GetTransform(), GetTransform().Position() + kUp * 10.0F, 2).OnComplete(this, [this] {
    ReturnToPool();
  });
}

namespace Pooling {

void ObjectPoolItem::Describe(Type<ObjectPoolItem>& type) {
  type.Field("_lifeTime", &ObjectPoolItem::_lifeTime);
}

void ObjectPoolItem::OnFrame() {
  if (_lifeTime == 0) return;
  _lifeTimer -= Time::Delta();
  if (_lifeTimer > 0) return;
  if (_pool) return ReturnToPool();
  // An item without a pool has nowhere to return to.
  Destroy(Owner());
}

}  // namespace Pooling
}  // namespace sandfin
