/*
 * Cuts text into pairs and hands each one to a callback together with its index. DeserializePairs
 * splits the list and DeserializeKeyValue splits each piece; neither keeps any state between
 * calls.
 */
#include "services/downloads/simple_data_serializer.h"

#include "engine/core/log.h"

namespace sandfin {

SimpleDataSerializer::SimpleDataSerializer(char pairSeparator, char keyValueSeparator,
                                           Value nullValue)
    : _pairSeparator(pairSeparator),
      _keyValueSeparator(keyValueSeparator),
      _nullValue(std::move(nullValue)) {}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const SetPairCount& setPairCount,
                                            const SetPair& setPair) const {
  DeserializePairs(data, setPairCount, setPair, _pairSeparator, _keyValueSeparator, _nullValue);
}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const SetPairCount& setPairCount,
                                            const SetPair& setPair, char pairSeparator,
                                            char keyValueSeparator, const Value& nullValue) {
  std::vector<std::string> pieces;
  // An empty text counts as no pieces, whatever Split would make of it.
  if (!data.empty()) pieces = Split(data, {&pairSeparator, 1});
  // Told before the first pair, so a receiver can make room. Skipped pieces are included:
  // "a=1;;b=2" reports 3 and then sets indexes 0 and 2.
  if (setPairCount) setPairCount(static_cast<int>(pieces.size()));
  for (int i = 0; i < std::ssize(pieces); ++i) {
    DeserializeKeyValue(pieces[i], std::bind_front(setPair, i), keyValueSeparator, nullValue);
  }
}

void SimpleDataSerializer::DeserializeKeyValue(std::string_view data, const SetKeyValue& setPair,
                                               char keyValueSeparator, const Value& nullValue) {
  if (data.empty()) return;
  const std::vector<std::string> parts = Split(data, {&keyValueSeparator, 1});
  // Exactly one separator is accepted, so both "a" and "a=b=c" are logged and passed over.
  if (parts.size() != 2) {
    return Log::Error(
        "[SimpleDataSerializer] DeserializeKeyValue: Failed to split key-value: {}, sep={}", data,
        keyValueSeparator);
  }
  // With no null token set, the comparison is never true and the text is passed on as it is.
  setPair(parts[0], parts[1] == nullValue ? Value() : parts[1]);
}

}  // namespace sandfin
