/*
 * Opens a real window on a virtual X display and works it with xdotool, so that a click or a drag
 * travels from the X server through the window's event pump to the widgets. The fixture's display
 * sets its environment variables before the test body opens the window. Each mouse action is then
 * played until the widget shows its effect, since the event arrives in its own time.
 */
#include <csignal>
#include <thread>

#include "engine/canvas/slider.h"
#include "engine/platform/window.h"
#include "support/canvas_test.h"
#include "support/shell.h"

namespace sandfin {
namespace {

/// An X server of the window's size, which is this process's display while it lives.
class VirtualDisplay {
 public:
  // The shell prints its own process id, and exec then keeps that id for Xvfb. The second number
  // is the display's, which Xvfb writes once it is ready, so reading both also waits for the
  // server.
  VirtualDisplay() : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24", "r")) {
    int number = 0;
    if (std::fscanf(_output, "%d %d", &_process, &number) != 2) {
      throw std::runtime_error("Xvfb did not start.");
    }
    setenv("DISPLAY", Format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  ~VirtualDisplay() {
    kill(_process, SIGTERM);
    pclose(_output);
  }

 private:
  FILE* _output;
  pid_t _process = 0;
};

class RealWindowTest : public CanvasTest {
 protected:
  /// Works the real mouse at a pixel, and plays until the game has answered.
  bool Mouse(Vec2 pixel, std::string_view action, const std::function<bool()>& answered) {
    // Canvas pixels count upwards but X counts downwards from the top, so y = 100 becomes 620.
    RunShell(Format("xdotool mousemove {} {} {}", RoundToInt(pixel.x), 720 - RoundToInt(pixel.y),
                    action));
    return RunUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Window::Present();
      Window::PumpEvents();
      return answered();
    });
  }

 private:
  VirtualDisplay _display;
};

TEST_F(RealWindowTest, TheMouseClicksAButtonAndDragsASlider) {
  Window::Open({.title = "Widgets"});
  ASSERT_TRUE(LoadScene("WidgetSheet"));
  Frames(2);
  int clicks = 0;
  Find<Button>("Play")->onClick.Subscribe([&] { ++clicks; });
  EXPECT_TRUE(Mouse(CenterOf("Play"), "click 1", [&] { return clicks == 1; }));

  const Ref<Slider> slider = Find<Slider>("Volume");
  const Vec2 knob = CenterOf("Volume/Travel/Knob");
  EXPECT_TRUE(Mouse(knob, "mousedown 1", [&] { return slider->IsPressed(); }));
  EXPECT_TRUE(Mouse(knob + Vec2(81, 90), "mouseup 1", [&] { return !slider->IsPressed(); }));
  EXPECT_NEAR(slider->Value(), 0.75F, 0.01F);
}

}  // namespace
}  // namespace sandfin
