#pragma once

#include <map>

#include "engine/gui/gui.h"

namespace sandfin {

/// A window of log messages with a command line. It switches itself off: whoever wants it feeds it
/// through `HandleLog`, and calls `DrawWindow` from `Gui::OnGui`.
class TervaneConsole : public Component {
 public:
  struct LogMessage {
    std::string message;
    std::optional<std::string> stackTrace;
    LogType type = LogType::Log;
    bool isExpanded = false;
  };

  static void Describe(Type<TervaneConsole>& type);

  void HandleLog(std::string message, std::string stackTrace, LogType type);
  static void LogInternal(std::string message, LogType type);

  /// The first callback for a text stays.
  static void RegisterCommand(std::string command, std::function<void()> callback);
  void ExecuteCommand(const std::string& command);

  void DrawWindow(int windowId);

  /// One step of a drag on the handle. `resizeStart` keeps the pointer and the size at its start.
  static Rect ResizeWindow(bool& isResizing, Rect& resizeStart, Rect handle, Rect window,
                           Vec2 minSize);

  /// Asserts and exceptions pass every filter.
  bool IsListed(LogType type) const;
  const std::shared_ptr<Texture>& GetIconTexture(LogType type) const;
  static Color GetColor(LogType type);

  static inline std::vector<LogMessage> messages;

  int fontSize = 25;
  std::shared_ptr<Texture> infoIcon;
  std::shared_ptr<Texture> warningIcon;
  std::shared_ptr<Texture> errorIcon;
  Rect windowRect{20, 200, 1000, 1000};
  bool showLogs = true;
  bool showWarnings = true;
  bool showErrors = true;
  std::string inputText;
  std::vector<std::string> commandHistory;
  Vec2 scrollPosition{0};

 private:
  void OnCreate() override { Owner().SetActive(false); }
  void DragWindow(Rect bar);
  void DrawFilters(Vec2 corner);
  void DrawMessages(Rect area);
  void DrawInput(Vec2 corner, int windowId);

  static inline bool scrollToBottom = false;
  static inline std::map<std::string, std::function<void()>> commands;

  GuiStyle _handleStyle{.fontSize = 50};
  Rect windowResizeStart;
  bool isResizing = false;
  bool _isDragging = false;
  bool _wantsFocus = false;
};

}  // namespace sandfin
