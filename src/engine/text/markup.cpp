/*
 * Splits a text into styled characters and links. ParseMarkup walks the decoded text and offers
 * what stands between angle brackets to the parser, which either obeys it or refuses it. What is
 * refused stays in the text as ordinary characters. Open tags for colour and size are kept on
 * stacks, whose top styles each character added.
 */
#include "engine/text/markup.h"

#include <map>

#include "engine/core/text.h"

namespace sandfin {
namespace {

constexpr std::size_t kMaxTagLength = 512;
constexpr float kMaxScale = 20;

std::optional<Color> ParseColor(const std::string& value) {
  static const std::map<std::string, std::string> kNamed = {
      {"white", "#FFF"}, {"black", "#000"},  {"red", "#F00"},   {"green", "#0F0"},
      {"blue", "#00F"},  {"yellow", "#FF0"}, {"orange", "#F80"}};
  const auto named = kNamed.find(ToLower(value));
  return Color::Parse(named == kNamed.end() ? value : named->second);
}

/// Reads "24", "75%", "+4" or "-4".
std::optional<float> ParseScale(std::string_view value, float fontSize) {
  const bool isShare = value.ends_with('%');
  const bool isRelative = value.starts_with('+') || value.starts_with('-');
  if (isShare) value.remove_suffix(1);
  if (value.starts_with('+')) value.remove_prefix(1);
  const std::optional<float> number = ParseNumber<float>(value);
  if (!number) return std::nullopt;
  // At a font size of 16, "24" gives 1.5, "75%" gives 0.75, "+4" gives 4 / 16 + 1 = 1.25 and "-4"
  // gives 0.75. Zero and less are refused, so such a tag shows as text.
  const float scale = *number / (isShare ? 100 : fontSize) + (isRelative ? 1 : 0);
  return scale > 0 ? std::optional(std::min(scale, kMaxScale)) : std::nullopt;
}

class Parser {
 public:
  explicit Parser(float fontSize) : _fontSize(fontSize) {}

  void Add(char32_t character) {
    _result.characters.push_back({character, _scales.back(), _colors.back()});
    // Counted as characters come, so a link that is never closed runs to the end.
    if (_isInLink) ++_result.links.back().characterCount;
  }

  /// False for what is no tag.
  bool Obey(const std::string& tag) {
    const std::size_t equals = tag.find('=');
    if (equals == std::string::npos) return Close(ToLower(tag));
    return Open(ToLower(tag.substr(0, equals)), ReplaceAll(tag.substr(equals + 1), "\"", ""));
  }

  MarkedUpText Finish() { return std::move(_result); }

 private:
  bool Open(const std::string& name, const std::string& value) {
    // A value that cannot be read falls through to the last branch, and the tag is refused.
    if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
      _colors.push_back(color);
    } else if (const auto scale = name == "size" ? ParseScale(value, _fontSize) : std::nullopt) {
      _scales.push_back(*scale);
    } else if (name == "link") {
      _result.links.push_back({value, static_cast<int>(_result.characters.size())});
      _isInLink = true;
    } else {
      return false;
    }
    return true;
  }

  bool Close(const std::string& name) {
    // The bottom entry is the unstyled default and must stay, as Add reads the top without asking.
    // A stray closing tag is still taken out of the text.
    if (name == "/color" && _colors.size() > 1) _colors.pop_back();
    if (name == "/size" && _scales.size() > 1) _scales.pop_back();
    if (name == "/link") _isInLink = false;
    return name == "/color" || name == "/size" || name == "/link";
  }

  float _fontSize;
  MarkedUpText _result;
  std::vector<float> _scales{1};
  std::vector<std::optional<Color>> _colors{std::nullopt};
  bool _isInLink = false;
};

}  // namespace

MarkedUpText ParseMarkup(std::string_view text, float fontSize, bool readTags) {
  Parser parser(fontSize);
  const std::u32string decoded = DecodeUtf8(text);
  for (std::u32string_view rest = decoded; !rest.empty();) {
    const bool mayBeTag = readTags && rest.front() == '<';
    const std::size_t end = mayBeTag ? rest.substr(0, kMaxTagLength).find('>') : rest.npos;
    if (end != rest.npos && parser.Obey(EncodeUtf8(rest.substr(1, end - 1)))) {
      rest.remove_prefix(end + 1);
    } else {
      // Only the one character is taken, so a tag further on is still found: in "a < b <size=8>"
      // the first bracket fails as a tag and is shown, and the second is obeyed.
      parser.Add(rest.front());
      rest.remove_prefix(1);
    }
  }
  return parser.Finish();
}

}  // namespace sandfin
