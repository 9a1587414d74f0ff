/*
 * Draws immediate-mode controls and handles their input through Dear ImGui. Controls place their
 * area with `OnScreen`, which opens the ImGui frame on first use and adds the context's origin; a
 * `ScrollView` shifts that origin for as long as it lives. `Measure` and the helpers for layout
 * and input work without an open frame.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_context.h"

// After imgui.h, which it builds on.
#include <imgui_internal.h>

#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"

namespace sandfin {

void GuiStyle::Describe(Type<GuiStyle>& type) {
  type.Field("font", &GuiStyle::font)
      .Field("fontSize", &GuiStyle::fontSize)
      .Field("color", &GuiStyle::color)
      .Field("align", &GuiStyle::align)
      .Field("wrap", &GuiStyle::wrap);
}

namespace Gui {
namespace {

constexpr float kLinesPerNotch = 3;
constexpr float kTapTravel = 12;
constexpr float kButtonRounding = 6;
constexpr float kTextInset = 4;

ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }
// Reuses the bytes as they lie, so `Color32` must hold its channels in the order that ImGui packs
// them.
ImU32 ToIm(Color color) { return std::bit_cast<ImU32>(Color32::From(color)); }

/// Begins the frame's controls if this is the first.
ImRect OnScreen(Rect area) {
  // `Open` rather than `Get`: the window's draw list can be used only once the frame has begun, so
  // a control calls this before it draws.
  const Vec2 origin = GuiContext::Open().origin;
  return {ToIm(origin + area.Min()), ToIm(origin + area.Max())};
}

Rect Inset(Rect area) {
  return Rect::FromCorners(area.Min() + kTextInset, area.Max() - kTextInset);
}

// ImGui calls this when the text's length or the room it needs changes. Resizing may move the
// string's storage, so the new address goes back into `Buf`.
int GrowText(ImGuiInputTextCallbackData* data) {
  auto& text = *static_cast<std::string*>(data->UserData);
  text.resize(data->BufTextLen);
  data->Buf = text.data();
  return 0;
}

}  // namespace

Event<>& OnGui() {
  static Event<> event;
  return event;
}

void Fill(Rect area, Color color) {
  const ImRect box = OnScreen(area);
  ImGui::GetWindowDrawList()->AddRectFilled(box.Min, box.Max, ToIm(color));
}

void Label(Rect area, std::string_view text, const GuiStyle& style) {
  const ImRect box = OnScreen(area);
  if (text.empty() || !ImGui::IsRectVisible(box.Min, box.Max)) return;

  // The alignment shares out the room left over: a text 60 wide in an area of 100 leaves 40, so it
  // starts 20 in when centred. A text that is too large leaves 0 and starts at the top left, where
  // the clip cuts off its end.
  const Vec2 spare = glm::max(area.Size() - Measure(text, style, area.width), 0.F);
  const ImVec4 clip = box.ToVec4();
  ImGui::GetWindowDrawList()->AddText(
      &GuiContext::Get().FontFor(style), style.fontSize,
      ToIm(Vec2(box.Min.x, box.Min.y) + spare * ShareOf(style.align)), ToIm(style.color),
      text.data(), text.data() + text.size(), style.wrap ? area.width : 0, &clip);
}

void Box(Rect area, std::string_view text, const GuiStyle& style, Color background) {
  Fill(area, background);
  Label(Inset(area), text, style);
}

void Picture(Rect area, const std::shared_ptr<Texture>& texture) {
  const ImRect box = OnScreen(area);
  if (!texture || !ImGui::IsRectVisible(box.Min, box.Max)) return;
  // The draw list stores a bare pointer and is drawn later, so `Use` keeps the texture alive until
  // then.
  ImGui::GetWindowDrawList()->AddImage(GuiContext::Get().Use(texture->SharpAt(area.Size())),
                                       box.Min, box.Max);
}

bool Button(Rect area, std::string_view text, const GuiStyle& style, Color background) {
  const ImRect box = OnScreen(area);
  // ImGui asserts that an invisible button has a size. Leaving here also uses up no id.
  if (area.width <= 0 || area.height <= 0) return false;
  ImGui::SetCursorScreenPos(box.Min);
  // The label is the same for all buttons, so a running number tells them apart. It follows the
  // order of calls: a button that appears or vanishes during a press shifts the ids of those after
  // it.
  ImGui::PushID(GuiContext::Get().NextId());
  const bool isReleased = ImGui::InvisibleButton("button", box.GetSize());
  ImGui::PopID();

  if (ImGui::IsItemActive()) background = (background * 0.7F).WithAlpha(background.a);
  ImGui::GetWindowDrawList()->AddRectFilled(box.Min, box.Max, ToIm(background), kButtonRounding);
  Label(Inset(area), text, style);
  // Compares the squares of the farthest distance from where the press began: 5 across and 12 down
  // is 169, above 144, and so a drag. Moving back before the release doesn't undo that.
  return isReleased && ImGui::GetIO().MouseDragMaxDistanceSqr[0] < kTapTravel * kTapTravel;
}

void TextField(const std::string& name, Rect area, std::string& text, const GuiStyle& style,
               const FieldOptions& options) {
  const ImRect box = OnScreen(area);
  const std::string id = "##" + name;
  // Asked before the field handles this frame's input, so the background can trail a change of
  // focus by a frame.
  const bool hasFocus = ImGui::GetActiveID() == ImGui::GetID(id.c_str());
  // The padding centres a single line: a height of 30 at a font size of 16 leaves 7 above and
  // below.
  const float margin = options.isMultiLine ? kTextInset : (area.height - style.fontSize) / 2;
  ImGui::PushFont(&GuiContext::Get().FontFor(style));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kTextInset, margin});
  ImGui::PushStyleColor(ImGuiCol_FrameBg,
                        ToIm(hasFocus ? options.focusedBackground : kButtonColor));
  ImGui::PushStyleColor(ImGuiCol_Text, ToIm(style.color));
  ImGui::SetCursorScreenPos(box.Min);
  if (options.takeFocus) ImGui::SetKeyboardFocusHere();

  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize;
  if (options.isReadOnly) flags |= ImGuiInputTextFlags_ReadOnly;
  if (options.isMultiLine) flags |= ImGuiInputTextFlags_Multiline;
  // ImGui edits the string's own storage. Its size counts the terminator, which `capacity` leaves
  // out, and `GrowText` sets the string's length.
  ImGui::InputTextEx(id.c_str(), nullptr, text.data(), text.capacity() + 1, box.GetSize(), flags,
                     GrowText, &text);
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar();
  ImGui::PopFont();
}

// The scroll is set from `position` before the child begins and read back afterwards, so that
// ImGui's limits and its scroll bars reach the caller.
ScrollView::ScrollView(Rect area, Vec2 contentSize, Vec2& position, bool alwaysShowBars)
    : _outerOrigin(GuiContext::Open().origin) {
  const ImRect box = OnScreen(area);
  contentSize = glm::max(contentSize, 1.F);
  ImGuiWindowFlags flags = ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoNav;
  if (alwaysShowBars) {
    flags |= ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysHorizontalScrollbar;
  }
  ImGui::SetCursorScreenPos(box.Min);
  ImGui::SetNextWindowContentSize(ToIm(contentSize));
  ImGui::SetNextWindowScroll(ToIm(glm::clamp(position, Vec2(0), contentSize)));
  ImGui::BeginChild(GuiContext::Get().NextId(), ToIm(glm::max(area.Size(), 1.F)), false, flags);
  position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  // Content moves against the scroll: in a box at 100 that is scrolled by 30, content at 0 lies at
  // 70.
  GuiContext::Get().origin = Vec2(box.Min.x, box.Min.y) - position;
}

ScrollView::~ScrollView() {
  // ImGui needs this whatever `BeginChild` returned. Nested views must end innermost first, so
  // that each puts back the origin it found.
  ImGui::EndChild();
  GuiContext::Get().origin = _outerOrigin;
}

Vec2 Measure(std::string_view text, const GuiStyle& style, float width) {
  // An empty text still counts as one line high.
  if (text.empty()) return {0, style.fontSize};
  const ImVec2 size = GuiContext::Get().FontFor(style).CalcTextSizeA(
      style.fontSize, FLT_MAX, style.wrap ? width : 0, text.data(), text.data() + text.size());
  return {size.x, size.y};
}

Vec2 ShareOf(Alignment alignment) {
  const int place = static_cast<int>(alignment);
  // Relies on the alignments being numbered in rows of three from the top left: 5 gives (2, 1) /
  // 2, which is (1, 0.5), the middle of the right edge.
  return Vec2(place % 3, place / 3) / 2.F;
}

Rect ShareOfScreen(Rect share) {
  const Vec2 screen = Display::Size();
  return Rect::FromCorners(share.Min() * screen, share.Max() * screen);
}

Vec2 Pointer() {
  // `Input` counts y from the bottom: 100 on a screen 600 high becomes 500.
  return {Input::PointerPosition().x, Display::Size().y - Input::PointerPosition().y};
}

// The first touch is read only while the pointer is held, which relies on there being one then.
Vec2 Drag() { return Input::IsPointerHeld() ? Input::Touches()[0].delta * Vec2(1, -1) : Vec2(0); }

float WheelLines() { return -Input::Wheel().y * kLinesPerNotch; }

}  // namespace Gui
}  // namespace sandfin
