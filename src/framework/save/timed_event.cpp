/*
 * Runs a countdown that stores its start time instead of the time left, so that time spent with
 * the app closed counts too. `Start` and the constructor's `Resume` both lead to `CountDown`,
 * which waits for the end, saves, and then calls back. `IsRunning` keeps a second countdown from
 * starting beside the first.
 */
#include "framework/save/timed_event.h"

#include "engine/core/log.h"
#include "framework/save/tervane_save_data.h"
#include "framework/service_links.h"

namespace sandfin {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[TimedEvent] ";

DateTime TrustedNow() { return ServiceLinks::Get().trustedUtcNow(); }

}  // namespace

TimedEvent::TimedEvent(std::string eventId, TimeSpan duration, OnEventComplete onCompleted)
    : EventId(std::move(eventId)), Duration(duration), OnCompleted(std::move(onCompleted)) {
  Resume();
}

void TimedEvent::ListSaveFields(SaveFields& fields) {
  fields.Add("id", EventId)
      .Add("startTimeUtc", StartTimeUtc)
      .Add("completed", HasCompleted)
      .Add("paused", Paused)
      .Add("pausedAtUtc", PausedAtUtc);
}

void TimedEvent::Start() {
  if (IsRunning) return;
  HasCompleted = false;
  Paused = false;
  StartTimeUtc = TrustedNow();
  Log::Info("{} Started {}", DEBUG_LOG_PREFIX, EventId);
  Save();
  CountDown();
}

void TimedEvent::Save() { TervaneSaveData::Save(this); }

bool TimedEvent::IsComplete() const { return !Paused && TrustedNow() >= StartTimeUtc + Duration; }

TimeSpan TimedEvent::GetRemaining() const {
  // While paused, time is measured up to the pause: with a start at 10:00, a duration of 2 h and a
  // pause at 10:30, 1 h 30 min stays left. Once the end has passed, the result is zero, not
  // negative.
  return std::max(StartTimeUtc + Duration - (Paused ? PausedAtUtc : TrustedNow()), TimeSpan());
}

std::string TimedEvent::GetRemainingFormatted(std::optional<std::string> separator) const {
  const TimeSpan left = GetRemaining();
  // From one day on, minutes and seconds are left out: 29 hours give "01d 5h", or "01:5" with ":"
  // as the separator.
  if (left.Days() >= 1) {
    return Format("{:02}{}{}{}", left.Days(), separator.value_or("d "), left.Hours(),
                  separator ? "" : "h");
  }
  return Format("{:02}{}{:02}{}{:02}{}", left.Hours(), separator.value_or("h "), left.Minutes(),
                separator.value_or("m "), left.Seconds(), separator ? "" : "s");
}

Task<> TimedEvent::Resume() {
  if (!co_await TervaneSaveData::Load(this, 0)) co_return;
  // Every sync also saves the events that were never started.
  if (StartTimeUtc == DateTime()) co_return;
  Log::Info("{} loaded {}, Paused={}, HasCompleted={}, time remaining={}", DEBUG_LOG_PREFIX, Id(),
            Paused, HasCompleted, GetRemaining());
  if (HasCompleted || IsRunning) co_return;
  Save();
  CountDown();
}

Task<> TimedEvent::CountDown() {
  IsRunning = true;
  co_await WaitUntil([this] { return IsComplete(); });
  // Cleared before the callback, so that the callback can call `Start` again.
  IsRunning = false;
  HasCompleted = true;
  // Saved first, since the callback may destroy the event.
  Save();
  // The callback and the id are both copied, as the event that owns them may be destroyed during
  // the call.
  if (const OnEventComplete callback = OnCompleted) callback(std::string(EventId));
}

}  // namespace sandfin
