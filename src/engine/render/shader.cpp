#include "engine/render/shader.h"

#include <regex>

#include "engine/core/time.h"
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

/// The file with each `#include "NAME"` replaced by "shaders/NAME". Each file read is added to
/// `files`, and its place there is the source number by which the driver's messages name it.
std::string ReadSource(const std::string& path, std::vector<std::string>& files, int depth = 0) {
  if (depth > kDeepestInclude) throw DataError(path + ": includes itself");
  const std::size_t number = files.size();
  files.push_back(path);
  std::string source;
  int lineNumber = 0;
  for (const std::string& line : Split(Content::ReadFile(path), "\n")) {
    ++lineNumber;
    const std::vector<std::string> parts = Split(line, "\"");
    if (parts.size() == 3 && Trim(parts[0]) == "#include") {
      const std::size_t included = files.size();
      const std::string text = ReadSource("shaders/" + parts[1], files, depth + 1);
      source += Format("#line 1 {}\n{}#line {} {}\n", included, text, lineNumber + 1, number);
    } else {
      source += line + "\n";
    }
  }
  return source;
}

/// The shaders that exist, so that freeing their hidden variants needs no walk over all objects.
/// It is never destroyed, as shaders held by other statics may outlive it.
std::vector<Shader*>& Shaders() {
  static auto* const shaders = new std::vector<Shader*>();
  return *shaders;
}

/// The driver's message, with "2:14(3)" turned into the name of the second file and its line.
std::string NameFiles(const std::string& message, const std::vector<std::string>& files) {
  static const std::regex kPlace(R"((^|\s)(\d+):(\d+))");
  std::string named;
  auto rest = message.cbegin();
  for (std::sregex_iterator match(message.begin(), message.end(), kPlace), end; match != end;
       ++match) {
    const std::optional<std::size_t> number = ParseNumber<std::size_t>((*match)[2].str());
    if (!number || *number >= files.size()) continue;
    named.append(rest, (*match)[2].first);
    named += files[*number];
    rest = (*match)[2].second;
  }
  return named.append(rest, message.cend());
}

}  // namespace

Shader::Shader(std::string path, std::string source)
    : _path(std::move(path)), _source(std::move(source)) {
  Shaders().push_back(this);
}

Shader::~Shader() { std::erase(Shaders(), this); }

std::shared_ptr<Shader> Shader::FromFile(const std::string& path) {
  try {
    std::vector<std::string> files;
    std::string source = ReadSource(path, files);
    const auto shader = std::make_shared<Shader>(path, std::move(source));
    shader->_files = std::move(files);
    return shader;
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
    if (!std::exchange(_isBroken, true)) {
      Log::Error("[Shader] {}: {}", _path, NameFiles(error.what(), _files));
    }
    program = std::make_unique<Program>(kPlaceholder, std::vector<std::string>());
  }
  return *program;
}

void Shader::ReleaseHiddenVariants() {
  const std::int64_t lastFrame = Time::FrameCount() - 1;
  for (Shader* shader : Shaders()) {
    std::erase_if(shader->_variants,
                  [&](const auto& variant) { return variant.second->LastUsedFrame() < lastFrame; });
  }
}

}  // namespace sandfin
