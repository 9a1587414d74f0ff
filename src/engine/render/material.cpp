/*
 * Names the fields of materials, their properties and their draw state for the type descriptions,
 * and copies materials and switches their keywords. The keyword list is what `DrawMesh` uses to
 * choose a shader variant, so it is kept sorted and free of repeats.
 */
#include "engine/render/material.h"

namespace sandfin {

void PropertyBlock::Describe(Type<PropertyBlock>& type) {
  type.Field("floats", &PropertyBlock::floats)
      .Field("vectors", &PropertyBlock::vectors)
      .Field("colors", &PropertyBlock::colors)
      .Field("textures", &PropertyBlock::textures);
}

void RenderState::Describe(Type<RenderState>& type) {
  type.Field("blend", &RenderState::blend)
      .Field("cull", &RenderState::cull)
      .Field("depthTest", &RenderState::depthTest)
      .Field("depthWrite", &RenderState::depthWrite)
      .Field("colorWrite", &RenderState::colorWrite)
      .Field("stencilEquals", &RenderState::stencilEquals)
      .Field("stencilWrite", &RenderState::stencilWrite);
}

void Material::Describe(Type<Material>& type) {
  type.Base<PropertyBlock>()
      .Required("shader", &Material::shader)
      .Field("keywords", &Material::keywords)
      .Field("state", &Material::state)
      .Field("queue", &Material::queue);
}

// The copy shares the shader but has its own properties, keywords and state. A field added to
// `Material` must be added here too.
std::shared_ptr<Material> Material::Copy() const {
  const auto copy = std::make_shared<Material>(shader);
  // The cast picks the assignment of the property block alone, leaving the asset part untouched.
  static_cast<PropertyBlock&>(*copy) = *this;
  copy->keywords = keywords;
  copy->state = state;
  copy->queue = queue;
  copy->SetName(Name());
  return copy;
}

void Material::SetKeyword(const std::string& keyword, bool on) {
  // Removed first in either case, so switching a keyword on twice leaves one entry.
  std::erase(keywords, keyword);
  if (on) keywords.push_back(keyword);
  // In order, so that one set of keywords is one variant.
  std::ranges::sort(keywords);
}

bool Material::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace sandfin
