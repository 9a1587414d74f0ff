#pragma once

#include <algorithm>
#include <string>

namespace sandfin {

/// The first record whose member has this value, or null.
template <class Records, class Value, class Member>
auto* FindRecord(Records& records, const Value& value, Member member) {
  const auto found = std::ranges::find(records, value, member);
  return found == std::ranges::end(records) ? nullptr : &*found;
}

/// Designer texts come in pairs: the localised text of the key if there is one, else the literal.
std::string DesignerText(const std::string& key, const std::string& literal = {});

}  // namespace sandfin
