// The two tabs of the league management screen that bring players in: the applications (an officer accepts or
// refuses each applicant) and the invitations (recommended players, a name search, the player's friends, each with
// an invite button, and the world invitation, which this device may send once every ten minutes).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueMemberMgr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextInput.h"
#include "league/manage/MyLeagueMgr.h"

class League;
class PlayerFriendInfo;

namespace LeagueInviteRules {
inline constexpr const char* kTimeKey = "worldInviteTimeKey";
inline constexpr int64_t kCoolDownMs = 600000;
// Whole seconds from the server time now to the stored end of the cool-down; a missing or unreadable value is 0.
int64_t SecondsLeft(const std::string& stored, int64_t nowMs);
// The cool-down label: "mm:ss后可再次发送邀请", the hours dropped.
std::string CoolDownText(int64_t secondsLeft);
// The result notice of a recommended or search list: empty when the list has players.
std::string EmptyNotice(bool search, bool empty);
}  // namespace LeagueInviteRules

class CheckItem : public TemplateComponent {
 public:
  int64_t playerId = 0;
  std::function<void()> callback;
  void Init(const PlayerFriendInfo& p, std::function<void()> back);
  void setInviteBtn(bool isInvited);

 private:
  void Awake() override;
  void OnClickAgree();
  void OnClickRefuse();
  void OnClickInvite();
  void OnClickHead();
  Outlet<Node> headIconTexture{*this, "headIconTexture"}, headBtn{*this, "headBtn"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, levelLabel{*this, "levelLabel"};
  Outlet<Node> inviteBtn{*this, "inviteBtn"}, agreeBtn{*this, "agreeBtn"}, refuseBtn{*this, "refuseBtn"},
      applied{*this, "applied"}, agreed{*this, "agreed"}, refused{*this, "refused"};
};

// A row that accepts a player from an invite button; kept for the list that offers it.
class InviteItem : public TemplateComponent {
 public:
  int64_t playerId = 0;
  void Init(const PlayerFriendInfo& p);

 private:
  void Awake() override;
  void OnClickInvite();
  Outlet<Label> nameLabel{*this, "nameLabel"}, levelLabel{*this, "levelLabel"};
  Outlet<Node> inviteBtn{*this, "inviteBtn"}, applied{*this, "applied"}, refused{*this, "refused"};
};

class LeagueCheckMgrView : public LeagueMgrTab {
 public:
  ReqLeagueMemberMgr reqLeagueMemberMgr;
  void requestInfo() override;
  void ShowMemberCount();

 private:
  void Awake() override;
  void OnApplicants(std::vector<Ptr<PlayerFriendInfo>> list);
  Outlet<Label> leaguePlayerNumber{*this, "leaguePlayerNumber"};
  Outlet<Node> noMumbersToReview{*this, "noMumbersToReview"}, checkItem{*this, "checkItem"};
  Outlet<LayoutGroup> grid{*this, "grid"};
};

class LeagueInviteMgrView : public LeagueMgrTab {
 public:
  ReqLeagueInviteMgr reqLeagueInviteMgr;
  std::string timeKey = LeagueInviteRules::kTimeKey;
  bool isSearchResult = false;

  void requestInfo() override;
  void countDownStart();
  // The row of a player, found by its name: the other-player card marks it invited.
  CheckItem* RowOf(int64_t playerId) const;

 private:
  void Awake() override;
  void OnClickRecommend();
  void OnClickFriends();
  void OnClickSearch();
  void OnClickWorld();
  void OnList(std::vector<Ptr<PlayerFriendInfo>> list);
  void OnFriends(std::vector<Ptr<PlayerFriendInfo>> list);
  void BuildRows(const std::vector<Ptr<PlayerFriendInfo>>& list);
  void RunCoolDown(int64_t seconds);
  Outlet<Node> searchBox{*this, "searchBox"}, searchResult{*this, "searchResult"},
      playerInviteChoose{*this, "playerInviteChoose"}, friendInviteChoose{*this, "friendInviteChoose"},
      item{*this, "item"}, inviteScroll{*this, "inviteScroll"};
  Outlet<TextInput> searchInput{*this, "searchInput"};
  Outlet<Label> resultInfo{*this, "resultInfo"}, timeLabel{*this, "timeLabel"};
  Outlet<Button> worldInviteSprite{*this, "worldInviteSprite"}, searchBtn{*this, "searchBtn"},
      playerTab{*this, "playerTab"}, friendTab{*this, "friendTab"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Vec2 listBase_{};
  float listBaseY_ = 0;
};
