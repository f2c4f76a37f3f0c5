#include "sandbox/ServedItems.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/host/Zip.h"
#include "model/ConfigRecords.h"
#include "model/ItemRecords.h"
#include "net/codec/ReceiveMsg.h"

namespace ServedItems {

namespace {

std::string SlurpText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ItemSales Read(const std::string& contentFolder, std::string& error) {
  const std::filesystem::path config = std::filesystem::path(contentFolder) / "config";
  const nlohmann::json latest = nlohmann::json::parse(SlurpText(config / "latest.json"), nullptr, false);
  if (!latest.is_object() || !latest.contains("file") || !latest["file"].is_string())
    return error = "the content has no current configuration archive", ItemSales{};
  const std::string file = latest["file"].get<std::string>();
  const auto entries = Zip::ReadFile((config / file).string());
  if (!entries) return error = "the configuration archive does not read: " + file, ItemSales{};
  const std::string name = std::string(ItemBase::kRecordName) + ".xml";
  for (const ZipEntry& e : *entries) {
    if (e.name != name) continue;
    Ptr<ConfigFile<ItemBase>> table;
    try {
      ReceiveMsg rm(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(e.bytes.data()), e.bytes.size()));
      table = rm.ReceiveObj<Ptr<ConfigFile<ItemBase>>>();
    } catch (const std::exception& ex) {
      return error = name + " does not decode: " + ex.what(), ItemSales{};
    }
    if (!table) return error = name + " is empty", ItemSales{};
    ItemSales sales;
    for (const auto& row : table->list)
      if (row) sales[row->id] = {row->canSell == 1, row->sellGold, row->itemType};
    return sales;
  }
  return error = "the configuration archive has no " + name, ItemSales{};
}

}  // namespace ServedItems
