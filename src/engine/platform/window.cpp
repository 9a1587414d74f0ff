#include "engine/platform/window.h"

#include <SDL.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"

namespace sandfin::Window {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isShown = false;

[[noreturn]] void Fail(std::string_view problem) {
  const std::string message = Format("{} ({})", problem, SDL_GetError());
  Close();
  throw WindowError(message);
}

void StartVideo(bool isOffscreen) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  // Left to itself, SDL falls back on the offscreen driver, and the game would run unseen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland,kmsdrm",
                          isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

void ReadSize() {
  Vec2Int size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  Display::SetSize(size);
}

/// From a share of the window, counted from its top left.
Vec2 ToPixels(float x, float y) { return Vec2(x, 1 - y) * Vec2(Display::Size()); }

void PushMouse(TouchPhase phase, int x, int y) {
  Vec2Int size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  const Vec2 share = (Vec2(x, y) + 0.5F) / Vec2(glm::max(size, 1));
  Input::PushTouch(Input::kMouseId, phase, ToPixels(share.x, share.y));
}

void PushFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
  Input::PushTouch(static_cast<int>(finger.fingerId & 0xFFFFFF), phase,
                   ToPixels(finger.x, finger.y));
}

Key KeyOf(SDL_Keycode code) {
  const auto after = [](Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
  if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
  constexpr std::pair<SDL_Keycode, Key> kOthers[] = {
      {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
      {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return},
      {SDLK_SPACE, Key::Space},         {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
      {SDLK_BACKQUOTE, Key::BackQuote}, {SDLK_LEFT, Key::LeftArrow},
      {SDLK_RIGHT, Key::RightArrow},    {SDLK_UP, Key::UpArrow},
      {SDLK_DOWN, Key::DownArrow},      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_LCTRL, Key::LeftControl},
  };
  for (const auto& [other, key] : kOthers) {
    if (other == code) return key;
  }
  return Key::None;
}

void HandleWindowEvent(Uint8 event) {
  if (event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
  if (event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_FOCUS_LOST)
    Application::Pause();
  if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    Application::Resume();
  }
}

void HandleButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const bool isDown = button.state == SDL_PRESSED;
  // Without a window manager a click brings no focus with it.
  if (isDown) Application::Resume();
  PushMouse(isDown ? TouchPhase::Began : TouchPhase::Ended, button.x, button.y);
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
    case SDL_MOUSEMOTION: return PushMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return Input::PushWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return PushFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION: return PushFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP: return PushFinger(TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (KeyOf(event.key.keysym.sym) == Key::None) return;
      return Input::PushKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return Input::PushText(event.text.text);
    case SDL_SENSORUPDATE:
      return Input::PushAcceleration(
          Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
          -SDL_STANDARD_GRAVITY);
    default: return;
  }
}

void OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
  }
}

}  // namespace

void Open(const Options& options) {
  StartVideo(options.isOffscreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.size.x, options.size.y, flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  if (options.isOffscreen) return;

  isShown = true;
  SDL_GL_SetSwapInterval(1);
  ReadSize();
  OpenAccelerometer();
  Application::Current().openUrl = [](const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
  };
}

void Close() {
  isShown = false;
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_Quit();
}

bool IsOpen() { return context != nullptr; }

void PumpEvents() {
  // The time-out lets a signal through, which wakes no wait by itself.
  constexpr int kBackgroundWaitMs = 200;
  SDL_Event event;
  if (Application::IsPaused() && SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
}

void Present() { SDL_GL_SwapWindow(window); }

void KeepFrameRate(const Stopwatch& frame) {
  const int rate = Application::Current().targetFrameRate;
  if (rate <= 0) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / rate - frame.Seconds()));
}

std::unique_ptr<SharedContext> SharedContext::Open() {
  if (!isShown) return nullptr;
  // The attributes that made the window's context are still set.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext shared = hidden ? SDL_GL_CreateContext(hidden) : nullptr;
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  SDL_GL_MakeCurrent(window, context);
  if (shared) return std::unique_ptr<SharedContext>(new SharedContext(hidden, shared));
  Log::Info("[Window] No second context: {}", SDL_GetError());
  if (hidden) SDL_DestroyWindow(hidden);
  return nullptr;
}

SharedContext::~SharedContext() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
}

bool SharedContext::MakeCurrent(bool isCurrent) {
  const bool isDone =
      SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), isCurrent ? _context : nullptr) == 0;
  // SDL frees what it keeps for a thread only at the end of a thread of its own.
  if (!isCurrent) SDL_TLSCleanup();
  return isDone;
}

void KeepAwake(bool awake) {
  if (window) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SetClipboard(const std::string& text) {
  if (window) SDL_SetClipboardText(text.c_str());
}

}  // namespace sandfin::Window

#if __has_feature(address_sanitizer)
/// Mesa's software driver now and then keeps a picture of its own past the end of its context, SDL
/// never closes the desktop bus that a real window connects to, and the sound file library does
/// not free the stream's header when it gives up on an Ogg file that is cut short.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libdbus-1.so\nleak:vorbis_info_init\n";
}
#endif

#if __has_feature(thread_sanitizer)
/// SDL keeps one description of each pixel format for all surfaces and guards it with a lock that
/// the sanitizer does not see, as the library is not built for it: pictures decoded on two threads
/// at once share that description.
extern "C" const char* __tsan_default_suppressions() { return "race:libSDL2-2.0.so\n"; }
#endif
