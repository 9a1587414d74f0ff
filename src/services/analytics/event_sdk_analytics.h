/*
 * Declares the provider that writes each event to its log during the call itself. It keeps no
 * state besides that log, so it needs no particular order of calls.
 */
#pragma once

#include "engine/online/analytics_log.h"
#include "services/analytics/analytics_provider.h"

namespace sandfin {

/// The game-analytics service, whose events carry one text or one number.
class EventSdkAnalytics final : public IAnalyticsProvider {
 public:
  void Initialize() override;
  void SendCustomEvent(const std::string& eventID, const std::optional<EventData>& eventData,
                       std::optional<float> floatValue) override;
  // The result is true whenever the call returns, whatever the arguments, and the same holds for
  // TrackProgression.
  bool SendIAPEvent(const std::string& store, const std::string& currency, float amount,
                    const std::string& itemID, const std::string& category) override;
  bool TrackProgression(eTrackingProgress trackingProgress, const std::string& environment,
                        const std::string& stage, const std::optional<std::string>& strValue,
                        std::optional<float> floatValue) override;

 private:
  AnalyticsLog _log{"game"};
};

}  // namespace sandfin
