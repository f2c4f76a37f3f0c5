#include "dollhouse/rules/HouseItems.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/render/3d/MeshRenderer.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"

namespace {

constexpr std::array<std::string_view, 6> kDefaultTextures = {"default floor_101", "default floor_201",
                                                              "default floor_301", "default wall_101",
                                                              "default wall_201",  "default wall_301"};

constexpr const char* kPictureExtension = ".png";

// The definition of a furniture model with a texture of its own, or null for a doll's id or an unknown one.
Ptr<HouseItem> TexturedFurniture(const Ref<Node>& go, int32_t id) {
  if (id < HouseItems::kFirstFurnitureId || !go) return nullptr;
  return Global::GetHouseItem(id);
}

// The texture becomes every part's picture; the tiling that the model's material has stays.
bool LayTexture(Node& go, const Ptr<Texture>& texture) {
  MeshRenderer* renderer = go.GetComponentInChildren<MeshRenderer>(true);
  if (!renderer) return false;
  for (Material3D& m : renderer->materials()) m.texture = texture;
  return true;
}

void CountOne(int32_t& pevraCnt, int32_t& otherCnt, int32_t id) {
  if (GameTool::isDoll(id))
    ++pevraCnt;
  else
    ++otherCnt;
}

}  // namespace

namespace Global {

Ptr<DollHouseItem> GetHouseItmeBaseById(int32_t id) {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!extra) return nullptr;
  for (const auto& item : extra->houseItemList)
    if (item && item->itemId == id) return item;
  return nullptr;
}

bool IsDefalutFurniture(int32_t id) {
  const auto def = GetHouseItem(id);
  if (!def) return false;
  for (std::string_view t : kDefaultTextures)
    if (def->texture == t) return true;
  return false;
}

void SetFurnitureTexture(Ref<Node> go, int32_t id) {
  const auto def = TexturedFurniture(go, id);
  if (!def) return;
  const std::string key = std::string(GameTool::PREFIX_DollHouse_Texture_Model) + def->texture;
  if (!HouseItems::houseTextures) {
    GLog::LogWarning("no house texture cache for ", key);
    return;
  }
  HouseItems::houseTextures(key, [go](Ptr<Texture> texture) {
    if (go && texture && LayTexture(*go, texture)) go->SetActive(true);
  });
}

Routine SetFurnitureTextureNoCache(Ref<Node> go, int32_t id) {
  const auto def = TexturedFurniture(go, id);
  if (!def) co_return;
  const std::string key = std::string(GameTool::PREFIX_DollHouse_Texture_Model) + def->texture + kPictureExtension;
  GameTool::Loaded picture;
  co_await GameTool::LoadAddressableTextureAsync(key, GameTool::KeepIn(picture), false);
  if (!go) co_return;
  if (Ptr<Texture> texture = GameTool::PictureTexture(picture, key)) LayTexture(*go, texture);
}

}  // namespace Global

namespace HouseItems {

Ptr<HouseItem> GetHouseItemById(int32_t id) { return XmlSysConfig::FindHouseItemById(id); }

void InitPevraOrOtherCnt(int32_t& pevraCnt, int32_t& otherCnt, const DollHouseItem& item) {
  CountOne(pevraCnt, otherCnt, item.itemId);
  // A saved slot list marks a free slot with 0; a free slot holds nothing to count. A holder shows no more stacked
  // items than it has slots, so ids beyond those stand nowhere and count nothing.
  const auto def = GetHouseItemById(item.itemId);
  size_t left = def ? static_cast<size_t>(std::max(def->slot, 0)) : item.slotInfo.size();
  for (int32_t stacked : item.slotInfo) {
    if (stacked == 0) continue;
    if (left == 0) break;
    --left;
    CountOne(pevraCnt, otherCnt, stacked);
  }
}

}  // namespace HouseItems

namespace HouseItems {

int32_t GetItemCategoryById(int32_t id) {
  const auto def = GetHouseItemById(id);
  return def ? def->category : -1;
}

}  // namespace HouseItems
