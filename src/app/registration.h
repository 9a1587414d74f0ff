#pragma once

namespace sandfin {

/// Registers every layer, from the engine up. Call it once.
void RegisterApp();

}  // namespace sandfin
