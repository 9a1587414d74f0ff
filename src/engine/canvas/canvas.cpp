/*
 * Finds which canvas decides mode, camera, scale and sorting for a transform, and converts between
 * canvas units, display pixels and the world. Mode, camera and scale come from the outermost
 * canvas through RootOf, while sorting climbs only to the nearest canvas that overrides it.
 * FitToView uses the same scale to size a screen canvas, so that its units and the display's
 * pixels agree.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_drawing.h"
#include "engine/platform/display.h"

namespace sandfin {
namespace {

/// How finely things on a world canvas are rasterised.
constexpr float kWorldPixelsPerUnit = 1.5F;

std::vector<Ref<Canvas>> enabledCanvases;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("mode", &Canvas::mode)
      .Field("camera", &Canvas::camera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingLayer", &Canvas::_sortingLayer)
      .Field("sortingOrder", &Canvas::_sortingOrder);
}

const std::vector<Ref<Canvas>>& Canvas::All() { return enabledCanvases; }

// Asks the parents first, so a canvas on the transform itself counts only when there is none
// above. The result is null when there is none at all.
Ref<Canvas> Canvas::RootOf(const Transform& transform) {
  const Ref<Transform> parent = transform.Parent();
  const Ref<Canvas> outer = parent ? RootOf(*parent) : nullptr;
  return outer ? outer : transform.GetComponent<Canvas>();
}

// Climbs canvas by canvas until one overrides sorting or has none above it. A plain canvas inside
// an overriding one thus sorts with that one, not with the root.
const Canvas& Canvas::SortingSource() const {
  const Ref<Transform> parent = GetTransform().Parent();
  const Ref<Canvas> outer =
      parent && !overrideSorting ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->SortingSource() : *this;
}

Ref<Camera> Canvas::ViewCamera() const {
  const Ref<Canvas> root = RootOf(GetTransform());
  // A screen canvas without a camera returns null here, which the callers take to mean that world
  // units are pixels.
  return root->camera || root->mode == CanvasMode::Screen ? root->camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
  const Ref<Canvas> root = RootOf(GetTransform());
  if (root->mode == CanvasMode::World) return kWorldPixelsPerUnit;
  const Ref<CanvasScaler> scaler = root->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->IsEnabled()) return 1;
  return scaler->ScaleFor(root->camera ? root->camera->PixelSize() : Display::Size());
}

float Canvas::PixelsPerUnit(const Transform& transform) {
  // Only a large zoom counts, or whatever pops in or pulses would be rasterised again and again.
  const Ref<Canvas> root = RootOf(transform);
  const float zoom = std::abs(transform.WorldScale().y / root->GetTransform().WorldScale().y);
  // With a scale factor of 1.5, a zoom of 1.2 still gives 1.5 pixels a unit, a zoom of 2 gives 3
  // and one of 0.4 gives 0.75.
  return root->ScaleFactor() * (zoom > 1.55F ? 2 : zoom < 0.45F ? 0.5F : 1);
}

Vec2 Canvas::WorldToPixel(Vec3 point) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->WorldToScreenPoint(point) : point;
}

Ray Canvas::PixelToRay(Vec2 pixel) const {
  const Ref<Camera> view = ViewCamera();
  return view ? view->ScreenPointToRay(pixel) : Ray{{pixel, 0}};
}

void Canvas::FitToView() {
  if (mode != CanvasMode::Screen || !IsRoot()) return;
  RectTransform& rect = GetRect();
  const Vec2 pixels = camera ? camera->PixelSize() : Display::Size();
  // Dividing by the scale gives the size in canvas units: 1920 by 1440 pixels at a scale of 1.5
  // make a canvas of 1280 by 960.
  const Vec2 size = pixels / ScaleFactor();
  rect.SetPivot(Vec2(0.5F));
  rect.SetSize(RectAxis::Horizontal, size.x);
  rect.SetSize(RectAxis::Vertical, size.y);

  if (camera) {
    rect.SetPosition(camera->CameraToWorld() * Vec4(0, 0, planeDistance, 1));
    rect.SetRotation(camera->GetTransform().Rotation());
    // Makes the canvas exactly as high as the view at that distance: if 8 world units are visible
    // and the canvas is 720 high, a unit becomes 8 / 720.
    rect.SetLocalScale(Vec3(camera->ViewHeightAt(planeDistance) / size.y));
  } else {
    // With the pivot in the middle, this puts the lower corner at the origin, so that world x and
    // y equal pixels, as WorldToPixel and PixelToRay expect.
    rect.SetPosition({pixels * 0.5F, 0});
    rect.SetRotation(kNoRotation);
    rect.SetLocalScale(Vec3(ScaleFactor()));
  }
}

void Canvas::OnEnable() {
  enabledCanvases.emplace_back(this);
  if (mode == CanvasMode::World && !GetComponent<WorldCanvasRenderer>()) {
    Owner().AddComponent<WorldCanvasRenderer>();
  }
  FitToView();
}

void Canvas::OnDisable() { std::erase(enabledCanvases, Ref(this)); }

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("referenceSize", &CanvasScaler::referenceSize);
}

float CanvasScaler::ScaleFor(Vec2 displaySize) const {
  // The lower bound of 1 prevents a division by zero. For a reference of 1280 by 720, a display of
  // 1920 by 1440 gives 1.5 and 2, and the smaller one makes both axes fit.
  const Vec2 scales = displaySize / glm::max(referenceSize, Vec2(1));
  return std::min(scales.x, scales.y);
}

CanvasStats& CanvasStats::Totals() {
  static CanvasStats totals;
  return totals;
}

}  // namespace sandfin
