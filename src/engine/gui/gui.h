#pragma once

#include <memory>

#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"

namespace sandfin {

class Texture;

struct GuiStyle {
  static void Describe(Type<GuiStyle>& type);

  std::string font = "DejaVuSansMono";
  int fontSize = 16;
  Color color = kWhite;
  Alignment align = Alignment::Center;
  bool wrap = false;
};

/// Immediate-mode controls for developers' tools, drawn on top of everything. Rectangles are in
/// pixels from the top left, and texts are shown as they stand. A frame in which nothing calls a
/// control does no work here.
namespace Gui {

inline constexpr Color kBoxColor{0.02F, 0.05F, 0.09F, 0.8F};
inline constexpr Color kButtonColor{0.2F, 0.27F, 0.36F, 1};
inline constexpr float kScrollBarWidth = 20;

/// Raised once a frame after the late-frame hooks, whether or not the frame is drawn. Controls may
/// be called only from here.
Event<>& OnGui();

void Fill(Rect area, Color color);
void Label(Rect area, std::string_view text, const GuiStyle& style = {});
void Box(Rect area, std::string_view text = {}, const GuiStyle& style = {},
         Color background = kBoxColor);
void Picture(Rect area, const std::shared_ptr<Texture>& texture);

/// True when a press on it ends, unless that was a drag.
bool Button(Rect area, std::string_view text, const GuiStyle& style = {},
            Color background = kButtonColor);

struct FieldOptions {
  Color focusedBackground = kButtonColor;
  bool isReadOnly = false;
  bool isMultiLine = false;
  bool takeFocus = false;
};

/// The name tells it from other fields.
void TextField(const std::string& name, Rect area, std::string& text, const GuiStyle& style,
               const FieldOptions& options = {});

/// Until it goes out of scope, controls are placed on its content and cut to its area. It keeps
/// `position` within the content, and moves it with its scroll bars.
class ScrollView {
 public:
  ScrollView(Rect area, Vec2 contentSize, Vec2& position, bool alwaysShowBars = false);
  ~ScrollView();
  ScrollView(const ScrollView&) = delete;

 private:
  Vec2 _outerOrigin;
};

/// The size that a text needs; a style that wraps does so at the width. May be called at any time.
Vec2 Measure(std::string_view text, const GuiStyle& style, float width = 0);

/// Where an alignment lies in a rectangle, from (0, 0) at its top left to (1, 1).
Vec2 ShareOf(Alignment alignment);

/// The pixels of a rectangle that is given in shares of the screen.
Rect ShareOfScreen(Rect share);

// The player's input in this frame, with y downwards.
Vec2 Pointer();
Vec2 Drag();
float WheelLines();

}  // namespace Gui
}  // namespace sandfin
