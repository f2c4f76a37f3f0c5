/*
 * Runs the camera shots of skills, the boss's entrance and death, and the victory. A shot object
 * holds its combatants, and its Closeup1 and Closeup2 steps find the scene's CloseCamera and have
 * it place, aim and turn the close-up camera. Showing a shot switches the main camera off and
 * hides the overlay and head bars; UnPlay reverses that and must end the shot. The boss's entrance
 * flies a camera of its own and the victory moves the main one. Combatants, cameras and nodes are
 * tested at each step because they may vanish between steps.
 */
#include "battle/actors/closeup/CloseCamera.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/RenderItem.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Widget.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "ui/UIManager.h"

namespace {
constexpr float kTurnUpdatesPerSecond = 700;
constexpr float kRiseSeconds = 0.5f;
constexpr float kBossFramesPerSecond = 30;
constexpr float kSuspendAfterFrame = 0.1f;
// The turning shots at the caster's look point stand this far (at the model height the shots are made for): nearer,
// the turn passes a model's top corners above the narrowest fitted field and cuts off the hero's head.
constexpr float kTurningInDistance = 0.75f;

// Switching on also activates the node, since an enabled camera on an inactive node shows nothing.
// Switching off leaves the node active.
void ShowCamera(Camera* cam, bool on) {
  if (!cam) return;
  if (on) cam->node().SetActive(true);
  cam->SetEnabled(on);
}

// The panel that fades the whole screen stack. The stack's node carries none of its own, so the first shot that
// fades the overlay out gives it one; the screens' own panels draw inside it as before.
Panel* ScreenRootPanel(bool create) {
  Ref<Node> root = UIManager::getGameObject();
  if (!root) return nullptr;
  return create ? &root->GetOrAddComponent<Panel>() : root->GetComponent<Panel>();
}

void SetScreenAlpha(float alpha) {
  // Full opacity does not create a panel: without one nothing has been faded.
  if (Panel* p = ScreenRootPanel(alpha < 1)) p->SetAlpha(alpha);
}

void HideTopScreenView() {
  if (auto top = UIManager::getCurrUIController())
    if (BaseView* v = top->GetView()) v->node().SetActive(false);
}

// A combatant without a look anchor is looked at where it stands.
Vec3 LookPoint(const Charactor& c) { return c.closeLookPos ? c.closeLookPos->position() : c.Position(); }

Vec3 Raised(Vec3 p, float dy) { return Vec3(p.x, p.y + dy, p.z); }

CloseCamera* Cam() { return CloseCamera::Scene(); }
}  // namespace

void BattleLayers::SetLayer(Node& node, int layer) {
  node.Walk([layer](Node& n) {
    for (const auto& c : n.components())
      if (dynamic_cast<Renderer3DItem*>(c.get())) {
        n.layer = layer;
        // Leaves only the visit to this node; the walk goes on to the others. Nodes without a 3D
        // renderer keep their layer.
        return;
      }
  });
}

// ---- CloseCamera

CloseCamera* CloseCamera::Scene() {
  ScenceInit* init = ScenceInit::instance;
  return init && init->closeCamera ? init->closeCamera->GetComponent<CloseCamera>() : nullptr;
}

// The factor that fits a shot to the model's size: a model twice kShotModelHeight gives 2, so a
// distance of 0.5 becomes 1. An unknown height gives 1.
float CloseCamera::Reach(const Charactor& chara) {
  const float height = chara.ModelHeight();
  return height > 0 ? height / kShotModelHeight : 1.0f;
}

void CloseCamera::Awake() { BindCameras(); }

void CloseCamera::BindCameras() {
  auto take = [this](Ref<Camera>& field, const char* name) {
    // A camera that is already set is kept; only empty fields are searched for by name.
    if (field) return;
    if (Node* n = node().FindDeep(name)) field = n->GetComponent<Camera>();
  };
  take(closeCamera, "CloseUpCamera");
  take(mainCamera, "mainCamera");
  take(bossCloseup, "bossCloseCamera");
  take(summonCamera, "summonCamera");
  take(summonBgCamera, "summonBgCamera");
  // The close-up view leaves out the combatants that a shot hides.
  if (closeCamera) closeCamera->cullingMask &= ~LayerBit(BattleLayers::kFx);
}

void CloseCamera::ShowHideUI(bool isShow) {
  SetScreenAlpha(isShow ? 1.0f : 0.0f);
  ScenceInit* init = ScenceInit::instance;
  if (!init || !init->hpBarPanel) return;
  // Showing the interface again must not bring back head bars that the HUD has switched off.
  // Without a HUD they count as switched on.
  const bool showHp = BattleScreens::hud ? BattleScreens::hud->ShowHp() : true;
  Log::i(std::string("ShowHideUI:") + (showHp ? "True" : "False"));
  init->hpBarPanel->SetActive(isShow && showHp);
}

// Places the camera relative to `t`: `dis` along its local z axis and `height` up, then swung by
// `from` around the vertical through `t`. Being a child of `t` is only a means to set the offset;
// the last step hands the camera back with its world place kept, so it does not follow `t` when
// that moves.
void CloseCamera::Init(Node& t, float from, float height, float dis) {
  if (!closeCamera) return;
  Node& cam = closeCamera->node();
  cam.SetParent(&t, false);
  cam.SetLocalRotation(Quat());
  cam.SetLocalPosition(Vec3(0, height, dis));
  cam.RotateAround(t.position(), Vec3::Up(), from);
  cam.SetParent(&node(), true);
}

void CloseCamera::ShowClose() {
  // The close-up camera goes on before the main one goes off, so there is no moment with neither
  // enabled.
  ShowCamera(closeCamera.get(), true);
  ShowCamera(mainCamera.get(), false);
}

// The tween serves only as a clock: its value is ignored and each update turns the camera by a
// fixed step. From 140 to 0 in 2 seconds the step is 140 / 1400 = 0.1, so the angle covered
// depends on how many updates run. Equal ends give a step of 0 and a still camera.
void CloseCamera::Turn(Ref<Node> center, float from, float to, float time) {
  // Also keeps the division below from a zero time.
  if (time <= 0) return;
  const float step = (from - to) / (time * kTurnUpdatesPerSecond);
  Ref<Camera> cam = closeCamera;
  Tweens::To(from, to, time, Callback<float>(this, [cam, center, step](float) {
               // The references are tested on each update because the camera or the combatant may
               // be destroyed while the tween runs.
               if (cam && center) cam->node().RotateAround(center->position(), Vec3::Up(), step);
             }));
}

void CloseCamera::Play(Charactor& chara, float from, float to, float time, float dis) {
  ShowHideUI(false);
  const float height = chara.closeLookPos ? chara.closeLookPos->localPosition().y : 0;
  // This overload scales `dis` to the model; the other two take their distance as given, so their
  // callers fit it beforehand.
  Init(chara.node(), from, height, dis * Reach(chara));
  // Aiming has to wait until Init has placed the camera, as the direction depends on where it
  // stands.
  if (closeCamera) closeCamera->node().LookAt(LookPoint(chara));
  ShowClose();
  Turn(chara.GetNode(), from, to, time);
}

void CloseCamera::Play(Node& t, Vec3 lookPos, float from, float height, float dis) {
  Init(t, from, height, dis);
  ShowClose();
  if (closeCamera) closeCamera->node().LookAt(lookPos);
  ShowHideUI(false);
}

// Aims once at `lookPos` and then circles `t`, so the two need not be the same point. Init still
// starts from the angle `from`.
void CloseCamera::Play(Vec3 lookPos, Node& t, float from, float to, float time, float height, float dis) {
  Init(t, from, height, dis);
  if (closeCamera) closeCamera->node().LookAt(lookPos);
  ShowClose();
  Turn(Ref<Node>(&t), from, to, time);
  ShowHideUI(false);
}

void CloseCamera::UnPlay() {
  if (closeCamera) {
    // Brings the camera home in case it hangs elsewhere, before its node is switched off.
    closeCamera->node().SetParent(&node(), true);
    closeCamera->SetEnabled(false);
    closeCamera->node().SetActive(false);
  }
  if (bossCloseup) bossCloseup->node().SetActive(false);
  // The main camera returns only after both close-up cameras are off, and the interface last.
  ShowCamera(mainCamera.get(), true);
  if (ScenceInit::instance) ScenceInit::instance->SetSpeedLine(false);
  ShowHideUI(true);
}

// ---- the shared steps

void CloseupBase::CloseupForBefore(Charactor& chara) {
  // Both angles are 0, so this is a still shot from the front of the caster.
  if (CloseCamera* cc = Cam()) cc->Play(chara, 0, 0, 2, 0.5f);
  SetSuspend();
}

void CloseupBase::SetSuspend() {
  if (BattleScreens::hud) BattleScreens::hud->ClearPasue();
}

// Picks the focus anchor by comparing the caster's side with the target's. A left caster aiming at
// its own side gets the left point and one aiming at the enemy the right; a right caster aiming at
// the enemy gets the left. Another target kind, or a scene without points, gives null, which the
// callers must handle.
Node* CloseupBase::GetPos(const Charactor& chara, const SkillConst& sc) {
  ScenePosField* pos = ScenePosField::Ins();
  if (!pos) return nullptr;
  const bool ownSide = sc.target == SkillConst::TARGET_OWN;
  if (sc.target != SkillConst::TARGET_OWN && sc.target != SkillConst::TARGET_ENEMY) return nullptr;
  const bool leftPoint = chara.isLeft == ownSide;
  return leftPoint ? pos->leftSkillPos.get() : pos->rightSkillPos.get();
}

void CloseupBase::Rise(float jumpHeight, float delay) {
  CloseCamera* cc = Cam();
  if (!cc || !cc->closeCamera) return;
  // The height is relative to where the camera stands, so the shot must have been placed first. A
  // delay of 0.5 ends the rise 1 second after the call.
  Tweens::MoveY(cc->closeCamera->node(), jumpHeight, kRiseSeconds).SetRelative().SetDelay(delay);
}

namespace {
// The second phase of the first and twelfth shots: still at the focus anchor, looking at it from above.
void StillAtAnchor(Charactor& chara, const SkillConst* sc) {
  CloseCamera* cc = Cam();
  Node* anchor = sc ? CloseupBase::GetPos(chara, *sc) : nullptr;
  // Without an anchor the view is left as the first phase set it.
  if (!cc || !anchor) return;
  cc->Play(*anchor, Raised(anchor->position(), 0.5f), 0, 0.7f, 1.6f);
}

// The second phase of the fourth and ninth shots: over the caster's shoulder toward the focus anchor.
void OverShoulder(Charactor& chara, const SkillConst* sc, float jumpHeight) {
  CloseCamera* cc = Cam();
  if (!cc) return;
  Node* anchor = sc ? CloseupBase::GetPos(chara, *sc) : nullptr;
  // A skill without an anchor turns the view to the caster instead of dropping the shot.
  const Vec3 look = anchor ? anchor->position() : LookPoint(chara);
  cc->Play(chara.node(), Raised(look, jumpHeight), 140, chara.Position().y + CloseupBase::Fit(chara, 0.5f),
           CloseupBase::Fit(chara, 0.6f));
}
}  // namespace

// ---- skill shots

CloseupL1::CloseupL1(Charactor& c, Ptr<SkillConst> s) : chara(&c), sc(std::move(s)) {}
void CloseupL1::Closeup1() {
  if (chara) CloseupForBefore(*chara);
}
void CloseupL1::Closeup2() {
  if (chara) StillAtAnchor(*chara, sc.get());
}

CloseupL2::CloseupL2(Charactor& c, Charactor& d) : chara(&c), defent(&d) {}
void CloseupL2::Closeup1() {
  if (chara) CloseupForBefore(*chara);
}
void CloseupL2::Closeup2() {
  // The target may be gone by the second phase; the first shot then simply stays.
  if (CloseCamera* cc = Cam(); cc && defent) cc->Play(*defent, 0, 0, 2, 0.5f);
}

CloseupL3::CloseupL3(Charactor& c) : chara(&c) { closeup2Time = 1.5f; }
void CloseupL3::Closeup1() {
  if (CloseCamera* cc = Cam(); cc && chara) {
    const Vec3 p = chara->Position();
    const float lift = Fit(*chara, 0.35f);
    // Camera and look point use the same lift, which keeps the view level at a low height.
    cc->Play(chara->node(), Raised(p, lift), 0, p.y + lift, Fit(*chara, 0.9f));
  }
  SetSuspend();
}

CloseupL4::CloseupL4(Charactor& c, Ptr<SkillConst> s) : chara(&c), sc(std::move(s)) {}
void CloseupL4::Closeup1() {
  if (!chara) return;
  CloseupForBefore(*chara);
  // The rise moves the camera that the line above has just placed, so the order matters.
  Rise(Fit(*chara, jumpHeight), 0.5f);
}
void CloseupL4::Closeup2() {
  if (chara) OverShoulder(*chara, sc.get(), jumpHeight);
}

CloseupL5::CloseupL5(Charactor& c) : chara(&c) {}
void CloseupL5::Closeup1() {
  if (!chara) return;
  CloseupForBefore(*chara);
  Rise(Fit(*chara, jumpHeight), 0.5f);
}
void CloseupL5::Closeup2() {
  CloseCamera* cc = Cam();
  if (!cc || !chara) return;
  const Vec3 look = LookPoint(*chara);
  const float lift = Fit(*chara, jumpHeight);
  // The camera stands slightly higher than the raised look point, so it looks a little downward.
  cc->Play(chara->node(), Raised(look, lift), 150, look.y + lift + Fit(*chara, 0.1f), Fit(*chara, 1));
}

CloseupL6::CloseupL6(Charactor& c) : chara(&c) { closeup2Time = 1.2f; }
void CloseupL6::Closeup1() {
  if (CloseCamera* cc = Cam(); cc && chara) cc->Play(*chara, 20, 0, 2, kTurningInDistance);
  SetSuspend();
}
void CloseupL6::Closeup2() {
  if (CloseCamera* cc = Cam(); cc && chara) {
    const float lift = Fit(*chara, 0.2f);
    cc->Play(chara->node(), Raised(LookPoint(*chara), lift), 135, lift, Fit(*chara, 0.7f));
  }
}

// Takes its second phase from the fourth shot; only the later rise and the shorter second phase
// differ.
CloseupL9::CloseupL9(Charactor& c, Ptr<SkillConst> s) : CloseupL4(c, std::move(s)) { closeup2Time = 0.5f; }
void CloseupL9::Closeup1() {
  if (!chara) return;
  CloseupForBefore(*chara);
  Rise(Fit(*chara, jumpHeight), 1.1f);
}

CloseupL10::CloseupL10(Charactor& c, Charactor& d) : chara(&c), defent(&d) {}
void CloseupL10::Closeup1() {
  if (chara) CloseupForBefore(*chara);
}
void CloseupL10::Closeup2() {
  // Sweeps from -30 towards 220 around the target: a step of -250 / 1400, about -0.18, on each
  // update.
  if (CloseCamera* cc = Cam(); cc && defent) cc->Play(*defent, -30, 220, 2, 0.8f);
}

// Derives from the fourth shot for its fields only, as both phases are replaced.
CloseupL11::CloseupL11(Charactor& c, Ptr<SkillConst> s) : CloseupL4(c, std::move(s)) { closeup2Time = 0.5f; }
void CloseupL11::Closeup1() {
  if (chara) CloseupForBefore(*chara);
}
void CloseupL11::Closeup2() {
  if (CloseCamera* cc = Cam(); cc && chara) cc->Play(*chara, 140, 0, 2, kTurningInDistance);
}

CloseupL12::CloseupL12(Charactor& c, Ptr<SkillConst> s) : CloseupL1(c, std::move(s)) { closeup2Time = 0.5f; }
// Shows no first shot, so the view stays as it was until the second phase inherited from the first
// shot.
void CloseupL12::Closeup1() { SetSuspend(); }

// Returns null for a type without a skill shot, which includes 7 and 8, the boss's shots, and for
// types 2 and 10 when there is no first target to look at. The caller has to test the result.
std::shared_ptr<CloseupBase> MakeSkillCloseup(int featureType, Charactor& caster, Ptr<SkillConst> sc,
                                              Charactor* firstTarget) {
  switch (featureType) {
    case 1:
      return std::make_shared<CloseupL1>(caster, sc);
    case 2:
      return firstTarget ? std::make_shared<CloseupL2>(caster, *firstTarget) : nullptr;
    case 3:
      return std::make_shared<CloseupL3>(caster);
    case 4:
      return std::make_shared<CloseupL4>(caster, sc);
    case 5:
      return std::make_shared<CloseupL5>(caster);
    case 6:
      return std::make_shared<CloseupL6>(caster);
    case 9:
      return std::make_shared<CloseupL9>(caster, sc);
    case 10:
      return firstTarget ? std::make_shared<CloseupL10>(caster, *firstTarget) : nullptr;
    case 11:
      return std::make_shared<CloseupL11>(caster, sc);
    case 12:
      return std::make_shared<CloseupL12>(caster, sc);
    default:
      return nullptr;
  }
}

// ---- the boss's death

CloseupL7::CloseupL7(Charactor& c) : chara(&c) {}

void CloseupL7::Closeup1() {
  CloseCamera* cc = Cam();
  if (!chara || !cc) return;
  const Vec3 p = chara->closeLookPos2 ? chara->closeLookPos2->position() : LookPoint(*chara);
  // From 20 to 1000 in 4 seconds is a step of -980 / 2800 = -0.35 on each update, a long circle
  // around the boss.
  cc->Play(p, chara->node(), 20, 1000, 4, p.y, Fit(*chara, 1.3f));
  if (!cc->closeCamera) return;
  Ref<Camera> cam = cc->closeCamera;
  // The rise changes the camera's height while it circles, so it is aimed at the fixed point again
  // on each update; otherwise the boss would slide out of the view.
  Tweens::MoveY(cam->node(), Fit(*chara, 0.5f), 3).SetRelative().OnUpdate(Callback<>(cc, [cam, p] {
    if (cam) cam->node().LookAt(p);
  }));
}

// ---- the boss's entrance

CloseupL8::CloseupL8(Charactor& c) : chara(&c) {}

namespace {
Routine AfterBossMove(std::shared_ptr<CloseupL8> shot, float seconds) {
  // Matches the length of the camera's flight, so what follows happens as the camera arrives.
  co_await RealSeconds(seconds);
  Charactor* boss = shot->chara.get();
  if (!boss) co_return;
  // Freezes the boss in its pose while its name is shown; ResetSpeed lets it move again.
  if (boss->animator) boss->animator->SetSpeed(0);
  if (boss->eventListener) boss->eventListener->StartRoutine(CloseupL8::ResetSpeed(shot));
  std::string name;
  const int32_t model = boss->roleInfo ? boss->roleInfo->modelId : boss->ModelId;
  // The first entry with the boss's model supplies the name; with no match the screen opens with
  // an empty one.
  for (const auto& npc : XmlSysConfig::NcpRoleList())
    if (npc && npc->modelId == model) {
      name = npc->name;
      break;
    }
  if (BattleScreens::slots.openBossAppear) BattleScreens::slots.openBossAppear(name, boss->GetNode());
}
}  // namespace

void CloseupL8::Closeup1() {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/BOSSShow", false, 1);
  Singleton::EnsureCreated().PlayBGM("SceneBGM/Scene_6", true);
  SetSuspend();
  if (!chara) return;
  const Vec3 local = chara->attackPosition ? chara->attackPosition->localPosition() : Vec3();
  if (auto hud = BattleScreens::hud) {
    // The player's battle speed is kept for Closeup2 and the entrance runs at 1.
    currSpeed = hud->currSpeed;
    hud->ReSetSpeed(1);
  }
  const int32_t model = chara->roleInfo ? chara->roleInfo->modelId : chara->ModelId;
  // The configured length is in frames: 60 gives 2 seconds. Without an entry, or with 0, moveTime
  // keeps its earlier value.
  if (auto ac = XmlSysConfig::FindAttackConstById(model, false); ac && ac->boosFeatureTime > 0)
    moveTime = static_cast<float>(ac->boosFeatureTime) / kBossFramesPerSecond;
  Node* frame = chara->attackPosition ? chara->attackPosition.get() : &chara->node();
  const Vec3 end = frame->TransformPoint(Vec3(local.x - 1.6f, LookPoint(*chara).y - 0.5f, local.z + 0.5f));
  CloseCamera* cc = Cam();
  if (cc && cc->bossCloseup) {
    Node& boss = cc->bossCloseup->node();
    // The flight starts at the main camera's place, so the view leaves from where the battle was
    // being watched.
    if (cc->mainCamera) boss.SetPosition(cc->mainCamera->node().position());
    boss.SetActive(true);
    cc->bossCloseup->SetEnabled(true);
    Ref<Charactor> target = chara;
    Ref<Node> camNode(&boss);
    Tweens::MoveTo(boss, end, moveTime).OnUpdate(Callback<>(cc, [camNode, target] {
      if (camNode && target) camNode->LookAt(LookPoint(*target));
    }));
  }
  // The routines hold the shot through this pointer and so keep it alive across their waits. It
  // requires that the shot is owned by a shared_ptr.
  auto self = shared_from_this();
  PersistInstance::Instance().StartRoutine(AfterBossMove(self, moveTime));
  if (ScenceInit::instance && ScenceInit::instance->l) ScenceInit::instance->l->StartRoutine(PlaySkill(self));
}

Routine CloseupL8::PlaySkill(std::shared_ptr<CloseupL8> self) {
  co_await Seconds(kSuspendAfterFrame);
  ScenceInit* init = ScenceInit::instance;
  if (init && init->hpBarPanel) {
    if (auto hud = BattleScreens::hud) {
      // The setting is saved before it is switched off, because Closeup2 puts this value back.
      self->isShowHp = hud->ShowHp();
      hud->SetShowHp(false);
    }
    init->hpBarPanel->SetActive(false);
  }
  HideTopScreenView();
  if (self->chara && self->chara->animator) self->chara->animator->Play("f_Skill", 0);
}

Routine CloseupL8::ResetSpeed(std::shared_ptr<CloseupL8> self) {
  // The freeze lasts waitTime in real seconds; the speed must return to 1 before the idle clip
  // starts, or that would stand still as well.
  co_await RealSeconds(self->waitTime);
  if (!self->chara || !self->chara->animator) co_return;
  self->chara->animator->SetSpeed(1);
  self->chara->animator->Play("f_Idle", 0);
}

// Puts back the head-bar setting saved by PlaySkill and the speed saved by Closeup1, then closes
// the boss's name screen.
void CloseupL8::Closeup2() {
  if (auto hud = BattleScreens::hud) {
    hud->SetShowHp(isShowHp);
    hud->ReSetSpeed(currSpeed);
  }
  if (BattleScreens::slots.closeBossAppear) BattleScreens::slots.closeBossAppear();
}

// ---- the victory

CloseupWin::CloseupWin() = default;

void CloseupWin::Closeup1() {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("Fight_Victory", false, AudioPlay::audioSpeed);
  if (Singleton* music = Singleton::GetInstance()) music->BGMScurce.Stop();
  SetSuspend();
  ScenceInit* init = ScenceInit::instance;
  if (BattleScreens::hud && init && init->l) init->l->isOver = true;
  ScenePosField* pos = ScenePosField::Ins();
  // `q` is the point looked at and `r` the place the camera flies to; a missing anchor leaves the
  // origin.
  const Vec3 q = pos && pos->leftSkillClosePos ? pos->leftSkillClosePos->position() + Vec3(0.3f, 0.3f, 0) : Vec3();
  const Vec3 r = pos && pos->rightSkillClosePos ? pos->rightSkillClosePos->position() + Vec3(0.8f, 0.2f, 0.5f) : Vec3();
  CloseCamera* cc = Cam();
  // The shot is the main camera's: a close-up still showing ends first. A boss's death shot ends only when its death
  // animation does, and the victory hides the losing side, whose animations then stop, so it would stay on instead.
  if (cc) cc->UnPlay();
  // Hiding has to follow UnPlay, which ends by showing the interface again.
  if (BattleScreens::hud) BattleScreens::hud->SetShowHp(false);
  if (init && init->hpBarPanel) init->hpBarPanel->SetActive(false);
  HideTopScreenView();
  SetScreenAlpha(0);
  Node* main = cc && cc->mainCamera ? &cc->mainCamera->node() : nullptr;
  // With no camera to move or no points to move it to, the closing steps run at once, so the
  // victory still finishes.
  if (!main || !pos) {
    MoveOver();
    return;
  }
  Ref<Node> camNode(main);
  Tweens::MoveTo(*main, r, slewTime)
      .OnUpdate(Callback<>(cc,
                           [camNode, q] {
                             if (camNode) camNode->LookAt(q);
                           }))
      .OnComplete(Callback<>(cc, [] { CloseupWin::MoveOver(); }));
}

void CloseupWin::MoveOver() {
  if (Ref<Node> root = UIManager::getGameObject()) {
    // Collected first, because destroying a child at once edits the list being walked.
    std::vector<Ref<Node>> marked;
    for (const auto& child : root->children())
      if (child && child->tag == "TK2D") marked.emplace_back(child.get());
    for (auto& n : marked) DestroyImmediate(n);
  }
  // The overlay comes back before the tests below, so it returns even when there is no battle
  // driver.
  SetScreenAlpha(1);
  ScenceInit* init = ScenceInit::instance;
  Live* live = init ? init->l.get() : nullptr;
  if (!live) return;
  if (Team* left = live->TeamAt(0))
    for (auto& c : left->charactors) {
      if (!c) continue;
      c->SetAnger(0);
      if (c->animator) c->animator->Play("f_Buff", 0);
      if (c->eventListener) {
        // Earlier subscribers are dropped so that only PlayWin answers the end of the clip.
        c->eventListener->onOver.Clear();
        c->eventListener->onOver.Add({c.get(), &Charactor::PlayWin});
      }
    }
  // The other side is hidden as whole objects, which also stops its animations.
  if (Team* right = live->TeamAt(1))
    for (auto& c : right->charactors)
      if (c) c->node().SetActive(false);
}
