/*
 * Ties the quiz's component and screen names to their C++ types, so that templates and screens can
 * be made by name. It also installs two callbacks that run later: one builds the quiz controller
 * for the navigator, the other passes the start and end times that login supplies to QuizWindow.
 */
#include "activities/quiz/RegisterQuiz.h"

#include "activities/quiz/AnswerQuestion.h"
#include "activities/rules/QuizRules.h"
#include "engine/scene/Template.h"
#include "login/LoginSeams.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"

void RegisterQuiz() {
  Templates::RegisterComponent<AnswerQuestionRankItem>("AnswerQuestionRankItem");
  Templates::RegisterComponent<TextSelectItem>("TextSelectItem");
  Templates::RegisterComponent<PicSelectItem>("PicSelectItem");
  Templates::RegisterComponent<AnswerQuestionAwardItem>("AnswerQuestionAwardItem");
  Screens::Register<AnswerQuestionController, AnswerQuestionView>(AnswerQuestionController::kName,
                                                                  "AnswerQuestionView");
  Screens::Register<AnswerQuestionAwardController, AnswerQuestionAwardView>(AnswerQuestionAwardController::kName,
                                                                            "AnswerQuestionAwardView");
  // The navigator's argument is ignored, and each call makes a new controller.
  Navigator::Register(GotoHelper::kAnswerQuestion, {.make = [](const std::any&) {
                        return Ptr<BaseController>(MakePtr<AnswerQuestionController>());
                      }});
  LoginSeams::dailyQuestionTimes = [](const std::string& start, const std::string& end) {
    QuizWindow::Set(start, end);
  };
}
