#include "engine/registration.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"

namespace sandfin {

void RegisterText() {
  RegisterTypes<Text>();
  // What the texts of one scene grew it to would otherwise stay for the rest of the run.
  Scenes::OnLoaded().Subscribe(
      [](const std::string&, LoadSceneMode) { GlyphAtlas::Shared().Shrink(); });
  FrameLoop::Add(Phase::Shutdown, [] { GlyphAtlas::Shared().Reset(); });
}

}  // namespace sandfin
