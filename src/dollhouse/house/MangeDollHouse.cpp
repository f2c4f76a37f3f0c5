/*
 * Builds the house model for the current address, dresses its walls and floors, and passes the
 * rooms on to the layout loading. Control runs from `AddDollHouseByIndex` through `SetWallTexture`
 * to the two single-room setters, which share one texture loader and its cache. The address and
 * both caches are static and outlive a component, while the renderer lists used for dimming belong
 * to the instance and are gathered once the house stands. Texture callbacks look the instance up
 * again when they run, since it may have gone while the load was pending.
 */
#include "dollhouse/house/MangeDollHouse.h"

#include <nlohmann/json.hpp>

#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "engine/assets/Assets.h"
#include "engine/render/3d/MeshRenderer.h"
#include "model/DollHouseRecords.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"
#include "ui/UIManager.h"

namespace {

Ref<MangeDollHouse>& Current() {
  static Ref<MangeDollHouse> m;
  return m;
}

constexpr const char* kPng = ".png";

// Picks the host for a load: the `startLoad` hook if set, then the UI manager, then the persistent
// instance. None of these is the house component, so the static loaders can run without one.
void StartLoad(Routine r) {
  if (MangeDollHouse::startLoad) {
    MangeDollHouse::startLoad(std::move(r));
    return;
  }
  if (UIManager* ui = UIManager::instance())
    ui->StartRoutine(std::move(r));
  else
    PersistInstance::Instance().StartRoutine(std::move(r));
}

// Null rows are skipped, and with duplicate ids the first row wins.
Ptr<HouseItem> FirstDefinition(int32_t id) {
  for (const auto& d : XmlSysConfig::houseItem())
    if (d && d->id == id) return d;
  return nullptr;
}

}  // namespace

Ptr<HouseMaterial> HouseMaterial::Load(const std::string& path) {
  GameTool::Loaded got = GameTool::LoadMaterial(path);
  if (!got) {
    Log::w("加载对象不存在:" + path);
    return nullptr;
  }
  // With exceptions turned off, malformed text gives a discarded value, which is not an object.
  // The one test below therefore catches both broken syntax and valid JSON of another kind, such
  // as an array.
  nlohmann::json j = nlohmann::json::parse(got->bytes, nullptr, false);
  if (!j.is_object()) {
    Log::w("house material unreadable: " + path);
    return nullptr;
  }
  auto m = MakePtr<HouseMaterial>();
  m->name = path;
  // Both keys are optional: one that is absent or not a string leaves the default, white for the
  // colour and null for the texture.
  if (j.contains("color") && j["color"].is_string()) Color::Parse(j["color"].get<std::string>().c_str(), m->color);
  if (j.contains("texture") && j["texture"].is_string()) {
    const std::string tex = j["texture"].get<std::string>();
    m->texture = GameTool::LoadTexture(tex);
  }
  return m;
}

void LayHouseMaterial(Node& go, const HouseMaterial& material, const Ptr<Texture>& texture) {
  for (MeshRenderer* r : go.GetComponentsInChildren<MeshRenderer>(true)) {
    for (Material3D& m : r->materials()) {
      m.color = material.color;
      // The texture passed in wins; a null one falls back to the material's own.
      m.texture = texture ? texture : material.texture;
      m.repeat = {1, 1};
    }
  }
}

MangeDollHouse::MangeDollHouse() = default;

MangeDollHouse* MangeDollHouse::Instance() { return Current().get(); }

void MangeDollHouse::Awake() {
  Current() = Ref<MangeDollHouse>(this);
  // The card cache is static, so a later component reuses the pictures and loads them only after
  // `ClearCache` has emptied it.
  if (cacheCollText.empty()) StartRoutine(LoadCollCards());
}

void MangeDollHouse::OnDestroy() {
  // Clears the instance only if it is still this one; a newer component that has already taken
  // over stays registered when the older one is destroyed.
  if (Current().get() == this) Current() = {};
}

Routine MangeDollHouse::LoadCollCards() {
  co_await GameTool::LoadDollHouseAddressableTexturesAsync(kCollCards, [](std::vector<GameTool::Loaded> all) {
    for (const auto& got : all) {
      if (!got) continue;
      // Turns a key such as "a/b/Card01.png" into "Card01". Without a slash, `npos + 1` wraps to 0
      // and the whole key is kept.
      std::string name = got->key.substr(got->key.find_last_of('/') + 1);
      if (name.ends_with(kPng)) name.resize(name.size() - 4);
      if (Ptr<Texture> t = GameTool::PictureTexture(got, got->key)) cacheCollText[name] = t;
    }
  });
}

Routine MangeDollHouse::AddDollHouseByIndex(float) {
  // The component can be destroyed while the model loads, so this reference is tested after the
  // wait, before any member is touched.
  Ref<MangeDollHouse> self(this);
  MainDollHouseView* home = MainDollHouseView::Instance();
  parent = home && home->dollHouseInfo ? home->dollHouseInfo->GetNode() : Ref<Node>();
  // Address 2, for example, gives "DollHouse/Dollhouse2.prefab".
  const std::string key = kHouseModel + std::to_string(addressId) + kModelExtension;
  GameTool::Loaded model;
  co_await GameTool::LoadRemoteAddressable(key, GameTool::KeepIn(model), [key](const AssetHandle& h) {
    RemoteAddressableManager::AddDollHousePrefab(key, h);
  });
  if (!self || !model) co_return;
  Ref<Node> house = GameTool::Spawn(model, parent.get());
  if (!house) co_return;
  auto& parts = house->GetOrAddComponent<HouseFloorParts>();
  // Has to run before the parts are read: `floorGo` just below, then the wall and floor lists in
  // `SetWallTexture`.
  parts.Gather(*house);
  floor = parts.floorGo;
  floorParts = Ref<HouseFloorParts>(&parts);
  SetWallTexture(*house);
  house->SetLocalPosition(addressId == 1 ? kHouse1Position : Vec3{});
  DollHouseInfo* info = parent ? parent->GetComponent<DollHouseInfo>() : nullptr;
  if (info) {
    info->floors.push_back(floor);
    info->houseList.push_back(house);
  }
  houseId = dollHouseList.empty() || !dollHouseList.front() ? 0 : dollHouseList.front()->houseId;
  if (home) home->curFloor = floorParts;
  if (onHouseBuilt) onHouseBuilt(*house, parts);
  // The floor knows its first room and its house's address, as the rooms' records give them.
  if (DollHouseFloor* f = floor ? floor->GetComponent<DollHouseFloor>() : nullptr) {
    f->houseId = houseId;
    f->groundIndex = dollHouseList.empty() || !dollHouseList.front() ? 0 : dollHouseList.front()->addressId;
  }
  // Comes after the floor is listed and has its ids, because the layout loading hands its items to
  // the floors in `info`.
  if (info) info->Init(dollHouseList, [] {}, false);
  GetSceneAllMaterial();
}

void MangeDollHouse::SetWallTexture(Node& house) {
  auto* parts = house.GetComponent<HouseFloorParts>();
  if (!parts) return;
  SetAllWallAFloors(*parts);
  SetMiddleObjetVisibleState(false, *parts);
}

void MangeDollHouse::SetAllWallAFloors(HouseFloorParts& parts) {
  // A room's walls are found at index `houseId - 1`, so the order of insertion matters. Address 1
  // has one list, address 2 three and address 3 four.
  std::vector<std::vector<Ref<Node>>> walls{parts.Room1WallList};
  if (addressId == 2 || addressId == 3) walls.insert(walls.end(), {parts.Room2WallList, parts.Room3WallList});
  if (addressId == 3) walls.push_back(parts.Room4WallList);
  for (const auto& room : dollHouseList) {
    if (!room) continue;
    auto it = RoomWallAFloorTex.find(room->houseId);
    // The pair holds the wall item's id first and the floor item's id second. A room without an
    // entry keeps what the model came with.
    if (it == RoomWallAFloorTex.end()) continue;
    SetSingleRoomWallTexture(walls, room->houseId, it->second[0]);
    const int floorIndex = room->houseId - 1;
    if (floorIndex >= 0 && floorIndex < static_cast<int>(parts.RoomFloorsList.size()))
      SetSingleRoomFloorTexture(parts.RoomFloorsList[floorIndex], it->second[1]);
  }
}

void MangeDollHouse::SetSingleRoomWallTexture(const std::vector<std::vector<Ref<Node>>>& list, int32_t roomId,
                                              int32_t id) {
  Ptr<HouseItem> d = FirstDefinition(id);
  if (!d || roomId < 1 || roomId > static_cast<int>(list.size())) return;
  // Copied so that the callback owns its list: the load may finish after the caller's `walls`
  // vector is gone.
  std::vector<Ref<Node>> walls = list[roomId - 1];
  LoadDollHouseTexture2D(std::string(texturePath) + d->texture, [walls](Ptr<Texture> t) {
    MangeDollHouse* m = Instance();
    // Entry 0 of `wallAfloorList` is the wall material and entry 1 the floor material.
    if (!t || !m || m->wallAfloorList.empty() || !m->wallAfloorList[0]) return;
    for (const auto& w : walls)
      if (w) LayHouseMaterial(*w, *m->wallAfloorList[0], t);
  });
}

void MangeDollHouse::SetSingleRoomFloorTexture(Ref<Node> go, int32_t id) {
  Ptr<HouseItem> d = FirstDefinition(id);
  if (!d || !go) return;
  LoadDollHouseTexture2D(std::string(texturePath) + d->texture, [go](Ptr<Texture> t) {
    MangeDollHouse* m = Instance();
    if (!t || !go || !m || m->wallAfloorList.size() < 2 || !m->wallAfloorList[1]) return;
    LayHouseMaterial(*go, *m->wallAfloorList[1], t);
  });
}

void MangeDollHouse::SetWallOrFloorLight(bool isLight) {
  if (addressId == 1) return;
  for (auto* list : {&sceneRenderList, &floorRenderList})
    for (const auto& r : *list) {
      if (!r) continue;
      for (Material3D& m : r->materials()) {
        // The change is relative to the present colour: a channel of 0.5 dims to 0.24, and
        // dividing by 0.48 brings back 0.5. Calls must alternate between false and true, because
        // two of the same kind in a row multiply twice.
        const float k = isLight ? 1 / colorF : colorF;
        m.color = {m.color.r * k, m.color.g * k, m.color.b * k, 1};
      }
    }
  isEditorWall = isLight;
}

void MangeDollHouse::GetSceneAllMaterial() {
  auto gather = [](std::vector<Ref<MeshRenderer>>& out, const Ref<Node>& under) {
    // A filled list is kept, so calling again cannot add a renderer twice and have it dimmed
    // twice. A missing node leaves its list empty for a later call to fill.
    if (!out.empty() || !under) return;
    for (MeshRenderer* r : under->GetComponentsInChildren<MeshRenderer>(true)) out.emplace_back(r);
  };
  gather(sceneRenderList, sceneObject);
  gather(floorRenderList, floor);
}

// The decorating objects and the house-event markers take opposite states: false, as passed after
// a build, hides the first and shows the second.
void MangeDollHouse::SetMiddleObjetVisibleState(bool state, HouseFloorParts& parts) {
  HouseFloorParts::SetGameObjetListState(parts.hideObject, state);
  if (setSweepObjListVisible) setSweepObjListVisible(!state);
}

void MangeDollHouse::LoadDollHouseTexture2D(const std::string& resPath, std::function<void(Ptr<Texture>)> callback) {
  if (auto it = otherCacheTex.find(resPath); it != otherCacheTex.end()) {
    if (callback) callback(it->second);
    return;
  }
  StartLoad(LoadAddressableTextureAsync(resPath + kPng, [resPath, callback](Ptr<Texture> t) {
    // Stored before the callback runs, so a request for the same path from inside it is answered
    // from the cache.
    otherCacheTex[resPath] = t;
    if (callback) callback(t);
  }));
}

Routine MangeDollHouse::LoadAddressableTextureAsync(std::string path, std::function<void(Ptr<Texture>)> AfterLoad) {
  AssetHandle handle = Assets::Load(path, "Texture2D");
  co_await handle;
  // The handle is booked whether or not the load succeeded, before its result is read.
  RemoteAddressableManager::AddTexture2DDollHouse(path, handle);
  GameTool::Loaded got = handle.Result();
  Ptr<Texture> texture = got ? GameTool::PictureTexture(got, path) : nullptr;
  if (texture) {
    co_await EndOfFrame();
  } else {
    Log::i("加载对象不存在:" + path);
  }
  // Runs on failure too, with a null texture, so callers get an answer either way. The function
  // must not be empty, as it is called untested.
  AfterLoad(texture);
}

void MangeDollHouse::SetObjectTexture(Node& go, const Ptr<Texture>& texture, const HouseMaterial& material) {
  LayHouseMaterial(go, material, texture);
}

Ptr<Texture> MangeDollHouse::GetCollTex(const std::string& name) {
  auto it = cacheCollText.find(name);
  return it == cacheCollText.end() ? nullptr : it->second;
}

void MangeDollHouse::ClearCache() {
  // A reference to the manager's own entry, so the null assigned below clears the manager's record
  // and a second call does not release the handle again.
  RemoteAddressableManager::Entry& held = RemoteAddressableManager::books().dollHouseCachingHandle;
  if (held) {
    held->ReleaseNotRemove();
    held = nullptr;
  }
  RemoteAddressableManager::ReleaseDollHousePrefabs();
  otherCacheTex.clear();
  cacheCollText.clear();
}
