#pragma once

#include "engine/canvas/canvas.h"
#include "engine/platform/input.h"
#include "support/engine_test.h"
#include "ui/registration.h"

namespace sandfin {

/// Has the kit's main canvas, on which a unit is a pixel until the display is resized.
class CanvasTest : public EngineTest {
 protected:
  void Register() override {
    EngineTest::Register();
    RegisterUi();
  }

  void SetUp() override {
    EngineTest::SetUp();
    canvas = Instantiate(Content::RequireTemplate("templates/kit/main_canvas.json"))
                 ->GetComponentInChildren<Canvas>();
  }

  /// Puts what the JSON spells out on the canvas, and lets a frame pass.
  Ref<SceneObject> Show(std::string_view json) {
    const Ref<SceneObject> object = Spawn(json, canvas->GetTransform());
    Frames();
    return object;
  }

  template <class T = RectTransform>
  static Ref<T> Find(std::string_view path) {
    return FindObject(path)->GetComponent<T>();
  }

  static Vec2 CenterOf(std::string_view path) { return Find(path)->PixelRect().Center(); }

  /// Feeds one touch event, and lets a frame pass.
  void Finger(TouchPhase phase, Vec2 position, int id = 0) {
    Input::PushTouch(id, phase, position);
    Frames();
  }

  Ref<Canvas> canvas;
};

MATCHER_P(IsRect, expected, expected.ToString()) {
  *result_listener << arg.ToString();
  return glm::distance(arg.Min(), expected.Min()) + glm::distance(arg.Max(), expected.Max()) < 0.1F;
}

}  // namespace sandfin
