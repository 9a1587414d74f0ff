/*
 * Gives each task to a new worker thread while there is room, and otherwise to a queue that
 * workers empty newest first. One lock guards the queue and the count of unfinished tasks; the
 * count rises before a task is handed over and falls after it has run. The list of workers has no
 * lock, so it belongs to the main thread.
 */
#include "game/fog/thread_pool.h"

#include "engine/core/log.h"

namespace sandfin::FoW {

FogOfWarThread::~FogOfWarThread() {
  Stop();
  if (_thread.joinable()) _thread.join();
}

void FogOfWarThread::Run(FogOfWarThreadTask& first) {
  if (_thread.joinable()) {
    return Log::Error("FogOfWarThread is trying to start task before another ends!");
  }
  task = &first;
  _thread = std::thread(&FogOfWarThread::Work, this);
}

void FogOfWarThread::Stop() {
  FogOfWarThreadState running = FogOfWarThreadState::Running;
  // Swaps only from Running, so that a worker that is already Stopped keeps the state that `Clean`
  // looks for.
  state.compare_exchange_strong(running, FogOfWarThreadState::Stopping);
}

void FogOfWarThread::Work() {
  // A task in hand is run even after a request to stop, as it still counts as unfinished.
  while (!isWaiting() || state == FogOfWarThreadState::Running) {
    if (isWaiting()) {
      task = threadPool.RequestNewTask();
      continue;
    }
    Guarded([this] { task.load()->Run(); });
    task = nullptr;
    threadPool.OnTaskFinished();
  }
  state = FogOfWarThreadState::Stopped;
}

void FogOfWarThreadPool::Run(FogOfWarThreadTask& task) {
  const bool needsWorker = ThreadCount() < maxThreads;
  {
    const std::scoped_lock guard(_lock);
    ++_unfinishedTasks;
    if (!needsWorker) _taskQueue.push_back(&task);
  }
  if (needsWorker) {
    _threads.emplace_back(*this).Run(task);
  } else {
    _queued.notify_one();
  }
}

FogOfWarThreadTask* FogOfWarThreadPool::RequestNewTask() {
  std::unique_lock guard(_lock);
  // `Stop` wakes nobody; the timeout brings an idle worker back to look at its state.
  if (!_queued.wait_for(guard, sleepTime, [this] { return !_taskQueue.empty(); })) return nullptr;
  FogOfWarThreadTask* newest = _taskQueue.back();
  _taskQueue.pop_back();
  return newest;
}

void FogOfWarThreadPool::OnTaskFinished() {
  const std::scoped_lock guard(_lock);
  if (--_unfinishedTasks == 0) _finished.notify_all();
}

bool FogOfWarThreadPool::hasAllFinished() const {
  const std::scoped_lock guard(_lock);
  return _unfinishedTasks == 0;
}

void FogOfWarThreadPool::WaitUntilFinished() const {
  std::unique_lock guard(_lock);
  _finished.wait(guard, [this] { return _unfinishedTasks == 0; });
}

void FogOfWarThreadPool::Clean() {
  _threads.remove_if(
      [](const FogOfWarThread& worker) { return worker.state == FogOfWarThreadState::Stopped; });
  int position = 0;
  for (FogOfWarThread& worker : _threads) {
    if (position++ >= maxThreads) worker.Stop();
  }
}

void FogOfWarThreadPool::StopAllThreads() {
  {
    const std::scoped_lock guard(_lock);
    // With five unfinished and three queued, two remain for their workers to count down. They need
    // the lock for that, so it is released before `clear` joins them.
    _unfinishedTasks -= _taskQueue.size();
    _taskQueue.clear();
  }
  for (FogOfWarThread& worker : _threads) worker.Stop();
  _threads.clear();
}

}  // namespace sandfin::FoW
