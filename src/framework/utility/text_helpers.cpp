/*
 * Turns time spans and byte counts into short texts for display. A time span becomes a list of
 * non-zero parts joined by spaces. A byte count is first scaled to the largest fitting suffix,
 * then `FormatDigits` fits the scaled number to a pattern of '0' and '#'. Nothing is kept between
 * calls.
 */
#include "framework/utility/text_helpers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/text.h"

namespace sandfin {
namespace {

constexpr std::array _fileSizeSuffixes = {"B", "KB", "MB", "GB", "TB"};
constexpr double kSuffixStep = 1024;

// The length of the pattern after its point limits the decimals, and its zeros on each side set
// the least digits there. With "0.0", 2 becomes "2.0"; with "000.##", 1.5 becomes "001.5". Without
// a point in the pattern no decimals show.
std::string FormatDigits(double magnitude, std::string_view pattern) {
  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
  // The added point makes sure that `halves[1]` exists when the number has no decimals: "2" is
  // split as "2.".
  const std::vector<std::string> halves =
      Split(FormatUpTo(magnitude, static_cast<int>(decimals.size())) + ".", ".");
  const auto padding = [](std::string_view places, const std::string& digits) {
    return std::string(std::max(std::ranges::count(places, '0') - std::ssize(digits), 0L), '0');
  };
  const std::string whole = padding(pattern.substr(0, point), halves[0]) + halves[0];
  const std::string fraction = halves[1] + padding(decimals, halves[1]);
  return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

std::string TimeSpanExtensions::ToCompactString(TimeSpan ts) {
  std::vector<std::string> parts;
  const auto add = [&](int count, char unit) {
    // A zero in the middle is dropped too, so one day and five minutes give "1d 5m".
    if (count != 0) parts.push_back(Format("{}{}", count, unit));
  };
  add(ts.Days(), 'd');
  add(ts.Hours(), 'h');
  add(ts.Minutes(), 'm');
  if (ts.TotalHours() <= 1) add(ts.Seconds(), 's');
  return parts.empty() ? "0s" : Join(parts, " ");
}

std::string Utils::MemSizeToString(std::int64_t bytes, std::string_view numberFormat,
                                   int minSuffixLength) {
  // Taking the absolute value after the conversion keeps the lowest 64-bit integer from
  // overflowing. The sign is put back at the end, so -1536 gives "-1.5 KB".
  double magnitude = std::abs(static_cast<float>(bytes));
  std::size_t suffix = 0;
  // The second condition stops at the last suffix, so 2048 TB stays "2048.0 TB" under the default
  // format.
  for (; magnitude >= kSuffixStep && suffix + 1 < _fileSizeSuffixes.size(); ++suffix) {
    magnitude /= kSuffixStep;
  }
  return Format("{}{} {:{}}", bytes < 0 ? "-" : "", FormatDigits(magnitude, numberFormat),
                _fileSizeSuffixes[suffix], std::max(minSuffixLength, 0));
}

}  // namespace sandfin
