/*
 * Fans events out to a list of providers and holds back those that come too early. Each public
 * send checks isInitialised: until it is set, the call is packed into pendingEvents, and
 * afterwards it goes to every provider and is then logged. Initialize fills the list, hooks up the
 * session monitor, sets the flag and replays what waited. The list, queue and flag are file-level
 * state that the static methods share.
 */
#include "services/analytics/tervane_analytics.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/graphics_info.h"
#include "framework/lifecycle/session_monitor.h"
#include "services/analytics/backend_analytics.h"
#include "services/analytics/event_sdk_analytics.h"
#include "services/locale/tervane_locale.h"

namespace sandfin {
namespace {

constexpr const char* kLogTag = "[TervaneAnalytics] ";

std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
std::deque<std::function<void()>> pendingEvents;
bool isInitialised = false;

/// Whether any provider took the event; all of them are given it.
bool SendToAll(const std::function<bool(IAnalyticsProvider&)>& send) {
  // Counting visits every provider even after one has said true. A search such as any_of would
  // stop at the first success and leave the remaining providers without the event.
  return std::ranges::count_if(providers, [&](const auto& provider) { return send(*provider); }) >
         0;
}

}  // namespace

Task<> TervaneAnalytics::Initialize() {
  // This has to run only once, because a second run would add another pair of providers and
  // another session subscription, and events would then be sent twice.
  providers.push_back(std::make_unique<EventSdkAnalytics>());
  providers.push_back(std::make_unique<BackendAnalytics>());
  for (const auto& provider : providers) provider->Initialize();
  Log::Info("[TervaneAnalytics] All providers initialized.");

  // A monitor that has not started yet will report the first launch through its event. One that
  // has started may already have done so, and is asked directly instead. That direct call comes
  // before isInitialised is set, so its event joins the queue and goes out with the flush below.
  if (!TervaneSessionMonitor::IsInitialized()) {
    TervaneSessionMonitor::OnFirstLaunch.Subscribe(OnFirstLaunch);
  } else if (TervaneSessionMonitor::IsfirstLaunch()) {
    OnFirstLaunch(TervaneSessionMonitor::InstallDateUtc());
  }
  TervaneSessionMonitor::OnSessionEnd.Subscribe(OnSessionEnd);

  // The flag must be set before the flush, since the replayed calls go through the public methods
  // again and would otherwise just be queued once more. Events sent by subscribers of
  // OnInitialised go out ahead of those that waited.
  isInitialised = true;
  OnInitialised.Raise();
  FlushPendingEvents();
  co_return;
}

void TervaneAnalytics::FlushPendingEvents() {
  // The exchange empties the shared queue first, so the loop walks its own list and nothing that a
  // replayed call does to pendingEvents can disturb it. The calls run in the order in which they
  // were made.
  for (const auto& send : std::exchange(pendingEvents, {})) {
    // Catching inside the loop means that one failing event is logged and the ones after it are
    // still sent.
    try {
      send();
    } catch (const std::exception& error) {
      Log::Error("[TervaneAnalytics] Error processing queued event: {}", error.what());
    }
  }
}

void TervaneAnalytics::SendCustomEvent(const std::string& eventID,
                                       const std::optional<EventData>& eventData,
                                       std::optional<float> floatValue) {
  if (!isInitialised) {
    // The capture copies the arguments, which matters because the caller's references may be gone
    // by the time of the replay.
    return pendingEvents.push_back([=] { SendCustomEvent(eventID, eventData, floatValue); });
  }
  for (const auto& provider : providers) provider->SendCustomEvent(eventID, eventData, floatValue);
  Log::Info("{} SendCustomEvent. eventID={}, eventData={}, floatValue={}", kLogTag, eventID,
            FormatEventData(eventData), floatValue ? ToText(*floatValue) : "null");
}

bool TervaneAnalytics::SendIAPEvent(const std::string& store, const std::string& currency,
                                    float amount, const std::string& itemID,
                                    const std::string& category) {
  if (!isInitialised) {
    pendingEvents.emplace_back([=] { SendIAPEvent(store, currency, amount, itemID, category); });
    // False here means only that no provider has been asked yet. The purchase is still sent on the
    // flush, but the result of that later call is dropped.
    return false;
  }
  const bool wasTaken = SendToAll([&](IAnalyticsProvider& provider) {
    return provider.SendIAPEvent(store, currency, amount, itemID, category);
  });
  Log::Info("{0} SendIAPEvent. store={1}, currency={2}, amount={3}, itemID={4}, category={5}",
            kLogTag, store, currency, amount, itemID, category);
  return wasTaken;
}

bool TervaneAnalytics::TrackProgression(eTrackingProgress trackingProgress,
                                        const std::string& environment, const std::string& stage,
                                        const std::optional<std::string>& strValue,
                                        std::optional<float> floatValue) {
  if (!isInitialised) {
    pendingEvents.emplace_back(
        [=] { TrackProgression(trackingProgress, environment, stage, strValue, floatValue); });
    return false;
  }
  const bool wasTaken = SendToAll([&](IAnalyticsProvider& provider) {
    return provider.TrackProgression(trackingProgress, environment, stage, strValue, floatValue);
  });
  Log::Info(
      "{0} TrackProgression. progressionType={1}, environment={2}, stage={3}, strValue={4}, "
      "floatValue={5}",
      kLogTag, trackingProgress, environment, stage, strValue.value_or(""),
      floatValue ? ToText(*floatValue) : "");
  return wasTaken;
}

// Serves the log line only. Details of Region=EU and LevelNumber=3 come out as "{Region=EU,
// LevelNumber=3}", and missing details look the same as empty ones, "{}".
std::string TervaneAnalytics::FormatEventData(const std::optional<EventData>& eventData) {
  return "{" + (eventData ? JoinPairs(*eventData, ", ") : "") + "}";
}

void TervaneAnalytics::OnFirstLaunch(DateTime installDate) {
  const DeviceFacts& device = ThisDevice();
  const GraphicsInfo graphics = GraphicsInfo::Query();
  const EventData details = {
      {"launch_date", installDate.ToIso()},
      {"launch_version", Application::Version()},
      {"device_name", device.name},
      {"device_model", device.model},
      {"device_type", device.type},
      {"operating_system", device.operatingSystem},
      {"graphics_device", graphics.name},
      {"system_memory_mb", device.memoryMegabytes},
      {"graphics_memory_mb", graphics.memoryMb},
      {"processor", device.processorType},
      {"processor_count", device.processorCount},
      {"screen_resolution", Format("{0}x{1}", Display::Size().x, Display::Size().y)},
      {"country", TervaneLocale::CountryCode()},
      {"language", TervaneLocale::LanguageCode()},
  };
  SendCustomEvent("first_launch", details);
}

void TervaneAnalytics::OnSessionEnd(float sessionTime, float totalSessionTime) {
  SendCustomEvent("session_time", EventData{{"session_time", sessionTime},
                                            {"total_session_time", totalSessionTime}});
}

}  // namespace sandfin
