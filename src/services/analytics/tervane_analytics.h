/*
 * Declares the static entry point for analytics, which game code can call at any time, before or
 * after Initialize. The sends share one readiness flag, and Initialize is what opens the way to
 * the providers. The private handlers turn session monitor events into ordinary custom events, so
 * these follow the same queueing rule.
 */
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "services/analytics/event_data.h"

namespace sandfin {

/// Passes events to every analytics provider. Calls made before it has started are queued, and
/// then give false.
class TervaneAnalytics {
 public:
  enum class eTrackingProgress { Started, Completed, Failed };

  static Task<> Initialize();

  static void SendCustomEvent(const std::string& eventID,
                              const std::optional<EventData>& eventData = {},
                              std::optional<float> floatValue = {});
  static bool SendIAPEvent(const std::string& store, const std::string& currency, float amount,
                           const std::string& itemID, const std::string& category);
  static bool TrackProgression(eTrackingProgress trackingProgress, const std::string& environment,
                               const std::string& stage,
                               const std::optional<std::string>& strValue = {},
                               std::optional<float> floatValue = {});

  // Raised after sending has been opened and before the waiting events are replayed, so a
  // subscriber may send events from its handler.
  static inline Event<> OnInitialised;

 private:
  static void FlushPendingEvents();
  static void OnFirstLaunch(DateTime installDate);
  static void OnSessionEnd(float sessionTime, float totalSessionTime);
  static std::string FormatEventData(const std::optional<EventData>& eventData);
};

using eTrackingProgress = TervaneAnalytics::eTrackingProgress;

}  // namespace sandfin
