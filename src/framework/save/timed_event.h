#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "framework/save/saveable.h"

namespace sandfin {

/// A named countdown on the trusted clock, which goes on across restarts of the app.
class TimedEvent final : public Object, public ISaveable {
 public:
  using OnEventComplete = std::function<void(const std::string& eventId)>;

  /// Resumes a saved countdown. One that has run out may be reported before this returns.
  TimedEvent(std::string eventId, TimeSpan duration, OnEventComplete onCompleted = {});

  std::string Id() const override { return "TimedEvent." + EventId; }
  void ListSaveFields(SaveFields& fields) override;

  /// Does nothing while it runs.
  void Start();

  /// Reaches the store with the next sync.
  void Save();

  bool IsComplete() const;
  TimeSpan GetRemaining() const;

  /// As "01d 5h" or "03h 04m 05s"; a separator replaces the units, as in "03:04:05".
  std::string GetRemainingFormatted(std::optional<std::string> separator = std::nullopt) const;

  std::string EventId;
  DateTime StartTimeUtc;
  bool HasCompleted = false;
  bool Paused = false;
  DateTime PausedAtUtc;
  TimeSpan Duration;
  OnEventComplete OnCompleted;
  bool IsRunning = false;

 private:
  Task<> Resume();
  Task<> CountDown();
};

}  // namespace sandfin
