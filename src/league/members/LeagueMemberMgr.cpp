/*
 * Fills the member tab of the league screen, lets a member be expelled and runs the window that
 * appoints one to a position. A member query brings the list, which is ordered, counted and turned
 * into rows; the first row is then selected. Selecting a row only asks for that player's card, and
 * it is the card's arrival that moves the selection and decides which buttons show. A successful
 * expulsion and a finished appointment both lead back to the member query, so rows, counts and
 * buttons are rebuilt from fresh data. A playerId of 0 stands for no selection.
 */
#include "league/members/LeagueMemberMgr.h"

#include <algorithm>

#include "engine/base/Sort.h"

#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/widgets/HeadIconItem.h"
#include "league/entry/LeagueList.h"
#include "league/rules/LeagueInfoMgr.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "social/OtherPlayerInfo.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {
// Rows that fit the list's window: with more members the list drags.
constexpr size_t kRowsInView = 5;

std::string PositionCount(const char* name, int32_t n, int32_t cap) {
  return std::string(name) + " " + std::to_string(n) + "/" + std::to_string(cap);
}

// The default branch also takes the master and plain members. CountText answers for plain members
// before it calls here, and AppointPositions never offers the master, so in the appoint window the
// default serves LEAGUE_OWNER alone.
int32_t CapOf(int32_t position) {
  switch (position) {
    case LeaguePlayer::LEAGUE_DEPUTY_OWNER:
      return LeaguePlayer::MAX_LEAGUE_DEPUTY_OWNER;
    case LeaguePlayer::LEAGUE_PRESBYTER:
      return LeaguePlayer::MAX_LEAGUE_PRESBYTER;
    default:
      return LeaguePlayer::MAX_LEAGUE_OWNER;
  }
}

// Without a league or a row for its level the cap is 0, and a count then reads like "12/0".
int32_t LevelCap() {
  const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague();
  Ptr<LeagueLevel> row = l ? LeagueJoinRules::LevelRow(l->level) : nullptr;
  return row ? row->maxPlayer : 0;
}
}  // namespace

namespace LeagueMemberRules {

// Master and deputies stay on top by position whatever they contributed; the others go by week
// contribution, highest first, and position only breaks ties. A plain member with 50 this week
// therefore stands above a LEAGUE_PRESBYTER with 10. Both sorts are stable, so full ties keep the
// order they came in.
std::vector<Ptr<LeaguePlayer>> Ordered(std::vector<Ptr<LeaguePlayer>> list) {
  // Nulls must go before the sorts, whose comparators dereference every entry; OnMembers and the
  // rows also rely on a list without them.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->position < b->position; });
  std::vector<Ptr<LeaguePlayer>> head, rest;
  for (Ptr<LeaguePlayer>& p : list)
    (p->position == LeaguePlayer::LEAGUE_MASTER || p->position == LeaguePlayer::LEAGUE_DEPUTY_OWNER ? head : rest)
        .push_back(std::move(p));
  StableSort(rest.begin(), rest.end(), [](const auto& a, const auto& b) {
    if (a->weekContribution != b->weekContribution) return a->weekContribution > b->weekContribution;
    return a->position < b->position;
  });
  head.insert(head.end(), rest.begin(), rest.end());
  return head;
}

// Null entries are skipped, so a list that has not been through Ordered can be counted too.
int32_t Holders(const std::vector<Ptr<LeaguePlayer>>& list, int32_t position) {
  return int32_t(std::count_if(list.begin(), list.end(), [&](const auto& p) { return p && p->position == position; }));
}

Buttons ButtonsFor(int32_t own, int32_t other, bool self) {
  // A smaller position number means a higher rank. Equal rank gives no buttons, so one deputy can
  // neither appoint nor expel another.
  if (self || own >= other) return {};
  if (own == LeaguePlayer::LEAGUE_MASTER || own == LeaguePlayer::LEAGUE_DEPUTY_OWNER) return {true, true};
  if (own == LeaguePlayer::LEAGUE_PRESBYTER) return {false, true};
  return {};
}

// Only the master may name a deputy, so the master gets four choices and everyone else three. The
// order here is the order of the window's buttons.
std::vector<int32_t> AppointPositions(int32_t ownTitle) {
  std::vector<int32_t> out;
  if (ownTitle == LeaguePlayer::LEAGUE_MASTER) out.push_back(LeaguePlayer::LEAGUE_DEPUTY_OWNER);
  for (int32_t p : {LeaguePlayer::LEAGUE_PRESBYTER, LeaguePlayer::LEAGUE_OWNER, LeaguePlayer::LEAGUE_MEMBER})
    out.push_back(p);
  return out;
}

std::string CountText(const std::vector<Ptr<LeaguePlayer>>& list, int32_t position, int32_t playerCount,
                      int32_t maxPlayer) {
  // Plain members are not counted by position: the figure is the whole league against its level's
  // cap, so 12 players with room for 30 give "12/30".
  if (position == LeaguePlayer::LEAGUE_MEMBER) return std::to_string(playerCount) + "/" + std::to_string(maxPlayer);
  return std::to_string(Holders(list, position)) + "/" + std::to_string(CapOf(position));
}

}  // namespace LeagueMemberRules

// ---- a row ------------------------------------------------------------------------------------------------------

void MemberInfoItem::Awake() {
  // The handler reads both fields at the time of the click, so onSelect and leaguePlayer may be
  // set after Awake; a click before that does nothing.
  rowBtn->OnClick({this, [this] {
                     if (onSelect && leaguePlayer) onSelect(leaguePlayer);
                   }});
}

// The player must not be null, since its fields are read at once. A freshly filled row starts
// unselected, and OnCard marks it later.
void MemberInfoItem::Init(Ptr<LeaguePlayer> p, bool canDrag) {
  leaguePlayer = std::move(p);
  memberName->SetText(leaguePlayer->name);
  memberPosition->SetText(LeaguePositions::NameOf(leaguePlayer->position));
  memberLevel->SetText("Lv." + std::to_string(leaguePlayer->level));
  memberContribution->SetText(std::to_string(leaguePlayer->contribution));
  memberWeekContribution->SetText(std::to_string(leaguePlayer->weekContribution));
  SetSelected(false);
  (void)canDrag;
}

void MemberInfoItem::SetSelected(bool on) { selected->SetActive(on); }

// ---- the tab ----------------------------------------------------------------------------------------------------

void LeagueMemberMgrView::Awake() {
  // The template row stays hidden and each copy is switched on by itself. Both action buttons wait
  // for OnCard, which knows the ranks.
  memberInfoItem->SetActive(false);
  appointPositionBtn->node().SetActive(false);
  kickOutLeagueBtn->node().SetActive(false);
  appointPositionBtn->OnClick({this, &LeagueMemberMgrView::OnClickAppoint});
  kickOutLeagueBtn->OnClick({this, &LeagueMemberMgrView::OnClickExpel});
  headBtn->OnClick({this, &LeagueMemberMgrView::OnClickHead});
}

void LeagueMemberMgrView::requestInfo() {
  ins = Ref<LeagueMemberMgrView>(this);
  reqLeagueMemberMgr.QueryLegueMembers({this, &LeagueMemberMgrView::OnMembers}, LeagueInfoMgr::Instacne().LeagueId());
}

void LeagueMemberMgrView::OnMembers(std::vector<Ptr<LeaguePlayer>> list) {
  leaguePlayers = LeagueMemberRules::Ordered(std::move(list));
  // The counts read leaguePlayers, so they come after the new list is stored.
  ShowCounts();
  // The loop runs over a copy of the children, because destroying a row may change the node's own
  // list.
  for (auto& child : std::vector(grid->node().children())) DestroyImmediate(child.get());
  // Five members still fit and the list stays fixed; the sixth makes it drag.
  const bool canDrag = leaguePlayers.size() > kRowsInView;
  for (const Ptr<LeaguePlayer>& p : leaguePlayers) {
    Ref<Node> row = Node::Instantiate(*memberInfoItem, &grid->node());
    if (!row) continue;
    row->name = std::to_string(p->playerId);
    row->SetActive(true);
    if (auto* item = row->GetComponent<MemberInfoItem>()) {
      item->Init(p, canDrag);
      item->onSelect = [self = Ref<LeagueMemberMgrView>(this)](const Ptr<LeaguePlayer>& chosen) {
        if (LeagueMemberMgrView* v = self.get()) v->Select(chosen);
      };
    }
  }
  grid->Reposition();
  if (auto* scroll = memberScroll->GetComponentInChildren<ScrollView>(true)) {
    scroll->disableWhenFits = !canDrag;
    scroll->ResetPosition();
  }
  // The new list has no selection until the first member's card comes: no button may act on the old one.
  playerId = 0;
  appointPositionBtn->node().SetActive(false);
  kickOutLeagueBtn->node().SetActive(false);
  // With playerId at 0, Select's same-player test cannot stop this request, even when the first
  // member was already selected before the reload.
  if (!leaguePlayers.empty()) Select(leaguePlayers.front());
}

void LeagueMemberMgrView::ShowCounts() {
  using LeagueMemberRules::Holders;
  weekContribution->SetText("[fff1e7]周总贡献：[-][f7ed96]" +
                            std::to_string(LeagueInfoMgr::Instacne().WeekContribution()));
  leagueDeputyMaster->SetText(PositionCount("副族长", Holders(leaguePlayers, LeaguePlayer::LEAGUE_DEPUTY_OWNER),
                                            LeaguePlayer::MAX_LEAGUE_DEPUTY_OWNER));
  leagueElder->SetText(PositionCount("长老", Holders(leaguePlayers, LeaguePlayer::LEAGUE_PRESBYTER),
                                     LeaguePlayer::MAX_LEAGUE_PRESBYTER));
  leagueOwner->SetText(
      PositionCount("堂主", Holders(leaguePlayers, LeaguePlayer::LEAGUE_OWNER), LeaguePlayer::MAX_LEAGUE_OWNER));
  // This figure is the size of the whole list, master and other office holders included, not the
  // number holding LEAGUE_MEMBER.
  leagueMember->SetText(PositionCount("族员", int32_t(leaguePlayers.size()), LevelCap()));
}

void LeagueMemberMgrView::Select(const Ptr<LeaguePlayer>& p) {
  // A click on the member already selected sends no request. playerId itself changes only in
  // OnCard, so until the card comes the buttons keep acting on the previous selection.
  if (!p || p->playerId == playerId) return;
  pending_ = p->playerId;
  reqLeagueMemberMgr.QueryLeaguePlayerInfo({this, &LeagueMemberMgrView::OnCard}, p->playerId);
}

void LeagueMemberMgrView::OnCard(Ptr<OtherPlayer> card) {
  if (!card) return;
  if (auto* head = playerBaseInfo->GetComponent<PlayerBaseInfo>()) head->init(*card);
  auto it = std::find_if(leaguePlayers.begin(), leaguePlayers.end(),
                         [&](const auto& p) { return p->playerId == card->playerId; });
  // A card for a player who is not in the current list leaves the selection and the buttons as
  // they are.
  if (it == leaguePlayers.end()) return;
  const LeaguePlayer& m = **it;
  playerId = m.playerId;
  // Every row is compared with the new id, so the same pass marks the chosen row and clears the
  // earlier one.
  for (const auto& child : grid->node().children())
    if (auto* item = child->GetComponent<MemberInfoItem>())
      item->SetSelected(item->leaguePlayer && item->leaguePlayer->playerId == playerId);
  Ptr<UserData> user = UserInstance::UserData();
  const int64_t me = user ? user->playerId : 0;
  // The viewer's rank comes from the member list itself and stays at NONE_LEAGUE_MEMBER if the
  // viewer is not in it.
  int32_t own = LeaguePlayer::NONE_LEAGUE_MEMBER;
  for (const Ptr<LeaguePlayer>& p : leaguePlayers)
    if (p->playerId == me) own = p->position;
  // As small numbers rank high, a 0 would pass for the top rank; 99 puts it at the bottom instead,
  // where the rank test in ButtonsFor refuses both buttons.
  const LeagueMemberRules::Buttons b = LeagueMemberRules::ButtonsFor(own == 0 ? 99 : own, m.position, m.playerId == me);
  appointPositionBtn->node().SetActive(b.appoint);
  kickOutLeagueBtn->node().SetActive(b.expel);
  leaguePositionLabel->SetText(LeaguePositions::NameOf(m.position));
  loginTimeLabel->SetText(LeagueMgrRules::DateText(m.loginTime));
  joinTimeLabel->SetText(LeagueMgrRules::DateText(m.joinTime));
}

void LeagueMemberMgrView::OnClickHead() {
  if (playerId != 0) OtherPlayerInfoController::Get().ShowOtherPlayerInfo(playerId);
}

void LeagueMemberMgrView::OnClickExpel() {
  // The id is fixed before the question is shown, so a selection that changes while the dialog is
  // open cannot change who is expelled.
  const int64_t target = playerId;
  MessageController::Get().Show("", "确认踢出该成员吗？",
                                Callback<>(this,
                                           [this, target] {
                                             reqLeagueMemberMgr.KickOutLeaguePlayer(
                                                 {this,
                                                  [this](bool ok) {
                                                    if (!ok) {
                                                      MsgToastController::Show("踢出失败");
                                                      return;
                                                    }
                                                    MsgToastController::Show("踢出成功");
                                                    requestInfo();
                                                  }},
                                                 target);
                                           }),
                                Callback<>());
}

// The window's InitView reads the list from the controller, so list, target and callback are all
// set before it opens. The callback ignores the changed player and queries the whole list again,
// which also renews order and counts.
void LeagueMemberMgrView::OnClickAppoint() {
  auto c = MakePtr<AppointLeaguePositionController>();
  c->leaguePlayers = leaguePlayers;
  c->playerId = playerId;
  c->refreshCallBack = [self = Ref<LeagueMemberMgrView>(this)](Ptr<LeaguePlayer>) {
    if (LeagueMemberMgrView* v = self.get()) v->requestInfo();
  };
  UIManager::NextMoudleForNewWin(c);
}

// ---- the appoint window -----------------------------------------------------------------------------------------

void AppointLeaguePositionView::InitView() {
  closeBtn->OnClick(BackHandler());
  info->SetActive(false);
  // All slots are gathered and hidden first; the loop below then shows only those that get a
  // position. Three positions on four buttons leave the last one hidden.
  btnList.clear();
  for (const auto& child : buttons->children())
    if (Button* b = child->GetComponent<Button>()) {
      btnList.push_back(Ref<Button>(b));
      child->SetActive(false);
    }
  AppointLeaguePositionController* c = GetController();
  if (!c) return;
  Ptr<UserData> user = UserInstance::UserData();
  const Ptr<League>& league = LeagueInfoMgr::Instacne().GetLeague();
  // Without user data the title counts as 0, which yields the three choices without the deputy.
  const std::vector<int32_t> positions = LeagueMemberRules::AppointPositions(user ? user->title : 0);
  for (size_t slot = 0; slot < positions.size() && slot < btnList.size(); ++slot) {
    const int32_t position = positions[slot];
    Button* b = btnList[slot].get();
    if (!b) continue;
    btnDic[position] = btnList[slot];
    positionInfoDic[position] =
        LeagueMemberRules::CountText(c->leaguePlayers, position, league ? league->playerCount : 0, LevelCap());
    if (Node* label = b->node().Find("Label"))
      if (auto* l = label->GetComponent<Label>()) l->SetText(LeaguePositions::NameOf(position));
    b->node().SetActive(true);
    b->OnClick({this, [this, position] { Appoint(position); }});
    // Each count line is made in the same pass as its button, so lines and buttons follow the same
    // order.
    if (Ref<Node> copy = Node::Instantiate(*info, &grid->node())) {
      copy->SetActive(true);
      if (auto* l = copy->GetComponent<Label>()) l->SetText(positionInfoDic[position]);
    }
  }
  grid->Reposition();
}

void AppointLeaguePositionView::Appoint(int32_t position) {
  AppointLeaguePositionController* c = GetController();
  if (!c) return;
  ReqLeagueMemberMgr().AppointPosition({this,
                                        [this](Ptr<LeaguePlayer> changed) {
                                          AppointLeaguePositionController* ctl = GetController();
                                          // The callback is copied out before ClickBack closes the
                                          // window, so the refresh no longer depends on the
                                          // controller when it runs.
                                          auto refresh = ctl ? ctl->refreshCallBack : nullptr;
                                          ClickBack();
                                          if (refresh) refresh(changed);
                                        }},
                                       c->playerId, position);
}
