/*
 * Sorts battle types into classes by their numeric values and turns a recorded battle into
 * line-ups for its replay. The overloads without a parameter ask about the type held in the one
 * shared instance, so the type has to be set before they are called.
 */
#include "battle/engine/BattleInstance.h"

#include "battle/engine/BattleGuide.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

BattleTempTinyRole::BattleTempTinyRole(const Attacker& a) : roleId(a.roleId), isLeft(a.isLeft), tinyRole(a.roleInfo) {}

BattleInstance& BattleInstance::instance() {
  static BattleInstance _instance;
  return _instance;
}

// The list goes by value, not by the enumerator's prefix: 21 counts as PVE here, while 4 is in
// neither this class nor the PVP one.
bool BattleInstance::IsPVE(RoleExecuteType t) {
  switch (static_cast<int32_t>(t)) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    case 18:
    case 21:
      return true;
    default:
      return false;
  }
}

bool BattleInstance::IsPVP(RoleExecuteType t) {
  const int32_t v = static_cast<int32_t>(t);
  return v == 3 || (v >= 11 && v <= 17) || v == 19 || v == 20 || (v >= 22 && v <= 37);
}

bool BattleInstance::IsPVE() { return IsPVE(instance()._battle_type); }
bool BattleInstance::IsPVP() { return IsPVP(instance()._battle_type); }

bool BattleInstance::IsRePlay() {
  const int32_t v = instance().TypeValue();
  // Robbing is not skippable while the guide shows the player how it is done.
  if (v == 16) return !BattleGuide::IsStep(28, 6);
  // The gap leaves 23 to 25 out, though IsPVP takes them in.
  return v == 2 || v == 7 || v == 8 || (v >= 11 && v <= 22) || (v >= 26 && v <= 37);
}

bool BattleInstance::IsPlayAD() {
  const int32_t v = instance().TypeValue();
  return v == 2 || v == 7 || v == 8;
}

Ptr<BattlePosInfo> BattleInstance::CreatBattlePosInfo(const BattleField& bf) {
  auto info = MakePtr<BattlePosInfo>();
  auto side = [](const Ptr<BattleTeam>& team) {
    auto t = MakePtr<TeamPosInfo>();
    // A missing team still yields an empty entry, so each side has exactly one.
    if (team) t->attackers = team->attackerSnap;  // a copy: the record's own list stays apart
    return t;
  };
  info->left.push_back(side(bf.left));
  info->right.push_back(side(bf.right));
  return info;
}
