/*
 * Runs the league's territory hub: a menu view over a 3D scene with up to three task monsters and
 * the league's beast. The view asks for the territory's base info, and the reply fills
 * progressList and builds the scene; LeagueMonstersMgr then loads the models, keeps the name
 * plates over them and turns a tap into a fight request. The list index ties task, place, plate
 * and tap together, so these must keep one order. Work that arrives while the hub is covered is
 * held in scenePending and noticePending until DoShow runs again. After a wait, routines check
 * their Ref before touching the object, since it may be gone by then.
 */
#include "league/territory/LeagueTerritory.h"

#include <functional>

#include "api/ReqLeague.h"
#include "api/ReqLeagueTask.h"
#include "api/ReqLeagueTerritory.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/TimeHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Physics.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/UiRoot.h"
#include "heroes/rules/FashionModels.h"
#include "items/rules/PetRoleData.h"
#include "league/mall/LeagueMall.h"
#include "league/rules/LeagueInfoMgr.h"
#include "model/BattleRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "resources/AssetLoading.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

// The farthest distance at which a tap's ray still finds a monster.
constexpr float kReach = 9999;
// Multiplied by the pet table's scale: a petScale.x of 1.5 gives the beast a scale of 1.05.
constexpr float kBeastScale = 0.7f;
// The window shape the territory camera is framed for.
constexpr float kDesignWidth = 960, kDesignHeight = 540;
// How far above a monster's head its name plate stands, in interface units.
constexpr float kPlateLift = 26;
// The least room between a name plate and the league's name card above it.
constexpr float kPlateGap = 12;
// The grounds and props of the territory, with the spots that the template names for them.
constexpr const char* kGround = "Scenes/Props/1/ground.prefab";
// Pairs the name of a node in the scene template with the asset spawned under it. A spot that the
// template lacks is skipped.
struct TerritoryProp {
  const char* spot;
  const char* key;
};
constexpr TerritoryProp kProps[] = {
    {"ground", kGround},
    {"tree0", "Scenes/Props/1/tree.prefab"},
    {"tree1", "Scenes/Props/1/tree.prefab"},
    {"tree2", "Scenes/Props/7/tree.prefab"},
    {"tree3", "Scenes/Props/7/tree.prefab"},
    {"lamp0", "Scenes/Props/1/lamp.prefab"},
    {"lamp1", "Scenes/Props/1/lamp.prefab"},
    {"rock0", "Scenes/Props/1/rock.prefab"},
    {"flowers0", "Scenes/Props/2/flowers.prefab"},
    {"flowers1", "Scenes/Props/7/flowers.prefab"},
    {"flowers2", "Scenes/Props/1/flowers.prefab"},
    {"flowers3", "Scenes/Props/5/flowers.prefab"},
    {"flowers4", "Scenes/Props/3/flowers.prefab"},
    {"rock1", "Scenes/Props/2/rock.prefab"},
    {"stage", "Scenes/Props/hall/stage.prefab"},
};
// Goods ids that count as beast material, both ends included.
constexpr int32_t kMaterialFirst = 76, kMaterialLast = 80;
// Names handed to Screens::Create. One that creates no screen ends in a toast when opened by a
// button.
constexpr const char* kTask = "LeagueTaskController";
constexpr const char* kHall = "MyLeagueMgrController";
constexpr const char* kCounterPart = "LeagueCounterPartController";
constexpr const char* kBeast = "LeagueMonsterShowController";
constexpr const char* kMine = "LeagueMineMainController";
constexpr const char* kNotice = "LeagueNoticeController";

// Judged by the type of the current controller's view, so it is false with no controller at all
// and while another screen is current. Taps, the camera and the notice depend on it.
bool HubOnTop() {
  Ptr<BaseController> top = UIManager::getCurrUIController();
  return top && dynamic_cast<LeagueTerritoryView*>(top->GetView());
}

// Taps on the hub's 3D view that no widget above it took.
class TerritoryTouch : public Component, public PointerReceiver {
 public:
  // Returning true takes the press. Presses are turned down while another screen is current, as
  // the 3D scene outlives the hub's time on top.
  bool OnPointer(PointerKind kind, const PointerInfo& p) override {
    if (kind != PointerKind::Press) return false;
    LeagueMonstersMgr* mgr = LeagueMonstersMgr::instance.get();
    if (!mgr || !UIManager::instance() || !HubOnTop()) return false;
    return mgr->TapAt(p.pixel);
  }
};

}  // namespace

namespace TerritoryRules {

// The row holds the level times one hundred, and the division drops the rest: 300 and 350 both
// need league level 3, so a level 2 league gets the text with 3 and a level 3 league gets none. A
// feature without a row is open.
std::optional<std::string> OpenRefusal(const OpenLevelDefine* row, int32_t leagueLevel) {
  if (!row) return std::nullopt;
  const int32_t need = row->level / 100;
  if (need <= leagueLevel) return std::nullopt;
  return "家族" + std::to_string(need) + "级开放该功能";
}

// Two half hours with the edge minutes included: 13:00 to 13:30 and 19:30 to 19:59. 13:31 and
// 19:29 are outside.
bool BossTime(int hour, int minute) { return (hour == 13 && minute <= 30) || (hour == 19 && minute >= 30); }
// From 20:00 up to and including 20:50.
bool MineTime(int hour, int minute) { return hour == 20 && minute <= 50; }

// One stack with a count above zero is enough. Emptied stacks and null entries in the bag do not
// count.
bool HasBeastMaterial(const std::vector<Ptr<Pack>>& bag) {
  for (const Ptr<Pack>& p : bag)
    if (p && p->goodsId >= kMaterialFirst && p->goodsId <= kMaterialLast && p->goodsCount > 0) return true;
  return false;
}

// Sweeps from -40 degrees to just under 40 over two hours, then starts again. 12:30 is minute 750,
// 750 % 120 is 30, 30 / 1.5 is 20, so the angle is -20; at 13:00 it is 0.
float HolyLightAngle(int minuteOfDay) { return float(minuteOfDay % 120) / 1.5f - 40.f; }

// A task without a definition has target 0, so it counts as finished at zero times done and gets
// no monster.
bool Unfinished(const LeagueTaskProgress& p, const LeagueTaskDefine* def) { return p.times < (def ? def->target : 0); }

// Both points are centres, while keepOut starts at its lower left corner. A plate that meets the
// card, or comes closer than the gap below it, moves straight down; x stays. With size 100 by 20
// at (0, 100), a card above it from y 105 and gap 12, the top 110 passes 93, so y becomes 105 - 12
// - 10 = 83. The strict comparisons leave a plate just at the gap where it is.
Vec2 PlateClearOf(Vec2 at, Vec2 size, const Rect& keepOut, float gap) {
  const float left = at.x - size.x / 2, right = at.x + size.x / 2, bottom = at.y - size.y / 2, top = at.y + size.y / 2;
  const bool meets = left < keepOut.xMax() && keepOut.x < right && bottom < keepOut.yMax() && keepOut.y - gap < top;
  if (!meets) return at;
  return {at.x, keepOut.y - gap - size.y / 2};
}

}  // namespace TerritoryRules

// ---- the controller ---------------------------------------------------------------------------------------------

void LeagueTerritoryController::DoShow(BaseController* subMoudle, const std::any& obj) {
  // The base call comes first; what follows works on the view, which is reachable here once init()
  // has stored it in the controller.
  EasyBaseController::DoShow(subMoudle, obj);
  if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
  if (LeagueTerritoryView* v = leagueTerritoryView.get()) {
    // Catches up on what may have changed or arrived while another screen was on top: red points,
    // a scene not yet built and a notice not yet shown.
    v->refreshRedPoint();
    v->BuildPendingScene();
    if (v->noticePending) v->OpenNotice();
  }
}

// ---- the 3D territory -------------------------------------------------------------------------------------------

void LeagueMonstersMgr::Awake() {
  instance = Ref<LeagueMonstersMgr>(this);
  teamPosList.clear();
  // A place that is not found is stored as an empty Ref, so that position i in the list still
  // means teamPos i. Users of the list test each entry for that reason.
  for (int i = 0; i < 3; ++i) teamPosList.push_back(Ref<Node>(node().FindDeep("teamPos" + std::to_string(i))));
  monsterParentObj = Ref<Node>(node().FindDeep("monsterParent"));
  if (Node* cam = node().FindDeep("teamCamera")) teamCarmera = Ref<Camera>(cam->GetComponent<Camera>());
  // The territory keeps its framing on every window shape, as the hall's stage does.
  if (teamCarmera) GameTool::SetCarmera(teamCarmera.get(), 1, kDesignWidth, kDesignHeight);
  LoadProps();
}

void LeagueMonstersMgr::LoadProps() {
  for (const TerritoryProp& p : kProps)
    if (Node* spot = node().FindDeep(p.spot)) StartRoutine(LoadProp(Ref<Node>(spot), p.key));
}

// Takes the key by value, as the routine goes on after the caller has returned. The spot is tested
// again after loading; if it has been destroyed meanwhile, nothing is spawned and no warning is
// logged.
Routine LeagueMonstersMgr::LoadProp(Ref<Node> spot, std::string key) {
  GameTool::Loaded prop;
  co_await GameTool::LoadAddressableModelNotCachingAsync(key, [&prop](GameTool::Loaded a) { prop = a; });
  if (spot && !GameTool::Spawn(prop, spot.get())) GLog::LogWarning("league territory: prop missing: " + key);
}

void LeagueMonstersMgr::HideEffects() { GameTool::HideEffects(node()); }

// Fills place i from list entry i, for the first three entries at most. Surplus places and their
// plates are hidden. The models arrive later through LoadMonster, which switches the place on.
void LeagueMonstersMgr::createMonster(const std::vector<Ptr<LeagueTaskProgress>>& list) {
  // Kept whole and in the same order, because TapAt and StartBattle look the entry up again by the
  // place's index.
  leagueTaskProgress = list;
  const size_t shown = std::min<size_t>(list.size(), 3);
  for (size_t i = 0; i < teamPosList.size(); ++i) {
    Node* pos = teamPosList[i].get();
    if (!pos) continue;
    if (i >= shown) {
      pos->SetActive(false);
      if (i < bossNameList.size() && bossNameList[i]) bossNameList[i]->SetActive(false);
      continue;
    }
    const Ptr<LeagueTaskProgress>& p = list[i];
    if (!p) continue;
    // Cleared for each entry, so that a task without a definition does not inherit the one found
    // for the entry before.
    leagueTaskDefine = {};
    for (const Ptr<LeagueTaskDefine>& d : XmlSysConfig::LeagueTaskDefineConfig())
      if (d && d->id == p->taskId) leagueTaskDefine = d;
    // A finished task starts no load, so its place never gets the monster tag here and cannot be
    // tapped.
    if (!TerritoryRules::Unfinished(*p, leagueTaskDefine.get())) continue;
    // The plate names the monster's task.
    if (i < bossNameList.size() && bossNameList[i] && leagueTaskDefine)
      if (Node* text = bossNameList[i]->Find("plateText"))
        if (auto* l = text->GetComponent<Label>()) l->SetText(leagueTaskDefine->name);
    const Rows<NpcRole>* rows = XmlSysConfig::ShowNpcRole(p->extralId, 0);
    if (!rows) continue;
    Ptr<NpcRole> npc = !rows->empty() ? rows->front() : Ptr<NpcRole>();
    // With an empty row set, the whole role list is searched for the first role of the same gate.
    // If that fails too, the place gets no model.
    if (!npc)
      for (const Ptr<NpcRole>& r : XmlSysConfig::NcpRoleList())
        if (r && r->gateId == p->extralId) {
          npc = r;
          break;
        }
    if (npc) StartRoutine(LoadMonster(Ref<LeagueMonstersMgr>(this), int32_t(i), npc->modelId));
  }
}

// Static with a Ref to the manager, because the scene may be rebuilt while the model loads; a late
// model is then dropped instead of being put into a destroyed place.
Routine LeagueMonstersMgr::LoadMonster(Ref<LeagueMonstersMgr> self, int32_t index, int32_t modelId) {
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback("M" + std::to_string(modelId), GameTool::KeepIn(model));
  if (!self || index >= int32_t(self->teamPosList.size())) co_return;
  Node* pos = self->teamPosList[size_t(index)].get();
  if (!pos) co_return;
  Ref<Node> copy = GameTool::Spawn(model, pos);
  if (copy) {
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEulerAngles({0, 0, 0});
  } else {
    GLog::LogWarning("league territory: no model M" + std::to_string(modelId));
  }
  // The plate shows only when something stands on the place, so a failed load on an empty place
  // leaves no name hanging in the air.
  if (size_t(index) < self->bossNameList.size() && self->bossNameList[size_t(index)])
    self->bossNameList[size_t(index)]->SetActive(!pos->children().empty());
  // TapAt relies on both marks: the tag says that the place has been set up, and the name carries
  // its index, such as "2" for teamPos2. Renaming the node would break the tap.
  pos->tag = kMonsterTag;
  pos->name = std::to_string(index);
  pos->SetActive(true);
  self->HideEffects();
  // Places the plate at once, without waiting for the next Update.
  self->FollowPlates();
  if (copy) self->StartRoutine(Idle(copy));
}

// Repeats the skill animation at random pauses of two to four seconds and ends by itself once the
// model is destroyed. The animator is looked up again each round, so one that is switched off is
// merely passed over.
Routine LeagueMonstersMgr::Idle(Ref<Node> model) {
  while (model) {
    if (Animator* a = model->GetComponent<Animator>(); a && a->isActiveAndEnabled()) a->Play("f_Skill");
    co_await Seconds(Random::Range(2.f, 4.f));
  }
}

// Keeps the first label it is given. The beast comes from the monster id in LeagueInfoMgr, which
// OnBaseInfo stores before the scene is built; an id without a config leaves the stand as it is.
void LeagueMonstersMgr::createLeagueMonster(Ref<Label> label) {
  if (!monsterNameLabel && label) monsterNameLabel = label;
  Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(LeagueInfoMgr::Instacne().LeagueMonsterId());
  if (!conf) return;
  float scale = 1;
  // The first pet with the same model lends its scale; without one the factor stays 1 and the
  // beast stands at 0.7.
  for (const Ptr<PetConfig>& p : XmlSysConfig::PetConfig())
    if (p && p->modelId == conf->modelId) {
      scale = PetRoleData(*p).petScale.x;
      break;
    }
  StartRoutine(LoadBeast(Ref<LeagueMonstersMgr>(this), conf->modelId, kBeastScale * scale));
}

Routine LeagueMonstersMgr::LoadBeast(Ref<LeagueMonstersMgr> self, int32_t modelId, float scale) {
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback("M" + std::to_string(modelId), GameTool::KeepIn(model));
  if (!self || !self->monsterParentObj) co_return;
  // The old beast goes only after the new model's load has ended, so the stand is not bare during
  // the wait. The loop runs over a copy of the child list, since destroying a child changes the
  // list itself.
  for (const auto& c : std::vector(self->monsterParentObj->children())) DestroyImmediate(c.get());
  Ref<Node> copy = GameTool::Spawn(model, self->monsterParentObj.get());
  if (!copy) {
    GLog::LogWarning("league territory: no beast model M" + std::to_string(modelId));
    co_return;
  }
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, 0, 0});
  copy->SetLocalScale({scale, scale, scale});
  copy->name = "M" + std::to_string(modelId);
  copy->SetActive(true);
  self->HideEffects();
  self->StartRoutine(Idle(copy));
}

// Renders the territory only while the hub can be seen: the gold purchase or the mall switches the
// camera off, and so does another current screen. With no current controller it stays on. TapAt
// refuses taps while the camera is off, so this switch governs both.
void LeagueMonstersMgr::Update() {
  if (!teamCarmera) return;
  const bool popUp = BuyGoldEnergyView::Instance.get() != nullptr || LeagueMallController::Get().IsShown();
  const bool on = !popUp && (!UIManager::getCurrUIController() || HubOnTop());
  FollowPlates();
  // The rest runs only on a change, so effects are hidden once per switching on and not on each
  // frame.
  if (teamCarmera->enabled() == on) return;
  teamCarmera->SetEnabled(on);
  if (on) HideEffects();
}

void LeagueMonstersMgr::FollowPlates() {
  // Each name plate stands over its monster's head wherever the window's shape puts the monster.
  for (size_t i = 0; i < teamPosList.size() && i < bossNameList.size(); ++i) {
    Node* pos = teamPosList[i].get();
    Node* plate = bossNameList[i].get();
    if (!pos || !plate || !plate->activeSelf() || pos->children().empty()) continue;
    // Without a "hpBarPosition" node in the model, the place's own position stands in for the
    // head.
    Node* head = pos->FindDeep("hpBarPosition");
    const Vec3 screen = teamCarmera->WorldToScreenPoint((head ? head : pos)->position());
    UiRoot* ui = UiRoot::For(*plate);
    // A depth of zero or less means the point is not in front of the camera, where its projection
    // would put the plate at a meaningless spot.
    if (!ui || screen.z <= 0) continue;
    const Vec2 at = ui->PixelsToUi(Vec2(screen.x, screen.y));
    Vec2 place{at.x, at.y + kPlateLift};
    const Widget* card = plateKeepOut ? plateKeepOut->GetComponent<Widget>() : nullptr;
    const Widget* own = plate->GetComponent<Widget>();
    if (card && own && plateKeepOut->activeInHierarchy() && plate->parent()) {
      // The card's rectangle where the plate's parent holds the plate.
      const Rect r = card->LocalRect();
      // Goes through world space, since card and plate may have different parents. Two opposite
      // corners are enough, and the minimum and absolute value below keep the rectangle's size
      // positive even if an axis is mirrored.
      const Vec3 a = plate->parent()->InverseTransformPoint(plateKeepOut->TransformPoint({r.x, r.y, 0}));
      const Vec3 b = plate->parent()->InverseTransformPoint(plateKeepOut->TransformPoint({r.xMax(), r.yMax(), 0}));
      const Rect keepOut{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      place = TerritoryRules::PlateClearOf(place, own->size(), keepOut, kPlateGap);
    }
    plate->SetLocalPosition({place.x, place.y, 0});
  }
}

// Returns true when the tap has hit a monster and a fight request is on its way. Each failed
// lookup returns false and leaves the press to others.
bool LeagueMonstersMgr::TapAt(Vec2 screenPixel) {
  if (!teamCarmera || !teamCarmera->enabled()) return false;
  RaycastHit hit;
  if (!teamCarmera->Pick(screenPixel, hit, kReach, kAllLayers, kMonsterTag) || !hit.collider) return false;
  auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
  if (!c) return false;
  // The collider hangs on its place or just below it.
  Node* pos = nullptr;
  for (const Ref<Node>& p : teamPosList)
    if (p && (p.get() == &c->node() || p.get() == c->node().parent())) pos = p.get();
  if (!pos || pos->tag != kMonsterTag) return false;
  // The name written by LoadMonster leads back to the task. It is checked against the list before
  // use, as text that is no number or an index out of range must not reach the lookup.
  const std::optional<int> index = Text::ParseInt(pos->name);
  if (!index || *index < 0 || size_t(*index) >= leagueTaskProgress.size() || !leagueTaskProgress[size_t(*index)])
    return false;
  // Remembered for StartBattle, which takes the gate id from this entry when the reply arrives.
  clickIndex = *index;
  const int32_t taskId = leagueTaskProgress[size_t(clickIndex)]->taskId;
  LeagueTerritoryView* host = LeagueTerritoryView::instance.get();
  if (!host) return false;
  // The request leaves at the end of the frame, after the tap's own handling.
  host->StartRoutine(SendFightLater(Ref<LeagueMonstersMgr>(this), taskId));
  return true;
}

// Patrol tasks and the other territory tasks use different requests, and each callback sets its
// own battle type. The manager is tested after the wait because the scene may have been replaced
// by then.
Routine LeagueMonstersMgr::SendFightLater(Ref<LeagueMonstersMgr> self, int32_t taskId) {
  co_await EndOfFrame();
  if (!self) co_return;
  if (TerritoryRules::IsPatrol(taskId))
    ReqLeagueTask().StartFight({self.get(), &LeagueMonstersMgr::StartFightCallBack}, taskId);
  else
    ReqLeagueTask().TerritoryStartFight({self.get(), &LeagueMonstersMgr::TerritoryStartFightCallBack}, taskId);
}

// Both replies end here. The battle's shared state is set before TurnBattle, which starts the
// change to the battle; a null reply changes nothing.
void LeagueMonstersMgr::StartBattle(Ptr<BattlePosInfo> info, int32_t battleType) {
  if (!info) return;
  auto& battle = BattleInstance::instance();
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  const bool known =
      clickIndex >= 0 && size_t(clickIndex) < leagueTaskProgress.size() && leagueTaskProgress[size_t(clickIndex)];
  // Falls back to gate 0 when the remembered index no longer points at an entry.
  battle.CURR_BATTLE_GATEID = known ? leagueTaskProgress[size_t(clickIndex)]->extralId : 0;
  battle.CURR_BATTLE_MODEL = 0;
  auto c = MakePtr<BattleBeforeLoadingController>();
  c->battleType = RoleExecuteType(battleType);
  c->TurnBattle();
}

void LeagueMonstersMgr::StartFightCallBack(Ptr<BattlePosInfo> info) {
  StartBattle(std::move(info), int32_t(RoleExecuteType::PVE_LEAGUE_PATROL));
}
void LeagueMonstersMgr::TerritoryStartFightCallBack(Ptr<BattlePosInfo> info) {
  StartBattle(std::move(info), int32_t(RoleExecuteType::PVP_LEAGUE_PROTECT_TERRITORY));
}

// ---- the hub ----------------------------------------------------------------------------------------------------

void LeagueTerritoryView::InitView() {
  instance = Ref<LeagueTerritoryView>(this);
  init();
}

void LeagueTerritoryView::init() {
  // DoShow reaches the view through this Ref, so without it red points, a held scene and a held
  // notice would not be handled on return.
  if (LeagueTerritoryController* c = GetController()) c->leagueTerritoryView = Ref<LeagueTerritoryView>(this);
  StartRoutine(TopBarWhenReady(Ref<LeagueTerritoryView>(this)));
  leagueTask->OnClick({this, [this] {
                         // Set before the screen opens, so that the next refreshRedPoint shows the
                         // task dot only if the server's flag asks for it.
                         isClickTask = true;
                         Open(kTask);
                       }});
  leagueHall->OnClick({this, [this] { Open(kHall); }});
  leagueCounterPart->OnClick({this, [this] {
                                if (isOpen(TerritoryRules::LEAGUE_COPY_ID)) Open(kCounterPart);
                              }});
  // The mall is shown directly and not through UIManager, which is why ClickBack and OnDisable
  // have to close it by hand.
  leagueMall->OnClick({this, [] { LeagueMallController::Get().Show(); }});
  leagueGodBeast->OnClick({this, [this] { Open(kBeast); }});
  leagueMine->OnClick({this, [this] {
                         if (isOpen(TerritoryRules::LEAGUE_MINE_ID)) Open(kMine);
                       }});
  sceneView->AddComponent<TerritoryTouch>();
  // Shows the league already held locally; OnBaseInfo draws the header again with the reply.
  ShowLeagueHeader();
  ReqLeagueTerritory().QueryTerritoryBaseInfo({this, &LeagueTerritoryView::OnBaseInfo});
  refreshRedPoint();
  const DateTime now = TimeConfig::GetServerTime();
  // Set once from server time when the view is set up; it does not move while the hub stays open.
  holyLight->SetLocalEulerAngles({0, 0, TerritoryRules::HolyLightAngle(now.Hour() * 60 + now.Minute())});
  if (!UserInstance::instance().IsLeagueNoticeCached())
    ReqLeague().ShowLeagueNotice({this, &LeagueTerritoryView::OnNotice});
}

// The top bar may not exist yet when the hub is set up, so this looks once a frame until it does
// or the hub is gone.
Routine LeagueTerritoryView::TopBarWhenReady(Ref<LeagueTerritoryView> self) {
  while (self) {
    if (StaticModelView* top = StaticModelView::Instance()) {
      top->SetLabelState(StaticModelView::ViewType::LEAGUECONTRI);
      co_return;
    }
    co_await NextFrame();
  }
}

void LeagueTerritoryView::ShowLeagueHeader() {
  const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague();
  leagueNameLabel->SetText(l ? l->name : "");
  leagueLevelLabel->SetText(l ? "Lv." + std::to_string(l->level) : "");
}

void LeagueTerritoryView::OnBaseInfo(std::vector<Ptr<LeagueTaskProgress>> list, Ptr<League> league) {
  progressList.clear();
  // Null entries are dropped here, so the first three places are filled from real tasks without
  // gaps.
  for (auto& p : list)
    if (p) progressList.push_back(std::move(p));
  if (league) {
    // Both go in before BuildScene, which reads the monster id from there. A reply without a
    // league keeps the earlier values.
    LeagueInfoMgr::Instacne().SetLeague(league);
    LeagueInfoMgr::Instacne().SetLeagueMonsterId(league->leagueMonsterId);
  }
  ShowLeagueHeader();
  // A reply that comes while a screen above hides the hub builds the scene when the hub shows again: a hidden view
  // starts no routine.
  scenePending = !node().activeInHierarchy();
  if (!scenePending) StartRoutine(BuildScene(Ref<LeagueTerritoryView>(this)));
}

void LeagueTerritoryView::BuildPendingScene() {
  if (!scenePending) return;
  // Cleared before the build starts, so that a further DoShow does not build the scene a second
  // time.
  scenePending = false;
  StartRoutine(BuildScene(Ref<LeagueTerritoryView>(this)));
}

std::vector<Ref<Node>> LeagueTerritoryView::NamePlates() const {
  // The order must match teamPos0 to teamPos2, since plate and place share an index.
  return {Ref<Node>(namePlate0.get()), Ref<Node>(namePlate1.get()), Ref<Node>(namePlate2.get())};
}

Routine LeagueTerritoryView::BuildScene(Ref<LeagueTerritoryView> self) {
  // The old scene is removed at once, so two territories never stand side by side.
  if (LeagueMonstersMgr* old = LeagueMonstersMgr::instance.get()) DestroyImmediate(&old->node());
  LeagueMonstersMgr::instance = {};
  std::string error;
  Ref<Node> scene = Templates::Instantiate(LeagueMonstersMgr::kTemplate, nullptr, &error);
  co_await NextFrame();
  if (!self) {
    // The scene was created without a parent and would not go away with the view, so it is
    // destroyed here.
    if (scene) Destroy(scene);
    co_return;
  }
  if (!scene) {
    GLog::LogWarning("league territory: no scene " + error);
    co_return;
  }
  LeagueMonstersMgr* mgr = scene->GetComponent<LeagueMonstersMgr>();
  if (!mgr) {
    Destroy(scene);
    co_return;
  }
  LeagueMonstersMgr::instance = Ref<LeagueMonstersMgr>(mgr);
  // Plates and header go in before createMonster, which writes the task names on the plates and
  // hides the surplus ones.
  mgr->bossNameList = self->NamePlates();
  mgr->plateKeepOut = self->Header();
  if (mgr->teamCarmera)
    if (auto* view = self->sceneView->GetComponent<SceneView>()) view->pass = Renderer3D::PassFor(mgr->teamCarmera);
  mgr->createMonster(self->progressList);
  mgr->createLeagueMonster(self->MonsterNameLabel());
}

void LeagueTerritoryView::OnNotice(std::string notice, bool read) {
  // Cached even when already read, so that init() need not ask for it again.
  UserInstance::instance().DoCacheLeagueNotice(notice);
  if (read) return;
  // The notice greets the member over the hub: when he has gone on already, it waits for the hub to show again.
  noticePending = !HubOnTop();
  if (!noticePending) OpenNotice();
}

void LeagueTerritoryView::OpenNotice() {
  // Cleared first, so a notice is opened once even if its screen cannot be created.
  noticePending = false;
  if (Ptr<BaseController> c = Screens::Create(kNotice)) UIManager::NextMoudleForNewWin(c);
}

void LeagueTerritoryView::Open(const char* controller) {
  Ptr<BaseController> c = Screens::Create(controller);
  if (!c) {
    GLog::LogWarning(std::string("league territory: no screen ") + controller);
    MsgToastController::Show("敬请期待");
    return;
  }
  UIManager::NextMoudle(c);
}

void LeagueTerritoryView::ClickBack() {
  // With the mall open, back closes just the mall and the hub stays.
  if (LeagueMallView* mall = LeagueMallController::Get().goView.get()) {
    mall->Close();
    return;
  }
  BaseView::ClickBack();
}

void LeagueTerritoryView::OnDisable() {
  if (LeagueMallView* mall = LeagueMallController::Get().goView.get()) mall->Close();
}

// A button without a "RedPoint" child is left alone.
void LeagueTerritoryView::setRedPoint(Node* button, bool visible) {
  if (!button) return;
  if (Node* rp = button->Find("RedPoint")) rp->SetActive(visible);
}

// Counts as level 0 without a league, so a feature that needs level 1 or more is refused. The
// refusal is shown as a toast here; callers only need the result.
bool LeagueTerritoryView::isOpen(int32_t id) {
  const Ptr<League>& l = LeagueInfoMgr::Instacne().GetLeague();
  Ptr<OpenLevelDefine> row = XmlSysConfig::ShowOpenLeavelDefineById(id);
  if (std::optional<std::string> refusal = TerritoryRules::OpenRefusal(row.get(), l ? l->level : 0)) {
    MsgToastController::Show(*refusal);
    return false;
  }
  return true;
}

bool LeagueTerritoryView::battleBoss() {
  const DateTime now = TimeConfig::GetServerTime();
  return TerritoryRules::BossTime(now.Hour(), now.Minute());
}

bool LeagueTerritoryView::battleMine() {
  const DateTime now = TimeConfig::GetServerTime();
  return TerritoryRules::MineTime(now.Hour(), now.Minute());
}

bool LeagueTerritoryView::getEnoughtMonsterMatrial() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && TerritoryRules::HasBeastMaterial(extra->packList);
}

// The task dot shows until the task button has been tapped in this view, even with no flag from
// the server. The two timed dots are worked out at the moment of the call, so they change on the
// next refresh and not on the minute.
void LeagueTerritoryView::refreshRedPoint() {
  const auto& r = UserInstance::instance().redPoint;
  setRedPoint(&leagueTask->node(), !isClickTask || r.hasLeagueTask == 1);
  setRedPoint(&leagueHall->node(), r.hasLeagueMemberCheck == 1);
  setRedPoint(&leagueGodBeast->node(), getEnoughtMonsterMatrial());
  setRedPoint(&leagueCounterPart->node(), battleBoss());
  setRedPoint(&leagueMine->node(), battleMine());
}

// Follows the server's flag alone, so it can clear the task dot even if the button was never
// tapped here.
void LeagueTerritoryView::refreshLeagueTaskRedPoint() {
  setRedPoint(&leagueTask->node(), UserInstance::instance().redPoint.hasLeagueTask == 1);
}
