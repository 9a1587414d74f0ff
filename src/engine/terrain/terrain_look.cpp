/*
 * Ties the names of a look's settings to the members that hold them, for the look itself and for
 * the scatters it lists. The two lists follow the order of the members in the structs, and a new
 * member needs an entry here to be described too.
 */
#include "engine/terrain/terrain_look.h"

namespace sandfin {

void Scatter::Describe(Type<Scatter>& type) {
  type.Field("models", &Scatter::models)
      .Field("density", &Scatter::density)
      .Field("band", &Scatter::band)
      .Field("clumping", &Scatter::clumping)
      .Field("scale", &Scatter::scale)
      .Field("tints", &Scatter::tints)
      .Field("spot", &Scatter::spot)
      .Field("spotSize", &Scatter::spotSize)
      .Field("seed", &Scatter::seed);
}

void TerrainLook::Describe(Type<TerrainLook>& type) {
  type.Field("cliffFoot", &TerrainLook::cliffFoot)
      .Field("cliffTop", &TerrainLook::cliffTop)
      .Field("ledge", &TerrainLook::ledge)
      .Field("plateau", &TerrainLook::plateau)
      .Field("plateauPatch", &TerrainLook::plateauPatch)
      .Field("sandPatch", &TerrainLook::sandPatch)
      .Field("sandShade", &TerrainLook::sandShade)
      .Field("cliffHeight", &TerrainLook::cliffHeight)
      .Field("scatter", &TerrainLook::scatter);
}

}  // namespace sandfin
