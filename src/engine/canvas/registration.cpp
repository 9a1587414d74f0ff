/*
 * Makes the canvas types known to the engine, sets how sprites are loaded from files, and hooks
 * canvas work into the frame. Fitting and event dispatch run in the input phase, layout in its own
 * phase, and drawing on the camera and screen draw events.
 */
#include "engine/registration.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_drawing.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/safe_area.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shine_effect.h"
#include "engine/canvas/spline_graphic.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterCanvas() {
  RegisterTypes<RectTransform, Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, SafeArea,
                WorldCanvasRenderer>();
  RegisterTypes<Image, RawImage, MeshGraphic, SplineGraphic, ShineEffect, RectMask, Mask,
                SpriteBorders>();
  RegisterTypes<LayoutElement, SizeFitter, AspectRatioFitter, HorizontalLayoutGroup,
                VerticalLayoutGroup, GridLayoutGroup>();
  RegisterTypes<EventSystem, InputModule, InputSource, Button, Slider, Scrollbar, ScrollRect,
                ProgressBar>();
  Content::RegisterLoader(TypeOf<Sprite>(), Sprite::FromFile);

  // Canvases are fitted before events go out, so handlers meet rectangles that already match the
  // view.
  FrameLoop::Add(Phase::Input, [] {
    for (const Ref<Canvas>& canvas : Canvas::All()) Guarded([&] { canvas->FitToView(); });
    if (const Ref<EventSystem> system = EventSystem::Current()) system->Dispatch();
  });
  FrameLoop::Add(Phase::Layout, PrepareCanvases);
  // The pointer tells the two draw passes apart: an overlay passes its camera, the screen pass
  // null.
  Camera::OnDrawOverlay().Subscribe([](Camera& camera) { DrawScreenCanvases(&camera); });
  Graphics::OnDrawScreen().Subscribe([] { DrawScreenCanvases(nullptr); });
}

}  // namespace sandfin
