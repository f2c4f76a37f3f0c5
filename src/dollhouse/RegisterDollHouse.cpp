/*
 * Wires the doll house into the program and builds its scene from JSON. RegisterDollHouse installs
 * the screens, the scene builder and the callbacks through which the house, its items and the home
 * screen reach one another. When a house scene loads, BuildHouseScene makes the nodes, then the
 * UI, then the behaviours; when a house model is built, SetUpFloor turns its marker nodes into
 * grids and a floor. Callbacks that need the live screen or house look it up when called, and do
 * without it when there is none.
 */
#include "dollhouse/RegisterDollHouse.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/editor/RegisterEditor.h"
#include "dollhouse/events/HouseLifeLinks.h"
#include "dollhouse/events/SweepManager.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/grid/DollGrid.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/items/HouseLinks.h"
#include "dollhouse/items/WallItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "dollhouse/tree/CoinTree.h"
#include "dollhouse/upgrade/FurnitureLinks.h"
#include "engine/assets/Assets.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/Model.h"
#include "engine/render/3d/Physics.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "hall/guide/NewbieGuideView.h"
#include "model/ItemRecords.h"
#include "resources/AssetLoading.h"
#include "resources/BeginScence.h"
#include "resources/LoadingManager.h"
#include "ui/LandLoading.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kScenePrefix = "DollHouse";
constexpr float kHouseAspect = 16.f / 9.f;

// A missing key arrives here as a null value and gives the fallback, as does an array that is not
// three long. The three elements have to be numbers: get<float> throws on a string.
Vec3 JsonVec(const Json& j, Vec3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  return Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

Color JsonColor(const Json& j, Color fallback) {
  Color c = fallback;
  if (j.is_string()) Color::Parse(j.get<std::string>().c_str(), c);
  return c;
}

// The key and parent are taken by value because the coroutine outlives the call that starts it.
// The parent is tested when the asset arrives, as the scene may have been left by then.
Routine SceneModel(std::string key, Ref<Node> parent) {
  co_await GameTool::LoadRemoteAddressable(key, [parent](GameTool::Loaded got) {
    if (parent && got) GameTool::Spawn(got, parent.get());
  });
}

void BuildNode(const Json& j, Node* parent, Color background) {
  Ref<Node> n = Node::Create(j.value("name", std::string("node")), parent);
  n->SetLocalPosition(JsonVec(j.value("position", Json()), Vec3()));
  n->SetLocalEulerAngles(JsonVec(j.value("rotation", Json()), Vec3()));
  n->SetLocalScale(JsonVec(j.value("scale", Json()), Vec3::One()));
  if (j.contains("tag")) n->tag = j["tag"].get<std::string>();
  if (j.contains("camera")) {
    auto& c = n->AddComponent<Camera>();
    c.fieldOfView = j["camera"].value("fov", 38.0f);
    c.nearClip = j["camera"].value("near", c.nearClip);
    // Framed for 16:9; a narrower screen keeps that width, so the whole house stays in view.
    c.keepWidthAspect = j["camera"].value("keep-width", kHouseAspect);
    c.background = background;
  }
  if (j.contains("model")) PersistInstance::Instance().StartRoutine(SceneModel(j["model"].get<std::string>(), n));
  if (j.contains("effect")) PersistInstance::Instance().StartRoutine(SceneModel(j["effect"].get<std::string>(), n));
  if (j.contains("active")) n->SetActive(j["active"].get<bool>());
  if (j.contains("children"))
    for (const auto& child : j["children"]) BuildNode(child, n.get(), background);
}

// The first match wins, root by root in the world's order, so the names a scene refers to have to
// be unique across the roots. No match gives an empty Ref.
Ref<Node> Named(const std::string& name) {
  for (const auto& root : World::Get().roots()) {
    if (!root) continue;
    if (root->name == name) return Ref<Node>(root.get());
    if (Node* n = root->FindDeep(name)) return Ref<Node>(n);
  }
  return {};
}

// The scene's behaviours, once every node they name stands.
void AddComponents(Node& n, const Json& components) {
  if (components.contains("CameraTouchMove")) {
    const Json& f = components["CameraTouchMove"];
    auto& cam = n.AddComponent<CameraTouchMove>();
    cam.target = Named(f.value("target", std::string()));
    cam.startX = f.value("startX", 0.f);
    cam.startY = f.value("startY", 0.f);
  }
  // Has to follow CameraTouchMove: that component is fetched from this same node, and would not be
  // there yet.
  if (components.contains("FingerEvents")) {
    auto& fe = n.AddComponent<FingerEvents>();
    fe.ctm = Ref<CameraTouchMove>(n.GetComponent<CameraTouchMove>());
  }
  if (components.contains("BoxCollider")) {
    const Json& f = components["BoxCollider"];
    n.AddComponent<BoxCollider>(JsonVec(f.value("center", Json()), Vec3()),
                                JsonVec(f.value("size", Json()), Vec3::One()));
  }
  if (components.contains("SweepManager")) n.AddComponent<SweepManager>();
  if (components.contains("MangerPos")) n.AddComponent<MangerPos>();
  if (components.contains("MangeDollHouse")) {
    auto& m = n.AddComponent<MangeDollHouse>();
    m.sceneObject = Named(components["MangeDollHouse"].value("sceneObject", std::string()));
  }
}

void BuildHouseScene(const LoadedAsset& asset) {
  Json j = Json::parse(asset.bytes, nullptr, false);
  if (j.is_discarded() || !j.contains("nodes")) {
    Log::e("house scene " + asset.key + " cannot be read");
    return;
  }
  const Color background = JsonColor(j.value("fog", Json()), Color::Rgb(0x3A2E5C));
  if (j.contains("light")) {
    const Json& light = j["light"];
    Ref<Node> n = Node::Create("light");
    n->LookAt(JsonVec(light.value("direction", Json()), Vec3(0, -1, 0)));
    auto& l = n->AddComponent<DirectionalLight>();
    l.color = JsonColor(light.value("colour", Json()), l.color);
    if (const Json& i = light.value("intensity", Json()); i.is_number()) l.intensity = i.get<float>();
    if (light.contains("ambient")) l.SetAmbient(JsonColor(light["ambient"], DirectionalLight::ambient));
  }
  for (const auto& n : j["nodes"]) BuildNode(n, nullptr, background);
  // The order matters: behaviours look up nodes by name across the world, so the nodes and the UI
  // scene are made before the first behaviour is added.
  StartScenes::BuildUiScene(asset.key);
  // Only the top nodes are read for components; such an entry on a child node has no effect.
  for (const auto& n : j["nodes"]) {
    if (!n.contains("components")) continue;
    if (Ref<Node> at = Named(n.value("name", std::string()))) AddComponents(*at, n["components"]);
  }
}

// A grid's size from the cell of its last corner ("GridEnd" below it): columns along x, rows along z.
std::pair<int32_t, int32_t> GridSize(Node& grid) {
  Node* end = grid.Find("GridEnd");
  if (!end) return {0, 0};
  const Vec3 p = end->localPosition();
  constexpr float cell = DollHouseFloor::SINGLE_SQUARE_SIZE;
  // The marker stands in the last cell, not past it, hence the + 1: at 11 cells along x and 7
  // along z the grid is 12 by 8. Rounding absorbs small offsets in the model, so 10.98 cells still
  // count as 11, where a plain cast would give 10.
  return {static_cast<int32_t>(std::lround(p.x / cell)) + 1, static_cast<int32_t>(std::lround(p.z / cell)) + 1};
}

// The floor of a built house model: its grid and room grids from the model's markers, the floor behaviour that
// loads the layout onto them, and the hanging items that the wall hiding hides with their walls.
void SetUpFloor(Node& house, HouseFloorParts& parts) {
  MangeDollHouse* m = MangeDollHouse::Instance();
  Node* floorNode = parts.floorGo.get();
  if (!floorNode) return;
  constexpr float cell = DollHouseFloor::SINGLE_SQUARE_SIZE;
  // The house grid is made before the room grids, since each of them is handed a reference to it;
  // the reference stays empty when the model has no DollGrid marker.
  Ref<DollGrid> grid;
  if (Node* g = house.FindDeep("DollGrid")) {
    auto [c, r] = GridSize(*g);
    grid = Ref<DollGrid>(&g->AddComponent<DollGrid>(c, r, cell, cell));
  }
  for (int32_t k = 1; k <= 4; ++k)
    if (Node* rg = house.FindDeep("Romm" + std::to_string(k) + "Grid")) {
      auto [c, r] = GridSize(*rg);
      rg->AddComponent<SingleHouseGrid>(c, r, cell, cell, grid, k);
    }
  // Presses find the house's walls and floors by their shapes; the rooms' floor pieces answer to "floor". The house
  // stands on a layer of its own, which a drop from the editor's store looks at alone.
  AddMeshColliders(house);
  SetLayerRecursive(house, Layers::kDollHouse);
  for (const auto& piece : parts.RoomFloorsList)
    if (piece) piece->Walk([](Node& n) { n.tag = "floor"; });
  // So do the cells' outlines that lie on them while the editor is open.
  for (int32_t k = 1; k <= 4; ++k)
    if (Node* cells = house.FindDeep("Room" + std::to_string(k) + "Cells"))
      cells->Walk([](Node& n) { n.tag = "floor"; });
  auto& floor = floorNode->GetOrAddComponent<DollHouseFloor>();
  floor.grid = grid;
  if (m && m->parent) floor.dollHouseInfo = Ref<DollHouseInfo>(m->parent->GetComponent<DollHouseInfo>());
  Ref<DollHouseFloor> f(&floor);
  // Worked out on each call, so later changes to itemList are taken into account. The floor is
  // held by a Ref and tested first, because the parts may outlive it; items that are not a
  // WallItem are left out.
  parts.hangingItems = [f] {
    std::vector<std::pair<Ref<Node>, int>> out;
    if (!f) return out;
    for (const auto& item : f->itemList)
      if (auto* wall = item ? dynamic_cast<WallItem*>(item.get()) : nullptr)
        out.emplace_back(wall->GetNode(), wall->wallIndex);
    return out;
  };
}

// The loading screens across the scene load; the home screen ends them.
void EnterHouse(const std::string& scene, float subMid, GlobalManager::DollHouseVisit visit) {
  // The visit moves into the callback, which therefore needs nothing of this function once it has
  // returned. The controller gets its fields before it becomes nextModule, so it is complete when
  // the loading screen takes it over.
  UIManager::CrossScenceLoading(
      [visit = std::move(visit)](Ptr<LandLoadingController> loading) {
        UIManager::NowTime("CrossScenceLoading start");
        auto home = MakePtr<MainDollHouseController>();
        home->isMyself = visit.isMyself;
        home->dollhouseList = visit.dollhouseList;
        home->playerRoleGarment = visit.playerRoleGarment;
        home->friend_ = visit.friend_;
        home->playerId = visit.playerId;
        loading->startLoading = [](LandLoadingView&) {};
        loading->nextModule = home;
        loading->autoFinish = false;
      },
      scene, subMid);
}

}  // namespace

// Has to run before the first visit, since it installs both the opener and the scene builder. It
// stores functions and touches no house, as none need exist yet.
void RegisterDollHouse() {
  Screens::Register<MainDollHouseController, MainDollHouseView>("MainDollHouseController", "MainDollHouseView");
  RegisterDollHouseEditor();
  Assets::AddSceneActivator(kScenePrefix, BuildHouseScene);
  RegisterHouseLife();
  RegisterFurnitureScreens();
  GlobalManager::openers.enterDollHouse = EnterHouse;
  HouseItems::houseTextures = [](const std::string& key, HouseItems::TextureArrived arrived) {
    MangeDollHouse::LoadDollHouseTexture2D(key, std::move(arrived));
  };
  // The home's guide: an overlay that opens lets go of the screens of the earlier lessons and drives the home.
  MainDollHouseView::openGuide = [](MainDollHouseView& home) {
    if (!NewbieGuideView::OpenForFeature()) return false;
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) {
      // Clears first and enters the home afterwards, since the other order would wipe the
      // reference just set.
      overlay->ClearInstance();
      overlay->screens.mainDollHouseView = Ref<Component>(&home);
    }
    return true;
  };
  DollHouseInfo::placedCounts = [](int32_t pevraCnt, int32_t otherCnt) {
    if (MainDollHouseView* home = MainDollHouseView::Instance()) home->InitPlaceUpFurnitueCnt(pevraCnt, otherCnt);
  };
  // The home screen looks into the house from every side: the near walls hide with the camera's turn.
  MangeDollHouse::onHouseBuilt = [](Node& house, HouseFloorParts& parts) {
    SetUpFloor(house, parts);
    if (CameraTouchMove* cam = CameraTouchMove::Instance(); cam && cam->target && parts.floorGo) {
      // The target is moved in world space but recorded below in its local space, and only after
      // the move, so that targerPos is the centred start and not the place the scene file gave it.
      cam->target->SetPosition(parts.floorGo->position());
      // Where the view starts, against which the guide's move lesson measures a pan.
      if (MainDollHouseView* home = MainDollHouseView::Instance())
        if (MainDollHouseController* c = home->GetController()) c->targerPos = cam->target->localPosition();
    }
  };
  // The floor behaviour is the one SetUpFloor adds; an item sent to a floor without it is dropped.
  DollHouseInfo::initItem = [](Node& floor, Ptr<DollHouseItem> item) {
    if (auto* f = floor.GetComponent<DollHouseFloor>()) f->InitItem(std::move(item));
  };
  // What the placed items ask of the shown house.
  HouseLinks::addressId = [] { return MangeDollHouse::addressId; };
  HouseLinks::isSelectUi = [] { return DollHouseInfo::IsSelectUi; };
  HouseLinks::colorQuad = [] {
    MainDollHouseView* home = MainDollHouseView::Instance();
    return home && home->dollHouseInfo ? home->dollHouseInfo->colorQuad : Ref<Node>();
  };
  HouseLinks::arrowQuad = [] {
    MainDollHouseView* home = MainDollHouseView::Instance();
    return home && home->dollHouseInfo ? home->dollHouseInfo->arrowQuad : Ref<Node>();
  };
  // Gives 0, 0 when no house is up or the room has no entry. The returns spell out the pair type
  // because a lambda without a declared result needs the same type from each.
  HouseLinks::roomWallAndFloor = [](int32_t room) {
    MangeDollHouse* m = MangeDollHouse::Instance();
    if (!m) return std::pair<int32_t, int32_t>{0, 0};
    auto it = m->RoomWallAFloorTex.find(room);
    return it == m->RoomWallAFloorTex.end() ? std::pair<int32_t, int32_t>{0, 0}
                                            : std::pair<int32_t, int32_t>{it->second[0], it->second[1]};
  };
  HouseLinks::pointer = [] {
    const PointerPoll& p = Gestures::Main().poll();
    // Filled by position, so the order here has to follow the order of Pointer's fields.
    return HouseLinks::Pointer{p.primaryDown, p.primaryHeld, p.primaryUp, p.position, p.touchCount};
  };
  HouseLinks::tips = [](const std::string& text) { MsgToastController::Show(text); };
  // Finds the suit that a role wears in a visited house, from the garments that came with the
  // visit. If these hold role 5 with suit 12, role 5 gives 12 and role 6 gives -1. One's own house
  // and a missing home screen give -1 too, which keeps them apart from a stored suit of 0.
  HouseLinks::visitedSuit = [](int32_t roleId) {
    MainDollHouseView* home = MainDollHouseView::Instance();
    auto* c = home ? home->GetController() : nullptr;
    if (!c || c->isMyself) return -1;
    for (const auto& g : c->playerRoleGarment)
      if (g && g->roleId == roleId) return g->suit;
    return -1;
  };
}
