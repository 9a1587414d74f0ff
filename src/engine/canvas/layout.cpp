/*
 * Collects the rectangles whose layout is out of date and arranges their trees. A mark climbs to
 * the outermost rectangle that it can affect and is queued in `dirtyRoots`; `RebuildDirty` works
 * through that queue, and `Rebuild` walks a tree once for widths and once for heights. While a
 * rebuild runs, `beingRebuilt` holds back marks that come from inside it. `Measure` merges the
 * answers of an object's sources for the controllers that need a size.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/scope_exit.h"

namespace sandfin {
namespace {

/// A layout that keeps marking itself waits for the next frame after this many rounds.
constexpr int kMaxRounds = 4;

std::vector<Ref<RectTransform>> dirtyRoots;
Ref<RectTransform> beingRebuilt;

/// The outermost rectangle whose layout may change with this one's; none when nothing lays it out.
Ref<RectTransform> LayoutRootOf(RectTransform& rect) {
  // The climb ends at the first parent without a `LayoutGroup`, even if there are groups further
  // up.
  const Ref<RectTransform> parent = rect.ParentRect();
  if (parent && parent->GetComponent<LayoutGroup>()) return LayoutRootOf(*parent);
  return rect.GetComponent<LayoutController>() ? &rect : nullptr;
}

void ArrangeTree(const Transform& transform, RectAxis axis) {
  // An object takes its own size before it places its children in it.
  const auto controllers = transform.Owner().GetComponents<LayoutController>();
  for (const bool isGroup : {false, true}) {
    for (const Ref<LayoutController>& controller : controllers) {
      if (controller->IsEnabled() && !!controller.As<LayoutGroup>() == isGroup) {
        controller->Arrange(axis);
      }
    }
  }
  // Parents come before children, so each level works with the size that it has just been given.
  for (const Ref<Transform>& child : transform.Children()) {
    if (child->Owner().IsActiveSelf()) ArrangeTree(*child, axis);
  }
}

/// The opinion of the highest priority, and among those the largest.
struct Opinion {
  void Hear(float size, int priority) {
    // Pairs compare by priority first, so 50 at priority 1 beats 200 at priority -1.
    if (size >= 0) best = std::max(best, {priority, size});
  }
  float Or(float otherwise) const { return best.second >= 0 ? best.second : otherwise; }

  std::pair<int, float> best{std::numeric_limits<int>::min(), -1};
};

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
  if (!rect.Owner().IsActive()) return;
  const Ref<RectTransform> root = LayoutRootOf(rect);
  // A mark from within the running rebuild would otherwise queue the same work again.
  if (!root || (beingRebuilt && root->IsInside(*beingRebuilt))) return;
  if (std::ranges::find(dirtyRoots, root) == dirtyRoots.end()) dirtyRoots.push_back(root);
}

void Layout::Rebuild(RectTransform& rect) {
  const ScopeExit restore([outer = std::exchange(beingRebuilt, rect)] { beingRebuilt = outer; });
  // Heights may depend on widths, as in a grid with flexible columns, so the whole tree gets its
  // widths first.
  ArrangeTree(rect, RectAxis::Horizontal);
  ArrangeTree(rect, RectAxis::Vertical);
  // Roots inside this one have just been arranged with it, so their marks are spent.
  std::erase_if(dirtyRoots, [&](const auto& root) { return !root || root->IsInside(rect); });
  ++CanvasStats::Totals().layoutRebuilds;
}

void Layout::RebuildDirty() {
  for (int round = 0; round < kMaxRounds && !dirtyRoots.empty(); ++round) {
    // Walks a copy, because rebuilding changes the queue. A root that an earlier one covered has
    // left the queue by its turn and is skipped.
    for (const Ref<RectTransform>& root : std::vector(dirtyRoots)) {
      const bool isStillDirty = std::erase(dirtyRoots, root) > 0;
      if (isStillDirty && root && root->Owner().IsActive()) Guarded([&] { Rebuild(*root); });
    }
  }
}

LayoutSize Layout::Measure(const RectTransform& rect, RectAxis axis) {
  Opinion min, preferred, flexible;
  for (const Ref<ILayoutSource>& source : rect.Owner().GetComponents<ILayoutSource>()) {
    if (!source.As<Component>()->IsEnabled()) continue;
    const LayoutSize size = source->Measure(axis);
    // The three figures are judged apart: an element that sets only a minimum leaves the preferred
    // size to the image beside it.
    min.Hear(size.min, source->LayoutPriority());
    preferred.Hear(size.preferred, source->LayoutPriority());
    flexible.Hear(size.flexible, source->LayoutPriority());
  }

  // What stretches has no size of its own to keep: it would only ever grow.
  const float own = flexible.Or(0) > 0 ? 0 : rect.Size()[IndexOf(axis)];
  return {min.Or(0), std::max(min.Or(0), preferred.Or(own)), flexible.Or(0)};
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minSize", &LayoutElement::minSize)
      .Field("preferredSize", &LayoutElement::preferredSize)
      .Field("flexible", &LayoutElement::flexible);
}

LayoutSize LayoutElement::Measure(RectAxis axis) {
  const int i = IndexOf(axis);
  return {minSize[i], preferredSize[i], flexible[i]};
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Field("fitWidth", &SizeFitter::fitWidth).Field("fitHeight", &SizeFitter::fitHeight);
}

void SizeFitter::Arrange(RectAxis axis) {
  if (Fits(axis)) GetRect().SetSize(axis, Layout::Measure(GetRect(), axis).preferred);
}

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
  type.Field("mode", &AspectRatioFitter::mode).Field("ratio", &AspectRatioFitter::_ratio);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (std::exchange(_ratio, ratio) != ratio) MarkLayoutDirty();
}

// Sets both sizes in both passes, since the parent's height may still change in the second.
void AspectRatioFitter::Arrange(RectAxis) {
  RectTransform& rect = GetRect();
  const Ref<RectTransform> parent = rect.ParentRect();
  const bool followsParent = mode == AspectMode::InsideParent || mode == AspectMode::CoverParent;
  if (!(_ratio > 0) || (followsParent && !parent)) return;

  const Vec2 room = followsParent ? parent->Size() : rect.Size();
  const bool isWide = room.x > room.y * _ratio;
  // In a parent of 400 by 100 with a ratio of 2, fitting inside gives 200 by 100 and covering
  // gives 400 by 200.
  const bool keepsWidth = followsParent ? isWide == (mode == AspectMode::CoverParent)
                                        : mode == AspectMode::HeightFromWidth;
  rect.SetSize(RectAxis::Horizontal, keepsWidth ? room.x : room.y * _ratio);
  rect.SetSize(RectAxis::Vertical, keepsWidth ? room.x / _ratio : room.y);
}

}  // namespace sandfin
