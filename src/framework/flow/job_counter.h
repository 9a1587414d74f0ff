#pragma once

#include <functional>
#include <vector>

namespace sandfin {

/// Counts outstanding jobs, and calls back whenever the count returns to zero.
class JobCounter {
 public:
  using Callback = std::function<void()>;

  explicit JobCounter(Callback onEnd = {}) : _onEnd(std::move(onEnd)) {}

  /// The callback runs once, at the next return to zero and before the constructor's.
  void BeginJob(Callback onEnd = {});
  void EndJob();
  bool _pHasJobs() const { return _count > 0; }

 private:
  int _count = 0;
  Callback _onEnd;
  std::vector<Callback> _onNextEnd;
};

}  // namespace sandfin
