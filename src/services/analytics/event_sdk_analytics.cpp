/*
 * Turns each analytics call into one JSON entry and appends it to the log straight away, with no
 * queue or readiness check. Custom and progression events pass through WithValue, which fills
 * their single "value" field, while purchases have fixed fields and skip it.
 */
#include "services/analytics/event_sdk_analytics.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace sandfin {
namespace {

/// The text wins over the number.
Json WithValue(Json event, const std::optional<std::string>& text, std::optional<float> number) {
  // The test is whether a text is present, so with the text "a=1;b=2" and the number 3 the value
  // is "a=1;b=2". With neither, the event has no "value" key at all.
  if (text) {
    event["value"] = *text;
  } else if (number) {
    event["value"] = ToJson(*number);
  }
  return event;
}

const char* ProgressionType(eTrackingProgress progress) {
  if (progress == eTrackingProgress::Completed) return "completed";
  // Whatever is neither Completed nor Failed is reported as "started", and so would be an
  // enumerator added later without a case here.
  return progress == eTrackingProgress::Failed ? "failed" : "started";
}

}  // namespace

void EventSdkAnalytics::Initialize() { Log::Info("[EventSdkAnalytics] Initialized"); }

void EventSdkAnalytics::SendCustomEvent(const std::string& eventID,
                                        const std::optional<EventData>& eventData,
                                        std::optional<float> floatValue) {
  std::optional<std::string> text;
  // Missing or empty details leave the text unset, which lets the number through as the value.
  // Joining an empty map would instead give a text that is present and hides the number.
  if (eventData && !eventData->empty()) text = JoinPairs(*eventData, ";");
  _log.Append(WithValue({{"kind", "custom"}, {"id", eventID}}, text, floatValue));
}

bool EventSdkAnalytics::SendIAPEvent(const std::string& store, const std::string& currency,
                                     float amount, const std::string& itemID,
                                     const std::string& category) {
  _log.Append({{"kind", "purchase"},
               {"store", store},
               {"currency", currency},
               {"amount", ToJson(amount)},
               {"item", itemID},
               {"category", category}});
  // True says that the entry was handed to the log, and SendToAll counts it as taken.
  return true;
}

bool EventSdkAnalytics::TrackProgression(eTrackingProgress trackingProgress,
                                         const std::string& environment, const std::string& stage,
                                         const std::optional<std::string>& strValue,
                                         std::optional<float> floatValue) {
  const Json event = {{"kind", "progression"},
                      {"type", ProgressionType(trackingProgress)},
                      {"environment", environment},
                      {"stage", stage}};
  _log.Append(WithValue(event, strValue, floatValue));
  return true;
}

}  // namespace sandfin
