// The doll house's home screen: the 3D house of the player's own house or, read-only, of a visited friend's, with
// the placed counts, the owner's name and a row of buttons around it. It lives in the house scene: it fills the
// house manager (address, materials, rooms and their wall and floor ids), loads the house root, starts the house
// build, ends the loading screen and leads to the decorating editor.
//
//   GlobalManager::GoToDollHouse(friendRooms, garments, friendRecord, false);   // a visit
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class DollHouse;
class DollHouseItem;
class DollHouseEventInfo;
class DollHouseInviteInfo;
class DollHouseRedPointInfo;
class DollHouseTreeInfo;
class TinyDollHouseTreeInfo;
class HouseFloorParts;
class DollHouseInfo;
class HouseSet;
class PlayerFriendInfo;
class PlayerRoleGarment;
class MainDollHouseView;

class MainDollHouseController : public EasyBaseController<MainDollHouseView> {
 public:
  MainDollHouseController()
      : EasyBaseController("MainDollHouseController", {.path = "DollHouse/Prefab_MainDollHouse", .noStaticTop = true},
                           MoudleType::module) {}

  Ref<DollHouseInfo> dollHouseInfo;
  bool isBack = false;
  Vec3 targerPos;
  bool isMyself = true;
  int64_t playerId = 0;
  std::vector<Ptr<DollHouse>> dollhouseList;
  std::vector<Ptr<PlayerRoleGarment>> playerRoleGarment;
  Ptr<PlayerFriendInfo> friend_;
  bool isIntoSuit = false;

  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

class MainDollHouseView : public EasyBaseView<MainDollHouseController> {
 public:
  static constexpr const char* kEditOwn = "布置";
  static constexpr const char* kEditVisit = "回家";
  static constexpr const char* kHouseNameSuffix = "的娃娃屋";
  static constexpr const char* kComingSoon = "敬请期待";
  static constexpr const char* kHelpCaption = "今日可帮忙 ";
  static constexpr const char* kHouseParent = "Doll/DollHouseParent";
  static constexpr int64_t kGuideHousePlayerId = 19;
  static constexpr int kSetGroups = 6;
  static constexpr float kChatDelaySeconds = 1;
  static constexpr int32_t kMallHouseShop = 6, kMallFriendShop = 7;
  static constexpr int32_t kLargestAddress = 3;
  static constexpr int32_t kHouseSubGuide = 10;
  // How far the camera stands to show a whole house of each address, and how near and far it may go.
  static constexpr float kHouseDistance[3] = {17, 24, 27};
  static constexpr float kMinDistance = 6, kMaxDistance = 40;
  // The orbit's turn and zoom speeds, and how far it may tilt either way.
  static constexpr float kTurnSpeed = 100, kZoomSpeed = 10, kPitchLimit = 50;
  // A pan: the target moves 0.008 a pixel of drag, inside x -15..15 and z -10..10.
  static constexpr float kPanPerPixel = 0.008f, kPanX = 15, kPanZ = 10;
  static constexpr float kRayLength = 99999;
  // How far (pixels) a press may wander and still tap a scene object.
  static constexpr float kTapSlop = 12;
  // The house events and the money tree of the shown house, as the server sends them (their screens take them).
  static inline std::function<void(std::vector<Ptr<DollHouseEventInfo>>, Ptr<DollHouseInviteInfo>,
                                   Ptr<DollHouseRedPointInfo>)>
      eventsArrived;
  static inline std::function<void(Ptr<DollHouseTreeInfo>, std::vector<Ptr<TinyDollHouseTreeInfo>>)> treeArrived;
  // The screens the home leads to, filled by the features that own them; an empty one says the feature is not
  // there yet. The beauty screen gets the shown rooms, all furniture of the shown player, the owner and whether it
  // opens on its suit page; the collection screen the sets by group.
  static inline std::function<void(std::vector<Ptr<DollHouse>> rooms, std::vector<Ptr<DollHouseItem>> houseList,
                                   int64_t playerId, Ptr<PlayerFriendInfo> friend_, bool suitPage)>
      openBeauty;
  static inline std::function<void(const std::map<int, std::vector<Ptr<HouseSet>>>& sets)> openCollection;
  static inline std::function<void()> openRules, openFriendPanel, skipTreeWait;
  // A tap on a scene object of the house's life (a marker, the tree, the drop, the mailbox), and whether an event
  // is being finished (the scene takes no tap meanwhile).
  static inline std::function<bool(Node& hit)> sceneTap;
  static inline std::function<bool()> sceneBusy;
  // The home is shown again after a screen over it (the editor) closed.
  static inline std::function<void()> shownAgain;
  // Opens the decorating editor over this house (the editor fills it).
  static inline std::function<void(Ptr<BaseController> editor, Ref<DollHouseInfo> house)> openEditor;

  // The shown home view; null once it is gone.
  static MainDollHouseView* Instance();
  // The house parent of the last load, destroyed before the next one is made.
  static inline Ref<Node> dollHouse;

  // Gesture switches of the home guide: pan, zoom and turn allowed, and zoom or turn performed.
  static inline bool GuiderMove = true, GuiderScale = true, GuiderRotate = true;
  static inline bool IsGuiderScale = false, IsGuiderRotate = false;

  Ref<DollHouseInfo> dollHouseInfo;
  Ref<HouseFloorParts> curFloor;
  // The house events' red points of the last events reply.
  Ptr<DollHouseRedPointInfo> redPointInfo;
  // The mailbox's glow in the scene (the house events put it there).
  Ref<Node> mailbox;
  std::map<int, std::vector<Ptr<HouseSet>>> tHouseSet;
  bool isGuider = false;

  void InitView() override;
  void ClickBack() override;
  void ClickHome() override;

  // The shown room list into the house manager (own rooms or the visited ones), with the edit label, the
  // materials, the upgrade button and the help counter.
  void InitDollHouseListData();
  // Each room's wallpaper and floor ids from its placed items of those categories.
  void GetSingleRoomFloorAndWallId();
  void GetWallOrFloorData();
  // The placed counts against the house's limits.
  void InitPlaceUpFurnitueCnt(int32_t pevraCnt, int32_t otherCnt);
  void SetAllRedPointState();
  // The visitor's helps left today, as "now/max".
  void SetHelpCount(const std::string& count);
  void SetLableCntState(bool state);
  // The camera set-up for this screen: limits, speeds and the orbit's start.
  void SetCamera(bool state);
  void SetColCardsRedHot();
  void ClassfiyHouset();
  // The guide's hint for a gesture (0 move, 1 zoom, 2 turn) shown and replayed, or hidden.
  void SetGetstrueByType(int type, bool state);
  void Guider();
  void GuiderOver();
  void GuiderComplete();
  // The guide's overlay again over the home, when a screen above closed it with the lesson still going.
  void ReopenGuide();
  // The guide's own house arrived: the friend panel slides, the guide's picture of a furnished house shows and the
  // edit button reads "回家"; the returned houses are not loaded.
  void GetGMHouseDataCallback(std::vector<Ptr<DollHouse>> houses, std::vector<Ptr<PlayerRoleGarment>> garments);
  // Whether the guide's overlay opened over the home (the guide fills it).
  static inline std::function<bool(MainDollHouseView&)> openGuide;
  static constexpr const char* kGuidePicture = "DollHouse_Model";
  void OnClicEiditButton();
  void OnClickFriendButton();
  void BackToMainUI();

  // Rooms of a house type: 1, 3 or 4.
  static int GetRoomCnt(int32_t addressId);

 protected:
  void Awake() override;
  void Update() override;
  // The touch on the house, after the scene's other updates: a press that hits the house or the garden pans.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void GetDollHouseData();
  Routine GetAllHouseData();
  Routine UpdatMainHouseData();
  Routine SetRedPoint();
  void RequestSweepAllData();
  // The plates along the top step aside while a window covers the top of the screen (the chat), and come back as
  // the house wants them then: one it shows or hides meanwhile (a visit's name and help counter, which come with its
  // rooms) waits with the others, as shown or hidden.
  void OnTopCovered(bool covered);
  void ShowTopPlate(Node& plate, bool on);
  std::vector<std::pair<Ref<Node>, bool>> steppedAside_;  // each plate aside, and whether it is to show
  Routine GetEventLater(int64_t playerId);
  Routine GetTreeLater(int64_t playerId);
  void GetEventCallBack(std::vector<Ptr<DollHouseEventInfo>> events, Ptr<DollHouseInviteInfo> invite,
                        Ptr<DollHouseRedPointInfo> redPoint);
  // Furniture the player gains may complete the next collection set.
  void OnHouseItemsUpdated(const std::vector<Ptr<DollHouseItem>>& items);
  void GetTreeCallBack(Ptr<DollHouseTreeInfo> tree, std::vector<Ptr<TinyDollHouseTreeInfo>> trees);
  void SetHouseName();
  void BindButtons();
  void ShowHouseView();
  void HeartBeatCallBack(bool ok);
  void LoadOwnHouse();
  void OnClickUpgrade();
  void OnClickBeauty();
  void OnClickShop();
  void OnClickFriendShop();
  void OnClickCollection();
  void OnClickRules();
  void OnClickChat();
  void OnClickGetCoins();
  void FaceCallBack(std::vector<Ptr<DollHouseItem>> houseList);

  void OnHousePress(Vec2 pixel);
  bool PressOnGuideBlocker(Vec2 pixel) const;
  void PanHouse(Vec2 pixel);
  void ChangeDollPose(Node& doll);
  // The guide's gesture steps: a press hides the hints of the gestures allowed; a release tests the first one
  // allowed (move, scale, turn) and either shows its hint again or lets the guide go on. The very first press and
  // release after the home opens are not counted.
  void GuiderMouseDown();
  void GuiderMouseUp();
  bool firstTouchFlag = true, firstTouchUp = true;
  static constexpr float kGuideMoveAtLeast = 0.3f;

  float createdAt_ = 0;
  bool moveCamera_ = false, isMoveDollHouse_ = false, isTwoTouch_ = false;
  Vec2 pressPixel_;
  Ref<Node> tapped_;
  Vec3 pressTarget_;
  Outlet<Button> back{*this, "back"}, home{*this, "home"}, edit{*this, "edit"}, upgrade{*this, "upgrade"};
  Outlet<Button> beauty{*this, "beauty"}, shop{*this, "shop"}, friendShop{*this, "friendShop"};
  Outlet<Button> collection{*this, "collection"}, rules{*this, "rules"}, chat{*this, "chat"};
  Outlet<Button> getCoins{*this, "getCoins"}, friends{*this, "friends"};
  Outlet<Label> editLabel{*this, "editLabel"}, nameLabel{*this, "nameLabel"};
  Outlet<Label> helpLabel{*this, "helpLabel"};
  Outlet<Label> furnitureCnt{*this, "furnitureCnt"}, dollCnt{*this, "dollCnt"};
  Outlet<Node> namePanel{*this, "namePanel"}, helpCounter{*this, "helpCounter"}, counts{*this, "counts"};
  Outlet<Node> moveHint{*this, "moveHint"}, scaleHint{*this, "scaleHint"}, rotateHint{*this, "rotateHint"};
  Outlet<SceneView> houseView{*this, "houseView"};
  Outlet<Picture> guidePicture{*this, "guidePicture"};
  Outlet<Node> guideCollider{*this, "guideCollider"};
};
