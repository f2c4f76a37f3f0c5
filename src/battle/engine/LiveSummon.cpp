// The driver's pet line: the pet stands in front of its side, plays its skill with the camera shake off, and
// leaves; the loop then goes on.
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "battle/actors/states/MoveStates.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace {
constexpr float kSummonInFxLife = 1.5f, kSummonOutFxLife = 2;
constexpr const char* kFallbackPetModel = "M2";
}  // namespace

// Builds the pet's combatant, loads its model and puts it into its team. The caller must have
// checked that the pet has role info. summonChara is set at the very end, so it stays untouched
// when the routine stops early.
Routine Live::CreateSummon(Ptr<Attacker> pet) {
  const int32_t modelId = pet->roleInfo->modelId;
  Node* tpl = Team::CharactorTemplate(modelId);
  Ref<Node> obj = tpl ? Node::Instantiate(*tpl, nullptr) : Node::Create("pet");
  // Kept inactive until model, values and spot are set, so that no half-built pet is seen.
  obj->SetActive(false);
  Charactor* made = obj->GetComponent<Charactor>();
  Ref<Charactor> c = made ? made : &obj->AddComponent<Charactor>();
  const std::string modelName = Team::RoleModelName(modelId, pet->roleInfo->modelExtra);
  Log::e("summonModelName:" + modelName);
  Team* team = TeamAt(pet->isLeft ? 0 : 1);
  // The holder is shared with the loading callback, which fills it; the routine reads the result
  // after the wait. A copy of the loaded model is kept, not the loaded node itself.
  auto model = std::make_shared<Ref<Node>>();
  auto take = [model, modelId](Node* t) {
    Ref<Node> copy = Node::Instantiate(*t, nullptr);
    copy->SetActive(true);
    Team::BindBattleAnimator(*copy, modelId);
    *model = copy;
  };
  if (team) {
    co_await team->PreloadRoleModel(modelName, take);
    // If the pet's own model did not arrive, the stand-by model is tried. When that fails too, the
    // pet goes on without a model.
    if (!*model) co_await team->PreloadRoleModel(kFallbackPetModel, take);
  }
  // The waits give the scene time to go away, and the pet's nodes with it.
  if (!c || !obj) co_return;
  if (team) obj->SetParent(&team->node(), false);
  if (*model) c->SetModel(model->get(), nullptr);
  // A pet on the shared template gets the head bar and look-at points at its own height.
  if (auto& base = BattleFx::source().baseCharactor; tpl && base && tpl == base()) {
    c->BindAnchors();
    c->FitAnchorsToModel();
  }
  c->isLeft = pet->isLeft;
  c->roleInfo = pet->roleInfo;
  c->roleId = pet->roleId;
  c->team = team;
  // As a member of the team, the pet is found by GetChara like any fighter. TakePetAway has to
  // take it out again.
  if (team) team->charactors.emplace_back(c.get());
  obj->name = std::to_string(pet->roleId);
  c->hpMax = static_cast<float>(pet->hpMax);
  c->hp = static_cast<float>(pet->hp);
  c->MakeHpBar(c->hpMax, c->hp, true, pet->roleInfo->level);
  c->index = pet->pos;
  auto* pos = ScenePosField::Ins();
  if (pos) c->stagePosition = pet->isLeft ? pos->leftSkillPos : pos->rightSkillPos;
  obj->SetActive(true);
  c->StartNow();
  CharactorState::Attach<CharactorState_GoInStageOfSummon>(*obj);
  summonChara = c.get();
}

// Plays a pet line up to the start of its skill: clear the screen, show the effects, hide the
// pet's team, build the pet, film it, then hand the line to a Runner_Skill. ExitSummon and
// GiveStageBack undo what is changed here.
Routine Live::ExcuteSummon() {
  isOver = true;
  auto line = CurrentLine();
  const bool left = line && line->attacker && line->attacker->isLeft;
  // The side is noted for the whole pet line, so that HideTeam later shows the same team it hid,
  // even if the current line has changed.
  petSide_ = left ? 0 : 1;
  if (auto hud = BattleScreens::hud) {
    hud->ShowTop(false);
    hud->ShowOrHide(false);
  }
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/PetsShow", false, 0);
  co_await EndOfFrame();
  if (Node* cam = MainCameraNode()) {
    // Must be read before the pet camera is used, as GiveStageBack puts the main camera back to
    // this pose.
    summonBeforeV3 = cam->position();
    summonBeforeQu = cam->rotation();
    summonBeforeAg = cam->eulerAngles();
  }
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(false);
  auto* pos = ScenePosField::Ins();
  if (Node* spot = pos ? (left ? pos->leftSkillPos.get() : pos->rightSkillPos.get()) : nullptr)
    if (Node* fx = BattleFx::Spawn("summonFx", spot->position())) {
      fx->SetParent(spot, false);
      fx->SetLocalPosition(Vec3::Zero());
      fx->SetLocalRotation(Quat());
    }
  co_await Seconds(1);
  co_await EndOfFrame();
  const Ptr<BattleTeam>& side = bf ? (left ? bf->left : bf->right) : Ptr<BattleTeam>();
  const Ptr<Attacker> pet = side ? side->pet : nullptr;
  // The class picks the effect's name: class 3 gives "summon_3_in". Without a pet or role info it
  // is class 0.
  const std::string petClass = std::to_string(pet && pet->roleInfo ? pet->roleInfo->roleClass : 0);
  if (Node* cam = MainCameraNode())
    if (Node* fx = BattleFx::Spawn("summon_" + petClass + "_in", cam->position())) {
      fx->SetParent(cam, false);
      fx->SetLocalPosition(Vec3(0, 0, 1));
      fx->SetLocalRotation(Quat());
      ::Destroy(fx, kSummonInFxLife);
    }
  co_await Seconds(0.2f);
  co_await EndOfFrame();
  // Hidden before the pet exists, since the pet joins the same team and has to stay visible.
  HideTeam(false);
  // Without a usable pet no runner is created, so the line is ended here by hand; otherwise the
  // loop would wait for a runner that never comes.
  if (!pet || !pet->roleInfo || pet->roleInfo->modelId == 0) {
    if (!pet) Log::e("battle: a pet line without the side's pet");
    OnScriptRunnOver();
    co_return;
  }
  co_await CreateSummon(pet);
  co_await Seconds(0.4f);
  Node* mainCam = MainCameraNode();
  Node* petCam = SummonCameraNode();
  // Both cameras are needed for the switch. If one is missing, the skill plays in the view that is
  // already on.
  if (mainCam && petCam) {
    mainCam->SetActive(false);
    petCam->SetActive(true);
    SetSummonCamera(*petCam, *mainCam, *pet);
    co_await EndOfFrame();
    SetElementFx(*pet);
    co_await Seconds(1);
    // The main camera is still off; it takes the pose the pet camera has after the wait.
    mainCam->SetPosition(petCam->position());
    mainCam->SetRotation(petCam->rotation());
  }
  auto& r = node().AddComponent<Runner_Skill>();
  r.battleLine = line;
  r.live = this;
  r.isShake = false;
  currentRunner = &r;
}

// Sends the pet off with its leaving effect, gives the stage back and lets the loop continue. The
// stage is given back even when no pet was made.
Routine Live::ExitSummon() {
  co_await EndOfFrame();
  co_await Seconds(1);
  if (summonChara) {
    // Read now, because TakePetAway clears summonChara and the effect's name needs the class.
    const int32_t roleClass = summonChara->roleInfo ? summonChara->roleInfo->roleClass : 0;
    TakePetAway();
    if (Node* petCam = SummonCameraNode())
      if (Node* fx = BattleFx::Spawn("summon_" + std::to_string(roleClass) + "_out", petCam->position())) {
        fx->SetParent(petCam, false);
        fx->SetLocalPosition(Vec3(0, 0, 0.5f));
        fx->SetLocalRotation(Quat());
        ::Destroy(fx, kSummonOutFxLife);
      }
    co_await Seconds(0.8f);
  }
  GiveStageBack(true);
  ToWaitNext();
}

// Takes the pet and its head bar out of the team's lists before destroying them. summonChara is
// cleared last, as the comparisons need it. Without a pet the call does nothing.
void Live::TakePetAway() {
  if (!summonChara) return;
  if (Team* t = summonChara->team.get()) {
    std::erase_if(t->charactors, [this](const Ref<Charactor>& c) { return c.get() == summonChara.get(); });
    std::erase_if(t->hpBars, [this](const Ref<HpBarState>& b) { return b.get() == summonChara->hpBarState.get(); });
  }
  if (summonChara->hpBarState) ::Destroy(&summonChara->hpBarState->node());
  ::Destroy(&summonChara->node());
  summonChara = nullptr;
}

// Undoes the changes of ExcuteSummon: camera, bars, battle screen and hidden team. With
// cameraTaken false, a main camera that is still on keeps its pose, since the saved one may not
// belong to this moment.
void Live::GiveStageBack(bool cameraTaken) {
  Node* mainCam = MainCameraNode();
  if (mainCam && (cameraTaken || !mainCam->activeSelf())) {
    mainCam->SetActive(true);
    mainCam->SetPosition(summonBeforeV3);
    mainCam->SetRotation(summonBeforeQu);
    if (auto* cam = mainCam->GetComponent<Camera>()) cam->fieldOfView = ScenceInit::DEFAULT_MAIN_CAMERA_FOV;
  }
  if (Node* petCam = SummonCameraNode()) petCam->SetActive(false);
  UpdateHpBarPos();
  if (auto hud = BattleScreens::hud) {
    // The bar panel comes back only if the battle screen has its bars switched on.
    if (hud->ShowHp() && ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(true);
    hud->ShowTop(true);
    hud->ShowOrHide(true);
  }
  // Has to come before petSide_ is cleared, which tells it the team to show.
  HideTeam(true);
  petSide_ = -1;
  isOver = false;
}

// Hides or shows the pet's own team, leaving out the pet. petSide_ 0 means left and 1 right; at -1
// the current line's attacker decides, and without one it is the right team.
void Live::HideTeam(bool flag) {
  auto line = CurrentLine();
  const bool left = petSide_ >= 0 ? petSide_ == 0 : line && line->attacker && line->attacker->isLeft;
  Team* team = TeamAt(left ? 0 : 1);
  if (!team) return;
  for (auto& c : team->charactors) {
    if (!c || c.get() == summonChara.get()) continue;
    c->node().SetActive(flag);
    // The fallen are put back into their death after the switch, so that they do not reappear
    // standing.
    if (LiesDead(*c)) ActorStates::Get().Die(*c, nullptr, false);
  }
}

namespace {
constexpr const char* kElementFxSpot = "fxPos";
constexpr const char* kBackgroundCamera = "bgCamera";
// The battle grounds keep the background camera beside the pet camera.
constexpr const char* kSceneBackgroundCamera = "summonBgCamera";

Camera* CameraOf(Node* n) { return n ? n->GetComponent<Camera>() : nullptr; }

// Model and element must both match. The first matching entry decides, and an unlisted pet is no
// boss.
bool BossPet(const Attacker& pet) {
  if (!pet.roleInfo) return false;
  for (const auto& c : XmlSysConfig::PetConfig())
    if (c && c->modelId == pet.roleInfo->modelId && c->element == pet.roleInfo->element) return c->isBoss == 1;
  return false;
}
}  // namespace

Node* SummonCameraNode() {
  ScenceInit* init = ScenceInit::instance;
  return init && init->closeCamera ? init->closeCamera->FindDeep("summonCamera") : nullptr;
}

// Places the pet camera relative to the pet's spot and gives the main camera the same pose and
// field of view. The field of view is set only when both nodes have a camera.
void Live::SetSummonCamera(Node& petCam, Node& mainCam, const Attacker& pet) {
  auto* pos = ScenePosField::Ins();
  Node* spot = pos ? (pet.isLeft ? pos->leftSkillPos.get() : pos->rightSkillPos.get()) : nullptr;
  Node* former = petCam.parent();
  // Hung under the spot for a moment, so that the configured local pose counts from there; it then
  // returns to its former parent with its world pose kept.
  if (spot) petCam.SetParent(spot, false);
  // The second placement is for a boss pet in a boss fight; either one alone uses the first.
  const SummonCameraInfo& place = summonCameraInfos[BossPet(pet) && IsBoss() ? 1 : 0];
  Vec3 angles = place.localAngel, at = place.localPos;
  // The right side uses the mirrored placement: a yaw of 30 and an x of 2 become -30 and -2.
  if (!pet.isLeft) {
    angles.y = -angles.y;
    at.x = -at.x;
  }
  petCam.SetLocalEulerAngles(angles);
  petCam.SetLocalPosition(at);
  petCam.SetParent(former, true);
  mainCam.SetPosition(petCam.position());
  mainCam.SetRotation(petCam.rotation());
  // The main camera draws the pet camera's view: its field as that camera would draw it on this screen.
  if (Camera* m = CameraOf(&mainCam); m && CameraOf(&petCam))
    m->fieldOfView = CameraOf(&petCam)->EffectiveFieldOfView();
}

void Live::SetElementFx(const Attacker& pet) {
  Node* petCam = SummonCameraNode();
  if (!petCam) return;
  if (Node* spot = petCam->FindDeep(kElementFxSpot) ? petCam->FindDeep(kElementFxSpot) : petCam) {
    // Removes the previous pet's element effect. The children are copied first, as destroying them
    // may change the list being walked.
    for (auto& child : std::vector<std::shared_ptr<Node>>(spot->children())) ::Destroy(child.get());
    const std::string cls = std::to_string(pet.roleInfo ? pet.roleInfo->roleClass : 0);
    if (Node* fx = BattleFx::Spawn("summon_element_" + cls, spot->position())) {
      fx->SetParent(spot, false);
      fx->SetLocalPosition(Vec3());
      fx->SetLocalRotation(Quat());
      elementFxGo = fx;
    }
  }
  // The background is drawn mirrored for a right pet; the projection starts from its own each time, so that a
  // second right pet does not mirror it back.
  Node* bgNode = petCam->FindDeep(kBackgroundCamera);
  // The camera under the pet camera comes first; the scene's own is looked up only when that one
  // is missing.
  if (!bgNode && ScenceInit::instance && ScenceInit::instance->closeCamera)
    bgNode = ScenceInit::instance->closeCamera->FindDeep(kSceneBackgroundCamera);
  if (Camera* bg = CameraOf(bgNode)) bg->mirrored = !pet.isLeft;
}
