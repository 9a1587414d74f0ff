/*
 * Draws a movable, resizable window that lists log messages and runs typed commands. HandleLog and
 * ExecuteCommand both add lines through LogInternal, which also asks the next draw to scroll to
 * the end. DrawWindow lays the window out anew on each call, from the title bar down to the input
 * row and the handle. The messages, the commands and the scroll request are static, so consoles
 * share them, while the filters, the input text and the window's place belong to each console.
 */
#include "debug/logging/tervane_console.h"

#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"

namespace sandfin {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 235.F / 255, 4.F / 255, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr Color kWindowColor{0.15F, 0.15F, 0.15F, 0.75F};

constexpr float kRowHeight = 50;
constexpr float kInputRowHeight = 55;
constexpr float kButtonWidth = 100;
constexpr float kHandleSize = 75;
constexpr float kHandleMargin = 10;
constexpr float kMinWindowSize = 175;
constexpr float kWheelStep = 20;
constexpr float kGap = 4;

/// Dark enough for white text.
Color Shade(Color color) { return (color * 0.55F).WithAlpha(1); }

// Asserts are not counted here, so they get the info icon and white text.
bool IsError(LogType type) { return type == LogType::Error || type == LogType::Exception; }

}  // namespace

void TervaneConsole::Describe(Type<TervaneConsole>& type) {
  type.Field("fontSize", &TervaneConsole::fontSize)
      .Field("infoIcon", &TervaneConsole::infoIcon)
      .Field("warningIcon", &TervaneConsole::warningIcon)
      .Field("errorIcon", &TervaneConsole::errorIcon)
      .Field("_handleStyle", &TervaneConsole::_handleStyle)
      .Field("windowRect", &TervaneConsole::windowRect)
      .Field("showLogs", &TervaneConsole::showLogs)
      .Field("showWarnings", &TervaneConsole::showWarnings)
      .Field("showErrors", &TervaneConsole::showErrors);
}

void TervaneConsole::HandleLog(std::string message, std::string stackTrace, LogType type) {
  LogInternal(std::move(message), type);
  // LogInternal appends at the back, so the last entry is the one this trace belongs to.
  messages.back().stackTrace = std::move(stackTrace);
}

void TervaneConsole::LogInternal(std::string message, LogType type) {
  messages.push_back({.message = std::move(message), .type = type});
  scrollToBottom = true;
}

void TervaneConsole::RegisterCommand(std::string command, std::function<void()> callback) {
  commands.try_emplace(std::move(command), std::move(callback));
}

void TervaneConsole::ExecuteCommand(const std::string& command) {
  // Trimmed for this test only: the command is looked up exactly as it was typed, spaces included.
  if (Trim(command).empty()) return;
  commandHistory.push_back(command);
  // The echo comes before the callback, so whatever the callback logs stands below it.
  LogInternal("> " + command, LogType::Log);
  const auto entry = commands.find(command);
  if (entry == commands.end()) return LogInternal("Unknown command: " + command, LogType::Warning);
  try {
    // Insertions leave a map's iterators valid, so a callback may register further commands while
    // it runs. An empty callback throws std::bad_function_call, which the handler below reports
    // like other errors.
    entry->second();
  } catch (const std::exception& error) {
    LogInternal(Format("Command error: {}", error.what()), LogType::Error);
  }
}

bool TervaneConsole::IsListed(LogType type) const {
  switch (type) {
    case LogType::Log: return showLogs;
    case LogType::Warning: return showWarnings;
    case LogType::Error: return showErrors;
    default: return true;
  }
}

const std::shared_ptr<Texture>& TervaneConsole::GetIconTexture(LogType type) const {
  if (IsError(type)) return errorIcon;
  return type == LogType::Warning ? warningIcon : infoIcon;
}

Color TervaneConsole::GetColor(LogType type) {
  if (IsError(type)) return kRed;
  return type == LogType::Warning ? kYellow : kWhite;
}

void TervaneConsole::DrawWindow(int windowId) {
  // Applied first, so that everything below is laid out from the moved window.
  DragWindow({windowRect.x, windowRect.y, windowRect.width, kRowHeight});
  Gui::Fill(windowRect, kWindowColor);
  // The height of the content is not known yet, so the largest float stands for the end. Reading
  // the request also clears it.
  if (std::exchange(scrollToBottom, false)) scrollPosition = {0, std::numeric_limits<float>::max()};

  const Vec2 filters = windowRect.Min() + Vec2(kGap, kRowHeight);
  const Vec2 input(filters.x, windowRect.Max().y - kInputRowHeight);
  DrawFilters(filters);
  // The list takes what the other rows leave. With the default window, from y 200 to 1200, and
  // font size 25, the filters start at 250, the list runs from 304 to 1141 and the input row
  // starts at 1145.
  DrawMessages(Rect::FromCorners(filters + Vec2(0, 2 * fontSize + kGap),
                                 {windowRect.Max().x - kGap, input.y - kGap}));
  DrawInput(input, windowId);

  const Vec2 corner = windowRect.Max() - kHandleMargin;
  const Rect handle = Rect::FromCorners(corner - kHandleSize, corner);
  Gui::Box(handle, "≡", _handleStyle);
  // The new size shows from the next draw on, since this one is already laid out.
  windowRect =
      ResizeWindow(isResizing, windowResizeStart, handle, windowRect, Vec2(kMinWindowSize));
}

void TervaneConsole::DragWindow(Rect bar) {
  // Decided only at the press, so a drag begun in the bar goes on when the pointer leaves it, and
  // one begun elsewhere does not move the window.
  if (Input::WasPointerPressed()) _isDragging = bar.Contains(Gui::Pointer());
  if (!_isDragging) return;
  windowRect.x += Gui::Drag().x;
  windowRect.y += Gui::Drag().y;
}

void TervaneConsole::DrawFilters(Vec2 corner) {
  const GuiStyle style{.fontSize = fontSize};
  Rect area(corner.x, corner.y, 10 * fontSize, 2 * fontSize);
  // Each call moves `area` to the right, so the order of the calls is the order on the screen.
  const auto filter = [&](std::string_view text, bool& isOn, Color color) {
    if (Gui::Button(area, text, style, Shade(isOn ? color : kGrey))) isOn = !isOn;
    area.x += area.width + kGap;
  };
  filter("Logs", showLogs, kGreen);
  filter("Warnings", showWarnings, kYellow);
  filter("Errors", showErrors, kRed);
  area.width = kButtonWidth;
  // Takes the path of a typed command, so it is echoed, kept in the history, and works only while
  // a callback is registered as "clear".
  if (Gui::Button(area, "Clear", style)) ExecuteCommand("clear");
}

void TervaneConsole::DrawMessages(Rect area) {
  // A drag that moves or resizes the window must not scroll the list as well.
  if (!_isDragging && !isResizing) scrollPosition.y += Gui::Drag().y;
  scrollPosition.y += kWheelStep * Gui::WheelLines();

  GuiStyle style{.fontSize = fontSize, .align = Alignment::Left, .wrap = true};
  const float width = area.width - Gui::kScrollBarWidth - kRowHeight - kGap;
  // The rows point into `messages`, so nothing may be added there until the drawing loop below has
  // ended.
  std::vector<std::pair<Rect, const LogMessage*>> rows;
  float y = 0;
  for (const LogMessage& line : messages) {
    if (!IsListed(line.type)) continue;
    const float height = std::max(kRowHeight, Gui::Measure(line.message, style, width).y);
    rows.emplace_back(Rect{kRowHeight + kGap, y, width, height}, &line);
    y += height + kGap;
  }

  // The scroll view needs the full height before the first row is drawn, which is why the rows are
  // measured in a pass of their own.
  const Gui::ScrollView scroll(area, {width, y}, scrollPosition);
  for (const auto& [row, line] : rows) {
    Gui::Picture({0, row.y, kRowHeight, kRowHeight}, GetIconTexture(line->type));
    style.color = GetColor(line->type);
    Gui::Label(row, line->message, style);
  }
}

void TervaneConsole::DrawInput(Vec2 corner, int windowId) {
  const GuiStyle style{.fontSize = fontSize};
  // The 250 leave room for the button and the handle: a window 1000 wide at x 20 has its field
  // from 24 to 774, the button up to 878 and the handle from 935. At the smallest width of 175 the
  // difference is negative, and the floor of 1 applies.
  const Rect field{corner.x, corner.y, std::max(windowRect.width - 250, 1.F), kRowHeight};
  Gui::TextField(
      Format("ConsoleInput{}", windowId), field, inputText, style,
      {.focusedBackground = Shade(kCyan), .takeFocus = std::exchange(_wantsFocus, false)});
  if (Gui::Button({field.Max().x + kGap, field.y, kButtonWidth, kRowHeight}, "Enter", style)) {
    ExecuteCommand(std::exchange(inputText, {}));
    // This draw's field is already done, so the wish for focus is kept for the next one.
    _wantsFocus = true;
  }
}

Rect TervaneConsole::ResizeWindow(bool& isResizing, Rect& resizeStart, Rect handle, Rect window,
                                  Vec2 minSize) {
  const Vec2 pointer = Gui::Pointer();
  if (Input::WasPointerPressed() && handle.Contains(pointer)) {
    isResizing = true;
    resizeStart = {pointer.x, pointer.y, window.width, window.height};
  } else if (!Input::IsPointerHeld()) {
    isResizing = false;
  }
  if (!isResizing) return window;
  // Measured from the start of the drag instead of step by step, so overshooting the minimum
  // leaves no offset: 1000 wide with the pointer moved from 900 to 1200 gives 1300, and back at
  // 900 it is 1000 again.
  const Vec2 size = glm::max(minSize, resizeStart.Size() + pointer - resizeStart.Min());
  // The display's edge is applied last and wins even over `minSize`.
  return Rect::FromCorners(window.Min(), glm::min(window.Min() + size, Vec2(Display::Size())));
}

}  // namespace sandfin
