// BattleInstance: the hand-over between the screen that starts a battle and the battle scene: the battle type,
// the line-ups, the stored first wave, the gate and the scene. RoleExecuteType is the battle type and its four
// classes (PVE, PVP, skippable, advert) that most code tests instead of single values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class BattleField;
class BattlePosInfo;
class PvpFightInfo;
class TinyRole;
class Attacker;

enum class RoleExecuteType : int32_t {
  NONE = 0,
  TEST = 1,
  PVE_WAR = 2,
  PVP_WAR = 3,
  PVE_HANGING = 4,
  PVE_PROP = 5,
  PVE_PRO_REPAY = 6,
  PVE_CHALLENGE = 7,
  PVE_STARPVE = 8,
  PVP_DEF = 9,
  PVP_PROP_DEF = 10,
  PVP_REV = 11,
  PVP_REPLAY = 12,
  PVP_PK = 13,
  PVP_FREND_PK = 14,
  PVP_PK_REPLAY = 15,
  PVP_ROB = 16,
  PVP_MATCH = 17,
  PVE_LEAGUE_PATROL = 18,
  PVP_LEAGUE_FRIEND = 19,
  PVP_LEAGUE_DIPLOMATIC = 20,
  PVP_LEAGUE_PROTECT_TERRITORY = 21,
  PVP_LEAGUE_BOSS = 22,
  PVE_LEAGUE_MINE_MONSTER = 23,
  PVP_LEAGUE_MINE_DEFAULT_TEAM = 24,
  PVP_LEAGUE_MINE_TEAM = 25,
  SUPER_PVP_A = 26,
  SUPER_PVP_B = 27,
  SUPER_PVP_C = 28,
  SUPER_PVP_REPLAY_A = 29,
  SUPER_PVP_REPLAY_B = 30,
  SUPER_PVP_REPLAY_C = 31,
  LEAGUE_TRIAL_PVP_A = 32,
  LEAGUE_TRIAL_PVP_B = 33,
  LEAGUE_TRIAL_PVP_C = 34,
  LEAGUE_TRIAL_PVP_REPLAY_A = 35,
  LEAGUE_TRIAL_PVP_REPLAY_B = 36,
  LEAGUE_TRIAL_PVP_REPLAY_C = 37,
};

// A small reference to one combatant, for the end statistics and the battle screen's head icons.
class BattleTempTinyRole {
 public:
  BattleTempTinyRole() = default;
  explicit BattleTempTinyRole(const Attacker& a);
  int32_t roleId = 0;
  bool isLeft = false;
  Ptr<TinyRole> tinyRole;
};

class BattleInstance {
 public:
  static BattleInstance& instance();

  static Ptr<BattleField> Field() { return instance().BATTLE_FIELD; }
  static void SetField(Ptr<BattleField> f) { instance().BATTLE_FIELD = std::move(f); }
  static Ptr<BattlePosInfo> PosInfo() { return instance().BATTLE_POSINFO; }
  static void SetPosInfo(Ptr<BattlePosInfo> p) { instance().BATTLE_POSINFO = std::move(p); }

  void SET_BATTLE_TYPE(RoleExecuteType t) { _battle_type = t; }
  RoleExecuteType BATTLE_TYPE() const { return _battle_type; }
  int32_t TypeValue() const { return static_cast<int32_t>(_battle_type); }

  static bool IsPVE();
  static bool IsPVP();
  static bool IsRePlay();
  static bool IsPlayAD();
  static bool IsPVE(RoleExecuteType t);
  static bool IsPVP(RoleExecuteType t);

  // The line-ups of a recorded battle, for its replay: one team a side, made of new lists.
  static Ptr<BattlePosInfo> CreatBattlePosInfo(const BattleField& bf);

  int64_t BattleId = 0;
  Ptr<BattleField> BATTLE_FIELD;
  Ptr<BattlePosInfo> BATTLE_POSINFO;
  bool IsGuideLoading = false;
  int32_t PVP_LEVEL = 10;
  int32_t CURR_BATTLE_GATEID = -1;
  int32_t CURR_BATTLE_MODEL = 0;
  std::string BATTLE_SCENE_ID = "1";
  std::string BATTLE_SCENE_BGM;
  RoleExecuteType _battle_type = RoleExecuteType::NONE;
  Ptr<PvpFightInfo> PVP_FIGHT_INFO;
};

// One entry of the PVP end statistics: damage (1), hatred (2) or treatment (3) of a combatant.
struct BattleEndData {
  BattleTempTinyRole role;
  int64_t value = 0;
  int32_t type = 0;
};

namespace BattleEnd {
inline constexpr int32_t BATTLE_DATA_TYPE_DAMAGE = 1;
inline constexpr int32_t BATTLE_DATA_TYPE_HATRED = 2;
inline constexpr int32_t BATTLE_DATA_TYPE_TREATMENT = 3;
inline std::vector<BattleEndData> BATTLE_END_DATA;
}  // namespace BattleEnd

// The gates shared today (decimal ids), which the social features keep; no share button for those.
namespace BattleShares {
inline std::vector<std::string> eliteDungeonInfo;
inline std::vector<std::string> ordinaryDungeonInfo;
}  // namespace BattleShares
