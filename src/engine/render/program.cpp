/*
 * Turns a shader's source and keywords into a linked GL program and feeds its uniforms at a draw.
 * The constructor builds the text of both stages, tries the program cache under a key made from
 * those texts, and compiles and stores only on a miss. Either way it then lists the active
 * uniforms. Use walks that list, looks each name up through the draw's block, the material and the
 * globals, and hands numbers and matrices to Set, which skips what the program already holds. All
 * of it but the text building needs a current GL context.
 */
#include "engine/render/program.h"

#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/program_cache.h"

namespace sandfin {
namespace {

// One source is compiled for both stages, so `varying` must become `out` here and `in` in the
// fragment prelude. The fixed locations have to agree with the attributes that meshes are drawn
// with.
constexpr const char* kVertexPrelude = R"(#define VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 _Model;
uniform mat4 _ViewProjection;
)";

constexpr const char* kFragmentPrelude = R"(#define FRAGMENT
#define varying in
out vec4 fragColor;
)";

/// The blocks that may hold a uniform's value, the strongest first.
using Sources = std::array<const PropertyBlock*, 3>;

std::string ProblemOf(GLuint handle, decltype(&glGetShaderInfoLog) read) {
  char log[1024] = {};
  read(handle, sizeof(log), nullptr, log);
  return Trim(log);
}

/// The text of one stage: the version, the keywords as macros, the prelude and the source.
std::string StageText(GLenum stage, const std::string& source,
                      const std::vector<std::string>& keywords) {
  // GLSL wants the version before anything else, and a fragment shader has no default precision
  // for floats.
  std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
  for (const std::string& keyword : keywords) text += "#define " + keyword + "\n";
  text += stage == GL_VERTEX_SHADER ? kVertexPrelude : kFragmentPrelude;
  // Restarts the line count, so that a compiler's message points at the line in the shader's own
  // source and not below the prelude.
  return text + "#line 1\n" + source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  // Once attached, the shader lives on until its program goes; if compiling throws, it is freed at
  // once.
  const ScopeExit release([&] { glDeleteShader(shader); });
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) throw DataError(ProblemOf(shader, glGetShaderInfoLog));
  glAttachShader(program, shader);
}

template <class Value>
const Value* Find(const PropertyBlock* block, PropertyBlock::Map<Value> PropertyBlock::* map,
                  const std::string& name) {
  if (!block) return nullptr;
  const auto found = (block->*map).find(name);
  return found == (block->*map).end() ? nullptr : &found->second;
}

// A scalar reads only floats, a vector only colors and vectors. The block counts before the kind:
// a vector in the draw's block beats a color of the same name in the material, but within one
// block the color wins.
Vec4 FindNumbers(const Sources& sources, const std::string& name, bool isScalar) {
  for (const PropertyBlock* block : sources) {
    if (isScalar) {
      if (const float* number = Find(block, &PropertyBlock::floats, name)) return Vec4(*number);
      continue;
    }
    if (const Color* color = Find(block, &PropertyBlock::colors, name)) return color->ToVec4();
    if (const Vec4* vector = Find(block, &PropertyBlock::vectors, name)) return *vector;
  }
  return Vec4(name == "_Color" ? 1 : 0);
}

// The two built-in names come first, so a block cannot override them. A matrix found nowhere is
// the identity.
Mat4 FindMatrix(const Sources& sources, const std::string& name, const DrawOptions& options) {
  if (name == "_Model") return options.model;
  if (name == "_ViewProjection") return Device::Get().viewProjection;
  for (const PropertyBlock* block : sources) {
    if (const Mat4* matrix = Find(block, &PropertyBlock::matrices, name)) return *matrix;
  }
  return Mat4(1);
}

const Texture& FindTexture(const Sources& sources, const std::string& name,
                           const DrawOptions& options) {
  if (options.texture && name == "_MainTex") return *options.texture;
  for (const PropertyBlock* block : sources) {
    const auto* texture = Find(block, &PropertyBlock::textures, name);
    // An entry that holds a null texture counts as absent, and the search goes on to the weaker
    // blocks.
    if (texture && *texture) return **texture;
  }
  return Device::Get().white;
}

}  // namespace

Program::Stages Program::StagesOf(const std::string& source,
                                  const std::vector<std::string>& keywords) {
  return {StageText(GL_VERTEX_SHADER, source, keywords),
          StageText(GL_FRAGMENT_SHADER, source, keywords)};
}

void Program::Build(unsigned program, const Stages& stages) {
  AttachStage(program, GL_VERTEX_SHADER, stages.vertex);
  AttachStage(program, GL_FRAGMENT_SHADER, stages.fragment);
  // The hint acts only on a later link, so it must come before it; the cache reads the binary back
  // afterwards.
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw DataError(ProblemOf(program, glGetProgramInfoLog));
}

Program::Program(const std::string& source, const std::vector<std::string>& keywords)
    : _handle(glCreateProgram()) {
  const Stages stages = StagesOf(source, keywords);
  const std::string key = ProgramCache::KeyOf(stages.vertex, stages.fragment);
  if (!ProgramCache::Load(_handle, key)) {
    try {
      Build(_handle, stages);
    } catch (...) {
      // A constructor that throws never reaches the destructor, so the handle must be deleted
      // here.
      glDeleteProgram(_handle);
      throw;
    }
    Device::Get().framesSinceCompiling = 0;
    ProgramCache::Store(_handle, key);
  }
  ListUniforms();
}

Program::~Program() {
  if (Window::IsOpen()) glDeleteProgram(_handle);
}

void Program::ListUniforms() {
  // glUniform1i writes to the program in use, so this one has to be selected before its samplers
  // get their units.
  glUseProgram(_handle);
  GLint count = 0;
  glGetProgramiv(_handle, GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0, units = 0; i < count; ++i) {
    char name[128] = {};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_handle, i, sizeof(name), nullptr, &length, &type, name);
    Uniform& uniform =
        _uniforms.emplace_back(Uniform{name, type, glGetUniformLocation(_handle, name)});
    if (type != GL_SAMPLER_2D) continue;
    // Only samplers count: a float, a sampler, a vector and a sampler give units 0 and 1. The unit
    // then stays, and a draw only changes the texture bound to it.
    uniform.unit = units++;
    glUniform1i(uniform.location, uniform.unit);
  }
}

void Program::Use(const Material& material, const DrawOptions& options) {
  _lastUsedFrame = Time::FrameCount();
  glUseProgram(_handle);
  const Sources sources = {options.properties, &material, &Graphics::Globals()};
  for (Uniform& uniform : _uniforms) {
    if (uniform.type == GL_SAMPLER_2D) {
      // Bound at each use, unlike the values below: texture units are shared by all programs,
      // while uniform values belong to this one.
      FindTexture(sources, uniform.name, options).Bind(uniform.unit);
    } else if (uniform.type == GL_FLOAT_MAT4) {
      Set(uniform, FindMatrix(sources, uniform.name, options));
    } else {
      const bool isScalar = uniform.type == GL_FLOAT || uniform.type == GL_INT;
      Set(uniform, Mat4(FindNumbers(sources, uniform.name, isScalar), Vec4(0), Vec4(0), Vec4(0)));
    }
  }
}

void Program::Set(Uniform& uniform, const Mat4& value) {
  // Linking or loading a binary leaves uniforms at zero, which is also how `value` starts, so a
  // first value of zero is rightly skipped. Setting a uniform past this method would make the
  // comparison wrong.
  if (uniform.value == value) return;
  uniform.value = value;
  const float* numbers = &value[0].x;
  switch (uniform.type) {
    case GL_INT: return glUniform1i(uniform.location, RoundToInt(*numbers));
    case GL_FLOAT: return glUniform1fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, numbers);
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, numbers);
    default: return;
  }
}

}  // namespace sandfin
