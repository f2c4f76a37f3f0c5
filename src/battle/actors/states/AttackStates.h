// The normal-attack states: a melee strike after a run, a strike in place with one projectile or one per damaged
// defender, a strike in place that lands at once, and a strike joined to its target by a line. Each calls its
// choreographer's hit handler at the moment of the hit and reports its end; a timeout ends a strike whose model
// never raises its events.
#pragma once
#include <string>
#include <vector>

#include "battle/actors/CharactorState.h"
#include "engine/base/Ptr.h"

class AttackConst;
class BattleLine;
class Charactor;

// An effect hung on a named bone of a combatant.
struct SkillBone {
  Ref<Node> skillFxGo;
  std::string boneName;
};

// The effect templates of one attack, looked up by the names its configuration gives, and placed on the attacker.
class BaseAttackConst : public Component {
 public:
  Ref<Node> beforeGo;
  std::vector<SkillBone> sbListGo;
  Ref<Node> billisticGo;
  Ref<Node> hitGo;
  Ref<Charactor> attacker;
  Ptr<AttackConst> attackConst;

  void Init(Charactor& attackerChara, Ptr<AttackConst> ac);
  void LoadAllFx();
  void LoadBoneFx();
  // The opening of the strike: voice, opening effect and bone effects.
  void Before();
  static void AddFx(Node* parent, Node* fx);
  bool TryLoadSkill(const std::string& name, Ref<Node>& go) { return TryLoadSkillStatic(name, go); }
  static bool TryLoadSkillStatic(const std::string& name, Ref<Node>& go);
  Vec3 GetHrutPos(const Charactor& chara) const;
};

class CharactorState_Attack : public CharactorState {
 public:
  // A strike ends at the latest this long after its strike began, even when the model raises no event.
  static constexpr float kNoBackTimeout = 4;

  Ref<Charactor> target;
  AnimState attackState = AnimState::f_Hit;
  float moveTime = 0.3f;
  float billisticTime = 0.2f;
  Ref<BaseAttackConst> bac;
  Ptr<AttackConst> ac;
  bool isOver = false;
  float noBackTime = 0;
  // Hits that landed; a strike that ended without one lets the choreographer count its defenders as done.
  int hitCount = 0;

  void Guider();
  virtual void RunAnim();
  void OnMoveOnAttackPosition();
  void Hit();
  void Over();
  // The in-place strikes: the strike plays, its begin event opens the effects, its hit event launches.
  void BeginInPlace();
  virtual void Launch() {}
  bool IsArtPlayType(const char* type) const;

 protected:
  void Start() override;
  void Update() override;
  void GetBac();
  void StrikeInPlace();
  CharactorEventListener* listener() const { return Listener(); }
  // The timeout counts once the strike has begun (or a guided tap has started none), so a guide that holds the
  // strike does not end it.
  bool struck = false;
  // The guide stands on the row over the attack's arrows, whose tap lets this strike fall.
  bool aiming = false;

 private:
  // The guided first strike; the tap still moves the guide on when the state has already ended.
  static void GuidedStrike(Ref<CharactorState_Attack> self);
  void DialogueOver();
};

class CharactorState_AttackBillistic : public CharactorState_Attack {
 public:
  Ptr<BattleLine> bl;
  std::vector<Ref<Charactor>> defencerList;

  void RunAnim() override;
  void Launch() override;
  void CustomLaunchQGZ();
  void UseCustomHit(Ptr<BattleLine> line, std::vector<Ref<Charactor>> list);

 private:
  void OnArrive(Ref<Node> projectile);
  void LaunchOne(Node* tpl, Charactor& to, bool easeIn);
};

class CharactorState_AttackLink : public CharactorState_Attack {
 public:
  Ref<Node> lineGo;
  void RunAnim() override;
  void Launch() override;

 private:
  void LinkOver();
};

class CharactorState_AttackNoBillistic : public CharactorState_Attack {
 public:
  void RunAnim() override;
  void Launch() override;
};
