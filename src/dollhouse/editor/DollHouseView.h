// The decorating editor over the player's own house: the furniture store on a side panel that slides in while an
// item is being placed, the placed counts against the house's limits, the floating controls of the selected item
// and of a wallpaper or floor being chosen, removing, saving and leaving. The house stays in its scene beneath;
// the floor turns taps into selections and moves and reaches the editor through HouseEditorLink.
//
// It also holds the doll poses that the house uses with or without the editor: a tap on a doll cycles them.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "api/ReqDollHouse.h"
#include "dollhouse/editor/EditorStore.h"
#include "dollhouse/items/HouseLinks.h"
#include "engine/render/3d/Physics.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class CameraTouchMove;
class DollHouse;
class DollHouseInfo;
class DollHouseView;
class HouseAddressConfig;
class HouseDecorateInfo;
class HouseFloorParts;
class MangeDollHouse;

class DollHouseController : public EasyBaseController<DollHouseView> {
 public:
  DollHouseController()
      : EasyBaseController("DollHouseController", {.path = "DollHouse/Prefab_DollHouse", .noStaticTop = true},
                           MoudleType::module) {}
  Ref<DollHouseInfo> dollHouseInfo;
  Ref<DollHouseView> dlv;
  // Shown again after a screen opened over it closed.
  bool isBack = false;

  void OnShow() override {}
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

class DollHouseView : public EasyBaseView<DollHouseController>, public HouseEditorLink {
 public:
  // The poses of a doll by index: standing 0 to 2, sitting 3 to 7, lying 8 to 10.
  static constexpr std::array<std::string_view, 11> kPoses = {"standPose1", "standPose2", "standPose3", "sitPose1",
                                                              "sitPose2",   "sitPose3",   "sitPose4",   "sitPose5",
                                                              "liePose1",   "liePose2",   "liePose3"};
  static constexpr int kFirstSit = 3, kFirstLie = 8;
  static constexpr float kPoseFade = 0.2f;
  // The index of the pose last chosen or named.
  static inline int randomId = -1;

  enum class MoveType { Default = -1, MoveItem = 0, MoveHouse = 1 };
  // What the current press does; the next press resets it.
  static inline MoveType isMoveHouse_ = MoveType::Default;

  static constexpr const char* kControlTemplate = "UIPrefab/DollHouse/Prefab_ItemControl";
  static constexpr const char* kDecorateTemplate = "UIPrefab/DollHouse/Prefab_Decorate";
  static constexpr const char* kItemControl = "itemControl";
  static constexpr float kControlMargin = 4;  // design units between the floating controls and the screen's edge
  static constexpr const char* kDecorateControl = "DecorateControl";
  static constexpr float tmpX = 317, tmpY = 648;  // the panel's local x when out and when in
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kReminderHalf = 1500;  // the save reminder waits twice this long
  static constexpr int32_t kGuideSubGuide = 10;
  static constexpr int32_t kGuideSofa = 11030, kGuideDoll = 1;
  static constexpr float kPanPerPixel = 0.02f, kPanLimitX = 15, kPanLimitZ = 10;
  static constexpr float kWheelMin = 10, kWheelMax = 22;
  static constexpr float kLayoutPatience = 10;  // seconds a layout may take to arrive

  // Opens the single-furniture info of a kind the player does not own (the furniture screens fill it).
  static inline std::function<void(int32_t itemId)> openFurnitureInfo;

  static DollHouseView* Instance();
  // A random standing (indexes 0 to 2) or sitting (3 to 7) pose other than `randomId`.
  static std::string GetPevraRandPose(bool standing);
  // A random lying pose other than `name`.
  static std::string GetPevraRandLiePos(std::string_view name);
  static std::string GetPevraRandomPos(bool isStand) { return isStand ? "standPose1" : "sitPose1"; }
  // Sets `randomId` to the pose's index (unchanged for a name that is no pose).
  static void GetIndex(std::string_view name);
  // The pose a tap on a doll turns it to, from the clip it shows now.
  static std::string NextPoseAfter(std::string_view clip);

  // --- the editor's state -------------------------------------------------------------------------------------
  Ref<DollHouseFloor> currHouseFloor_;
  Ref<DollHouseInfo> dollHouseInfo;
  Ref<CameraTouchMove> cameraTM;
  ReqDollHouse reqDollHouse;
  EditorStore::Store store;
  EditorStore::Adjustments dollHouseAllData;
  std::string furnitureType = "doll";
  bool isChild = false;
  bool isChange = false;
  bool isGuider_ = false;
  bool isModifyDecroate_ = false;
  bool isScale = false, isMoveItem_ = true, isClickZoomButton = false, isMove = false, isUpdateControl = true;
  float tmpDistance = 0;
  Ray ray;
  Vec2 mouseDownPos, mousePos;
  Vec3 cameraPos;
  std::vector<Ptr<HouseDecorateInfo>> saveHouseList;
  std::string wallOrFloorTexture;
  int32_t replaceRoomId = 1;
  bool replaceWall = false;
  int32_t replaeItemId = 0;
  int32_t pevraCnt = 0, otherCnt = 0;
  Ptr<HouseAddressConfig> houseConfi;
  std::function<void(::AddControlToItem&)> AfterControlShow;

  // --- opening, counts and adding ----------------------------------------------------------------------------
  void InitView() override;
  void SetCameraParame();
  void BuildHouse();
  void Init();
  void Guider();
  // A house has one floor.
  void UpFloor() {}
  void DownFloor() {}
  void InitPlaceUpFurnitueCnt();
  bool canAdd(int32_t id);
  void AddSingleItemToFloors(Node* go, const std::string& key, int32_t id);
  static int32_t GetItemCategoryById(int32_t itemID);
  static Node* GetCurItemControlNode();
  void RotateItem();
  // The move button's drag handlers; the button carries its controls as its parameter.
  void StartMoveItem(Node& button);
  void EndMoveItem(Node& button);
  void MoveScrollPanel(bool state);
  void OnClickMoveButton();
  void GuiderCallBackClickItem();
  void SetControlButtonState(::AddControlToItem& control);
  void GuiderCallBackOnOk();
  // The guide's blocking layer over the editor's controls.
  void ShowGuiderBox(bool on);

  // --- the catalogue -----------------------------------------------------------------------------------------
  void GetAlllHouseItems(std::vector<Ptr<DollHouseItem>> list);
  void BackFromSubModlue();
  void GetCurFloorAllData();
  void InitBigType();
  void InitSmallTypeByKey(const std::string& key);
  void InitChildOrNot();
  void OnClickBigTypeItem(const std::string& key);
  void InitDetailFurnitureEvent(Node* cell, const std::string& param);
  void InitDetailFurnitureNoGetEvent(int32_t id);
  // One adjustment of the counts in store.
  void AdjustStore(const EditorStore::Adjustments& change);

  // --- texture mode ------------------------------------------------------------------------------------------
  void AddWallOrFloorConfirmOrCancelButton(int32_t itemId, int32_t index);
  void SetSinglHouseWallTexture(int32_t index);
  void SetAllFloorsTexture(int32_t index);
  static Node* GetDecorateControl();
  void UpdateDecorateControlPos(int32_t index);
  void OnClickDecroateConfirm(int32_t id);
  void OnClickDecorateDelete(int32_t id);
  void ModifyWallOrFloorCntById(int32_t lastId, int32_t nowId);
  void DeleteDecorateControl();

  // --- removing, saving and leaving --------------------------------------------------------------------------
  void RemoveTmpFurniture(size_t i);
  void RemoveSaveFurniture(bool isTrue);
  void RemoveChild(DollObjectItem& item);
  void RemoveAll();
  void SaveDollHouse();
  void ClickBack() override;
  void GetSinglDollHouseData();
  Routine NeedSaveDollHouse();
  void SaveDollHouseByHeareBeat();
  void SaveDollHouseCallBack(bool success, std::vector<Ptr<HouseDecorateInfo>> hdis);
  void GuiderSaveDollHouseCallBck(bool success, Ptr<DollHouse> dollhouse);
  void SaveDollHouseByHeartBeatCallback(bool success, std::vector<Ptr<HouseDecorateInfo>> hdis);
  void ReInitDollHouseData(std::vector<Ptr<DollHouse>> dh);
  void OkClick();

  // --- panning and zoom --------------------------------------------------------------------------------------
  // Where a pan takes the camera target: from its place at the press, by the pointer's way since the press; false
  // when that leaves the house's bounds (the target then stays where it is).
  static bool PanTarget(Vec3 from, Vec2 pressAt, Vec2 pointer, Vec3& to);
  void OnClickZoomInOrOutButton();
  void UpdateScaleButton();
  void UpdateControlByMoveHouse();
  static void UpdateControlPostionWithScaleHouse();

  // --- what the house asks of the editor ---------------------------------------------------------------------
  void SetUIVisibleState(bool visible, bool moveAll) override;
  void UpDateButtonColorAndEnable(bool state) override;
  void UpdataControlPosition() override;
  void UpdataCurPevraOrOtherCnt(int32_t id, bool add, bool refresh) override;
  void Remove() override;
  ::AddControlToItem* GetCurItemControl() override;
  void AddControlToItem(DollObjectItem& item) override;
  void DelletedControlFromItem() override;
  void MoveTmpAddFurniture(bool all) override;
  DollObjectItem* CurrentSelect() override;
  DollHouseFloor* currHouseFloor() override { return currHouseFloor_.get(); }
  bool isGuider() override { return isGuider_; }
  // A press pans the house until it rests, lets go or lands on the selected piece; till then neither the floor's
  // delayed steps nor a selected piece follow the finger.
  bool isMoveHouse() override { return isMoveHouse_ != MoveType::MoveItem; }
  bool isMoveItem() override { return isMoveItem_; }
  void BeginTextureChoice(int32_t itemId, bool isWall, const std::string& texture) override;
  void ReturnStoreCount(int32_t itemId) override;
  bool isModifyDecroate() override { return isModifyDecroate_; }
  bool HasDecorateControl() override { return GetDecorateControl() != nullptr; }
  void UpdateWallOrFloorTexture(int32_t room) override;
  void SetMaterialAndTexture(const std::vector<Ref<Node>>& list, const std::string& textureName, bool isOther) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  HouseFloorParts* Parts() const;
  // Ends texture mode as its cancel would, so that nothing stays dimmed.
  void CancelTextureMode();
  // A layout reloaded just before (leaving without saving, then opening again) may still be arriving: its pieces
  // come a few a frame, the ones stacked on others later still. Till it has, the floor is not the saved house, and
  // neither the store's counts nor a save may be taken from it.
  bool LayoutArriving() const;
  // Runs `then` once the layout has arrived, with false when it has not within kLayoutPatience.
  Routine AfterLayout(std::function<void(bool arrived)> then);
  void ReadStore(std::vector<Ptr<DollHouseItem>> list);
  bool savePending_ = false;
  // Puts a control's node over a scene position.
  static void PlaceOver(Node& control, Vec3 world);
  void ShowRefusal(EditorStore::Verdict v);
  void HandBackToHome();
  void LeaveWithoutSaving();
  void BindButtons();
  void ShowHouseView();
  void RestoreHomeCamera();
  // The home's camera as it stood when the editor opened; leaving puts it back, so the home turns the house again.
  struct HomeCamera {
    bool kept = false;
    float x = 0, y = 0, xSpeed = 0, ySpeed = 0, mSpeed = 0, yMaxLimit = 0, distance = 0, fieldOfView = 0;
    Vec3 target;
  } homeCamera_;
  void NewHouseList(const std::vector<Ptr<HouseDecorateInfo>>& hdis);

  Outlet<Node> scrollviewHouse{*this, "scrollviewHouse"}, grid{*this, "grid"}, item_furnitrue{*this, "item_furnitrue"},
      item_type{*this, "item_type"}, noFurniture{*this, "noFurniture"}, moveAlllButton{*this, "moveAlllButton"},
      moveArrow{*this, "moveArrow"}, GuiderBoxlider{*this, "GuiderBoxlider"}, pevraParent{*this, "pevraParent"};
  Outlet<Label> label_pevraCnt{*this, "label_pevraCnt"}, label_furnitureCnt{*this, "label_furnitureCnt"},
      tipsLabel{*this, "tipsLabel"}, label_desc{*this, "label_desc"};
  Outlet<Sprite> sprite_scale{*this, "sprite_scale"};
  Outlet<SceneView> houseView{*this, "houseView"};
  Outlet<Button> back{*this, "back"}, save{*this, "save"}, removeAll{*this, "removeAll"}, zoom{*this, "zoom"};
};
