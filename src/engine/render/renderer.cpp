/*
 * Keeps the list of enabled renderers and tells listeners when one comes into or leaves view.
 * Enabling and disabling maintain the list, UpdateVisibility compares its members with the
 * cameras, and SetVisible sends a notice only on a change.
 */
#include "engine/render/renderer.h"

namespace sandfin {
namespace {

std::vector<Ref<Renderer>> renderers;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("material", &Renderer::_material)
      .Field("properties", &Renderer::properties)
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const std::vector<Ref<Renderer>>& Renderer::All() { return renderers; }

void Renderer::UpdateVisibility() {
  std::vector<std::pair<LayerMask, Frustum>> views;
  for (const Ref<Camera>& camera : Camera::All()) {
    views.emplace_back(camera->cullingMask, Frustum(camera->ViewProjection()));
  }
  // A listener may switch renderers on and off, so the notices wait until the list has been walked.
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (const Ref<Renderer>& renderer : renderers) {
    const Bounds bounds = renderer->WorldBounds();
    // One camera is enough, by layer and by bounds; with no cameras, nothing is visible.
    const bool isVisible = std::ranges::any_of(views, [&](const auto& view) {
      return view.first.Contains(renderer->Owner().layer) && view.second.Touches(bounds);
    });
    if (isVisible != renderer->_isVisible) changes.emplace_back(renderer, isVisible);
  }
  for (const auto& [renderer, isVisible] : changes) {
    // An earlier notice may have destroyed or disabled this renderer, and disabling has already
    // reported it hidden.
    if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(isVisible);
  }
}

Material& Renderer::OwnMaterial() {
  // Copies a shared material once, so that changes do not reach its other users. Assigning another
  // material breaks the match, and the next call copies again.
  if (!_material || _material != _ownMaterial.lock()) {
    _material = _material ? _material->Copy() : std::make_shared<Material>();
    _ownMaterial = _material;
  }
  return *_material;
}

int Renderer::Queue() const { return _material ? _material->queue : Material::kTransparentQueue; }

void Renderer::OnEnable() {
  _index = renderers.size();
  renderers.emplace_back(this);
}

void Renderer::OnDisable() {
  // The last renderer fills the gap, which avoids shifting the rest: disabling A in A, B, C leaves
  // C, B, with C's index now 0. The list's order is therefore not that of enabling.
  renderers.back()->_index = _index;
  renderers[_index] = renderers.back();
  renderers.pop_back();
  SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
  // The flag changes before the notices go out, so a repeated call with the same value sends
  // nothing.
  if (std::exchange(_isVisible, visible) == visible) return;
  for (const auto& listener : Owner().GetComponents<VisibilityListener>()) {
    if (!listener) continue;
    Guarded([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
  }
}

}  // namespace sandfin
