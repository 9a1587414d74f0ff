#pragma once

#include <optional>
#include <vector>

#include "framework/legacy_startup/initialisation_object.h"
#include "framework/singletons/component_singleton.h"

namespace sandfin {

/// Runs every `InitialisationObject` as a job, from its own first frame on.
class InitialisationFacade : public TervaneComponentSingleton<InitialisationFacade>,
                             public JobManager::IOwner {
 public:
  static void Describe(Type<InitialisationFacade>& type);

  /// Progress messages are switched off.
  static void Log(std::string_view /*message*/, Ref<Object> /*context*/ = nullptr) {}

  /// A repeated call picks up the dependencies that were added since.
  void addToQueue(Ref<InitialisationObject> obj);
  void removeFromQueue(Ref<InitialisationObject> obj);

  bool _pHasFinished() const { return !_jobManager || _jobManager->_pHasAllJobsFinished(); }

  std::string _pName() const override { return "InitialisationFacade"; }
  bool _pCanStartJobs() const override { return _queueStartTime > 0; }

  /// Raised when the last unfinished job ends, and then emptied.
  Event<> _pOnFinished;

 private:
  void OnInitialise() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OrderByNumberPrefix();

  bool _orderByNumberPrefix = false;
  double _queueStartTime = 0;
  std::optional<JobManager> _jobManager;
  std::vector<Ref<InitialisationObject>> _objects;
};

}  // namespace sandfin
