// The daily quiz: inside the day's window a timed run of questions about the town's story, answered one after
// another (text answers, shuffled, or picture answers), with the gold won so far, the run's count-down, the day's
// ranking and the table of rewards. The server chooses each question, judges each answer and keeps the score, the
// gold and the time left; reopening the screen during a run shows the current question with its answer marked.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "api/ReqDailyQuestion.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class AwardPack;
class DailyQuestionInfo;
class Question;
class AnswerQuestionView;
class AnswerQuestionAwardView;

class AnswerQuestionController : public EasyBaseController<AnswerQuestionView> {
 public:
  static constexpr const char* kName = "AnswerQuestionController";
  AnswerQuestionController()
      : EasyBaseController(kName, {.path = "Activities/Prefab_AnswerQuestion", .noStaticTop = true}) {}
};

class AnswerQuestionView : public EasyBaseView<AnswerQuestionController> {
 public:
  enum Status { kNotOpen = 1, kReady = 2, kUnderWay = 3, kFinished = 4 };
  static constexpr int32_t kQuizCoin = 25009;
  static constexpr int32_t kPulseSeconds = 20;
  static constexpr float kStepSeconds = 0.05f;
  static constexpr float kShakeSeconds = 1;
  static constexpr float kEndRaise = 10;
  static constexpr const char* kWindowFallback = "11:00-21:00";
  static constexpr const char* kNotAnswered = "本题尚未作答哦！";

  std::string Expect_Text, Except_Text2, End_Text, End_Text2;
  int32_t MAX_Question_Count = 0;
  ReqDailyQuestion request;
  std::map<int64_t, Ptr<Question>> infoDict;
  Ref<Node> lastClicked;
  bool isAnswer = false;
  bool isEnd = false;
  int32_t gold = 0;

  void InitView() override;
  void UpdateState(Ptr<DailyQuestionInfo> info);
  void GetRankInfos(const DailyQuestionInfo& info);
  void UpdateCorrectLabel(bool isToday, int32_t score);
  void RequestRank(std::vector<Ptr<DailyQuestionInfo>> list);
  void GetMainInfos(const DailyQuestionInfo& info);
  void setGoldTexture();
  void OnClick_Start();
  void GetFirstQuestion(Ptr<DailyQuestionInfo> info);
  void ShowCountdown(int32_t time);
  void GetNextQuestion(Ptr<DailyQuestionInfo> info);
  void SetTextSelectItem(const Question& q);
  void SetPicSelectItem(const Question& q);
  void OnClick_SelectItem(Ref<Node> obj, int32_t number);
  void AnswerQuestion(Ptr<DailyQuestionInfo> info);
  void OnClick_NextQuestion();
  void ToQuestion(const DailyQuestionInfo& info);
  void ContinueAnswerQuestionState(const DailyQuestionInfo& info, const Question& q);
  void OnClick_AwardBox();
  void OnClick_Close();
  void HideAndDestroy();

 protected:
  void OnDestroy() override;

 private:
  void ReadQuestions();
  void ShowQuestion(const DailyQuestionInfo& info);
  void EndRun(int32_t goldWon);
  void StopCountdown();
  void OnTick(int32_t left);
  void OnTimeUp();
  void MarkResult(Node& answer, bool right);
  Routine RankAfterFrame();
  Routine ToEnd();
  Routine ShowEndGroup(int32_t goldWon);
  Routine TotalTextAnima(int32_t addPower, int32_t startValue);
  Routine ShakeGold();

  bool runOver_ = false;
  bool middleRaised_ = false;
  int32_t answerNumber_ = 0;

  Outlet<Label> rankTitle{*this, "rankTitle"}, correctLabel{*this, "correctLabel"}, goldLabel{*this, "goldLabel"},
      restTimelLabel{*this, "restTimelLabel"}, middleLabel{*this, "middleLabel"}, exceptLabel1{*this, "exceptLabel1"},
      exceptLabel2{*this, "exceptLabel2"}, endLabel2{*this, "endLabel2"}, questionNumLabel{*this, "questionNumLabel"},
      questionLabel{*this, "questionLabel"}, questionScore{*this, "questionScore"},
      end_goldlabel{*this, "end_goldlabel"};
  Outlet<Node> rankItem{*this, "rankItem"}, rankGrid{*this, "rankGrid"}, normalPanel{*this, "normalPanel"},
      questionPanel{*this, "questionPanel"}, GridText{*this, "GridText"}, textSelectItem{*this, "textSelectItem"},
      GridPic{*this, "GridPic"}, picSelctItem{*this, "picSelctItem"}, goldGroup{*this, "goldGroup"};
  Outlet<Picture> goldUiTexture{*this, "goldUiTexture"}, end_goldUiTexture{*this, "end_goldUiTexture"};
  Outlet<Button> startBtn{*this, "startBtn"}, nextBtn{*this, "nextBtn"}, end_AwardBoxBtn{*this, "end_AwardBoxBtn"},
      awardBoxBtn{*this, "awardBoxBtn"}, closeBtn{*this, "close"};
};

// One row of the day's ranking.
class AnswerQuestionRankItem : public TemplateComponent {
 public:
  void setItemData(const DailyQuestionInfo& info, int32_t rank);
};

// A text answer and a picture answer.
class TextSelectItem : public TemplateComponent {
 public:
  int32_t number = 0;
  void setItem(const std::string& text);
};

class PicSelectItem : public TemplateComponent {
 public:
  int32_t number = 0;
  void SetItem(int32_t icon, const std::string& text);
};

// The table of rewards: the daily ranking's packs, then the packs for the number of right answers.
class AnswerQuestionAwardController : public EasyBaseController<AnswerQuestionAwardView> {
 public:
  static constexpr const char* kName = "AnswerQuestionAwardController";
  AnswerQuestionAwardController()
      : EasyBaseController(kName, {.path = "Activities/Prefab_AnswerQuestionAward", .noStaticTop = true}) {}
};

class AnswerQuestionAwardView : public EasyBaseView<AnswerQuestionAwardController> {
 public:
  ReqDailyQuestion request;
  void InitView() override;
  void SetAwardList(std::vector<Ptr<AwardPack>> rankList, std::vector<Ptr<AwardPack>> normalList);
  // "每日排行第" and the numeral of the place; "答对" and the count and "题".
  static std::string RankTitle(size_t place);
  static std::string CountTitle(int32_t id);

 private:
  Outlet<Node> awardItem{*this, "awardItem"}, gridRank{*this, "gridRank"}, gridNormal{*this, "gridNormal"};
  Outlet<Button> closeBtn{*this, "close"};
};

class AnswerQuestionAwardItem : public TemplateComponent {
 public:
  void setItem(const std::string& text, const std::vector<Ptr<class Award>>& awardList);
};
