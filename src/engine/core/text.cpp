/*
 * Formats numbers and edits UTF-8 text held in byte strings. Decoding takes characters off the
 * front of a view one by one, and encoding turns each code back into one to four bytes.
 * Upper-casing goes through both when a Unicode locale is to be had; lower-casing, and the
 * comparison built on it, change ASCII letters only.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace sandfin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

/// Takes one character off the front of the text.
char32_t DecodeOne(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 would begin overlong forms, and
  // leads above 0xF4 pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the lead's own bits: for E2 82 AC two bytes follow, the mask is 0x0F, and 2 grows to
  // 0x82 and then 0x20AC.
  char32_t code = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit stays in the text and is decoded next as a lead.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kSmallest[following] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  // Rounding here takes halves away from zero, so 2.5 without decimals gives 3, where formatting
  // alone would give the even 2.
  const double scale = std::pow(10.0, decimals);
  // Adding zero turns a negative zero into a plain one.
  return Format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FormatUpTo(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  // Without a point the zeros are part of the number: 100 must not become 1.
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ToUpper(std::string_view text) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (!unicode) return ShiftLetters(text, 'a', 'A');
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = towupper_l(letter, unicode);
  return EncodeUtf8(letters);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the front forever, so it leaves the text as it is.
  while (!from.empty()) {
    const std::size_t at = text.find(from);
    if (at == std::string_view::npos) break;
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

void Release(std::string& text) {
  text.clear();
  text.shrink_to_fit();
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t at = text.find_first_of(separators);
    // With no separator left this takes the whole rest, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += DecodeOne(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+00E9 has one following byte: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
    result += static_cast<char>(kLeads[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
      result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
  }
  return result;
}

}  // namespace sandfin
