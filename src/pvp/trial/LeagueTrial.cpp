/*
 * Runs the league trial screen: the ranking of leagues, the day's opponents, the award list and
 * the strength kits. Two requests are chained when the data is first loaded: the ranking reply
 * starts the index request, and that second reply stores the daily record and fills the widgets,
 * so both sets of data are present when drawing begins. The daily record is shared through the
 * view, its controller and LeagueTrialDataMgr. The fighting window is worked out from server time
 * before the opponent cells are filled, because they depend on it. Kit rows reach the screen
 * through LeagueTrialView::instance, which InitView sets.
 */
#include "pvp/trial/LeagueTrial.h"

#include "api/ReqLeagueTrial.h"
#include "api/ReqRank.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/ScreenFit.h"
#include "core/TimeHelper.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "pvp/rules/TrialRules.h"
#include "pvp/superpvp/SuperPvpInfo.h"
#include "pvp/superpvp/SuperPvpLegion.h"
#include "ui/RemoteTexture.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kTrialBattleType = 32;
constexpr int32_t kAwardRulesCount = 9;
constexpr int kKits = 4;

// A child that is missing, or has no Button, is skipped silently, so a changed prefab loses the
// click but does not crash.
void TrialButton(Node& root, const char* child, Callback<> action) {
  Node* n = root.FindDeep(child);
  if (Button* b = n ? n->GetComponent<Button>() : nullptr) b->OnClick(std::move(action));
}

// Gives 0 while no user or player data is present, which Fill treats as below the fight level.
int32_t TrialPlayerLevel() {
  Ptr<UserData> ud = UserInstance::UserData();
  return ud && ud->player ? ud->player->level : 0;
}

// The count is spliced into the third rule, which then reads 至少挑战9次.
std::string AwardRulesText() {
  return "1.积分奖励：家族成员一起累积积分，达对应分数即可获得奖励\n2.获奖时间：每周日晚上20: "
         "10结算时，邮件方式发放奖励\n3.获奖条件：玩家个人必须参加本周家族试炼，至少挑战" +
         std::to_string(kAwardRulesCount) + "次，才有资格获得\n4.退出家族则无法获得原家族的积分奖励";
}

}  // namespace

// ---- the shared counters ---------------------------------------------------------------------------------------

LeagueTrialDataMgr& LeagueTrialDataMgr::Ins() {
  static LeagueTrialDataMgr ins;
  return ins;
}

// Drops the time of day from the given moment and adds the closing hour and minute, so the result
// lies on that same calendar day, whatever the weekday.
DateTime LeagueTrialDataMgr::GetEndTime(DateTime server) {
  return server.Date().Add(TimeSpan::Of(0, TrialRules::kEndHour, TrialRules::kEndMinute, 0));
}

// Counts from the stored outcome string, so it reads 0 until a daily record has been received.
int32_t LeagueTrialDataMgr::GetTrialTimes() const {
  return dailyLeagueTrialInfo ? TrialRules::TrialTimes(dailyLeagueTrialInfo->enemyIds) : 0;
}

Ref<LeagueTrialView> LeagueTrialView::instance;

// ---- an opponent's cell ----------------------------------------------------------------------------------------

void TrialEnemyItem::Awake() {
  TrialButton(node(), "fightBtn", {this, &TrialEnemyItem::OnClickFightBtn});
  TrialButton(node(), "iconBtn", {this, &TrialEnemyItem::OnClickIcon});
}

// Filling waits for the next frame. The lambda holds a Ref and tests it, since the cell may be
// gone by then, and it copies the outcome map because the caller's map is a local that dies when
// InitEnemys returns.
void TrialEnemyItem::Init(Ptr<ArenaTopInfo> info, Ptr<DailyLeagueTrialInfo>, const std::map<int64_t, int32_t>& enemyIds,
                          bool canFight) {
  arenaTopInfo = std::move(info);
  Ref<TrialEnemyItem> self(this);
  PersistInstance::Instance().RunNextFrame([self, enemyIds, canFight] {
    if (self) self->Fill(enemyIds, canFight);
  });
}

void TrialEnemyItem::Fill(const std::map<int64_t, int32_t>& enemyIds, bool canFight) {
  Node& n = node();
  // The cell is reused across refreshes, so the button, the level tip and the result are hidden
  // first and only the ones that apply are shown again.
  ShowChild(n, "fightBtn", false);
  ShowChild(n, "levelTips", false);
  ShowChild(n, "result", false);
  ShowChild(n, "content", arenaTopInfo != nullptr);
  ShowChild(n, "empty", arenaTopInfo == nullptr);
  if (!arenaTopInfo) return;
  const ArenaTopInfo& a = *arenaTopInfo;
  SetChildText(n, "name", a.name);
  SetChildText(n, "fighting", std::to_string(a.totalDefendFighting));
  SetChildText(n, "score", std::to_string(a.score));
  SetChildSprite(n, "vip", "vip_" + std::to_string(a.vipLevel));
  if (Node* head = n.FindDeep("head"))
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(a.head));
  if (Node* title = n.FindDeep("title"))
    title->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetFaceTitle(a.suit, a.rank));
  SetChildText(n, "level", "Lv." + std::to_string(a.rankMax));
  const std::vector<std::string> kits = TrialRules::Entries(a.exral);
  static const char* marks[kKits] = {"kitAttack", "kitDefence", "kitHp", "kitSpeed"};
  // A mark shows when its entry is exactly "1". Entries missing from a short list count as off:
  // with the two entries 1 and 0, only kitAttack is lit.
  for (int k = 0; k < kKits; ++k) ShowChild(n, marks[k], size_t(k) < kits.size() && kits[size_t(k)] == "1");
  // A player id found among the outcomes was already challenged and shows win for the value 1 and
  // fail for any other value; an id not found gets the fight button.
  auto outcome = enemyIds.find(a.playerId);
  if (outcome != enemyIds.end()) {
    ShowChild(n, "result", true);
    SetChildSprite(n, "result", outcome->second == 1 ? "win" : "fail");
  } else {
    ShowChild(n, "fightBtn", true);
  }
  // The closed window and the level check come after the outcome step because they must override
  // the button it may have shown.
  if (!canFight) ShowChild(n, "fightBtn", false);
  // The trial's fights need level 50.
  if (TrialPlayerLevel() < TrialRules::kFightLevel) {
    ShowChild(n, "fightBtn", false);
    ShowChild(n, "levelTips", true);
  }
}

void TrialEnemyItem::OnClickFightBtn() {
  if (arenaTopInfo) ReqLeagueTrial().StartFightA({this, &TrialEnemyItem::GetBattleField}, arenaTopInfo->playerId);
}

// A null reply leaves the battle state untouched. Otherwise the positions, the empty field and
// gate id 0 are set before TurnBattle, so nothing from an earlier battle is left in them when the
// loading screen takes over.
void TrialEnemyItem::GetBattleField(Ptr<BattlePosInfo> bpi) {
  if (!bpi) return;
  BattleInstance::SetPosInfo(std::move(bpi));
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(kTrialBattleType);
  loading->TurnBattle();
}

// The opponent's preparation card of the legions is not built yet: the framework's notice stands in.
void TrialEnemyItem::OnClickIcon() {
  if (arenaTopInfo) SuperPvpInfoController::Get().showLeagueOtherPlayer(arenaTopInfo->playerId);
}

// ---- rows ------------------------------------------------------------------------------------------------------

void LeagueTrialRankItem::Init(const LeagueTrialArenaRank& r) {
  Node& n = node();
  // Ranks 1 to 3 use a picture and the rest use the number: 2 shows the sprite rank2, while 4
  // shows the text 4. Rank 0 also falls to the number.
  const bool top = r.rank >= 1 && r.rank <= 3;
  ShowChild(n, "rankSprite", top);
  ShowChild(n, "rankNum", !top);
  if (top) SetChildSprite(n, "rankSprite", "rank" + std::to_string(r.rank));
  SetChildText(n, "rankNum", std::to_string(r.rank));
  SetChildText(n, "leagueName", r.leagueName);
  SetChildText(n, "integral", std::to_string(r.totalIntegral));
}

void LeagueTrialAwardItem::Init(int index, const AwardConfig& award) {
  Node& n = node();
  SetChildText(n, "range", TrialRules::AwardRange(index, award.numInfo));
  Node* grid = n.FindDeep("itemGrid");
  Node* cellTemplate = n.FindDeep("itemTemplate");
  // Without the grid or the cell template, just the range text is set.
  if (!grid || !cellTemplate) return;
  // Old cells are removed first, so a second Init on the same row does not add to them.
  GameTool::DeleteGridChild(grid);
  if (auto list = GoodsAttribute::stringToAwardList(award.lootInfo))
    for (const Ptr<Award>& a : *list) {
      if (!a) continue;
      Ref<Node> cell = Node::Instantiate(*cellTemplate, grid);
      if (!cell) continue;
      cell->SetActive(true);
      if (auto* p = cell->GetComponent<PropItem>()) p->InitTexture(*a);
    }
  // The layout is recomputed once, after the last cell has been added.
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
}

void AdditionItem::Awake() { TrialButton(node(), "getBtn", {this, &AdditionItem::OnClickGet}); }

void AdditionItem::Init(int i, int32_t type, const std::string& buff, int32_t price) {
  index = i;
  Node& n = node();
  // Type 0 means the kit is not active yet and offers the get button; any other value shows the
  // active mark instead.
  ShowChild(n, "getBtn", type == 0);
  ShowChild(n, "activeMark", type != 0);
  SetChildText(n, "price", std::to_string(price));
  // An empty result keeps the text already on the label.
  if (std::string text = TrialRules::KitText(i, buff); !text.empty()) SetChildText(n, "text", text);
}

void AdditionItem::OnClickGet() {
  // Rows count from 0 but the request counts kits from 1, so the first row sends 1 and the last
  // sends 4.
  if (LeagueTrialView* v = LeagueTrialView::instance.get()) v->CallBackAd(index + 1);
}

// ---- the screen ------------------------------------------------------------------------------------------------

void LeagueTrialView::InitView() {
  bg->GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(GameTool::GetBigBackground("team_battle"));
  // AdditionItem::OnClickGet finds the screen through this, and does nothing while it is null.
  instance = Ref<LeagueTrialView>(this);
  UIManager::PlayMainBGM();
  ruleButton->OnClick({this, &LeagueTrialView::OnClickRuleBtn});
  awardButton->OnClick({this, &LeagueTrialView::OnClickAwardBtn});
  tipsButton->OnClick({this, &LeagueTrialView::OnClickTipsBtn});
  teamButton->OnClick({this, &LeagueTrialView::OnClickTeamBtn});
  closeRuleButton->OnClick({this, &LeagueTrialView::OnClickCloseRule});
  // Each panel's mask shares the handler of its close button, so a tap outside the panel closes it
  // too.
  ruleMask->OnClick({this, &LeagueTrialView::OnClickCloseRule});
  closeAwardButton->OnClick({this, &LeagueTrialView::OnClickCloseAward});
  awardMask->OnClick({this, &LeagueTrialView::OnClickCloseAward});
  closeTipsButton->OnClick({this, &LeagueTrialView::OnClickCloseTipsBtn});
  tipsMask->OnClick({this, &LeagueTrialView::OnClickCloseTipsBtn});
}

void LeagueTrialView::InitData() { GetTrialRankInfo(); }

void LeagueTrialView::GetTrialRankInfo() {
  ReqRank().LeagueTrialArenaRank({this, &LeagueTrialView::TrialRankInfoCallback});
}

// Null rows are dropped here, which makes rankList.empty() a true test for the "no ranking"
// notice. The index request starts only now, so InitUiInfo runs with the ranking already stored.
void LeagueTrialView::TrialRankInfoCallback(std::vector<Ptr<LeagueTrialArenaRank>> list,
                                            Ptr<LeagueTrialArenaRank> own) {
  std::erase(list, nullptr);
  rankList = std::move(list);
  rank = own ? own : MakePtr<LeagueTrialArenaRank>();
  ReqLeagueTrial().IndexView({this, &LeagueTrialView::Callback});
}

// The opponents are not filtered for nulls: a null keeps its place and draws as an empty cell.
// Missing own and daily records are replaced by default ones, and InitUiInfo relies on that when
// it reads arenaTopInfo without a check.
void LeagueTrialView::Callback(std::vector<Ptr<ArenaTopInfo>> list, Ptr<ArenaTopInfo> own,
                               Ptr<DailyLeagueTrialInfo> daily) {
  arenaTopInfos = std::move(list);
  arenaTopInfo = own ? own : MakePtr<ArenaTopInfo>();
  dailyLeagueTrialInfo = daily ? daily : MakePtr<DailyLeagueTrialInfo>();
  LeagueTrialDataMgr::Ins().dailyLeagueTrialInfo = dailyLeagueTrialInfo;
  if (LeagueTrialController* c = GetController()) {
    c->arenaTopInfos = arenaTopInfos;
    c->arenaTopInfo = arenaTopInfo;
    c->dailyLeagueTrialInfo = dailyLeagueTrialInfo;
  }
  InitUiInfo();
}

void LeagueTrialView::InitUiInfo() {
  ownScoreLabel->SetText(std::to_string(arenaTopInfo->score));
  awardRules->SetText(AwardRulesText());
  // Must run before InitEnemys, which passes on the canFight value set here.
  InitTips();
  InitEnemys();
  InitScrollItems();
}

void LeagueTrialView::InitTips() {
  const TrialRules::Window w = TrialRules::WindowAt(TimeConfig::GetServerTime());
  canFight = w.canFight;
  countDownGroup->SetActive(w.canFight);
  closedGroup->SetActive(!w.canFight);
  if (w.canFight) countDown(w.end);
}

// Restarts the countdown to the given end. With less than one second left the label is hidden and
// no timer is made.
void LeagueTrialView::countDown(DateTime endTime) {
  const int32_t seconds = TimeHelper::getTimeDiferentForServer(endTime);
  Node& label = countDownLabel->node();
  // The old timer goes at once, before a new one is added, so two timers never write to the same
  // label.
  if (auto* old = label.GetComponent<TimerCountDown>()) DestroyImmediate(old);
  if (seconds < 1) {
    label.SetActive(false);
    return;
  }
  label.SetActive(true);
  // Writes the starting value directly, so the label does not show old text until the first
  // OnChange.
  countDownLabel->SetText(TrialRules::CountDownText(seconds));
  auto& timer = label.AddComponent<TimerCountDown>();
  timer.totalSeconds = seconds;
  timer.OnChange = {this, [this](TimeSpan, int left) { countDownLabel->SetText(TrialRules::CountDownText(left)); }};
  timer.OnOver = {this, &LeagueTrialView::OnCountDownOver};
}

// Works out the window again from server time and redraws the cells, without a new request: the
// fight buttons disappear when the window has closed.
void LeagueTrialView::OnCountDownOver() {
  InitTips();
  InitEnemys();
}

void LeagueTrialView::InitEnemys() {
  const std::map<int64_t, int32_t> outcomes =
      TrialRules::Outcomes(dailyLeagueTrialInfo ? dailyLeagueTrialInfo->enemyIds : std::string());
  // The cells are named enemy0 to enemy2. With two opponents received, enemy2 gets a null record
  // and shows its empty state.
  for (int i = 0; i < 3; ++i) {
    Node* cell = node().FindDeep("enemy" + std::to_string(i));
    auto* item = cell ? cell->GetComponentInChildren<TrialEnemyItem>(true) : nullptr;
    if (!item) continue;
    item->Init(size_t(i) < arenaTopInfos.size() ? arenaTopInfos[size_t(i)] : nullptr, dailyLeagueTrialInfo, outcomes,
               canFight);
  }
}

void LeagueTrialView::InitScrollItems() {
  // The ranking starts from its top each time it is filled.
  if (ScrollView* sv = rankScroll->GetComponentInChildren<ScrollView>(true)) sv->ResetPosition();
  Node& grid = *rankGrid;
  GameTool::DeleteGridChild(&grid);
  noRank->SetActive(rankList.empty());
  for (const Ptr<LeagueTrialArenaRank>& r : rankList) {
    if (!r) continue;
    Ref<Node> row = Node::Instantiate(*rankTemplate, &grid);
    if (!row) continue;
    row->SetLocalScale({1, 1, 1});
    row->SetActive(true);
    if (auto* item = row->GetComponent<LeagueTrialRankItem>()) item->Init(*r);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
  InitMyLeague();
}

void LeagueTrialView::InitMyLeague() {
  // Rank 0 stands for a league that has not taken part, and selects the second text.
  const int32_t r = rank ? rank->rank : 0;
  myLeagueLabel->SetText(r != 0 ? "我的家族" : "您的家族暂未参与试炼！");
  myRankLabel->SetText(std::to_string(r));
  myIntegralLabel->SetText(std::to_string(rank ? rank->totalIntegral : 0));
}

void LeagueTrialView::OnClickRuleBtn() {
  // The null checks let the panel open before the replies arrive; it then shows zeros.
  ruleRank->SetText(std::to_string(rank ? rank->rank : 0));
  ruleIntegral->SetText(std::to_string(rank ? rank->totalIntegral : 0));
  ruleOwnScore->SetText(std::to_string(arenaTopInfo ? arenaTopInfo->score : 0));
  rulePanel->SetActive(true);
}

void LeagueTrialView::OnClickCloseRule() { rulePanel->SetActive(false); }

void LeagueTrialView::OnClickAwardBtn() {
  // The configurations are requested once and reused. CallbackAward takes its list by value, so
  // passing the member hands it a copy that can be moved back into the member.
  if (awardsLoaded) {
    CallbackAward(awardConfigs);
    return;
  }
  ReqLeagueTrial().QueryAwardConfigs({this, &LeagueTrialView::CallbackAward});
}

void LeagueTrialView::CallbackAward(std::vector<Ptr<AwardConfig>> list) {
  std::erase(list, nullptr);
  awardConfigs = std::move(list);
  // A flag rather than a test for an empty list, so an empty reply also counts as loaded.
  awardsLoaded = true;
  awardPanel->SetActive(true);
  Node& grid = *awardGrid;
  GameTool::DeleteGridChild(&grid);
  for (size_t i = 0; i < awardConfigs.size(); ++i) {
    Ref<Node> row = Node::Instantiate(*awardTemplate, &grid);
    if (!row) continue;
    row->SetActive(true);
    if (auto* item = row->GetComponent<LeagueTrialAwardItem>()) item->Init(int(i), *awardConfigs[i]);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

void LeagueTrialView::OnClickCloseAward() { awardPanel->SetActive(false); }

// The legion editor of the three teams is not built yet: the framework's notice stands in.
void LeagueTrialView::OnClickTeamBtn() { UIManager::NextMoudle(MakePtr<SuperPvpLegionController>()); }

void LeagueTrialView::OnClickTipsBtn() {
  // Here the list itself is the marker: after a reply without buffs the next click asks again.
  if (!buffs.empty()) {
    ShowTipsPanel();
    return;
  }
  ReqLeagueTrial().QueryLeagueTrialIncreaseBuff({this, &LeagueTrialView::CallbackBuff});
}

void LeagueTrialView::CallbackBuff(std::string trialBuff, std::string consumeDiamonds) {
  buffs = TrialRules::BuffPercents(trialBuff);
  diamondNum = TrialRules::Prices(consumeDiamonds);
  ShowTipsPanel();
}

// Combines three lists by kit index: the activation states of the daily record, the buffs and the
// prices. Any of them may be short; the gaps become state 0, buff "0" and price 0.
void LeagueTrialView::ShowTipsPanel() {
  tipsPanel->SetActive(true);
  const std::vector<std::string> gains =
      TrialRules::Entries(dailyLeagueTrialInfo ? dailyLeagueTrialInfo->addGain : std::string());
  for (int i = 0; i < kKits; ++i) {
    Node* row = node().FindDeep("kit" + std::to_string(i));
    auto* item = row ? row->GetComponentInChildren<AdditionItem>(true) : nullptr;
    if (!item) continue;
    // With the entries 0 and 1, kit1 is shown as active and the other three offer the get button.
    // Text that is not a number also reads as 0.
    const int32_t type = size_t(i) < gains.size() ? std::atoi(gains[size_t(i)].c_str()) : 0;
    item->Init(i, type, size_t(i) < buffs.size() ? buffs[size_t(i)] : "0",
               size_t(i) < diamondNum.size() ? diamondNum[size_t(i)] : 0);
  }
}

void LeagueTrialView::OnClickCloseTipsBtn() { tipsPanel->SetActive(false); }

// The type is the kit number counted from 1, as sent by AdditionItem.
void LeagueTrialView::CallBackAd(int32_t type) {
  ReqLeagueTrial().ActivateBrannokKits({this, &LeagueTrialView::RequestKit}, type);
}

// A null reply keeps the current record and the panel as it is. Otherwise the manager is updated
// along with the view, so GetTrialTimes reads the same record.
void LeagueTrialView::RequestKit(Ptr<DailyLeagueTrialInfo> daily) {
  if (!daily) return;
  dailyLeagueTrialInfo = daily;
  LeagueTrialDataMgr::Ins().dailyLeagueTrialInfo = daily;
  // Redraws the kit rows; with the buffs already loaded this goes straight to ShowTipsPanel and
  // sends no request.
  OnClickTipsBtn();
}
