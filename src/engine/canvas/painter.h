#pragma once

#include "engine/canvas/paint_order.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace sandfin {

/// Draws canvas items for one camera in as few calls as their order allows. It leaves out what is
/// clear, out of view or behind a solid picture that fills the view.
class Painter {
 public:
  /// With no camera, the items are in pixels.
  Painter(const Camera* camera, bool isInWorld);

  void Paint(std::span<const PaintItem> items);

 private:
  /// What one draw call cannot change.
  struct Brush {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    Blend blend = Blend::Alpha;
    Rect scissor;
    Ref<RectMask> shapedMask;  ///< The innermost mask that needs more than the scissor.

    bool operator==(const Brush&) const = default;
  };

  struct Batch {
    Brush brush;
    Geometry geometry;
    std::vector<Rect> areas;  ///< The pixels of each of its items.
  };

  Rect PixelArea(const Rect& local, const Transform& transform) const;
  Brush BrushFor(const PaintItem& item) const;
  bool HidesEverything(const PaintItem& item) const;

  void AddGraphic(const PaintItem& item);
  void AddParticles(const PaintItem& item);

  /// The geometry of the latest batch with this brush that nothing in the area has covered since.
  Geometry& GeometryFor(const Brush& brush, const Rect& area);
  PropertyBlock MaskProperties(const RectMask& mask) const;
  void Draw(const Batch& batch) const;

  const Camera* _camera;
  bool _isInWorld;
  Mat4 _viewProjection;
  Rect _view;
  std::vector<Batch> _batches;
};

}  // namespace sandfin
