#pragma once

#include "engine/render/model.h"

namespace sandfin {

/// Strews models over the terrain. A `Vec2` is a range.
struct Scatter {
  static void Describe(Type<Scatter>& type);

  std::vector<std::shared_ptr<Model>> models;
  float density = 1;   ///< On 100 square units of its band.
  Vec2 band{0, 3};     ///< Distances from the wall; negative ones are up on the rock.
  float clumping = 0;  ///< From 0, for evenly everywhere, to 1, for a few patches.
  Vec2 scale{0.8F, 1.2F};
  std::vector<Color> tints;  ///< Each copy takes one of them.
  Color spot = kClear;       ///< A soft spot on the ground under each: a shadow or a glow.
  float spotSize = 1.5F;     ///< Over the model's own width.
  int seed = 0;
};

/// The sand's own colour is the `Environment`'s.
struct TerrainLook {
  static void Describe(Type<TerrainLook>& type);

  Color cliffFoot{0.35F, 0.35F, 0.42F};
  Color cliffTop{0.62F, 0.58F, 0.56F};
  Color ledge{0.6F, 0.62F, 0.5F};
  Color plateau{0.3F, 0.55F, 0.45F};
  Color plateauPatch{0.4F, 0.6F, 0.4F};
  Color sandPatch{0.9F, 0.92F, 0.9F};    ///< Multiplies the sand here and there,
  Color sandShade{0.55F, 0.65F, 0.75F};  ///< and where walls shade it.
  float cliffHeight = 2.1F;              ///< Of the lower of two steps.
  std::vector<Scatter> scatter;
};

}  // namespace sandfin
