#include "league/invite/LeagueInviteMgr.h"

#include <cstdio>

#include "api/ReqVymChat.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/host/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "league/entry/LeagueList.h"
#include "league/rules/LeagueInfoMgr.h"
#include "model/LeagueRecords.h"
#include "model/SocialRecords.h"
#include "social/OtherPlayerInfo.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/Timers.h"

namespace {
Button* ButtonOf(Node& n) { return n.GetComponent<Button>(); }

// The friend list has no search box under it, so its window reaches down over that place.
constexpr float kTaller = 70;

void SetListHeight(Node& well, bool tall, Vec2& base, float& baseY) {
  auto* w = well.GetComponent<Widget>();
  ScrollView* s = well.GetComponentInChildren<ScrollView>(true);
  if (!w || !s) return;
  if (base.x == 0) base = w->size(), baseY = well.localPosition().y;
  const float grow = tall ? kTaller : 0;
  w->SetSize({base.x, base.y + grow});
  const Vec2 clip = s->panel().clipSize();
  s->panel().SetClipSize({clip.x, base.y + grow - (base.y - clip.y)});
  Vec3 p = well.localPosition();
  p.y = baseY - grow / 2;
  well.SetLocalPosition(p);
  s->ResetPosition();
}

void ClearRows(LayoutGroup& grid) {
  for (auto& child : std::vector(grid.node().children())) DestroyImmediate(child.get());
}
}  // namespace

namespace LeagueInviteRules {

int64_t SecondsLeft(const std::string& stored, int64_t nowMs) {
  const std::optional<int64_t> end = Text::ParseInt64(stored);
  if (!end) return 0;
  return (*end - nowMs) / 1000;
}

std::string CoolDownText(int64_t secondsLeft) {
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", (long long)(secondsLeft / 60 % 60), (long long)(secondsLeft % 60));
  return std::string(text) + "后可再次发送邀请";
}

std::string EmptyNotice(bool search, bool empty) {
  if (!empty) return {};
  return search ? "未搜索到该角色的玩家!" : "未搜索到玩家!";
}

}  // namespace LeagueInviteRules

// ---- a row ------------------------------------------------------------------------------------------------------

void CheckItem::Awake() {
  if (Button* b = ButtonOf(*agreeBtn)) b->OnClick({this, &CheckItem::OnClickAgree});
  if (Button* b = ButtonOf(*refuseBtn)) b->OnClick({this, &CheckItem::OnClickRefuse});
  if (Button* b = ButtonOf(*inviteBtn)) b->OnClick({this, &CheckItem::OnClickInvite});
  if (Button* b = ButtonOf(*headBtn)) b->OnClick({this, &CheckItem::OnClickHead});
}

void CheckItem::Init(const PlayerFriendInfo& p, std::function<void()> back) {
  playerId = p.playerId;
  callback = std::move(back);
  headIconTexture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(p.head));
  nameLabel->SetText(p.name);
  levelLabel->SetText("Lv" + std::to_string(p.level));
  applied->SetActive(false);
  agreed->SetActive(false);
  refused->SetActive(false);
}

void CheckItem::setInviteBtn(bool isInvited) {
  inviteBtn->SetActive(!isInvited);
  applied->SetActive(isInvited);
}

void CheckItem::OnClickAgree() {
  ReqLeagueMemberMgr().AgreeJoinLeague({this,
                                        [this](Ptr<League> league) {
                                          if (!league) return;
                                          LeagueInfoMgr::Instacne().SetLeague(league);
                                          if (callback) callback();
                                          agreeBtn->SetActive(false);
                                          refuseBtn->SetActive(false);
                                          agreed->SetActive(true);
                                          MsgToastController::Show("已邀请加入...");
                                        }},
                                       playerId);
}

void CheckItem::OnClickRefuse() {
  ReqLeagueMemberMgr().RecectJoinLeague({this,
                                         [this](bool ok) {
                                           if (!ok) return;
                                           agreeBtn->SetActive(false);
                                           refuseBtn->SetActive(false);
                                           refused->SetActive(true);
                                           MsgToastController::Show("已拒绝...");
                                         }},
                                        playerId);
}

void CheckItem::OnClickInvite() {
  ReqLeagueInviteMgr().InviteJoinLeague({this,
                                         [this](bool ok) {
                                           if (!ok) return;
                                           setInviteBtn(true);
                                           MsgToastController::Show("发出邀请成功");
                                         }},
                                        playerId);
}

void CheckItem::OnClickHead() { OtherPlayerInfoController::Get().ShowOtherPlayerInfo(playerId); }

void InviteItem::Awake() {
  if (Button* b = ButtonOf(*inviteBtn)) b->OnClick({this, &InviteItem::OnClickInvite});
}

void InviteItem::Init(const PlayerFriendInfo& p) {
  playerId = p.playerId;
  nameLabel->SetText(p.name);
  levelLabel->SetText("Lv" + std::to_string(p.level));
}

void InviteItem::OnClickInvite() {
  ReqLeagueMemberMgr().AgreeJoinLeague({this,
                                        [](Ptr<League> league) {
                                          if (!league) return;
                                          LeagueInfoMgr::Instacne().SetLeague(league);
                                          MsgToastController::Show("已邀请...");
                                        }},
                                       playerId);
}

// ---- applications -----------------------------------------------------------------------------------------------

void LeagueCheckMgrView::Awake() {
  checkItem->SetActive(false);
  noMumbersToReview->SetActive(false);
}

void LeagueCheckMgrView::ShowMemberCount() {
  const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague();
  Ptr<LeagueLevel> row = l ? LeagueJoinRules::LevelRow(l->level) : nullptr;
  leaguePlayerNumber->SetText(std::to_string(l ? l->playerCount : 0) + "/" +
                              (row ? std::to_string(row->maxPlayer) : "--"));
}

void LeagueCheckMgrView::requestInfo() {
  ShowMemberCount();
  reqLeagueMemberMgr.QueryApplyPlayers({this, &LeagueCheckMgrView::OnApplicants});
}

void LeagueCheckMgrView::OnApplicants(std::vector<Ptr<PlayerFriendInfo>> list) {
  ClearRows(*grid);
  int shown = 0;
  for (const Ptr<PlayerFriendInfo>& p : list) {
    if (!p) continue;
    Ref<Node> row = Node::Instantiate(*checkItem, &grid->node());
    if (!row) continue;
    row->name = std::to_string(p->playerId);
    row->SetActive(true);
    if (auto* item = row->GetComponent<CheckItem>())
      item->Init(*p, [self = Ref<LeagueCheckMgrView>(this)] {
        if (LeagueCheckMgrView* v = self.get()) v->ShowMemberCount();
      });
    ++shown;
  }
  noMumbersToReview->SetActive(shown == 0);
  grid->Reposition();
}

// ---- invitations ------------------------------------------------------------------------------------------------

void LeagueInviteMgrView::Awake() {
  item->SetActive(false);
  searchResult->SetActive(false);
  timeLabel->node().SetActive(false);
  playerTab->OnClick({this, &LeagueInviteMgrView::OnClickRecommend});
  friendTab->OnClick({this, &LeagueInviteMgrView::OnClickFriends});
  searchBtn->OnClick({this, &LeagueInviteMgrView::OnClickSearch});
  searchInput->onSubmit.Add({this, [this](const std::string&) { OnClickSearch(); }});
  worldInviteSprite->OnClick({this, &LeagueInviteMgrView::OnClickWorld});
}

void LeagueInviteMgrView::requestInfo() {
  OnClickRecommend();
  countDownStart();
}

void LeagueInviteMgrView::OnClickRecommend() {
  isSearchResult = false;
  searchBox->SetActive(true);
  searchResult->SetActive(false);
  playerInviteChoose->SetActive(true);
  friendInviteChoose->SetActive(false);
  SetListHeight(*inviteScroll, false, listBase_, listBaseY_);
  reqLeagueInviteMgr.QueryRecommendPlayers({this, &LeagueInviteMgrView::OnList});
}

void LeagueInviteMgrView::OnClickSearch() {
  isSearchResult = true;
  reqLeagueInviteMgr.Search({this, &LeagueInviteMgrView::OnList}, searchInput->value());
}

void LeagueInviteMgrView::OnClickFriends() {
  searchBox->SetActive(false);
  searchResult->SetActive(false);
  playerInviteChoose->SetActive(false);
  friendInviteChoose->SetActive(true);
  SetListHeight(*inviteScroll, true, listBase_, listBaseY_);
  reqLeagueInviteMgr.QueryFriendList({this, &LeagueInviteMgrView::OnFriends});
}

void LeagueInviteMgrView::BuildRows(const std::vector<Ptr<PlayerFriendInfo>>& list) {
  ClearRows(*grid);
  for (const Ptr<PlayerFriendInfo>& p : list) {
    if (!p) continue;
    Ref<Node> row = Node::Instantiate(*item, &grid->node());
    if (!row) continue;
    row->name = std::to_string(p->playerId);
    row->SetActive(true);
    if (auto* c = row->GetComponent<CheckItem>()) {
      c->Init(*p, nullptr);
      c->setInviteBtn(false);
    }
  }
  grid->Reposition();
  if (auto* s = inviteScroll->GetComponentInChildren<ScrollView>(true)) s->ResetPosition();
}

void LeagueInviteMgrView::OnList(std::vector<Ptr<PlayerFriendInfo>> list) {
  BuildRows(list);
  const std::string notice = LeagueInviteRules::EmptyNotice(isSearchResult, list.empty());
  searchResult->SetActive(!notice.empty());
  if (!notice.empty()) resultInfo->SetText(notice);
}

void LeagueInviteMgrView::OnFriends(std::vector<Ptr<PlayerFriendInfo>> list) {
  BuildRows(list);
  searchResult->SetActive(list.empty());
  if (list.empty()) resultInfo->SetText("未搜索到好友!");
}

CheckItem* LeagueInviteMgrView::RowOf(int64_t playerId) const {
  Node* row = grid->node().Find(std::to_string(playerId));
  return row ? row->GetComponent<CheckItem>() : nullptr;
}

void LeagueInviteMgrView::OnClickWorld() {
  ReqVymChat().SendLeagueInvite({this, [this](bool ok) {
                                   if (!ok) return;
                                   MsgToastController::Show("世界邀请发送成功!!!");
                                   const int64_t end =
                                       UserInstance::instance().GetServerTime() + LeagueInviteRules::kCoolDownMs;
                                   Settings::SetString(timeKey, std::to_string(end));
                                   countDownStart();
                                 }});
}

void LeagueInviteMgrView::countDownStart() {
  const int64_t left =
      Settings::HasKey(timeKey)
          ? LeagueInviteRules::SecondsLeft(Settings::GetString(timeKey), UserInstance::instance().GetServerTime())
          : 0;
  if (left <= 0) {
    worldInviteSprite->node().SetActive(true);
    timeLabel->node().SetActive(false);
    return;
  }
  RunCoolDown(left);
}

void LeagueInviteMgrView::RunCoolDown(int64_t seconds) {
  worldInviteSprite->node().SetActive(false);
  timeLabel->node().SetActive(true);
  timeLabel->SetText("");
  Node& label = timeLabel->node();
  if (auto* old = label.GetComponent<TimerCountDown>()) DestroyImmediate(old);
  auto& timer = label.AddComponent<TimerCountDown>();
  timer.totalSeconds = int(seconds);
  timer.OnChange = {this, [this](TimeSpan, int left) { timeLabel->SetText(LeagueInviteRules::CoolDownText(left)); }};
  timer.OnOver = {this, [this] {
                    worldInviteSprite->node().SetActive(true);
                    timeLabel->node().SetActive(false);
                  }};
}
