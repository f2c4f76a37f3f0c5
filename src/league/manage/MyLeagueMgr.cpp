#include "league/manage/MyLeagueMgr.h"

#include <cstdio>

#include "api/ReqLeague.h"
#include "core/DateTime.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/rules/AwardText.h"
#include "league/entry/LeagueList.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/texts/LeagueTexts.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "social/OtherPlayerInfo.h"
#include "social/chat/ChatMsgMgr.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"

namespace {
constexpr int64_t kLeastCountDownMs = 1000;
constexpr int kRename = 1, kDisband = 2, kHandOver = 3, kSlogan = 4;

void SetRedPoint(Node& button, bool on) {
  if (Node* rp = button.Find("RedPoint")) rp->SetActive(on);
}
}  // namespace

namespace LeagueMgrRules {

std::vector<int> TabsFor(int32_t dutyState) {
  switch (dutyState) {
    case LeaguePlayer::LEAGUE_MASTER:
    case LeaguePlayer::LEAGUE_DEPUTY_OWNER:
    case LeaguePlayer::LEAGUE_PRESBYTER:
      return {kInfo, kMembers, kInvite, kCheck, kRule, kWelfare};
    case LeaguePlayer::LEAGUE_OWNER:
      return {kInfo, kMembers, kInvite, kRule, kWelfare};
    case LeaguePlayer::LEAGUE_MEMBER:
      return {kInfo, kMembers, kRule, kWelfare};
    default:
      return {kInfo, kMembers};
  }
}

std::string TabName(int id) {
  static const char* const names[] = {"信息", "管理", "邀请", "审核", "说明", "福利"};
  return id >= 1 && id <= 6 ? names[id - 1] : "tabtext-info";
}

std::vector<int> InfoButtonsFor(int32_t title) {
  if (title == LeaguePlayer::LEAGUE_MASTER) return {kRename, kDisband, kHandOver, kSlogan};
  if (title == LeaguePlayer::LEAGUE_DEPUTY_OWNER) return {kSlogan};
  return {};
}

bool ShowsLeave(int32_t title) { return title != LeaguePlayer::LEAGUE_MASTER; }

std::string CountDownText(bool disband, TimeSpan left) {
  char clock[48];
  if (left.Days() > 0)
    std::snprintf(clock, sizeof clock, "%lld.%02lld:%02lld:%02lld", (long long)left.Days(), (long long)left.Hours(),
                  (long long)left.Minutes(), (long long)left.Seconds());
  else
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", (long long)left.Hours(), (long long)left.Minutes(),
                  (long long)left.Seconds());
  return std::string(disband ? "解散倒计时[ffe400]" : "卸任倒计时[ffe400]") + clock + "[-]点击可取消";
}

std::optional<int> CountDownSeconds(int64_t endMs, int64_t nowMs) {
  const int64_t remaining = endMs - nowMs;
  if (remaining < kLeastCountDownMs) return std::nullopt;
  return int(remaining / 1000);
}

std::string DateText(int64_t ms) {
  const DateTime d = GameTool::GetNowTime(ms);
  char text[40];
  std::snprintf(text, sizeof text, "%04d年%02d月%02d日", d.Year(), d.Month(), d.Day());
  return text;
}

float ExpFill(int64_t exp, int64_t maxExp) {
  const float f = maxExp > 0 ? float(double(exp) / double(maxExp)) : 0.f;
  return std::max(f, 0.01f);
}

std::vector<std::string> WelfareExtra(const std::string& extra) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= extra.size()) {
    const size_t comma = extra.find(',', start);
    parts.push_back(extra.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  parts.resize(3);
  return parts;
}

}  // namespace LeagueMgrRules

// ---- the screen -------------------------------------------------------------------------------------------------

void MyLeagueMgrController::DoShow(BaseController* subMoudle, const std::any& obj) {
  EasyBaseController::DoShow(subMoudle, obj);
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
}

void MyLeagueMgrView::InitView() {
  ins = Ref<MyLeagueMgrView>(this);
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
  closeButton->OnClick({this, &MyLeagueMgrView::onClickLeagueTerritory});
  tabList.clear();
  for (const auto& child : tabs->children())
    if (Button* b = child->GetComponent<Button>()) {
      tabList.push_back(Ref<Button>(b));
      child->SetActive(false);
    }
  const std::pair<int, const char*> panels[] = {
      {LeagueMgrRules::kInfo, "leagueInfoMgrView"},     {LeagueMgrRules::kMembers, "leagueMemberMgrView"},
      {LeagueMgrRules::kInvite, "leagueInviteMgrView"}, {LeagueMgrRules::kCheck, "leagueCheckMgrView"},
      {LeagueMgrRules::kRule, "leagueRuleMgrView"},     {LeagueMgrRules::kWelfare, "leagueWelfareMgrView"}};
  for (const auto& [id, name] : panels) {
    Node* n = node().FindDeep(name);
    LeagueMgrTab* tab = n ? n->GetComponent<LeagueMgrTab>() : nullptr;
    if (!tab) {
      GLog::LogWarning(std::string("league management: no tab panel ") + name);
      continue;
    }
    tabPanelDic[id] = Ref<LeagueMgrTab>(tab);
    n->SetActive(false);
  }
  initLeagueInfo();
}

void MyLeagueMgrView::OnDestroy() {
  if (ins.get() == this) ins = {};
}

void MyLeagueMgrView::initLeagueInfo() {
  isGetleagueInfoData = true;
  ReqLeague().QueryLeagueForSelf({this, &MyLeagueMgrView::OnSelf});
}

void MyLeagueMgrView::OnSelf(int32_t dutyState, int64_t weekContribution, Ptr<League> league,
                             std::vector<Ptr<LeagueEvent>> events) {
  if (!league) return;
  LeagueInfoMgr::Instacne().SetLeague(league);
  LeagueInfoMgr::Instacne().SetWeekContribution(weekContribution);
  ClassifyTabs(dutyState);
  SelectTab(LeagueMgrRules::kInfo);
  if (auto* info = Panel<LeagueInfoMgrView>(LeagueMgrRules::kInfo))
    info->OnSelfInfo(dutyState, league, std::move(events));
}

void MyLeagueMgrView::ClassifyTabs(int32_t dutyState) {
  for (auto& [id, button] : tabDic)
    if (button) button->node().SetActive(false);
  tabDic.clear();
  const std::vector<int> ids = LeagueMgrRules::TabsFor(dutyState);
  for (size_t slot = 0; slot < ids.size() && slot < tabList.size(); ++slot) {
    Button* b = tabList[slot].get();
    if (!b) continue;
    const int id = ids[slot];
    tabDic[id] = tabList[slot];
    if (Node* label = b->node().Find("Label"))
      if (auto* l = label->GetComponent<Label>()) l->SetText(LeagueMgrRules::TabName(id));
    b->onClick.Clear();
    b->OnClick({this, [this, id] { SelectTab(id); }});
    SetRedPoint(b->node(), id == LeagueMgrRules::kCheck && UserInstance::instance().redPoint.hasLeagueMemberCheck == 1);
    b->node().SetActive(true);
  }
}

bool* MyLeagueMgrView::FlagOf(int id) {
  switch (id) {
    case LeagueMgrRules::kMembers:
      return &isGetleagueMemberData;
    case LeagueMgrRules::kInvite:
      return &isGetleagueInviteData;
    case LeagueMgrRules::kCheck:
      return &isGetleagueCheckData;
    case LeagueMgrRules::kWelfare:
      return &isGetleagueWelfareData;
    default:
      return nullptr;
  }
}

void MyLeagueMgrView::SelectTab(int id) {
  current_ = id;
  for (auto& [tabId, panel] : tabPanelDic)
    if (panel) panel->node().SetActive(tabId == id);
  for (auto& [tabId, button] : tabDic)
    if (button)
      if (Node* on = button->node().Find("selected")) on->SetActive(tabId == id);
  if (bool* once = FlagOf(id); once && !*once) {
    *once = true;
    if (auto it = tabPanelDic.find(id); it != tabPanelDic.end() && it->second) it->second->requestInfo();
  }
}

void MyLeagueMgrView::onClickLeagueTerritory() { ClickBack(); }

// ---- the information tab ----------------------------------------------------------------------------------------

void LeagueInfoMgrView::Awake() {
  btnDic = {{kRename, Ref<Button>(renameBtn.get())},
            {kDisband, Ref<Button>(disbandBtn.get())},
            {kHandOver, Ref<Button>(handOverBtn.get())},
            {kSlogan, Ref<Button>(sloganBtn.get())}};
  for (auto& [id, b] : btnDic) b->node().SetActive(false);
  leaveLeagueBtn->node().SetActive(false);
  cancelDisbandLeagueBtn->node().SetActive(false);
  eventItem->SetActive(false);
  renameBtn->OnClick({this, &LeagueInfoMgrView::OnClickRename});
  disbandBtn->OnClick({this, &LeagueInfoMgrView::OnClickDisband});
  handOverBtn->OnClick({this, &LeagueInfoMgrView::OnClickHandOver});
  sloganBtn->OnClick({this, &LeagueInfoMgrView::OnClickSlogan});
  leaveLeagueBtn->OnClick({this, &LeagueInfoMgrView::OnClickLeave});
  cancelDisbandLeagueBtn->OnClick({this, &LeagueInfoMgrView::OnClickCancel});
  upgradeBtn->OnClick({this, &LeagueInfoMgrView::OnClickUpgrade});
  masterBtn->OnClick({this, &LeagueInfoMgrView::OnClickMaster});
}

void LeagueInfoMgrView::requestInfo() {
  ReqLeague().QueryLeagueForSelf(
      {this, [this](int32_t dutyState, int64_t week, Ptr<League> league, std::vector<Ptr<LeagueEvent>> events) {
         if (!league) return;
         LeagueInfoMgr::Instacne().SetLeague(league);
         LeagueInfoMgr::Instacne().SetWeekContribution(week);
         OnSelfInfo(dutyState, league, std::move(events));
       }});
}

void LeagueInfoMgrView::OnSelfInfo(int32_t dutyState, Ptr<League> league, std::vector<Ptr<LeagueEvent>> events) {
  leagueTitle = dutyState;
  leagueEvents.clear();
  for (Ptr<LeagueEvent>& e : events)
    if (e) leagueEvents.push_back(std::move(e));
  ShowButtons();
  Ptr<UserData> user = UserInstance::UserData();
  const int32_t staus = league->staus;
  if (staus != League::LEAGUE_NORAL_STATUS && user && user->title == LeaguePlayer::LEAGUE_MASTER) {
    // The pending kind is the league's status: its text and its end action follow it.
    disbandBtn->node().SetActive(false);
    handOverBtn->node().SetActive(false);
    cancelDisbandLeagueBtn->node().SetActive(true);
    if (staus == League::LEAGUE_DISBAND_STATUS || staus == League::LEAGUE_CHANGE_STATUS) {
      isDisbandStaus = staus == League::LEAGUE_DISBAND_STATUS;
      StartCountDown(league->cdTime);
    }
  } else {
    // Nothing is pending any more (it was cancelled or ended elsewhere): no count-down may run on to its end.
    if (auto* old = timeLabel->node().GetComponent<TimerCountDown>()) DestroyImmediate(old);
    cancelDisbandLeagueBtn->node().SetActive(false);
  }
  ShowCard(*league);
  ShowEvents();
}

void LeagueInfoMgrView::ShowButtons() {
  for (auto& [id, b] : btnDic)
    if (b) b->node().SetActive(false);
  leaveLeagueBtn->node().SetActive(false);
  for (int id : LeagueMgrRules::InfoButtonsFor(leagueTitle))
    if (auto it = btnDic.find(id); it != btnDic.end() && it->second) it->second->node().SetActive(true);
  leaveLeagueBtn->node().SetActive(LeagueMgrRules::ShowsLeave(leagueTitle));
  upgradeBtn->node().SetActive(true);
  masterBtn->node().SetActive(true);
}

void LeagueInfoMgrView::ShowCard(const League& l) {
  nameLabel->SetText(l.name);
  masterLabel->SetText(l.gmName);
  Ptr<LeagueLevel> row = LeagueJoinRules::LevelRow(l.level);
  memberLabel->SetText(std::to_string(l.playerCount) + "/" + (row ? std::to_string(row->maxPlayer) : "--"));
  fightingLabel->SetText(std::to_string(l.fighting));
  levelLabel->SetText("Lv." + std::to_string(l.level));
  expLabel->SetText(std::to_string(l.exp) + "/" + (row ? std::to_string(row->maxExp) : "--"));
  expProgress->SetValue(LeagueMgrRules::ExpFill(l.exp, row ? row->maxExp : 0));
  sloganLabel->SetText(l.slogan);
  if (!row) GLog::LogWarning("league management: no level row for level " + std::to_string(l.level));
}

void LeagueInfoMgrView::ShowEvents() {
  for (auto& child : std::vector(eventGrid->node().children())) DestroyImmediate(child.get());
  for (const Ptr<LeagueEvent>& e : leagueEvents) {
    Ref<Node> row = Node::Instantiate(*eventItem, &eventGrid->node());
    if (!row) continue;
    row->SetActive(true);
    if (Node* label = row->Find("Label"))
      if (auto* l = label->GetComponent<Label>()) l->SetText(e->content);
  }
  eventGrid->Reposition();
  if (auto* scroll = eventScroll->GetComponentInChildren<ScrollView>(true))
    StartRoutine(ChatHelper::ScrollToTop(Ref<ScrollView>(scroll)));
}

void LeagueInfoMgrView::OnClickDisband() {
  isDisbandStaus = true;
  MessageController::Get().Show(
      "解散家族", "家族解散，所有成员都会自动退出家族，无法恢复，24小时后正式解散，在倒计时以内可取消解散",
      Callback<>(this,
                 [this] {
                   ReqLeague().DisbandLeagueOrChangeLeagueTitle({this, &LeagueInfoMgrView::StartCountDown},
                                                                LeagueInfoMgr::Instacne().LeagueId(),
                                                                League::LEAGUE_DISBAND_STATUS);
                 }),
      Callback<>());
}

void LeagueInfoMgrView::OnClickHandOver() {
  isDisbandStaus = false;
  MessageController::Get().Show("卸任族长",
                                "族长卸任后，副族长继任，24小时后您将成为普通成员，倒计时以内可取消，确认要卸任么？",
                                Callback<>(this,
                                           [this] {
                                             ReqLeague().DisbandLeagueOrChangeLeagueTitle(
                                                 {this, &LeagueInfoMgrView::StartCountDown},
                                                 LeagueInfoMgr::Instacne().LeagueId(), League::LEAGUE_CHANGE_STATUS);
                                           }),
                                Callback<>());
}

void LeagueInfoMgrView::StartCountDown(int64_t endMs) {
  const std::optional<int> seconds = LeagueMgrRules::CountDownSeconds(endMs, UserInstance::instance().GetServerTime());
  if (!seconds) return;
  disbandBtn->node().SetActive(false);
  handOverBtn->node().SetActive(false);
  cancelDisbandLeagueBtn->node().SetActive(true);
  Node& label = timeLabel->node();
  if (auto* old = label.GetComponent<TimerCountDown>()) DestroyImmediate(old);
  timeLabel->SetText(LeagueMgrRules::CountDownText(isDisbandStaus, TimeSpan()));
  auto& timer = label.AddComponent<TimerCountDown>();
  timer.totalSeconds = *seconds;
  timer.OnChange = {
      this, [this](TimeSpan left, int) { timeLabel->SetText(LeagueMgrRules::CountDownText(isDisbandStaus, left)); }};
  timer.OnOver = {this, &LeagueInfoMgrView::OnCountDownOver};
}

void LeagueInfoMgrView::OnCountDownOver() {
  if (isDisbandStaus) {
    // The league is gone: the master leaves it, and its notice with it.
    LeagueInfoMgr::Instacne().Clear();
    UserInstance::instance().ForgetLeagueNotice();
    UIManager::BackUIMainGameView();
    return;
  }
  cancelDisbandLeagueBtn->node().SetActive(false);
  ReqLeague().RefreshLeagueStaus({this,
                                  [](Ptr<League>) {
                                    if (MyLeagueMgrView* screen = MyLeagueMgrView::ins.get()) screen->initLeagueInfo();
                                  }},
                                 LeagueInfoMgr::Instacne().LeagueId());
}

void LeagueInfoMgrView::OnClickCancel() {
  ReqLeague().CancelDisbandLeagueOrChangeLeagueTitle(
      {this,
       [this](bool ok) {
         if (!ok) {
           MsgToastController::Show("取消失败");
           return;
         }
         if (auto* old = timeLabel->node().GetComponent<TimerCountDown>()) DestroyImmediate(old);
         disbandBtn->node().SetActive(true);
         handOverBtn->node().SetActive(true);
         cancelDisbandLeagueBtn->node().SetActive(false);
       }},
      LeagueInfoMgr::Instacne().LeagueId(), League::LEAGUE_NORAL_STATUS);
}

void LeagueInfoMgrView::OnClickLeave() {
  MessageController::Get().Show("退出家族", "退出家族，贡献可保留，需要加入家族才能使用，确认退出？",
                                Callback<>(this,
                                           [this] {
                                             ReqLeague().QuitLeague({this, [](bool ok) {
                                                                       if (!ok) {
                                                                         MsgToastController::Show("退出家族失败");
                                                                         return;
                                                                       }
                                                                       MsgToastController::Show("已退出家族");
                                                                       LeagueInfoMgr::Instacne().Clear();
                                                                       UserInstance::instance().ForgetLeagueNotice();
                                                                       UIManager::BackUIMainGameView();
                                                                     }});
                                           }),
                                Callback<>());
}

namespace {
// The windows that change the league's texts and level reload this tab when they succeed.
template <class C>
void OpenWindow(LeagueInfoMgrView* tab) {
  auto c = MakePtr<C>();
  c->refreshCallBack = [self = Ref<LeagueInfoMgrView>(tab)] {
    if (LeagueInfoMgrView* t = self.get()) t->requestInfo();
  };
  UIManager::NextMoudleForNewWin(c);
}
}  // namespace

void LeagueInfoMgrView::OnClickRename() { OpenWindow<ChangeLeagueNameController>(this); }
void LeagueInfoMgrView::OnClickSlogan() { OpenWindow<ChangeLeagueSloganController>(this); }
void LeagueInfoMgrView::OnClickUpgrade() { OpenWindow<UpgradeLeagueController>(this); }

void LeagueInfoMgrView::OnClickMaster() {
  if (const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague())
    OtherPlayerInfoController::Get().ShowOtherPlayerInfo(l->gmId);
}

// ---- the welfare tab --------------------------------------------------------------------------------------------

void LeagueWelfareItem::Init(const AwardConfig& row) {
  job->SetText(LeaguePositions::NameOf(row.subType));
  std::optional<std::vector<Ptr<Award>>> awards = GoodsAttribute::stringToAwardList(row.lootInfo);
  if (!awards || awards->size() < 3 || !(*awards)[0] || !(*awards)[1] || !(*awards)[2]) return;
  diamond->SetText(std::to_string((*awards)[0]->num));
  gold->SetText(GameTool::DisplayValue((*awards)[1]->num));
  exp->SetText(GameTool::DisplayValue((*awards)[2]->num));
}

void LeagueWelfareMgrView::requestInfo() {
  Ptr<UserData> user = UserInstance::UserData();
  item->SetActive(false);
  leaguePositionLabel->SetText(LeaguePositions::NameOf(user ? user->title : 0));
  if (auto* head = playerBaseInfo->GetComponent<PlayerBaseInfo>()) head->initMyInfo();
  weekContributionLabel->SetText("[fff1e7]周总贡献：[-][f7ed96]" +
                                 std::to_string(LeagueInfoMgr::Instacne().WeekContribution()));
  ReqLeague().QueryLeaugeWeekContributionAwards({this, &LeagueWelfareMgrView::OnAwards});
}

void LeagueWelfareMgrView::OnAwards(std::vector<Ptr<AwardConfig>> awards, int64_t contribution, int64_t time) {
  for (auto& child : std::vector(grid->node().children())) DestroyImmediate(child.get());
  Ptr<AwardConfig> first;
  for (const Ptr<AwardConfig>& a : awards) {
    if (!a) continue;
    if (!first) first = a;
    Ref<Node> row = Node::Instantiate(*item, &grid->node());
    if (!row) continue;
    row->SetActive(true);
    if (auto* w = row->GetComponent<LeagueWelfareItem>()) w->Init(*a);
  }
  grid->Reposition();
  // Without rows or a full extra the condition lines stay empty.
  const std::vector<std::string> parts = LeagueMgrRules::WelfareExtra(first ? first->extra : "");
  awardLevel->SetText(parts[0].empty() ? "" : "[FF0000]" + parts[0] + "[-][000000]  级，并且达到周总贡献[-]");
  const std::optional<int> total = Text::ParseInt(parts[1]);
  awardTotalContribution->SetText(parts[1].empty() ? "" : GameTool::DisplayValue(total.value_or(0)));
  awardContribution->SetText(parts[2]);
  contributionLabel->SetText(GameTool::DisplayValue(contribution));
  joinTimeLabel->SetText(LeagueMgrRules::DateText(time));
}
