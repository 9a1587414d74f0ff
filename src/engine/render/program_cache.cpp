#include "engine/render/program_cache.h"

#include <cstring>
#include <map>

#include "engine/core/sha256.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/device.h"

namespace sandfin::ProgramCache {
namespace {

/// A program's binary format, then its bytes.
struct Binary {
  GLenum format = 0;
  std::string bytes;
};

std::map<std::string, Binary> kept;
bool hasWarnedOfFiles = false;

std::filesystem::path FileOf(const std::string& key) {
  const std::filesystem::path& data = Application::DataFolder();
  return data.empty() ? std::filesystem::path() : data / "shader_cache" / (key + ".bin");
}

/// On disk: the format as four little-endian bytes, then the binary.
std::optional<Binary> ReadFile(const std::string& key) {
  const std::filesystem::path file = FileOf(key);
  if (file.empty() || !Files::Exists(file)) return std::nullopt;
  try {
    std::string text = Files::Read(file);
    if (text.size() <= 4) return std::nullopt;
    Binary binary;
    for (int i = 3; i >= 0; --i) binary.format = binary.format << 8 | std::uint8_t(text[i]);
    binary.bytes = text.substr(4);
    return binary;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void WriteFile(const std::string& key, const Binary& binary) {
  const std::filesystem::path file = FileOf(key);
  if (file.empty()) return;
  std::string text(4, '\0');
  for (int i = 0; i < 4; ++i) text[i] = char(binary.format >> (8 * i) & 0xFF);
  try {
    Files::Write(file, text + binary.bytes);
  } catch (const FileError& error) {
    if (!std::exchange(hasWarnedOfFiles, true)) Log::Warning("[Shader] {}", error.what());
  }
}

bool CanKeep() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

}  // namespace

std::string KeyOf(const std::string& vertex, const std::string& fragment) {
  const GraphicsInfo& info = Device::Get().info;
  return Sha256Hex(
      Join(std::vector<std::string>{info.vendor, info.name, info.version, vertex, fragment},
           std::string_view("\0", 1)));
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
