// A combatant: the scene object that stands for one hero, monster or pet in a battle. It holds the numbers that the
// record last showed (hit points, energy, buffs), its normal and transformed models, the anchors that attacks,
// effects, close-ups and bars aim at, and its head bar. It decides nothing: the driver and the choreographers write
// the record's snapshots into it, and the actor states animate it through the event listener of its active model.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

class BattleHeadItem;
class HpBarState;
class RoleBuffEffectSnap;
class Team;
class TinyRole;

// Receives a battle model's animation events and hands each to the states that subscribed to it.
class CharactorEventListener : public Component, public AnimationEventReceiver {
 public:
  Signal<> onBegin, onOver, onHit, onHurt, onSkillDispatch, onShifting, onBuff, onPose, onDie;
  bool isShowTinyIdle = false;
  Ref<Animator> animator;
  std::map<std::string, Ref<Node>, std::less<>> bones;

  void OnBegin() { onBegin.Raise(); }
  void OnOver() { onOver.Raise(); }
  void OnHit() { onHit.Raise(); }
  void OnHurt() { onHurt.Raise(); }
  void OnSkillDispatch() { onSkillDispatch.Raise(); }
  void OnBuff() { onBuff.Raise(); }
  void OnShifting() { onShifting.Raise(); }
  void OnDie() { onDie.Raise(); }
  void OnPose() { onPose.Raise(); }
  // Empties all nine lists, whoever subscribed.
  void ClearAllEvent();

  void OnAnimationEvent(const std::string& event, const std::string& value) override;

 protected:
  void Start() override;

 private:
  void TinyIdle();
};

// Absorbs the start and end events of the models that carry them, handing the text on when someone listens.
class AnimationEventListener : public Component, public AnimationEventReceiver {
 public:
  Callback<std::string> delegateAction;
  void OnStartPlayAnimation(const std::string& eventname);
  void OnAnimationEndEvent(const std::string& eventname);
  void OnAnimationEvent(const std::string& event, const std::string& value) override;
};

class Charactor : public Component {
 public:
  // The head bar's place when the head anchor is missing.
  static constexpr Vec3 HpUiDestroyedPos{500, 500, 500};

  Ref<Team> team;
  int index = 0;
  float hp = 0;
  float hpMax = 0;
  float anger = 0;
  Ref<Node> stagePosition;
  Ref<Node> lookAtTarget;
  Ref<Node> hpBarPosition;
  Ref<Node> attackPosition;
  Ref<Node> intervenePos;
  Ref<HpBarState> hpBarState;
  Ref<Node> readyAttackGo;
  Ref<Node> readyShiftGo;
  int roleId = 0;
  Ref<Node> skillPos1, skillPos2, skillPos3;
  Ref<Node> closeLookPos, closeLookPos2;
  Callback<> OnChangeHp;
  Callback<Ptr<RoleBuffEffectSnap>> OnAddBuff;
  Callback<int> OnRemoveBuff;
  Ref<Animator> animator;
  Ref<Node> model;
  Ref<Node> modelShift;
  Ref<CharactorEventListener> eventListener;
  std::vector<Ptr<RoleBuffEffectSnap>> roleBuffList;
  Ref<Node> headEnergyItem;
  std::vector<Ref<Node>> buffGoList;
  Ptr<TinyRole> roleInfo;
  bool isLeft = false;
  int ModelId = 0;

  Charactor() = default;
  Charactor(const Charactor& other);

  // The portrait item on the battle screen; `owner` is the screen object whose life bounds it.
  void SetHeadState(Component* owner, BattleHeadItem* item);
  BattleHeadItem* headState() const;

  bool IsDead() const { return hp <= 0; }
  bool IsShift() const;
  bool IsCanShift() const { return static_cast<bool>(modelShift); }
  bool IsBoss() const;
  float AttackDis() const;
  Vec3 HpUiPos() const;

  void SetHp(long v);
  void ChangeHp(float value, bool showNumber);
  void SetAnger(float value);
  void AddBuff(const Ptr<RoleBuffEffectSnap>& rbe);
  void RemoveBuff(const Ptr<RoleBuffEffectSnap>& rbe);
  void ClearAllBuff();
  void CheckSpecialBuff(const std::vector<Ptr<RoleBuffEffectSnap>>& list);
  void ClearAllSpecialBuff();
  void SetModel(Node* normal, Node* shifted);
  void ChangeModel(bool isShift);
  Node* FindBone(const std::string& name) const;
  Node* FindInChild(const std::string& name, Node* roleModel) const;
  void MakeHpBar(float hpMaxValue, float hpCurr, bool isEnergy, int level);
  void UpdateTk2dUiPosition();
  void SetHpBarShow();
  void PlayWin();
  void InitStagePostion();
  // Runs the start step now (the driver does so for the pet, which it places before the next frame).
  void StartNow();
  // Takes the template's anchor points by name where they are not set yet.
  void BindAnchors();
  // The character object's scene position.
  Vec3 Position() const { return node().position(); }
  // The height of the hero that the shared character template's anchors are placed for.
  static constexpr float kTemplateHeight = 1.34f;
  // The top of the current form's rest pose above the character's feet, in its own units; 0 when no model is
  // measurable.
  float ModelHeight() const;
  // Lifts or lowers the head bar and the close look-at points of the shared template to the model's own height.
  // For a model without a character template of its own.
  void FitAnchorsToModel();

  void OnCloned(const CloneMap& map) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void RemoveBuffGo(int effectType);
  void PlaceHpBar();
  Ref<Component> headStateOwner_;
  BattleHeadItem* headState_ = nullptr;
  bool started_ = false;
};
