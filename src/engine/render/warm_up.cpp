#include "engine/render/warm_up.h"

#include <array>
#include <atomic>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/mesh.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace sandfin::WarmUp {
namespace {

/// How long the splash waits for it; what it has not reached by then is compiled when first drawn.
constexpr double kLongestSeconds = 6;

/// The kinds of picture that a sampler meets, as the driver tells them apart: the format, with the
/// swizzle that turns one channel into alpha, whether each side is a power of two (a drawing is
/// often as wide as the screen and a power of two high, or the other way round), and the wrap (the
/// water's caustics repeat). All are smooth, as pictures are by default.
struct Picture {
  GLint storage;
  GLenum channels;
  int width;
  int height;
  GLint wrap = GL_CLAMP_TO_EDGE;
};

constexpr Picture kPictures[] = {{GL_RGBA8, GL_RGBA, 1, 1},
                                 {GL_RGBA8, GL_RGBA, 3, 3},
                                 {GL_RGBA8, GL_RGBA, 3, 1},
                                 {GL_RGBA8, GL_RGBA, 1, 3},
                                 {GL_R8, GL_RED, 1, 1},
                                 {GL_R8, GL_RED, 3, 3},
                                 {GL_RGBA8, GL_RGBA, 1, 1, GL_REPEAT},
                                 {GL_RGBA8, GL_RGBA, 3, 3, GL_REPEAT}};

constexpr int kSamplerUnits = 8;

/// One variant of a shader in one state.
struct Draw {
  bool operator==(const Draw&) const = default;

  Program::Stages stages;
  RenderState state;
};

struct Worker {
  std::unique_ptr<Window::SharedContext> context;
  Stopwatch clock;
  std::atomic<bool> isFinished = false;
  std::atomic<bool> isCurrent = true;
  std::atomic<int> drawn = 0;
  std::size_t count = 0;
  bool isReported = false;
  std::jthread thread;  ///< Last, so that it ends before the rest goes.
};

std::unique_ptr<Worker> worker;

void Add(std::vector<Draw>& draws, const Material& material, const RenderState& state) {
  if (!material.shader) return;
  Draw draw{Program::StagesOf(material.shader->Source(), material.keywords), state};
  if (std::ranges::find(draws, draw) == draws.end()) draws.push_back(std::move(draw));
}

/// Each material of the pack in its own state, and in the flat one that screens draw with.
std::vector<Draw> DrawsOfContent() {
  std::vector<Draw> draws;
  Add(draws, Graphics::FlatMaterial(), RenderState::Flat());
  for (const std::string& path : Content::List("materials")) {
    if (!path.ends_with(".json")) continue;
    const std::shared_ptr<Material> material = Content::Load<Material>(path);
    Add(draws, *material, material->state);
    Add(draws, *material, RenderState::Flat());
  }
  return draws;
}

/// Returns how many samplers it has.
int GiveSamplersUnits(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (int i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, sizeof(name), nullptr, &size, &type, name);
    if (type == GL_SAMPLER_2D) glUniform1i(glGetUniformLocation(program, name), unit++);
  }
  return unit;
}

/// A triangle to draw, in the current context. Returns its two buffers.
std::array<GLuint, 2> SetUpTriangle() {
  constexpr Vertex kCorners[] = {{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, -1, 0}}};
  constexpr std::uint32_t kIndices[] = {0, 1, 2};
  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers = {};
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(2, buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kIndices), kIndices, GL_STATIC_DRAW);
  Mesh::DescribeVertex();
  return buffers;
}

/// One picture of each kind, made in the current context.
std::vector<GLuint> MakePictures() {
  std::vector<GLuint> pictures(std::size(kPictures));
  glGenTextures(GLsizei(pictures.size()), pictures.data());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& kind = kPictures[i];
    const std::vector<std::byte> pixels(std::size_t(kind.width * kind.height * 4));
    glBindTexture(GL_TEXTURE_2D, pictures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, kind.storage, kind.width, kind.height, 0, kind.channels,
                 GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kind.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kind.wrap);
    if (kind.channels == GL_RED) Texture::ShowRedAsAlpha();
  }
  return pictures;
}

void BindEverywhere(GLuint picture) {
  for (int unit = 0; unit < kSamplerUnits; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, picture);
  }
}

/// On the worker. A shader that does not compile is left to be reported where it is drawn.
void DrawEach(const std::vector<Draw>& draws, const std::stop_token& stop) {
  SetUpContext();
  const std::array<GLuint, 2> buffers = SetUpTriangle();
  const std::vector<GLuint> pictures = MakePictures();
  for (const Draw& draw : draws) {
    if (stop.stop_requested()) break;
    const GLuint program = glCreateProgram();
    try {
      Program::Build(program, draw.stages);
      glUseProgram(program);
      const bool hasSamplers = GiveSamplersUnits(program) > 0;
      ApplyState(draw.state);
      for (const GLuint picture : pictures) {
        BindEverywhere(picture);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
        if (!hasSamplers) break;
      }
      glFinish();
      worker->drawn += 1;
    } catch (const DataError&) {
    }
    glDeleteProgram(program);
  }
  // Buffers and pictures belong to every context that shares the window's, so they outlive this
  // one unless they are deleted.
  glDeleteTextures(GLsizei(pictures.size()), pictures.data());
  glDeleteBuffers(GLsizei(buffers.size()), buffers.data());
}

}  // namespace

void Start() {
  std::unique_ptr<Window::SharedContext> context = Window::SharedContext::Open();
  if (!context) return;
  worker = std::make_unique<Worker>();
  worker->context = std::move(context);
  std::vector<Draw> draws = DrawsOfContent();
  worker->count = draws.size();
  worker->thread = std::jthread([draws = std::move(draws)](const std::stop_token& stop) {
    const bool isCurrent = worker->context->MakeCurrent(true);
    if (isCurrent) DrawEach(draws, stop);
    worker->context->MakeCurrent(false);
    worker->isCurrent = isCurrent;
    worker->isFinished = true;
  });
}

void LetGoOnceFinished() {
  if (!worker || !worker->isFinished || !worker->context) return;
  // The driver keeps what each context compiled for as long as it lives.
  worker->thread.join();
  worker->context.reset();
  ReturnFreeMemory();
}

bool IsDone() {
  if (!worker) return true;
  LetGoOnceFinished();
  const bool isDone = worker->isFinished || worker->clock.Seconds() > kLongestSeconds;
  if (!isDone || std::exchange(worker->isReported, true)) return isDone;
  if (!worker->isCurrent) {
    Log::Info("[WarmUp] The second context could not be made current; programs compile as drawn");
  } else {
    Log::Info("[WarmUp] {} of {} programs, each in its state, drawn in {:.0f} ms{}",
              worker->drawn.load(), worker->count, worker->clock.Milliseconds(),
              worker->isFinished ? "" : "; the splash waits no longer");
  }
  return true;
}

void Stop() {
  if (!worker) return;
  worker->thread.request_stop();
  if (worker->thread.joinable()) worker->thread.join();
  worker.reset();
}

}  // namespace sandfin::WarmUp
