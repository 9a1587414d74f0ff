#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sandfin {

template <class E>
concept Enumeration = std::is_enum_v<E>;

struct EnumMember {
  int value;
  std::string name;
};

/// Members are found by trying every value from -1 up to this limit. Specialise it for an
/// enumeration with larger values.
template <Enumeration E>
inline constexpr int kEnumLimit = 64;

namespace detail {

template <auto Value>
constexpr const char* EnumSignature() {
  return __PRETTY_FUNCTION__;
}

/// Picks the named values out of the signatures for -1, 0, 1 and so on.
std::vector<EnumMember> ParseEnumSignatures(std::span<const char* const> signatures);
std::string EnumName(std::span<const EnumMember> members, int value);
std::optional<int> EnumValue(std::span<const EnumMember> members, std::string_view name);

}  // namespace detail

/// The members of an `enum class` in ascending order. `NULL_` is named "NULL".
template <Enumeration E>
std::span<const EnumMember> EnumMembers() {
  static const auto members = []<int... I>(std::integer_sequence<int, I...>) {
    const char* const signatures[] = {detail::EnumSignature<static_cast<E>(I - 1)>()...};
    return detail::ParseEnumSignatures(signatures);
  }(std::make_integer_sequence<int, kEnumLimit<E> + 1>());
  return members;
}

/// The member's name, or its number when no member has that value.
template <Enumeration E>
std::string EnumName(E value) {
  return detail::EnumName(EnumMembers<E>(), static_cast<int>(value));
}

template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::EnumValue(EnumMembers<E>(), name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace sandfin
