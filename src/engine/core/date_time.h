#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandfin {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  /// Saturates at ten thousand years, so that no sum with a date overflows.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  /// As "1.02:03:04.5000000", the days and the fraction only when they are not zero.
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in ticks of 100 ns from the start of year 1, which is the default and minimum value.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  /// None when the calendar has no such moment.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, Kind kind = Kind::Utc);
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }

  /// From now on the calendar reads this, and moves with the engine's real clock.
  static void SimulateFrom(DateTime utc);

  /// Reads "2026-01-31T12:00:00" with an optional fraction and "Z" or offset. An offset gives UTC.
  static std::optional<DateTime> ParseIso(std::string_view text);

  /// Reads "Sat, 31 Jan 2026 12:00:00 GMT".
  static std::optional<DateTime> ParseHttp(std::string_view text);

  DateTime ToLocal() const;
  DateTime ToUtc() const;

  /// Replaces yyyy, yy, MM, dd, HH, mm, ss and fffffff in the pattern.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

  /// The form that `ParseIso` reads, with seven fraction digits.
  std::string ToIso() const;

  /// Stays within the years 1 to 9999.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace sandfin
