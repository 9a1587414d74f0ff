/*
 * Shows a tree of button pages and a page of device information, both drawn anew on each GUI pass.
 * Buttons added before a menu exists wait in `waitingButtons`, and OnCreate files them into
 * `groups` by path. OnFrame toggles the menu and asks for input to the screens to be blocked,
 * while OnGui draws the information page or the page of `currentGroup`. Pressing a group's button
 * just changes `currentGroup`, and the next pass draws the new page.
 */
#include "debug/menu/debug_menu.h"

#include "engine/canvas/event_system.h"
#include "engine/platform/display.h"
#include "framework/fidelity/app_info.h"
#include "framework/utility/collection_extensions.h"
#include "ui/input/canvas_input_blocker.h"

namespace sandfin {
namespace {

constexpr float kHeaderSize = 150;
constexpr float kContentTop = 190;
constexpr float kContentHeightLoss = 250;
constexpr float kWheelStep = 20;
constexpr float kLineGap = 5;
constexpr float kMargin = 10;

std::vector<std::pair<std::string, DebugButton>> waitingButtons;

/// The next part of the path below the group: empty for the group itself, none for a path outside.
std::optional<std::string> PartBelow(const std::string& group, std::string_view path) {
  if (!group.empty()) {
    // The added slash keeps the group "Cheats" from taking in a path such as "CheatsOld/Level".
    if (path != group && !path.starts_with(group + "/")) return std::nullopt;
    // Drops the group and the slash after it: below "Cheats", the path "Cheats/Level/Up" leaves
    // "Level/Up", of which "Level" is returned. For the group itself the search finds nothing, and
    // the minimum turns that into the path's length, which leaves an empty part.
    path.remove_prefix(std::min(path.find_first_not_of('/', group.size()), path.size()));
  }
  return std::string(path.substr(0, path.find('/')));
}

void Press(const DebugButton& button) {
  // Presses happen in the middle of drawing, so an exception is logged here instead of breaking
  // off the page.
  try {
    if (button.callback) button.callback();
  } catch (const std::exception& error) {
    Log::Error("Error executing debug button callback: {}", error.what());
  }
}

}  // namespace

void DebugMenu::Describe(Type<DebugMenu>& type) {
  type.Field("toggleKey", &DebugMenu::toggleKey)
      .Field("buttonSize", &DebugMenu::buttonSize)
      .Field("buttonFontSize", &DebugMenu::buttonFontSize)
      .Field("fullScreen", &DebugMenu::fullScreen)
      .Field("panelSize", &DebugMenu::panelSize)
      .Field("padding", &DebugMenu::padding);
}

void DebugMenu::AddButton(const std::string& groupPath, std::string label,
                          std::function<void()> callback) {
  Add(groupPath, {std::move(label), std::move(callback)});
}

void DebugMenu::AddButton(const std::string& groupPath, std::function<std::string()> labelProvider,
                          std::function<void()> callback) {
  Add(groupPath, {std::move(labelProvider), std::move(callback)});
}

void DebugMenu::Add(const std::string& groupPath, DebugButton button) {
  if (instance) return instance->groups[groupPath].push_back(std::move(button));
  waitingButtons.emplace_back(groupPath, std::move(button));
}

void DebugMenu::OnCreate() {
  isQuitting = false;
  // A second menu removes its whole object and leaves the first one's groups as they are.
  if (instance) return Destroy(Owner());
  instance = this;
  Owner().KeepAcrossScenes();
  AddButton("System", "Device Info", [this] {
    // Title prefers the group's name, so the group has to be empty for "Device Info" to show. It
    // also makes GoBack lead from there to the first page.
    currentGroup.clear();
    showInfoPanel = true;
  });
  // With `instance` set above, Add now files the buttons into `groups` instead of putting them
  // back in the waiting list.
  for (auto& [path, button] : std::exchange(waitingButtons, {})) Add(path, std::move(button));
  Gui::OnGui().Subscribe(this, &DebugMenu::OnGui);
}

void DebugMenu::OnFrame() {
  if (instance.Get() != this) return;
  if (Input::WasKeyPressed(toggleKey)) Toggle();
  const bool hasThreeFingers = Input::Touches().size() >= 3;
  // Toggles only in the frame in which the third finger lands. The exchange stands first so that
  // the state is stored in every frame, and fingers that stay down do not toggle again.
  if (!std::exchange(threeFingerTouchTriggered, hasThreeFingers) && hasThreeFingers) Toggle();
  BlockScreensWhileVisible();
}

void DebugMenu::Toggle() {
  IsVisible = !IsVisible;
  if (IsVisible) OnShow();
}

void DebugMenu::OnShow() {
  currentGroup.clear();
  showInfoPanel = false;
}

void DebugMenu::BlockScreensWhileVisible() {
  if (IsVisible == _isBlockingScreens) return;
  // With neither an event system nor a block in place the request is put off. The flag keeps its
  // old value, so the next frame tries again.
  if (!EventSystem::Current() && !CanvasInputBlocker::_pIsInputBlocked()) return;
  _isBlockingScreens = IsVisible;
  CanvasInputBlocker::RequestInputBlocked(IsVisible, this);
}

void DebugMenu::GoBack() {
  // "Cheats/Level" becomes "Cheats", and "Cheats" becomes the empty path of the first page.
  const std::size_t slash = currentGroup.rfind('/');
  currentGroup.resize(slash == std::string::npos ? 0 : slash);
  showInfoPanel = false;
  scrollPosition = Vec2(0);
}

std::string DebugMenu::Title() const {
  if (!currentGroup.empty()) return currentGroup;
  return showInfoPanel ? "Device Info" : "Debug Menu";
}

void DebugMenu::OnGui() {
  if (!IsVisible || !IsActiveAndEnabled()) return;
  const Vec2 size = fullScreen ? Vec2(Display::Size()) : panelSize;
  // The last two paddings are taken off the size, not off the far edges: on a display 1920 wide
  // the default menu runs from x 10 to 1910.
  const Rect menu{padding.x, padding.y, size.x - padding.z, size.y - padding.w};
  Gui::Box(menu);
  DrawHeader(menu);

  scrollPosition.y += kWheelStep * Gui::WheelLines() - Gui::Drag().y;
  const Rect view{menu.x, menu.y + kContentTop, menu.width, size.y - kContentHeightLoss};
  Gui::Box({view.x, view.y, view.width, menu.height - kContentTop});
  showInfoPanel ? DrawInfoPage(view) : DrawGroupPage(view, size.x);
}

void DebugMenu::DrawHeader(Rect menu) {
  const GuiStyle style{.fontSize = buttonFontSize};
  Gui::Label({menu.x + kHeaderSize / 2, menu.y + kMargin, menu.width - kHeaderSize, kHeaderSize},
             Title(), {.fontSize = 2 * buttonFontSize});

  const Rect close{menu.Max().x - kHeaderSize - kMargin, menu.y, kHeaderSize, kHeaderSize};
  if (Gui::Button(close, "X", style, {1, 0, 0, 1})) {
    // Takes effect with the next pass, as the rest of this one is still drawn.
    Close();
    showInfoPanel = false;
    scrollPosition = Vec2(0);
  }
  if (currentGroup.empty() && !showInfoPanel) return;
  if (Gui::Button({menu.x, menu.y, kHeaderSize, kHeaderSize}, "<<", style)) GoBack();
}

void DebugMenu::DrawInfoPage(Rect view) {
  const GuiStyle style{.fontSize = buttonFontSize, .align = Alignment::TopLeft, .wrap = true};
  const float width = view.width - Gui::kScrollBarWidth - 2 * kMargin;
  std::vector<std::pair<Rect, std::string>> lines;
  float y = kLineGap;
  for (const auto& [name, value] : AppInfo::All()) {
    std::string text = Format("{}: {}", ReplaceAll(name, "_", " "), value.empty() ? "N/A" : value);
    const float height = Gui::Measure(text, style, width).y;
    lines.emplace_back(Rect{kMargin, y, width, height}, std::move(text));
    y += height + kLineGap;
  }

  // The lines are measured beforehand because the view needs their total height.
  const Gui::ScrollView scroll(view, {width, y}, scrollPosition, /*alwaysShowBars=*/true);
  for (const auto& [area, text] : lines) Gui::Label(area, text, style);
}

std::array<DebugMenu::Grid, 2> DebugMenu::CurrentGrids() {
  // The parts that already have a button, so that "Cheats/Level" and "Cheats/Money" share one
  // "Cheats" button on the first page.
  std::vector<std::string> labels;
  Grid groupButtons, ownButtons;
  for (const auto& [path, buttons] : groups) {
    const std::optional<std::string> label = PartBelow(currentGroup, path);
    if (!label) continue;
    if (label->empty() && !currentGroup.empty()) {
      ownButtons.insert(ownButtons.end(), buttons.begin(), buttons.end());
    } else if (ListExtensions::SafeAdd(labels, *label)) {
      const std::string page = currentGroup.empty() ? *label : currentGroup + "/" + *label;
      // The page's path is captured by value, since the press comes after this method has
      // returned.
      groupButtons.emplace_back(*label, [this, page] { currentGroup = page; });
    }
  }
  return {groupButtons, ownButtons};
}

void DebugMenu::DrawGroupPage(Rect view, float contentWidth) {
  const float usable = contentWidth - padding.x - padding.z;
  const int columns = std::max(0, static_cast<int>(usable / std::max(buttonSize.x, 1.F)));
  // What the columns leave over is spread evenly around them: 1890 usable and buttons 500 wide
  // give 3 columns and gaps of 390 / 4 = 97.5.
  const float gap = columns > 0 ? (usable - buttonSize.x * columns) / (columns + 1) : kLineGap;

  // The buttons are copies, since a press may add more.
  std::vector<std::pair<Rect, DebugButton>> cells;
  Vec2 extent(0);
  for (const Grid& grid : CurrentGrids()) {
    // Each grid starts below what has been placed so far, so the page's own buttons never share a
    // row with those of its groups.
    const float top = extent.y + kMargin;
    for (int i = 0; i < std::ssize(grid); ++i) {
      // Where not even one column fits, the buttons run on in a single row.
      const Vec2Int cell = columns > 0 ? Vec2Int(i % columns, i / columns) : Vec2Int(i, 0);
      // With those 3 columns, button 4 is in cell (1, 1) and has its corner at x 97.5 + 597.5 =
      // 695 and y 10 + 110 = 120.
      const Vec2 corner = Vec2(gap, top) + Vec2(cell) * (buttonSize + Vec2(gap, kMargin));
      cells.emplace_back(Rect::FromCorners(corner, corner + buttonSize), grid[i]);
      extent = glm::max(extent, corner + buttonSize);
    }
  }

  const Gui::ScrollView scroll(view, extent, scrollPosition, /*alwaysShowBars=*/true);
  for (const auto& [area, button] : cells) {
    // The label is asked for at each draw, so a dynamic one follows its value.
    if (Gui::Button(area, button.Label(), {.fontSize = buttonFontSize})) Press(button);
  }
}

}  // namespace sandfin
