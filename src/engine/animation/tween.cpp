/*
 * Applies calls on tween handles to the shared motion behind them. Settings go straight to that
 * motion, while killing and completing first climb to the outermost sequence, so a call on one
 * step ends the whole. A sequence is itself a motion that grows: joining puts a step at the last
 * append point, and appending first moves that point to the current end.
 */
#include "engine/animation/tween.h"

#include "engine/animation/motion.h"

namespace sandfin {
namespace {

/// The outermost sequence that holds the motion, or else the motion itself.
std::shared_ptr<Motion> Whole(std::shared_ptr<Motion> motion) {
  while (const auto sequence = motion->sequence.lock()) motion = sequence;
  return motion;
}

void AddStep(const std::shared_ptr<Motion>& sequence, const std::shared_ptr<Motion>& step) {
  if (!step || step->isOver) return;
  // The last test keeps out cycles: a sequence added to itself or to one of its own steps would
  // make the climb in `Whole` endless.
  if (step->loops == Tween::kForever || step->isStep || step == Whole(sequence)) {
    throw std::invalid_argument("A step of a sequence must end, and belong to nothing else.");
  }
  step->isStep = true;
  step->sequence = sequence;
  sequence->steps.push_back({sequence->lastAppendedAt, step});
  const float end = sequence->lastAppendedAt + static_cast<float>(step->TotalSeconds());
  // A joined step may end early: after one of 2 seconds, joining one of 0.5 leaves the length at
  // 2, where the next append starts.
  sequence->seconds = std::max(sequence->seconds, end);
  if (sequence->isOver) step->Kill();
}

std::vector<Tween> TweensOf(const Ref<Object>& target) {
  std::vector<Tween> found;
  for (const auto& motion : Motion::Playing()) {
    if (target && motion->Drives(target.Id())) found.emplace_back(motion);
  }
  return found;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (_motion) _motion->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_motion) _motion->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
  if (!_motion) return *this;
  // A negative count is endless, and 0 plays once.
  _motion->loops = count < 0 ? kForever : std::max(count, 1);
  _motion->loopStyle = style;
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (_motion) _motion->clock = clock;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (IsRunning()) _motion->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
  // The handle is taken now, so the owner must not be null here; whether it still lives is asked
  // only at completion.
  return OnComplete([owner = owner->Handle(), callback = std::move(callback)] {
    if (owner.IsAlive()) callback();
  });
}

bool Tween::IsRunning() const { return _motion && !_motion->isOver && !_motion->HasLostTarget(); }

void Tween::Kill() const {
  if (_motion) Whole(_motion)->Kill();
}

void Tween::Complete(Callbacks callbacks) const {
  if (!_motion) return;
  const std::shared_ptr<Motion> whole = Whole(_motion);
  if (whole->loops != kForever) whole->PlayTo(whole->TotalSeconds(), callbacks);
}

Wait Tween::operator co_await() const {
  // The captured copy shares the motion, which so outlives the caller's own handle while something
  // waits.
  return WaitWhile([tween = *this] { return tween.IsRunning(); });
}

Sequence::Sequence() : Tween(Motion::Start()) {}

Sequence Sequence::Append(Tween step) const {
  _motion->lastAppendedAt = _motion->seconds;
  return Join(std::move(step));
}

Sequence Sequence::Join(Tween step) const {
  AddStep(_motion, step._motion);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // An empty sequence has no length of its own, so its delay alone makes the gap.
  return Append(Sequence().SetDelay(seconds));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return Append(Sequence().OnComplete(std::move(callback)));
}

Tween Tweens::Custom(Ref<Object> target, float seconds, std::function<Setter()> begin) {
  const std::shared_ptr<Motion> motion = Motion::Start();
  motion->target = target;
  motion->seconds = seconds > 0 ? seconds : 0;
  motion->begin = std::move(begin);
  return Tween(motion);
}

void Tweens::Kill(Ref<Object> target) {
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Tweens::Complete(Ref<Object> target, Callbacks callbacks) {
  for (const Tween& tween : TweensOf(target)) tween.Complete(callbacks);
}

void Tweens::CompleteAll() {
  for (const auto& motion : Motion::Playing()) Tween(motion).Complete();
}

}  // namespace sandfin
