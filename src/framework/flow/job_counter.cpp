#include "framework/flow/job_counter.h"

#include <utility>

namespace sandfin {

void JobCounter::BeginJob(Callback onEnd) {
  if (onEnd) _onNextEnd.push_back(std::move(onEnd));
  ++_count;
}

void JobCounter::EndJob() {
  if (_count == 0 || --_count > 0) return;
  // Copied first, since a callback may destroy the counter.
  const Callback onEnd = _onEnd;
  for (const Callback& callback : std::exchange(_onNextEnd, {})) callback();
  if (onEnd) onEnd();
}

}  // namespace sandfin
