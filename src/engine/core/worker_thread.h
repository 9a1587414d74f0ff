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
  void Wake(const std::function<void()>& change, bool starts = true) {
    {
      const std::scoped_lock guard(_lock);
      change();
      _isWoken = true;
      if (starts && !_thread.joinable()) _thread = std::thread(&WorkerThread::Work, this);
    }
    _woken.notify_one();
  }

  /// Has the thread stop, once `next` gives no more, and waits for it; then makes the change under
  /// the lock. The next `Wake` starts a new thread.
  void Stop(const std::function<void()>& change = {}) {
    {
      const std::scoped_lock guard(_lock);
      _isStopping = true;
    }
    _woken.notify_one();
    if (_thread.joinable()) _thread.join();
    const std::scoped_lock guard(_lock);
    if (change) change();
    _isStopping = false;
  }

 private:
  void Work() {
    const auto isCalled = [this] { return _isStopping || _isWoken; };
    std::unique_lock guard(_lock);
    while (true) {
      _isWoken = false;
      if (Job job = _next(_isStopping)) {
        guard.unlock();
        job();
        job = nullptr;  // What it holds goes before the lock is taken again.
        guard.lock();
        if (_pass.count() > 0) _woken.wait_for(guard, _pass, isCalled);
      } else if (_isStopping) {
        return;
      } else {
        _woken.wait(guard, isCalled);
      }
    }
  }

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
