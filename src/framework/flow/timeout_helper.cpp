#include "framework/flow/timeout_helper.h"

#include "framework/flow/simple_integer_id_generator.h"
#include "framework/flow/static_frame_messages.h"
#include "framework/pools/object_pool.h"

namespace sandfin::TimeoutHelper {
namespace {

constexpr int kPoolSize = 16;

struct Timer {
  int _timerID = -1;
  float _secondsRemaining = 0;
  DOnTimedOut _onTimedOut;
};

ObjectPool<std::shared_ptr<Timer>> _timerPool(kPoolSize, EObjectPoolGrowType::GROW_BY_ORIG,
                                              [] { return std::make_shared<Timer>(); });
SimpleIntegerIdGenerator _timerIDs;

void UpdateTimers(float dt) {
  // A copy of the list, since a callback may start a timer.
  for (const std::shared_ptr<Timer>& timer : std::list(_timerPool.ActiveList())) {
    timer->_secondsRemaining -= dt;
    if (timer->_secondsRemaining > 0) continue;
    const Timer ended = std::exchange(*timer, {});
    _timerPool.Free(timer);
    if (ended._onTimedOut) ended._onTimedOut(ended._timerID);
  }
}

}  // namespace

void Init() {
  StaticFrameMessages::_OnUpdate.Subscribe([] { UpdateTimers(Time::Delta(Clock::Real)); });
}

int StartTimer(float seconds, DOnTimedOut onTimedOut) {
  const int id = _timerIDs._pNew();
  *_timerPool.Allocate() = {id, seconds, std::move(onTimedOut)};
  return id;
}

}  // namespace sandfin::TimeoutHelper
