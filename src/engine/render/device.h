#pragma once

// Private to the renderer's .cpp files.

#include <GLES3/gl3.h>

#include "engine/render/graphics.h"
#include "engine/render/graphics_info.h"

namespace sandfin {

/// Everything that lives as long as the context does.
struct Device {
  /// Only while the window is open.
  static Device& Get();

  /// Frees it all, before the window closes.
  static void Release();

  void BindTarget(const RenderTexture* texture, GLuint framebuffer, Vec2Int size);
  void Apply(const RenderState& wanted);
  void SetScissor(const std::optional<Rect>& area);

  GraphicsInfo info = GraphicsInfo::Query();
  const RenderTexture* target = nullptr;
  GLuint framebuffer = 0;
  Vec2Int targetSize{1, 1};
  Mat4 viewProjection{1};
  std::optional<RenderState> state;
  FrameStats frame;
  FrameStats lastFrame;

  Texture white{Bitmap{{1, 1}, {Color32{}}}};
  Mesh stream;  ///< Carries the triangles that change with every draw.
  std::vector<std::shared_ptr<RenderTexture>> temporaries;
  /// Since a program was last made; none once the compiler has let go of its tables.
  std::optional<int> framesSinceCompiling;
  /// Whether the screen's depth can be copied into a texture's; learnt when first needed.
  std::optional<bool> canCopyScreenDepth;
};

/// What every draw of the current context takes for granted.
void SetUpContext();

/// Sets the driver's state to `wanted`, whatever it was, in the current context.
void ApplyState(const RenderState& wanted);

}  // namespace sandfin
