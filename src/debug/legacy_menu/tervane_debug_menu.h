#pragma once

#include "engine/gui/gui.h"
#include "framework/flow/simple_integer_id_generator.h"

namespace sandfin {

class TervaneDebugMenu;

using DebugPage = std::shared_ptr<TervaneDebugMenu>;
using DebugTextFunction = std::function<std::string()>;

/// Runs an action, or opens another page.
class TervaneDebugMenuButton {
 public:
  TervaneDebugMenuButton(TervaneDebugMenu& page, std::string text, std::function<void()> onPress);
  TervaneDebugMenuButton(TervaneDebugMenu& page, DebugTextFunction getText,
                         std::function<void()> onPress);
  TervaneDebugMenuButton(TervaneDebugMenu& page, const DebugPage& target);
  virtual ~TervaneDebugMenuButton() = default;

  virtual void OnShow();
  std::string ToString() const { return Format("{0} [{1}]", _buttonId, "TervaneDebugMenuButton"); }

  Ref<TervaneDebugMenu> _parentMenu;
  std::string _buttonId;
  std::string _buttonText;
  DebugTextFunction _getButtonText;

  /// Call a copy: the action may remove its own button.
  std::function<void()> _onPress;
  DebugPage _navigateToOnPress;
};

/// A page of the legacy menu: a title, an information text and a grid of buttons, of which the
/// first goes back.
class TervaneDebugMenu : public Object {
 public:
  using PageButton = std::shared_ptr<TervaneDebugMenuButton>;

  static constexpr std::string_view NEW_LINE = "\n\r";
  static constexpr std::string_view TAB = "\t";
  static constexpr std::string_view DOUBLE_TAB = "\t\t";

  explicit TervaneDebugMenu(std::string title, bool continuouslyRefreshInfoText = false);

  void AddButton(const PageButton& button);

  /// Makes a button of this page from a text and an action, or from a page to open, and adds it.
  template <class... Args>
  PageButton NewButton(Args&&... args) {
    const auto button =
        std::make_shared<TervaneDebugMenuButton>(*this, std::forward<Args>(args)...);
    AddButton(button);
    return button;
  }

  void RemoveButton(const PageButton& button);

  /// Leaves a new back button.
  void RemoveAllButtons();
  void AddInfoTextFunction(DebugTextFunction textAreaFunction, bool addTextRefreshButton);

  /// Shows this text until the page's text function next runs.
  void _pInfoText(const std::string& text);

  void Show(int menuDepth);
  void Hide();
  virtual void RecalculateSizes();
  virtual void RefreshText();
  std::string GenerateButtonId();

  int _pColumnCount() const;
  int _pRowCount() const;
  std::string _pBackButtonText() const;

  std::string _debugMenuName;
  std::vector<PageButton> _debugMenuButtons;
  std::string _debugText;
  Vec2 _infoScrollPosition{0};
  Vec2 _buttonScrollPosition{0};
  Rect _textContentRect;
  Rect _buttonRect;
  bool _isShowing = false;
  int _menuDepth = -1;
  bool _pContinuouslyRefreshInfoText;
  Event<TervaneDebugMenu&> _onShown;
  Event<TervaneDebugMenu&> _onHidden;

 protected:
  virtual void OnPreShow() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}

  /// Removes these buttons from the page, and empties the list.
  void RemoveButtons(std::vector<PageButton>& buttons);

  /// The area less the width of a scroll bar beside it.
  static Rect BesideScrollBar(Rect area);

  bool _pIsSingleColumn = false;
  std::string _pOverrideBackButtonText;

 private:
  void RecalculateButtonRect();

  SimpleIntegerIdGenerator _buttonIdGenerator;
  DebugTextFunction _refreshTextAreaFunction;
  bool _hasTextDefined = false;
};

}  // namespace sandfin
