// The league beast as the client last received it: the record with its level, skills, rings and attributes, and
// its four pieces of equipment in the order the server sends them (types 7 to 10). Every beast tab stores a beast
// that a reply brings here before it draws. Also the names of the rebirth grades and the small rules the tabs share.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class LeagueMonster;
class LeagueMonsterEquip;
class LeagueMonsterMagicalConf;

class LeagueMonsterInfoMgr {
 public:
  // The grade names with their colour tags, index = grade; the highest grade is one less than the length.
  static const std::array<const char*, 21> RebirthInfo;

  static LeagueMonsterInfoMgr& instance();

  const Ptr<LeagueMonster>& leagueMonster() const { return leagueMonster_; }
  // Replaces the record and takes its league.
  void setLeagueMonster(Ptr<LeagueMonster> monster);
  std::vector<Ptr<LeagueMonsterEquip>> monsterEquips;
  int64_t leagueId = 0;

  // Replaces the equipment of the same type; nothing changes without one.
  void updateSingleEquip(const Ptr<LeagueMonsterEquip>& equip);
  Ptr<LeagueMonsterEquip> equipOfType(int32_t type) const;

 private:
  Ptr<LeagueMonster> leagueMonster_;
};

namespace BeastRules {
// The beast's power types.
inline constexpr int32_t kTypes = 4;
// The equipment types, helmet to claw cover, and the materials of the tabs' red points.
inline constexpr int32_t kFirstEquip = 7, kLastEquip = 10;
inline constexpr int32_t kSkillItem = 77, kRebirthItem = 78, kMagicItem = 79, kEquipItem = 80;
inline constexpr const char* kInjected = "注入成功，感谢您为家族做出的贡献！";

struct EquipFrame {
  std::string frame, bg;
};
// The frame and background sprites of an equipment level.
EquipFrame FrameOf(int32_t level);
// "攻击", "防御", "血量", "速度" by power type 1 to 4; empty otherwise.
std::string PowerName(int32_t type);
// A fraction as a percentage in the general number form: 0.05 gives "5", 0.125 "12.5".
std::string Percent(double rate);
// The level bonus of the beast's type: the coloured text after the first line.
std::string BonusText(const LeagueMonsterMagicalConf& row);
// The magic row of a type at a level, or none.
Ptr<LeagueMonsterMagicalConf> MagicRow(int32_t type, int32_t level);
// The grade's name, or empty for a grade outside the table.
std::string GradeName(int32_t rebirth);
// How many of an item the bag holds, 0 without an entry.
int32_t BagCount(int32_t itemId);
// What a new beast name is refused with, in the checks' order; none when it may be sent.
std::optional<std::string> RenameRefusal(const std::string& name);
// The three numbers of a cost row's extra text: kind, item and count; none unless all three are there.
struct Cost {
  int32_t kind = 0, itemId = 0, count = 0;
};
std::optional<Cost> CostOf(const std::string& funcMallKey);
}  // namespace BeastRules
