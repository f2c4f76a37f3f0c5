#include "heroes/show/RoleModelShow.h"

#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Events.h"
#include "heroes/rules/FashionModels.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/SkillRecords.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"
#include "resources/RoleLoading.h"
#include "ui/UIManager.h"

namespace {

constexpr int kVoiceKind = 1;
constexpr int kVoiceLine = 2;
constexpr float kShowIdleFade = 0.15f;

// Skill effects are sized in world units for the battle's wide view; at that size the close view of the model is one
// glare while they live. Here they shrink with the model's space: their particles move with the copy, whose scale
// shrinks sizes, spread, speeds and fall alike.
void FitToCloseView(Node& fx) {
  const float k = RoleModelShow::kTouchEffectScale;
  fx.SetLocalScale({k, k, k});
  for (ParticleSystem* p : fx.GetComponentsInChildren<ParticleSystem>(true)) {
    ParticleSettings s = p->settings();
    s.worldSpace = false;
    p->SetSettings(std::move(s));
  }
}

Ptr<SkillConst> SkillRow(int32_t id) {
  for (const auto& s : XmlSysConfig::SkillList())
    if (s && s->id == id) return s;
  return nullptr;
}

}  // namespace

void RoleModelShow::Start() { BindTouch(); }

void RoleModelShow::BindTouch() {
  if (!contanier) return;
  EventListener& l = EventListener::Get(*contanier);
  l.takeDrag = true;
  l.onClick.Add({this, [this](Node&) {
                   if (clickBound_) OnClick();
                 }});
  l.onPress.Add({this, [this](Node&, bool down) { OnPress(down); }});
  l.onDragStart.Add({this, [this](Node&) { OnDragStart(); }});
  l.onDragEnd.Add({this, [this](Node&) { OnDragEnd(); }});
  l.onDrag.Add({this, [this](Node&, Vec2 d) { OnDrag(d.x); }});
}

void RoleModelShow::SetModelConfig(const Ptr<RoleConfig>& config) {
  roleConfig = config;
  tempGatmentList = config ? XmlSysConfig::FindRoleGarmentSuits(config->id) : Rows<RoleGarmentConf>{};
}

Routine RoleModelShow::LoadRoleModel(int32_t roleId, std::string modelName) {
  animator = {};
  co_await Loading(Ref<RoleModelShow>(this), roleId, std::move(modelName));
}

// Only a load whose hero is still the shown one when each step completes may create, show or keep anything.
Routine RoleModelShow::Loading(Ref<RoleModelShow> self, int32_t loadingId, std::string modelName) {
  ++self->loadsStarted;
  if (self->charaModel) {
    DestroyImmediate(self->charaModel);
    self->charaModel = {};
    co_await EndOfFrame();
    if (!self) co_return;
  }
  // The controller of the model shown before goes with it; the field keeps the released handle.
  if (self->lastAnimHandle.IsValid()) self->lastAnimHandle.Release();
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback(modelName, GameTool::KeepIn(model));
  if (!self) co_return;
  RemoteAddressableManager::BringTopLRUSuit(FashionModels::ModelPath(modelName));
  if (!model || !self->IsShowing(loadingId) || !self->modelPos) {
    if (!model) Log::w("hero model missing: " + modelName);
    co_return;
  }
  // A model that an overlapping load placed meanwhile gives way to this one.
  if (self->charaModel) DestroyImmediate(self->charaModel);
  Ref<Node> copy = GameTool::Spawn(model, self->modelPos.get());
  if (!copy) co_return;
  copy->SetActive(false);
  copy->name = modelName;
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalScale({1, 1, 1});
  copy->SetLocalEulerAngles({0, kModelYaw, 0});
  self->charaModel = copy;
  Ref<Animator> anim(copy->GetComponent<Animator>());
  if (!anim) {
    self->ShowModel(copy, anim);
    co_await EndOfFrame();
    co_return;
  }
  // The model shows once its battle controller is set (or known to be missing), and only for the shown hero.
  co_await GameTool::LoadRemoteAnimator(
      loadingId, GameTool::AnimatorType::BATTLE, anim,
      [self, loadingId, copy, anim](GameTool::Loaded) {
        if (self && copy && self->charaModel == copy && self->IsShowing(loadingId)) self->ShowModel(copy, anim);
      },
      [self, loadingId](const AssetHandle& handle) {
        if (!self || !self->IsShowing(loadingId)) {
          handle.Release();
          return;
        }
        // Two loads of the hero shown (paged away and back) keep one controller between them.
        if (self->lastAnimHandle.IsValid() && !(self->lastAnimHandle == handle)) self->lastAnimHandle.Release();
        self->lastAnimHandle = handle;
      });
  co_await EndOfFrame();
}

bool RoleModelShow::IsShowing(int32_t roleId) const { return roleConfig && roleConfig->id == roleId; }

void RoleModelShow::ShowModel(const Ref<Node>& copy, const Ref<Animator>& anim) {
  if (anim) {
    animator = anim;
    anim->Play(kIdleState);
    anim->onEvent.Add({this, [this](const std::string& e) { BackToIdle(e); }});
  }
  copy->SetActive(true);
  ++loadsShown;
}

// A showcase clip ends in the idle pose.
void RoleModelShow::BackToIdle(const std::string& event) {
  if (event != "OnOver" || !animator) return;
  if (animator->currentState() == kIdleState) return;
  animator->CrossFade(kIdleState, kShowIdleFade);
}

Routine RoleModelShow::CopyAnimator(Ref<Node> dstGo, int32_t currentId, std::function<bool()> cancel) {
  Ref<RoleModelShow> self(this);
  Animator* dst = dstGo ? dstGo->GetComponent<Animator>() : nullptr;
  bool done = false;
  while (!done) {
    if (!self || !dstGo) co_return;
    if ((cancel && cancel()) || !self->roleConfig || self->roleConfig->id != currentId) done = true;
    if (self->animator && dst) {
      dst->SetClips(self->animator->clips());
      co_return;
    }
    if (done) co_return;
    co_await EndOfFrame();
  }
}

Routine RoleModelShow::PlayUpLevelSkill() {
  if (animator) animator->Play(kBuffState);
  co_return;
}

void RoleModelShow::PlayerSkillEffect() {
  if (animator) animator->Play(kSkillState);
}

void RoleModelShow::PlayEquipmentUpLevelEffect(int slot) {
  if (slot < 1 || slot > static_cast<int>(eqpEffectPos.size())) return;
  Ref<Node> anchor = eqpEffectPos[size_t(slot - 1)];
  if (!anchor) return;
  if (Ref<Node> fx = UIManager::ShowPanel(kEquipEffect, anchor.get())) fx->SetLocalPosition({0, 0, 0});
}

Animator* RoleModelShow::GetAnimator(int32_t roleId) const {
  return roleConfig && roleConfig->id == roleId ? animator.get() : nullptr;
}

bool RoleModelShow::IsIn(const RoleGarment& garment) const {
  for (const auto& g : tempGatmentList)
    if (g && g->garmentId == garment.garmentId) return true;
  return false;
}

Ptr<RoleGarmentConf> RoleModelShow::FindWearingRoleGarConf() const {
  if (!roleConfig) return nullptr;
  for (const auto& worn : roleGarmentList)
    if (worn && worn->roleId == roleConfig->id)
      if (auto conf = XmlSysConfig::FindRoleGarmentConfByGarmentId(worn->garmentId)) return conf;
  return XmlSysConfig::FindRoleGarmentDefaultSuit(roleConfig->id);
}

Ref<Node> RoleModelShow::AddDefaultChild(Node* parent, Node* original) {
  if (!original) return {};
  Ref<Node> copy = Node::Instantiate(*original, parent);
  if (copy && parent) {
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEulerAngles({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
  }
  return copy;
}

void RoleModelShow::OnClick() {
  if (!roleConfig) return;
  AudioPlay::GetInstance().PlayNotRepeat(roleConfig->id, kVoiceKind, kVoiceLine, false);
  if (SkillRow(roleConfig->skill1))
    StartRoutine(TouchEffect(Ref<RoleModelShow>(this), roleConfig->id, roleConfig->skill1));
  if (animator) animator->Play(kSkillState);
}

Routine RoleModelShow::TouchEffect(Ref<RoleModelShow> self, int32_t roleId, int32_t skillId) {
  const Ptr<SkillConst> skill = SkillRow(skillId);
  if (!skill) co_return;
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad("Effects/skill/" + std::to_string(skillId) + "/normal/", skill->artEffectA,
                                           GameTool::KeepIn(fx));
  if (!self || !fx || !self->charaModel || !self->roleConfig || self->roleConfig->id != roleId) co_return;
  if (Ref<Node> copy = GameTool::Spawn(fx, self->charaModel.get())) {
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEulerAngles({0, 0, 0});
    FitToCloseView(*copy);
  }
}

// A press held for a second or longer gives no touch response, and neither does the release that ends it.
void RoleModelShow::OnPress(bool pressed) {
  if (pressed) {
    time = Time::time();
    clickBound_ = false;
  } else if (Time::time() - time < kLongPressSeconds) {
    clickBound_ = true;
  }
}

void RoleModelShow::OnDrag(float deltaX) {
  if (!isDrag || !charaModel) return;
  Vec3 e = charaModel->localEulerAngles();
  charaModel->SetLocalEulerAngles({e.x, e.y - deltaX, e.z});
}
