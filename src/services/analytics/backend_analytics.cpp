/*
 * Writes analytics events to a log once the backend is found to be available. Every kind of event
 * is turned into a name and a JSON object and goes through `LogEvent`, which appends it at once or
 * queues it until the check has passed.
 */
#include "services/analytics/backend_analytics.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace sandfin {

void BackendAnalytics::Initialize() {
  Log::Info("[BackendAnalytics] Checking dependencies...");
  // The check runs in a posted task that holds a bare `this`, so the object must still exist when
  // the task runs.
  MainThread::Post([this] { OnDependenciesChecked(Backend::CheckDependencies()); });
}

void BackendAnalytics::OnDependenciesChecked(Backend::Status status) {
  if (status != Backend::Status::Available) {
    // A pack that names no backend wants none.
    const LogType level = status == Backend::Status::NotConfigured ? LogType::Log : LogType::Error;
    return Log::Message(level, "[BackendAnalytics] Could not resolve dependencies: {0}", status);
  }
  isInitialized = true;
  Log::Info("[BackendAnalytics] Initialized");
  // The flag is set before the queue is emptied, so an event logged from now on is sent directly.
  // Taking the queue out first leaves the member empty while its events are sent in the order they
  // came.
  for (const auto& send : std::exchange(eventQueue, {})) send();
}

void BackendAnalytics::LogEvent(const std::string& name, Json parameters) {
  // The name and parameters are captured by value, because a queued event may be sent long after
  // the caller's own have gone.
  auto send = [this, name, parameters = std::move(parameters)] {
    _log.Append({{"name", name}, {"parameters", parameters}});
  };
  if (isInitialized) return send();
  Log::Info("[BackendAnalytics] Queuing event until initialized");
  eventQueue.emplace_back(std::move(send));
}

void BackendAnalytics::SendCustomEvent(const std::string& eventID,
                                       const std::optional<EventData>& eventData,
                                       std::optional<float> floatValue) {
  Json parameters = Json::object();
  // Event data takes precedence: if both are given, the number is dropped, even when the data is
  // empty. With neither, the event goes out with an empty object.
  if (eventData) {
    for (const auto& [key, value] : *eventData) parameters[key] = value.text;
  } else if (floatValue) {
    parameters["value"] = ToJson(*floatValue);
  }
  LogEvent(eventID, std::move(parameters));
}

bool BackendAnalytics::SendIAPEvent(const std::string& store, const std::string& currency,
                                    float amount, const std::string& itemID,
                                    const std::string& category) {
  LogEvent("iap_purchase", {{"store", store},
                            {"currency", currency},
                            {"value", ToJson(amount)},
                            {"item_id", itemID},
                            {"category", category}});
  // True means that the event was accepted; it may still be waiting in the queue.
  return true;
}

bool BackendAnalytics::TrackProgression(eTrackingProgress trackingProgress,
                                        const std::string& environment, const std::string& stage,
                                        const std::optional<std::string>& strValue,
                                        std::optional<float> floatValue) {
  Json parameters = {{"environment", environment}, {"stage", stage}};
  // Here the two values do not exclude each other, so they have separate keys and both can be
  // sent.
  if (strValue) parameters["value_str"] = *strValue;
  if (floatValue) parameters["value"] = ToJson(*floatValue);
  LogEvent("progress_" + EnumName(trackingProgress), std::move(parameters));
  return true;
}

}  // namespace sandfin
