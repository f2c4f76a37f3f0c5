// A team: one side of a battle scene. It creates its combatants from a line-up with their models and head bars,
// keeps their bars, clears buffs and transformations between waves, and carries the group states that move all
// its members at once (entering the stage, running to the next battle point, standing idle).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class Charactor;
class HpBarState;
class TeamPosInfo;

class Team : public Component {
 public:
  // The character template of a model above this id may be the model's own.
  static constexpr int kOwnTemplateModelId = 1000;

  Ref<Component> live;
  std::vector<Ref<Charactor>> charactors;
  Ref<Team> rivalTeam;
  std::vector<Ref<HpBarState>> hpBars;
  int index = 0;
  bool isLeft = false;

  // Creates the combatants of one line-up at the stage points of their slots, across frames.
  Routine CreatChara(Ptr<TeamPosInfo> tpi, std::vector<Ref<Node>> posList);
  // Hands a model template to `AfterLoad`: the preloaded one, or one the battle-model loader brings.
  Routine PreloadRoleModel(std::string modelName, std::function<void(Node*)> AfterLoad);
  // Gives a battle model its clips (unless it has its own) and its idle pose interval.
  static void BindBattleAnimator(Node& go, int modelId);
  void ClearBuff();
  void ClearHpBars();
  void ClearShift();

  // Names used by the creation, exposed for the loaders that prepare them.
  static std::string CharactorTemplateName(int modelId);
  static std::string RoleModelName(int modelId, int suit);
  static std::string ShiftModelName(int modelId);
  static std::string BattleAnimatorName(int modelId);
  // The character template for a model: its own when preloaded with a combatant on it, else the base one.
  static Node* CharactorTemplate(int modelId);
};

// The base of the group states: a component on a team's object.
class TeamState : public Component {
 public:
  Ref<Team> team;

 protected:
  void Awake() override;
};

// All members enter; the dead ones lie at their points at once. `TeamOver` when every member is in.
class TeamState_GoInStage : public TeamState {
 public:
  Callback<Team*> TeamOver;
  int count = 0;
  void Complete(Charactor* chara);

 protected:
  void Start() override;
  virtual void EnterMember(Charactor& chara);
  virtual bool PlaysSound() const { return true; }
};

// The entry of arena battles: members run in from behind, without the entry sound.
class TeamState_GoInStageOfPVP : public TeamState_GoInStage {
 protected:
  void EnterMember(Charactor& chara) override;
  bool PlaysSound() const override { return false; }
};

class TeamState_Idle : public TeamState {
 protected:
  void Start() override;
};

// Every member runs to its stage point; when all are there the side stands idle.
class TeamState_Run : public TeamState {
 public:
  int charaNum = 0;
  void OnOver(Charactor* chara);

 protected:
  void Start() override;
};

// Carried by effect templates: moves the effect to its side's skill point.
class MoveToTeamCenter : public Component {
 protected:
  void Start() override;
};
