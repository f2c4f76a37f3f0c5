/*
 * Keeps a combatant's numbers, models, anchors and head bar in step with each other. Changes to
 * hit points pass through SetHpBarShow, which shows or hides the bar and empties the energy at
 * zero. Animation events reach the states through the listener of the current form, which
 * ChangeModel swaps together with the animator. SetModel should come before StartNow, which takes
 * the animator from the model and runs once. Anchors are found by name under the combatant's own
 * node, and the bar is placed from them every frame.
 */
#include "battle/actors/Charactor.h"

#include <algorithm>
#include <cstdint>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/AnimState.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "core/Log.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Model.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace {
// Both ends belong to the range that CheckSpecialBuff counts.
constexpr int kSpecialBuffFirst = 7044;
constexpr int kSpecialBuffLast = 7047;
constexpr int kBossNpcType = 1;
constexpr float kTinyIdleRepeat = 10;
constexpr const char* kHpBarTemplate = "UIPrefab/Battle/HPBarBG";

// The anchors that a character template carries as named child points.
struct AnchorName {
  // A pointer to member lets OnCloned and BindAnchors walk one list, so a new anchor needs only a
  // new row.
  Ref<Node> Charactor::* field;
  const char* name;
};
constexpr AnchorName kAnchors[] = {
    {&Charactor::hpBarPosition, "hpBarPosition"},  {&Charactor::attackPosition, "attackPosition"},
    {&Charactor::intervenePos, "intervenePos"},    {&Charactor::skillPos1, "skillPos1"},
    {&Charactor::skillPos2, "skillPos2"},          {&Charactor::skillPos3, "skillPos3"},
    {&Charactor::closeLookPos, "closeLookPos"},    {&Charactor::closeLookPos2, "closeLookPos2"},
    {&Charactor::headEnergyItem, "headEnergyItem"}};
}  // namespace

// ---- CharactorEventListener

void CharactorEventListener::ClearAllEvent() {
  for (Signal<>* s : {&onBegin, &onOver, &onHit, &onHurt, &onSkillDispatch, &onShifting, &onBuff, &onPose, &onDie})
    s->Clear();
}

// The event text must match exactly, and an unknown one is ignored. The value is not used.
void CharactorEventListener::OnAnimationEvent(const std::string& event, const std::string& value) {
  if (event == "OnBegin")
    OnBegin();
  else if (event == "OnOver")
    OnOver();
  else if (event == "OnHit")
    OnHit();
  else if (event == "OnHurt")
    OnHurt();
  else if (event == "OnSkillDispatch")
    OnSkillDispatch();
  else if (event == "OnBuff")
    OnBuff();
  else if (event == "OnShifting")
    OnShifting();
  else if (event == "OnDie")
    OnDie();
  else if (event == "OnPose")
    OnPose();
}

void CharactorEventListener::Start() {
  if (!isShowTinyIdle) return;
  animator = node().GetComponent<Animator>();
  // The random first delay keeps models that start together from playing the small idle in step.
  InvokeRepeating({this, &CharactorEventListener::TinyIdle}, static_cast<float>(Random::Range(1, 20)), kTinyIdleRepeat);
}

void CharactorEventListener::TinyIdle() {
  if (animator && node().activeInHierarchy()) animator->CrossFade("f_TinyIdle", 0);
}

void AnimationEventListener::OnStartPlayAnimation(const std::string& eventname) { delegateAction(eventname); }
void AnimationEventListener::OnAnimationEndEvent(const std::string& eventname) { delegateAction(eventname); }
void AnimationEventListener::OnAnimationEvent(const std::string& event, const std::string& value) {
  if (event == "OnStartPlayAnimation")
    OnStartPlayAnimation(value);
  else if (event == "OnAnimationEndEvent")
    OnAnimationEndEvent(value);
}

// ---- Charactor: life and anchors

Charactor::Charactor(const Charactor& other) : Component(other) {
  // Only the numbers and identity are copied. Models, bar, buffs, callbacks and started_ keep
  // their defaults, so a clone runs its own start step.
  index = other.index;
  hp = other.hp;
  hpMax = other.hpMax;
  anger = other.anger;
  roleId = other.roleId;
  isLeft = other.isLeft;
  roleInfo = other.roleInfo;
  ModelId = other.ModelId;
}

// The anchors are emptied first because BindAnchors skips those already set; the clone then finds
// its own points by name.
void Charactor::OnCloned(const CloneMap& map) {
  for (const AnchorName& a : kAnchors) {
    Ref<Node>& r = this->*a.field;
    r = Ref<Node>();
  }
  BindAnchors();
}

void Charactor::BindAnchors() {
  if (!nodePtr()) return;
  for (const AnchorName& a : kAnchors) {
    Ref<Node>& r = this->*a.field;
    if (!r) r = node().FindDeep(a.name);
  }
}

float Charactor::ModelHeight() const {
  // The second form while it shows, else the own form (hidden too until the combatant walks in).
  Node* shown = modelShift && modelShift->activeSelf() ? modelShift.get() : model.get();
  ModelInstance* mi = shown ? shown->GetComponent<ModelInstance>() : nullptr;
  if (!mi || mi->bounds().Empty()) return 0;
  // Going through world space into the character's space leaves out the character's own position
  // and scale but keeps those of the model below it.
  const Bounds b = mi->bounds().Transformed(node().worldToLocal() * shown->localToWorld());
  return std::max(0.0f, b.max.y);
}

void Charactor::FitAnchorsToModel() {
  const float height = ModelHeight();
  if (height <= 0) return;
  // A model 2.68 high gives a factor of 2, so an anchor at height 1.4 moves to 2.8. The current
  // position is what gets scaled, so a second call on the same anchors would scale them again.
  const float k = height / kTemplateHeight;
  for (Ref<Node>* a : {&hpBarPosition, &closeLookPos, &closeLookPos2})
    if (*a) (*a)->SetLocalPosition((*a)->localPosition() * k);
  if (hpBarState && hpBarPosition) PlaceHpBar();
}

void Charactor::SetHeadState(Component* owner, BattleHeadItem* item) {
  headStateOwner_ = owner;
  headState_ = item;
}

// The item is a raw pointer, so it is handed out only while the reference to its owner still
// holds.
BattleHeadItem* Charactor::headState() const { return headStateOwner_ ? headState_ : nullptr; }

void Charactor::Start() { StartNow(); }

// The bar follows the combatant and the camera every frame.
void Charactor::LateUpdate() { UpdateTk2dUiPosition(); }

void Charactor::StartNow() {
  // The driver may call this before the engine's own Start does. A second run would add the name
  // suffix again, hide the model and move the combatant back to its marker.
  if (started_) return;
  started_ = true;
  BindAnchors();
  if (roleInfo) ModelId = roleInfo->modelId;
  if (model) animator = model->GetComponent<Animator>();
  if (hpBarState) hpBarState->SetShow(false);
  if (team) InitStagePostion();
  if (stagePosition) {
    if (model) model->SetActive(false);
    node().SetPosition(stagePosition->position());
  }
}

void Charactor::InitStagePostion() {
  // Index 3 of team 0 gets the suffix "_team0_3".
  node().name += "_team" + std::to_string(team->index) + "_" + std::to_string(index);
}

// No separate flag is kept: a normal model that is switched off counts as the second form showing.
bool Charactor::IsShift() const { return model && !model->activeSelf(); }

bool Charactor::IsBoss() const { return roleInfo && roleInfo->npcType == kBossNpcType; }

float Charactor::AttackDis() const {
  if (!attackPosition) return 0;
  return Distance(node().position(), attackPosition->position());
}

Vec3 Charactor::HpUiPos() const {
  if (!hpBarPosition) return HpUiDestroyedPos;
  return BattleStage::Current().WorldToUi(hpBarPosition->position());
}

void Charactor::UpdateTk2dUiPosition() {
  if (hpBarState && hpBarPosition) PlaceHpBar();
}

// Needs hpBarState to be set. Without a head anchor the bar is placed from HpUiDestroyedPos, with
// z set to 0.
void Charactor::PlaceHpBar() {
  // Interface points are the head-bar panel's own units; the panel lies flat on the interface plane.
  Vec3 p = HpUiPos();
  p.z = 0;
  // Among the shown bars of its side the bar keeps clear of the ones below it.
  if (team && hpBarState->IsShown()) {
    // Gathered from the head anchors and not from bars already raised, so the lift does not add up
    // from frame to frame.
    std::vector<Vec2> heads;
    // Stays at this value when the combatant is not in its team's list, and the test below then
    // skips the lift.
    size_t own = SIZE_MAX;
    for (const auto& c : team->charactors) {
      if (!c || !c->hpBarState || !c->hpBarPosition || !c->hpBarState->IsShown()) continue;
      if (c.get() == this) own = heads.size();
      const Vec3 h = c.get() == this ? p : c->HpUiPos();
      heads.push_back({h.x, h.y});
    }
    if (own < heads.size()) p.y += HeadBarLayout::Lifts(heads)[own];
  }
  hpBarState->node().SetLocalPosition(p);
}

// ---- numbers

void Charactor::SetHp(long v) {
  hp = static_cast<float>(v);
  // The maximum grows before the clamp: setting 1200 with a maximum of 1000 makes both 1200, while
  // -5 ends as 0.
  if (hp > hpMax) hpMax = hp;
  hp = std::clamp(hp, 0.0f, std::max(hpMax, 0.0f));
  if (hpBarState) hpBarState->SetHp(hpMax, hp);
  if (BattleHeadItem* h = headState()) h->SetHp(hp);
  SetHpBarShow();
  OnChangeHp();
}

// Unlike SetHp this does not raise the maximum: 900 of 1000 plus 200 gives 1000. The bar is still
// handed the full 200.
void Charactor::ChangeHp(float value, bool showNumber) {
  if (hpBarState) hpBarState->ChangeHp(value, showNumber);
  hp = std::clamp(hp + value, 0.0f, std::max(hpMax, 0.0f));
  if (BattleHeadItem* h = headState()) h->SetHp(hp);
  SetHpBarShow();
  OnChangeHp();
}

// Any change that leaves hit points above zero also brings back a bar that was hidden before.
void Charactor::SetHpBarShow() {
  if (hp <= 0) {
    if (hpBarState) hpBarState->SetShow(false);
    SetAnger(0);
  } else if (hpBarState && !hpBarState->IsShown()) {
    hpBarState->SetShow(true);
  }
}

void Charactor::SetAnger(float value) {
  anger = Mathf::Clamp01(value);
  if (hpBarState) hpBarState->SetEnergy(anger);
  // Full energy is exactly 1 after the clamp. The reference to the effect keeps repeated calls at
  // full energy from spawning a second one.
  if (anger < 1 || readyShiftGo) return;
  if (Node* fx = BattleFx::Spawn("ready_shift", node().position())) {
    fx->SetParent(&node(), false);
    fx->SetLocalPosition(Vec3::Zero());
    fx->SetLocalRotation(Quat());
    readyShiftGo = fx;
  }
}

// ---- buffs

void Charactor::AddBuff(const Ptr<RoleBuffEffectSnap>& rbe) {
  if (!rbe) return;
  auto same = std::find_if(roleBuffList.begin(), roleBuffList.end(),
                           [&](const Ptr<RoleBuffEffectSnap>& b) { return b && b->effectType == rbe->effectType; });
  // A buff of a type already held only swaps the snapshot, with no callback, new icon or second
  // effect. The newest snapshot has to be the one stored, because RemoveBuff looks it up by
  // pointer. Types 3, 5 followed by a new 3 leave 5, 3.
  if (same != roleBuffList.end()) {
    roleBuffList.erase(same);
    roleBuffList.push_back(rbe);
    return;
  }
  OnAddBuff(rbe);
  if (hpBarState) hpBarState->AddBuff(*rbe);
  roleBuffList.push_back(rbe);
  Node* foot = skillPos1.get();
  Node* fx = BattleFx::Spawn("buff_" + std::to_string(rbe->effectType), foot ? foot->position() : Position());
  if (!fx) return;
  fx->SetParent(&node(), true);
  // RemoveBuffGo finds the effect again by this name.
  fx->name = std::to_string(rbe->effectType);
  fx->SetLocalPosition(foot ? foot->localPosition() : Vec3::Zero());
  fx->SetLocalRotation(Quat());
  buffGoList.push_back(fx);
}

void Charactor::RemoveBuff(const Ptr<RoleBuffEffectSnap>& rbe) {
  if (!rbe) return;
  // Copied up front because rbe may refer to an element of roleBuffList, as in ClearAllBuff. After
  // the erase below that reference no longer names this buff.
  const int type = rbe->effectType;
  OnRemoveBuff(type);
  if (BattleHeadItem* h = headState()) h->RemoveBuff(type);
  if (hpBarState) hpBarState->RemoveBuff(type);
  auto it = std::find(roleBuffList.begin(), roleBuffList.end(), rbe);
  if (it != roleBuffList.end()) roleBuffList.erase(it);
  RemoveBuffGo(type);
}

void Charactor::RemoveBuffGo(int effectType) {
  const std::string name = std::to_string(effectType);
  auto it =
      std::find_if(buffGoList.begin(), buffGoList.end(), [&](const Ref<Node>& go) { return go && go->name == name; });
  if (it == buffGoList.end()) return;
  // Holds the node past the erase, which invalidates the iterator.
  Ref<Node> go = *it;
  buffGoList.erase(it);
  Destroy(go);
}

void Charactor::ClearAllBuff() {
  // Bounded by the starting size, since RemoveBuff returns early on a null entry and would leave
  // it at the front for good.
  const size_t n = roleBuffList.size();
  for (size_t i = 0; i < n && !roleBuffList.empty(); ++i) RemoveBuff(roleBuffList.front());
  roleBuffList.clear();
  for (Ref<Node>& go : buffGoList) Destroy(go);
  buffGoList.clear();
}

void Charactor::CheckSpecialBuff(const std::vector<Ptr<RoleBuffEffectSnap>>& list) {
  std::map<int, int> counts;
  // Types 7044, 7044, 7046 and 7050 give two of 7044 and one of 7046; the last lies outside the
  // range.
  for (const auto& b : list)
    if (b && b->effectType >= kSpecialBuffFirst && b->effectType <= kSpecialBuffLast) ++counts[b->effectType];
  if (hpBarState) hpBarState->SetSpecialBuff(*this, counts);
}

void Charactor::ClearAllSpecialBuff() {
  if (hpBarState) hpBarState->SetSpecialBuff(*this, {});
}

// ---- models and bones

namespace {
// A fallen combatant stays down: its model's death holds its last pose instead of returning to idle.
void HoldTheFall(Node& model) {
  auto* anim = model.GetComponent<Animator>();
  if (!anim || !anim->hasClips()) return;
  const ClipState* die = anim->clips()->Find(AnimStateName(AnimState::f_Die));
  if (!die || die->holds) return;
  // A clip set can be shared between models, so the change is made on a copy and the others keep
  // theirs.
  auto own = MakePtr<ClipSet>(*anim->clips());
  own->SetHolds(AnimStateName(AnimState::f_Die));
  anim->SetClips(own);
}
}  // namespace

void Charactor::SetModel(Node* normal, Node* shifted) {
  if (!normal) return;
  normal->SetParent(&node(), false);
  normal->SetLocalPosition(Vec3::Zero());
  normal->SetLocalRotation(Quat());
  model = normal;
  HoldTheFall(*normal);
  if (shifted) {
    shifted->SetParent(&node(), false);
    shifted->SetLocalPosition(Vec3::Zero());
    shifted->SetLocalRotation(Quat());
    auto* shiftAnim = shifted->GetComponent<Animator>();
    auto* normalAnim = normal->GetComponent<Animator>();
    // A second form without clips borrows the normal form's set, in which the death clip, if there
    // is one, already holds.
    if (shiftAnim && !shiftAnim->hasClips() && normalAnim) shiftAnim->SetClips(normalAnim->clips());
    HoldTheFall(*shifted);
    shifted->SetActive(false);
    modelShift = shifted;
  }
  if (auto* l = normal->GetComponent<CharactorEventListener>()) eventListener = l;
}

void Charactor::ChangeModel(bool isShift) {
  if (!modelShift || !model) {
    Log::b("些人物不能变身 或者 变身模型为空");
    return;
  }
  model->SetActive(!isShift);
  modelShift->SetActive(isShift);
  Node& shown = isShift ? *modelShift : *model;
  // Subscriptions are not carried over: what was added to the other form's listener stays there.
  eventListener = shown.GetComponent<CharactorEventListener>();
  animator = shown.GetComponent<Animator>();
}

Node* Charactor::FindBone(const std::string& name) const {
  // Both forms are searched, which fills both bone caches, but only the shown form's bone is
  // returned.
  Node* normal = FindInChild(name, model.get());
  Node* shifted = FindInChild(name, modelShift.get());
  return IsShift() ? shifted : normal;
}

Node* Charactor::FindInChild(const std::string& name, Node* roleModel) const {
  if (!roleModel) return nullptr;
  auto* listener = roleModel->GetComponent<CharactorEventListener>();
  if (!listener) return nullptr;
  // A cached bone whose node is gone is searched for again, and a name that was not found is not
  // cached.
  if (auto it = listener->bones.find(name); it != listener->bones.end() && it->second) return it->second.get();
  Node* bone = roleModel->FindDeep(name);
  if (bone) listener->bones[name] = bone;
  return bone;
}

// ---- head bar and poses

void Charactor::MakeHpBar(float hpMaxValue, float hpCurr, bool isEnergy, int level) {
  Node* panel = BattleStage::Current().HeadBarPanel();
  Ref<Node> bar;
  // The bar's look comes from its template; a stage without one (a bare test stage) gets a plain bar.
  if (panel && Templates::HasComponent("HpBarState")) bar = Templates::Instantiate(kHpBarTemplate, panel);
  if (!bar) bar = Node::Create("HPBarBG", panel);
  bar->name = "HPBarBG";
  bar->SetLocalScale(Vec3::One());
  hpBarState = bar->GetOrAddComponent<HpBarState>();
  hpBarState->SetOccupation("class_" + std::to_string(roleInfo ? roleInfo->roleClass : 0), isEnergy);
  // The place is set before the values, and hpBarState must already be assigned here because
  // PlaceHpBar uses it unchecked.
  PlaceHpBar();
  hpBarState->SetHp(hpMaxValue, hpCurr);
  if (team) team->hpBars.push_back(hpBarState);
  if (IsBoss()) hpBarState->SetShow(false, true);
}

void Charactor::PlayWin() {
  if (!eventListener) return;
  // Cleared before the pose plays, so that its end does not report the end of a step to a state
  // still subscribed.
  eventListener->onOver.Clear();
  if (animator) animator->Play("f_Buff", 0);
}
