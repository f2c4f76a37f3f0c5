/*
 * Brings a battle scene from its first frame to the start of the fight, and takes it down again.
 * SceneStart is the main path: it fits the cameras, lets Init build the driver and teams and open
 * the battle screen, ends the loading screen, and then has InitTalk choose between guide, dialogue
 * and plain entrance. The driver kept in l links these steps, so Init must run before anything
 * that starts an entrance. Because the scene can vanish during a wait, SceneStart tests its
 * reference after each one. Update refits the cameras when the screen size changes.
 */
#include "battle/engine/ScenceInit.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveDrivers.h"
#include "battle/engine/LiveStage.h"
#include "battle/engine/runners/Runner.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/StageRecords.h"
#include "resources/LoadingManager.h"
#include "ui/UIManager.h"

namespace {
// Zero-based indexes into battlePoss, so a scene needs at least three stands for a boss fight.
constexpr size_t kPvpStand = 1, kBossStand = 2;
constexpr float kPvpRigYaw = -41;
constexpr int32_t kGuideGateA = 4, kGuideGateB = 10;
// Big steps of the guide, entered at small step 0: gate 4 leads to (17, 0) and gate 10 to (19, 0).
constexpr int32_t kGuideStepAfterA = 17, kGuideStepAfterB = 19;

Ptr<GateTalkInfo> FirstTalk(int32_t gateId, int32_t wave) {
  for (const auto& t : XmlSysConfig::GateTalkInfo())
    if (t && t->gateId == gateId && t->waveId == wave) return t;
  return nullptr;
}

// Only the first attacker of the first enemy line-up decides; a boss further back or in a later
// wave does not count.
bool FirstEnemyIsBoss(const BattlePosInfo* info) {
  if (!info || info->right.empty() || !info->right[0] || info->right[0]->attackers.empty()) return false;
  const auto& a = info->right[0]->attackers[0];
  return a && a->roleInfo && a->roleInfo->npcType == 1;
}

// Moves the team rig and the camera rig to the same stand, so that they stay aligned. When the
// stand is missing, both keep their places.
void PlaceRigs(size_t stand, bool turnCamera) {
  auto* pos = ScenePosField::Ins();
  if (!pos) return;
  if (stand >= pos->battlePoss.size() || !pos->battlePoss[stand]) {
    Log::e("battle scene has no stand " + std::to_string(stand));
    return;
  }
  const Vec3 p = pos->battlePoss[stand]->position();
  if (pos->teamPoss) pos->teamPoss->SetPosition(p);
  if (pos->cameras) {
    pos->cameras->SetPosition(p);
    if (turnCamera) pos->cameras->SetEulerAngles(Vec3(0, kPvpRigYaw, 0));
  }
}

Camera* MainCamera() {
  Node* n = MainCameraNode();
  return n ? n->GetComponent<Camera>() : nullptr;
}
}  // namespace

int32_t ScenceInit::SceneBGM(const std::string& id) {
  static const std::map<std::string, int32_t> kMusic = {{"1", 1}, {"2", 2}, {"3", 2}, {"4", 3}, {"5", 2},
                                                        {"6", 4}, {"7", 5}, {"8", 4}, {"9", 1}, {"10", 7}};
  // An id outside the table plays music 1.
  auto it = kMusic.find(id);
  return it == kMusic.end() ? 1 : it->second;
}

void ScenceInit::Start() { StartRoutine(SceneStart(this)); }

// Static, with a counted reference instead of this, so the routine can notice that the component
// was destroyed while it waited.
Routine ScenceInit::SceneStart(Ref<ScenceInit> self) {
  // The rolling notice and the players' horn messages run over the battle too (each starts once per process).
  if (UIManager* ui = UIManager::instance()) {
    ui->ShowRollNotice();
    ui->ShowUserSpeak();
  }
  if (!instance) instance = self.get();
  LiveStage::InstallFor(*self);
  co_await NextFrame();
  if (!self) co_return;
  self->FitCameras();
  // Read after FitCameras, so the stored default is the field of view fitted to this screen and
  // not the one the scene was saved with.
  if (Camera* cam = MainCamera()) DEFAULT_MAIN_CAMERA_FOV = cam->fieldOfView;
  if (self->hpBarPanel && self->uiRoot) self->hpBarPanel->SetLocalScale(self->uiRoot->localScale());
  co_await self->Init();
  if (!self) co_return;
  auto& loading = LoadingManager::instance();
  loading.XMove(0.8f);
  auto talk = FirstTalk(BattleInstance::instance().CURR_BATTLE_GATEID, 1);
  loading.XMove(0.9f);
  // The camera takes its spot before the loading screen goes: no frame shows the ground from the camera that the
  // ground's layout left, and an arena entrance starts its fly-in from the spot it must end at.
  self->PlaceMainCamera();
  co_await loading.FinishLoading(self.get());
  if (!self) co_return;
  co_await self->InitTalk(talk);
  if (!self) co_return;
  co_await self->InitCamera();
}

void ScenceInit::Update() {
  // fittedFor_ stays zero until SceneStart has made the first fit, which keeps this from running
  // ahead of it.
  if (fittedFor_.x <= 0 || GameTool::ScreenSize() == fittedFor_) return;
  // The window took another size: the viewports and fields follow its new shape.
  GameTool::ResetNormalCamera(UiRoot::kDesignWidth, UiRoot::kDesignHeight);
  FitCameras();
  if (Camera* cam = MainCamera()) DEFAULT_MAIN_CAMERA_FOV = cam->fieldOfView;
}

void ScenceInit::FitCameras() {
  fittedFor_ = GameTool::ScreenSize();
  // A scene without close-up cameras still gets its main camera fitted.
  CloseCamera* cc = closeCamera ? closeCamera->GetComponent<CloseCamera>() : nullptr;
  if (!cc) Log::e("battle scene has no close-up cameras");
  if (cc) GameTool::SetCarmeraX(cc->closeCamera.get(), true, 60);
  GameTool::SetCarmeraX(MainCamera(), true, 25);
  if (cc) {
    GameTool::SetCarmeraX(cc->summonCamera.get(), false, 25);
    GameTool::SetCarmeraX(cc->summonBgCamera.get(), false, 25);
  }
}

// Each call creates a new node and driver, so it is called once per scene, by Init; later code
// uses l.
Live& ScenceInit::GetLive() {
  Ref<Node> n = Node::Create("Live");
  return AddDriverFor(*n, BattleInstance::instance().BATTLE_TYPE());
}

void ScenceInit::PlayBattleBGM() {
  const int32_t n = SceneBGM(BattleInstance::instance().BATTLE_SCENE_ID);
  Singleton::EnsureCreated().PlayBGM("SceneBGM/Scene_" + std::to_string(n), true);
}

Routine ScenceInit::Init() {
  PlayBattleBGM();
  Live& live = GetLive();
  // Stored before the first wait, so that the entrance and the tear-down can reach the driver.
  l = live;
  co_await EndOfFrame();
  auto info = BattleInstance::PosInfo();
  live.currPosInfo = info;
  if (live.IsBoss()) PlaceRigs(kBossStand, false);
  // Tested before PVP, so the guide's first battle uses the boss stand and leaves the camera
  // unturned, whatever the battle type.
  if (BattleGuide::IsStep(0, 0))
    PlaceRigs(kBossStand, false);
  else if (BattleInstance::IsPVP())
    PlaceRigs(kPvpStand, true);
  // The battle screen opens only after this, when the teams it shows exist.
  co_await live.CreatTeams(info);
  auto& loading = LoadingManager::instance();
  loading.XMove(0.3f);
  BattleScreens::OpenHud(live);
  loading.XMove(0.6f);
}

// True means that the entrance has been started here and InitTalk must not start another. False
// leaves the ordinary opening to InitTalk.
bool ScenceInit::Guider() {
  auto& bi = BattleInstance::instance();
  if (bi.BATTLE_TYPE() == RoleExecuteType::TEST) return false;
  if (BattleGuide::IsStep(0, 0)) {
    if (UserInstance::HasInstance()) UserInstance::instance().battleSpeed = 1;
    if (auto hud = BattleScreens::hud) hud->ButtonShow(false);
    isGrider = true;
    ShowDialogue();
    return true;
  }
  if (BattleGuide::IsStep(16, 5)) {
    if (!BattleGuide::Open()) return false;  // an overlay that did not open holds nothing: the battle begins
    // Nothing follows this entrance: BeginBattle is not called from here, because the open guide
    // overlay holds the fight.
    StartEntrance(nullptr);
    return true;
  }
  // Only campaign gates move the guide on; another battle type may carry a gate id left from an earlier fight.
  const int32_t gate = bi.CURR_BATTLE_GATEID;
  const int32_t mode = UserInstance::HasInstance() ? UserInstance::instance().CURR_MODEL : 0;
  // A gate already won with a star, or a mode other than 0, leaves the guide where it is.
  if (bi.BATTLE_TYPE() != RoleExecuteType::PVE_WAR || mode != 0 || BattleStars::FindGateStar(gate) >= 1) return false;
  if (gate != kGuideGateA && gate != kGuideGateB) return false;
  // A player who finished or skipped the guide is not led through these fights again.
  if (BattleGuide::Finished()) return false;
  BattleGuide::MoveTo(gate == kGuideGateA ? kGuideStepAfterA : kGuideStepAfterB, 0);
  if (!BattleGuide::Open()) return false;
  StartEntrance(nullptr);
  return true;
}

void ScenceInit::StartEntrance(std::function<void()> then) {
  // Without a driver nothing happens, and then is never called.
  if (l) l->GoInStage(std::move(then));
}

Routine ScenceInit::InitTalk(Ptr<GateTalkInfo> ati) {
  if (Guider()) {
    co_await NextFrame();
    co_return;
  }
  auto& bi = BattleInstance::instance();
  // The talk is only tested for being there; ShowDialogue opens the dialogue by wave number. Arena
  // fights and gates that already have a star go straight to the entrance.
  if (bi.BATTLE_TYPE() != RoleExecuteType::TEST && BattleStars::FindGateStar(bi.CURR_BATTLE_GATEID) < 1 && ati &&
      !BattleInstance::IsPVP() && bi.CURR_BATTLE_MODEL <= 0) {
    ShowDialogue();
    co_await NextFrame();
    co_return;
  }
  Ref<Live> live = l;
  StartEntrance([live] {
    if (live) live->BeginBattle();
  });
  co_await NextFrame();
}

void ScenceInit::ShowDialogue() {
  Ref<ScenceInit> self = this;
  StartEntrance([self] {
    if (!self || !self->l) return;
    // Holds the battle while the dialogue is open. The closing callback begins the fight and
    // brings the head bars back; with no dialogue screen plugged in, it runs at once.
    self->l->isOver = true;
    auto over = [self] {
      if (!self || !self->l) return;
      if (self->isGrider) self->l->isOver = true;
      self->l->BeginBattle();
      self->ShowHpBarPanel(true);
    };
    if (BattleScreens::slots.openDialogue)
      BattleScreens::slots.openDialogue(1, false, over);
    else
      over();
  });
  // Hides the head bars from the start of the entrance until the dialogue closes.
  ShowHpBarPanel(false);
}

void ScenceInit::PlaceMainCamera() {
  const bool boss = FirstEnemyIsBoss(BattleInstance::PosInfo().get());
  // A missing line-up counts as no boss and gives carmerPos1. If the chosen spot is not set, the
  // camera stays where it is.
  currCamerPos = boss ? carmerPos2 : carmerPos1;
  if (Node* cam = MainCameraNode(); cam && currCamerPos) {
    cam->SetPosition(currCamerPos->position());
    cam->SetRotation(currCamerPos->rotation());
  }
}

Routine ScenceInit::InitCamera() {
  // SceneStart has already done this behind the loading screen; doing it again puts the camera on
  // the same spot once the opening has been chosen.
  PlaceMainCamera();
  co_await EndOfFrame();
}

void ScenceInit::ClearLiveDataAndReleaseMem() {
  if (!l) return;
  for (auto& t : l->teams) {
    if (!t) continue;
    for (auto& c : t->charactors)
      if (c) {
        // The listener is destroyed on its own, apart from the fighter's node. Fighters go first,
        // then their team, and the driver last, since its list is being walked.
        if (c->eventListener) ::Destroy(c->eventListener.get());
        ::Destroy(&c->node());
      }
    ::Destroy(&t->node());
  }
  ::Destroy(&l->node());
}

void ScenceInit::SetSpeedLine(bool f) {
  if (speedLine) speedLine->SetActive(f);
}

void ScenceInit::MountHpBarPanel(Node& uiRoot) {
  if (!hpBarPanel) return;
  // The head bars are widgets: they draw in the UI tree of the battle's ground, over it and under the screens.
  hpBarPanel->SetParent(&uiRoot, false);
  // Position and scale are reset after the move, which replaces the scale SceneStart copied from
  // uiRoot.
  hpBarPanel->SetLocalPosition(Vec3::Zero());
  hpBarPanel->SetLocalScale(Vec3::One());
  hpBarPanel->GetOrAddComponent<Panel>().SetDepth(kHpBarPanelDepth);
}

void ScenceInit::ShowHpBarPanel(bool show) {
  if (hpBarPanel) hpBarPanel->SetActive(show);
}

void ScenceInit::OnDestroy() {
  if (groundView) ::Destroy(groundView.get());
  // Once mounted in the UI tree, the panel no longer goes with this node and has to be destroyed
  // here; while still a child, it is left to its parent.
  if (hpBarPanel && !hpBarPanel->IsChildOf(node())) ::Destroy(hpBarPanel.get());
  // Cleared only by its owner, so a set-up that never became the instance does not wipe out the
  // one in use.
  if (instance == this) instance = nullptr;
  LiveStage::Uninstall(*this);
}
