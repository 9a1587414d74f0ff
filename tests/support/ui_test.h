#pragma once

#include "engine/canvas/canvas.h"
#include "engine/platform/input.h"
#include "services/registration.h"
#include "support/framework_test.h"
#include "ui/registration.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

/// Runs a test on everything up to the screen framework, with the pack's screen facade.
class UiTest : public FrameworkTest {
 protected:
  void Register() override {
    FrameworkTest::Register();
    RegisterServices();
    RegisterUi();
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    Start();
    facade = Instantiate(Resources::Load<ScreenFacade>("ScreenFacade"));
    facade->Initialize();
  }

  /// Puts what the JSON spells out on the canvas, and lets a frame pass.
  Ref<SceneObject> Show(std::string_view json) {
    const Ref<SceneObject> object = Spawn(json, facade->_pGuiMainCanvas()->GetTransform());
    Frames();
    return object;
  }

  void TapOn(const Component& target) {
    Tap(target.GetComponent<RectTransform>()->PixelRect().Center());
  }

  void PressBack() {
    Input::PushKey(Key::Escape, true);
    Input::PushKey(Key::Escape, false);
    Frames(2);
  }

  Ref<ScreenFacade> facade;
};

}  // namespace sandfin
