// Life in the house scene: the house events (garbage to sweep, furniture to repair) as floating markers at the
// house's five spots, the mailbox and its light, and the money tree beside the house with its state effect and the
// watering drop. One manager a house scene, reached through `Ins()`; the home screen hands it the events and tree
// replies and the taps on its objects.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class Award;
struct LoadedAsset;
class Billboard;
class DollHouseEventInfo;
class DollHouseInviteInfo;
class DollHouseRedPointInfo;
class DollHouseTreeInfo;
class TinyDollHouseTreeInfo;

// One event's marker: it bobs, faces the camera and, once its event is done, shows its bubble and fades away.
class SweepGameObject : public Component {
 public:
  float destroyDelay = 2.5f;
  static constexpr float kAfterBubble = 0.4f, kFadeStep = 0.02f;
  Ref<Node> paopaoObj;
  Ref<Billboard> mr;
  bool isChangeAlpha = false;

  void StartDestroy();

 protected:
  void LateUpdate() override;

 private:
  Routine Removal();
};

// The house's five spots for event markers.
class MangerPos : public Component {
 public:
  static MangerPos* Ins();
  std::vector<Ref<Node>> spots;
  std::map<int, int> posKey;
  // The spot transform for the event at `index` of the reply; null past the spots.
  Node* SpotFor(int index) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

class SweepManager : public Component {
 public:
  static SweepManager* Ins();

  static constexpr const char* kGarbageMarker = "Doll/Fxs/Sweep_Garbage.prefab";
  static constexpr const char* kRepairMarker = "Doll/Fxs/Sweep_Repair.prefab";
  static constexpr const char* kTreeModel = "Doll/OtherModel/Tree_";
  static constexpr const char* kEffects = "Doll/Fxs/";
  static constexpr const char* kExt = ".prefab";
  static constexpr float kMarkerScale = 2.3f, kBobSeconds = 1.2f, kBobHeight = 0.2f;
  static constexpr float kDropScale = 0.58f, kWaterSeconds = 2;
  static constexpr const char* kRepairTitle = "提示";
  static constexpr const char* kRepairText = "维修需要邀请朋友帮助,和朋友一起获得高额奖励友情勋章X10";
  static constexpr const char* kInvite = "邀请";
  static constexpr const char* kCancel = "取消";
  static constexpr const char* kNoHelpsLeft = "今日帮助次数已用完...";
  static constexpr const char* kWatered = "浇水成功.....";
  static constexpr const char* kSkipTitle = "减免时间";
  static constexpr const char* kSkipOk = "确定";
  static constexpr const char* kSkipCancel = "取消";
  static constexpr const char* kSkipDone = "减免CD时间成功,可以收获摇钱树!!!";
  static constexpr const char* kNoDiamonds = "你的钻石不足，去充点小钱吧?";
  static constexpr const char* kNoDiamondsFallback = "钻石不足";

  // The marker templates: 0 garbage, 1 repair.
  std::vector<Ptr<LoadedAsset>> effectList;
  Ref<Node> emailEffect;
  bool isCleaning = false;
  std::vector<Ptr<Award>> award;
  Ptr<DollHouseInviteInfo> dTimes;
  Ptr<DollHouseRedPointInfo> drp;
  Ref<Node> Tree;
  Ref<Node> mailbox;
  std::vector<Ref<Node>> objList;
  Ptr<DollHouseTreeInfo> dhTreeInfo, old_dhTreeInfo;
  Ptr<Award> wateAward;
  std::vector<Ptr<TinyDollHouseTreeInfo>> previeList;
  std::vector<Ptr<DollHouseEventInfo>> dei;
  Ref<SweepGameObject> tmpSm;
  Ref<Node> waterQuad;

  // Where the tree stands by house type, and each model's scale and drop height.
  static Vec3 TreePos(int32_t houseType);
  static float TreeScale(int32_t modelId);
  static float WaterHeight(int32_t modelId);

  // What the home hands over: the events reply, the tree reply, a tap on a scene object.
  void GetEventCallBack(std::vector<Ptr<DollHouseEventInfo>> events, Ptr<DollHouseInviteInfo> invite,
                        Ptr<DollHouseRedPointInfo> redPoint);
  void RequestTreeCallBack(Ptr<DollHouseTreeInfo> tree, std::vector<Ptr<TinyDollHouseTreeInfo>> trees);
  // The tapped object of a tag "Sweep", "Tree", "Water" or "Email"; whether it was the manager's.
  bool OnSceneTap(Node& hit);
  // The help log was read: the mailbox's light goes out until the next events reply lights it.
  void ReadLog();
  void SetSweepObjListVisible(bool visible);
  void CleanAward();
  void UpdateTreeState();
  void GoToTreeView();
  // The watering of the shown house's tree (the tap on the drop).
  void RequestWatering();
  // The home's get-coins button: the harvest's wait skipped for diamonds, on the own house only.
  void SkipHarvestWait();
  // The marker list of a reply, each event with its index.
  void CreateSweepDetails(const Ptr<DollHouseEventInfo>& event, int index);

  // The shown house's owner, and whether it is the player's own; set by the home.
  static inline std::function<int64_t()> shownPlayer;
  static inline std::function<bool()> ownHouse;
  // The invitation mode of the friend panel for an event; the tree's level-up reveal (old and new record);
  // the help counter's text and the home's red points, on the home screen.
  static inline std::function<void(int64_t eventId)> inviteFriends;
  // Opens the help log (the mailbox of the own house).
  static inline std::function<void()> openLog;
  static inline std::function<void(Ptr<DollHouseTreeInfo> before, Ptr<DollHouseTreeInfo> after)> treeReveal;
  static inline std::function<void(const std::string& text)> helpCounter;
  static inline std::function<void()> redrawRedPoints;
  // Whether the home guide runs (events are then not shown).
  static inline std::function<bool()> guideRunning;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void DrawHelpCount();
  void HandleEvent(const Ptr<DollHouseEventInfo>& event, SweepGameObject& marker);
  void AfterHandle(std::vector<Ptr<Award>> awards);
  void AfterWatering(Ptr<DollHouseTreeInfo> tree, Ptr<Award> got);
  Routine LoadMarkers(std::vector<Ptr<DollHouseEventInfo>> events);
  Routine BuildTree();
  // The mailbox's model arrives after the scene: once it is there, it takes taps.
  Routine ArmMailbox();
  Routine AddWaterEffect(std::string name);
  Routine WaterLater(bool own);
  int treeBuild_ = 0;
};
