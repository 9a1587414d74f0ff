#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Text;
struct QuestionData;

/// A quiz with two answers: the right one revives the shark, and the wrong one ends the level.
class ScreenQuestion : public ScreenBaseOf<ScreenQuestion> {
 public:
  static void Describe(Type<ScreenQuestion>& type);

  /// Only the first answer counts.
  void OnBtnCorrectAnswer() { Answer(/*isCorrect=*/true); }
  void OnBtnWrongAnswer() { Answer(/*isCorrect=*/false); }

 private:
  void OnShowScreen() override;
  Routine Answer(bool isCorrect);

  Ref<Text> _questionText;
  Ref<Text> _correctAnswerText;
  Ref<Text> _incorrectAnswerText;
  Ref<RectTransform> _btnCorrectRect;
  Ref<RectTransform> _btnRootRect;
  Ref<SceneObject> _tick;
  Ref<SceneObject> _cross;

  bool _hasChosenAnswer = false;
  std::shared_ptr<QuestionData> _questionData;
};

}  // namespace sandfin
