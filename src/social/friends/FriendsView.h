// The friends screen: the player's friends (a paged list that the server hands out eight at a time), finding new
// friends (the server's recommendations or a search) and the applications received. It counts friends against the
// friend limit and today's energy gifts against 20, receives every waiting gift or sends energy to every loaded
// friend at once, and hosts the pop-up that buys more friend places. Each row (`FriendsItem`) carries the actions
// on one player: gifts of energy and items, a friendly battle, applications and answers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseController.h"
#include "ui/ListWidgets.h"

class FriendsView;
class FuncConfig;
class PageInfo;
class PlayerFriendInfo;

namespace FriendsRules {
inline constexpr int32_t kFriends = 40, kApplied = 41, kRefused = 42, kApplying = 44;
inline constexpr int32_t kNoGift = 0, kGiftWaits = 1, kGiftReceived = 2;
inline constexpr int32_t kCanGive = 10, kGiven = 11;
inline constexpr int32_t kServerPageSize = 8, kPageItemCount = 3, kDailyEnergyGifts = 20;
inline constexpr size_t kMaxApplicationRows = 50;
inline constexpr int32_t kBaseFriendCount = 50, kMaxFriendCount = 100, kCeilingSteps = 5, kCeilingStepCost = 10;
inline constexpr int32_t kGiftVipLevel = 6;

// The friend tab's order: SOS status 2, then 1, then 0, each group in load order; other values are not listed.
std::vector<Ptr<PlayerFriendInfo>> DisplayOrder(const std::vector<Ptr<PlayerFriendInfo>>& loaded);
// Level descending, ties in their order (the finding and applications tabs).
std::vector<Ptr<PlayerFriendInfo>> ByLevel(std::vector<Ptr<PlayerFriendInfo>> list);
// Whether filling page `page` (from 0) of the friend tab needs the next server page first.
bool NeedsNextPage(int loaded, int totalCount, int page);
// The friend-limit purchase: its cost at limit `max` and the places still purchasable.
int32_t CeilingCost(int32_t max, int32_t upNumber);
int32_t CeilingLeft(int32_t max);
// "(left/total)" of an item gift.
std::string GiftCountText(int32_t total, int32_t given);
}  // namespace FriendsRules

class FriendsController : public EasyBaseController<FriendsView> {
 public:
  static constexpr const char* kTemplate = "Friends/Prefab_Friends";
  FriendsController() : EasyBaseController("FriendsController", {.path = kTemplate}) {}
};

// One giftable item of the item-gift panel: its icon, name, the owned count and today's gifts left.
class FriendSendItem : public TemplateComponent {
 public:
  int64_t friendId = 0;
  int32_t itemId = 0;
  int32_t totalCanSendCount = 0;
  static constexpr int32_t VipLimit = FriendsRules::kGiftVipLevel;

  void InitItem(int64_t friendId, const FuncConfig& funcoConfig);
  void UpdateItem();

 private:
  void OnClickSend();
  Outlet<Node> propItem{*this, "propItem"};
  Outlet<Label> itemName{*this, "itemName"}, ownCount{*this, "ownCount"}, sendCount{*this, "sendCount"};
  Outlet<Button> sendBtn{*this, "sendBtn"};
};

// The item-gift panel over the screen, filled anew for each friend.
class FriendSend : public TemplateComponent {
 public:
  void InitPanel(int64_t friendId);
  void ClosePanel();

 private:
  void Awake() override;
  Outlet<LayoutGroup> grid{*this, "giftGrid"};
  Outlet<Node> giftTemplate{*this, "giftTemplate"}, noGift{*this, "noGift"};
  Outlet<Button> closeBtn{*this, "giftClose"};
};

// One row of any of the three tabs.
class FriendsItem : public TemplateComponent {
 public:
  Ptr<PlayerFriendInfo> mFriendInfo;
  Ref<FriendsView> mFriendView;

  void InitView(const Ptr<PlayerFriendInfo>& friendInfo, FriendsView* friendView, int clickType);
  void RemoveSelf();
  void CallBackGiveEnergy(bool b);
  int64_t GetPlayerID() const;

 private:
  void Awake() override;
  void ShowFriendButtons(const PlayerFriendInfo& f);
  void OnClickRow();
  void OnClickGetEnergy();
  void OnClickGiveEnergy();
  void OnClickAdd();
  void OnClickReject();
  void OnClickPass();
  void OnClickBattle();
  void OnClickSendItem();
  void OnClickDollHouse();
  bool OverFriendLimit();
  void Relayout();

  Outlet<Label> nameLabel{*this, "name"}, levelLabel{*this, "level"};
  Outlet<Node> head{*this, "head"};
  Outlet<LayoutGroup> actions{*this, "actions"};
  Outlet<Button> rowBtn{*this, "rowBtn"}, battleBtn{*this, "battleBtn"}, getEnergyBtn{*this, "getEnergyBtn"},
      giveEnergyBtn{*this, "giveEnergyBtn"}, addBtn{*this, "addBtn"}, rejectBtn{*this, "rejectBtn"},
      passBtn{*this, "passBtn"}, sendItemBtn{*this, "sendItemBtn"}, houseBtn{*this, "houseBtn"};
  Outlet<Node> receivedMark{*this, "receivedMark"}, givenMark{*this, "givenMark"}, appliedMark{*this, "appliedMark"},
      rejectedMark{*this, "rejectedMark"}, sosMark{*this, "sosMark"};
};

// The pop-up that buys more friend places.
class BuyFriendCeiling : public TemplateComponent {
 public:
  int32_t upNumber = 1;
  int32_t curBuyCount = 0;
  Ref<FriendsView> friendView;

  void Show(FriendsView* view);
  void ShowLabels();

 private:
  void Awake() override;
  void OnClickBuy();
  Outlet<Label> costLabel{*this, "costLabel"}, upLabel{*this, "upLabel"}, leftLabel{*this, "leftLabel"};
  Outlet<Button> buyBtn{*this, "buyBtn"}, closeBtn{*this, "ceilingClose"};
};

class FriendsView : public EasyBaseView<FriendsController> {
 public:
  enum OnClickType { Friends = 0, AddFriend = 1, AccostFriend = 2 };
  static constexpr float kRedPointSeconds = 2;

  int clickType = Friends;
  Ptr<PageInfo> pageInfo;
  int32_t curFriendCount = 0;
  int32_t curGetEnergyCount = 0;
  int32_t CanGetEnergyCount = 0;
  std::vector<int64_t> sendEnergyList;
  std::vector<Ptr<PlayerFriendInfo>> mFriendList, playerFriendInfoList, addFriendInfoList, acrossFriendInfoList;
  int totalPage = 0;
  int currentPageIndex = 0;

  void UpdateData(int type);
  void SetGetEnergyCount(int value);
  void OnAddFriendCeiling();
  void CallBackAddFriendCeiling(bool flag, int maxCount);
  void SendStateRefresh();
  // The item-gift panel, filled for one friend.
  void ShowSendPanel(int64_t friendId);
  LayoutGroup* grid() const;

 protected:
  void InitView() override;

 private:
  void OnFriendPage(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list);
  void OnMoreFriends(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list);
  void DrawFriendLabels();
  void DrawFriendTab();
  void DrawFindTab(std::vector<Ptr<PlayerFriendInfo>> list);
  void DrawAccostTab(std::vector<Ptr<PlayerFriendInfo>> list);
  void ResetPages(int count);
  void FillPage(Node& page, int realIndex);
  const std::vector<Ptr<PlayerFriendInfo>>& TabList() const;
  void SetGetAllEnabled(bool on);
  void OnClickTab(int type);
  void OnClickGetAll();
  void OnClickSendAll();
  void OnClickSearch();
  void CheckRedPoint();
  Node* PageNamed(int p) const;

  bool loadingMore_ = false, selecting_ = false;
  Outlet<Tabs> tabs{*this, "tabs"};
  Outlet<Label> friendCount{*this, "friendCount"}, energyCount{*this, "energyCount"},
      noFriendLabel{*this, "noFriendLabel"};
  Outlet<Node> searchBox{*this, "searchBox"}, noFriend{*this, "noFriend"}, noSearch{*this, "noSearch"},
      bottomInfo{*this, "bottomInfo"}, pageTemplate{*this, "page"}, applyPoint{*this, "applyPoint"},
      getAllPoint{*this, "getAllPoint"};
  Outlet<TextInput> searchInput{*this, "searchInput"};
  Outlet<Button> searchBtn{*this, "searchBtn"}, goBtnGetEnergyAll{*this, "goBtnGetEnergyAll"},
      btnSendEnergyAll{*this, "btnSendEnergyAll"}, closeBtn{*this, "close"};
  Outlet<LoopScrollView> loop{*this, "loop"};
  Outlet<Node> bottomBgs{*this, "bottomBgs"};
  Outlet<BuyFriendCeiling> buyFriendCeiling{*this, "buyFriendCeiling"};
  Outlet<FriendSend> sendItemPanel{*this, "sendItemPanel"};
};
