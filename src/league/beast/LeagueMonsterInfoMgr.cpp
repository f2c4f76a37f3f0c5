/*
 * Holds the client's one copy of the league beast and its equipment, with the lookups and text
 * rules that the beast's tabs share. The rules keep no state: they read the config tables, the bag
 * or their arguments, and report a missing row or bad input as an empty value for the caller to
 * handle.
 */
#include "league/beast/LeagueMonsterInfoMgr.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/Formats.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/ShopRecords.h"

// The index is the stored rebirth number, so inserting or reordering entries would rename existing
// grades. The length also decides which grade counts as the highest.
const std::array<const char*, 21> LeagueMonsterInfoMgr::RebirthInfo = {
    "[82969c]白",   "[479a70]绿",   "[5197bf]蓝",   "[ca6b98]紫",   "[ca6b98]紫+1", "[ce945a]橙",   "[ce945a]橙+1",
    "[ce945a]橙+2", "[cab449]金",   "[cab449]金+1", "[cab449]金+2", "[cab449]金+3", "[FF0000]红",   "[FF0000]红+1",
    "[FF0000]红+2", "[FF0000]红+3", "[FF00FF]彩",   "[FF00FF]彩+1", "[FF00FF]彩+2", "[FF00FF]彩+3", "[FF00FF]彩+4"};

LeagueMonsterInfoMgr& LeagueMonsterInfoMgr::instance() {
  static LeagueMonsterInfoMgr one;
  return one;
}

void LeagueMonsterInfoMgr::setLeagueMonster(Ptr<LeagueMonster> monster) {
  leagueMonster_ = std::move(monster);
  // A null record clears the beast but leaves the last known league id in place.
  if (leagueMonster_) leagueId = leagueMonster_->leagueId;
}

void LeagueMonsterInfoMgr::updateSingleEquip(const Ptr<LeagueMonsterEquip>& equip) {
  if (!equip) return;
  for (Ptr<LeagueMonsterEquip>& e : monsterEquips)
    if (e && e->type == equip->type) {
      // The entry is replaced in place, which keeps the order of the list.
      e = equip;
      return;
    }
}

Ptr<LeagueMonsterEquip> LeagueMonsterInfoMgr::equipOfType(int32_t type) const {
  for (const Ptr<LeagueMonsterEquip>& e : monsterEquips)
    if (e && e->type == type) return e;
  return {};
}

namespace BeastRules {

// Level 65 has passed 20, 40 and 60, so it falls in band 4 and gives "headframe_04". Levels below
// 20 give band 1, and 160 or more gives band 8.
EquipFrame FrameOf(int32_t level) {
  // The first level of each band of frames, from the second band on.
  static constexpr int32_t kBands[] = {20, 40, 60, 80, 100, 130, 160};
  int band = 1;
  for (int32_t start : kBands)
    if (level >= start) ++band;
  // The fixed leading zero suits one-digit bands; a tenth band would come out as "010".
  const std::string n = "0" + std::to_string(band);
  return {"headframe_" + n, "headframe_bg_" + n};
}

std::string PowerName(int32_t type) {
  switch (type) {
    case 1:
      return "攻击";
    case 2:
      return "防御";
    case 3:
      return "血量";
    case 4:
      return "速度";
    default:
      return {};
  }
}

std::string Percent(double rate) { return Text::FormatDouble(rate * 100); }

std::string BonusText(const LeagueMonsterMagicalConf& row) {
  return "[2f2117]提升成员战斗中队伍上阵角色[f21126]" + Percent(row.rateAttribute) + "%[2f2117]的" +
         PowerName(row.type);
}

Ptr<LeagueMonsterMagicalConf> MagicRow(int32_t type, int32_t level) {
  for (const Ptr<LeagueMonsterMagicalConf>& r : XmlSysConfig::LeagueMonsterMagicalConfigs())
    if (r && r->type == type && r->level == level) return r;
  return {};
}

std::string GradeName(int32_t rebirth) {
  // Checked before the cast to size_t, which would turn a negative grade into a huge index.
  if (rebirth < 0 || rebirth >= int32_t(LeagueMonsterInfoMgr::RebirthInfo.size())) return {};
  return LeagueMonsterInfoMgr::RebirthInfo[size_t(rebirth)];
}

int32_t BagCount(int32_t itemId) { return std::max(0, GameTool::GetBagPropNumById(itemId)); }

std::optional<std::string> RenameRefusal(const std::string& name) {
  const std::string trimmed = Text::Trim(name);
  if (trimmed.empty()) return "神兽名称输入不能为空,请输入要修改的昵称!";
  // The length is taken from the untrimmed name, so spaces at the ends count too: eight UTF-16
  // units pass and nine are refused.
  if (Text::Utf16Length(name) >= 9) return "神兽名称不能超过8个字";
  if (GameTool::checkSpecialWord(trimmed)) return "神兽名称有非法内容!";
  return std::nullopt;
}

// An extra text of "1,78,20" gives kind 1, item 78 and count 20; parts after the third are
// ignored.
std::optional<Cost> CostOf(const std::string& key) {
  Ptr<FuncMall> row = XmlSysConfig::ShowFuncMall(key);
  if (!row) return std::nullopt;
  const std::vector<std::string> parts = Text::Split(row->extra, ',');
  if (parts.size() < 3) return std::nullopt;
  const auto kind = Text::ParseInt(Text::Trim(parts[0])), item = Text::ParseInt(Text::Trim(parts[1])),
             count = Text::ParseInt(Text::Trim(parts[2]));
  // Item and count are required, but an unreadable kind merely becomes 0.
  if (!item || !count) return std::nullopt;
  return Cost{kind.value_or(0), *item, *count};
}

}  // namespace BeastRules
