#include "engine/canvas/paint_order.h"

#include "engine/canvas/canvas_group.h"
#include "engine/particles/particle_system.h"

namespace sandfin {
namespace {

template <class T>
Ref<T> Running(const SceneObject& object) {
  const Ref<T> component = object.GetComponent<T>();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

void EnterCanvas(const Canvas& canvas, PaintItem& state) {
  state.hasRaycaster = !!Running<GraphicRaycaster>(canvas.Owner());
  if (!canvas.overrideSorting && state.root.Get() != &canvas) return;
  state.sorting = {canvas.SortingLayer(), canvas.SortingOrder()};
  state.masks.clear();
}

void EnterGroup(const CanvasGroup& group, PaintItem& state) {
  state.alpha = (group.ignoreParentGroups ? 1 : state.alpha) * Clamp01(group.alpha);
  state.blocksRaycasts = (group.ignoreParentGroups || state.blocksRaycasts) && group.blocksRaycasts;
}

void Collect(const SceneObject& object, PaintItem state, std::vector<PaintItem>& items) {
  if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
    if (!canvas->IsActiveAndEnabled()) return;
    EnterCanvas(*canvas, state);
  }
  if (const Ref<CanvasGroup> group = Running<CanvasGroup>(object)) EnterGroup(*group, state);

  const Ref<RectMask> mask = Running<RectMask>(object);
  if (const Ref<Graphic> graphic = Running<Graphic>(object)) {
    items.emplace_back(state).graphic = graphic;
    if (!graphic->maskable) items.back().masks.clear();
    if (const Ref<Mask> shape = mask.As<Mask>(); shape && !shape->showGraphic) {
      items.back().alpha = 0;
    }
  }
  if (const Ref<ParticleSystem> particles = Running<ParticleSystem>(object)) {
    items.emplace_back(state).particles = particles;
  }

  if (mask) state.masks.push_back(mask);
  for (const Ref<Transform>& child : object.GetTransform().Children()) {
    if (child->Owner().IsActive()) Collect(child->Owner(), state, items);
  }
}

/// World canvases lie behind those of cameras, and these behind the ones in pixels.
std::pair<int, int> DepthOf(const Canvas& root) {
  if (root.mode == CanvasMode::World) return {0, 0};
  if (!root.camera) return {3, 0};
  return {root.camera->renderType == CameraRenderType::Base ? 1 : 2, root.camera->order};
}

}  // namespace

std::vector<Ref<Canvas>> RootCanvases() {
  std::vector<Ref<Canvas>> roots = Canvas::All();
  std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->IsRoot(); });
  return roots;
}

std::vector<PaintItem> PaintOrder(std::span<const Ref<Canvas>> roots) {
  std::vector<PaintItem> items;
  for (const Ref<Canvas>& root : roots)
    Collect(root->Owner(), {.root = root, .depth = DepthOf(*root)}, items);
  for (std::size_t i = 0; i < items.size(); ++i) items[i].treeOrder = i;
  std::ranges::sort(items, {}, [](const PaintItem& item) {
    return std::tie(item.depth, item.sorting, item.treeOrder);
  });
  return items;
}

}  // namespace sandfin
