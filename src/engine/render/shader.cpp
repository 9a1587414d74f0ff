#include "engine/render/shader.h"

#include "engine/platform/window.h"
#include "engine/render/program.h"

namespace sandfin {
namespace {

constexpr int kDeepestInclude = 8;

constexpr const char* kPlaceholder = R"(
#ifdef VERTEX
void main() { gl_Position = _ViewProjection * _Model * vec4(aPosition, 1.0); }
#else
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

/// The file with each `#include "NAME"` replaced by "shaders/NAME".
std::string ReadSource(const std::string& path, int depth = 0) {
  if (depth > kDeepestInclude) throw DataError(path + ": includes itself");
  std::string source;
  int lineNumber = 0;
  for (const std::string& line : Split(Content::ReadFile(path), "\n")) {
    ++lineNumber;
    const std::vector<std::string> parts = Split(line, "\"");
    if (parts.size() == 3 && Trim(parts[0]) == "#include") {
      source += Format("#line 1\n{}#line {}\n", ReadSource("shaders/" + parts[1], depth + 1),
                       lineNumber + 1);
    } else {
      source += line + "\n";
    }
  }
  return source;
}

}  // namespace

Shader::Shader(std::string path, std::string source)
    : _path(std::move(path)), _source(std::move(source)) {}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::FromFile(const std::string& path) {
  try {
    return std::make_shared<Shader>(path, ReadSource(path));
  } catch (const DataError& error) {
    Log::Error("[Shader] {}: {}", path, ReplaceAll(error.what(), path + ": ", ""));
    const auto shader = std::make_shared<Shader>(path, kPlaceholder);
    shader->_isBroken = true;
    return shader;
  }
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  const std::string path = Format("shaders/{}.glsl", name);
  if (!Content::Locate(path)) return nullptr;
  const std::shared_ptr<Shader> shader = Content::Load<Shader>(path);
  shader->SetName(std::string(name));
  return shader;
}

bool Shader::IsSupported(const std::vector<std::string>& keywords) {
  if (Window::IsOpen()) Variant(keywords);
  return !_isBroken;
}

Program& Shader::Variant(const std::vector<std::string>& keywords) {
  std::unique_ptr<Program>& program = _variants[keywords];
  if (program) return *program;
  try {
    program = std::make_unique<Program>(_source, keywords);
  } catch (const DataError& error) {
    if (!std::exchange(_isBroken, true)) Log::Error("[Shader] {}: {}", _path, error.what());
    program = std::make_unique<Program>(kPlaceholder, std::vector<std::string>());
  }
  return *program;
}

}  // namespace sandfin
