/*
 * Lets the game report events without knowing which service receives them. `Initialize` returns no
 * result, so a provider that becomes ready later has to deal with earlier events itself, as
 * `BackendAnalytics` does with a queue.
 */
#pragma once

#include "services/analytics/tervane_analytics.h"

namespace sandfin {

/// One service that analytics events go to. A result tells whether it took the event.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual void Initialize() = 0;
  // Unlike the two calls below, this one cannot report whether the event was taken.
  virtual void SendCustomEvent(const std::string& eventID,
                               const std::optional<EventData>& eventData,
                               std::optional<float> floatValue) = 0;
  virtual bool SendIAPEvent(const std::string& store, const std::string& currency, float amount,
                            const std::string& itemID, const std::string& category) = 0;
  virtual bool TrackProgression(eTrackingProgress trackingProgress, const std::string& environment,
                                const std::string& stage,
                                const std::optional<std::string>& strValue,
                                std::optional<float> floatValue) = 0;
};

}  // namespace sandfin
