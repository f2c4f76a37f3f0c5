// Charactor: one hero, monster or pet on the battle stage. It holds the numbers the record last showed for it
// (hit points, energy, buffs), its models, the anchor points that attacks, effects and bars aim at, and the
// callbacks of the battle screen's top bar. It decides nothing: the driver and the choreographers write it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class Team;
class TinyRole;
class RoleBuffEffectSnap;
class CharactorState;
class Animator;

class Charactor : public Component {
 public:
  Ref<Team> team;
  int32_t index = 0;
  float hp = 0;
  float hpMax = 0;
  float anger = 0;
  Ref<Node> stagePosition;
  Ref<Node> lookAtTarget;
  Ref<Node> hpBarPosition;
  Ref<Node> attackPosition;
  Ref<Node> intervenePos;
  // The head bar's node, when it has one; `barHp` is the hit points the bar shows.
  Ref<Node> hpBarState;
  float barHp = 0;
  Ref<Node> readyAttackGo;
  Ref<Node> readyShiftGo;
  int32_t roleId = 0;
  Ref<Node> skillPos1, skillPos2, skillPos3;
  Ref<Node> closeLookPos, closeLookPos2;
  Callback<> OnChangeHp;
  Callback<Ptr<RoleBuffEffectSnap>> OnAddBuff;
  Callback<int32_t> OnRemoveBuff;
  Ref<Animator> animator;
  Ref<Node> model;
  Ref<Node> modelShift;
  std::vector<Ptr<RoleBuffEffectSnap>> roleBuffList;
  std::vector<Ref<Node>> buffGoList;
  Ptr<TinyRole> roleInfo;
  bool isLeft = false;
  int32_t ModelId = 0;
  // Counts of the special stacking buffs (7044 to 7047) that the head bar shows, by type minus 7044.
  int32_t specialBuffCounts[4] = {0, 0, 0, 0};

  bool IsDead() const { return hp <= 0; }
  bool IsShift() const;
  bool IsCanShift() const { return static_cast<bool>(modelShift); }
  bool HasHpBar() const { return static_cast<bool>(hpBarState); }
  // Whether it lies dead as shown: by its head bar when it has one, else by its hit points.
  bool ShownDead() const { return HasHpBar() ? barHp <= 0 : hp <= 0; }

  void SetHp(int64_t v);
  void ChangeHp(float value, bool showNumber);
  void SetAnger(float value);
  void AddBuff(const Ptr<RoleBuffEffectSnap>& rbe);
  void RemoveBuff(const Ptr<RoleBuffEffectSnap>& rbe);
  void ClearAllBuff();
  void CheckSpecialBuff(const std::vector<Ptr<RoleBuffEffectSnap>>& list);
  void ClearAllSpecialBuff();
  void UpdateTk2dUiPosition();
  // Whether the active model is showing the named clip on its base layer.
  bool IsPlayingClip(std::string_view clip) const;
  // The state component on this combatant, or nullptr.
  CharactorState* State() const;
};
