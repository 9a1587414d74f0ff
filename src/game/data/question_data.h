/*
 * Models a quiz question with one correct and one wrong answer, each text held as a localisation
 * key and a literal. The getters resolve the pair on each call, so nothing localised is stored.
 */
#pragma once

#include "engine/scene/content.h"
#include "game/data/global_defines.h"
#include "game/data/look_up.h"

namespace sandfin {

struct QuestionAnswer {
  static void Describe(Type<QuestionAnswer>& type);

  std::string GetText() const { return DesignerText(AnswerNode, AnswerText); }

  std::string AnswerText;
  std::string AnswerNode;
};

/// A question of the revive quiz. The asset's name is its id in analytics.
struct QuestionData : Asset {
  static void Describe(Type<QuestionData>& type);

  std::string GetQuestionText() const { return DesignerText(QuestionNode, Question); }
  std::string GetCorrectAnswerText() const { return CorrectAnswer.GetText(); }
  std::string GetWrongAnswerText() const { return IncorrectAnswer.GetText(); }

  std::string Question;
  std::string QuestionNode;
  QuestionAnswer CorrectAnswer;
  QuestionAnswer IncorrectAnswer;
  // Together with `UnlockLevel` this decides whether `GameData::GetRandomQuestion` may draw the
  // question.
  eMapRegion UnlockRegion = eMapRegion::REGION_1;
  int UnlockLevel = 0;
};

}  // namespace sandfin
