// The gate screen's detail panel and the fight: the gate's place, texts, rewards, enemies and pet, the start
// request with the chosen helper, the hand-over to the battle, the return to the right chapter afterwards, the pet
// capture entry points and the guide's hooks.
#include <algorithm>
#include <cstdio>
#include <set>

#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "api/ReqPet.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/Layout.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "net/RemoteContext.h"
#include "stages/gates/GateSelect.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/rules/GateRoad.h"
#include "stages/rules/StageLinks.h"
#include "stages/widgets/HelpBattle.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StaticModel.h"
#include "ui/Timers.h"

namespace {

// Guide steps are pairs of a big and a small number, compared through StageGuide::IsStep; changing
// one here moves the hook to another step of the guide.
constexpr int32_t kPetGuideBig = 16, kPetGuideSmall = 4, kPetHeadSmall = 3;
// Back from gate 4's first win, the guide goes on here to the chapter's star box.
constexpr int32_t kGateFourWonBig = 17, kGateFourWonSmall = 2, kBoxLessonBig = 18, kBoxLessonSmall = 2;
constexpr int32_t kGateFour = 4;
constexpr int32_t kGuideHelpFirst = 3, kGuideHelpLast = 10, kGuideNoHelpUpTo = 2;
constexpr float kBossScale = 1.2f;
// The nth boss icon moves right by 40 * n - 30: 10 for the first, 50 for the second, 90 for the
// third.
constexpr float kBossShift = 40, kBossShiftBase = 30;
constexpr const char* kStoredLineUps = "gate1Pdi";

// A missing node or label is passed over, so callers can hand in the result of FindDeep unchecked.
void LabelText(Node* n, const std::string& text) {
  if (!n) return;
  if (Label* l = n->GetComponent<Label>()) l->SetText(text);
}

void SpriteName(Node* n, const std::string& name) {
  if (!n) return;
  if (Sprite* s = n->GetComponent<Sprite>()) s->SetSprite(name);
}

// Taps on an icon open the shared tips with "id,kind".
void TipsOnTap(Node& icon, const std::string& parameter) {
  Button& b = icon.GetOrAddComponent<Button>();
  // Cleared before binding because some icons, such as the pet group, are kept and bound again at
  // each refill; otherwise one tap would run the old handlers too.
  b.onClick.Clear();
  b.OnClick(Callback<>(&icon, [parameter] { CommTipsController::Get().ShowTips(parameter); }));
}

// Hours are not folded into days, so 3661 seconds read 01:01:01 and 90000 read 25:00:00. Negative
// time reads 00:00:00.
std::string Clock(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  char out[32];
  std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return out;
}

// Where the enemy grid puts its cell `index`, in the grid's own space: a boss icon lifted out of the grid stands
// there, so it follows the icons before it instead of covering the last of them.
Vec3 EnemyCellPoint(const LayoutGroup* layout, size_t index) {
  if (!layout) return {};
  // At least one column, which keeps the division and the remainder below from dividing by zero.
  const size_t columns = static_cast<size_t>(std::max(1, layout->columns));
  const float col = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
  if (layout->centred) return {layout->cell.x * col, 0, 0};
  // The middle of the cell, with y going down: with 5 columns and cells 100 wide, index 6 is
  // column 1 of row 1, so x is 150 and y is minus one and a half cell heights.
  return {layout->cell.x * (col + 0.5f), -layout->cell.y * (row + 0.5f), 0};
}

}  // namespace

// --- enemy and pet icons ---

void GateItem::Init(int32_t modelId, int32_t element, int32_t roleClass, int32_t rebirth, int32_t level, bool boss) {
  if (Node* icon = node().FindDeep("texture_icon"))
    icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(modelId));
  SpriteName(node().FindDeep("sprite_star"), "element_" + std::to_string(element));
  SpriteName(node().FindDeep("sprite_class"), "class_" + std::to_string(roleClass));
  // Rebirth 0 and 1 share frame 1, and the clamp keeps other values within the frames 1 to
  // kMostFrame. The names below put a fixed 0 before the number.
  const int32_t frame = rebirth == 0 ? 1 : std::clamp(rebirth, 1, kMostFrame);
  SpriteName(node().FindDeep("sprite_frame"), "sheadframe_0" + std::to_string(frame));
  SpriteName(node().FindDeep("sprite_bg"), "headframe_bg_0" + std::to_string(frame));
  LabelText(node().FindDeep("label_lv"), "Lv." + std::to_string(level));
  if (Node* mark = node().FindDeep("sprite_boss")) mark->SetActive(boss);
  if (boss) {
    // The scale has to be set here for boss icons in general; the position is set anew by
    // GetEnemyTeamByGateId when it lifts a boss out of the grid.
    node().SetLocalScale({kBossScale, kBossScale, 1});
    const Vec3 p = node().localPosition();
    node().SetLocalPosition({p.x + 6, 6, 0});
  }
}

void GatePetItem::Init(int64_t refreshTime, const Ptr<PetConfig>& config) {
  if (!config) return;
  Node* time = node().FindDeep("timeLabel");
  if (time) {
    const int64_t now = UserInstance::HasInstance() ? UserInstance::instance().GetServerTime() : 0;
    // The refresh time and the stay are in milliseconds; the pet leaves at their sum, and the rest
    // is cut down to whole seconds for the timer.
    const int64_t left = (refreshTime + kStayMillis - now) / 1000;
    TimerCountDown& timer = time->GetOrAddComponent<TimerCountDown>();
    timer.totalSeconds = int(std::max<int64_t>(0, left));
    Ref<Node> label(time);
    timer.OnChange = Callback<TimeSpan, int>(time, [label](TimeSpan, int seconds) {
      if (label) LabelText(label.get(), Clock(seconds));
    });
    // Written once at the start, so the label is right before the timer reports its first change.
    LabelText(time, Clock(left));
  }
  if (Node* head = node().FindDeep("headIcon"))
    head->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(config->modelId));
  if (Node* boss = node().FindDeep("isBoss")) boss->SetActive(config->isBoss > 0);
}

// --- the detail panel ---

void GateSlectView::OnClickGate(int32_t, int32_t gateId, bool state, int32_t stars) {
  // Shown before it is filled, because UpdateGateDetailInfo hides the panel again when the gate
  // has no row. The first argument is not used.
  detailPanel->SetActive(true);
  UpdateGateDetailInfo(gateId, stars);
  playButtons->SetActive(state);
}

// The content follows from the gate id and the controller's isElite, so the mode must be set
// before this is called. It also leaves battleGateId, gateLoot and listAward behind: the fight
// methods send the first, and FillDrops reads the last.
void GateSlectView::UpdateGateDetailInfo(int32_t gateId, int32_t stars) {
  GateSlectController* c = GetController();
  const auto row = ChapterHelper::GetSingleGateDefine(gateId);
  if (!c || !row) {
    GLog::LogWarning("no gate ", gateId, " in the gate table");
    detailPanel->SetActive(false);
    return;
  }
  placeLabel->SetText(ChapterHelper::GateLabel(gateId));
  battleGateId = row->gateId;
  typeLabel->SetText(c->isElite ? "精英" : "普通");
  gateLoot = c->isElite ? row->elite : row->normal;
  // A row without loot for the mode gives an empty list here and zeros in the gold and experience
  // labels below.
  listAward = gateLoot ? gateLoot->itemList : std::vector<Ptr<WeightAward>>{};
  nameLabel->SetText(row->name);
  FindCurrentBoxStatus();
  // The table writes a line break as a backslash and an n, two characters that are turned into a
  // real one here.
  descLabel->SetText(Text::Replace(row->description, "\\n", "\n"));
  goldLabel->SetText(std::to_string(gateLoot ? gateLoot->gold : 0));
  expLabel->SetText(std::to_string(gateLoot ? gateLoot->exp : 0));
  roleExpLabel->SetText(std::to_string(gateLoot ? gateLoot->roleExp : 0));
  const auto& world = Global::gameWorldConfig;
  energyLabel->SetText(std::to_string(world ? (c->isElite ? world->vitElite : world->vitNormal) : 0));
  GetEnemyTeamByGateId(gateId);
  FillDrops();
  FillPet(gateId);
  moreWipeButton->node().SetActive(!c->isElite);
  for (int k = 1; k <= 3; ++k)
    SpriteName(detailPanel->FindDeep("detailStar" + std::to_string(k)), k <= stars ? "star_01" : "star_02");
  SetWipeButtonState();
  OfferBossAdvert(*row, c->isElite, stars);
}

// The claim records are gate ids, each after a ";".
static bool BossAdvertClaimed(const std::string& records, int32_t gateId) {
  // The character after a hit must be ";" or the end, so that a longer id does not count. For gate
  // 12 in ";123;12", the hit at 0 is followed by 3 and passed over, and the hit at 4 ends the text
  // and counts.
  const std::string mark = ";" + std::to_string(gateId);
  for (size_t at = records.find(mark); at != std::string::npos; at = records.find(mark, at + 1))
    if (at + mark.size() == records.size() || records[at + mark.size()] == ';') return true;
  return false;
}

// A cleared boss gate with an advert award not yet claimed offers it, while adverts are on.
void GateSlectView::OfferBossAdvert(const GateDefine& row, bool elite, int32_t stars) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  const Ptr<PlayerCareer> career = UserInstance::instance().GetPlayerCareer();
  // The hook may be unset, and then nothing is offered. A doorType of 0 marks a gate without this
  // offer, and at least one star stands for a cleared gate.
  if (!StageScreens::offerBossAdvert || row.doorType == 0 || stars < 1 || !extra || !extra->isOpenAd || !career) return;
  const std::string& bonus = elite ? row.eliteAdBonusInfo : row.normalAdBonusInfo;
  const std::string& records = elite ? career->elitelAdRecord : career->normalAdRecord;
  if (bonus.empty() || BossAdvertClaimed(records, row.gateId)) return;
  auto awards = GoodsAttribute::stringToAwardList(bonus);
  if (!awards || awards->empty()) {
    GLog::LogWarning("gate ", row.gateId, ": unreadable advert award ", bonus);
    return;
  }
  StageScreens::offerBossAdvert(*awards, elite ? row.eliteAdRoleId : row.normalAdRoleId,
                                elite ? row.eliteAdContent : row.normalAdContent, elite, row.gateId);
}

void GateSlectView::FillDrops() {
  GameTool::DeletChild(dropGrid.get());
  for (const auto& award : listAward) {
    if (!award) continue;
    Ref<Node> icon = Node::Instantiate(*dropItem, dropGrid.get());
    icon->SetLocalScale({1, 1, 1});
    icon->SetActive(true);
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*award);
    SpriteName(icon->FindDeep("Icon"), "");
    if (Node* dbl = icon->FindDeep("SpriteDouble")) dbl->SetActive(isDoubleDropActivityTime);
    // The number after the comma tells the tips what the id is: 1 for a dropped item, 0 for an
    // enemy model and 2 for a pet.
    TipsOnTap(*icon, std::to_string(award->itemId) + ",1");
  }
  if (LayoutGroup* g = dropGrid->GetComponent<LayoutGroup>()) g->Reposition();
}

// Chooses between the normal and the pet group. A gate with no pet, or a player below kPetLevel,
// gets the normal group and leaves the controller's pet fields as they are.
void GateSlectView::FillPet(int32_t gateId) {
  GateSlectController* c = GetController();
  const auto place = GetPetPlaceInfoByGateId(gateId);
  const auto user = UserInstance::UserData();
  if (!c || !place || !user || user->level < kPetLevel) {
    normalGroup->SetActive(true);
    petGroup->SetActive(false);
    return;
  }
  normalGroup->SetActive(c->isElite);
  petGroup->SetActive(!c->isElite);
  // Elite mode shows the normal group even where a pet stays, and does not enter pet mode.
  if (c->isElite) return;
  // From here on the fight is a pet fight: FriendHelpBattle sends petId along, and closing the
  // panel or starting the fight clears both fields.
  c->isGetPetMode = true;
  c->petId = place->petId;
  const auto extra = UserInstance::instance().playerExtra;
  const int64_t refresh =
      StageGuide::OverlayExists() ? 0 : (extra && extra->petPlace ? extra->petPlace->refreshTime : 0);
  if (GatePetItem* pet = petGroupItem->GetComponent<GatePetItem>())
    pet->Init(refresh, XmlSysConfig::FindPetConfigById(place->petId));
  TipsOnTap(*petGroup, std::to_string(place->petId) + ",2");
}

Ptr<PlaceInfo> GateSlectView::GetPetPlaceInfoByGateId(int32_t gateId) const {
  const GateSlectController* c = GetController();
  // In this guide step the place comes from the controller and not from the player's pet records,
  // and it counts for petGateId alone.
  if (StageGuide::IsStep(kPetGuideBig, kPetGuideSmall)) return c && gateId == c->petGateId ? c->placeInfo : nullptr;
  const auto extra = UserInstance::instance().playerExtra;
  if (!extra || !extra->petPlace) return nullptr;
  for (const auto& p : extra->petPlace->petInfoList)
    if (p && p->gateId == gateId) return p;
  return nullptr;
}

void GateSlectView::GetEnemyTeamByGateId(int32_t gateId) {
  const GateSlectController* c = GetController();
  const int32_t mode = c && c->isElite ? 1 : 0;
  std::vector<Ptr<NpcRole>> kept;
  std::set<int32_t> seen;
  if (const Rows<NpcRole>* list = XmlSysConfig::ShowNpcRole(gateId, mode))
    for (const auto& npc : *list) {
      if (!npc) continue;
      // The early exit relies on the rows being in ascending order of gate id; an unsorted list
      // would lose enemies.
      if (npc->gateId > gateId) break;
      // An enemy model appears once, however many rows it has; the first row supplies the level,
      // element and frame on the icon.
      if (npc->gateId == gateId && npc->mode == mode && seen.insert(npc->modelId).second) kept.push_back(npc);
    }
  GameTool::DeletChild(enemyGrid.get());
  Node* parent = enemyGrid->parent();
  if (parent)
    while (Node* boss = parent->Find("Boss")) DestroyImmediate(boss);
  const LayoutGroup* layout = enemyGrid->GetComponent<LayoutGroup>();
  int32_t bosses = 0;
  for (size_t a = 0; a < kept.size(); ++a) {
    const NpcRole& npc = *kept[a];
    const bool boss = npc.npcType == 1;
    Ref<Node> icon = Node::Instantiate(*enemyItem, enemyGrid.get());
    icon->SetLocalScale({1, 1, 1});
    icon->SetActive(true);
    if (GateItem* item = icon->GetComponent<GateItem>())
      item->Init(npc.modelId, npc.element, npc.roleClass, npc.rebirth, npc.level, boss);
    TipsOnTap(*icon, std::to_string(npc.modelId) + ",0");
    // A boss leaves the row and stands over its own cell, a little further right for each boss before it: the
    // place it takes here is its last.
    if (boss && parent) {
      ++bosses;
      // The index counts the kept enemies, bosses included, so the third enemy takes the third
      // cell's point even if a boss came before it. The grid's own position is added because the
      // icon moves to the grid's parent.
      const Vec3 at = enemyGrid->localPosition() + EnemyCellPoint(layout, a);
      icon->SetParent(parent, false);
      icon->SetLocalPosition({at.x + kBossShift * float(bosses) - kBossShiftBase, at.y, at.z});
      // The next fill finds and removes the icon by this name.
      icon->name = "Boss";
    }
  }
  if (LayoutGroup* g = enemyGrid->GetComponent<LayoutGroup>()) g->Reposition();
}

void GateSlectView::OnClickCloseGateDetailButton() {
  detailPanel->SetActive(false);
  if (GateSlectController* c = GetController()) {
    // Without this, the next fight started from another gate could still carry the pet.
    c->isGetPetMode = false;
    c->petId = 0;
  }
}

// --- the fight ---

bool GateSlectView::JudegTimesAndTimes() {
  // The result is either a count of wipes or one of two codes, and it stays in maxWipeTime. Each
  // code opens its own way out, buying energy or resetting the elite tries, and returns false so
  // that the caller stops; the player has to start the fight again afterwards.
  maxWipeTime = ChapterHelper::FindMaxWipeTime(battleGateId, GetController() && GetController()->isElite);
  if (maxWipeTime == ChapterHelper::kNoEnergy) {
    // The purchase's closing shows what the energy bought allows.
    Ref<GateSlectView> self(this);
    GotoHelper(this).Go(StaticModelController::kBuyEnergy, std::function<void()>([self] {
                          if (self) self->SetWipeButtonState();
                        }));
    return false;
  }
  if (maxWipeTime == ChapterHelper::kNoEliteTries) {
    // The gate is copied because battleGateId may have moved on to another gate by the time the
    // answer comes, and the view is held by a Ref that is checked first.
    const int32_t gate = battleGateId;
    Ref<GateSlectView> self(this);
    ChapterHelper::ResetEliteTimesOrUpgradeVip(gate, [self, gate] {
      if (self) self->ResetEliteTime(gate);
    });
    return false;
  }
  return true;
}

// Leads to one of three starts: straight in for the guide's first two gates, the guided helper
// choice for gates 3 to 10, or the ordinary helper choice. The last two get the same callback,
// which passes the chosen helper to FriendHelpBattle.
void GateSlectView::MakeWar() {
  GateSlectController* c = GetController();
  if (!c) return;
  // In pet mode the pet's gate replaces the one on the panel, unless petGateId is 0.
  if (c->isGetPetMode) battleGateId = c->petGateId ? c->petGateId : battleGateId;
  // Energy and tries are checked here for elite gates alone; a normal gate goes on to the helper
  // choice without it.
  if (c->isElite && !JudegTimesAndTimes()) return;
  Ref<GateSlectView> self(this);
  auto start = [self](int64_t helper) {
    if (self) self->FriendHelpBattle(helper);
  };
  if (isGuider && battleGateId <= kGuideNoHelpUpTo) {
    // Helper id 0 means fighting without a helper.
    FriendHelpBattle(0);
    return;
  }
  if (isGuider && StageGuide::IsNewGuideHelpBattle() && battleGateId >= kGuideHelpFirst &&
      battleGateId <= kGuideHelpLast) {
    HelpBattleConroller::Get().ShowGuider(battleGateId, start);
    return;
  }
  HelpBattleConroller::Get().Show(start);
}

// Sends the gate, the mode, the helper and the controller's petId, which is 0 outside a pet fight.
// The reply arrives in RequestCallBack, as it does for the two other starts below.
void GateSlectView::FriendHelpBattle(int64_t helperId) {
  const GateSlectController* c = GetController();
  if (!c) return;
  ReqBattle req;
  req.SetContext(HelpBattleConroller::StartContext());
  req.StartFight(Callback<Ptr<BattlePosInfo>>(this, [this](Ptr<BattlePosInfo> p) { RequestCallBack(p); }), battleGateId,
                 c->isElite ? 1 : 0, helperId, c->petId);
}

void GateSlectView::FristPetBattle() {
  const GateSlectController* c = GetController();
  if (!c) return;
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.FirstPetBattle(Callback<Ptr<BattlePosInfo>>(this, [this](Ptr<BattlePosInfo> p) { RequestCallBack(p); }),
                     battleGateId, c->isElite ? 1 : 0, 0, c->petId);
}

// Fights with line-ups from local storage and asks no server. RequestCallBack stores them when
// Global::creatBattleData is set, so one such fight must have been started before.
void GateSlectView::FristBattle() {
  if (Ptr<BattlePosInfo> stored = DbUtil::Load<BattlePosInfo>(kStoredLineUps))
    RequestCallBack(stored);
  else
    Log::e("gate fight: no stored line-ups under " + std::string(kStoredLineUps));
}

Routine GateSlectView::GuiderBackToHomde(Ref<GateSlectView> self) {
  // The view may be gone by the end of the frame, hence the check after the wait.
  co_await EndOfFrame();
  if (self) self->ClickHome();
}

// The common end of the three starts. A null reply returns before any state changes, so the pet
// and the gate are still set for another try.
void GateSlectView::RequestCallBack(Ptr<BattlePosInfo> posInfo) {
  GateSlectController* c = GetController();
  if (!c) return;
  if (!posInfo) {
    Log::e("gate fight: the start reply holds no line-ups");
    return;
  }
  // Cleared once the reply is in, so the next fight does not take this pet along.
  c->petId = 0;
  // Kept on the controller for ReturnBackFromBattle, which works out the chapter to show from it.
  c->gatteId = battleGateId;
  c->isGetPetMode = false;
  if (Global::creatBattleData) DbUtil::Save(posInfo, kStoredLineUps);
  // The progress before the fight; the return compares it with the value after the fight.
  c->maxGateId = maxGateId;
  const int32_t mode = c->isElite ? 1 : 0;
  const int32_t gate = battleGateId;
  // The preloader of the screen, when the template has one, finishes its common cache first.
  if (!StageBattle::slots.start) {
    Log::e("gate fight: no battle to hand the fight to");
    return;
  }
  StageBattle::slots.start(posInfo, gate, mode, StageBattle::kPveWar);
}

void GateSlectView::ReturnBackFromBattle() {
  GateSlectController* c = GetController();
  // The flag is used up by the first call, so a second one changes nothing.
  if (!c || !c->isBack) return;
  isGuider = StageGuide::OverlayExists();
  c->isBack = false;
  const int32_t now = ProgressValue();
  maxGateId = now;
  // Gates won in a row during the battle are taken from two places and added up. The counter is
  // set to 0 so that the next return does not count them again.
  int32_t chained = StageBattle::addGateId;
  StageBattle::addGateId = 0;
  if (StageBattle::slots.takeChainedGates) chained += StageBattle::slots.takeChainedGates();
  // At this point c->maxGateId still holds the progress from before the fight, while now is the
  // fresh value; updating the controller's field earlier would hide a newly won gate. With no
  // place returned, season and chapter stay as they were.
  const auto place =
      GateRoad::ReturnPlace(c->gatteId, chained, c->maxGateId, now, c->isElite, c->curSeason, c->ChapterId);
  if (!place) return;
  c->curSeason = place->season;
  c->ChapterId = place->chapter;
}

// --- pets ---

void GateSlectView::OnClickPetItem(const Ptr<PlaceInfo>& place) {
  // Asks the server about the gate first, since the pet may have left since the list was shown.
  // The reply sets season, chapter and mode before it opens the panel.
  if (!place) return;
  Ref<GateSlectView> self(this);
  ReqPet().QueryGateInfo(Callback<Ptr<PlaceInfo>>(this,
                                                  [self](Ptr<PlaceInfo> found) {
                                                    if (!self) return;
                                                    GateSlectController* c = self->GetController();
                                                    if (!c) return;
                                                    if (!found) {
                                                      MsgToastController::Show("该关卡灵宠已逃跑！");
                                                      // The pet has gone, so pet mode ends and the gates
                                                      // are drawn again without it.
                                                      c->isGetPetMode = false;
                                                      self->InitGateData();
                                                      return;
                                                    }
                                                    const auto row = ChapterHelper::GetSingleGateDefine(found->gateId);
                                                    if (!row) return;
                                                    // The names cross over here: the row's sectionId is
                                                    // the controller's chapter, and the row's chapterId
                                                    // is its season.
                                                    c->ChapterId = row->sectionId;
                                                    c->curSeason = row->chapterId;
                                                    // Must come before OnClickGate, which reads the mode
                                                    // for loot, enemies and stars' neighbours, and shows
                                                    // the pet group in normal mode alone.
                                                    c->isElite = false;
                                                    c->isGetPetMode = true;
                                                    c->petId = found->petId;
                                                    c->petGateId = found->gateId;
                                                    self->OnClickGate(int32_t(c->gateDefineData.size()), found->gateId,
                                                                      true,
                                                                      ChapterHelper::FindNormalGateStar(found->gateId));
                                                    // Pet mode goes off again, but petId and
                                                    // battleGateId keep the values set above, so the
                                                    // fight still goes to the found gate with its pet.
                                                    c->isGetPetMode = false;
                                                  }),
                         place->gateId);
}

void GateSlectView::OnClickPetItemHead() {
  GateSlectController* c = GetController();
  if (!c) return;
  c->isGetPetMode = true;
  // The pet's gate is the one last entered or set by GuiderCallBack. The 3 below lights all three
  // stars without looking up the player's record.
  c->petGateId = c->gatteId;
  OnClickGate(0, c->gatteId, true, 3);
}

// --- guide hooks ---

void GateSlectView::Guider() {
  // The radar's lesson opens this screen on the found pet; its next steps press the pet's head and fight.
  if (StageGuide::IsStep(kPetGuideBig, kPetHeadSmall) || StageGuide::IsStep(kPetGuideBig, kPetGuideSmall))
    StageGuide::Register("gateView", this);
  // The win saves nothing before the box is tapped, so a login in the middle of the box lesson resumes gate 4's
  // lesson at its fight's first row, which only that fight shows. With gate 4 won, the lesson goes on here, at the
  // box.
  if (StageGuide::BigStep() == kGateFourWonBig && !StageGuide::IsStep(kGateFourWonBig, kGateFourWonSmall) &&
      ChapterHelper::FindNormalGateStar(kGateFour) >= 1)
    StageGuide::Resume(kBoxLessonBig, kBoxLessonSmall);
  // Worked out after the Resume above, so a lesson just moved to the box counts as well.
  const bool boxLesson =
      StageGuide::IsStep(kGateFourWonBig, kGateFourWonSmall) || StageGuide::BigStep() == kBoxLessonBig;
  // Past big step 9 this screen opens the guide for the box lesson alone; the pet lesson needs no
  // more than the registration above.
  if (StageGuide::BigStep() > 9 && !boxLesson) return;
  isGuider = StageGuide::Open();
  if (isGuider) {
    StageGuide::Register("gateView", this);
    detailPanel->SetActive(false);
  }
}

void GateSlectView::GuiderCallBack(int32_t gateId) {
  // Set before the panel opens, because OnClickPetItemHead takes its gate from this field.
  if (GateSlectController* c = GetController()) c->gatteId = gateId;
  OnClickGate(0, gateId, true, ChapterHelper::FindNormalGateStar(gateId));
}
