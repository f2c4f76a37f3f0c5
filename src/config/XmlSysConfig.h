// XmlSysConfig: the owner of every configuration table for the life of the process. A table is the rows of one
// record type, decoded from the archive entry of that type's name the first time anything reads it, then kept;
// its indexes by id or by a composed key are built in the same pass. A table whose entry is missing or broken
// reads as an empty list and stays unbuilt, so the next read tries again. The lists are the tables' own, shared
// by every reader.
//
//   const Ptr<RoleConfig> role = XmlSysConfig::GetRoleConfig(3);   // null when no row has that id
//   for (auto& item : XmlSysConfig::ItemList()) ...
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"

class AchievementAward;
class AdAwardConf;
class AdConfig;
class AttackConst;
class ChallengeDefine;
class Combine;
class DailyQuestDefine;
class DecorationConf;
class ExceptionEntity;
class ExchangeRoleCardConf;
class FaceConst;
class Festival;
class FuncConfig;
class FuncMall;
class GateDefine;
class GateStarAward;
class GateTalkInfo;
class GuiderInfo;
class HouseAddressConfig;
class HouseItem;
class HouseSet;
class ItemBase;
class LeagueCopyDefine;
class LeagueDefaultArmy;
class LeagueGatedConfig;
class LeagueLevel;
class LeagueMineConf;
class LeagueMonsterBase;
class LeagueMonsterConfig;
class LeagueMonsterLevel;
class LeagueMonsterMagicalConf;
class LeaguePet;
class LeagueTaskDefine;
class LvConst;
class NpcRole;
class NpcRoleConfig;
class OpenLevelDefine;
class PermitQuestDefine;
class PetConfig;
class QuestDefine;
class Question;
class RelationConf;
class RoleBase;
class RoleConfig;
class RoleEquipConf;
class RoleGarmentConf;
class RoleRingConfData;
class SectionDefine;
class SingleSkillLevel;
class SkillConst;
class SuitConf;
class SuperPvpNpcRole;
class SuperPvpNpcTeamConf;
class VipConst;
class WantStrong;

template <class T>
using Rows = std::vector<Ptr<T>>;

// The level at which each of a hero's four skills opens.
struct SkillOpen {
  int32_t index = 0;
  int32_t level = 0;
  // The four rows: skill 1 from level 0, 2 from 10, 3 from 20, 4 from 30.
  static std::vector<SkillOpen> GetConfig() { return {{1, 0}, {2, 10}, {3, 20}, {4, 30}}; }
};

// One step of the newbie guide's chain: the row, the step that follows it, its place in the table. The chain owns
// its links and a step may lead back to itself, so the link to the next step does not own it.
struct GuiderInfoLinked {
  Ptr<GuiderInfo> guiderInfo;
  std::weak_ptr<GuiderInfoLinked> Next;
  int32_t index = 0;
  Ptr<GuiderInfoLinked> next() const { return Ptr<GuiderInfoLinked>(Next.lock()); }
};

template <class T>
class ConfigFile;
namespace DbUtil {
template <class T>
Ptr<ConfigFile<T>> LoadConfig();
}  // namespace DbUtil

namespace XmlSysConfig {

// The rows of the table entry of T, decoded anew on each call and kept by nobody; empty when the entry is missing
// or broken. The caller includes config/DbUtil.h.
template <class T>
Rows<T> GetXmlListByName() {
  Ptr<ConfigFile<T>> file = DbUtil::LoadConfig<T>();
  return file ? file->list : Rows<T>{};
}

// Tables.
Rows<ItemBase>& ItemList();
Rows<WantStrong>& StrongList();
Rows<RoleConfig>& RoleList();
Rows<GateStarAward>& GateStarAward();
Rows<GateDefine>& GateDefine();
Rows<SkillConst>& SkillList();
Rows<HouseItem>& houseItem();
Rows<RoleGarmentConf>& roleGarment();
OrderedMap<std::string, Ptr<::FuncMall>>& FuncMall();
Rows<RelationConf>& RelationConf();
Rows<RoleEquipConf>& RoleEquipList();
OrderedMap<int32_t, std::string>& SkillLevelList();
std::vector<SkillOpen>& SkillOpenList();
std::vector<std::string> AttrHelp();  // a new empty list on every read
Rows<Combine>& CombineList();
Rows<NpcRole>& NcpRoleList();
Rows<SuperPvpNpcRole>& SuperPvpNpcRoles();
Rows<SuperPvpNpcTeamConf>& SuperPvpNpcTeamConfs();
Rows<AdAwardConf>& AdAwardConfs();
Rows<AdConfig>& AdConfigs();
Rows<::NpcRoleConfig>& NpcRoleConfig();
Rows<LvConst>& LvConstList();
Rows<AttackConst>& AttackConstList();
Rows<ChallengeDefine>& ChallengeDefineList();
Rows<::GateTalkInfo>& GateTalkInfo();
Rows<RoleBase>& RoleBaseList();
Rows<LeagueMonsterBase>& LeagueMonsterBaseList();
Rows<QuestDefine>& AchieDefineList();
Rows<PermitQuestDefine>& PermitQuestDefines();
Rows<DailyQuestDefine>& TaskDefineList();
Rows<AchievementAward>& ActiveDefineList();
Rows<Festival>& FestivalList();
Rows<FaceConst>& faceConst();
Rows<HouseAddressConfig>& houseAddressConfig();
Rows<SuitConf>& suitConfig();
Rows<::VipConst>& VipConst();
Rows<::GuiderInfo>& GuiderInfo();
Rows<::SectionDefine>& SectionDefine();
Rows<::PetConfig>& PetConfig();
Rows<OpenLevelDefine>& OpenLevelDefineList();
Rows<DecorationConf>& DecorationList();
Rows<FuncConfig>& FuncConfigList();
Rows<::HouseSet>& HouseSet();
Rows<Question>& QuestionList();
Rows<LeagueLevel>& LeagueLevelConfig();
Rows<LeaguePet>& LeaguePetConfig();
Rows<::LeagueGatedConfig>& LeagueGatedConfig();
Rows<LeagueTaskDefine>& LeagueTaskDefineConfig();
Rows<LeagueCopyDefine>& LeagueCopyDefineConfig();
Rows<::LeagueMonsterConfig>& LeagueMonsterConfig();
Rows<LeagueMonsterMagicalConf>& LeagueMonsterMagicalConfigs();
Rows<LeagueMonsterLevel>& LeagueMonsterLevelConfig();
Rows<LeagueMineConf>& LeagueMineConfs();
Rows<LeagueDefaultArmy>& LeagueDefaultArmys();
Rows<ExchangeRoleCardConf>& ExchangeRoleCardConfs();
Rows<RoleRingConfData>& RoleRingConfDatas();
Rows<ExceptionEntity>& ExceptionEntityList();
// Attribute id to its display name, built in.
const OrderedMap<int32_t, std::string>& SophiAttrInfo();

// Replacing a table keeps its indexes as they were.
void SetGateStarAward(Rows<::GateStarAward> rows);
void SetSkillList(Rows<SkillConst> rows);
void SethouseItem(Rows<HouseItem> rows);
void SetroleGarment(Rows<RoleGarmentConf> rows);
void SetFuncMall(OrderedMap<std::string, Ptr<::FuncMall>> rows);
void SetfaceConst(Rows<FaceConst> rows);
void SethouseAddressConfig(Rows<HouseAddressConfig> rows);
void SetsuitConfig(Rows<SuitConf> rows);
// The attack definitions, indexed again by model id and shift.
void SetAttackConstList(Rows<AttackConst> rows);

// Lookups by id: null when no row has the key.
Ptr<RoleConfig> GetRoleConfig(int32_t roleId);
Ptr<RoleConfig> FindRole(int32_t roleId);  // a new empty row when none matches
Ptr<HouseItem> FindHouseItemById(int32_t id);
Ptr<Festival> GetFestivalById(int32_t id);
Ptr<::VipConst> FindVipByLevel(int32_t level);
Ptr<::PetConfig> FindPetConfigById(int32_t id);
Ptr<OpenLevelDefine> ShowOpenLeavelDefineById(int32_t id);
Ptr<::LeagueMonsterConfig> FindLeagueMonsterById(int32_t id);
Ptr<::LeagueMonsterConfig> FindLeagueMonsterByModelId(int32_t modelId);
const std::map<int32_t, Ptr<ItemBase>>& ItemDict();
const std::map<int32_t, Ptr<::PetConfig>>& PetConfigDict();

// Gate indexes: by gate id; by chapter × 10 + section − 10; by chapter, then section.
std::map<int32_t, Ptr<::GateDefine>>& SingleGateDefine();
std::map<int32_t, Rows<::GateDefine>>& StructGateDefine();
std::map<int32_t, std::map<int32_t, Rows<::GateDefine>>>& ChapterGateDefine();

// Composed and grouped lookups.
Ptr<RoleGarmentConf> FindRoleGarmentConfByGarmentId(int32_t garmentId);
Rows<RoleGarmentConf> FindRoleGarmentSuits(int32_t roleId);
Ptr<RoleGarmentConf> FindRoleGarmentDefaultSuit(int32_t roleId);
Ptr<::FuncMall> ShowFuncMall(const std::string& key);
void InitFuncMallList(const Rows<::FuncMall>& list);
Ptr<RoleEquipConf> RoleEquip(int32_t type, int32_t level);
void InitSkillLevelList(const Rows<SingleSkillLevel>& list);
// Answers only once the NPC table was built; null for a key no row has.
const Rows<NpcRole>* ShowNpcRole(int32_t gateId, int32_t mode);
std::map<int32_t, Ptr<::NpcRoleConfig>>& NpcRoleConfigDict();
Ptr<::NpcRoleConfig> NpcRoleInfo(int32_t modelId);  // a new row with that model id when none has it
int32_t FindLvConstExpRateByLevel(int32_t level);   // 1000 when the level has no row
Ptr<AttackConst> FindAttackConstById(int32_t id, bool isShift);
std::map<int32_t, std::vector<int32_t>>& suitConfiIdList();
std::map<int32_t, Ptr<RoleRingConfData>>& RoleRingConfDataDic();
Ptr<RoleRingConfData> ShowRoleRingConfDataByLvAndType(int32_t lv, int32_t type);
int32_t ShowRarityRingConfDataByLvAndType(int32_t lv, int32_t type, double value);
std::vector<Ptr<GuiderInfoLinked>>& GuiderLinkedListInfo();
// Makes the chain again for the current guide answer (`Global::hasGuide`): each account answers for itself.
void RemakeGuideChain();
// Answers only once the guide table was built.
Ptr<GuiderInfoLinked> GetGuiderInfo(int32_t bigStep, int32_t smallStep, int32_t tinyStep);
// Drops the guide chain at logout; the next read makes it anew from the unchanged rows, with the next player's
// start step and skip choice.
void ResetGuideChain();

// Forgets every table and index (a fresh client in tests).
void Reset();

}  // namespace XmlSysConfig
