#pragma once

#include "engine/canvas/rect_transform.h"

namespace sandfin {

enum class CanvasMode {
  Screen,  ///< Fills the view of its camera; without one it is in pixels, over everything.
  World,   ///< A flat thing among the scene's others.
};

/// Draws the graphics below it in the order of the tree. A canvas inside another takes its mode and
/// camera from the outermost, and may leave the tree's order for one of its own. A disabled canvas
/// hides everything below it.
class Canvas : public RectComponent {
 public:
  static void Describe(Type<Canvas>& type);

  /// The enabled canvases on active objects, oldest first.
  static const std::vector<Ref<Canvas>>& All();

  /// The outermost canvas at or above a transform, active or not.
  static Ref<Canvas> RootOf(const Transform& transform);
  bool IsRoot() const { return RootOf(GetTransform()).Get() == this; }

  /// The layer and order that it draws in: its own when it is a root or overrides sorting, else
  /// those of the canvas above. A higher layer, and then a higher order, is in front.
  int SortingLayer() const { return SortingSource()._sortingLayer; }
  int SortingOrder() const { return SortingSource()._sortingOrder; }
  void SetSortingLayer(int layer) { _sortingLayer = layer; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// The camera that shows the outermost canvas; none for one that is in pixels.
  Ref<Camera> ViewCamera() const;

  /// Display pixels to one unit of the outermost canvas.
  float ScaleFactor() const;

  /// How many pixels a unit of a graphic at this transform is given when it is rasterised.
  static float PixelsPerUnit(const Transform& transform);

  Vec2 WorldToPixel(Vec3 point) const;
  Ray PixelToRay(Vec2 pixel) const;

  /// Sizes and places an outermost screen canvas for the display. Every frame does this.
  void FitToView();

  void OnEnable() override;
  void OnDisable() override;

  CanvasMode mode = CanvasMode::Screen;
  Ref<Camera> camera;  ///< A world canvas without one takes pointers through the main camera.
  float planeDistance = 10;
  bool overrideSorting = false;

 private:
  const Canvas& SortingSource() const;

  int _sortingLayer = 0;
  int _sortingOrder = 0;
};

/// Scales an outermost canvas so that a layout of the reference size always fits on the display.
/// The canvas then grows along whichever axis has room to spare.
class CanvasScaler : public Component {
 public:
  static void Describe(Type<CanvasScaler>& type);

  float ScaleFor(Vec2 displaySize) const;

  Vec2 referenceSize{1280, 720};
};

/// Lets the pointer hit the graphics whose nearest canvas is on this object.
class GraphicRaycaster : public Component {};

/// Work done since the app started, which stands still while nothing changes.
struct CanvasStats {
  static CanvasStats& Totals();

  std::int64_t layoutRebuilds = 0;
  std::int64_t meshRebuilds = 0;
};

}  // namespace sandfin
