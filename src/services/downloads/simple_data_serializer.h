#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sandfin {

/// Reads lists such as "a=1;b=2". Nothing is trimmed, and a value equal to the null token is none.
class SimpleDataSerializer {
 public:
  using Value = std::optional<std::string>;
  using SetPairCount = std::function<void(int count)>;
  using SetPair = std::function<void(int index, const std::string& key, const Value& value)>;
  using SetKeyValue = std::function<void(const std::string& key, const Value& value)>;

  explicit SimpleDataSerializer(char pairSeparator = ';', char keyValueSeparator = '=',
                                Value nullValue = std::nullopt);

  /// Empty pieces count, but are skipped; a piece that is no pair is also logged.
  void DeserializePairs(std::string_view data, const SetPairCount& setPairCount,
                        const SetPair& setPair) const;
  static void DeserializePairs(std::string_view data, const SetPairCount& setPairCount,
                               const SetPair& setPair, char pairSeparator, char keyValueSeparator,
                               const Value& nullValue);
  static void DeserializeKeyValue(std::string_view data, const SetKeyValue& setPair,
                                  char keyValueSeparator, const Value& nullValue);

 private:
  char _pairSeparator;
  char _keyValueSeparator;
  Value _nullValue;
};

}  // namespace sandfin
