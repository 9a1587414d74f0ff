/*
 * Converts between tick counts, calendar parts and text, and supplies the current time from the
 * system or from a simulated calendar. Both parsers check the shape of the text first, then read
 * digits at fixed places and let `FromParts` reject impossible dates. Arithmetic on dates goes
 * through one clamping operator that keeps the kind, which the parsers and zone conversions rely
 * on or set anew.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <ctime>

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace sandfin {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kTicksBefore1970 = kDaysBefore1970 * TimeSpan::kTicksPerDay;
// The last tick of the year 9999, hence the one taken off the full count of days.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

/// The calendar's reading at real time zero, while it is simulated.
std::optional<DateTime> simulatedStart;

// The offset depends on the moment, since daylight saving changes it, so the argument has to be in
// UTC. It is zero if the system cannot convert the time.
TimeSpan ZoneOffset(DateTime utc) {
  const std::time_t seconds = (utc.ticks - kTicksBefore1970) / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the text is like the shape, in which 9 stands for a digit and ? for anything.
bool HasShape(std::string_view text, std::string_view shape) {
  // Texts of unequal length are never equal, so a shape also fixes the length.
  return std::ranges::equal(
      text, shape, [](char c, char s) { return s == '9' ? IsDigit(c) : s == '?' || c == s; });
}

int NumberAt(std::string_view text, std::size_t at, std::size_t digits = 2) {
  return ParseNumber<int>(text.substr(at, digits)).value_or(0);
}

/// Takes a fraction of a second, if there is one, off the front of the text.
TimeSpan TakeFraction(std::string_view& text) {
  TimeSpan fraction;
  if (!text.starts_with('.')) return fraction;
  text.remove_prefix(1);
  // The unit reaches zero after seven digits, so further digits are taken off the text but add
  // nothing. For ".25" the sum is 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks.
  for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; !text.empty() && IsDigit(text.front());
       unit /= 10, text.remove_prefix(1)) {
    fraction.ticks += (text.front() - '0') * unit;
  }
  return fraction;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto kLimit = static_cast<double>(kMaxTicks);
  // Clamped before rounding, because `llround` has no defined result for a value outside its
  // range, nor for NaN, which gives zero here.
  return {std::isnan(seconds) ? 0
                              : std::llround(Clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

std::string TimeSpan::ToString() const {
  // The sign is written once in front, so the parts below are taken from a positive count. 36
  // hours and 1.5 seconds give "1.12:00:01.5000000".
  if (ticks < 0) return "-" + TimeSpan{-ticks}.ToString();
  const std::int64_t fraction = ticks % kTicksPerSecond;
  return (Days() > 0 ? Format("{}.", Days()) : "") +
         Format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds()) +
         (fraction > 0 ? Format(".{:07}", fraction) : "");
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, Kind kind) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // Ranges are checked before the chrono types are built, since those store narrow integers. The
  // `ok` test then rejects days that the month lacks, such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;

  const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
  return DateTime{(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond,
                  kind};
}

DateTime DateTime::UtcNow() {
  if (simulatedStart) return *simulatedStart + TimeSpan::FromSeconds(Time::Now(Clock::Real));
  const chrono::nanoseconds since1970 = chrono::system_clock::now().time_since_epoch();
  return {kTicksBefore1970 + since1970.count() / 100, Kind::Utc};
}

void DateTime::SimulateFrom(DateTime utc) {
  // Takes off what the real clock already shows, because `UtcNow` adds it back: set at 5 seconds,
  // the start lies 5 seconds before the given time.
  simulatedStart = utc.ToUtc() - TimeSpan::FromSeconds(Time::Now(Clock::Real));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  constexpr std::string_view kShape = "9999-99-99T99:99:99";
  if (!HasShape(text.substr(0, kShape.size()), kShape)) return std::nullopt;
  const auto whole = FromParts(NumberAt(text, 0, 4), NumberAt(text, 5), NumberAt(text, 8),
                               NumberAt(text, 11), NumberAt(text, 14), NumberAt(text, 17));
  if (!whole) return std::nullopt;

  text.remove_prefix(kShape.size());
  const DateTime moment = *whole + TakeFraction(text);
  // `FromParts` marks its result as UTC, so a text without a zone must have that mark removed.
  if (text.empty()) return DateTime{moment.ticks, Kind::Unspecified};
  if (text == "Z") return moment;
  if (!HasShape(text, "+99:99") && !HasShape(text, "-99:99")) return std::nullopt;
  const TimeSpan offset = TimeSpan::FromMinutes(NumberAt(text, 1) * 60 + NumberAt(text, 4));
  // A positive offset is ahead of UTC and is subtracted: 12:00 at "+02:00" becomes 10:00.
  return text.front() == '+' ? moment - offset : moment + offset;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
  if (!HasShape(text, "???, 99 ??? 9999 99:99:99 GMT")) return std::nullopt;
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::size_t month = kMonths.find(text.substr(8, 3));
  // A match must begin on a multiple of three, or "anF" would pass as a month. "Mar" is found at 6
  // and gives 6 / 3 + 1 = 3.
  if (month == std::string_view::npos || month % 3 != 0) return std::nullopt;
  return FromParts(NumberAt(text, 12, 4), static_cast<int>(month / 3) + 1, NumberAt(text, 5),
                   NumberAt(text, 17), NumberAt(text, 20), NumberAt(text, 23));
}

DateTime DateTime::ToLocal() const {
  if (kind == Kind::Local) return *this;
  // An unspecified kind is treated as UTC.
  return {(*this + ZoneOffset(*this)).ticks, Kind::Local};
}

DateTime DateTime::ToUtc() const {
  if (kind != Kind::Local) return {ticks, Kind::Utc};
  // The offset has to be looked up by UTC, which is not known yet, so a first estimate is made
  // with the local reading. If the offset goes from 1 to 2 hours at 01:00 UTC, local 01:30 is
  // first estimated as 23:30, where the offset is 1 hour, and so becomes 00:30.
  return {(*this - ZoneOffset(*this - ZoneOffset(*this))).ticks, Kind::Utc};
}

std::string DateTime::ToString(std::string_view pattern) const {
  const TimeSpan time{ticks};
  const chrono::year_month_day date(chrono::sys_days(chrono::days(time.Days() - kDaysBefore1970)));
  const std::pair<std::string_view, std::int64_t> fields[] = {
      {"yyyy", static_cast<int>(date.year())},
      {"yy", static_cast<int>(date.year()) % 100},
      {"MM", static_cast<unsigned>(date.month())},
      {"dd", static_cast<unsigned>(date.day())},
      {"HH", time.Hours()},
      {"mm", time.Minutes()},
      {"ss", time.Seconds()},
      {"fffffff", ticks % TimeSpan::kTicksPerSecond},
  };
  std::string text(pattern);
  // The order matters: "yyyy" must be replaced before "yy", which would match inside it. The
  // values are digits, so no later name can match what was put in.
  for (const auto& [name, value] : fields) {
    text = ReplaceAll(text, name, Format("{:0{}}", value, name.size()));
  }
  return text;
}

std::string DateTime::ToIso() const {
  const std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  if (kind != Kind::Local) return kind == Kind::Utc ? text + "Z" : text;
  const TimeSpan offset = *this - ToUtc();
  // Hours and minutes both carry the sign of a negative span, so each is made positive after the
  // sign is written: -3 and -30 give "-03:30".
  return Format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                std::abs(offset.Minutes()));
}

DateTime DateTime::operator+(TimeSpan span) const {
  return {Clamp(ticks + span.ticks, 0, kMaxTicks), kind};
}

}  // namespace sandfin
