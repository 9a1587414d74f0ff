/*
 * Binds quiz questions and their answers to the names used in stored data. An answer is a record
 * of its own, nested twice in a question, so its two fields are described once and serve both the
 * correct and the wrong one.
 */
#include "game/data/question_data.h"

namespace sandfin {

void QuestionAnswer::Describe(Type<QuestionAnswer>& type) {
  type.Field("AnswerText", &QuestionAnswer::AnswerText)
      .Field("AnswerNode", &QuestionAnswer::AnswerNode);
}

void QuestionData::Describe(Type<QuestionData>& type) {
  type.Field("Question", &QuestionData::Question)
      .Field("QuestionNode", &QuestionData::QuestionNode)
      .Field("CorrectAnswer", &QuestionData::CorrectAnswer)
      .Field("IncorrectAnswer", &QuestionData::IncorrectAnswer)
      .Field("UnlockRegion", &QuestionData::UnlockRegion)
      .Field("UnlockLevel", &QuestionData::UnlockLevel);
}

}  // namespace sandfin
