/*
 * Queues actions from other threads until RunPosted runs them in the order they were posted.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace sandfin::MainThread {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

}  // namespace

bool IsCurrent() { return std::this_thread::get_id() == mainThread; }

void Post(std::function<void()> action) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(action));
}

void RunPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(postedMutex);
    // Taking the whole queue lets the actions run unlocked, so they may call Post; what they add
    // waits for the next call.
    due.swap(posted);
  }
  for (const auto& action : due) Guarded(action);
}

}  // namespace sandfin::MainThread
