/*
 * Fills the two guard tabs of a mine's detail screen from server replies. Both tabs take the
 * chosen mine from LeagueMineInfoMgr instead of an argument, so it must be selected before they
 * are initialised; without one they request nothing. The army tab asks for configured guards or
 * for league members, depending on who holds the mine, and clones one template cell per entry. The
 * beast tab makes its 3D stage once in Awake; each reply then fills the labels, rebinds the skill
 * tips and starts a coroutine that puts the model on that stage.
 */
#include "league/mines/LeagueMineGuard.h"

#include <functional>

#include "api/ReqLeagueMine.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/rules/FashionModels.h"
#include "items/rules/PetRoleData.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/mines/LeagueMineInfoMgr.h"
#include "model/HeroRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "resources/AssetLoading.h"
#include "social/OtherPlayerInfo.h"
#include "ui/RemoteTexture.h"
#include "ui/StageViews.h"
#include "ui/UIManager.h"

// ---- one guard --------------------------------------------------------------------------------------------------

void LeagueDefendItem::Awake() { headBtn->OnClick({this, &LeagueDefendItem::onClickItem}); }

// Both init overloads end here. The stored id is what onClickItem later reads, and it opens a card
// only for ids above zero.
void LeagueDefendItem::Fill(int64_t id, int32_t headIcon, int32_t level, const std::string& name) {
  headIconTexture->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(headIcon));
  levelLabel->SetText("Lv." + std::to_string(level));
  nameLabel->SetText(name);
  playerId = id;
}

// Only the id is taken from the army entry; head, level and name come from the first configured
// row with the same playerId. Without such a row the cell keeps its template texts, with the id
// already stored.
void LeagueDefendItem::init(const LeagueArmy& army) {
  playerId = army.playerId;
  for (const Ptr<LeagueDefaultArmy>& r : XmlSysConfig::LeagueDefaultArmys())
    if (r && r->playerId == army.playerId) {
      Fill(army.playerId, r->headIcon, r->level, r->name);
      return;
    }
}

void LeagueDefendItem::init(const LeagueDefendInfor& info) {
  Fill(info.playerId, info.headIcon, info.level, info.name);
}

void LeagueDefendItem::onClickItem() {
  if (playerId > 0) OtherPlayerInfoController::Get().ShowOtherPlayerInfo(playerId);
}

// ---- the army tab -----------------------------------------------------------------------------------------------

void LeagueMineGuardArmyView::SortByLevel(std::vector<Ptr<LeagueDefendInfor>>& list) {
  // A null entry counts as level 0. Levels 30, 45, 30 become 45, 30, 30, and the two 30s keep
  // their order because the sort is stable.
  StableSort(list, [](const Ptr<LeagueDefendInfor>& a, const Ptr<LeagueDefendInfor>& b) {
    return (a ? a->level : 0) > (b ? b->level : 0);
  });
}

void LeagueMineGuardArmyView::init(const Ptr<LeagueMineConf>&) {
  // The cell placed in the scene is only the pattern that Build clones, so it is hidden before
  // anything else, even when no mine is selected.
  item->SetActive(false);
  const Ptr<LeagueMine>& m = LeagueMineInfoMgr::leagueMineInfoMgr().LeagueMine_;
  if (!m) return;
  // A leagueId below 1 means no league holds the mine, so there are no members to list and the
  // configured guards are requested.
  if (m->leagueId < 1)
    ReqLeagueMine().QueryLeagueMineDefaultArmy({this, &LeagueMineGuardArmyView::OnDefaultArmy}, m->mineId);
  else
    ReqLeagueMine().QueryLeagueMineInfoArmy({this, &LeagueMineGuardArmyView::OnArmy}, m->mineId);
}

void LeagueMineGuardArmyView::OnDefaultArmy(std::vector<Ptr<LeagueArmy>> list) {
  Build(list);
  countLabel->SetText("军团人员数量: " + std::to_string(list.size()));
}

void LeagueMineGuardArmyView::OnArmy(std::vector<Ptr<LeagueDefendInfor>> list) {
  countLabel->SetText("军团人员数量: " + std::to_string(list.size()));
  // Build keeps the order it is given, so the sort has to come first.
  SortByLevel(list);
  Build(list);
}

// Serves both replies: the Row type picks the LeagueDefendItem::init overload, one looking the
// guard up in the configuration, the other using the reply's own data. It clears the cells of an
// earlier reply, so it can run again whenever the tab is opened.
template <class Row>
void LeagueMineGuardArmyView::Build(const std::vector<Ptr<Row>>& list) {
  // Walks a copy, because DestroyImmediate changes the grid's own child list during the loop. The
  // template is spared, since the new rows are cloned from it.
  for (const auto& c : std::vector(grid->children()))
    if (c.get() != item.get()) DestroyImmediate(c.get());
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    Ref<Node> row = Node::Instantiate(*item, grid.get());
    if (!row) continue;
    row->name = "guard" + std::to_string(i + 1);
    if (auto* cell = row->GetComponent<LeagueDefendItem>()) cell->init(*list[i]);
    // The template is inactive, so its clone has to be switched on.
    row->SetActive(true);
  }
  // Laid out once, after the old cells are gone and all new ones exist; the scroll returns to its
  // start after that.
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  if (auto* scroll = scrollview->GetComponentInChildren<ScrollView>(true)) scroll->ResetPosition();
}

// ---- the guardian beast's tab -----------------------------------------------------------------------------------

namespace {
// The x part is added to the held picture's x, while y and z are used as they stand.
constexpr float kTipX = -175, kTipY = -60, kTipZ = 100;

Ptr<SkillConst> GuardSkillConst(int32_t id) {
  for (const Ptr<SkillConst>& s : XmlSysConfig::SkillList())
    if (s && s->id == id) return s;
  return {};
}

// Draws on the child named "pic" if there is one, otherwise on the node itself.
void GuardSkillIcon(Node* n, int32_t skillId) {
  if (!n) return;
  if (Node* pic = n->Find("pic")) n = pic;
  n->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetSkillIconByItemId(skillId));
}
}  // namespace

// Puts the numbers of the skill's level row into the placeholders of its effect text. With the
// effect "+{0}%, {1}" and the row "15,3" the result is "+15%, 3". A placeholder without a matching
// number stays as written.
std::string MineMonsterSkillItem::ShowEffectStr() const {
  if (!skillConst || !monsterSkillInfo) return "无数据";
  // Level rows are looked up from level 1 on, so a level of 0 reads the row of level 1.
  const std::string* text = XmlSysConfig::SkillLevelList().Find(
      SingleSkillLevel::GetKey(skillConst->id, std::max(monsterSkillInfo->level, 1)));
  if (!text) return "无数据";
  const std::vector<std::string> parts = Text::Split(*text, ',');
  if (parts.empty()) return "无数据";
  std::string out = skillConst->effect;
  for (size_t i = 0; i < parts.size(); ++i) out = Text::Replace(out, "{" + std::to_string(i) + "}", parts[i]);
  return out;
}

void MineMonsterSkillItem::initSkillInfo(const Ptr<MonsterSkillInfo>& info, float x) {
  if (!info) return;
  const Ptr<SkillConst> sc = GuardSkillConst(info->skillId);
  if (!sc) return;
  // Both members must be set before ShowEffectStr runs below, as it reads the skill and its level
  // from them.
  monsterSkillInfo = info;
  skillConst = sc;
  GuardSkillIcon(skillIcon.get(), info->skillId);
  skillName->SetText(sc->name + "  Lv." + std::to_string(info->level));
  skillIntroduce->SetText(sc->info);
  skillDetailIntroduce->SetText(ShowEffectStr());
  // The tip follows the picture only sideways: a picture at x 40 puts it at x -135.
  node().SetLocalPosition({x + kTipX, kTipY, kTipZ});
}

void LeagueMineGuardMonsterView::Awake() {
  skillIntroduceItem->node().SetActive(false);
  goToUpgradeMonsterBtn->OnClick({this, [] { UIManager::NextMoudle(MakePtr<LeagueMonsterShowController>()); }});
  std::string error;
  // The stage is created without a parent, so it does not go away with this view and OnDestroy has
  // to remove it. If it can't be made, modelPosition_ stays empty and LoadModel stops early, while
  // the texts and icons still fill.
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    modelPosition_ = Ref<Node>(stage->FindDeep("modelPos"));
    monsterCamera_ = StageViews::DrawInto(view->GetComponent<SceneView>(), stage.get(), "guardCamera");
  } else {
    GLog::LogWarning("league mines: no guard stage " + error);
  }
}

void LeagueMineGuardMonsterView::OnDestroy() {
  if (stage_) Destroy(stage_);
}

void LeagueMineGuardMonsterView::initMonsterData() {
  const Ptr<LeagueMine>& m = LeagueMineInfoMgr::leagueMineInfoMgr().LeagueMine_;
  if (!m) return;
  const Ptr<UserData> user = UserInstance::UserData();
  // Only members of the holding league get the way to the beast screen.
  goToUpgradeMonsterBtn->node().SetActive(user && m->leagueId == user->leagueId);
  ReqLeagueMine().QueryLeagueMonster({this, &LeagueMineGuardMonsterView::OnBeast}, m->leagueId);
}

void LeagueMineGuardMonsterView::OnBeast(Ptr<LeagueMonster> beast, std::vector<Ptr<LeagueMonsterEquip>> equips) {
  if (!beast) return;
  leagueMonster = beast;
  leagueMonsterEquips = std::move(equips);
  const Ptr<LeagueMonsterConfig> conf = XmlSysConfig::FindLeagueMonsterById(beast->monsterId);
  monsterName->SetText(beast->name);
  // Without a configuration row there is neither an element sprite nor a model; everything else
  // comes from the reply.
  if (conf) monsterType->SetSprite("element_" + std::to_string(conf->type));
  monsterLevel->SetText(std::to_string(beast->level));
  monsterFighting->SetText(std::to_string(beast->fighting));
  monsterPowerInfo->SetText("神兽将会抵御矿战争夺的第一关卡");
  // A skill that the beast's list doesn't hold reads as level 0 and is shown as "Lv.0".
  const auto levelOf = [&](int32_t id) {
    for (const Ptr<MonsterSkillInfo>& s : beast->monsterSkillInfos)
      if (s && s->skillId == id) return s->level;
    return 0;
  };
  GuardSkillIcon(&propertySkill->node(), beast->skillId);
  GuardSkillIcon(&buffSkill->node(), beast->buffId);
  propertyLv->SetText("Lv." + std::to_string(levelOf(beast->skillId)));
  buffLv->SetText("Lv." + std::to_string(levelOf(beast->buffId)));
  // This runs for each reply, so the old handlers are dropped first; otherwise one press would
  // also call those bound to an earlier beast's skill ids.
  propertySkill->onPress.Clear();
  buffSkill->onPress.Clear();
  propertySkill->onPress.Add(
      {this, [this, id = beast->skillId](bool p) { onPressSkillItem(id, propertySkill->node(), p); }});
  buffSkill->onPress.Add({this, [this, id = beast->buffId](bool p) { onPressSkillItem(id, buffSkill->node(), p); }});
  const PlayerRoleAttr a = beast->attr ? *beast->attr : PlayerRoleAttr{};
  // The order is fixed by the scene: entry 0 goes to guardAttr1, entry 7 to guardAttr8.
  const std::string values[] = {GameTool::DisplayValue(a.attack),
                                GameTool::DisplayValue(a.defence),
                                GameTool::DisplayValue(a.speed),
                                GameTool::DisplayValue(a.maxhp),
                                std::to_string(a.hit),
                                std::to_string(a.hitRes),
                                std::to_string(a.crit),
                                std::to_string(a.critRes)};
  for (size_t i = 0; i < std::size(values); ++i)
    if (Node* n = attrs->FindDeep("guardAttr" + std::to_string(i + 1)))
      if (auto* l = n->GetComponent<Label>()) l->SetText(values[i]);
  // Slots count from 0, unlike the attributes: equipment k goes to guardSlot k. The first missing
  // slot or null entry ends the filling.
  for (size_t k = 0; k < leagueMonsterEquips.size(); ++k) {
    Node* slot = slots->FindDeep("guardSlot" + std::to_string(k));
    if (!slot || !leagueMonsterEquips[k]) break;
    const BeastRules::EquipFrame f = BeastRules::FrameOf(leagueMonsterEquips[k]->level);
    if (auto* s = slot->GetComponent<Sprite>()) s->SetSprite(f.frame);
    if (Node* bg = slot->Find("bg"))
      if (auto* s = bg->GetComponent<Sprite>()) s->SetSprite(f.bg);
    if (Node* icon = slot->Find("icon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
          GameTool::GetEquipIconByName("equip_common_" + std::to_string(leagueMonsterEquips[k]->type)));
    if (Node* l = slot->Find("Label"))
      if (auto* label = l->GetComponent<Label>()) label->SetText("Lv." + std::to_string(leagueMonsterEquips[k]->level));
  }
  if (conf) StartRoutine(LoadModel(Ref<LeagueMineGuardMonsterView>(this), conf->modelId));
}

void LeagueMineGuardMonsterView::onPressSkillItem(int32_t skillId, Node& picture, bool press) {
  // Releasing the picture hides the tip, and so does a press before any beast has arrived.
  if (!press || !leagueMonster) {
    skillIntroduceItem->node().SetActive(false);
    return;
  }
  for (const Ptr<MonsterSkillInfo>& s : leagueMonster->monsterSkillInfos)
    if (s && s->skillId == skillId) {
      skillIntroduceItem->initSkillInfo(s, picture.localPosition().x);
      break;
    }
  skillIntroduceItem->node().SetActive(true);
}

// Static and given a Ref, because the view can be destroyed while the model loads; the Ref is
// tested after the wait before any member is touched.
Routine LeagueMineGuardMonsterView::LoadModel(Ref<LeagueMineGuardMonsterView> self, int32_t modelId) {
  Ptr<LoadedAsset> model;
  co_await FashionModels::LoadModelOrFallback("M" + std::to_string(modelId), GameTool::KeepIn(model));
  if (!self || !self->modelPosition_) co_return;
  // Nothing waits between this clearing and the spawn, so when two loads overlap, the later one to
  // finish replaces the other's model instead of standing beside it.
  for (const auto& c : std::vector(self->modelPosition_->children())) DestroyImmediate(c.get());
  Ref<Node> copy = GameTool::Spawn(model, self->modelPosition_.get());
  if (!copy) co_return;
  copy->name = "M" + std::to_string(modelId);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, kModelYaw, 0});
  // The first pet row with this model sets the size, its x scale being used on all three axes; a
  // model without a row keeps scale 1.
  float scale = 1;
  for (const Ptr<PetConfig>& p : XmlSysConfig::PetConfig())
    if (p && p->modelId == modelId) {
      scale = PetRoleData(*p).petScale.x;
      break;
    }
  copy->SetLocalScale({scale, scale, scale});
  copy->SetActive(true);
  if (self->stage_) GameTool::HideEffects(*self->stage_);
  co_await EndOfFrame();
}
