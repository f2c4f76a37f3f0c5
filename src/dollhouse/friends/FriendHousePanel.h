// The home's friend panel, sliding in from the left: the player's own row over the friends, page by page with the
// guide's house first, each row visiting that friend's house; or, for a repair of the own house, the friends who
// can be invited to help, each with its invitation button.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"
#include "ui/ListWidgets.h"

class DollHouse;
class PageInfo;
class PlayerFriendInfo;
class PlayerRoleGarment;

// One row of the panel: a friend's head, name, charm and title with its button, or the player's own row.
class FriendHouseInfo : public TemplateComponent {
 public:
  static constexpr const char* kVisit = "去他家";
  static constexpr const char* kSos = "SOS";
  static constexpr const char* kCall = "呼叫";
  static constexpr const char* kInvite = "邀请";
  static constexpr const char* kInvited = "已邀请";
  static constexpr const char* kGoldSmall = "gold-button-small";
  static constexpr const char* kPinkSmall = "purple-pink-button-small";

  int64_t playerId = 0, eventId = 0;
  bool isInvatie = false;
  // A tap on the row's button: the panel visits or invites.
  std::function<void(FriendHouseInfo&)> onClick;

  void Init();
  void Init(const PlayerFriendInfo& f);
  void InitInvaiteInfo(const PlayerFriendInfo& f);
  void SetButtonState(bool invited);
  void OnClickGoFriendsHome();

  void Awake() override;

 private:
  void Fill(const std::string& name, int32_t face, int32_t sex, int32_t faceLevel, int32_t head);
  Outlet<Label> label_name{*this, "label_name"}, label_face{*this, "label_face"}, button_name{*this, "button_name"};
  Outlet<Picture> sprite_title{*this, "sprite_title"}, headItem{*this, "headItem"};
  Outlet<Button> button_fName{*this, "button_fName"};
  Outlet<Node> obj_hasSend{*this, "obj_hasSend"};
};

class FriendHousePanel : public TemplateComponent {
 public:
  // From the screen's left edge: open the panel stands beside it, closed only its tab shows.
  static constexpr float kOpenX = 180, kClosedX = -180, kSlideSeconds = 0.5f;
  static constexpr float kCameraSpeed = 100;
  static constexpr int kPageItemCount = 3, kServerPageSize = 6;

  static FriendHousePanel* Instance();

  std::vector<Ptr<PlayerFriendInfo>> friendList, friendInfoList;
  Ptr<PageInfo> pageInfo;
  int pageItemCount = kPageItemCount;
  int64_t tmpEventId = 0;

  void SetPanelFriendPos();
  void OnClickFriendButton();
  void InitInviateFriendInfo(int64_t eventId);

  void Awake() override;
  void OnDestroy() override;

 private:
  void loadFriendData();
  void getFriends(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list);
  Routine FillNextFrame();
  void updateItem(Node& page, int realIndex);
  void FillPage(Node& page, int a);
  void requestEveryPage();
  void getFriendsWithPage(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list);
  void RefillShownPages();
  void InitFriendInfoWithInviate(std::vector<Ptr<PlayerFriendInfo>> list);
  Routine ResetInviteScroll();
  void OnRow(FriendHouseInfo& row);
  void Visit(int64_t playerId);
  void GetOtherFriendHouseDataCallback(int64_t playerId, std::vector<Ptr<DollHouse>> houses,
                                       std::vector<Ptr<PlayerRoleGarment>> garments);
  bool IsOpen() const;

  std::function<void()> pendingFill_;
  int totalPage_ = 0;
  Outlet<Sprite> arrow{*this, "arrow"};
  Outlet<Button> mask{*this, "friendMask"}, tab{*this, "friendTab"};
  Outlet<LoopScrollView> loop{*this, "friendLoop"};
  Outlet<Node> pageTemplate{*this, "friendPage"}, inviteGrid{*this, "inviteGrid"}, rowTemplate{*this, "friendRow"};
  Outlet<Node> loopScroll{*this, "friendScroll"}, inviteScroll{*this, "inviteScroll"};
  Outlet<FriendHouseInfo> item_my{*this, "item_my"};
};
