#pragma once

#include <span>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"

namespace sandfin {

class ParticleSystem;

/// A graphic or a particle system, with what its ancestors do to it.
struct PaintItem {
  Ref<Graphic> graphic;
  Ref<ParticleSystem> particles;
  Ref<Canvas> root;
  std::vector<Ref<RectMask>> masks;  ///< Outermost first.
  float alpha = 1;
  bool hasRaycaster = false;
  bool blocksRaycasts = true;

  std::pair<int, int> depth;    ///< Of the root among the others.
  std::pair<int, int> sorting;  ///< Layer and order.
  std::size_t treeOrder = 0;
};

/// The enabled outermost canvases.
std::vector<Ref<Canvas>> RootCanvases();

/// Everything that these outermost canvases show, from back to front. Drawing and hit tests both
/// follow this order.
std::vector<PaintItem> PaintOrder(std::span<const Ref<Canvas>> roots);

}  // namespace sandfin
