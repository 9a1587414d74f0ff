#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace sandfin {

/// Polls jobs once a frame, starting each when its dependencies have finished. Jobs and owners are
/// `Object`s.
class JobManager {
 public:
  enum class EJobState { NULL_, WAITING_TO_START, RUNNING, WAITING_TO_FINISH, FINISHED };

  class IJob {
   public:
    virtual ~IJob() = default;
    virtual std::string _pName() const = 0;

    /// A job that answers false is asked again in the next frame.
    virtual bool Start() = 0;
    virtual void Update() = 0;
    virtual bool _pIsFinished() const = 0;
  };

  class IOwner {
   public:
    virtual ~IOwner() = default;
    virtual std::string _pName() const = 0;
    virtual bool _pCanStartJobs() const = 0;
  };

  explicit JobManager(Ref<IOwner> owner = nullptr) : _owner(owner) {}

  void RegisterJob(Ref<IJob> job, bool enable);
  void UnregisterJob(Ref<IJob> job);
  void EnableJob(Ref<IJob> job);

  /// A dependency that is not registered yet holds the job back until it is enabled and finishes.
  void AddDependency(Ref<IJob> job, Ref<IJob> dep);
  void RemoveDependency(Ref<IJob> job, Ref<IJob> dep);

  void Update();
  bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }

  Event<Ref<IJob>> _pOnJobStarting;
  Event<Ref<IJob>> _pOnJobStarted;
  Event<Ref<IJob>> _pOnJobFinished;
  Event<> _pOnAllJobsFinished;

 private:
  struct JobData {
    bool IsUnfinished() const { return _job && _state != EJobState::FINISHED; }
    bool _pHasUnfinishedDependencies() const;

    Ref<IJob> _job;  ///< None once it is unregistered or destroyed.
    EJobState _state = EJobState::NULL_;
    std::vector<std::weak_ptr<JobData>> _dependencies;
  };

  std::shared_ptr<JobData> Find(Ref<IJob> job) const;
  void UpdateJob(JobData& data);
  void TryStart(JobData& data);
  void TryFinish(JobData& data);

  Ref<IOwner> _owner;
  std::vector<std::shared_ptr<JobData>> _jobs;
  int _numUnfinishedJobs = 0;
};

}  // namespace sandfin
