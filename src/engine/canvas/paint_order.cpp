#include "engine/canvas/paint_order.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/canvas/canvas_group.h"
#include "engine/particles/particle_system.h"

namespace sandfin {
namespace {

/// What a class of component can be to the paint order; a component may be several.
enum Role : std::uint8_t {
  kCanvas = 1 << 0,
  kRaycaster = 1 << 1,
  kGroup = 1 << 2,
  kMask = 1 << 3,
  kGraphic = 1 << 4,
  kParticles = 1 << 5,
};

template <class T>
std::uint8_t RoleIf(const Component& component, Role role) {
  return dynamic_cast<const T*>(&component) ? role : 0;
}

std::uint8_t RolesOf(const Component& component) {
  // Worked out once for each class, since a failed cast walks all the bases of the class. The key
  // is the address of the class's type_info, which is quicker to hash than its name; a class with
  // two of them is merely worked out twice.
  static std::unordered_map<const std::type_info*, std::uint8_t> known;
  const auto [found, isNew] = known.try_emplace(&typeid(component));
  if (isNew) {
    found->second =
        RoleIf<Canvas>(component, kCanvas) | RoleIf<GraphicRaycaster>(component, kRaycaster) |
        RoleIf<CanvasGroup>(component, kGroup) | RoleIf<RectMask>(component, kMask) |
        RoleIf<Graphic>(component, kGraphic) | RoleIf<ParticleSystem>(component, kParticles);
  }
  return found->second;
}

/// The first component of each role on one object, running or not.
struct PaintParts {
  Canvas* canvas = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Graphic* graphic = nullptr;
  ParticleSystem* particles = nullptr;

  explicit PaintParts(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      const std::uint8_t roles = RolesOf(component);
      if (roles == 0) continue;
      Take<kCanvas>(roles, component, canvas);
      Take<kRaycaster>(roles, component, raycaster);
      Take<kGroup>(roles, component, group);
      Take<kMask>(roles, component, mask);
      Take<kGraphic>(roles, component, graphic);
      Take<kParticles>(roles, component, particles);
    }
  }

  template <Role role, class T>
  static void Take(std::uint8_t roles, Component& component, T*& first) {
    if (!first && (roles & role)) first = static_cast<T*>(&component);
  }
};

template <class T>
Ref<T> Running(T* component) {
  return component && component->IsActiveAndEnabled() ? Ref<T>(component) : nullptr;
}

void EnterCanvas(const Canvas& canvas, const PaintParts& parts, PaintItem& state) {
  state.hasRaycaster = !!Running(parts.raycaster);
  if (!canvas.overrideSorting && state.root.Get() != &canvas) return;
  state.sorting = {canvas.SortingLayer(), canvas.SortingOrder()};
  state.masks.clear();
}

void EnterGroup(const CanvasGroup& group, PaintItem& state) {
  state.alpha = (group.ignoreParentGroups ? 1 : state.alpha) * Clamp01(group.alpha);
  state.blocksRaycasts = (group.ignoreParentGroups || state.blocksRaycasts) && group.blocksRaycasts;
}

void Collect(const SceneObject& object, PaintItem state, std::vector<PaintItem>& items) {
  const PaintParts parts(object);
  if (parts.canvas) {
    if (!parts.canvas->IsActiveAndEnabled()) return;
    EnterCanvas(*parts.canvas, parts, state);
  }
  if (const Ref<CanvasGroup> group = Running(parts.group)) EnterGroup(*group, state);

  const Ref<RectMask> mask = Running(parts.mask);
  if (const Ref<Graphic> graphic = Running(parts.graphic)) {
    items.emplace_back(state).graphic = graphic;
    if (!graphic->maskable) items.back().masks.clear();
    if (const Ref<Mask> shape = mask.As<Mask>(); shape && !shape->showGraphic) {
      items.back().alpha = 0;
    }
  }
  if (const Ref<ParticleSystem> particles = Running(parts.particles)) {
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
