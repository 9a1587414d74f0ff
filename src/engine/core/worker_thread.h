#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sandfin {

/// A thread that does its owner's work one job at a time. It asks `next` for each job under the
/// owner's lock, telling it whether it is to stop, and runs the job without the lock. When `next`
/// gives none, the thread ends if it is to stop, and otherwise waits to be woken. After a job it
/// asks again at once or, given a `pass`, once it is woken or the pass is over.
class WorkerThread {
 public:
  using Job = std::function<void()>;

  WorkerThread(std::mutex& lock, std::function<Job(bool isStopping)> next,
               std::chrono::milliseconds pass = {})
      : _lock(lock), _next(std::move(next)), _pass(pass) {}
  ~WorkerThread() { Stop(); }

  /// Makes the change under the lock and wakes the thread, which it first starts where there is
  /// none, unless `starts` is false.
  void Wake(const std::function<void()>& change, bool starts = true);

  /// Has the thread stop, once `next` gives no more, and waits for it; then makes the change under
  /// the lock. The next `Wake` starts a new thread.
  void Stop(const std::function<void()>& change = {});

 private:
  void Work();

  std::mutex& _lock;  ///< Also guards the two flags.
  std::function<Job(bool)> _next;
  std::chrono::milliseconds _pass;
  std::condition_variable _woken;
  bool _isWoken = false;
  bool _isStopping = false;
  std::thread _thread;
};

/// Takes the first of the queue out of it.
template <class Item>
Item TakeFirst(std::deque<Item>& queue) {
  Item first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace sandfin
