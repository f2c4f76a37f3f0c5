/*
 * Turns a fight ground's JSON into live nodes and keeps the held originals of the battle's
 * templates. Build makes the light and the node trees, opens the UI scene, then adds the set-up
 * components and installs the template source; models and effects come in through routines that
 * fill their nodes later. One store of held templates is shared by those template loads and by the
 * functions placed in BattleFx::source(), which add to it on demand. ForgetTemplates empties store
 * and source together, and the next successful Build starts the loads again.
 */
#include "battle/engine/BattleScene.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/ScenceInit.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Effects.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "resources/AssetLoading.h"
#include "resources/BeginScence.h"
#include "resources/ResCaches.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kFightPrefix = "Fight_";
constexpr const char* kBaseCharactor = "CharaBox/charactor.prefab";
constexpr const char* kCommonFx = "FxAllLoad";

// A single number stands for all three axes, so 2 gives (2, 2, 2). A missing field, or an array
// without exactly three elements, gives the fallback; the elements themselves have to be numbers.
Vec3 Vec(const Json& j, Vec3 fallback) {
  if (j.is_number()) {
    const float v = j.get<float>();
    return Vec3(v, v, v);
  }
  if (!j.is_array() || j.size() != 3) return fallback;
  return Vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

Color ColorOf(const Json& j, Color fallback) {
  Color c = fallback;
  if (j.is_string()) Color::Parse(j.get<std::string>().c_str(), c);
  return c;
}

// Models arrive after the scene stands; a node destroyed meanwhile takes none.
Routine LoadInto(std::string key, Ref<Node> parent) {
  // The key and the parent are by-value parameters, so the coroutine keeps its own copies after
  // the JSON they came from is gone.
  co_await GameTool::LoadRemoteAddressable(key, [parent](GameTool::Loaded got) {
    if (parent && got) GameTool::Spawn(got, parent.get());
  });
}

void BuildNode(const Json& j, Node* parent, const Color& background);

void AddCamera(Node& n, const Json& cam, const Color& background) {
  auto& c = n.AddComponent<Camera>();
  c.fieldOfView = cam.value("fov", 25.0f);
  // The component's own value is the default here, so a scene file names only what it changes.
  c.nearClip = cam.value("near", c.nearClip);
  c.keepWidthAspect = cam.value("keep-width", c.keepWidthAspect);
  c.background = background;
  // Of the set-up's cameras only the main one draws until a close-up or a pet takes the view.
  if (n.name != "mainCamera") n.SetActive(false);
}

void BuildNode(const Json& j, Node* parent, const Color& background) {
  Ref<Node> n = Node::Create(j.value("name", std::string("node")), parent);
  // A field the file leaves out arrives as a null Json, which makes Vec take its fallback: the
  // zero vector for place and rotation, one for scale.
  n->SetLocalPosition(Vec(j.value("position", Json()), Vec3()));
  n->SetLocalEulerAngles(Vec(j.value("rotation", Json()), Vec3()));
  n->SetLocalScale(Vec(j.value("scale", Json()), Vec3::One()));
  if (j.contains("tag")) n->tag = j["tag"].get<std::string>();
  if (j.contains("camera")) AddCamera(*n, j["camera"], background);
  if (j.contains("model")) PersistInstance::Instance().StartRoutine(LoadInto(j["model"].get<std::string>(), n));
  if (j.contains("effect")) PersistInstance::Instance().StartRoutine(LoadInto(j["effect"].get<std::string>(), n));
  if (j.contains("children"))
    for (const auto& child : j["children"]) BuildNode(child, n.get(), background);
  // Only false is acted on. A camera node that AddCamera switched off therefore stays off even
  // when the file says "active": true.
  if (j.contains("active") && !j["active"].get<bool>()) n->SetActive(false);
}

// The search covers the set-up node itself and what lies below it, so a node under another root is
// not found. A name that is not a string gives an empty reference.
Ref<Node> Named(Node& root, const Json& name) {
  if (!name.is_string()) return {};
  const std::string s = name.get<std::string>();
  return root.name == s ? Ref<Node>(&root) : Ref<Node>(root.FindDeep(s));
}

std::vector<Ref<Node>> NamedList(Node& root, const Json& names) {
  std::vector<Ref<Node>> out;
  // A name that is not found still takes its slot as an empty reference, so positions match the
  // file: with no "x" in the tree, ["a", "x", "b"] gives a, empty, b.
  if (names.is_array())
    for (const auto& n : names) out.push_back(Named(root, n));
  return out;
}

void AddSetUp(Node& n, const Json& components) {
  if (components.contains("ScenePosField")) {
    const Json& f = components["ScenePosField"];
    auto& pos = n.AddComponent<ScenePosField>();
    pos.leftTeamPos = NamedList(n, f.value("leftTeamPos", Json()));
    pos.rightTeamPos = NamedList(n, f.value("rightTeamPos", Json()));
    pos.skillPos = Named(n, f.value("skillPos", Json()));
    pos.leftSkillPos = Named(n, f.value("leftSkillPos", Json()));
    pos.rightSkillPos = Named(n, f.value("rightSkillPos", Json()));
    pos.leftSkillClosePos = Named(n, f.value("leftSkillClosePos", Json()));
    pos.rightSkillClosePos = Named(n, f.value("rightSkillClosePos", Json()));
    pos.battlePoss = NamedList(n, f.value("battlePoss", Json()));
    pos.teamPoss = Named(n, f.value("teamPoss", Json()));
    pos.cameras = Named(n, f.value("cameras", Json()));
  }
  if (components.contains("ScenceInit")) {
    const Json& f = components["ScenceInit"];
    auto& init = n.AddComponent<ScenceInit>();
    init.carmerPos1 = Named(n, f.value("carmerPos1", Json()));
    init.carmerPos2 = Named(n, f.value("carmerPos2", Json()));
    init.hpBarPanel = Named(n, f.value("hpBarPanel", Json()));
    init.uiRoot = Named(n, f.value("uiRoot", Json()));
    init.closeCamera = Named(n, f.value("closeCamera", Json()));
    init.speedLine = Named(n, f.value("speedLine", Json()));
    // The rig comes from the scene file as a plain node; its close-up component is added here
    // unless it already has one.
    if (init.closeCamera) init.closeCamera->GetOrAddComponent<CloseCamera>();
  }
}

void AddLight(const Json& light) {
  Ref<Node> n = Node::Create("light");
  const Vec3 dir = Vec(light.value("direction", Json()), Vec3(0, -1, 0));
  // The direction is used as a point to look at, which turns the light along it as long as the
  // node stands at the origin.
  n->LookAt(dir);
  auto& l = n->AddComponent<DirectionalLight>();
  l.color = ColorOf(light.value("colour", Json()), l.color);
  if (const Json& i = light.value("intensity", Json()); i.is_number()) l.intensity = i.get<float>();
  // The ambient colour is static, one value for all directional lights, and without an entry in
  // the file the current one stays.
  if (light.contains("ambient")) l.SetAmbient(ColorOf(light.value("ambient", Json()), DirectionalLight::ambient));
}

struct HeldTemplates {
  Ref<Node> holder;  // inactive, survives scene loads: the copies' originals
  Ref<Node> baseCharactor;
  // The transparent comparison lets find take a string_view without building a string first.
  std::map<std::string, Ref<Node>, std::less<>> byName;
};

// Gives the store as it stands. ForgetTemplates resets it through this function, as SceneTemplates
// would first make a holder only to drop it.
HeldTemplates& HeldTemplatesStore() {
  static HeldTemplates t;
  return t;
}

HeldTemplates& SceneTemplates() {
  HeldTemplates& t = HeldTemplatesStore();
  if (!t.holder) {
    t.holder = Node::Create("BattleTemplates");
    t.holder->SetActive(false);
    t.holder->DontDestroyOnLoad();
  }
  return t;
}

Routine LoadBaseCharactor() {
  co_await GameTool::LoadRemoteAddressable(kBaseCharactor, [](GameTool::Loaded got) {
    // The store is asked for when the load ends, not when it starts: if it was forgotten
    // meanwhile, a new holder is made for the copy.
    HeldTemplates& t = SceneTemplates();
    if (got) t.baseCharactor = GameTool::Spawn(got, t.holder.get());
    // When the load or the copy fails, a bare node serves as the template, so callers do not get
    // null for good.
    if (!t.baseCharactor) t.baseCharactor = Node::Create("charactor", t.holder.get());
  });
}

// The common effects by their bare names ("hurt2", "ready_attack"), as the battle asks for them.
Routine LoadCommonFx() {
  co_await GameTool::LoadMultiRemoteAddressable(kCommonFx, [](std::vector<GameTool::Loaded> all) {
    HeldTemplates& t = SceneTemplates();
    for (const auto& got : all) {
      if (!got) continue;
      // "Fx/hurt2.prefab" is cut after the last slash to "hurt2.prefab", then at the first dot to
      // "hurt2". With no slash, npos + 1 wraps to 0 and the whole key is kept. Of two keys with
      // the same bare name, the later one takes the entry.
      std::string name = got->key.substr(got->key.find_last_of('/') + 1);
      name = name.substr(0, name.find('.'));
      if (Ref<Node> copy = GameTool::Spawn(got, t.holder.get())) t.byName[name] = copy;
    }
  });
}

}  // namespace

bool BattleScene::Build(const std::string& text, const std::string& name) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.contains("nodes")) {
    Log::e("battle scene " + name + " cannot be read");
    return false;
  }
  // The fog colour is also the background of each camera in the scene.
  const Color background = ColorOf(j.value("fog", Json()), Color::Rgb(0x2F2117));
  if (j.contains("light")) AddLight(j["light"]);
  for (const auto& n : j["nodes"]) {
    BuildNode(n, nullptr, background);
  }
  // A fight ground carries no screen manager of its own; the HUD and the queued loading screen open under this one.
  StartScenes::BuildUiScene(name);
  // The set-up components go on last, once every node they name exists.
  for (const auto& n : j["nodes"]) {
    if (!n.contains("components")) continue;
    for (auto& root : World::Get().roots())
      if (root->name == n.value("name", std::string())) AddSetUp(*root, n["components"]);
  }
  InstallTemplateSource();
  return true;
}

void BattleScene::InstallActivator() {
  Assets::SetSceneActivator([](const LoadedAsset& asset) {
    // rfind from position 0 tests the prefix only: "Fight_1" is built, "Old_Fight_1" is not. Other
    // scenes pass through untouched.
    if (asset.key.rfind(kFightPrefix, 0) == 0) Build(asset.bytes, asset.key);
  });
}

void BattleScene::ForgetTemplates() {
  HeldTemplatesStore() = {};
  // The source has to go with the store: while its baseCharactor is set, InstallTemplateSource
  // returns at once and nothing would be loaded again.
  BattleFx::source() = {};
}

void BattleScene::InstallTemplateSource() {
  auto& src = BattleFx::source();
  // A filled baseCharactor marks the source as installed, so a second fight ground does not repeat
  // the loads.
  if (src.baseCharactor) return;
  PersistInstance::Instance().StartRoutine(LoadBaseCharactor());
  PersistInstance::Instance().StartRoutine(LoadCommonFx());
  // Gives null until the load started above has finished.
  src.baseCharactor = []() -> Node* { return SceneTemplates().baseCharactor.get(); };
  src.find = [](std::string_view name) -> Node* {
    HeldTemplates& t = SceneTemplates();
    if (auto it = t.byName.find(name); it != t.byName.end()) return it->second.get();
    // What the battle's preloading put in the battle dictionary (the attack and skill effects, the models): a
    // copy is made once under the holder and kept, as the loaded ones are.
    const ResDictPtr& fxs = ResInstance::instance().fxs;
    GameTool::Loaded got = fxs ? fxs->Get(std::string(name)) : nullptr;
    Ref<Node> copy = got ? GameTool::Spawn(got, t.holder.get()) : Ref<Node>();
    // A miss is not remembered, so the same name can succeed later, once the battle dictionary
    // holds it.
    if (!copy) return nullptr;
    if (copy->GetComponent<Animator>()) copy->GetOrAddComponent<CharactorEventListener>();
    t.byName[std::string(name)] = copy;
    // The map's reference keeps this node; the caller gets a plain pointer to the held original.
    return copy.get();
  };
  src.hasRoleModel = [](const std::string& model) {
    return GameTool::AddressableAssetExists(GameTool::GetRoleModelPath(model));
  };
  src.loadRoleModel = [](const std::string& model, std::function<void(Node*)> done) {
    const std::string key = GameTool::GetRoleModelPath(model);
    PersistInstance::Instance().StartRoutine(GameTool::LoadRemoteAddressable(key, [model, done](GameTool::Loaded got) {
      HeldTemplates& t = SceneTemplates();
      Ref<Node> copy = got ? GameTool::Spawn(got, t.holder.get()) : Ref<Node>();
      if (copy) {
        // The states hear the model's clip events through its listener, which the model file cannot carry.
        copy->GetOrAddComponent<CharactorEventListener>();
        // Stored under the model's name, not its asset path, so that find gives it back by that
        // name. Loading the same model again replaces the entry.
        t.byName[model] = copy;
      }
      // The callback runs after a failed load too, then with null.
      done(copy.get());
    }));
  };
}
