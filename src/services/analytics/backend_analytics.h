/*
 * Declares an analytics provider that pairs a log opened as "backend" with a flag and a queue of
 * deferred calls. Both belong to the object and are separate from the flag and queue in
 * TervaneAnalytics, so an early event can wait in two stages, one after the other.
 */
#pragma once

#include <deque>

#include "engine/online/analytics_log.h"
#include "engine/online/backend.h"
#include "services/analytics/analytics_provider.h"

namespace sandfin {

/// The backend's analytics, whose events carry named parameters. They wait in a queue until the
/// backend's dependency check has passed.
class BackendAnalytics final : public IAnalyticsProvider {
 public:
  void Initialize() override;
  void SendCustomEvent(const std::string& eventID, const std::optional<EventData>& eventData,
                       std::optional<float> floatValue) override;
  bool SendIAPEvent(const std::string& store, const std::string& currency, float amount,
                    const std::string& itemID, const std::string& category) override;
  bool TrackProgression(eTrackingProgress trackingProgress, const std::string& environment,
                        const std::string& stage, const std::optional<std::string>& strValue,
                        std::optional<float> floatValue) override;

 private:
  void OnDependenciesChecked(Backend::Status status);
  void LogEvent(const std::string& name, Json parameters);

  AnalyticsLog _log{"backend"};
  bool isInitialized = false;
  // An entry takes no arguments, so whatever it needs must be bound into it, and std::function
  // requires that to be copyable.
  std::deque<std::function<void()>> eventQueue;
};

}  // namespace sandfin
