/*
 * Shows the other beast kinds two at a time, each as an animated model with a card for buying it
 * or switching to it. The server's list of owned kinds and the config table are merged into one
 * flat slot list, owned kinds first, and tab k shows slots 2k-2 and 2k-1. The cards keep a copy of
 * their slot and report purchases and switches back to the tab, which corrects the list. Models
 * load in coroutines, and a load counter for each place discards results that arrive too late.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "api/ReqLeagueMonster.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "heroes/rules/FashionModels.h"
#include "league/beast/ChooseMonsterItem.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "league/rules/LeagueInfoMgr.h"
#include "league/territory/LeagueTerritory.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "ui/StageViews.h"
#include "ui/UIManager.h"

namespace {
// Values of the user's title that let a member buy and switch kinds; the card's init compares
// against them.
constexpr int32_t kShapeLeader = 1, kShapeDeputy = 2;
}  // namespace

const std::array<const char*, 10> LeagueMonsterShape::btnText = {"一", "二", "三", "四", "五",
                                                                 "六", "七", "八", "九", "十"};

// Models listed here get their own size, for example 0.36 for 1014; a model that is not listed
// gets kDefaultScale.
float LeagueMonsterShape::ModelScale(int32_t modelId) {
  static const std::map<std::string, float> kScales = {
      {"1013", 0.3f},  {"1014", 0.36f}, {"1027", 0.25f}, {"1032", 0.38f}, {"1033", 0.28f},
      {"1034", 0.3f},  {"1043", 0.36f}, {"1052", 0.3f},  {"1058", 0.3f},  {"1059", 0.31f},
      {"1064", 0.32f}, {"1065", 0.3f},  {"1070", 0.32f}, {"1099", 0.3f},  {"1127", 0.35f},
      {"1129", 0.22f}, {"1143", 0.33f}, {"1150", 0.35f}, {"1151", 0.36f}};
  auto it = kScales.find(std::to_string(modelId));
  return it == kScales.end() ? kDefaultScale : it->second;
}

// Owned kinds come first in the order given, then the table's kinds that are not owned; the
// current kind is left out of both. With owned 3 and 1, table 1 to 4 and current 1, the slots are
// 3 (owned), 2 and 4, numbered 0 to 2.
std::vector<MonsterSuitSlot> LeagueMonsterShape::SlotsOf(const std::vector<Ptr<LeagueMonsterSuits>>& owned,
                                                         const std::vector<int32_t>& tableIds, int32_t current) {
  std::vector<MonsterSuitSlot> out;
  std::vector<int32_t> ownedIds;
  for (const Ptr<LeagueMonsterSuits>& s : owned) {
    if (!s) continue;
    ownedIds.push_back(s->monsterId);
    // The size is read before the push, so a slot's number equals its position in the list.
    if (s->monsterId != current) out.push_back({int32_t(out.size()), s->monsterId, true});
  }
  // The current kind is tested again here, because the owned list may lack it.
  for (int32_t id : tableIds)
    if (id != current && std::find(ownedIds.begin(), ownedIds.end(), id) == ownedIds.end())
      out.push_back({int32_t(out.size()), id, false});
  return out;
}

// ---- the tab ----------------------------------------------------------------------------------------------------

void LeagueMonsterShape::Awake() {
  // This is the template the tabs are cloned from. It stays hidden, and each clone is switched on
  // in OnSuits.
  tabItem->SetActive(false);
  std::string error;
  // Without a stage the camera and both places stay empty; Update and LoadModel check for that, so
  // the cards still work without models.
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    fishionModelPos = {Ref<Node>(stage->FindDeep("place0")), Ref<Node>(stage->FindDeep("place1"))};
    camera_ = StageViews::DrawInto(view->GetComponent<SceneView>(), stage.get(), "shapeCamera");
  } else {
    GLog::LogWarning("league beast: no shapes stage " + error);
  }
}

void LeagueMonsterShape::OnDestroy() {
  // The stage was created without a parent, so it does not go away with the tab's own nodes.
  if (stage_) Destroy(stage_);
  // Another tab may have taken over the pointer by now, and then it must be left alone.
  if (instance.get() == this) instance = {};
}

void LeagueMonsterShape::Update() {
  // The models draw only while the tab shows and nothing covers the beast screen.
  if (!camera_) return;
  LeagueMonsterShowView* screen = LeagueMonsterShowView::instance.get();
  Ptr<BaseController> top = UIManager::getCurrUIController();
  // The current controller has to belong to the beast screen itself, so a window that takes its
  // place turns the camera off. The count dialog is asked about separately.
  const bool on = screen && top && top->GetView() == screen && !BeastCount::Showing();
  if (camera_->enabled() != on) camera_->SetEnabled(on);
}

// Every visit to the tab asks for the owned kinds again, and nothing is drawn before OnSuits. The
// cards reach the tab through the instance set here.
void LeagueMonsterShape::init() {
  instance = Ref<LeagueMonsterShape>(this);
  ReqLeagueMonster().QueryMonsterSuits({this, &LeagueMonsterShape::OnSuits});
}

void LeagueMonsterShape::OnSuits(std::vector<Ptr<LeagueMonsterSuits>> suits) {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  std::vector<int32_t> ids;
  for (const Ptr<LeagueMonsterConfig>& c : XmlSysConfig::LeagueMonsterConfig())
    if (c) ids.push_back(c->id);
  monsterSuitSlots = SlotsOf(suits, ids, m ? m->monsterId : 0);
  // The children are copied first, because destroying them changes the list being walked. The
  // template is one of them and has to survive.
  for (const auto& c : std::vector(grid->children()))
    if (c.get() != tabItem.get()) DestroyImmediate(c.get());
  // Tabs beyond the ten labels are dropped, which keeps the btnText index in range.
  const int32_t tabs = std::min<int32_t>(TabCount(monsterSuitSlots.size()), int32_t(btnText.size()));
  for (int32_t i = 0; i < tabs; ++i) {
    Ref<Node> t = Node::Instantiate(*tabItem, grid.get());
    if (!t) continue;
    t->name = "shapeTab" + std::to_string(i + 1);
    t->SetActive(true);
    if (auto* b = t->GetComponent<Button>()) {
      b->SetText(btnText[size_t(i)]);
      b->OnClick({this, [this, i] { onClickToggle(i + 1); }});
    }
  }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  // Set directly, with both places drawn here, because onClickToggle(1) would return at once if
  // tab 1 was already the chosen one.
  tabIndex = 1;
  ShowPlace(0, 0);
  ShowPlace(1, 1);
}

// Tabs count from 1 and slots from 0, so tab 3 shows slots 4 and 5. With five slots, slot 5 does
// not exist and ShowPlace empties the right place.
void LeagueMonsterShape::onClickToggle(int32_t k) {
  if (k == tabIndex) return;
  tabIndex = k;
  ShowPlace(0, 2 * k - 2);
  ShowPlace(1, 2 * k - 1);
}

// A place with no slot of its own is emptied: its model and card would otherwise show the kind of the pair before.
void LeagueMonsterShape::ShowPlace(int place, int slot) {
  MonsterSuitInfoItem* card = place == 0 ? leftCard.get() : rightCard.get();
  if (slot < 0 || slot >= int(monsterSuitSlots.size())) {
    ClearPlace(place);
    if (card) card->node().SetActive(false);
    return;
  }
  const MonsterSuitSlot& s = monsterSuitSlots[size_t(slot)];
  loadModel(s.monsterId, place);
  if (card) {
    card->node().SetActive(true);
    card->init(s, place == 0);
  }
}

void LeagueMonsterShape::ClearPlace(int place) {
  // Raising the counter makes a load still under way give up; otherwise its model would appear in
  // the emptied place.
  ++loads_[size_t(place)];
  if (Node* p = fishionModelPos[size_t(place)].get())
    for (const auto& c : std::vector(p->children())) DestroyImmediate(c.get());
}

void LeagueMonsterShape::loadModel(int32_t monsterId, int32_t index) {
  // Both the places and their load counters have two entries.
  if (index < 0 || index > 1) return;
  const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(monsterId);
  if (!conf) return;
  StartRoutine(LoadModel(Ref<LeagueMonsterShape>(this), conf->modelId, index, ModelScale(conf->modelId)));
}

Routine LeagueMonsterShape::LoadModel(Ref<LeagueMonsterShape> self, int32_t modelId, int32_t place, float scale) {
  // Each load takes a new number. If a load with number 5 is still waiting when number 6 starts,
  // it finds 6 on waking and leaves the place to the newer one.
  const int load = ++self->loads_[size_t(place)];
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback("M" + std::to_string(modelId), GameTool::KeepIn(model));
  if (!self || load != self->loads_[size_t(place)]) co_return;
  Node* parent = self->fishionModelPos[size_t(place)].get();
  if (!parent) co_return;
  // The old model goes only once the new one has loaded, so the place is not blank during the
  // wait.
  for (const auto& c : std::vector(parent->children())) DestroyImmediate(c.get());
  Ref<Node> copy = GameTool::Spawn(model, parent);
  if (!copy) {
    GLog::LogWarning("league beast: no model M" + std::to_string(modelId));
    co_return;
  }
  copy->name = "M" + std::to_string(modelId);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, 0, 0});
  copy->SetLocalScale({scale, scale, scale});
  copy->SetActive(true);
  if (Animator* a = copy->GetComponent<Animator>()) a->Play("f_Idle");
  if (self->stage_) GameTool::HideEffects(*self->stage_);
}

// The card has its own copy of the slot; this marks the one in the list, so coming back to the
// pair still shows the kind as owned.
void LeagueMonsterShape::updateLeagueMonsterSuits(const LeagueMonsterSuits& suit) {
  for (MonsterSuitSlot& s : monsterSuitSlots)
    if (s.monsterId == suit.monsterId) s.isOwn = true;
}

// Has to run while the manager still holds the old beast. With current kind 1 and chosen kind 3,
// the slot of 3 becomes an owned slot of 1, and just that place is redrawn.
void LeagueMonsterShape::exchangeSuit(int32_t chosenId, bool isLeft) {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  for (MonsterSuitSlot& s : monsterSuitSlots)
    if (s.monsterId == chosenId) {
      s.monsterId = m->monsterId;
      s.isOwn = true;
    }
  const int place = isLeft ? 0 : 1;
  // The same numbering as in onClickToggle: the right place of tab 2 is slot 3.
  ShowPlace(place, 2 * (tabIndex - 1) + place);
}

// ---- a kind's card ----------------------------------------------------------------------------------------------

void MonsterSuitInfoItem::Awake() {
  buyBtn->OnClick({this, &MonsterSuitInfoItem::OnBuy});
  switchBtn->OnClick({this, &MonsterSuitInfoItem::OnSwitch});
}

void MonsterSuitInfoItem::init(const MonsterSuitSlot& slot, bool left) {
  const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(slot.monsterId);
  if (!conf) return;
  // The copy is what OnBuy and OnSwitch send later, so it has to match the kind on show.
  monsterSuitSlot = slot;
  isLeft = left;
  element->SetSprite("element_" + std::to_string(conf->element));
  nameLabel->SetText(conf->name);
  typeLabel->SetText(BeastRules::PowerName(conf->type));
  diamondLabel->SetText(std::to_string(conf->diamond));
  noOwnObj->SetActive(!slot.isOwn);
  const Ptr<UserData> user = UserInstance::UserData();
  // Officers see the price and buy button on a kind not owned, and the switch button on an owned
  // one. Other members see neither.
  const bool officer = user && (user->title == kShapeLeader || user->title == kShapeDeputy);
  buyBtn->node().SetActive(officer && !slot.isOwn);
  diamondLabel->node().SetActive(officer && !slot.isOwn);
  diamondIcon->SetActive(officer && !slot.isOwn);
  switchBtn->node().SetActive(officer && slot.isOwn);
}

void MonsterSuitInfoItem::OnBuy() {
  ReqLeagueMonster().BuyMonsterId({this, &MonsterSuitInfoItem::OnBought}, monsterSuitSlot.monsterId);
}

void MonsterSuitInfoItem::OnBought(Ptr<LeagueMonsterSuits> suit) {
  if (!suit) return;
  monsterSuitSlot.isOwn = true;
  if (LeagueMonsterShape* tab = LeagueMonsterShape::instance.get()) tab->updateLeagueMonsterSuits(*suit);
  init(monsterSuitSlot, isLeft);
}

void MonsterSuitInfoItem::OnSwitch() {
  ReqLeagueMonster().ChangeLeagueMoster({this, &MonsterSuitInfoItem::OnSwitched}, monsterSuitSlot.monsterId);
}

void MonsterSuitInfoItem::OnSwitched(Ptr<LeagueMonster> monster) {
  if (!monster) return;
  const int32_t chosen = monsterSuitSlot.monsterId;
  // Comes before setLeagueMonster, as exchangeSuit takes the kind being given up from the manager.
  // The screen's refresh reads the new beast, so it comes after.
  if (LeagueMonsterShape* tab = LeagueMonsterShape::instance.get()) tab->exchangeSuit(chosen, isLeft);
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  if (LeagueMonsterShowView* v = LeagueMonsterShowView::instance.get()) v->refreshLeagueNameAndMonster();
  LeagueInfoMgr::Instacne().SetLeagueMonsterId(monster->monsterId);
  if (const Ptr<League>& league = LeagueInfoMgr::Instacne().GetLeague()) league->leagueMonsterId = monster->monsterId;
  // The hub is told last, when the manager and the league record already hold the new kind.
  if (LeagueMonstersMgr* hub = LeagueMonstersMgr::instance.get()) hub->createLeagueMonster();
}
