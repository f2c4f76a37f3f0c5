/*
 * Fills the member list and the opponent list from server replies and turns a click on a row into
 * a details request or a fight. In the member window each request goes out from the view and its
 * reply redraws part of it: the list reply builds the rows and asks for the first member's
 * details, and a row click asks for another's. The chosen id then goes to the task screen's
 * controller, which the fight button marks before the window closes. The opponent window works
 * without that step: a row sends its own fight request and, on a valid reply, sets the shared
 * battle state and starts loading.
 */
#include "league/diplomacy/LeaguePvp.h"

#include "api/ReqLeagueMemberMgr.h"
#include "api/ReqLeagueTask.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/widgets/Sprite.h"
#include "heroes/widgets/HeadIconItem.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/tasks/LeagueTask.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "ui/RemoteTexture.h"

namespace LeaguePvpRules {

std::vector<Ptr<LeaguePlayer>> ByPosition(std::vector<Ptr<LeaguePlayer>> members) {
  // Null entries must go first: the comparison below and the loop in OnMembers read each entry
  // without a test.
  std::erase_if(members, [](const Ptr<LeaguePlayer>& m) { return !m; });
  // Ascending order, so positions 3, 1, 3 become 1, 3, 3 with the two 3s in the order they
  // arrived.
  StableSort(members, [](const Ptr<LeaguePlayer>& a, const Ptr<LeaguePlayer>& b) { return a->position < b->position; });
  return members;
}

// The project writes every date in the server's zone, so that a date reads the same on every device.
std::string JoinDate(int64_t joinTimeMs) { return GameTool::GetNowTime(joinTimeMs).Format("yyyy年MM月dd日"); }

int32_t FrameGrade(int32_t roleId, int32_t rebirth) { return HeadIconItem::GetIndexByPhase(roleId, rebirth); }

}  // namespace LeaguePvpRules

// ---- the member list --------------------------------------------------------------------------------------------

void LeaguePvpItem::Awake() { rowButton->OnClick({this, &LeaguePvpItem::onClickItem}); }

void LeaguePvpItem::init(Ptr<LeaguePlayer> player) {
  leaguePlayer = std::move(player);
  if (!leaguePlayer) return;
  const LeaguePlayer& p = *leaguePlayer;
  memberName->SetText(p.name);
  memberPosition->SetText(LeaguePositions::NameOf(p.position));
  memberLevel->SetText(std::to_string(p.level));
  memberContribution->SetText(std::to_string(p.contribution));
  memberWeekContribution->SetText(std::to_string(p.weekContribution));
}

// The row holds no pointer to its window and reaches it through the static instance. With the
// window gone or no player set, the click does nothing.
void LeaguePvpItem::onClickItem() {
  if (LeaguePvpView* v = LeaguePvpView::instance.get(); v && leaguePlayer) v->requestPlayerInfo(leaguePlayer->playerId);
}

void LeaguePvpView::InitView() {
  instance = Ref<LeaguePvpView>(this);
  reqLeagueMemberMgr = MakePtr<ReqLeagueMemberMgr>();
  closeButton->OnClick(BackHandler());
  pvpBtn->OnClick({this, &LeaguePvpView::onClickPVPBtn});
  // The row is a template: it stays hidden and OnMembers activates each copy. Details and the
  // fight button stay hidden too until a member is requested.
  item->SetActive(false);
  details->SetActive(false);
  pvpBtn->node().SetActive(false);
  // The id must be copied before the query below, which sends it; without a controller it stays
  // -1.
  if (LeaguePvpController* c = GetController()) leagueId = c->leagueId;
  reqLeagueMemberMgr->QueryLegueMembers({this, &LeaguePvpView::OnMembers}, leagueId);
}

void LeaguePvpView::OnMembers(std::vector<Ptr<LeaguePlayer>> list) {
  leaguePlayers = LeaguePvpRules::ByPosition(std::move(list));
  // Walks a copy of the child list, because destroying a child changes the list being walked.
  for (auto& child : std::vector(uiGrid->node().children())) DestroyImmediate(child.get());
  for (const Ptr<LeaguePlayer>& p : leaguePlayers) {
    Ref<Node> row = Node::Instantiate(*item, &uiGrid->node());
    if (!row) continue;
    row->name = "member" + std::to_string(p->playerId);
    row->SetActive(true);
    if (auto* cell = row->GetComponent<LeaguePvpItem>()) cell->init(p);
  }
  uiGrid->Reposition();
  // Opens on the first member in sorted order. An empty list asks for nothing, so the fight button
  // stays hidden.
  if (!leaguePlayers.empty()) requestPlayerInfo(leaguePlayers.front()->playerId);
}

void LeaguePvpView::requestPlayerInfo(int64_t id) {
  reqLeagueMemberMgr->QueryLeaguePlayerInfo({this, &LeaguePvpView::OnPlayerInfo}, id);
  const Ptr<UserData> me = UserInstance::UserData();
  // A player can't fight himself, so the button hides on his own row; if his own data is missing
  // it is shown.
  pvpBtn->node().SetActive(!me || me->playerId != id);
  // Set at once rather than on the reply, so the fight button aims at the member last requested.
  playerId = id;
}

void LeaguePvpView::OnPlayerInfo(Ptr<OtherPlayer> player) {
  if (!player) return;
  details->SetActive(true);
  if (auto* info = playerBaseInfo->GetComponent<PlayerBaseInfo>()) info->init(*player);
  // The reply feeds only the base info panel; position, contribution and join date come from the
  // list already loaded, matched by player id.
  for (const Ptr<LeaguePlayer>& p : leaguePlayers)
    if (p->playerId == player->playerId) {
      leaguePositionLabel->SetText(LeaguePositions::NameOf(p->position));
      contributionLabel->SetText(std::to_string(p->contribution));
      joinTimeLabel->SetText(LeaguePvpRules::JoinDate(p->joinTime));
    }
}

// No fight starts here: the id and the flag are left on the task screen's controller. It is held
// weakly, so if it is gone the window just closes.
void LeaguePvpView::onClickPVPBtn() {
  if (LeaguePvpController* c = GetController())
    if (std::shared_ptr<LeagueTaskController> tasks = c->leagueTaskController.lock()) {
      tasks->pvpFriendId = playerId;
      tasks->isPvp = true;
    }
  ClickBack();
}

// ---- the diplomacy list -----------------------------------------------------------------------------------------

void DiplomacyRoleItem::Awake() {
  if (Node* b = node().FindDeep("pvpBtn"))
    if (auto* button = b->GetComponent<Button>()) button->OnClick({this, &DiplomacyRoleItem::onClickDoPvp});
}

void DiplomacyRoleItem::SetLabel(const char* name, const std::string& text) {
  if (Node* n = node().FindDeep(name))
    if (auto* l = n->GetComponent<Label>()) l->SetText(text);
}

void DiplomacyRoleItem::init(const std::vector<Ptr<LeaguePvpFightInfo>>& list, int64_t id) {
  playerId = id;
  // Cleared first, so a row filled a second time with an id that is not in the list doesn't keep
  // the earlier record.
  leaguePvpFightInfo = {};
  // The first record with this id wins.
  for (const Ptr<LeaguePvpFightInfo>& r : list)
    if (r && r->playerId == id) {
      leaguePvpFightInfo = r;
      break;
    }
  if (!leaguePvpFightInfo) return;
  const LeaguePvpFightInfo& r = *leaguePvpFightInfo;
  SetLabel("playerName", r.name);
  SetLabel("playerLv", "Lv." + std::to_string(r.level));
  SetLabel("playerFighting", "战力：" + std::to_string(r.fighting));
  SetLabel("playerLeagueName", r.leagueName);
  tinyPlayerRoles = r.list;
  // Hero i goes into the child named "role" + i, so the first hero takes "role0".
  for (size_t i = 0; i < tinyPlayerRoles.size(); ++i) {
    Node* slot = node().FindDeep("role" + std::to_string(i));
    const Ptr<TinyPlayerRole>& hero = tinyPlayerRoles[i];
    // A row has as many slots as its template; heroes beyond them are not shown.
    if (!slot || !hero) continue;
    // The grade is appended to both sprite names: grade 2 gives "headframe_bg_02" and
    // "headframe_02".
    const std::string k = std::to_string(LeaguePvpRules::FrameGrade(hero->roleId, hero->rebirth));
    if (auto* bg = slot->GetComponent<Sprite>()) bg->SetSprite("headframe_bg_0" + k);
    if (Node* frame = slot->Find("frame"))
      if (auto* s = frame->GetComponent<Sprite>()) s->SetSprite("headframe_0" + k);
    if (Node* icon = slot->Find("icon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(hero->roleId));
    slot->SetActive(true);
  }
}

void DiplomacyRoleItem::onClickDoPvp() {
  ReqLeagueTask().DiplomaticPvpStartFight({this, &DiplomacyRoleItem::OnFight}, playerId);
}

// An empty reply leaves the player in the list. Otherwise the positions, field and gate id are set
// before TurnBattle, since they are shared battle state and would still hold an earlier battle's
// values.
void DiplomacyRoleItem::OnFight(Ptr<BattlePosInfo> info) {
  if (!info) return;
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto c = MakePtr<BattleBeforeLoadingController>();
  c->battleType = RoleExecuteType::PVP_LEAGUE_DIPLOMATIC;
  c->TurnBattle();
}

void LeagueDiplomacyView::InitView() {
  inatance = Ref<LeagueDiplomacyView>(this);
  closeButton->OnClick(BackHandler());
  refreshBtn->OnClick({this, &LeagueDiplomacyView::onClickRefresh});
  playerItem->SetActive(false);
  emptyHint->SetActive(false);
  // The first fill takes the same path as the refresh button.
  onClickRefresh();
}

void LeagueDiplomacyView::onClickRefresh() {
  const LeagueDiplomacyController* c = GetController();
  ReqLeagueTask().SearchLeagueDiplomaticMembers({this, &LeagueDiplomacyView::OnList}, c ? c->leagueId : -1);
}

void LeagueDiplomacyView::OnList(std::vector<Ptr<LeaguePvpFightInfo>> list) {
  for (auto& child : std::vector(grid->node().children())) DestroyImmediate(child.get());
  for (const Ptr<LeaguePvpFightInfo>& r : list) {
    if (!r) continue;
    Ref<Node> row = Node::Instantiate(*playerItem, &grid->node());
    if (!row) continue;
    // The new row already counts as a child, hence the -1: the first row in an empty grid is
    // "opponent0".
    row->name = "opponent" + std::to_string(grid->node().children().size() - 1);
    // The cell gets the whole list and an id, and looks its record up again itself.
    if (auto* cell = row->GetComponent<DiplomacyRoleItem>()) cell->init(list, r->playerId);
    row->SetActive(true);
  }
  grid->Reposition();
  emptyHint->SetActive(list.empty());
}
