#pragma once

#include <string>
#include <string_view>

/// An [MS-NRBF] stream whose root object is one string.
namespace sandfin::BinaryStringRecord {

std::string Encode(std::string_view text);

/// Throws `DataError` for anything but a header, one string record and the end mark.
std::string Decode(std::string_view stream);

}  // namespace sandfin::BinaryStringRecord
