/*
 * Measures and places the children of lines and grids. Both start from `LaidOutChildren` and turn
 * the size of a block into a starting offset with `StartOffset`. A line asks its children for
 * their sizes, and these may be groups themselves, so measuring travels up from the leaves while
 * arranging hands sizes down. A grid asks its children nothing, as `cellSize` decides. Widths must
 * be settled before the vertical pass, because a flexible grid counts its columns from its width.
 */
#include "engine/canvas/layout_group.h"

namespace sandfin {
namespace {

/// How far from the left, or from the top, the alignment lies.
float ShareAlong(Alignment alignment, RectAxis axis) {
  const Vec2 point = AlignmentPoint(alignment);
  return axis == RectAxis::Horizontal ? point.x : 1 - point.y;
}

int DivideRoundingUp(int value, int by) { return value / by + (value % by > 0 ? 1 : 0); }

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<Ref<RectTransform>> LayoutGroup::LaidOutChildren() const {
  std::vector<Ref<RectTransform>> children;
  for (const Ref<Transform>& child : GetTransform().Children()) {
    const Ref<RectTransform> rect = child.As<RectTransform>();
    if (!rect || !rect->Owner().IsActiveSelf()) continue;
    const Ref<LayoutElement> element = rect->GetComponent<LayoutElement>();
    // A disabled element has no say, so its `ignoreLayout` does not count.
    if (!element || !element->IsEnabled() || !element->ignoreLayout) children.push_back(rect);
  }
  return children;
}

float LayoutGroup::StartOffset(RectAxis axis, float blockSize) const {
  const float spare = (GetRect().Size() - padding.Total())[IndexOf(axis)] - blockSize;
  const float leading = axis == RectAxis::Horizontal ? padding.left : padding.top;
  // With a width of 200, padding of 10 on each side and a block of 100, 80 is spare and a centred
  // block starts at 50. A block that is too large makes `spare` negative and, when centred, sticks
  // out evenly at both ends.
  return leading + spare * ShareAlong(childAlignment, axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, RectAxis axis, float offset, float size) {
  child.SetInsetFromEdge(axis == RectAxis::Horizontal ? RectEdge::Left : RectEdge::Top, offset,
                         size);
}

void LineLayoutGroup::Describe(Type<LineLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &LineLayoutGroup::spacing)
      .Field("controlWidth", &LineLayoutGroup::controlWidth)
      .Field("controlHeight", &LineLayoutGroup::controlHeight)
      .Field("expandWidth", &LineLayoutGroup::expandWidth)
      .Field("expandHeight", &LineLayoutGroup::expandHeight);
}

bool LineLayoutGroup::Controls(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? controlWidth : controlHeight;
}

LayoutSize LineLayoutGroup::MeasureChild(const RectTransform& child, RectAxis axis) const {
  LayoutSize size;
  if (Controls(axis)) {
    size = Layout::Measure(child, axis);
  } else {
    const Ref<SizeFitter> fitter = child.GetComponent<SizeFitter>();
    const bool isFitted = fitter && fitter->IsEnabled() && fitter->Fits(axis);
    // A fitted child is arranged after its group and may still have an old size, so the size that
    // it is about to take is used.
    const float own =
        isFitted ? Layout::Measure(child, axis).preferred : child.Size()[IndexOf(axis)];
    // The minimum equals the preferred size, so a line never squeezes a child that it does not
    // control.
    size = {own, own, 0};
  }
  if (axis == RectAxis::Horizontal ? expandWidth : expandHeight) {
    size.flexible = std::max(size.flexible, 1.F);
  }
  return size;
}

LayoutSize LineLayoutGroup::Measure(RectAxis axis) {
  const auto children = LaidOutChildren();
  const auto join = [&](float a, float b) { return axis == _along ? a + b : std::max(a, b); };
  LayoutSize total{0, 0, 0};
  for (const Ref<RectTransform>& child : children) {
    const LayoutSize size = MeasureChild(*child, axis);
    total = {join(total.min, size.min), join(total.preferred, size.preferred),
             join(total.flexible, size.flexible)};
  }
  // The count is unsigned, so an empty line must not reach the subtraction.
  const float gaps = axis == _along && !children.empty() ? spacing * (children.size() - 1) : 0;
  const float extra = gaps + padding.Total()[IndexOf(axis)];
  return {total.min + extra, total.preferred + extra, total.flexible};
}

void LineLayoutGroup::Arrange(RectAxis axis) {
  axis == _along ? ArrangeAlong() : ArrangeAcross(axis);
}

void LineLayoutGroup::PlaceInCell(RectTransform& child, RectAxis axis, float offset,
                                  float cell) const {
  const float size = Controls(axis) ? cell : MeasureChild(child, axis).preferred;
  PlaceChild(child, axis, offset + (cell - size) * ShareAlong(childAlignment, axis), size);
}

void LineLayoutGroup::ArrangeAlong() {
  const int i = IndexOf(_along);
  const LayoutSize total = Measure(_along);
  const float room = GetRect().Size()[i];
  // All children give way by the same fraction: with a minimum of 100, a preferred size of 200 and
  // room for 150, each gets the size halfway between its own two.
  const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
  const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.F) : 0;
  const float used = Lerp(total.min, total.preferred, towardsPreferred) + spare;

  // `Measure` has counted the padding and `StartOffset` allows for it again, so it is taken out of
  // the block here.
  float offset = StartOffset(_along, used - padding.Total()[i]);
  for (const Ref<RectTransform>& child : LaidOutChildren()) {
    const LayoutSize size = MeasureChild(*child, _along);
    // A spare 60 among shares that total 3 gives 20 to a child whose share is 1.
    const float share = spare > 0 ? spare * size.flexible / total.flexible : 0;
    const float cell = Lerp(size.min, size.preferred, towardsPreferred) + share;
    PlaceInCell(*child, _along, offset, cell);
    offset += cell + spacing;
  }
}

void LineLayoutGroup::ArrangeAcross(RectAxis axis) {
  const float room = (GetRect().Size() - padding.Total())[IndexOf(axis)];
  for (const Ref<RectTransform>& child : LaidOutChildren()) {
    const LayoutSize size = MeasureChild(*child, axis);
    // The minimum wins over the room: with room for 100, a preferred size of 150 and a minimum of
    // 120, the cell is 120 and overflows.
    const float cell =
        std::max(size.min, size.flexible > 0 ? room : std::min(room, size.preferred));
    PlaceInCell(*child, axis, StartOffset(axis, cell), cell);
  }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

Vec2Int GridLayoutGroup::Capacity(int children) const {
  const int fixed = std::max(constraintCount, 1);
  const int others = std::max(DivideRoundingUp(children, fixed), 1);
  if (constraint == GridConstraint::FixedColumnCount) return {fixed, others};
  if (constraint == GridConstraint::FixedRowCount) return {others, fixed};

  // A row has one gap fewer than it has cells, hence the added spacing: 320 holds three cells of
  // 100 with gaps of 10, as 330 / 110 is 3. The small extra keeps rounding from losing a cell that
  // just fits.
  const Vec2 room = Vec2(UsableWidth(), GetRect().Size().y) - padding.Total() + spacing + 0.001F;
  const Vec2 step = cellSize + spacing;
  const auto count = [&](int i) {
    return step[i] > 0 ? std::max(FloorToInt(room[i] / step[i]), 1) : std::max(children, 1);
  };
  return {count(0), count(1)};
}

Vec2 GridLayoutGroup::BlockSize(Vec2Int cells) const {
  return Vec2(cells) * (cellSize + spacing) - spacing;
}

Vec2 GridLayoutGroup::BlockStart(Vec2Int cells) const {
  const Vec2 size = BlockSize(cells);
  return {StartOffset(RectAxis::Horizontal, size.x), StartOffset(RectAxis::Vertical, size.y)};
}

LayoutSize GridLayoutGroup::Measure(RectAxis axis) {
  const int children = static_cast<int>(LaidOutChildren().size());
  Vec2Int cells = Capacity(children);
  if (constraint != GridConstraint::FixedRowCount) cells.y = DivideRoundingUp(children, cells.x);
  const auto extent = [&](Vec2Int count) {
    return (BlockSize(count) + padding.Total())[IndexOf(axis)];
  };
  if (axis == RectAxis::Horizontal && constraint == GridConstraint::Flexible) {
    // Needs one column at least and prefers a roughly square shape: 7 children prefer 3 columns.
    return {extent({1, 1}), extent({CeilToInt(std::sqrt(children)), 1})};
  }
  return {extent(cells), extent(cells)};
}

void GridLayoutGroup::Arrange(RectAxis axis) {
  const auto children = LaidOutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  if (axis == RectAxis::Horizontal) {
    // Only widths are set in this pass, so that the children's own contents can be laid out in
    // them. Positions wait for the vertical pass, when the height that may decide the rows is
    // known too.
    for (const Ref<RectTransform>& child : children) child->SetSize(axis, cellSize.x);
    return;
  }

  const int along = IndexOf(startAxis);
  const int across = 1 - along;
  Vec2Int used = Capacity(count);
  const int perLine = used[along];
  used[along] = std::min(perLine, count);
  // Only the lines in use are aligned: with room for 4 by 3 and 6 children, the block is 4 by 2.
  used[across] = std::min(used[across], DivideRoundingUp(count, perLine));

  Vec2Int lastLine = used;
  // Six children at four to a line leave 2 in the last; eight leave 4, where a plain remainder
  // would give 0.
  if (AlignsLastLine()) lastLine[along] = (count - 1) % perLine + 1;

  for (int i = 0; i < count; ++i) {
    Vec2Int cell;
    cell[along] = i % perLine;
    cell[across] = i / perLine;
    // Relies on the order of `GridCorner`: odd values are the right corners, and the last two are
    // the lower ones.
    if (static_cast<int>(startCorner) % 2 == 1) cell.x = used.x - 1 - cell.x;
    if (startCorner >= GridCorner::LowerLeft) cell.y = used.y - 1 - cell.y;

    const bool isInLastLine = i / perLine == (count - 1) / perLine;
    const Vec2 at = BlockStart(isInLastLine ? lastLine : used) + Vec2(cell) * (cellSize + spacing);
    PlaceChild(*children[i], RectAxis::Horizontal, at.x, cellSize.x);
    PlaceChild(*children[i], RectAxis::Vertical, at.y, cellSize.y);
  }
}

}  // namespace sandfin
