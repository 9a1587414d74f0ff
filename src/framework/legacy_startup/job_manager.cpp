/*
 * Moves jobs through their states in one `Update` a frame, which also recounts the unfinished
 * ones. Calls from jobs and event handlers may change the list meanwhile, so unregistering only
 * clears `_job`, and the entry itself goes at the start of the next update. Dependencies are weak
 * pointers to entries, so one that has gone holds nobody back.
 */
#include "framework/legacy_startup/job_manager.h"

namespace sandfin {

using enum JobManager::EJobState;

bool JobManager::JobData::_pHasUnfinishedDependencies() const {
  return std::ranges::any_of(_dependencies, [](const std::weak_ptr<JobData>& dependency) {
    return !dependency.expired() && dependency.lock()->IsUnfinished();
  });
}

void JobManager::RegisterJob(Ref<IJob> job, bool enable) {
  if (job && !Find(job)) _jobs.emplace_back(std::make_shared<JobData>())->_job = job;
  if (enable) EnableJob(job);
}

void JobManager::UnregisterJob(Ref<IJob> job) {
  // The entry stays until the next update, which may be walking the list right now.
  if (const auto data = Find(job)) data->_job = nullptr;
}

void JobManager::EnableJob(Ref<IJob> job) {
  const auto data = Find(job);
  // Only a job still in `NULL_` passes, so a second call neither restarts it nor counts it twice.
  if (!data || data->_state != NULL_) return;
  data->_state = WAITING_TO_START;
  ++_numUnfinishedJobs;
}

void JobManager::AddDependency(Ref<IJob> job, Ref<IJob> dep) {
  const auto data = Find(job);
  if (!data || !dep) return;
  RegisterJob(dep, false);
  RemoveDependency(job, dep);
  data->_dependencies.push_back(Find(dep));
}

void JobManager::RemoveDependency(Ref<IJob> job, Ref<IJob> dep) {
  const auto data = Find(job);
  if (!data) return;
  std::erase_if(data->_dependencies,
                [removed = Find(dep)](const auto& listed) { return listed.lock() == removed; });
}

void JobManager::Update() {
  std::erase_if(_jobs, [](const std::shared_ptr<JobData>& data) { return !data->_job; });
  const bool hadUnfinishedJobs = _numUnfinishedJobs > 0;
  int unfinished = 0;
  // By index, since a job may register another.
  for (std::size_t i = 0; i < _jobs.size(); ++i) {
    // The reference survives a growing `_jobs`, because the vector moves only the shared pointers.
    JobData& data = *_jobs[i];
    // List order matters: if B depends on A, the order A, B can finish both in one update, while
    // B, A leaves B until the next.
    if (data.IsUnfinished()) UpdateJob(data);
    if (data.IsUnfinished()) ++unfinished;
  }
  _numUnfinishedJobs = unfinished;
  if (hadUnfinishedJobs && unfinished == 0) _pOnAllJobsFinished.Raise();
}

std::shared_ptr<JobManager::JobData> JobManager::Find(Ref<IJob> job) const {
  const auto found = std::ranges::find(_jobs, job, &JobData::_job);
  return job && found != _jobs.end() ? *found : nullptr;
}

void JobManager::UpdateJob(JobData& data) {
  // A call into a job or a handler may unregister the job, which then gets no more calls.
  const Ref<IJob> job = data._job;
  if (data._state == WAITING_TO_START) TryStart(data);
  if (data._job && data._state == RUNNING) job->Update();
  if (!data._job) return;
  if (data._state == WAITING_TO_FINISH || (data._state == RUNNING && job->_pIsFinished())) {
    TryFinish(data);
  }
}

void JobManager::TryStart(JobData& data) {
  if ((_owner && !_owner->_pCanStartJobs()) || data._pHasUnfinishedDependencies()) return;
  // Raised at every attempt, so a job whose `Start` answers false is announced again in the next
  // frame.
  _pOnJobStarting.Raise(data._job);
  if (!data._job || !data._job->Start()) return;
  data._state = RUNNING;
  _pOnJobStarted.Raise(data._job);
  if (data._job && data._job->_pIsFinished()) TryFinish(data);
}

void JobManager::TryFinish(JobData& data) {
  // A dependency added after the start can still be unfinished here. The job then waits without
  // further `Update` calls and is tried again each frame.
  data._state = data._pHasUnfinishedDependencies() ? WAITING_TO_FINISH : FINISHED;
  if (data._state == FINISHED) _pOnJobFinished.Raise(data._job);
}

}  // namespace sandfin
