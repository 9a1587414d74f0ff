#pragma once

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace sandfin {

namespace detail {

/// Turns a value into what `fmt` should print for it.
template <class T>
decltype(auto) Printable(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return std::string_view(value ? "True" : "False");
  } else if constexpr (Enumeration<T>) {
    return sandfin::EnumName(value);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : std::string("null");
  } else if constexpr (requires { VectorText(value); }) {
    return VectorText(value);
  } else if constexpr (requires { value.native(); }) {
    return value.native();
  } else {
    return (value);
  }
}

}  // namespace detail

/// Fills "{}" or "{0}" with the arguments: booleans as True and False, enumerations by member
/// name, floats in their shortest form, objects and handles by `ToString`.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return fmt::vformat(format, fmt::make_format_args(detail::Printable(args)...));
}

template <class T>
std::string ToText(const T& value) {
  return Format("{}", value);
}

/// The number with exactly this many decimals, halves rounded away from zero.
std::string FormatFixed(double value, int decimals);

/// As `FormatFixed`, without trailing zeros.
std::string FormatUpTo(double value, int decimals);

/// The number that the whole text spells, in any locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empties the text and lets go of its room, which assigning an empty string would keep.
void Release(std::string& text);

/// The pieces between any of the separator characters, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Invalid bytes decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace sandfin
