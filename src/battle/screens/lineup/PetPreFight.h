// The pet line-up editor: the player's pets under five element tabs that open like an accordion, four slots on a
// small 3D stage with each pet's element glow, badge, name and growth, the save, the auto-summon switch, and the
// roads to the hero line-up, the collection book and the beauty panel. A pet's head dragged out of the list
// grows its model under the finger; dropped on a slot it lands there with a burst. A pet on the stage is moved to
// another slot (the two swap), dragged off (taken out) or tapped for its details.
#pragma once
#include <cstdint>
#include <set>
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
#include "engine/widgets/Sprite.h"
#include "items/rules/PetRoleData.h"
#include "ui/BaseController.h"

class PetPreFightView;

class PetPreFightController : public EasyBaseController<PetPreFightView> {
 public:
  static constexpr const char* kTemplate = "PetPreFight/Prefab_PetPreFight";
  PetPreFightController() : EasyBaseController("PetPreFightController", {.path = kTemplate}) {}
};

// The pet stage: four slots named "0" to "3", tagged "role", with colliders; a pet on a slot is its child named
// "M" and the pet's model id.
class PetPreFight3D : public TemplateComponent {
 public:
  static constexpr const char* kFxFolder = "GamePrefab/UIFxs/";
  static constexpr const char* kBurst = "zhaohuanshouzhandoushangshengguang";
  static constexpr float kBurstSeconds = 2;
  static constexpr float kElementScale = 10;
  static PetPreFight3D* Instance();
  static void SetInstance(PetPreFight3D* stage);
  // The element glow's template by element 1 to 4; empty for any other.
  static std::string ElementEffectName(int32_t element);

  Ref<Camera> camera, mainCamera, bgCamera;
  Ref<Node> parent, roleRelateTrans;
  std::vector<Ref<Node>> posTransform, addEffect, elementEffect, goChoiceEffect;
  std::vector<Ref<Sprite>> elementList;
  std::vector<Ref<Label>> growthLabelList;
  std::vector<int32_t> dictPetRoleManager;

  void InitPetRoleManager();
  void ChangePetRoleJoinPos(int32_t index, int32_t petRoleId);
  void AddRoleEffect(int32_t index);
  void AddElementEffect(int32_t index, int32_t element, const std::string& name, int32_t growth);
  void DelectElementEffect(int32_t index);
  std::pair<Ref<Node>, int32_t> GetTransfromByIndex(int32_t index) const;
  void DoMoveRoleData(int32_t selectIndex, int32_t colIndex);
  int32_t SlotAt(Vec2 pixel) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// A head cell's drag: 40 units to the left of the cell it grows the pet's model, shown after 25 held frames.
class PetHeadIDrag : public Component, public PointerReceiver {
 public:
  static constexpr float kStartUnits = 40;
  static constexpr int32_t kShowFrames = 24;
  static constexpr float kModelScale = 5;
  Ref<Camera> camera;
  Ref<Node> parent, goPetRole, loadPetEffect;
  bool isStartMove = false, startMove = false, canCreate = false;
  Ptr<PetRoleData> petRole;
  int32_t frameCount = 0;
  Vec3 offsetPos;
  bool held = false;
  Vec2 lastPixel;

  void SetPetRoleInfo(Ptr<PetRoleData> pet);
  void CancelDrag();
  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void StartMoveItem();
  void Release(Vec2 pixel);
  static Routine CreatPetRoleModel(Ref<PetHeadIDrag> self, int32_t id);
};

class PetPreFightView : public EasyBaseView<PetPreFightController> {
 public:
  PetPreFightView() { noBackAppearEffect = true; }  // coming back plays the fast appear
  static constexpr const char* kStageTemplate = "UIPrefab/PetPreFight/PetPreFight3D";
  static constexpr const char* kSaved = "阵容部署保存成功!!!";
  static constexpr const char* kSaveFailed = "阵容部署保存失败!!!";
  static constexpr const char* kAutoText = "自动出宠状态，战斗将按照灵宠排序自动出战无需选择";
  static constexpr const char* kAutoKey = "PetAutoOnStage";
  static constexpr const char* kGuiderBg = "content2_panel";  // below "bundle/BigBackground/"
  static constexpr int32_t kPetSubGuide = 16;
  static constexpr int32_t kGuideFirstSmall = 10, kGuideLastSmall = 19;
  static constexpr int32_t kGuideSlot = 1;
  static constexpr int32_t kTapFrames = 9, kTapForget = 50;
  // Where the open tab's cells hang under it (the top-left corner of the grid), and the gap before each later tab.
  static constexpr float kGridX = -100, kGridY = -30, kTabGap = 50;
  static constexpr float kPlaceDelay = 0.5f;
  static PetPreFightView* Instance();
  // The ids of the pets that came to the player in this session and were not looked at here yet; their cells
  // show the new mark, and the hall's pet button its red point while any is left.
  static std::set<int32_t>& NewPets();

  Ref<Node> goFight3D;
  Outlet<Node> goItem{*this, "goItem"}, grid{*this, "grid"}, headGrid{*this, "headGrid"};
  Outlet<Button> raiseFaceBtn{*this, "raiseFaceBtn"}, saveBtn{*this, "saveBtn"}, manualBtn{*this, "manualBtn"};
  Outlet<Button> PrefightBtn{*this, "PrefightBtn"}, AutoOnstageBtn{*this, "AutoOnstageBtn"};
  Outlet<Sprite> autoSprite{*this, "autoSprite"};
  Outlet<Node> guideBoxCollider{*this, "guideBoxCollider"};
  Outlet<SceneView> stageView{*this, "stageView"};
  std::vector<Ref<Button>> tabList;
  std::vector<Vec3> orgTabPos;
  std::vector<Ref<Label>> tabCountLableList;
  std::vector<Ptr<PetRoleData>> petData, curPetData;
  std::vector<int32_t> petJoinList;
  Ref<Node> selectTrans;
  std::vector<Ref<Node>> goItemList;
  Ref<PetHeadIDrag> movingSelect;
  int32_t curTabIndex = 0;
  std::vector<Ptr<PetRoleData>> OnStageRole;
  Vec3 _offsetPos;
  int32_t _selectIndex = -1;
  bool _selectPetRole = false, _hitPet = false;
  int32_t _hitFrame = 0;
  Ptr<PetRoleData> _hitPetRole;
  bool isAutoOnStage = false;
  bool isNewbieGuidMode = false;

  void InitView() override;
  void InitData() override;

  void SetCurPetData(int32_t index);
  void SortCurPetData();
  void InitTabPosData();
  void OnClickTab(int32_t index);
  void ResetTabListAndGridPos();
  void UpdateTabPanel(int32_t tabIndex, std::vector<Ptr<PetRoleData>> list, bool isAddRole);
  void SetTabListAndGridPos(int32_t tabIndex, int32_t headCount);
  std::string GetTabName(int32_t index) const;
  int32_t GetPetTabCount(int32_t index) const;
  void RefreshTabTitles();
  bool JudeGetCurRoleIsJoin(int32_t id, int32_t& index) const;
  void SetRedPoint();
  void OnClickItemHeadIcon(Ptr<PetRoleData> pet);
  void SetSelectEffect(int32_t petRoleId);
  void ModofyRoleProperty(int32_t index, Node* role, Vec3 petScale);
  void UnloadCurSelectRoleFromTeam(int32_t index);
  void MoveSelectRoleThePutDown(int32_t slot);
  void DropOnSlot(Ptr<PetRoleData> pet, int32_t slot);
  Ptr<PetRoleData> PetOf(int32_t id) const;
  bool Changed() const;

  void ReadAutoOnStage();
  void ShowAutoSprite();
  void OnClickAutoOnStage();
  void SetAotuIconState();
  void SetAutoOnStageToPlayerPrefs();
  void Save();
  void CallBackSavePetArray(bool b);
  void ClickBack() override;
  void ClickHome() override;
  void BackToHomeWithSave();
  void BackToHome();
  void BackToHomeWitoutN() { BackToHome(); }
  void OnClickPreFight();
  void CallBackSaveAdnGotoPrefingt(bool b);
  void GotoPrefingtPanel();
  void OnClickManual();
  void OnClickRaiseFace();
  void SetGuiderBoxCollider(bool state);
  void ContinieNewBieGuide();
  void GuideOnClickSave();
  void GuideOnClickClose() { ClickBack(); }
  void Clear3DScene();

  void StagePress(Vec2 pixel);
  void StageMove(Vec2 pixel);
  void StageRelease(Vec2 pixel);

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static Routine ShowPanel(Ref<PetPreFightView> self, int32_t tabIndex, std::vector<Ptr<PetRoleData>> list,
                           bool isAddRole);
  static Routine PetRolePos(Ref<PetPreFightView> self, Ptr<PetRoleData> petRole, int32_t index);
  static Routine DoRoleChaneByPosIndex(Ref<PetPreFightView> self, Ptr<PetRoleData> pet, int32_t index);
  void LoadStage();
  void SendSave(Callback<bool> reply);
  std::string AutoKey() const;
};
