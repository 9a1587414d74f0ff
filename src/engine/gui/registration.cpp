/*
 * Makes the text field's type known and hooks the GUI context's pass, drawing and shutdown into
 * the frame loop and screen event.
 */
#include "engine/registration.h"

#include "engine/gui/gui_context.h"
#include "engine/gui/gui_text_field.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterGui() {
  RegisterTypes<GuiTextField>();
  FrameLoop::Add(Phase::Layout, GuiContext::RunPass);
  FrameLoop::Add(Phase::Shutdown, GuiContext::Shutdown);
  Graphics::OnDrawScreen().Subscribe(GuiContext::Draw);
}

}  // namespace sandfin
