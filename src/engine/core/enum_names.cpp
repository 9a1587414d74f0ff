/*
 * Recovers enumeration names from signature texts and looks them up in both directions. A
 * signature's position gives its value, counted from -1, so unnamed values advance the count too.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace sandfin::detail {

std::vector<EnumMember> ParseEnumSignatures(std::span<const char* const> signatures) {
  std::vector<EnumMember> members;
  int value = -1;
  for (std::string_view signature : signatures) {
    // A member ends in "Enum::NAME]", any other value in "(Enum)7]".
    signature.remove_suffix(1);
    // The last separator decides: "a::Mode::On]" has a colon there and yields "On", while
    // "(a::Mode)7]" has a bracket and is skipped.
    const std::size_t separator = signature.find_last_of(":)");
    if (signature[separator] == ':') {
      if (signature.ends_with('_')) signature.remove_suffix(1);
      members.push_back({value, std::string(signature.substr(separator + 1))});
    }
    ++value;
  }
  return members;
}

std::string EnumName(std::span<const EnumMember> members, int value) {
  const auto member = std::ranges::find(members, value, &EnumMember::value);
  return member == members.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumValue(std::span<const EnumMember> members, std::string_view name) {
  const auto member = std::ranges::find(members, name, &EnumMember::name);
  return member == members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace sandfin::detail
