// The invitation rewards screen: five ladders of award packs for friends brought in through shares, one a tab.
// A ladder counts the invited friends who logged in on at least its number of days; a pack is claimable once
// enough of them exist, lower packs first, and an unreached pack offers another share. Each tab is loaded on its
// first visit and again after each of its claims.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class Award;
class AwardPack;
class PlayerInvitation;
class ShareView;
class RedPoint;

namespace ShareControl {
inline constexpr int Entry_level = 1, Assistance_level = 2, Super_lever = 3, Together_level = 4, Family_level = 5;
}  // namespace ShareControl

namespace ShareRules {

inline constexpr int kTabs = 5, kPacksPerTab = 5;
inline constexpr const char* kCanGet = "可领取";
inline constexpr const char* kShare = "分享";
inline constexpr const char* kLowerFirst = "请先领取低等级的奖励！";
// The rewarded advert of a level award, which a claim plays when the player's adverts are on.
inline constexpr int32_t kClaimAdvert = 23;

// The login days a tab's friends need (1, 2, 3, 5, 7); 0 outside the tabs.
int32_t LoginDays(int tab);
// The invited friends who logged in on at least the tab's days.
int Qualifying(const std::vector<Ptr<PlayerInvitation>>& friends, int tab);
// The tab's five packs: its positions in the reply's list (1st to 5th for tab 1, and so on), those there are.
std::vector<Ptr<AwardPack>> PacksOf(const std::vector<Ptr<AwardPack>>& packs, int tab);
// A pack's friends needed: its id mod 100.
inline int32_t FriendsNeeded(int32_t packId) { return packId % 100; }
// The row title of a pack of the tab.
std::string Title(int tab, int32_t packId);

struct Row {
  Ptr<AwardPack> pack;
  bool claimed = false;
  bool reached = false;
};
// The tab's rows in their order: reached and unclaimed packs, then unreached ones, then the claimed.
std::vector<Row> Rows(const std::vector<Ptr<AwardPack>>& tabPacks, const std::vector<int32_t>& claimedIds, int count);

// The red point flag of a tab in the session's red points.
int32_t RedPoint::* Flag(int tab);

// A server time in milliseconds as "yyyy年MM月dd日 HH:mm", or without the year "MM月dd日 HH:mm".
std::string getTime(int64_t time, bool hasYear);

}  // namespace ShareRules

class ShareController : public EasyBaseController<ShareView> {
 public:
  static constexpr const char* kName = "ShareController";
  // The navigator key of the hall's share button: the screen opens as a window over the hall.
  static constexpr const char* kKey = "SHARE";
  ShareController() : EasyBaseController(kName, {.path = "Share/Prefab_Share", .noStaticTop = true}) {}
};

class ShareView : public EasyBaseView<ShareController> {
 public:
  static inline Ref<ShareView> instance;

  // One tab's state: loaded, its claimable packs in row order, and their number.
  struct TabState {
    bool loaded = false;
    std::vector<Ptr<AwardPack>> awardGetList;
    int shareCanGetCount = 0;
  };
  std::map<int, TabState> tabs;
  int count = 0;  // qualifying friends of the tab being filled
  // The pack whose claim waits for the rewarded advert (0: none); it outlives the screen.
  static inline int32_t adPack = 0;

  void GotoPanelByIndex(int id);
  void ReqSharePanelData(int tab);
  void ShowSharePanel(int tab, const std::vector<int32_t>& claimed, const std::vector<Ptr<PlayerInvitation>>& friends,
                      const std::vector<Ptr<AwardPack>>& packs);
  void CreateShareItem(int tab, const Ptr<AwardPack>& pack, bool isGetted);
  void OnClickShareGetAward(int tab, int32_t v);
  void CallBackShareGetAward(int tab, std::vector<Ptr<Award>> awards, std::vector<int32_t> claimedIds);
  void UpdateRedPointInfo();
  // The advert of `packId` has been watched: its claim goes on, with the screen or, closed meanwhile, without it.
  // False when the advert was not asked for by this screen.
  static bool ClaimAfterAdvert(int32_t packId);

 protected:
  void InitView() override;
  void OnDestroy() override;

 private:
  void SetPanelDict();
  void SetTab();
  void TabOnClick(int id);
  void SetTabRedPoint(int tab, bool on);
  void Receive(int tab, int32_t packId);
  Node* GridOf(int tab) const;
  static Routine RefreshRedPoints(Ref<ShareView> self);

  std::vector<Ref<Node>> goTabList;
  std::map<int, Ref<Node>> _redPointBtnDict, _goPanelDict;
  Outlet<Label> NoticeLabel{*this, "NoticeLabel"};
  Outlet<Node> LevelItem{*this, "LevelItem"}, tabColumn{*this, "tabColumn"};
  Outlet<Button> closeBtn{*this, "close"};
};
