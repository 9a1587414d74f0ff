/*
 * Makes the terrain and its flat chart known as types.
 */
#include "engine/registration.h"

#include "engine/terrain/terrain_map.h"

namespace sandfin {

void RegisterTerrain() { RegisterTypes<Terrain, TerrainMap>(); }

}  // namespace sandfin
