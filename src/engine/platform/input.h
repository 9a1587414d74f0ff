#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

namespace sandfin {

/// Escape is also the device's back key.
enum class Key {
  // clang-format off
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Escape, Return, Space, Tab, Backspace, Delete, BackQuote,
  LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift, LeftControl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse with its left button down. Pixels count from the bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player does, a frame at a time. A press and its release never fall in one frame: the
/// release waits for the next, so that even the quickest tap is seen.
namespace Input {

inline constexpr int kMouseId = -1;

/// Oldest first, with those that ended in this frame.
std::span<const Touch> Touches();

/// The oldest touch, whatever it is over.
bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();

/// Where the oldest touch is, else where the mouse or the last touch was.
Vec2 PointerPosition();

bool WasKeyPressed(Key key);
bool IsKeyHeld(Key key);

/// Notches in this frame; y is positive away from the player.
Vec2 Wheel();

/// UTF-8 typed in this frame.
const std::string& TypedText();

/// The accelerometer, in g; zero without one.
Vec3 Acceleration();

// What the window, the scripted player and the tests feed in. It shows from the next frame on.

void PushTouch(int id, TouchPhase phase, Vec2 position);
void PushKey(Key key, bool isDown);
void PushWheel(Vec2 notches);
void PushText(std::string text);
void PushAcceleration(Vec3 acceleration);

/// Cancels every touch and releases every key.
void ReleaseAll();
void BeginFrame();

}  // namespace Input
}  // namespace sandfin
