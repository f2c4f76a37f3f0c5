#include "dollhouse/RegisterDollHouse.h"

#include <nlohmann/json.hpp>

#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/assets/Assets.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Effects.h"
#include "engine/scene/World.h"
#include "resources/AssetLoading.h"
#include "resources/BeginScence.h"
#include "resources/LoadingManager.h"
#include "ui/LandLoading.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kScenePrefix = "DollHouse";

Vec3 JsonVec(const Json& j, Vec3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  return Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

Color JsonColor(const Json& j, Color fallback) {
  Color c = fallback;
  if (j.is_string()) Color::Parse(j.get<std::string>().c_str(), c);
  return c;
}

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
    c.background = background;
  }
  if (j.contains("model")) PersistInstance::Instance().StartRoutine(SceneModel(j["model"].get<std::string>(), n));
  if (j.contains("children"))
    for (const auto& child : j["children"]) BuildNode(child, n.get(), background);
}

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
  if (components.contains("FingerEvents")) {
    auto& fe = n.AddComponent<FingerEvents>();
    fe.ctm = Ref<CameraTouchMove>(n.GetComponent<CameraTouchMove>());
  }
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
  StartScenes::BuildUiScene(asset.key);
  for (const auto& n : j["nodes"]) {
    if (!n.contains("components")) continue;
    if (Ref<Node> at = Named(n.value("name", std::string()))) AddComponents(*at, n["components"]);
  }
}

// The loading screens across the scene load; the home screen ends them.
void EnterHouse(const std::string& scene, float subMid, GlobalManager::DollHouseVisit visit) {
  UIManager::CrossScenceLoading(
      [visit = std::move(visit)](Ptr<LandLoadingController> loading) {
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

void RegisterDollHouse() {
  Screens::Register<MainDollHouseController, MainDollHouseView>("MainDollHouseController", "MainDollHouseView");
  Assets::AddSceneActivator(kScenePrefix, BuildHouseScene);
  GlobalManager::openers.enterDollHouse = EnterHouse;
  HouseItems::houseTextures = [](const std::string& key, HouseItems::TextureArrived arrived) {
    MangeDollHouse::LoadDollHouseTexture2D(key, std::move(arrived));
  };
  DollHouseInfo::placedCounts = [](int32_t pevraCnt, int32_t otherCnt) {
    if (MainDollHouseView* home = MainDollHouseView::Instance()) home->InitPlaceUpFurnitueCnt(pevraCnt, otherCnt);
  };
  // The home screen looks into the house from every side: the near walls hide with the camera's turn.
  MangeDollHouse::onHouseBuilt = [](Node& house, HouseFloorParts& parts) {
    if (CameraTouchMove* cam = CameraTouchMove::Instance(); cam && cam->target && parts.floorGo)
      cam->target->SetPosition(parts.floorGo->position());
  };
}
