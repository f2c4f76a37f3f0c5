/*
 * Builds one side's combatants from its line-up and runs the states that act on the whole side.
 * Creation takes the members one after another: template, fields and head bar, then the loaded
 * models, and only then does the member join `charactors` and become active. The group states
 * attach a state to each member and count the completions against the size of that list, so its
 * size must not change while they wait. Between waves the clearing methods undo buffs, bars and
 * transformations on the same lists.
 */
#include "battle/actors/Team.h"

#include <memory>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/render/3d/AnimationPlayer.h"
#include "engine/render/3d/Animator.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace {
constexpr int kSharedAnimatorModel = 35;
constexpr int kSharedAnimatorOf35 = 2;
constexpr int kLastModelWithAnimator = 100;
constexpr int kAngerPerEnergy = 100;
// A figure standing in its idle loop poses at most this often (real seconds); any other clip poses every frame.
// Every figure steps on the same frames, so that a frame between two steps draws none of them again.
constexpr float kIdlePoseInterval = 1.f / 30;
// A member that starts with any energy may fill its bar and transform during the fight.
constexpr int kAngerForShiftModel = 1;

// A fresh copy of a model template, with its battle animator.
Node* CopyModel(Node* tpl, int modelId) {
  if (!tpl) return nullptr;
  Ref<Node> copy = Node::Instantiate(*tpl, nullptr);
  copy->SetActive(true);
  Team::BindBattleAnimator(*copy, modelId);
  return copy.get();
}
}  // namespace

// ---- names

std::string Team::CharactorTemplateName(int modelId) { return "CharactorBase" + std::to_string(modelId); }

std::string Team::RoleModelName(int modelId, int suit) {
  std::string name = "M" + std::to_string(modelId);
  if (suit != 0) name += "S" + std::to_string(suit);
  return name;
}

std::string Team::ShiftModelName(int modelId) { return "M" + std::to_string(modelId) + "R"; }

// Model 12 gives "Animator/M12base" and model 35 borrows "Animator/M2base". Above 100 the name is
// empty, and the model is left to the clips it brings itself.
std::string Team::BattleAnimatorName(int modelId) {
  if (modelId > kLastModelWithAnimator) return {};
  const int id = modelId == kSharedAnimatorModel ? kSharedAnimatorOf35 : modelId;
  return "Animator/M" + std::to_string(id) + "base";
}

Node* Team::CharactorTemplate(int modelId) {
  if (modelId > kOwnTemplateModelId) {
    Node* own = BattleFx::Find(CharactorTemplateName(modelId));
    // A preloaded template counts only if it carries a Charactor; otherwise the base template is
    // used, which may still be null.
    if (own && own->GetComponent<Charactor>()) return own;
  }
  auto& base = BattleFx::source().baseCharactor;
  return base ? base() : nullptr;
}

// ---- creating members

Routine Team::PreloadRoleModel(std::string modelName, std::function<void(Node*)> AfterLoad) {
  if (Node* tpl = BattleFx::Find(modelName)) {
    AfterLoad(tpl);
    co_return;
  }
  auto& load = BattleFx::source().loadRoleModel;
  if (!load) {
    Log::e("battle model " + modelName + " can be loaded from nowhere");
    co_return;
  }
  // The flag is shared because the loader may answer in a later frame: its callback and the wait
  // below each hold a copy, so neither depends on the other still being there.
  auto done = std::make_shared<bool>(false);
  // The flag is set before the template is checked, so a missing model is logged and the wait
  // still ends.
  load(modelName, [done, AfterLoad, modelName](Node* tpl) {
    *done = true;
    if (tpl)
      AfterLoad(tpl);
    else
      Log::e("battle model " + modelName + " is missing");
  });
  co_await Until([done] { return *done; });
}

void Team::BindBattleAnimator(Node& go, int modelId) {
  auto* animator = go.GetComponent<Animator>();
  if (!animator) return;
  // Set before the clips are looked up, so a model that keeps its own clips gets the interval too.
  animator->SetIdlePoseInterval(kIdlePoseInterval);
  Ptr<ClipSet> clips = BattleFx::FindAnimator(BattleAnimatorName(modelId));
  if (clips && !animator->hasClips()) animator->SetClips(clips);
}

Routine Team::CreatChara(Ptr<TeamPosInfo> tpi, std::vector<Ref<Node>> posList) {
  // Members cannot be built before the base template is there, so creation waits for it instead of
  // skipping them.
  co_await Until([] {
    auto& base = BattleFx::source().baseCharactor;
    return base && base() != nullptr;
  });
  for (const Ptr<Attacker>& a : tpi->attackers) {
    if (!a) continue;
    const int modelId = a->roleInfo ? a->roleInfo->modelId : 0;
    const int suit = a->roleInfo ? a->roleInfo->modelExtra : 0;
    Node* tpl = CharactorTemplate(modelId);
    if (!tpl) continue;
    // The shared template's anchors stand at a hero's height; a model without a template of its own gets them
    // moved to its own height once it is loaded.
    const bool usesBase = tpl == BattleFx::source().baseCharactor();
    // A copy outside the world stays inactive until its fields are set.
    Ref<Node> go = Node::Instantiate(*tpl, nullptr);
    go->SetActive(false);
    Charactor* chara = go->GetComponent<Charactor>();
    if (!chara) chara = &go->AddComponent<Charactor>();
    chara->team = this;
    go->name = std::to_string(a->roleId);
    chara->roleId = a->roleId;
    chara->index = a->pos;
    if (a->pos >= 0 && a->pos < static_cast<int>(posList.size()))
      chara->stagePosition = posList[a->pos];
    else
      Log::e("line-up slot " + std::to_string(a->pos) + " has no stage point");
    chara->hp = static_cast<float>(a->hp);
    chara->hpMax = static_cast<float>(a->hpMax);
    chara->roleInfo = a->roleInfo;
    chara->isLeft = a->isLeft;
    chara->BindAnchors();
    chara->MakeHpBar(chara->hpMax, chara->hp, true, a->roleInfo ? a->roleInfo->level : 0);
    // Held apart from this frame: a loader may answer after the team is gone.
    auto normal = std::make_shared<Ref<Node>>(), shifted = std::make_shared<Ref<Node>>();
    co_await PreloadRoleModel(RoleModelName(modelId, suit),
                              [normal, modelId](Node* t) { *normal = CopyModel(t, modelId); });
    const auto& has = BattleFx::source().hasRoleModel;
    // The second model is loaded only for a member that starts with anger, and is skipped when the
    // source can tell that it does not exist. Without such a check the load is tried anyway.
    if (a->anger >= kAngerForShiftModel && (!has || has(ShiftModelName(modelId))))
      co_await PreloadRoleModel(ShiftModelName(modelId),
                                [shifted, modelId](Node* t) { *shifted = CopyModel(t, modelId); });
    // The member's object may have been destroyed during the waits above; nothing of it may be
    // touched then.
    if (!go) continue;
    chara->SetModel(normal->get(), shifted->get());
    // Must follow SetModel, since the anchors are fitted to the height of the model just set.
    if (usesBase) chara->FitAnchorsToModel();
    // An anger of 50 becomes an energy of 0.5.
    chara->SetAnger(static_cast<float>(a->anger) / kAngerPerEnergy);
    // Joining the list only now keeps members that are still loading out of the group states and
    // the clearing methods.
    charactors.push_back(chara);
    go->SetActive(true);
  }
  co_await NextFrame();
}

// ---- between waves

void Team::ClearBuff() {
  for (Ref<Charactor>& c : charactors) {
    if (!c) continue;
    c->ClearAllBuff();
    c->ClearAllSpecialBuff();
  }
}

void Team::ClearHpBars() {
  // Destroys the bar's whole object, not just the component; the list keeps its entries, hence the
  // null test.
  for (Ref<HpBarState>& bar : hpBars)
    if (bar) Destroy(bar->GetNode());
}

void Team::ClearShift() {
  for (Ref<Charactor>& c : charactors) {
    if (!c) continue;
    // The model is changed back before the ready effect is removed, and the reference is then
    // emptied so that nothing holds a destroyed node.
    c->ChangeModel(false);
    if (c->readyShiftGo) Destroy(c->readyShiftGo);
    c->readyShiftGo = Ref<Node>();
  }
}

// ---- group states

void TeamState::Awake() { team = node().GetComponent<Team>(); }

void TeamState_GoInStage::Start() {
  if (PlaysSound()) BattleSound::Play("battleCommon/PevraShow");
  // Members are copied: a member that enters at once may end the entry while the loop runs.
  std::vector<Ref<Charactor>> members = team ? team->charactors : std::vector<Ref<Charactor>>{};
  // Removal is requested before any member enters. The members' Over callbacks are Retained, so
  // Complete is still called when they arrive in later frames.
  Destroy(*this);
  for (const Ref<Charactor>& c : members) {
    if (!c) continue;
    if (c->hp > 0) {
      EnterMember(*c);
    } else {
      // A dead member does not run in: it is put at its stage point, given the death state and
      // counted as arrived at once.
      if (c->stagePosition) c->node().SetPosition(c->stagePosition->position());
      CharactorState::Attach<CharactorState_Die>(c->node());
      Complete(c.get());
    }
  }
}

void TeamState_GoInStage::EnterMember(Charactor& chara) {
  auto& st = CharactorState::Attach<CharactorState_GoInStage>(chara.node());
  st.Over = Callback<Charactor*>(this, &TeamState_GoInStage::Complete).Retained();
}

void TeamState_GoInStageOfPVP::EnterMember(Charactor& chara) {
  auto& st = CharactorState::Attach<CharactorState_GoInStageOfPVP>(chara.node());
  // The cast makes the object's type match Complete, which belongs to the base state.
  st.Over = Callback<Charactor*>(static_cast<TeamState_GoInStage*>(this), &TeamState_GoInStage::Complete).Retained();
}

// Counts arrivals from both paths. With five members, one of them dead, the entry loop reports one
// and the Over callbacks four; the fifth call raises TeamOver.
void TeamState_GoInStage::Complete(Charactor* chara) {
  ++count;
  if (!team || count != static_cast<int>(team->charactors.size())) return;
  TeamOver(team.get());
  Destroy(*this);
}

void TeamState_Idle::Start() {
  if (team)
    for (const Ref<Charactor>& c : team->charactors)
      if (c && !c->IsDead()) CharactorState::Attach<CharactorState_Idle>(c->node());
  // A one-shot state: the members keep their idle states after it is gone.
  Destroy(*this);
}

void TeamState_Run::Start() {
  if (!team) return;
  // Walks a copy, so the loop does not depend on the team's list staying untouched while states
  // are attached.
  std::vector<Ref<Charactor>> members = team->charactors;
  for (const Ref<Charactor>& c : members) {
    if (!c) continue;
    auto& st = CharactorState::Attach<CharactorState_Run>(c->node());
    st.Over = Callback<Charactor*>(this, &TeamState_Run::OnOver).Retained();
  }
}

// Unlike the entry, this state stays on the team until the last member reports; then the idle
// state takes its place.
void TeamState_Run::OnOver(Charactor* chara) {
  ++charaNum;
  if (!team || charaNum != static_cast<int>(team->charactors.size())) return;
  node().AddComponent<TeamState_Idle>();
  Destroy(*this);
}

void MoveToTeamCenter::Start() {
  BattleStage& stage = BattleStage::Current();
  if (!stage.HasPositions()) return;
  Node* parent = node().parent();
  Charactor* chara = parent ? parent->GetComponentInParent<Charactor>() : nullptr;
  // An effect with no combatant above it gets the same point as one on the right side.
  Node* target = stage.SkillPos(chara && chara->isLeft);
  if (!target) return;
  node().SetPosition(target->position());
  // Reparenting keeps the world position just set; from here on the effect no longer follows the
  // caster.
  node().SetParent(target, true);
}
