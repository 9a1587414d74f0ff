/*
 * Runs one thread's jobs in a loop that shares its owner's mutex. `Wake` and `Stop` set their
 * flags under it and `Work` reads them there, so no call is lost between asking for a job and
 * going to sleep.
 */
#include "engine/core/worker_thread.h"

namespace sandfin {

void WorkerThread::Wake(const std::function<void()>& change, bool starts) {
  {
    const std::scoped_lock guard(_lock);
    change();
    _isWoken = true;
    if (starts && !_thread.joinable()) _thread = std::thread(&WorkerThread::Work, this);
  }
  _woken.notify_one();
}

void WorkerThread::Stop(const std::function<void()>& change) {
  {
    const std::scoped_lock guard(_lock);
    _isStopping = true;
  }
  _woken.notify_one();
  // Joined without the lock, which `Work` needs in order to finish.
  if (_thread.joinable()) _thread.join();
  const std::scoped_lock guard(_lock);
  if (change) change();
  _isStopping = false;
}

void WorkerThread::Work() {
  const auto isCalled = [this] { return _isStopping || _isWoken; };
  std::unique_lock guard(_lock);
  while (true) {
    // Cleared before `_next` is asked, so that a `Wake` during the job still cuts short the pass
    // after it.
    _isWoken = false;
    Job job = _next(_isStopping);
    if (!job) {
      if (_isStopping) return;
      _woken.wait(guard, isCalled);
      continue;
    }
    guard.unlock();
    job();
    // What it holds goes before the lock is taken again.
    job = nullptr;
    guard.lock();
    if (_pass.count() > 0) _woken.wait_for(guard, _pass, isCalled);
  }
}

}  // namespace sandfin
