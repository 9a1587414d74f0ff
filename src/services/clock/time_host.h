#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"

/// The web host whose "date" header both trusted clocks read.
namespace sandfin::TimeHost {

struct Reading {
  std::optional<DateTime> serverTime;  ///< None when the answer had no date.
  DateTime requestTime;                ///< On the device's clock.
  TimeSpan halfRoundTrip;
};

bool IsConfigured();

/// Throws when the request fails or the date cannot be read.
Task<Reading> Ask();

}  // namespace sandfin::TimeHost
