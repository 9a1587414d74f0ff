#pragma once

#include "engine/text/text.h"

namespace sandfin {

/// A text that shows what its key stands for, from its creation on.
class LocalisedTextLabel final : public Text {
 public:
  static void Describe(Type<LocalisedTextLabel>& type);

  std::string localisationKey;

 private:
  void OnCreate() override;
  void RefreshText();
};

/// Sets the `Text` beside it to what the key stands for, whenever it is enabled.
class LocalisedTextBinder : public Component {
 public:
  static void Describe(Type<LocalisedTextBinder>& type);

  /// Shows the key itself while there is no text for it.
  void AssignTextFromKey();

  std::string key;

 private:
  void OnEnable() override { AssignTextFromKey(); }
  void OnTextRefresh() { AssignTextFromKey(); }
  void Show(const std::string& text);

  Ref<Text> _label;
};

}  // namespace sandfin
