/*
 * Runs the daily quiz screen and its table of rewards. The server's status picks the stage: not
 * open, ready, under way or finished. A run goes from the start button to a question, an answer
 * and the next question, until the last answer or the clock ends it. The question text comes from
 * a local table looked up by id, while the verdict, the score and the gold come with each reply.
 * The flags isAnswer, isEnd and runOver_ carry the run between callbacks: one answer per question,
 * the last question reached, and a late clock ignored.
 */
#include "activities/quiz/AnswerQuestion.h"

#include <algorithm>
#include <utility>

#include "activities/center/CenterLists.h"
#include "activities/rules/QuizRules.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/base/Sort.h"
#include "engine/scene/Clock.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/ChildWidgets.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Screens.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kExpect = "[5d411d]关注纱缇娅剧情回答问题，可获得丰富奖励喔！";
constexpr const char* kWindowCaption = "[5d411d]答题时间：[2f2117]";
constexpr const char* kEnd = "[5d411d]恭喜纱缇娅战士完成所有题目";
constexpr const char* kTomorrowCaption = "[5d411d]明日答题时间：[2f2117]";
constexpr const char* kResult = "result";
constexpr const char* kRight = "correct";
constexpr const char* kWrong = "error";
constexpr float kFadeSeconds = 0.1f;
constexpr float kShakeOffset = 5;
constexpr float kShakeStep = 0.06f;

std::string ScoreText(bool isToday, int32_t score) {
  return std::string(isToday ? "今日分数：" : "昨日分数：") + std::to_string(score) + "分";
}

// The texture arrives later through a RemoteTexture on the picture's node, so the picture may
// still be blank when this returns.
void LoadCoin(Picture& picture) {
  picture.node().GetOrAddComponent<RemoteTexture>().mainTextureLater(
      GameTool::GetTextureByItemId(AnswerQuestionView::kQuizCoin));
}

}  // namespace

// ---- opening ----------------------------------------------------------------------------------------------------

void AnswerQuestionView::InitView() {
  // One window text serves both captions, today's before the quiz opens and tomorrow's after the
  // run.
  const std::string window = QuizWindow::Text(kWindowFallback);
  Expect_Text = kExpect;
  Except_Text2 = kWindowCaption + window;
  End_Text = kEnd;
  End_Text2 = kTomorrowCaption + window;
  // The row and option templates are hidden; the lists show copies of them.
  rankItem->SetActive(false);
  textSelectItem->SetActive(false);
  picSelctItem->SetActive(false);
  questionPanel->SetActive(false);
  normalPanel->SetActive(true);
  startBtn->node().SetActive(false);
  end_AwardBoxBtn->node().SetActive(false);
  end_goldUiTexture->node().SetActive(false);
  end_goldlabel->node().SetActive(false);
  goldLabel->SetText("0");
  restTimelLabel->SetText("");
  // The coin shakes on a right answer: a quick sideways ping-pong, switched on for a moment.
  Node& coin = goldUiTexture->node();
  auto& shake = coin.GetOrAddComponent<TweenPosition>();
  shake.style = TweenStyle::PingPong;
  // The resting place is read before any shake runs. ShakeGold puts the coin back to this value,
  // so it must not be taken while the coin is moving.
  shake.from = coin.localPosition();
  shake.to = coin.localPosition() + Vec3(kShakeOffset, 0, 0);
  shake.duration = kShakeStep;
  shake.SetEnabled(false);
  setGoldTexture();
  startBtn->OnClick({this, &AnswerQuestionView::OnClick_Start});
  nextBtn->OnClick({this, &AnswerQuestionView::OnClick_NextQuestion});
  end_AwardBoxBtn->OnClick({this, &AnswerQuestionView::OnClick_AwardBox});
  awardBoxBtn->OnClick({this, &AnswerQuestionView::OnClick_AwardBox});
  closeBtn->OnClick({this, &AnswerQuestionView::OnClick_Close});
  // Asked for last, when the panels are in their starting state and the buttons are bound, because
  // the reply switches the same nodes.
  request.GetMyDailyQuestionInfo({this, &AnswerQuestionView::UpdateState});
}

void AnswerQuestionView::UpdateState(Ptr<DailyQuestionInfo> info) {
  if (!info) return;
  // Must be stored before GetMainInfos: a run under way goes straight to ShowQuestion, which
  // compares the question index with it.
  MAX_Question_Count = info->totalQuestion;
  GetRankInfos(*info);
  GetMainInfos(*info);
}

// ---- the ranking ------------------------------------------------------------------------------------------------

void AnswerQuestionView::GetRankInfos(const DailyQuestionInfo& info) {
  rankTitle->SetText(info.isToday ? "今日排行" : "昨日排行");
  UpdateCorrectLabel(info.isToday, info.score);
  // The ranking request is put off to the end of the frame, so the main part of the screen is
  // drawn first.
  StartRoutine(RankAfterFrame());
}

void AnswerQuestionView::UpdateCorrectLabel(bool isToday, int32_t score) {
  correctLabel->SetText(ScoreText(isToday, score));
}

Routine AnswerQuestionView::RankAfterFrame() {
  co_await EndOfFrame();
  request.GetRank({this, &AnswerQuestionView::RequestRank});
}

void AnswerQuestionView::RequestRank(std::vector<Ptr<DailyQuestionInfo>> list) {
  if (list.empty()) return;
  // The template is passed along so that it survives the clearing; it may lie inside the grid
  // itself.
  CenterLists::Clear(*rankGrid, &*rankItem);
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    // The rank is the place in the reply plus one. An empty entry is skipped but keeps its place:
    // with the second one missing, the rows read 1, 3, 4.
    const int32_t rank = int32_t(i) + 1;
    Ref<Node> row = CenterLists::Add(*rankGrid, *rankItem);
    row->name = std::to_string(rank);
    if (auto* item = row->GetComponent<AnswerQuestionRankItem>()) item->setItemData(*list[i], rank);
  }
  CenterLists::Reposition(*rankGrid);
}

void AnswerQuestionRankItem::setItemData(const DailyQuestionInfo& info, int32_t rank) {
  // Ranks 1 to 3 get a medal sprite, "rank1" to "rank3"; later ranks leave the icon as the
  // template has it.
  if (rank >= 1 && rank <= 3)
    if (Node* icon = node().FindDeep("icon")) {
      if (Sprite* s = icon->GetComponent<Sprite>()) s->SetSprite("rank" + std::to_string(rank));
      icon->SetActive(true);
    }
  SetChildText(node(), "rankLabel", std::to_string(rank));
  SetChildText(node(), "nameLabel", info.name);
  SetChildText(node(), "correctSumLabel", std::to_string(info.score));
}

// ---- the main part ----------------------------------------------------------------------------------------------

void AnswerQuestionView::GetMainInfos(const DailyQuestionInfo& info) {
  // An unknown status leaves the screen as InitView set it up: the waiting panel without a start
  // button.
  switch (info.status) {
    case kNotOpen:
      startBtn->node().SetActive(false);
      middleLabel->SetText("");
      exceptLabel1->SetText(Expect_Text);
      exceptLabel2->SetText(Except_Text2);
      normalPanel->SetActive(true);
      break;
    case kReady:
      normalPanel->SetActive(true);
      questionPanel->SetActive(false);
      startBtn->node().SetActive(true);
      exceptLabel1->SetText("");
      exceptLabel2->SetText("");
      endLabel2->SetText("");
      middleLabel->SetText("[5d411d]答题全程[2f2117]" + std::to_string(info.lastTime) +
                           "秒[5d411d]倒计时，可邀请爸爸妈妈一起完成哦");
      break;
    // The player comes back to a run that is still going. The clock takes the seconds left from
    // the server, and ToQuestion restores the question, the given answer and the gold.
    case kUnderWay:
      setGoldTexture();
      ShowCountdown(info.lastTime);
      ToQuestion(info);
      break;
    case kFinished:
      // The end panel and the gold are separate routines that both wait for the end of the frame.
      // The amount comes from the reply, since the gold field has not been filled in this session.
      StartRoutine(ToEnd());
      StartRoutine(ShowEndGroup(info.award));
      break;
    default:
      break;
  }
}

void AnswerQuestionView::setGoldTexture() {
  // Called at several stages; a coin that is already loaded is not requested again.
  if (!goldUiTexture->texture()) LoadCoin(*goldUiTexture);
}

void AnswerQuestionView::ReadQuestions() {
  // The table is indexed by id once. ShowQuestion finds its text here, so this has to run before
  // the first question is shown.
  if (!infoDict.empty()) return;
  for (const Ptr<Question>& q : XmlSysConfig::QuestionList())
    if (q) infoDict[q->id] = q;
}

// ---- the run ----------------------------------------------------------------------------------------------------

void AnswerQuestionView::OnClick_Start() {
  // The panels switch at once, before the server has agreed to the start.
  normalPanel->SetActive(false);
  questionPanel->SetActive(true);
  ReadQuestions();
  setGoldTexture();
  // A refused start never reaches the reply: the waiting panel comes back with its start button.
  ReqDailyQuestion start;
  start.SetContext(MakePtr<FailureNoticeContext>(Callback<>(this, [this] {
    questionPanel->SetActive(false);
    normalPanel->SetActive(true);
  })));
  start.Start({this, &AnswerQuestionView::GetFirstQuestion});
  goldLabel->SetText("0");
}

void AnswerQuestionView::GetFirstQuestion(Ptr<DailyQuestionInfo> info) {
  if (!info) return;
  // The clock starts with the reply and not with the tap, so the wait for the server does not run
  // on the screen's count-down.
  ShowCountdown(info->lastTime);
  GetNextQuestion(info);
}

void AnswerQuestionView::ShowCountdown(int32_t time) {
  if (!restTimelLabel) return;
  // Re-arms the end of the run: while runOver_ is set, OnTimeUp does nothing.
  runOver_ = false;
  Node& host = restTimelLabel->node();
  // The timer and the pulse are reused if the label already has them, so a second call resets the
  // clock and does not add another one.
  auto& timer = host.GetOrAddComponent<TimerCountDown>();
  timer.totalSeconds = time;
  timer.s = TimeSpan::FromSeconds(time);
  timer.tempTime = 1;
  timer.running = true;
  timer.OnChange = {this, [this](TimeSpan, int left) { OnTick(left); }};
  timer.OnOver = {this, &AnswerQuestionView::OnTimeUp};
  auto& pulse = host.GetOrAddComponent<TweenScale>();
  pulse.style = TweenStyle::PingPong;
  pulse.from = Vec3::One();
  pulse.to = Vec3(1.2f, 1.2f, 1);
  pulse.duration = 0.5f;
  // The timer label swells and shrinks in the last seconds. A run resumed with so little time left
  // starts pulsing at once and does not wait for the first tick.
  pulse.SetEnabled(time <= kPulseSeconds);
  restTimelLabel->SetText(QuizRules::Clock(time));
}

void AnswerQuestionView::OnTick(int32_t left) {
  if (left <= kPulseSeconds)
    if (auto* pulse = restTimelLabel->node().GetComponent<TweenScale>()) pulse->SetEnabled(true);
  restTimelLabel->SetText(QuizRules::Clock(left));
}

void AnswerQuestionView::OnTimeUp() {
  // The last answer may have ended the run already, or the screen may be closing; the clock then
  // has nothing left to do.
  if (runOver_) return;
  EndRun(gold);
}

// The run ends once, by the last answer or by the clock; the count-down stops with it.
void AnswerQuestionView::EndRun(int32_t goldWon) {
  runOver_ = true;
  StopCountdown();
  StartRoutine(ToEnd());
  StartRoutine(ShowEndGroup(goldWon));
}

void AnswerQuestionView::StopCountdown() {
  Node& host = restTimelLabel->node();
  if (auto* timer = host.GetComponent<TimerCountDown>()) {
    // The timer is stopped and its callbacks emptied before it is destroyed, so a tick that is
    // still due cannot write to the label or end the run again.
    timer->running = false;
    timer->OnOver = {};
    timer->OnChange = {};
    Destroy(timer);
  }
  if (auto* pulse = host.GetComponent<TweenScale>()) pulse->SetEnabled(false);
  // The pulse can stop in mid-swing, so the label's normal size is set by hand.
  host.SetLocalScale(Vec3::One());
}

void AnswerQuestionView::GetNextQuestion(Ptr<DailyQuestionInfo> info) {
  if (!info) return;
  ShowQuestion(*info);
}

void AnswerQuestionView::ShowQuestion(const DailyQuestionInfo& info) {
  // The question index counts from 1: with 10 questions, index 10 is the last. Its next button is
  // hidden, and isEnd makes the answer to it close the run.
  if (info.questionIndex >= MAX_Question_Count) {
    isEnd = true;
    nextBtn->node().SetActive(false);
  }
  // Opens the new question for an answer. A resumed question that was answered before gets the
  // flag set again afterwards, in ContinueAnswerQuestionState.
  isAnswer = false;
  normalPanel->SetActive(false);
  questionPanel->SetActive(true);
  auto it = infoDict.find(info.questionId);
  // An id missing from the table leaves the question panel open with its previous contents; the
  // log line is the only trace.
  if (it == infoDict.end() || !it->second) {
    EngineLog::Warn("quiz: question " + std::to_string(info.questionId) + " is not in the quiz table");
    return;
  }
  const Question& q = *it->second;
  questionNumLabel->SetText("第" + std::to_string(info.questionIndex) + "题：");
  questionLabel->SetText(q.title);
  questionScore->SetText(std::to_string(q.score) + "分");
  const bool pictures = q.type == QuizRules::kPictureQuestion;
  // Just one of the two grids is visible, and the fill methods below empty both, so no options of
  // the last question remain.
  GridText->SetActive(!pictures);
  GridPic->SetActive(pictures);
  if (pictures)
    SetPicSelectItem(q);
  else
    SetTextSelectItem(q);
}

void AnswerQuestionView::SetTextSelectItem(const Question& q) {
  CenterLists::Clear(*GridText, &*textSelectItem);
  CenterLists::Clear(*GridPic, &*picSelctItem);
  // Text options are shuffled, but each keeps its own number. If option 3 lands in the first
  // place, it shows the first letter, is named "answer3" and still sends 3 to the server.
  const auto options = QuizRules::Shuffled(QuizRules::TextOptions(q), [](int n) { return Random::Range(0, n); });
  for (size_t place = 0; place < options.size(); ++place) {
    Ref<Node> obj = CenterLists::Add(*GridText, *textSelectItem);
    obj->name = "answer" + std::to_string(options[place].number);
    const int32_t number = options[place].number;
    if (auto* item = obj->GetComponent<TextSelectItem>()) {
      item->number = number;
      item->setItem(QuizRules::Letter(place) + options[place].text);
    }
    if (auto* b = obj->GetComponent<Button>())
      b->OnClick({this, [this, obj, number] { OnClick_SelectItem(obj, number); }});
  }
  CenterLists::Reposition(*GridText);
}

void AnswerQuestionView::SetPicSelectItem(const Question& q) {
  CenterLists::Clear(*GridText, &*textSelectItem);
  CenterLists::Clear(*GridPic, &*picSelctItem);
  // Picture options keep the order they are given in and carry no letter, so there is no shuffle
  // here.
  for (const QuizRules::Option& o : QuizRules::PictureOptions(q)) {
    Ref<Node> obj = CenterLists::Add(*GridPic, *picSelctItem);
    obj->name = "answer" + std::to_string(o.number);
    const int32_t number = o.number;
    if (auto* item = obj->GetComponent<PicSelectItem>()) {
      item->number = number;
      item->SetItem(o.icon, o.text);
    }
    // The handler holds the option's node as well as its number: the number goes to the server,
    // the node gets the right or wrong mark.
    if (auto* b = obj->GetComponent<Button>())
      b->OnClick({this, [this, obj, number] { OnClick_SelectItem(obj, number); }});
  }
  CenterLists::Reposition(*GridPic);
}

void TextSelectItem::setItem(const std::string& text) { SetChildText(node(), "textLabel", text); }

void PicSelectItem::SetItem(int32_t icon, const std::string& text) {
  if (Node* head = node().FindDeep("headIcon"))
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetHeadIconByItemId(icon));
  SetChildText(node(), "textLabel", text);
}

void AnswerQuestionView::OnClick_SelectItem(Ref<Node> obj, int32_t number) {
  // A question takes one answer. The flag is set before the request leaves, so a quick second tap
  // on any option is dropped while the reply is on its way.
  if (isAnswer || !obj) return;
  isAnswer = true;
  // The reply does not say which row was tapped, so the row is remembered here for MarkResult.
  lastClicked = obj;
  answerNumber_ = number;
  // A refused answer never reaches the reply, so the failure frees the question for another tap.
  ReqDailyQuestion answer;
  answer.SetContext(MakePtr<FailureNoticeContext>(Callback<>(this, [this] { isAnswer = false; })));
  answer.Answer({this, &AnswerQuestionView::AnswerQuestion}, number);
}

void AnswerQuestionView::MarkResult(Node& answer, bool right) {
  Node* result = answer.FindDeep(kResult);
  if (!result) return;
  if (Sprite* s = result->GetComponent<Sprite>()) s->SetSprite(right ? kRight : kWrong);
  result->SetActive(true);
}

void AnswerQuestionView::AnswerQuestion(Ptr<DailyQuestionInfo> info) {
  if (!info) {
    // An empty reply counts as no answer, and the options take taps again.
    isAnswer = false;
    return;
  }
  if (lastClicked) MarkResult(*lastClicked, info->result);
  // The award in the reply is the total of the run, not the gain. With 30 gold before and 50 in
  // the reply, the count-up gets 20 to add to 30; an equal total starts no animation.
  const int32_t start = gold;
  gold = info->award;
  if (start != gold) {
    StartRoutine(TotalTextAnima(gold - start, start));
    goldLabel->SetText(std::to_string(info->award));
  }
  if (info->result) StartRoutine(ShakeGold());
  UpdateCorrectLabel(true, info->score);
  // isEnd was set when the last question was shown. The gold field already holds the new total, so
  // the end panel includes this answer's award; the ranking is then cleared and fetched again with
  // the final score.
  if (isEnd) {
    EndRun(gold);
    CenterLists::Clear(*rankGrid, &*rankItem);
    GetRankInfos(*info);
  }
}

// Steps the label through the values from QuizRules::CountUp, with a pause before each.
Routine AnswerQuestionView::TotalTextAnima(int32_t addPower, int32_t startValue) {
  for (int32_t total : QuizRules::CountUp(addPower, startValue)) {
    co_await Seconds(kStepSeconds);
    goldLabel->SetText(std::to_string(total));
  }
  co_await Seconds(1);
}

Routine AnswerQuestionView::ShakeGold() {
  auto* shake = goldUiTexture->node().GetComponent<TweenPosition>();
  if (!shake) co_return;
  shake->SetEnabled(true);
  co_await Seconds(kShakeSeconds);
  shake->SetEnabled(false);
  // A ping-pong that is switched off stays wherever it was, so the coin is moved back to its
  // resting place.
  if (goldUiTexture) goldUiTexture->node().SetLocalPosition(shake->from);
}

void AnswerQuestionView::OnClick_NextQuestion() {
  // Skipping is not allowed: the next question is requested only after an option was tapped.
  if (!isAnswer) {
    MsgToastController::Show(kNotAnswered);
    return;
  }
  request.GetNextQuestion({this, &AnswerQuestionView::GetNextQuestion});
}

// The order matters. The table has to be read before the question is drawn, and ShowQuestion
// clears isAnswer and builds the options that the earlier choice is then marked on.
void AnswerQuestionView::ToQuestion(const DailyQuestionInfo& info) {
  ReadQuestions();
  ShowQuestion(info);
  auto it = infoDict.find(info.questionId);
  // Option numbers above 0 mean that the current question was already answered before the player
  // left; 0 means it is still open.
  if (info.lastChoose > 0 && it != infoDict.end() && it->second) ContinueAnswerQuestionState(info, *it->second);
  // Taken over without a count-up, as this gold was won earlier. The next answer measures its gain
  // from here.
  gold = info.award;
  goldLabel->SetText(std::to_string(info.award));
}

void AnswerQuestionView::ContinueAnswerQuestionState(const DailyQuestionInfo& info, const Question& q) {
  isAnswer = true;
  Node& grid = q.type == QuizRules::kPictureQuestion ? *GridPic : *GridText;
  for (const auto& child : grid.children()) {
    // Hidden children are passed over, so a template kept in the grid is not taken for an option.
    if (!child || !child->activeSelf()) continue;
    int32_t number = 0;
    if (auto* t = child->GetComponent<TextSelectItem>()) number = t->number;
    if (auto* p = child->GetComponent<PicSelectItem>()) number = p->number;
    // The match is by option number and not by place, because text options are shuffled anew each
    // time. A child without an option component keeps number 0 and cannot match, since lastChoose
    // is above 0 here.
    if (number == info.lastChoose) {
      lastClicked = Ref<Node>(child.get());
      MarkResult(*child, info.lastResult);
    }
  }
}

// ---- the end ----------------------------------------------------------------------------------------------------

Routine AnswerQuestionView::ToEnd() {
  co_await EndOfFrame();
  questionPanel->SetActive(false);
  normalPanel->SetActive(true);
  startBtn->node().SetActive(false);
  exceptLabel1->SetText("");
  exceptLabel2->SetText("");
  endLabel2->SetText(End_Text2);
  // The label is moved relative to where it stands, so the flag keeps a further pass through here
  // from raising it again.
  if (!middleRaised_) {
    Node& m = middleLabel->node();
    Vec3 p = m.localPosition();
    m.SetLocalPosition(Vec3(p.x, p.y + kEndRaise, p.z));
    middleRaised_ = true;
  }
  middleLabel->SetText(End_Text);
  // The local player record is updated too, so code that reads canAns sees the quiz as done
  // without another request.
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra) extra->canAns = false;
}

Routine AnswerQuestionView::ShowEndGroup(int32_t goldWon) {
  co_await EndOfFrame();
  end_AwardBoxBtn->node().SetActive(true);
  LoadCoin(*end_goldUiTexture);
  end_goldUiTexture->node().SetActive(true);
  end_goldlabel->SetText(std::to_string(goldWon));
  end_goldlabel->node().SetActive(true);
}

void AnswerQuestionView::OnClick_AwardBox() {
  UIManager::NextMoudleForNewWin(MakePtr<AnswerQuestionAwardController>());
}

void AnswerQuestionView::OnClick_Close() { ClickBack(); }

void AnswerQuestionView::HideAndDestroy() {
  auto& fade = goldLabel->node().GetOrAddComponent<TweenAlpha>();
  fade.from = 1;
  fade.to = 0;
  fade.duration = kFadeSeconds;
  // The fade is rewound first; otherwise a tween that has already played would start from its end.
  fade.ResetToBeginning();
  fade.PlayForward();
}

void AnswerQuestionView::OnDestroy() {
  // Set before the base class tears the view down, so a clock that runs out meanwhile starts no
  // end routines on a closing screen.
  runOver_ = true;
  BaseView::OnDestroy();
}

// ---- the table of rewards ---------------------------------------------------------------------------------------

std::string AnswerQuestionAwardView::RankTitle(size_t place) {
  // The place counts from 0, so the first pack of the sorted list is titled with the word for 1.
  return "每日排行第" + QuizRules::getWord(int32_t(place) + 1);
}

// The pack's id doubles as the number of right answers: id 5 gives "答对5题".
std::string AnswerQuestionAwardView::CountTitle(int32_t id) { return "答对" + std::to_string(id) + "题"; }

void AnswerQuestionAwardView::InitView() {
  awardItem->SetActive(false);
  closeBtn->OnClick(BackHandler());
  request.GetAwardConfig({this, &AnswerQuestionAwardView::SetAwardList});
}

void AnswerQuestionAwardView::SetAwardList(std::vector<Ptr<AwardPack>> rankList,
                                           std::vector<Ptr<AwardPack>> normalList) {
  auto byId = [](const Ptr<AwardPack>& a, const Ptr<AwardPack>& b) { return a->id < b->id; };
  // Null packs are removed before sorting, since byId reads through the pointers. The loops below
  // rely on it too and use each pack unchecked.
  std::erase(rankList, nullptr);
  std::erase(normalList, nullptr);
  StableSort(rankList, byId);
  StableSort(normalList, byId);
  CenterLists::Clear(*gridRank, &*awardItem);
  CenterLists::Clear(*gridNormal, &*awardItem);
  for (size_t i = 0; i < rankList.size(); ++i) {
    Ref<Node> row = CenterLists::Add(*gridRank, *awardItem);
    // The title comes from the place in the sorted list and not from the pack's id, so gaps
    // between the ids do not show.
    if (auto* item = row->GetComponent<AnswerQuestionAwardItem>()) item->setItem(RankTitle(i), rankList[i]->awards);
  }
  CenterLists::Reposition(*gridRank);
  // Walked backwards, so the highest number of right answers stands on top: ids 1, 3, 5 are listed
  // as 5, 3, 1.
  for (auto it = normalList.rbegin(); it != normalList.rend(); ++it) {
    Ref<Node> row = CenterLists::Add(*gridNormal, *awardItem);
    if (auto* item = row->GetComponent<AnswerQuestionAwardItem>()) item->setItem(CountTitle((*it)->id), (*it)->awards);
  }
  CenterLists::Reposition(*gridNormal);
}

void AnswerQuestionAwardItem::setItem(const std::string& text, const std::vector<Ptr<Award>>& awardList) {
  SetChildText(node(), "titleLabel", text);
  Node* awards = node().FindDeep("awards");
  if (!awards) return;
  // The row has a fixed set of icon nodes and no more are created. Places without an award are
  // hidden, and awards beyond the last icon are not shown: with 5 awards on 3 icons the log line
  // reports both numbers.
  const auto& icons = awards->children();
  for (size_t i = 0; i < icons.size(); ++i) {
    Node& icon = *icons[i];
    if (i >= awardList.size() || !awardList[i]) {
      icon.SetActive(false);
      continue;
    }
    if (auto* p = icon.GetComponent<PropItem>()) p->InitTexture(*awardList[i]);
    DataHelper::BindOnClickItem(awardList[i], &icon);
    icon.SetActive(true);
  }
  if (awardList.size() > icons.size())
    EngineLog::Warn("quiz: a reward row of " + std::to_string(awardList.size()) + " awards shows " +
                    std::to_string(icons.size()));
}
