/*
 * Collects facts about the graphics processor from the OpenGL driver and, for the ids and the
 * memory, from files of the Linux kernel. The driver answers only with a context, so without a
 * window the defaults are returned.
 */
#include "engine/render/graphics_info.h"

#include <GLES3/gl3.h>

#include <fstream>

#include "engine/platform/window.h"

namespace sandfin {
namespace {

std::string Text(GLenum name) {
  const GLubyte* text = glGetString(name);
  // glGetString may give null, from which no string can be made.
  return text ? reinterpret_cast<const char*>(text) : "";
}

int Number(GLenum name) {
  GLint number = 0;
  glGetIntegerv(name, &number);
  return number;
}

/// A number that the kernel publishes about the first graphics card, or 0.
std::int64_t CardNumber(const std::string& name) {
  std::int64_t number = 0;
  std::ifstream file("/sys/class/drm/card0/device/" + name);
  // With no base set, the prefix decides: "0x1f" reads as 31, and plain digits as decimal. If the
  // file is missing, the number stays 0.
  file.unsetf(std::ios::basefield);
  file >> number;
  return number;
}

}  // namespace

GraphicsInfo GraphicsInfo::Query() {
  if (!Window::IsOpen()) return {};
  const std::string extensions = Text(GL_EXTENSIONS);
  const auto has = [&](const char* name) { return extensions.find(name) != std::string::npos; };

  GraphicsInfo info{GraphicsDeviceType::OpenGLES3, Text(GL_RENDERER), Text(GL_VENDOR),
                    Text(GL_VERSION)};
  for (const char* driver : {"llvmpipe", "softpipe", "SwiftShader"}) {
    info.isSoftware |= info.name.find(driver) != std::string::npos;
  }
  // A software renderer does not draw on the card that the kernel describes.
  if (!info.isSoftware) {
    info.deviceId = static_cast<int>(CardNumber("device"));
    info.vendorId = static_cast<int>(CardNumber("vendor"));
    // From bytes to mebibytes: 8589934592 becomes 8192.
    info.memoryMb = static_cast<int>(CardNumber("mem_info_vram_total") >> 20);
  }
  // Version 3.2 gives 32. Compute shaders came with 3.1, hence the 31 below.
  info.shaderLevel = Number(GL_MAJOR_VERSION) * 10 + Number(GL_MINOR_VERSION);
  info.maxTextureSize = Number(GL_MAX_TEXTURE_SIZE);
  info.renderTargetCount = Number(GL_MAX_DRAW_BUFFERS);
  info.maxSamples = Number(GL_MAX_SAMPLES);
  info.npotSupport = NpotSupport::Full;
  info.supports3DTextures = true;
  info.supportsShadows = true;
  info.supportsComputeShaders = info.shaderLevel >= 31;
  info.supportsSparseTextures = has("GL_EXT_sparse_texture");
  info.supportsHalfFloatTargets =
      has("GL_EXT_color_buffer_half_float") || has("GL_EXT_color_buffer_float");
  return info;
}

}  // namespace sandfin
