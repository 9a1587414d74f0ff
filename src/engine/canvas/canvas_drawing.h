#pragma once

#include "engine/render/renderer.h"

namespace sandfin {

/// Fits the canvases to their views, and brings layouts and visible meshes up to date.
void PrepareCanvases();

/// Draws the screen canvases of a camera, or for none those that are in pixels.
void DrawScreenCanvases(const Camera* camera);

/// Lets cameras cull, sort and draw the world canvas on its object, which adds this by itself.
class WorldCanvasRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;
};

}  // namespace sandfin
