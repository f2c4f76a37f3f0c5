// The hero line-up editor: the attack (or the defence) line-up as hero models on six slots of a small 3D stage,
// the heroes off it in a list beside, the line-up's fighting power, the save, and the roads to the bonds, the
// pet line-up, the league beast and a hero's information. A list cell dragged to the left grows the hero's
// model under the finger, to be dropped on a slot; a model on the stage is picked up and put on another slot
// (the two swap) or off the stage. The first steps of the newbie guide run here too.
//
//   auto c = MakePtr<PreFightController>();
//   c->isDefalutBack = false;       // leaving returns to the screen below, not to the hall
//   UIManager::NextMoudle(c);
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class PreFightView;
class PlayerRole;
class PlayerDefaultRole;
class PlayerDefendRole;
class RoleConfig;

enum class LineUpType { ATTACK = 0, DEFENT = 2 };

class PreFightController : public EasyBaseController<PreFightView> {
 public:
  static constexpr const char* kTemplate = "PreFight/Prefab_PreFight";
  PreFightController() : EasyBaseController("PreFightController", {.path = kTemplate}) {}
  // True: leaving returns to the hall; false: to the screen below.
  bool isDefalutBack = true;
};

// The stage: six slots named "0" to "5", tagged "role", each with a collider; a hero on a slot is its child
// named "M" and the role id. Markers show which slots are empty.
class MangPrefight : public TemplateComponent {
 public:
  static MangPrefight* Instacne();
  static void SetInstance(MangPrefight* stage);

  Ref<Camera> camera, mainCamera, bgCamera, frontCamera;
  Ref<Node> parent, roleRelateTrans;
  std::vector<Ref<Node>> posTransform, joinTeamList, emptyPosFx, fullPosFx;
  std::vector<int32_t> dictRoleMange;  // slot -> role id, kept equal to the working line-up

  void InitRoleMange();
  void UpdateJoinTeamState();
  void ChangeRoleJoinPos(int32_t index, int32_t roleId);
  // The model on a slot (null when none) and the slot's role id.
  std::pair<Ref<Node>, int32_t> GetTransformByIndex(int32_t index) const;
  void DoMoveRoleData(int32_t selectIndex, int32_t colIndex);
  // The slot under a pixel of the screen, or -1.
  int32_t SlotAt(Vec2 pixel) const;
  void UpDataCameraState(bool state);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

// The name plate over an occupied slot.
class PrefightRoleItem : public TemplateComponent {
 public:
  Outlet<Label> label_lv{*this, "label_lv"}, label_name{*this, "label_name"};
  Outlet<Sprite> sprite_element{*this, "sprite_element"}, sprite_class{*this, "sprite_class"};
  void Init(const PlayerRole& role, const std::vector<Ptr<RoleConfig>>& roleCofig);
};

// A list cell's drag: far enough to the left it grows the hero's model under the finger, which is dropped on a
// slot or discarded.
class DragItem : public Component, public PointerReceiver {
 public:
  static constexpr float kOddCellPixels = 120, kEvenCellPixels = 60;
  static constexpr float kCancelWindowSeconds = 10;
  static constexpr float kModelScale = 7;
  static constexpr int32_t kDragLayer = 8;

  Ref<Node> role, parent;
  Ref<Camera> camera;
  bool isStartMove = false, startMove = false, canCreate = false, IsLoading = false;
  float cancelledTime = -10;
  int32_t RoleId = 0, sigleNum = 0;
  Vec3 offsetPos;
  Vec2 tmpPos;

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;
  void CancelDrag();
  void ResetDragData();

 protected:
  void OnDestroy() override;

 private:
  void StartMoveItem();
  void Release(Vec2 pixel);
  void Follow(Vec2 pixel);
  static Routine CreateRoleModel(Ref<DragItem> self);
  Vec2 scrollPos_;
};

class PreFightItem : public DragItem {
 public:
  Ref<Sprite> sprite_frame, sprite_bg, sprite_star, sprite_class;
  Ref<Label> label_level, label_name;
  Ref<Node> texture_icon;
  void Init(const PlayerRole& role, const std::vector<Ptr<RoleConfig>>& roleCofig, bool isAddRole);
  void OnClickCurRole(int32_t roleId);
};

// The guide's hints over the editor.
class PreFightGuider : public TemplateComponent {
 public:
  static constexpr int32_t kFirstRole = 3, kFirstSlot = 1, kSecondRole = 2, kSecondSlot = 2;
  static constexpr int32_t kTorviRole = 4, kTorviSlot = 4, kSaveStep = 2;
  // The guide's small step of the first drag, where the editor opens in the guide.
  static constexpr int32_t kFirstDragSmallStep = 4;
  Ref<Node> obj_moveAni;
  std::vector<Ref<Node>> guiderActionList, boxColliderList;
  bool isPlayAnimation = true;
  int32_t step = 0;

  void Init();
  // The guided heroes stand on their slots of this line-up.
  static bool HeroesPlaced(const std::vector<int32_t>& lineUp);
  void PlayGuiderAnimation(std::function<void()> callBack);
  void SetGuiderAnimationShowByStep(int32_t index, bool isTrue);
  void AddGuiderAnimation(int32_t index, int32_t atStep);
  void SetBoxColliderByStep(int32_t b);

 protected:
  void Awake() override;
};

class PreFightView : public EasyBaseView<PreFightController> {
 public:
  PreFightView() { noBackAppearEffect = true; }   // coming back plays the fast appear
  static constexpr const char* kSky = "HallSky";  // below "bundle/BigBackground/"
  static constexpr const char* kStageTemplate = "UIPrefab/PreFight/PreFight3D";
  static constexpr const char* kSaved = "阵容部署保存成功!";
  static constexpr const char* kSaveFailed = "阵容部署保存失败!";
  static constexpr const char* kChangedTitle = "阵容部署";
  static constexpr const char* kChangedText = "阵容部署已经改变，是否保存？";
  static constexpr const char* kKeepOne = "至少要保留一个角色上阵！！！";
  static constexpr const char* kNoLeague = "尚未加入家族";
  // The defence line-up opens with this function.
  static constexpr const char* kDefenceFunction = "compound";
  // The first line-up lesson's big step: the one line-up of the guide's first phase that its rows walk.
  static constexpr int32_t kGuideLineUpBigStep = 2;
  // The last big step of the guide's first phase, which leads a new player from the first battle to the tasks.
  static constexpr int32_t kGuideFirstPhaseLastBigStep = 9;
  // The guide steps at which the editor hands itself to the guide for the new hero: the bonds, then her save.
  static constexpr int32_t kTorviBigStep = 20, kTorviSmallStep = 1, kTorviSaveBigStep = 21;
  static constexpr int32_t kRelationSubGuide = 34;
  static constexpr int32_t kModelLayer = 20, kFrontSlots = 3;
  static constexpr float kIdleFade = 0.1f;

  static PreFightView* Instance();
  static PreFightGuider* GuiderIns();

  std::vector<Ptr<RoleConfig>> roleConfig;
  std::vector<Ptr<PlayerRole>> allRoleData;
  Ptr<PlayerDefaultRole> joinRoles;
  Ptr<PlayerDefendRole> defendRole;
  Outlet<Node> roleItem{*this, "roleItem"}, grid{*this, "grid"};
  Outlet<Label> fightStrongthLabel{*this, "fightStrongthLabel"};
  Outlet<Node> objNoIcon{*this, "objNoIcon"}, obj_finger{*this, "obj_finger"}, panel_guider{*this, "panel_guider"};
  Outlet<Button> button_switch{*this, "button_switch"};
  Outlet<Button> saveBtn{*this, "saveBtn"};
  Outlet<Button> luckyBtn{*this, "luckyBtn"}, petBtn{*this, "petBtn"}, magicalBtn{*this, "magicalBtn"};
  Outlet<SceneView> stageView{*this, "stageView"};
  Outlet<Node> textureBg{*this, "textureBg"};
  bool selectRole = false;
  Ref<Node> selectTrans;
  int32_t selectRoleId = 0, selectIndex = -1;
  Ref<Node> mangPrefight;
  Ref<PreFightGuider> guiderIns;
  std::vector<Vec3> fingerPosLis = {{-51, -115, 0}, {-260, -130, 0}, {-144, 20, 0}};
  int32_t oldFighting = 0, curFighting = 0;
  std::vector<Ref<PrefightRoleItem>> prefightRoleItem;
  std::vector<Ref<Node>> curRoleMol;
  std::vector<int32_t> curRoleData;
  LineUpType lineUpType = LineUpType::ATTACK;
  Ref<DragItem> movingSelect;
  Vec3 offsetPos, lastPos;
  bool isClick = false;
  bool isGuider = false, isGuiderTorvi = false;
  bool IsGuider() const { return isGuider; }
  // The guided line-up is left only by the guide's own steps.
  bool LetsLeave() const override { return !isGuider; }

  void InitView() override;
  void InitData() override;

  void GetRoleRelateData();
  void InitScrollViewData(bool isAddRole);
  void AddRoleToPos(int32_t roleId, int32_t index);
  void ModofyRoleProperty(int32_t index, Node* model);
  void SetRoleAnimationALayer(int32_t index, Node* model);
  void InitRoleInfor(int32_t index, int32_t id);
  bool RoleAlreadyAddToPos(int32_t roleId) const;
  void DoRoleChaneByPosIndex(int32_t slot, int32_t roleId);
  void UnloadCurSelectRoleFromTeam();
  void MoveSelectRoleThePutDown(int32_t slot);
  bool Changed() const;
  const std::vector<int32_t>& SavedLineUp() const;

  void OnClickSaveButton();
  void Save();
  void SaveFuncBack(bool isSave);
  void ClickBack() override;
  void ClickHome() override;
  void BackToHomeWithSave();
  void BackToHome();
  void BackToHomeWitoutN() { BackToHome(); }
  void GuiderCallbackToHome() { BackToHome(); }
  void OnClickSwitch();
  void Change();
  void DoRefresh(const Ptr<PlayerDefaultRole>& pushed);
  void OnClickLuckyButton();
  bool GetRelationResult(int32_t roleId) const;
  bool CheckRoleId(int32_t id) const;
  void MoudleGuier();
  void OnClickPet();
  void onClickMagical();
  void GoToRoleDetailInfo();
  void OnClickSaveTorvi();
  void SetFingerPosByIndex(int32_t index, bool state);

  // The stage's touches (a press on a model picks it up), from the stage view.
  void StagePress(Vec2 pixel);
  void StageMove(Vec2 pixel);
  void StageRelease(Vec2 pixel);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static Routine PlaceRole(Ref<PreFightView> self, int32_t roleId, int32_t index);
  void LoadStage();
  void SetGuiderInitData();
  void GuiderSaveFuncCallBack(bool isSave);
  void SaveWithCheck(bool later);
  Vec3 TouchAt(const Camera& cam, Vec2 pixel, float depth) const;
};
