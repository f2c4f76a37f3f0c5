// The driver's pet line: the pet stands in front of its side, plays its skill with the camera shake off, and
// leaves; the loop then goes on.
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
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

Routine Live::ExcuteSummon() {
  isOver = true;
  if (auto hud = BattleScreens::hud) {
    hud->ShowTop(false);
    hud->ShowOrHide(false);
  }
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/PetsShow", false, 0);
  auto line = CurrentLine();
  co_await EndOfFrame();
  if (Node* cam = MainCameraNode()) {
    summonBeforeV3 = cam->position();
    summonBeforeQu = cam->rotation();
    summonBeforeAg = cam->eulerAngles();
  }
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(false);
  co_await Seconds(1);
  const bool left = line && line->attacker && line->attacker->isLeft;
  const Ptr<BattleTeam>& side = bf ? (left ? bf->left : bf->right) : Ptr<BattleTeam>();
  const Ptr<Attacker> pet = side ? side->pet : nullptr;
  HideTeam(false);
  if (!pet || !pet->roleInfo || pet->roleInfo->modelId == 0) {
    if (!pet) Log::e("battle: a pet line without the side's pet");
    OnScriptRunnOver();
    co_return;
  }
  Team* team = TeamAt(left ? 0 : 1);
  auto* pos = ScenePosField::Ins();
  Ref<Node> obj = Node::Create(std::to_string(pet->roleId), team ? &team->node() : nullptr);
  auto& c = obj->AddComponent<Charactor>();
  c.isLeft = pet->isLeft;
  c.roleInfo = pet->roleInfo;
  c.roleId = pet->roleId;
  c.team = team;
  c.index = pet->pos;
  c.hpMax = static_cast<float>(pet->hpMax);
  c.hp = static_cast<float>(pet->hp);
  if (pos) c.stagePosition = left ? pos->leftSkillPos : pos->rightSkillPos;
  if (c.stagePosition) obj->SetPosition(c.stagePosition->position());
  if (team) team->charactors.emplace_back(&c);
  summonChara = &c;
  co_await Seconds(0.4f);
  Node* mainCam = MainCameraNode();
  Node* petCam = SummonCameraNode();
  if (mainCam && petCam) {
    mainCam->SetActive(false);
    petCam->SetActive(true);
    SetSummonCamera(*petCam, *mainCam, *pet);
    co_await EndOfFrame();
    SetElementFx(*pet);
    co_await Seconds(1);
    mainCam->SetPosition(petCam->position());
    mainCam->SetRotation(petCam->rotation());
  }
  auto& r = node().AddComponent<Runner_Skill>();
  r.battleLine = line;
  r.live = this;
  r.isShake = false;
  currentRunner = &r;
}

Routine Live::ExitSummon() {
  co_await EndOfFrame();
  co_await Seconds(1);
  if (summonChara) {
    if (Team* t = summonChara->team.get())
      std::erase_if(t->charactors, [this](const Ref<Charactor>& c) { return c.get() == summonChara.get(); });
    ::Destroy(&summonChara->node());
    summonChara = nullptr;
    co_await Seconds(0.8f);
  }
  if (Node* mainCam = MainCameraNode()) {
    mainCam->SetActive(true);
    mainCam->SetPosition(summonBeforeV3);
    mainCam->SetRotation(summonBeforeQu);
    if (auto* cam = mainCam->GetComponent<Camera>()) cam->fieldOfView = ScenceInit::DEFAULT_MAIN_CAMERA_FOV;
  }
  if (Node* petCam = SummonCameraNode()) petCam->SetActive(false);
  UpdateHpBarPos();
  if (auto hud = BattleScreens::hud) {
    if (hud->ShowHp() && ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(true);
    hud->ShowTop(true);
    hud->ShowOrHide(true);
  }
  HideTeam(true);
  isOver = false;
  ToWaitNext();
}

void Live::HideTeam(bool flag) {
  auto line = CurrentLine();
  Team* team = TeamAt(line && line->attacker && line->attacker->isLeft ? 0 : 1);
  if (!team) return;
  for (auto& c : team->charactors) {
    if (!c || c.get() == summonChara.get()) continue;
    c->node().SetActive(flag);
    if (LiesDead(*c)) ActorStates::Get().Die(*c, nullptr, false);
  }
}

namespace {
constexpr const char* kElementFxSpot = "fxPos";
constexpr const char* kBackgroundCamera = "bgCamera";
// The battle grounds keep the background camera beside the pet camera.
constexpr const char* kSceneBackgroundCamera = "summonBgCamera";

Camera* CameraOf(Node* n) { return n ? n->GetComponent<Camera>() : nullptr; }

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

void Live::SetSummonCamera(Node& petCam, Node& mainCam, const Attacker& pet) {
  auto* pos = ScenePosField::Ins();
  Node* spot = pos ? (pet.isLeft ? pos->leftSkillPos.get() : pos->rightSkillPos.get()) : nullptr;
  Node* former = petCam.parent();
  if (spot) petCam.SetParent(spot, false);
  const SummonCameraInfo& place = summonCameraInfos[BossPet(pet) && IsBoss() ? 1 : 0];
  Vec3 angles = place.localAngel, at = place.localPos;
  if (!pet.isLeft) {
    angles.y = -angles.y;
    at.x = -at.x;
  }
  petCam.SetLocalEulerAngles(angles);
  petCam.SetLocalPosition(at);
  petCam.SetParent(former, true);
  mainCam.SetPosition(petCam.position());
  mainCam.SetRotation(petCam.rotation());
  if (Camera* m = CameraOf(&mainCam); m && CameraOf(&petCam)) m->fieldOfView = CameraOf(&petCam)->fieldOfView;
}

void Live::SetElementFx(const Attacker& pet) {
  Node* petCam = SummonCameraNode();
  if (!petCam) return;
  if (Node* spot = petCam->FindDeep(kElementFxSpot) ? petCam->FindDeep(kElementFxSpot) : petCam) {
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
  if (!bgNode && ScenceInit::instance && ScenceInit::instance->closeCamera)
    bgNode = ScenceInit::instance->closeCamera->FindDeep(kSceneBackgroundCamera);
  if (Camera* bg = CameraOf(bgNode)) bg->mirrored = !pet.isLeft;
}
