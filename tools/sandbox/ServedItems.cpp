/*
 * Finds a content folder's current configuration archive, decodes single tables from it and turns
 * their rows into lookups. `latest.json` names the zip, one entry of it is decoded into a record
 * list, and the functions below index that list by id, or by gate and mode. `Read` and
 * `ReadGateAwards` hand their map to the caller, while the `Use...` functions fill process-wide
 * maps that the lookups answer from. Each of those maps has its own mutex and is replaced whole,
 * and only by a non-empty one, so a failed read leaves the earlier data in place.
 */
#include "sandbox/ServedItems.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/host/Zip.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "net/codec/ReceiveMsg.h"

namespace ServedItems {

namespace {

// A file that does not open gives an empty string, not an error; the caller notices when the text
// fails to parse.
std::string SlurpText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bytes of one file of the current configuration archive.
std::optional<std::string> ArchiveEntry(const std::string& contentFolder, const std::string& name, std::string& error) {
  const std::filesystem::path config = std::filesystem::path(contentFolder) / "config";
  // With exceptions turned off, bad JSON gives a discarded value that is not an object, so the
  // next check covers a missing, broken or incomplete file alike. That check also has to come
  // before `latest["file"]`, since a const lookup needs the key to exist.
  const nlohmann::json latest = nlohmann::json::parse(SlurpText(config / "latest.json"), nullptr, false);
  if (!latest.is_object() || !latest.contains("file") || !latest["file"].is_string())
    return error = "the content has no current configuration archive", std::nullopt;
  const std::string file = latest["file"].get<std::string>();
  const auto entries = Zip::ReadFile((config / file).string());
  if (!entries) return error = "the configuration archive does not read: " + file, std::nullopt;
  for (const ZipEntry& e : *entries)
    if (e.name == name) return e.bytes;
  return error = "the configuration archive has no " + name, std::nullopt;
}

}  // namespace

// Nothing is cached: each call opens and searches the archive again. `error` is written only on
// failure and never cleared, and a table without rows also comes back empty, so a caller that must
// tell the two apart passes in an empty `error` and tests that afterwards.
template <class Table>
std::vector<Ptr<Table>> ReadTable(const std::string& contentFolder, std::string& error) {
  const std::string name = std::string(Table::kRecordName) + ".xml";
  const auto bytes = ArchiveEntry(contentFolder, name, error);
  if (!bytes) return {};
  Ptr<ConfigFile<Table>> table;
  try {
    // Despite the entry's .xml name, its content is decoded as a binary message. The span only
    // views the string in `bytes`, which therefore has to outlive `rm`.
    ReceiveMsg rm(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    table = rm.ReceiveObj<Ptr<ConfigFile<Table>>>();
  } catch (const std::exception& ex) {
    return error = name + " does not decode: " + ex.what(), std::vector<Ptr<Table>>{};
  }
  if (!table) return error = name + " is empty", std::vector<Ptr<Table>>{};
  return table->list;
}

// The template's body is visible only in this file, so each record type used elsewhere needs its
// line here; without one the caller compiles but does not link.
template std::vector<Ptr<ItemBase>> ReadTable<ItemBase>(const std::string&, std::string&);
template std::vector<Ptr<LvConst>> ReadTable<LvConst>(const std::string&, std::string&);
template std::vector<Ptr<FaceConst>> ReadTable<FaceConst>(const std::string&, std::string&);
template std::vector<Ptr<RoleBase>> ReadTable<RoleBase>(const std::string&, std::string&);
template std::vector<Ptr<RoleConfig>> ReadTable<RoleConfig>(const std::string&, std::string&);
template std::vector<Ptr<RoleEquipConf>> ReadTable<RoleEquipConf>(const std::string&, std::string&);
template std::vector<Ptr<GateDefine>> ReadTable<GateDefine>(const std::string&, std::string&);
template std::vector<Ptr<ExceptionEntity>> ReadTable<ExceptionEntity>(const std::string&, std::string&);
template std::vector<Ptr<FuncMall>> ReadTable<FuncMall>(const std::string&, std::string&);
template std::vector<Ptr<GuiderInfo>> ReadTable<GuiderInfo>(const std::string&, std::string&);
template std::vector<Ptr<VipConst>> ReadTable<VipConst>(const std::string&, std::string&);
template std::vector<Ptr<NpcRole>> ReadTable<NpcRole>(const std::string&, std::string&);
template std::vector<Ptr<DailyQuestDefine>> ReadTable<DailyQuestDefine>(const std::string&, std::string&);
template std::vector<Ptr<QuestDefine>> ReadTable<QuestDefine>(const std::string&, std::string&);
template std::vector<Ptr<AchievementAward>> ReadTable<AchievementAward>(const std::string&, std::string&);
template std::vector<Ptr<Question>> ReadTable<Question>(const std::string&, std::string&);
template std::vector<Ptr<PermitQuestDefine>> ReadTable<PermitQuestDefine>(const std::string&, std::string&);
template std::vector<Ptr<LeagueTaskDefine>> ReadTable<LeagueTaskDefine>(const std::string&, std::string&);

ItemSales Read(const std::string& contentFolder, std::string& error) {
  const auto rows = ReadTable<ItemBase>(contentFolder, error);
  if (rows.empty()) return {};
  ItemSales sales;
  // Only a `canSell` of exactly 1 counts as sellable. If two rows share an id, the later one wins.
  for (const auto& row : rows)
    if (row) sales[row->id] = {row->canSell == 1, row->sellGold, row->itemType, row->quality};
  return sales;
}

GateAwards ReadGateAwards(const std::string& contentFolder, std::string& error) {
  GateAwards awards;
  // Keeps only drops of the item type with a positive count: an item row with `num` 0, or an award
  // of another type, is left out.
  auto award = [](const GateLoot& loot) {
    GateAward a{loot.gold, loot.exp, loot.roleExp, {}};
    for (const auto& item : loot.itemList)
      if (item && item->type == Award::TYPE_ITEM && item->num > 0) a.items.emplace_back(item->itemId, item->num);
    return a;
  };
  for (const auto& row : ReadTable<GateDefine>(contentFolder, error)) {
    if (!row) continue;
    if (row->normal) awards[{row->gateId, 0}] = award(*row->normal);
    // Must follow the normal award, whose assignment replaces the whole entry and would wipe the
    // pets. A row with pets but no normal loot still gets a mode 0 entry, with zero gold and
    // experience.
    if (!row->canDropPet.empty()) awards[{row->gateId, 0}].pets = row->canDropPet;
    if (row->elite) awards[{row->gateId, 1}] = award(*row->elite);
  }
  return awards;
}

namespace {
std::mutex itemQualitiesLock;
std::map<int32_t, int32_t> itemQualities;
}  // namespace

void UseItems(const ItemSales& sales) {
  std::map<int32_t, int32_t> qualities;
  for (const auto& [id, sale] : sales) qualities[id] = sale.quality;
  // The map is built before the lock is taken, so lookups wait only for the swap.
  std::lock_guard lock(itemQualitiesLock);
  if (!qualities.empty()) itemQualities = std::move(qualities);
}

int32_t ItemQuality(int32_t itemId) {
  std::lock_guard lock(itemQualitiesLock);
  // `find` rather than `[]`, which would insert a 0 entry for each unknown id asked about.
  const auto it = itemQualities.find(itemId);
  return it == itemQualities.end() ? 0 : it->second;
}

namespace {
std::mutex heroClassesLock;
std::map<int32_t, int32_t> heroClasses;
}  // namespace

// On a failed read `rows` is empty, so the classes of an earlier call stay in use and only `error`
// tells of it.
void UseHeroClasses(const std::string& contentFolder, std::string& error) {
  const auto rows = ReadTable<RoleConfig>(contentFolder, error);
  std::map<int32_t, int32_t> classes;
  for (const auto& row : rows)
    if (row) classes[row->id] = row->roleClass;
  std::lock_guard lock(heroClassesLock);
  if (!classes.empty()) heroClasses = std::move(classes);
}

int32_t HeroClass(int32_t roleId) {
  std::lock_guard lock(heroClassesLock);
  const auto it = heroClasses.find(roleId);
  return it == heroClasses.end() ? 0 : it->second;
}

// The ids come in ascending order, as the map keeps them, not in the table's order.
std::vector<int32_t> HeroIds() {
  std::lock_guard lock(heroClassesLock);
  std::vector<int32_t> ids;
  for (const auto& [id, roleClass] : heroClasses) ids.push_back(id);
  return ids;
}

namespace {
std::mutex stageEnemiesLock;
std::map<std::pair<int32_t, int32_t>, std::vector<Ptr<NpcRole>>> stageEnemies;
}  // namespace

void UseStageEnemies(const std::string& contentFolder, std::string& error) {
  std::map<std::pair<int32_t, int32_t>, std::vector<Ptr<NpcRole>>> byStage;
  // Groups the rows by gate and mode, keeping table order within a group: rows for (5, 0), (5, 1),
  // (5, 0) give two enemies under (5, 0) and one under (5, 1).
  for (const auto& row : ReadTable<NpcRole>(contentFolder, error))
    if (row) byStage[{row->gateId, row->mode}].push_back(row);
  std::lock_guard lock(stageEnemiesLock);
  if (!byStage.empty()) stageEnemies = std::move(byStage);
}

// The list is copied while the lock is held, so a later `UseStageEnemies` does not change the one
// a caller already has.
std::vector<Ptr<NpcRole>> StageEnemies(int32_t gateId, int32_t mode) {
  std::lock_guard lock(stageEnemiesLock);
  const auto it = stageEnemies.find({gateId, mode});
  return it == stageEnemies.end() ? std::vector<Ptr<NpcRole>>{} : it->second;
}

}  // namespace ServedItems
