/*
 * Keeps the decoded configuration tables and their indexes in one TableState object and fills them
 * on demand. An accessor calls Build, which loads the rows once and runs an indexing function over
 * them; the lookups read the index and, in most cases, trigger that build themselves. Some
 * readers, such as the gate indexes, ShowNpcRole and GetGuiderInfo, do not load anything, so their
 * table must have been read before. Setters put rows in place of a load, and the guide table has a
 * second stage that links its steps for the current player.
 */
#include "config/XmlSysConfig.h"

#include <utility>

#include "config/ConfigHooks.h"
#include "config/DbUtil.h"
#include "core/Log.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "model/ActivityRecords.h"
#include "model/AllRecords.h"
#include "model/ConfigRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "model/SuperPvpRecords.h"

namespace {

// The flag is separate from the rows so that a table that loaded with no rows is told apart from
// one that has not loaded yet and must be tried again.
template <class T>
struct Table {
  Rows<T> rows;
  bool built = false;
};

// Tables and indexes live together so that Reset drops them in one step. An index holds the same
// row pointers as its table, so a change made to a row through one is seen through the other;
// npcRoleConfigs is the exception, being filled from a decode of its own.
struct TableState {
  Table<ItemBase> items;
  std::map<int32_t, Ptr<ItemBase>> itemDict;
  Table<WantStrong> strong;
  Table<RoleConfig> roles;
  std::map<int32_t, Ptr<RoleConfig>> roleDict;
  Table<GateStarAward> gateStarAward;
  Table<GateDefine> gates;
  std::map<int32_t, Ptr<GateDefine>> singleGate;
  std::map<int32_t, Rows<GateDefine>> structGate;
  std::map<int32_t, std::map<int32_t, Rows<GateDefine>>> chapterGate;
  Table<SkillConst> skills;
  Table<HouseItem> houseItems;
  std::map<int32_t, Ptr<HouseItem>> houseItemDict;
  Table<RoleGarmentConf> garments;
  std::map<int32_t, Ptr<RoleGarmentConf>> garmentDict;
  std::map<int32_t, Rows<RoleGarmentConf>> garmentRoleDict;
  Table<FuncMall> funcMallRows;
  OrderedMap<std::string, Ptr<FuncMall>> funcMall;
  Table<RelationConf> relations;
  Table<RoleEquipConf> roleEquips;
  std::map<std::string, Ptr<RoleEquipConf>> roleEquipDict;
  Table<SingleSkillLevel> skillLevelRows;
  OrderedMap<int32_t, std::string> skillLevels;
  std::vector<SkillOpen> skillOpen;
  Table<Combine> combines;
  Table<NpcRole> npcRoles;
  std::map<std::string, Rows<NpcRole>> npcRoleDict;
  Table<SuperPvpNpcRole> superPvpNpcRoles;
  Table<SuperPvpNpcTeamConf> superPvpNpcTeams;
  Table<AdAwardConf> adAwards;
  Table<AdConfig> adConfigs;
  Table<NpcRoleConfig> npcRoleConfig;
  std::map<int32_t, Ptr<NpcRoleConfig>> npcRoleConfigs;
  Table<LvConst> lvConsts;
  std::map<int32_t, Ptr<LvConst>> lvConstDict;
  Table<AttackConst> attackConsts;
  std::map<int32_t, Ptr<AttackConst>> attackConstDict;
  Table<ChallengeDefine> challenges;
  Table<GateTalkInfo> gateTalks;
  Table<RoleBase> roleBases;
  Table<LeagueMonsterBase> leagueMonsterBases;
  Table<QuestDefine> achievements;
  Table<PermitQuestDefine> permitQuests;
  Table<DailyQuestDefine> dailyQuests;
  Table<AchievementAward> activeAwards;
  Table<Festival> festivals;
  std::map<int32_t, Ptr<Festival>> festivalDict;
  Table<FaceConst> faces;
  Table<HouseAddressConfig> houseAddresses;
  Table<SuitConf> suits;
  std::map<int32_t, std::vector<int32_t>> suitItems;
  bool suitItemsBuilt = false;
  Table<VipConst> vips;
  std::map<int32_t, Ptr<VipConst>> vipDict;
  Table<GuiderInfo> guides;
  std::vector<Ptr<GuiderInfoLinked>> guiderLinkedListInfo;
  bool guiderLinkedListBuilt = false;
  std::map<std::string, Ptr<GuiderInfoLinked>> guiderDict;
  Table<SectionDefine> sections;
  Table<PetConfig> pets;
  std::map<int32_t, Ptr<PetConfig>> petDict;
  Table<OpenLevelDefine> openLevels;
  std::map<int32_t, Ptr<OpenLevelDefine>> openLevelDict;
  Table<DecorationConf> decorations;
  Table<FuncConfig> funcConfigs;
  Table<HouseSet> houseSets;
  Table<Question> questions;
  Table<LeagueLevel> leagueLevels;
  Table<LeaguePet> leaguePets;
  Table<LeagueGatedConfig> leagueGates;
  Table<LeagueTaskDefine> leagueTasks;
  Table<LeagueCopyDefine> leagueCopies;
  Table<LeagueMonsterConfig> leagueMonsters;
  std::map<int32_t, Ptr<LeagueMonsterConfig>> leagueMonsterDict;
  std::map<int32_t, Ptr<LeagueMonsterConfig>> leagueMonsterModelDict;
  Table<LeagueMonsterMagicalConf> leagueMagicals;
  Table<LeagueMonsterLevel> leagueMonsterLevels;
  Table<LeagueMineConf> leagueMines;
  Table<LeagueDefaultArmy> leagueArmies;
  Table<ExchangeRoleCardConf> exchangeCards;
  Table<RoleRingConfData> rings;
  std::map<int32_t, Ptr<RoleRingConfData>> ringDict;
  Table<ExceptionEntity> exceptions;
  OrderedMap<int32_t, std::string> sophiAttr;
};

// Made on first use, which avoids any dependence on the order of static initialisation. Returning
// the owning pointer by reference lets Reset swap the whole state.
std::unique_ptr<TableState>& StateSlot() {
  static std::unique_ptr<TableState> s = std::make_unique<TableState>();
  return s;
}
TableState& S() { return *StateSlot(); }

// Decodes the table on its first read; the rows are stored before `index` runs over them, so a read of the same
// table during indexing gets the rows and starts no second build. A missing or broken entry leaves it unbuilt.
template <class T, class F>
Rows<T>& Build(Table<T>& t, F&& index) {
  if (t.built) return t.rows;
  Ptr<ConfigFile<T>> file = DbUtil::LoadConfig<T>();
  if (!file) {
    // On failure the index function does not run and the flag stays false, so the caller gets a
    // valid reference to an empty list and the next read loads again.
    t.rows.clear();
    return t.rows;
  }
  t.rows = std::move(file->list);
  t.built = true;
  index(t.rows);
  return t.rows;
}

template <class T>
Rows<T>& Build(Table<T>& t) {
  return Build(t, [](Rows<T>&) {});
}

// Fills `dict` by `key` of each row; a later row replaces an earlier one, null rows are skipped.
template <class T, class Dict, class Key>
void IndexBy(const Rows<T>& rows, Dict& dict, Key key) {
  dict.clear();
  for (const Ptr<T>& row : rows)
    if (row) dict[key(*row)] = row;
}

// Looks up without inserting, as operator[] would do. A missing key gives the mapped type's
// default: a null pointer for single rows, an empty list for grouped ones. The result is a copy,
// so grouped rows come back as a new list of the same row pointers.
template <class Dict, class K>
auto FindIn(const Dict& dict, const K& key) -> typename Dict::mapped_type {
  auto it = dict.find(key);
  return it == dict.end() ? typename Dict::mapped_type{} : it->second;
}

// Shared by the lazy build and by SetroleGarment, so both leave the same two indexes. The role
// index is cleared first because its lists are appended to; without that a second run would list
// each garment twice.
void IndexRoleGarments(Rows<RoleGarmentConf>& rows) {
  IndexBy(rows, S().garmentDict, [](RoleGarmentConf& r) { return r.garmentId; });
  S().garmentRoleDict.clear();
  for (const Ptr<RoleGarmentConf>& row : rows)
    if (row) S().garmentRoleDict[row->roleId].push_back(row);
}

}  // namespace

namespace XmlSysConfig {

// The leading :: picks the global record type. Several accessors have the same name as their
// record, and inside this namespace the function would hide the class.
#define MB_PLAIN_TABLE(Prop, Type, member) \
  Rows<::Type>& Prop() { return Build(S().member); }

// These tables have no index function attached to their build. The suit and NpcRoleConfig
// dictionaries are made separately further down, on their own first read.
MB_PLAIN_TABLE(StrongList, WantStrong, strong)
MB_PLAIN_TABLE(GateStarAward, GateStarAward, gateStarAward)
MB_PLAIN_TABLE(SkillList, SkillConst, skills)
MB_PLAIN_TABLE(RelationConf, RelationConf, relations)
MB_PLAIN_TABLE(CombineList, Combine, combines)
MB_PLAIN_TABLE(SuperPvpNpcRoles, SuperPvpNpcRole, superPvpNpcRoles)
MB_PLAIN_TABLE(SuperPvpNpcTeamConfs, SuperPvpNpcTeamConf, superPvpNpcTeams)
MB_PLAIN_TABLE(AdAwardConfs, AdAwardConf, adAwards)
MB_PLAIN_TABLE(AdConfigs, AdConfig, adConfigs)
MB_PLAIN_TABLE(NpcRoleConfig, NpcRoleConfig, npcRoleConfig)
MB_PLAIN_TABLE(ChallengeDefineList, ChallengeDefine, challenges)
MB_PLAIN_TABLE(GateTalkInfo, GateTalkInfo, gateTalks)
MB_PLAIN_TABLE(RoleBaseList, RoleBase, roleBases)
MB_PLAIN_TABLE(LeagueMonsterBaseList, LeagueMonsterBase, leagueMonsterBases)
MB_PLAIN_TABLE(AchieDefineList, QuestDefine, achievements)
MB_PLAIN_TABLE(PermitQuestDefines, PermitQuestDefine, permitQuests)
MB_PLAIN_TABLE(TaskDefineList, DailyQuestDefine, dailyQuests)
MB_PLAIN_TABLE(ActiveDefineList, AchievementAward, activeAwards)
MB_PLAIN_TABLE(faceConst, FaceConst, faces)
MB_PLAIN_TABLE(houseAddressConfig, HouseAddressConfig, houseAddresses)
MB_PLAIN_TABLE(suitConfig, SuitConf, suits)
MB_PLAIN_TABLE(SectionDefine, SectionDefine, sections)
MB_PLAIN_TABLE(DecorationList, DecorationConf, decorations)
MB_PLAIN_TABLE(FuncConfigList, FuncConfig, funcConfigs)
MB_PLAIN_TABLE(HouseSet, HouseSet, houseSets)
MB_PLAIN_TABLE(QuestionList, Question, questions)
MB_PLAIN_TABLE(LeagueLevelConfig, LeagueLevel, leagueLevels)
MB_PLAIN_TABLE(LeaguePetConfig, LeaguePet, leaguePets)
MB_PLAIN_TABLE(LeagueGatedConfig, LeagueGatedConfig, leagueGates)
MB_PLAIN_TABLE(LeagueTaskDefineConfig, LeagueTaskDefine, leagueTasks)
MB_PLAIN_TABLE(LeagueCopyDefineConfig, LeagueCopyDefine, leagueCopies)
MB_PLAIN_TABLE(LeagueMonsterMagicalConfigs, LeagueMonsterMagicalConf, leagueMagicals)
MB_PLAIN_TABLE(LeagueMonsterLevelConfig, LeagueMonsterLevel, leagueMonsterLevels)
MB_PLAIN_TABLE(LeagueMineConfs, LeagueMineConf, leagueMines)
MB_PLAIN_TABLE(LeagueDefaultArmys, LeagueDefaultArmy, leagueArmies)
MB_PLAIN_TABLE(ExchangeRoleCardConfs, ExchangeRoleCardConf, exchangeCards)
MB_PLAIN_TABLE(ExceptionEntityList, ExceptionEntity, exceptions)

#undef MB_PLAIN_TABLE

Rows<ItemBase>& ItemList() {
  return Build(S().items, [](Rows<ItemBase>& rows) { IndexBy(rows, S().itemDict, [](ItemBase& r) { return r.id; }); });
}
// Reading the list first fills the index in the same pass, so the map is empty only when the table
// has no usable rows or could not be loaded.
const std::map<int32_t, Ptr<ItemBase>>& ItemDict() {
  ItemList();
  return S().itemDict;
}

Rows<RoleConfig>& RoleList() {
  return Build(S().roles,
               [](Rows<RoleConfig>& rows) { IndexBy(rows, S().roleDict, [](RoleConfig& r) { return r.id; }); });
}
// An empty index stands for a table not read yet. If the table is built but has no rows, the extra
// call costs no more than the check of its flag.
Ptr<RoleConfig> GetRoleConfig(int32_t roleId) {
  if (S().roleDict.empty()) RoleList();
  return FindIn(S().roleDict, roleId);
}
// Scans the rows in table order, so with duplicate ids the first row wins, whereas the index
// behind GetRoleConfig keeps the last. The empty row returned on a miss is not part of the table,
// and changes to it reach nobody else.
Ptr<RoleConfig> FindRole(int32_t roleId) {
  for (const Ptr<RoleConfig>& row : RoleList())
    if (row && row->id == roleId) return row;
  return MakePtr<RoleConfig>();
}

Rows<HouseItem>& houseItem() {
  return Build(S().houseItems,
               [](Rows<HouseItem>& rows) { IndexBy(rows, S().houseItemDict, [](HouseItem& r) { return r.id; }); });
}
Ptr<HouseItem> FindHouseItemById(int32_t id) {
  if (S().houseItemDict.empty()) houseItem();
  return FindIn(S().houseItemDict, id);
}

Rows<Festival>& FestivalList() {
  return Build(S().festivals,
               [](Rows<Festival>& rows) { IndexBy(rows, S().festivalDict, [](Festival& r) { return r.id; }); });
}
Ptr<Festival> GetFestivalById(int32_t id) {
  if (S().festivalDict.empty()) FestivalList();
  return FindIn(S().festivalDict, id);
}

// The record type needs its :: here as well, since the accessor of the same name hides it.
Rows<::VipConst>& VipConst() {
  return Build(S().vips,
               [](Rows<::VipConst>& rows) { IndexBy(rows, S().vipDict, [](::VipConst& r) { return r.vipLevel; }); });
}
Ptr<::VipConst> FindVipByLevel(int32_t level) {
  if (S().vipDict.empty()) VipConst();
  return FindIn(S().vipDict, level);
}

Rows<::PetConfig>& PetConfig() {
  return Build(S().pets,
               [](Rows<::PetConfig>& rows) { IndexBy(rows, S().petDict, [](::PetConfig& r) { return r.id; }); });
}
const std::map<int32_t, Ptr<::PetConfig>>& PetConfigDict() {
  PetConfig();
  return S().petDict;
}
Ptr<::PetConfig> FindPetConfigById(int32_t id) {
  if (S().petDict.empty()) PetConfig();
  return FindIn(S().petDict, id);
}

Rows<OpenLevelDefine>& OpenLevelDefineList() {
  return Build(S().openLevels, [](Rows<OpenLevelDefine>& rows) {
    IndexBy(rows, S().openLevelDict, [](OpenLevelDefine& r) { return r.id; });
  });
}
Ptr<OpenLevelDefine> ShowOpenLeavelDefineById(int32_t id) {
  if (S().openLevelDict.empty()) OpenLevelDefineList();
  return FindIn(S().openLevelDict, id);
}

Rows<::LeagueMonsterConfig>& LeagueMonsterConfig() {
  // Both indexes point at the same rows. Where several monsters share a model id, the model index
  // keeps the last of them, while the id index still finds each one that has its own id.
  return Build(S().leagueMonsters, [](Rows<::LeagueMonsterConfig>& rows) {
    IndexBy(rows, S().leagueMonsterDict, [](::LeagueMonsterConfig& r) { return r.id; });
    IndexBy(rows, S().leagueMonsterModelDict, [](::LeagueMonsterConfig& r) { return r.modelId; });
  });
}
Ptr<::LeagueMonsterConfig> FindLeagueMonsterById(int32_t id) {
  if (S().leagueMonsterDict.empty()) LeagueMonsterConfig();
  return FindIn(S().leagueMonsterDict, id);
}
Ptr<::LeagueMonsterConfig> FindLeagueMonsterByModelId(int32_t modelId) {
  if (S().leagueMonsterModelDict.empty()) LeagueMonsterConfig();
  return FindIn(S().leagueMonsterModelDict, modelId);
}

// The rows are built in and need no archive entry. Callers get the stored list itself, so their
// edits last until Reset; an emptied list is filled again at the next read.
std::vector<SkillOpen>& SkillOpenList() {
  if (S().skillOpen.empty()) S().skillOpen = SkillOpen::GetConfig();
  return S().skillOpen;
}

std::vector<std::string> AttrHelp() { return {}; }

const OrderedMap<int32_t, std::string>& SophiAttrInfo() {
  OrderedMap<int32_t, std::string>& names = S().sophiAttr;
  // Filled once per state, then reused. The ids are not contiguous: 32009 has no name, so callers
  // must be ready for a missing entry.
  if (names.empty()) {
    const std::pair<int32_t, const char*> rows[] = {{0, "没有开启"}, {32000, "无"},   {32001, "攻击"}, {32002, "防御"},
                                                    {32003, "血量"}, {32004, "速度"}, {32005, "命中"}, {32006, "闪避"},
                                                    {32007, "暴击"}, {32008, "免暴"}, {32010, "冰冻"}, {32011, "中毒"},
                                                    {32012, "晕眩"}, {32013, "混乱"}, {32014, "灼烧"}};
    for (const auto& [id, name] : rows) names.Set(id, name);
  }
  return names;
}

// Setting the flag together with the rows keeps a later read from loading the archive entry over
// them. An empty list counts as built too.
void SetGateStarAward(Rows<::GateStarAward> rows) { S().gateStarAward = {std::move(rows), true}; }
void SetSkillList(Rows<SkillConst> rows) { S().skills = {std::move(rows), true}; }
// Set tables index themselves as a loaded one does, so that the lookups by id find the rows set.
void SethouseItem(Rows<HouseItem> rows) {
  S().houseItems = {std::move(rows), true};
  IndexBy(S().houseItems.rows, S().houseItemDict, [](HouseItem& r) { return r.id; });
}
void SetroleGarment(Rows<RoleGarmentConf> rows) {
  S().garments = {std::move(rows), true};
  IndexRoleGarments(S().garments.rows);
}
void SetfaceConst(Rows<FaceConst> rows) { S().faces = {std::move(rows), true}; }
void SethouseAddressConfig(Rows<HouseAddressConfig> rows) { S().houseAddresses = {std::move(rows), true}; }
void SetsuitConfig(Rows<SuitConf> rows) { S().suits = {std::move(rows), true}; }
// The dictionary is what FuncMall returns, so it is replaced directly; marking the row table as
// built, though its list stays empty, stops the next read from adding the archive's rows.
void SetFuncMall(OrderedMap<std::string, Ptr<::FuncMall>> rows) {
  S().funcMall = std::move(rows);
  S().funcMallRows.built = true;
}

// The old state is destroyed here, so references to lists, maps and tables obtained earlier become
// invalid. A row held through its own Ptr lives on.
void Reset() { StateSlot() = std::make_unique<TableState>(); }

// Gate table: SingleGateDefine only grows; the chapter indexes are made anew with each build.
Rows<::GateDefine>& GateDefine() {
  return Build(S().gates, [](Rows<::GateDefine>& rows) {
    S().structGate.clear();
    S().chapterGate.clear();
    for (const Ptr<::GateDefine>& row : rows) {
      if (!row) continue;
      S().singleGate[row->gateId] = row;
      // The key joins chapter and section in one number: chapter 1, section 1 gives 1, and chapter
      // 3, section 2 gives 30 + 2 - 10 = 22. Keys stay distinct while sections lie within 0 to 9;
      // section 11 of chapter 1 and section 1 of chapter 2 both give 11.
      S().structGate[row->chapterId * 10 + row->sectionId - 10].push_back(row);
      S().chapterGate[row->chapterId][row->sectionId].push_back(row);
    }
  });
}
// These three accessors return the indexes as they are and load nothing, so they stay empty until
// GateDefine() has been read.
std::map<int32_t, Ptr<::GateDefine>>& SingleGateDefine() { return S().singleGate; }
std::map<int32_t, Rows<::GateDefine>>& StructGateDefine() { return S().structGate; }
std::map<int32_t, std::map<int32_t, Rows<::GateDefine>>>& ChapterGateDefine() { return S().chapterGate; }

Rows<RoleGarmentConf>& roleGarment() { return Build(S().garments, IndexRoleGarments); }
Ptr<RoleGarmentConf> FindRoleGarmentConfByGarmentId(int32_t garmentId) {
  if (S().garmentDict.empty()) roleGarment();
  return FindIn(S().garmentDict, garmentId);
}
// Returns its own copy of the list, which the caller may reorder or trim without touching the
// index. A role without garments gives an empty list.
Rows<RoleGarmentConf> FindRoleGarmentSuits(int32_t roleId) {
  if (S().garmentRoleDict.empty()) roleGarment();
  return FindIn(S().garmentRoleDict, roleId);
}
// The first row in table order with suit 0 wins. The rows need no null check because null ones
// were left out of the index.
Ptr<RoleGarmentConf> FindRoleGarmentDefaultSuit(int32_t roleId) {
  for (const Ptr<RoleGarmentConf>& row : FindRoleGarmentSuits(roleId))
    if (row->suit == 0) return row;
  return {};
}

// The shop's function prices and the skill texts are dictionaries of their rows; like every table they stay
// unbuilt while their entry cannot be read, and are tried again at the next read.
OrderedMap<std::string, Ptr<::FuncMall>>& FuncMall() {
  TableState& s = S();
  if (!s.funcMallRows.built) {
    Build(s.funcMallRows, [](Rows<::FuncMall>& rows) { InitFuncMallList(rows); });
    // The dictionary now holds the row pointers, so the list is dropped. The built flag is left
    // alone: true after a good load, false after a failed one, which makes the next read try
    // again.
    s.funcMallRows.rows.clear();
  }
  return s.funcMall;
}
// Adds to the dictionary without clearing it and without marking the table as built. Rows given
// here before the first FuncMall() read therefore share the dictionary with the archive rows that
// this read brings in.
void InitFuncMallList(const Rows<::FuncMall>& list) {
  for (const Ptr<::FuncMall>& row : list)
    if (row) S().funcMall.Set(row->name, row);
}
Ptr<::FuncMall> ShowFuncMall(const std::string& key) {
  const Ptr<::FuncMall>* row = FuncMall().Find(key);
  return row ? *row : Ptr<::FuncMall>();
}

// Works as FuncMall does, but copies the key and text out of each row, so the rows themselves can
// be released after the build.
OrderedMap<int32_t, std::string>& SkillLevelList() {
  TableState& s = S();
  if (!s.skillLevelRows.built) {
    Build(s.skillLevelRows, [](Rows<SingleSkillLevel>& rows) {
      for (const Ptr<SingleSkillLevel>& row : rows)
        if (row) S().skillLevels.Set(row->k, row->v);
    });
    s.skillLevelRows.rows.clear();
  }
  return s.skillLevels;
}
void InitSkillLevelList(const Rows<SingleSkillLevel>& list) {
  // Reading the list first loads the archive texts, so the given rows are applied after them and
  // not before.
  OrderedMap<int32_t, std::string>& levels = SkillLevelList();
  for (const Ptr<SingleSkillLevel>& row : list)
    if (row) levels.Set(row->k, row->v);
}

Rows<RoleEquipConf>& RoleEquipList() {
  return Build(S().roleEquips, [](Rows<RoleEquipConf>& rows) {
    // The key is "type-level", so type 2 at level 15 is found under "2-15". The dash keeps type 1,
    // level 23 ("1-23") apart from type 12, level 3 ("12-3"). RoleEquip must compose the key in
    // the same way.
    IndexBy(rows, S().roleEquipDict,
            [](RoleEquipConf& r) { return std::to_string(r.type) + "-" + std::to_string(r.level); });
  });
}
Ptr<RoleEquipConf> RoleEquip(int32_t type, int32_t level) {
  if (!S().roleEquips.built) RoleEquipList();
  return FindIn(S().roleEquipDict, std::to_string(type) + "-" + std::to_string(level));
}

Rows<NpcRole>& NcpRoleList() {
  return Build(S().npcRoles, [](Rows<NpcRole>& rows) {
    // Several rows may share a gate and mode; they are collected in table order, and the lists
    // must start empty because rows are appended.
    S().npcRoleDict.clear();
    for (const Ptr<NpcRole>& row : rows)
      if (row) S().npcRoleDict[std::to_string(row->gateId) + "-" + std::to_string(row->mode)].push_back(row);
  });
}
// The pointer leads into the index itself, so it is valid until Reset and should not be kept
// beyond that.
const Rows<NpcRole>* ShowNpcRole(int32_t gateId, int32_t mode) {
  auto it = S().npcRoleDict.find(std::to_string(gateId) + "-" + std::to_string(mode));
  return it == S().npcRoleDict.end() ? nullptr : &it->second;
}

// Decoded afresh from the entry (not the kept table) whenever the dictionary is empty.
std::map<int32_t, Ptr<::NpcRoleConfig>>& NpcRoleConfigDict() {
  std::map<int32_t, Ptr<::NpcRoleConfig>>& dict = S().npcRoleConfigs;
  // These rows are separate objects from those of NpcRoleConfig(), so an edit to one set does not
  // show in the other. While the entry cannot be read the dictionary stays empty and each call
  // decodes again.
  if (dict.empty()) IndexBy(GetXmlListByName<::NpcRoleConfig>(), dict, [](::NpcRoleConfig& r) { return r.modelId; });
  return dict;
}
// Never returns null. The row made for an unknown model is not stored, so two calls for the same
// unknown id give two different objects.
Ptr<::NpcRoleConfig> NpcRoleInfo(int32_t modelId) {
  if (Ptr<::NpcRoleConfig> row = FindIn(NpcRoleConfigDict(), modelId)) return row;
  auto row = MakePtr<::NpcRoleConfig>();
  row->modelId = modelId;
  return row;
}

Rows<LvConst>& LvConstList() {
  return Build(S().lvConsts,
               [](Rows<LvConst>& rows) { IndexBy(rows, S().lvConstDict, [](LvConst& r) { return r.lv; }); });
}
// The fallback of 1000 also applies to each level while the table cannot be read, so a caller
// cannot tell a missing row from a missing table.
int32_t FindLvConstExpRateByLevel(int32_t level) {
  if (!S().lvConsts.built) LvConstList();
  Ptr<LvConst> row = FindIn(S().lvConstDict, level);
  return row ? row->missionBonusMulti : 1000;
}

Rows<AttackConst>& AttackConstList() {
  return Build(S().attackConsts, [](Rows<AttackConst>& rows) {
    // Doubling the id leaves room for the shift in the lowest place: id 7 is stored under 14
    // unshifted and 15 shifted. This holds while shift is 0 or 1.
    IndexBy(rows, S().attackConstDict, [](AttackConst& r) { return r.id * 2 + r.shift; });
  });
}
// Indexes the new rows with the same formula as the build above and FindAttackConstById; if one of
// the three changes, the others must follow, or lookups miss.
void SetAttackConstList(Rows<AttackConst> rows) {
  S().attackConsts = {std::move(rows), true};
  S().attackConstDict.clear();
  IndexBy(S().attackConsts.rows, S().attackConstDict, [](AttackConst& r) { return r.id * 2 + r.shift; });
}
Ptr<AttackConst> FindAttackConstById(int32_t id, bool isShift) {
  if (!S().attackConsts.built) AttackConstList();
  return FindIn(S().attackConstDict, id * 2 + (isShift ? 1 : 0));
}

// Has a flag of its own because the suit table is built by a plain accessor that knows nothing of
// this index.
std::map<int32_t, std::vector<int32_t>>& suitConfiIdList() {
  TableState& s = S();
  if (s.suitItemsBuilt) return s.suitItems;
  Rows<SuitConf>& suits = suitConfig();
  // Leaving before the flag is set lets a failed load be tried again on the next call.
  if (!s.suits.built) return s.suitItems;
  s.suitItemsBuilt = true;
  for (const Ptr<SuitConf>& row : suits) {
    if (!row) continue;
    // Creates the entry even when no item follows, so a suit whose six item ids are all 0 still
    // appears with an empty list. Rows that repeat a suit id add to the same list.
    std::vector<int32_t>& items = s.suitItems[row->id];
    // Zero marks an unused place and is left out: items 11, 0, 12, 0, 0, 0 become the list 11, 12.
    for (int32_t item : {row->itemId1, row->itemId2, row->itemId3, row->itemId4, row->itemId5, row->itemId6})
      if (item != 0) items.push_back(item);
  }
  return s.suitItems;
}

Rows<RoleRingConfData>& RoleRingConfDatas() {
  return Build(S().rings, [](Rows<RoleRingConfData>& rows) {
    // The id fills the places above 100000 and vtype those below: id 2 with vtype 3 gives 200003.
    // Keys are distinct while vtype stays within 0 to 99999.
    IndexBy(rows, S().ringDict, [](RoleRingConfData& r) { return r.id * 100000 + r.vtype; });
  });
}
std::map<int32_t, Ptr<RoleRingConfData>>& RoleRingConfDataDic() {
  RoleRingConfDatas();
  return S().ringDict;
}
Ptr<RoleRingConfData> ShowRoleRingConfDataByLvAndType(int32_t lv, int32_t type) {
  constexpr int32_t kLastBand = 3500000;
  // Levels go in bands of ten, and the integer division must come before the multiplication to
  // round down to a band. Level 25 gives 24 / 10 = 2, then 200000 + 100000 = 300000, so type 3
  // looks up 300003. Levels 1 to 10 use 100000, levels 341 to 350 use 3500000, and higher ones
  // stay on that last band.
  int32_t key = lv < 351 ? (lv - 1) / 10 * 100000 + 100000 : kLastBand;
  return FindIn(RoleRingConfDataDic(), key + type);
}
// Grades a value from 1 to 6 by its position between the row's min and max; 0 means there is no
// row. With min 100 and max 200, a value of 170 gives 0.7 and grade 3. A value exactly on a limit
// takes the higher grade, one below min gets 1 and one above max gets 6.
int32_t ShowRarityRingConfDataByLvAndType(int32_t lv, int32_t type, double value) {
  constexpr double kFlatSpan = 10000000000000.0;
  Ptr<RoleRingConfData> row = ShowRoleRingConfDataByLvAndType(lv, type);
  if (!row) return 0;
  double span = row->max - row->min;
  // Keeps the division defined when max does not exceed min. The huge span brings the ratio close
  // to zero, so ordinary values end up in grade 1.
  if (!(span > 0)) span = kFlatSpan;
  double r = (value - row->min) / span;
  if (r < 0.4) return 1;
  if (r < 0.6) return 2;
  if (r < 0.8) return 3;
  if (r < 0.95) return 4;
  if (r < 0.995) return 5;
  return 6;
}

}  // namespace XmlSysConfig

namespace {

struct GuideStart {
  int32_t mode = 0, big = 0, small = 0, tiny = 0;
};

// Uses the same "big,small,tiny" form as a row's nextStep, which lets CreateLinkedList look up a
// following step by its text without parsing it.
std::string GuideKey(int32_t big, int32_t small, int32_t tiny) {
  return std::to_string(big) + "," + std::to_string(small) + "," + std::to_string(tiny);
}

// Where the guide starts for this player: activity 26 names it as "mode+1,big,small,tiny"; a player who skipped
// the guide jumps to its end step "2,8,0".
GuideStart ReadGuideStart() {
  constexpr int32_t kGuideActivity = 26;
  int32_t parts[4] = {0, 0, 0, 0};
  std::vector<Ptr<ActivityControl>> activities = ConfigHooks::Activities();
  for (const Ptr<ActivityControl>& a : activities) {
    if (!a || a->id != kGuideActivity) continue;
    if (a->isActive) {
      std::vector<std::string> fields = Text::Split(a->description, ",");
      try {
        // Too few fields make at() throw and a field that is not a number makes stoi throw; both
        // end in the handler below. The text "1,3,2,0" gives mode 0 and step 3,2,0.
        for (int i = 0; i < 4; ++i) parts[i] = std::stoi(fields.at(static_cast<size_t>(i)));
      } catch (const std::exception&) {
        EngineLog::Error("guide start unreadable: " + a->description);
        // Clears numbers read before the failure, so a half-read text does not yield a start step.
        for (int& p : parts) p = 0;
      }
    }
    // The first entry with this id ends the search even when it is inactive, which leaves the
    // parts at zero.
    break;
  }
  // Tested after the activity, so the skip choice overrides whatever start step was read.
  if (!ConfigHooks::HasGuide()) return {2, 2, 8, 0};
  // Without an active, readable entry the mode becomes -1, which matches neither rule in
  // CreateLinkedList, and the rows keep the next steps of the table.
  return {parts[0] - 1, parts[1], parts[2], parts[3]};
}

// The chain is made from copies of the rows, so the start step of one login never reaches the table that the
// next login's chain is made from.
void CreateLinkedList(const Rows<GuiderInfo>& rows) {
  constexpr const char* kGuideEnd = "2,8,0";
  GuideStart start = ReadGuideStart();
  std::vector<Ptr<GuiderInfoLinked>> chain;
  std::map<std::string, Ptr<GuiderInfoLinked>>& dict = S().guiderDict;
  dict.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    auto row = MakePtr<GuiderInfo>(*rows[i]);
    // Mode 2 sends each row up to and including the start's big step to the end. For a skipped
    // guide this covers big steps up to 2, the row "2,8,0" included, which then leads to itself.
    if (start.mode == 2 && row->bigid <= start.big) row->nextStep = kGuideEnd;
    // Modes 0 and 1 redirect just the row that matches the start step in all three parts; the
    // other rows keep their order.
    if ((start.mode == 0 || start.mode == 1) && row->bigid == start.big && row->smallid == start.small &&
        row->tinyId == start.tiny)
      row->nextStep = kGuideEnd;
    auto link = MakePtr<GuiderInfoLinked>();
    link->guiderInfo = row;
    // This is the place in the table, counting null rows, so it can be larger than the link's
    // position in the chain.
    link->index = static_cast<int32_t>(i);
    chain.push_back(link);
    std::string key = GuideKey(row->bigid, row->smallid, row->tinyId);
    if (dict.count(key)) Log::b("key:" + key + " exists");
    // With a repeated key the later link takes over the lookup, while the earlier one stays in the
    // chain.
    dict[key] = link;
  }
  // Linking needs a second pass because a step may name one further down the table, which is not
  // in the dictionary during the first pass. An empty or unknown next step leaves the link without
  // a successor.
  for (const Ptr<GuiderInfoLinked>& link : chain) {
    const std::string& next = link->guiderInfo->nextStep;
    link->Next = next.empty() ? std::shared_ptr<GuiderInfoLinked>() : FindIn(dict, next).shared();
  }
  S().guiderLinkedListInfo = std::move(chain);
}

}  // namespace

namespace XmlSysConfig {

Rows<::GuiderInfo>& GuiderInfo() {
  Rows<::GuiderInfo>& rows = Build(S().guides);
  // The chain has its own flag so that it can be dropped and made again without decoding the
  // table. It waits until the rows have loaded.
  if (S().guides.built && !S().guiderLinkedListBuilt) {
    // Set before the chain is made, so a read of the guide from within that work gets the rows and
    // does not start a second chain.
    S().guiderLinkedListBuilt = true;
    CreateLinkedList(rows);
  }
  return rows;
}
void RemakeGuideChain() {
  // The chain is made from copies of the stored rows, so each account starts from unchanged rows.
  ResetGuideChain();
  GuiderInfo();
}
std::vector<Ptr<GuiderInfoLinked>>& GuiderLinkedListInfo() {
  GuiderInfo();
  return S().guiderLinkedListInfo;
}
// Reads the dictionary without building it, so GuiderInfo() must have run since the last
// ResetGuideChain; before that the result is null.
Ptr<GuiderInfoLinked> GetGuiderInfo(int32_t bigStep, int32_t smallStep, int32_t tinyStep) {
  return FindIn(S().guiderDict, GuideKey(bigStep, smallStep, tinyStep));
}
// The table rows stay loaded. Once both containers let go of the links, a link still held
// elsewhere survives, but its next() gives null when the following link is gone.
void ResetGuideChain() {
  S().guiderLinkedListBuilt = false;
  S().guiderLinkedListInfo.clear();
  S().guiderDict.clear();
}

}  // namespace XmlSysConfig
