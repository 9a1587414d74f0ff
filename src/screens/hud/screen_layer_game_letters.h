#pragma once

#include "screens/hud/tokens.h"
#include "screens/hud/ui_letter.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

/// The level's word, which shows for a moment whenever one of its letters is found.
class ScreenLayerGameLetters : public ScreenBaseOf<ScreenLayerGameLetters> {
 public:
  static void Describe(Type<ScreenLayerGameLetters>& type);

  void Configure(std::u32string_view letters);
  void OnCollectedLetter(char32_t letter, Vec3 fromPos);
  void CleanUp();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void FadeRow(float alpha, float delay);

  Ref<CanvasGroup> _canvasGroup;
  Ref<TemplatePool> _moverTemplatePool;
  Ref<TemplatePool> _letterTemplatePool;
  Ref<RectTransform> _letterRoot;

  TokenSequences _tokenSequences;
  UILetter::Row _availableUILetters;
};

}  // namespace sandfin
