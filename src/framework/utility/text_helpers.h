#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace sandfin {
namespace TimeSpanExtensions {

/// As "1d 2h 3m" or "1m 30s": the parts that are not zero, and seconds only up to an hour.
std::string ToCompactString(TimeSpan ts);

}  // namespace TimeSpanExtensions

namespace Utils {

/// As "1.5 KB". In the format each '0' is a digit that always shows, each '#' one that may.
std::string MemSizeToString(std::int64_t bytes, std::string_view numberFormat = "0.0",
                            int minSuffixLength = 0);

}  // namespace Utils
}  // namespace sandfin
