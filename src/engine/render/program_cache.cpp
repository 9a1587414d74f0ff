#include "engine/render/program_cache.h"

#include <map>

#include "engine/core/reader.h"
#include "engine/platform/data_cache.h"
#include "engine/render/device.h"

namespace sandfin::ProgramCache {
namespace {

constexpr std::size_t kFormatLength = 4;

std::map<std::string, Binary> kept;
/// The entries before this form began with the binary's format.
DataCache files("shader_cache", "SFPROG2\n");

/// The format as four little-endian bytes, then the binary: the body of an entry.
std::string BodyOf(const Binary& binary) {
  std::string body(kFormatLength, '\0');
  for (std::size_t i = 0; i < kFormatLength; ++i) body[i] = char(binary.format >> (8 * i) & 0xFF);
  return body + binary.bytes;
}

Binary BinaryOf(std::string_view body) {
  if (body.size() <= kFormatLength) throw DataError("holds no program");
  Binary binary;
  for (std::size_t i = kFormatLength; i-- > 0;) {
    binary.format = binary.format << 8 | std::uint8_t(body[i]);
  }
  binary.bytes = body.substr(kFormatLength);
  return binary;
}

/// The entry kept under `key`, or none, with a line in the log when one is there but of no use.
std::optional<Binary> ReadFile(const std::string& key) {
  const std::optional<std::string> body = files.Read(key, kLargestEntry);
  if (!body) return std::nullopt;
  try {
    return BinaryOf(*body);
  } catch (const DataError& error) {
    files.Refuse(key, error.what());
    return std::nullopt;
  }
}

/// Whether the driver took the binary as a whole program.
bool IsUsable(GLuint program) {
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) return false;
  glValidateProgram(program);
  GLint isValid = 0;
  glGetProgramiv(program, GL_VALIDATE_STATUS, &isValid);
  return isValid;
}

bool CanKeep() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

}  // namespace

std::string KeyOf(const std::string& vertex, const std::string& fragment) {
  const GraphicsInfo& info = Device::Get().info;
  return DataCache::KeyOf({info.vendor, info.name, info.version, vertex, fragment});
}

std::string EntryOf(const std::string& key, const Binary& binary) {
  return files.EntryOf(key, BodyOf(binary));
}

Binary Unpack(std::string_view entry, std::string_view key) {
  return BinaryOf(files.BodyOf(entry, key));
}

bool Load(unsigned program, const std::string& key) {
  auto found = kept.find(key);
  if (found == kept.end()) {
    std::optional<Binary> binary = ReadFile(key);
    if (!binary) return false;
    found = kept.emplace(key, std::move(*binary)).first;
  }
  const Binary& binary = found->second;
  glProgramBinary(program, binary.format, binary.bytes.data(), GLsizei(binary.bytes.size()));
  if (IsUsable(program)) return true;
  Log::Info("[ProgramCache] The driver turned down shader_cache/{}.bin; it is compiled again", key);
  kept.erase(found);
  return false;
}

void Store(unsigned program, const std::string& key) {
  if (!CanKeep()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  Binary binary{0, std::string(std::size_t(length), '\0')};
  glGetProgramBinary(program, length, nullptr, &binary.format, binary.bytes.data());
  // A first launch links every program as it is first drawn, and the disk may take long to sync.
  files.WriteInBackground(key, EntryOf(key, binary));
  kept[key] = std::move(binary);
}

void ForgetKept() { kept.clear(); }

}  // namespace sandfin::ProgramCache
