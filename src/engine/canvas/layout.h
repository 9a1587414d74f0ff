#pragma once

#include "engine/canvas/rect_transform.h"

namespace sandfin {

/// What an object asks of a layout along one axis. A negative value has no opinion.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  ///< Its share of the room that is left over.
};

/// A component that knows how large its object wants to be. All widths are settled before any
/// height is asked for.
class ILayoutSource {
 public:
  virtual ~ILayoutSource() = default;
  virtual LayoutSize Measure(RectAxis axis) = 0;

  /// The opinion of a higher priority wins; among equals, the largest.
  virtual int LayoutPriority() const { return 0; }
};

namespace Layout {

/// Has the layouts that depend on the rectangle rebuilt before the frame is drawn.
void MarkDirty(RectTransform& rect);

/// Lays out the rectangle and everything active below it, now.
void Rebuild(RectTransform& rect);

/// Rebuilds whatever is marked. Every frame does this.
void RebuildDirty();

/// What the object's sources ask for together; with none, its own size.
LayoutSize Measure(const RectTransform& rect, RectAxis axis);

}  // namespace Layout

/// A component that has a say in layout. After changing a public field, call `MarkLayoutDirty`.
class LayoutComponent : public RectComponent {
 public:
  void MarkLayoutDirty() { Layout::MarkDirty(GetRect()); }

  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }
  void OnFieldsChanged() override { MarkLayoutDirty(); }
};

/// A component that sizes its own rectangle or places its children.
class LayoutController : public LayoutComponent {
 public:
  virtual void Arrange(RectAxis axis) = 0;
};

/// Overrules what its object asks of a layout group.
class LayoutElement : public LayoutComponent, public ILayoutSource {
 public:
  static void Describe(Type<LayoutElement>& type);

  LayoutSize Measure(RectAxis axis) override;
  int LayoutPriority() const override { return 1; }

  bool ignoreLayout = false;
  Vec2 minSize{-1};
  Vec2 preferredSize{-1};
  Vec2 flexible{-1};
};

/// Gives its rectangle the size that its text, image or layout group prefers.
class SizeFitter : public LayoutController {
 public:
  static void Describe(Type<SizeFitter>& type);

  void Arrange(RectAxis axis) override;

  bool Fits(RectAxis axis) const { return axis == RectAxis::Horizontal ? fitWidth : fitHeight; }

  bool fitWidth = false;
  bool fitHeight = false;
};

enum class AspectMode { HeightFromWidth, WidthFromHeight, InsideParent, CoverParent };

/// Keeps its rectangle at a ratio of width to height.
class AspectRatioFitter : public LayoutController {
 public:
  static void Describe(Type<AspectRatioFitter>& type);

  void SetAspectRatio(float ratio);

  void Arrange(RectAxis axis) override;

  AspectMode mode = AspectMode::InsideParent;

 private:
  float _ratio = 1;
};

}  // namespace sandfin
