#include "engine/registration.h"

#include "engine/scene/frame_loop.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace sandfin {

void RegisterText() {
  RegisterTypes<Text>();
  FrameLoop::Add(Phase::Shutdown, [] { GlyphAtlas::Shared().Reset(); });
}

}  // namespace sandfin
