#pragma once

#include "engine/canvas/layout.h"

namespace sandfin {

/// Places its active children, in their order. Offsets count from the top left.
class LayoutGroup : public LayoutController, public ILayoutSource {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Padding padding;
  Alignment childAlignment = Alignment::Center;

 protected:
  /// The active children that do not ignore layout.
  std::vector<Ref<RectTransform>> LaidOutChildren() const;

  /// Where a block of this size starts, after padding and alignment.
  float StartOffset(RectAxis axis, float blockSize) const;

  /// Anchors the child at the top left, and places it along one axis.
  static void PlaceChild(RectTransform& child, RectAxis axis, float offset, float size);
};

/// Lines its children up. They keep their own sizes unless the group controls them.
class LineLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<LineLayoutGroup>& type);

  LayoutSize Measure(RectAxis axis) override;
  void Arrange(RectAxis axis) override;

  float spacing = 0;
  bool controlWidth = false;  ///< Children get the width that they prefer, as far as there is room.
  bool controlHeight = false;
  bool expandWidth = false;  ///< Children share out the width that is left over.
  bool expandHeight = false;

 protected:
  explicit LineLayoutGroup(RectAxis along) : _along(along) {}

 private:
  bool Controls(RectAxis axis) const;
  LayoutSize MeasureChild(const RectTransform& child, RectAxis axis) const;
  void PlaceInCell(RectTransform& child, RectAxis axis, float offset, float cell) const;
  void ArrangeAlong();
  void ArrangeAcross(RectAxis axis);

  RectAxis _along;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(RectAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(RectAxis::Vertical) {}
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Puts its children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<GridLayoutGroup>& type);

  LayoutSize Measure(RectAxis axis) override;
  void Arrange(RectAxis axis) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  GridCorner startCorner = GridCorner::UpperLeft;
  RectAxis startAxis = RectAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

 protected:
  /// The width that flexible columns are counted in.
  virtual float UsableWidth() const { return GetRect().Size().x; }

  /// Whether an incomplete last line is aligned by itself, and not under the start of the others.
  virtual bool AlignsLastLine() const { return false; }

 private:
  /// The columns and rows that there is room for.
  Vec2Int Capacity(int children) const;
  Vec2 BlockSize(Vec2Int cells) const;
  Vec2 BlockStart(Vec2Int cells) const;
};

}  // namespace sandfin
