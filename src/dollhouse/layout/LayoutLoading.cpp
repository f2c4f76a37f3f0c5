// Building a saved layout into the house: each record becomes a furniture item, a doll standing on its own, a carpet
// or a hanging item at its cell and facing, with the dolls and small things stacked on it.
#include <cmath>
#include <cstdio>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/items/CarpetItem.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/Animator.h"
#include "heroes/rules/FashionModels.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "resources/AssetLoading.h"
#include "resources/RoleLoading.h"

namespace {

constexpr Vec3 kRoleOffset{-0.1f, 0.02f, 0.097f};

int HalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// The hidden holder of the model templates; it survives scene loads so that one house's models serve the next.
Node& TemplateRoot() {
  static Ref<Node> root;
  if (!root) {
    root = Node::Create("DollHouseModelTemplates");
    root->DontDestroyOnLoad();
    root->SetActive(false);
  }
  return *root;
}

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Hides the weapons a role's model carries: a doll in its house is unarmed.
void HideWeapons(Node& model) {
  model.Walk([](Node& n) {
    if (StartsWith(n.name, "weapon") || StartsWith(n.name, "wuqi")) n.SetActive(false);
  });
}

// Empty pieces are kept so that a piece's index stays equal to its slot: "a;;b" gives three pieces
// and "a;" gives two.
std::vector<std::string> SplitSemicolons(const std::string& text) {
  std::vector<std::string> out;
  size_t s = 0;
  while (s <= text.size()) {
    size_t e = text.find(';', s);
    if (e == std::string::npos) e = text.size();
    out.push_back(text.substr(s, e - s));
    s = e + 1;
  }
  return out;
}

// Loads the role's house animator onto its model and plays a pose when it arrives.
Routine PoseWhenLoaded(int32_t roleId, Ref<Animator> animator, std::string pose) {
  GameTool::Loaded controller;
  co_await GameTool::LoadRemoteAnimator(roleId, GameTool::AnimatorType::DOLLHOUSE, animator,
                                        GameTool::KeepIn(controller));
  // The model may be gone by the time its animator data arrives; the reference is then empty and
  // nothing is played.
  if (!animator) co_return;
  animator->SetEnabled(true);
  animator->CrossFade(pose, FitmentItem::kPoseFade);
}

void OffGrid(const DollHouseItem& item) {
  GLog::LogWarning("doll house item ", item.itemId, " of room ", item.z, " names cell ", item.x, ",", item.y,
                   ", which is not on the floor");
}

void Refused(const DollObjectItem& item) {
  GLog::LogWarning("doll house item ", item.ItemId(), " cannot stand at its saved place and is left out");
}

}  // namespace

// --- conversions -----------------------------------------------------------------------------------------------

Vec3 DollHouseFloor::StringToVector3(const std::string& text) {
  // Parts that are missing, not numeric or not finite stay 0, and anything after the third is
  // ignored: "1,x,3" gives (1, 0, 3) and "0.5" gives (0.5, 0, 0).
  if (text.empty()) return Vec3::Zero();
  float v[3] = {0, 0, 0};
  size_t s = 0;
  for (int i = 0; i < 3 && s <= text.size(); ++i) {
    size_t e = text.find(',', s);
    if (e == std::string::npos) e = text.size();
    const std::string part = text.substr(s, e - s);
    char* end = nullptr;
    const float f = std::strtof(part.c_str(), &end);
    if (end != part.c_str() && std::isfinite(f)) v[i] = f;
    s = e + 1;
  }
  return {v[0], v[1], v[2]};
}

// Swaps 1 with 2 and 3 with 4, so applying it twice gives the value back; anything outside 1 to 4
// becomes 4. GetPosition applies it to hanging items only.
int32_t DollHouseFloor::RealDirection(int32_t value) {
  switch (value) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return 4;
    case 4:
      return 3;
    default:
      return 4;
  }
}

// Feeds WallItem::GetAngelByDir: 1 becomes side 3 and so -90 degrees, 2 stays 2 for 0, 3 becomes 4
// for -180, and 4 becomes 1 for 90. Any other value gives 0, which GetAngelByDir answers with -1.
int32_t DollHouseFloor::GetDir(int32_t value) {
  switch (value) {
    case 1:
      return 3;
    case 2:
      return 2;
    case 3:
      return 4;
    case 4:
      return 1;
    default:
      return 0;
  }
}

// Rewrites x and y in place from the numbering of the record's room to that of the whole floor. It
// goes by position: the room cell's key becomes a scene point, and the floor cell under that point
// supplies the new numbers. A room outside 1 to 4, an unknown cell or a failed lookup leaves the
// record as it was.
void DollHouseFloor::GetGridByRoomId(DollHouseItem& item) const {
  if (!grid || item.z < 1 || item.z > 4) return;
  const size_t room = static_cast<size_t>(item.z - 1);
  Node* roomNode = grid->RommGrid[room].get();
  if (!roomNode) return;
  for (const auto& [key, cell] : grid->RommGridList[room]) {
    if (cell->x != item.x || cell->y != item.y) continue;
    const Vec3 world = roomNode->TransformPoint(key);
    if (world == Vec3::Zero()) return;
    Vec3 at;
    if (!grid->GetGridPos(world, at)) return;
    if (const DollSubGrid* floorCell = grid->CellAt(at)) {
      item.x = floorCell->x;
      item.y = floorCell->y;
    }
    return;
  }
}

// --- models ----------------------------------------------------------------------------------------------------

std::unordered_map<std::string, Ref<Node>>& DollHouseFloor::FitmentTemplates() {
  // Shared by all floors and keyed by modelId; only copies of these nodes are handed out.
  static std::unordered_map<std::string, Ref<Node>> templates;
  return templates;
}

std::unordered_map<std::string, Ref<Node>>& DollHouseFloor::RoleTemplates() {
  static std::unordered_map<std::string, Ref<Node>> templates;
  return templates;
}

std::string DollHouseFloor::RoleModelName(int32_t roleId) {
  // A suit of 0 or more from the visited house wins, 0 included. With no hook set or a negative
  // answer the player's own role decides, and failing that the model name for 0 is used.
  const int32_t suit = HouseLinks::visitedSuit ? HouseLinks::visitedSuit(roleId) : -1;
  if (suit >= 0) {
    RoleGarmentConf garment;
    garment.roleId = roleId;
    garment.suit = suit;
    return FashionModels::GetGarmentModleName(garment);
  }
  const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(roleId);
  return mine ? FashionModels::GetGarmentModleName(*mine) : FashionModels::ModelName(roleId, 0);
}

// The nodes are destroyed before the tables are cleared: their holder outlives scene loads, so a
// template that was merely forgotten would stay below it.
void DollHouseFloor::ClearModelCaches() {
  for (auto& [key, node] : FitmentTemplates()) Destroy(node);
  for (auto& [key, node] : RoleTemplates()) Destroy(node);
  FitmentTemplates().clear();
  RoleTemplates().clear();
}

// Hands completion an inactive copy for the caller to keep or destroy, or null for an unknown id
// or a failed load. If the floor's node goes during a load, completion may not be called at all,
// so callers start from an empty reference and test it afterwards.
Routine DollHouseFloor::LoadFitment(int32_t id, std::function<void(Ref<Node>)> completion) {
  const auto def = XmlSysConfig::FindHouseItemById(id);
  if (!def) {
    completion(nullptr);
    co_return;
  }
  co_await LoadFitmentAsync(def->modelId, id, std::move(completion));
}

Routine DollHouseFloor::LoadFitmentAsync(std::string modelId, int32_t id, std::function<void(Ref<Node>)> completion) {
  // Ids below kFirstFurnitureId name roles: the doll comes from GetFashionModel and is set on a
  // base node, and modelId is not used.
  if (id < HouseItems::kFirstFurnitureId) {
    Ref<Node> role;
    co_await GetFashionModel(id, [&role](Ref<Node> m) { role = m; });
    if (!role) {
      completion(nullptr);
      co_return;
    }
    // The doll's base is a built-in template, kept in the caching dictionary once read.
    const GameTool::Loaded baseAsset = GameTool::LoadResCaching(kRoleBase);
    // Without the base asset a bare node takes its place, so that callers find the same shape
    // either way: an outer node with the doll below it.
    Ref<Node> base = baseAsset ? GameTool::Spawn(baseAsset, &node()) : nullptr;
    if (!base) base = Node::Create("RoleModle_Parent", &node());
    base->SetActive(false);
    role->SetParent(base.get(), false);
    role->SetLocalPosition(kRoleOffset);
    // AddFitment and AddRoleToSoFa find the doll under its base by this name, so it must stay the
    // id in digits.
    role->name = std::to_string(id);
    role->SetActive(true);
    HideWeapons(*role);
    completion(base);
    co_return;
  }
  auto& templates = FitmentTemplates();
  Ref<Node> tmpl = templates.count(modelId) ? templates[modelId] : nullptr;
  if (!tmpl) {
    GameTool::Loaded asset;
    co_await GameTool::LoadAddressableCachingAsync("Doll/Model/" + modelId + std::string(GameTool::TEMPLATE_EXT),
                                                   GameTool::KeepIn(asset));
    tmpl = asset ? GameTool::Spawn(asset, &TemplateRoot()) : nullptr;
    if (!tmpl) {
      GLog::LogWarning("doll house model ", modelId, " of item ", id, " did not load");
      completion(nullptr);
      co_return;
    }
    templates[modelId] = tmpl;
  }
  // The floor may have gone during the await; the copy then has no parent, but the template stays
  // for later use.
  if (!nodePtr()) co_return;
  Ref<Node> copy = Node::Instantiate(*tmpl, &node());
  copy->SetActive(false);
  completion(copy);
}

Routine DollHouseFloor::GetFashionModel(int32_t roleId, std::function<void(Ref<Node>)> completion) {
  // Kept by the model's name, so that a friend's garment and the player's own never stand in for each other.
  const std::string name = RoleModelName(roleId);
  auto& roles = RoleTemplates();
  Ref<Node> tmpl = roles.count(name) ? roles[name] : nullptr;
  if (!tmpl) {
    GameTool::Loaded model;
    co_await GameTool::LoadRemoteAddressableAndReleaseImmdiately(
        RemoteAddressableManager::ResType::DOLLHOUSE, FashionModels::ModelPath(name), GameTool::KeepIn(model));
    tmpl = model ? GameTool::Spawn(model, &TemplateRoot()) : nullptr;
    if (!tmpl) {
      GLog::LogWarning("doll house doll ", roleId, " (", name, ") did not load");
      completion(nullptr);
      co_return;
    }
    roles[name] = tmpl;
  }
  if (!nodePtr()) co_return;
  completion(Node::Instantiate(*tmpl, &node()));
}

// --- one record ------------------------------------------------------------------------------------------------

void DollHouseFloor::InitItem(Ptr<DollHouseItem> item) {
  if (!item) return;
  const auto houseItem = XmlSysConfig::FindHouseItemById(item->itemId);
  if (!houseItem) {
    GLog::LogWarning("doll house layout names unknown item ", item->itemId);
    return;
  }
  if (houseItem->category == DollHouseItem::WALLPAPER || houseItem->category == DollHouseItem::FLOOR) return;
  org_item = item;
  // The callback may run long after this call, so it holds a reference that can go empty instead
  // of the bare this.
  Ref<DollHouseFloor> self = this;
  // Furniture comes back with hasChild set because WaitAddChild lists it itself; this callback
  // lists the other pieces.
  StartRoutine(ToDollObjectItem(item, houseItem, [self](DollObjectItem* placed) {
    if (self && placed && !placed->isWrong && !placed->hasChild) AddOnce(self->itemList, *placed);
  }));
}

Routine DollHouseFloor::ToDollObjectItem(Ptr<DollHouseItem> item, Ptr<HouseItem> houseItem,
                                         std::function<void(DollObjectItem*)> completion) {
  const Building building(*this);
  auto converted = std::make_shared<Ptr<DollHouseItem>>();
  co_await GetPosition(item, houseItem, converted);
  // Empty when the model did not load; the routine then ends without calling completion. Otherwise
  // the room number is put back, since LoadOnCell needs it to choose the room.
  if (!*converted) co_return;
  (*converted)->z = item->z;
  if (houseItem->category == DollHouseItem::HANGING)
    co_await AddWall(*converted, houseItem, item->direction, std::move(completion));
  else if (houseItem->category == DollHouseItem::CARPET)
    co_await AddCarpet(*converted, houseItem, std::move(completion));
  else
    co_await AddFitment(*converted, houseItem, std::move(completion));
}

// Turns the record's cell into the one the object is set on, and returns it in a new record. The
// model is loaded only to be measured and is destroyed again; LoadOnCell makes the copy that
// stays.
Routine DollHouseFloor::GetPosition(Ptr<DollHouseItem> item, Ptr<HouseItem> houseItem,
                                    std::shared_ptr<Ptr<DollHouseItem>> converted) {
  Ref<Node> model;
  co_await LoadFitment(item->itemId, [&model](Ref<Node> m) { model = m; });
  if (!model || !houseItem) co_return;
  const bool hanging = houseItem->category == DollHouseItem::HANGING;
  const int32_t direction = hanging ? RealDirection(item->direction) : item->direction;
  // The offset from the record's corner to the object's anchor is measured on a turned copy of the model.
  Ref<Node> copy = Node::Instantiate(*model, &node());
  // The turn must come before the measuring: the same footprint covers different cells when it
  // faces another way.
  DollObjectItem::GetDirToQuat(ToGridDir(direction), *copy);
  Vec3 anchor, corner;
  // Gathers the largest x and the smallest z of the Point children in the model's own axes;
  // TransformPoint below then applies the turn.
  Vec3 local{0.0001f, 0, 0.0001f};
  for (const auto& child : copy->children()) {
    if (!StartsWith(child->name, "Point")) continue;
    if (child->name == "Point000") anchor = {child->position().x, 0, child->position().z};
    const Vec3 p = child->localPosition();
    if (p.x > local.x) {
      local.x = p.x;
      local.y = p.y;
    }
    if (p.z < local.z) local.z = p.z;
  }
  corner = copy->TransformPoint(local);
  DestroyImmediate(copy);
  DestroyImmediate(model);

  auto out = MakePtr<DollHouseItem>();
  out->itemId = item->itemId;
  out->num = item->num;
  out->pose = item->pose;
  out->x = item->x;
  out->y = item->y;
  out->z = 1;
  out->slotInfo = item->slotInfo;
  out->slotPose = item->slotPose;
  out->direction = direction;
  const int dx = HalfEven((corner.x - anchor.x) / SINGLE_SQUARE_SIZE);
  const int dz = HalfEven((corner.z - anchor.z) / SINGLE_SQUARE_SIZE);
  // With the corner 3 squares from the anchor along x and -2 along z, cell (5, 10) becomes (8, 8)
  // for a hanging item and (8, 12) for anything else, where dz is subtracted.
  out->x += dx;
  out->y += hanging ? dz : -dz;
  *converted = out;
}

// --- furniture and standing dolls ------------------------------------------------------------------------------

Routine DollHouseFloor::LoadOnCell(DollHouseItem& item, Ref<Node>* model, Vec3* cellKey) {
  *model = nullptr;
  // Changes item.x and item.y to floor numbering, so callers go on with the converted record. A
  // null model is the sign of failure, whether the cell is off the floor or the load failed. The
  // pointers lead into the caller's frame, which lives on because the caller awaits this routine.
  GetGridByRoomId(item);
  const auto* cell = grid ? grid->FindCell(item.x, item.y) : nullptr;
  if (!cell) {
    OffGrid(item);
    co_return;
  }
  *cellKey = cell->first;
  Ref<Node> go;
  co_await LoadFitment(item.itemId, [&go](Ref<Node> m) { go = m; });
  if (!go || !grid) co_return;
  go->SetParent(&node(), false);
  go->name = std::to_string(item.itemId);
  *model = go;
}

Routine DollHouseFloor::AddFitment(Ptr<DollHouseItem> item, Ptr<HouseItem> hosItem,
                                   std::function<void(DollObjectItem*)> completion) {
  Ref<Node> go;
  Vec3 cellKey;
  co_await LoadOnCell(*item, &go, &cellKey);
  if (!go || !grid) co_return;
  const Vec3 world = grid->node().TransformPoint(cellKey);
  go->SetPosition({world.x, grid->node().position().y, world.z});
  go->SetActive(true);
  FitmentItem& fi = go->AddComponent<FitmentItem>();
  fi.belongFloor = this;
  fi.itemData = item;
  go->SetRotation(DollObjectItem::DirToQuat(ToGridDir(item->direction)));
  Global::SetFurnitureTexture(go, item->itemId);
  const bool doll = item->itemId < HouseItems::kFirstFurnitureId;
  if (doll) {
    Vec3 e = go->rotation().EulerAngles();
    go->SetRotation(Quat::Euler({0, e.y, e.z}));
    fi.isPlace = true;
    if (Node* role = go->Find(go->name)) {
      role->SetLocalScale(Vec3::One() * kRoleScale);
      if (Animator* an = role->GetComponentInChildren<Animator>(true))
        StartRoutine(PoseWhenLoaded(item->itemId, an, "standPose1"));
    }
    go->SetLocalScale(Vec3::One() * kRoleBaseScale);
  }
  if (hosItem) {
    // One entry per slot, starting at 0 and later holding the instance id of the piece in it. A
    // negative slot count is raised to 0 first, as the cast to size_t would make it huge.
    fi.nameIndex.assign(static_cast<size_t>(std::max(hosItem->slot, 0)), 0);
    fi.isPlace = hosItem->category != DollHouseItem::CHAIR && hosItem->category != DollHouseItem::DESK;
    fi.category = hosItem->category;
    fi.isPlaced = hosItem->slot > 0;
  }
  fi.Init(true);
  fi.UnInit();
  if (fi.isWrong) Refused(fi);
  // Tells the callback in InitItem not to list this piece, since WaitAddChild does.
  fi.hasChild = true;
  // Runs on its own: completion below does not wait for the stacked models.
  if (!fi.isWrong) StartRoutine(WaitAddChild(&fi, item));
  fi.DeleteFourLine();
  // The piece may go before the frame ends (a stacked one taken off, the house left): then nothing was placed.
  Ref<FitmentItem> placed(&fi);
  co_await EndOfFrame();
  completion(!placed || placed->isWrong ? nullptr : placed.get());
}

Routine DollHouseFloor::WaitAddChild(Ref<FitmentItem> doi, Ptr<DollHouseItem> item) {
  const Building building(*this);
  if (doi && !doi->isWrong) AddOnce(itemList, *doi);
  co_await Seconds(kStackDelay);
  // The holder is tested again after each wait, as it may have been taken away meanwhile.
  if (!doi || item->slotInfo.empty()) co_return;
  const auto parentDef = HouseItems::GetHouseItemById(doi->ItemId());
  const size_t slots = parentDef ? static_cast<size_t>(std::max(parentDef->slot, 0)) : 0;
  // Counts pieces placed, not entries read. With slotInfo 0, 7, 9 item 7 takes slot 0 and item 9
  // takes slot 1; if 7 fails to load, 9 moves up to slot 0.
  size_t slot = 0;
  for (int32_t id : item->slotInfo) {
    if (id == 0) continue;
    // A layout that lists more stacked items than the holder has slots: the extra ones are left out.
    if (slot >= slots || slot >= doi->nameIndex.size()) {
      GLog::LogWarning("doll house item ", doi->ItemId(), " lists more stacked items than its ", slots, " slots");
      break;
    }
    doi->hasChild = true;
    Ref<Node> go;
    co_await LoadFitment(id, [&go](Ref<Node> m) { go = m; });
    if (!doi) co_return;
    if (!go) continue;
    go->name = std::to_string(id);
    go->SetParent(&doi->node(), false);
    go->SetActive(true);
    FitmentItem& fi = go->AddComponent<FitmentItem>();
    fi.fiParent = doi;
    fi.belongFloor = this;
    doi->fiList.emplace_back(&fi);
    const auto def = XmlSysConfig::FindHouseItemById(id);
    const int32_t index = static_cast<int32_t>(slot);
    if (id < HouseItems::kFirstFurnitureId) {
      fi.isPlace = true;
      AddRoleToSoFa(*doi, id, *go, doi->ItemId(), index);
    } else if (def && def->category == DollHouseItem::SMALL_STUFF) {
      fi.isPlace = true;
      AddBonsaiToDesk(*doi, *go, *item, index);
    }
    // A piece without a record gets its own, with the slot's local position cut to whole numbers,
    // so that 1.9 becomes 1.
    if (!fi.itemData) {
      fi.itemData = MakePtr<DollHouseItem>();
      fi.itemData->itemId = id;
      if (slot < doi->slotPosList.size() && doi->slotPosList[slot]) {
        const Vec3 anchor = doi->slotPosList[slot]->localPosition();
        fi.itemData->x = static_cast<int32_t>(anchor.x);
        fi.itemData->y = static_cast<int32_t>(anchor.y);
      }
      fi.itemData->z = 1;
    }
    // The points are gathered only now, after the piece has been moved to its slot.
    fi.FindAllPoint();
    ++slot;
    if (def) {
      fi.category = def->category;
      if (id > HouseItems::kFirstFurnitureId) Global::SetFurnitureTexture(go, id);
    }
  }
}

// Turns the doll toward the holder's look point, marks its slot and starts its pose. The height
// difference is dropped so that the doll stays upright, and a length near zero is skipped because
// it names no direction.
void DollHouseFloor::AddRoleToSoFa(FitmentItem& doi, int32_t roleId, Node& object, int32_t id, int32_t index) {
  if (doi.lookPoint) {
    Vec3 dir = doi.lookPoint->position() - doi.node().position();
    dir.y = 0;
    if (dir.Length() > 1e-6f) object.SetRotation(Quat::LookRotation(dir));
  }
  const size_t i = static_cast<size_t>(index);
  if (Node* role = object.Find(std::to_string(roleId))) {
    if (i < doi.nameIndex.size()) doi.nameIndex[i] = object.GetInstanceID();
    if (Animator* an = role->GetComponentInChildren<Animator>(true)) {
      const bool bed = FitmentItem::GetTypeResult(doi.ItemId(), "床");
      StartRoutine(PoseWhenLoaded(roleId, an, bed ? "liePose1" : "sitPose1"));
    }
    role->SetLocalScale(Vec3::One() * kRoleScale);
  }
  // pointsInfo holds one position per slot, divided by semicolons: "0,1,0;2,1,0" puts index 1 at
  // (2, 1, 0). The position is local to the holder, so the doll must already be its child, as
  // WaitAddChild ensures.
  const auto def = Global::GetHouseItem(id);
  const auto entries = def ? SplitSemicolons(def->pointsInfo) : std::vector<std::string>{};
  object.SetLocalPosition(StringToVector3(i < entries.size() ? entries[i] : ""));
  object.SetLocalScale(Vec3::One() * kRoleBaseScale);
}

// Takes x and z from the slot's anchor and the height from kSmallStuffHeight. Without an anchor
// the piece stays where it was under the holder; with an unknown holder the slot is not marked
// either.
void DollHouseFloor::AddBonsaiToDesk(FitmentItem& doi, Node& object, const DollHouseItem&, int32_t index) {
  if (!HouseItems::GetHouseItemById(doi.ItemId())) return;
  const size_t i = static_cast<size_t>(index);
  if (i < doi.nameIndex.size()) doi.nameIndex[i] = object.GetInstanceID();
  if (i < doi.slotPosList.size() && doi.slotPosList[i]) {
    const Vec3 anchor = doi.slotPosList[i]->localPosition();
    object.SetLocalPosition({anchor.x, kSmallStuffHeight, anchor.z});
  }
}

// --- carpets and hanging items ---------------------------------------------------------------------------------

Routine DollHouseFloor::AddCarpet(Ptr<DollHouseItem> item, Ptr<HouseItem> hosItem,
                                  std::function<void(DollObjectItem*)> completion) {
  // The record names the carpet's own cells; no carpet is shifted, so that saving and loading keep it in place.
  Ref<Node> go;
  Vec3 cellKey;
  co_await LoadOnCell(*item, &go, &cellKey);
  if (!go || !grid) {
    completion(nullptr);
    co_return;
  }
  // The cell's full position is used, height included; furniture and hanging items take the height
  // of the grid's node instead.
  go->SetPosition(grid->node().TransformPoint(cellKey));
  go->SetActive(true);
  CarpetItem& carpet = go->AddComponent<CarpetItem>();
  Global::SetFurnitureTexture(go, item->itemId);
  carpet.belongFloor = this;
  carpet.itemData = item;
  go->SetRotation(DollObjectItem::DirToQuat(ToGridDir(item->direction)));
  carpet.yPos = go->localPosition().y;
  carpet.Init(true);
  carpet.UnInit();
  carpet.DeleteFourLine();
  if (carpet.isWrong) {
    Refused(carpet);
    completion(nullptr);
    co_return;
  }
  // The list and the grid's carpet values are written only after the check, so a refused carpet
  // enters neither.
  AddOnce(carpetList, carpet);
  grid->SetCarptetValue(carpet, 1);
  completion(&carpet);
}

// savedDirection is the record's own value, needed because item->direction has already been
// swapped by RealDirection.
Routine DollHouseFloor::AddWall(Ptr<DollHouseItem> item, Ptr<HouseItem> hosItem, int32_t savedDirection,
                                std::function<void(DollObjectItem*)> completion) {
  Ref<Node> go;
  Vec3 cellKey;
  co_await LoadOnCell(*item, &go, &cellKey);
  if (!go || !grid) {
    completion(nullptr);
    co_return;
  }
  const Vec3 world = grid->node().TransformPoint(cellKey);
  go->SetPosition({world.x, grid->node().position().y, world.z});
  go->SetActive(true);
  WallItem& wall = go->AddComponent<WallItem>();
  Global::SetFurnitureTexture(go, item->itemId);
  wall.itemData = item;
  wall.belongFloor = this;
  // Turn it to its wall first, so that its footprint is measured where it hangs.
  wall.FindAllPoint();
  const bool turned = wall.AutoRotate() != GridDir::NONE;
  if (!turned && item->direction > 0) {
    // Away from every wall, the saved facing turns it.
    grid->AutoChangeDir(wall);
    int32_t angle = WallItem::GetAngelByDir(GetDir(item->direction));
    // Saved 1 and 2 are read unswapped: 1 gives side 3 and -90 degrees, 2 gives side 2 and 0.
    // Saved 3 arrives in item->direction as 4 and gives side 1 and 90; saved 4 arrives as 3 and
    // gives side 4 and -180.
    if (savedDirection == 1 || savedDirection == 2) angle = WallItem::GetAngelByDir(GetDir(savedDirection));
    if (angle != -1) {
      const Vec3 e = go->rotation().EulerAngles();
      go->SetRotation(Quat::Euler({0, static_cast<float>(angle), e.z}));
    }
  }
  // Init finds out whether the place is valid and, if so, stops treating the item as new; UnInit
  // then takes its wall cells. An item still new at an invalid place is discarded by UnInit.
  wall.Init(true);
  wall.UnInit();
  wall.DeleteFourLine();
  if (wall.isWrong) Refused(wall);
  completion(wall.isWrong ? nullptr : &wall);
}
