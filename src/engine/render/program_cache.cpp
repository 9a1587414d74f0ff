#include "engine/render/program_cache.h"

#include <cstring>
#include <map>

#include "engine/platform/data_cache.h"
#include "engine/render/device.h"

namespace sandfin::ProgramCache {
namespace {

/// A program's binary format, then its bytes.
struct Binary {
  GLenum format = 0;
  std::string bytes;
};

std::map<std::string, Binary> kept;
DataCache files("shader_cache");

/// On disk: the format as four little-endian bytes, then the binary.
std::optional<Binary> ReadFile(const std::string& key) {
  const std::optional<std::string> text = files.Read(key);
  if (!text || text->size() <= 4) return std::nullopt;
  Binary binary;
  for (int i = 3; i >= 0; --i) binary.format = binary.format << 8 | std::uint8_t((*text)[i]);
  binary.bytes = text->substr(4);
  return binary;
}

void WriteFile(const std::string& key, const Binary& binary) {
  std::string text(4, '\0');
  for (int i = 0; i < 4; ++i) text[i] = char(binary.format >> (8 * i) & 0xFF);
  files.Write(key, text + binary.bytes);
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

bool Load(unsigned program, const std::string& key) {
  auto found = kept.find(key);
  if (found == kept.end()) {
    std::optional<Binary> binary = ReadFile(key);
    if (!binary) return false;
    found = kept.emplace(key, std::move(*binary)).first;
  }
  const Binary& binary = found->second;
  glProgramBinary(program, binary.format, binary.bytes.data(), GLsizei(binary.bytes.size()));
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) kept.erase(found);
  return isLinked;
}

void Store(unsigned program, const std::string& key) {
  if (!CanKeep()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  Binary binary{0, std::string(std::size_t(length), '\0')};
  glGetProgramBinary(program, length, nullptr, &binary.format, binary.bytes.data());
  WriteFile(key, binary);
  kept[key] = std::move(binary);
}

void ForgetKept() { kept.clear(); }

}  // namespace sandfin::ProgramCache
