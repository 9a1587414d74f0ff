/*
 * Plays tweens and sequences from one list of running motions. Each frame AdvanceAll passes a new
 * elapsed time to PlayTo, and Show turns it into a loop and a share of that loop. A motion with
 * `begin` then calls its setter, while a sequence shows its steps at times counted from their own
 * starts. Motions that are over stay listed until AdvanceAll releases them.
 */
#include "engine/animation/motion.h"

#include "engine/core/log.h"

namespace sandfin {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Summed frame times fall a hair short of the seconds that they stand for.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<Motion>> motions;

}  // namespace

std::shared_ptr<Motion> Motion::Start() { return motions.emplace_back(std::make_shared<Motion>()); }

std::vector<std::shared_ptr<Motion>> Motion::Playing() {
  std::vector<std::shared_ptr<Motion>> playing;
  std::ranges::copy_if(motions, std::back_inserter(playing),
                       [](const auto& motion) { return !motion->isOver && !motion->isStep; });
  return playing;
}

void Motion::AdvanceAll() {
  // Walks a copy, since a callback may start motions and so grow the list.
  for (const auto& motion : Playing()) {
    motion->PlayTo(motion->_elapsed + Time::Delta(motion->clock), Callbacks::Run);
  }
  for (auto& motion : std::exchange(motions, {})) {
    if (motion->isOver) motion->Release();
    // A step leaves this list without being released, since its sequence holds and plays it.
    if (!motion->isOver && !motion->isStep) motions.push_back(std::move(motion));
  }
}

void Motion::DropAll() {
  for (const auto& motion : std::exchange(motions, {})) {
    motion->Kill();
    motion->Release();
  }
}

double Motion::TotalSeconds() const {
  // The delay counts once: 0.5 and three loops of 2 seconds make 6.5.
  return loops == Tween::kForever ? kEndless : delay + static_cast<double>(seconds) * loops;
}

bool Motion::Drives(ObjectId object) const {
  return target.Id() == object ||
         std::ranges::any_of(steps, [&](const Step& s) { return s.motion->Drives(object); });
}

bool Motion::HasLostTarget() const {
  return (begin && !target) ||
         std::ranges::any_of(steps, [](const Step& s) { return s.motion->HasLostTarget(); });
}

void Motion::PlayTo(double time, Callbacks callbacks) {
  if (isOver) return;
  if (HasLostTarget()) return Kill();
  _elapsed = time;
  try {
    if (!Show(time, callbacks) || isOver) return;
    // Killed first, so that `onComplete` already finds the motion over.
    Kill();
    if (onComplete && callbacks == Callbacks::Run) std::exchange(onComplete, nullptr)();
  } catch (...) {
    Kill();
    Log::Exception(std::current_exception(), "Tween");
  }
}

bool Motion::Show(double time, Callbacks callbacks) {
  if (time + kTolerance < delay) return false;
  const bool isEnd = time + kTolerance >= TotalSeconds();
  const double passes = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
  // With a delay of 0.5 and 2 seconds a loop, time 3.5 is 1.5 passes: loop 1, share 0.5. The end
  // is pinned to the last loop at share 1, where floor would begin another.
  const double loop = isEnd ? loops - 1 : std::floor(passes);
  const double share = isEnd ? 1 : passes - loop;

  if (begin) {
    if (!_set) _set = begin();
    const bool isBackwards = loopStyle == LoopStyle::Yoyo && std::fmod(loop, 2) == 1;
    _set(Eased(ease, static_cast<float>(isBackwards ? 1 - share : share)));
    return isEnd;
  }
  // On a new loop the steps first run to their end, so that those left over still finish and call
  // back, and then rewind.
  if (std::exchange(_loop, loop) != loop) {
    ShowSteps(kEndless, callbacks);
    if (!isOver) Rewind();
  }
  ShowSteps(isEnd ? kEndless : share * seconds, callbacks);
  return isEnd;
}

void Motion::ShowSteps(double time, Callbacks callbacks) {
  // By index, and testing anew each time, since a callback may extend or end the sequence.
  for (std::size_t i = 0; i < steps.size() && !isOver; ++i) {
    const std::shared_ptr<Motion> step = steps[i].motion;
    // PlayTo has tested the targets, but a callback of an earlier step may have destroyed one
    // since.
    if (steps[i].isDone || step->HasLostTarget()) continue;
    if (!step->Show(time - steps[i].start, callbacks)) continue;
    steps[i].isDone = true;
    if (step->onComplete && callbacks == Callbacks::Run) step->onComplete();
  }
}

void Motion::Rewind() {
  // Goes backwards, so that where steps drive the same value, the start of the earliest is what
  // remains.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    step->isDone = false;
    step->motion->_loop = 0;
    step->motion->Rewind();
  }
  if (_set && target) _set(0);
}

void Motion::Kill() {
  isOver = true;
  for (const Step& step : steps) step.motion->Kill();
}

void Motion::Release() {
  for (const Step& step : std::exchange(steps, {})) step.motion->Release();
  begin = nullptr;
  onComplete = nullptr;
  _set = nullptr;
}

}  // namespace sandfin
