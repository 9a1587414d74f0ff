#pragma once

namespace sandfin {

/// Makes this layer's types known to content and adds its start-up hooks. Call it once.
void RegisterGame();

void RegisterFog();

}  // namespace sandfin
