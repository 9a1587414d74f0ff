#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace sandfin::FoW {

class FogOfWarThreadPool;

/// Its owner keeps it alive until the pool has finished or stopped.
class FogOfWarThreadTask {
 public:
  virtual ~FogOfWarThreadTask() = default;
  virtual void Run() = 0;
};

enum class FogOfWarThreadState { Running = 0, Stopping = 1, Stopped = 2 };

/// One worker. Destroying it waits for the task in its hands.
class FogOfWarThread {
 public:
  explicit FogOfWarThread(FogOfWarThreadPool& pool) : threadPool(pool) {}
  ~FogOfWarThread();

  /// Starts the thread with its first task; the later ones come from the pool.
  void Run(FogOfWarThreadTask& first);
  void Stop();
  bool isWaiting() const { return task == nullptr; }

  std::atomic<FogOfWarThreadState> state = FogOfWarThreadState::Running;

 private:
  void Work();

  FogOfWarThreadPool& threadPool;
  std::atomic<FogOfWarThreadTask*> task = nullptr;
  std::thread _thread;
};

/// Runs tasks on workers, in no fixed order. The public calls are for the main thread.
class FogOfWarThreadPool {
 public:
  /// An idle worker looks for work, and for a request to stop, at least this often.
  static constexpr std::chrono::milliseconds sleepTime{1};

  ~FogOfWarThreadPool() { StopAllThreads(); }

  void Run(FogOfWarThreadTask& task);

  /// When true, all that the tasks wrote can be read.
  bool hasAllFinished() const;
  void WaitUntilFinished() const;

  /// Retires the workers beyond `maxThreads`, and forgets those that have stopped.
  void Clean();

  /// Drops the queued tasks, and waits for the running ones.
  void StopAllThreads();

  int ThreadCount() const { return static_cast<int>(_threads.size()); }

  int maxThreads = 2;

 private:
  friend class FogOfWarThread;

  /// The newest task, or none after `sleepTime`.
  FogOfWarThreadTask* RequestNewTask();
  void OnTaskFinished();

  mutable std::mutex _lock;  ///< Guards the queue and the count.
  std::condition_variable _queued;
  mutable std::condition_variable _finished;
  std::vector<FogOfWarThreadTask*> _taskQueue;
  std::size_t _unfinishedTasks = 0;  ///< Queued or in a worker's hands.
  std::list<FogOfWarThread> _threads;
};

}  // namespace sandfin::FoW
