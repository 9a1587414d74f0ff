/*
 * Wraps one string in a fixed opening, a length of variable size and an end mark, and unwraps it
 * again. Encode and Decode share the constants, so a change to one of them makes streams already
 * stored unreadable.
 */
#include "framework/save/binary_string_record.h"

#include "engine/core/reader.h"

namespace sandfin::BinaryStringRecord {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the literal's full length; as a plain C string it would end at its first
// zero byte.
constexpr std::string_view kOpening =
    "\x00"                 // The header record:
    "\x01\x00\x00\x00"     // the root's id,
    "\xFF\xFF\xFF\xFF"     // no header object,
    "\x01\x00\x00\x00"     // major version
    "\x00\x00\x00\x00"     // and minor version.
    "\x06"                 // The string record
    "\x01\x00\x00\x00"sv;  // and its id.
constexpr char kEndMark = '\x0B';

// The string's length comes seven bits a byte, lowest first.
constexpr int kLengthBits = 7;
constexpr int kMaxLengthBytes = 5;
constexpr unsigned kMoreFollows = 1 << kLengthBits;

std::uint64_t TakeLength(std::string_view& stream) {
  std::uint64_t length = 0;
  for (int i = 0; i < kMaxLengthBytes && !stream.empty(); ++i) {
    const auto byte = static_cast<unsigned char>(stream.front());
    stream.remove_prefix(1);
    // For 300 the bytes are 172 and 2: 172 gives 44 and says that more follows, and 2 shifted by 7
    // adds 256. The 64-bit type leaves room for the fifth byte, which is shifted by 28.
    length |= std::uint64_t{byte % kMoreFollows} << (i * kLengthBits);
    if (byte < kMoreFollows) return length;
  }
  throw DataError("the string record has no valid length");
}

}  // namespace

std::string Encode(std::string_view text) {
  std::string stream(kOpening);
  std::size_t length = text.size();
  for (; length >= kMoreFollows; length >>= kLengthBits) {
    stream += static_cast<char>(length % kMoreFollows | kMoreFollows);
  }
  stream += static_cast<char>(length);
  stream += text;
  return stream += kEndMark;
}

std::string Decode(std::string_view stream) {
  if (!stream.starts_with(kOpening)) throw DataError("the stream does not begin with one string");
  stream.remove_prefix(kOpening.size());
  const std::uint64_t length = TakeLength(stream);
  // The extra one is the end mark. Comparing sizes first also ensures that back() has a byte to
  // look at.
  if (stream.size() != length + 1 || stream.back() != kEndMark) {
    throw DataError("the stream does not end where its string does");
  }
  return std::string(stream.substr(0, length));
}

}  // namespace sandfin::BinaryStringRecord
