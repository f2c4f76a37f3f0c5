/*
 * Fills the hero pop-up from the records its controller carries, and the plain attribute panel
 * from one hero record. InitView hooks up the buttons, picks the hero out of the controller's
 * list, fills the header and then opens the first tab. From there SetButtonSelectState is the hub:
 * it shows one panel and refills it, so a tab's content is built when it is opened. The
 * introduction, skills and relations tabs are built on the spot from configuration and player
 * records, while the rings and league tabs send a request and are filled by its reply. The tab
 * fillers rely on playerRole and roleConfig, which must be set before them. The bond, frame and
 * text rules stand apart as free functions that touch no widgets.
 */
#include "heroes/info/SingleRoleInfo.h"

#include <cmath>

#include "api/ReqLeagueMonster.h"
#include "api/ReqRoleRing.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "heroes/growth/SkillShow.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/rules/FightPower.h"
#include "heroes/rules/RoleLinks.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/show/RoleShow.h"
#include "heroes/widgets/HeadIconItem.h"
#include "heroes/widgets/RelationShipItem.h"
#include "heroes/widgets/RingAttribute.h"
#include "items/rules/ItemKinds.h"
#include "items/rules/ItemLinks.h"
#include "league/widgets/MagicalPowerItem.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {

// Bond ids up to and including this one accept members of any grade from 0 up; the grade threshold
// below applies to higher ids.
constexpr int32_t kBondAnyGradeLast = 1000;
constexpr int32_t kBondGradeAbove = 20;
// Indexed by skill cell, in step with the id and level arrays in InitSkillData, so
// SkillRules::kCells must not exceed the four entries here.
constexpr int skillOpenLv[] = {0, 10, 20, 30};
// These numbers are positions: the panel's place among panelList's children, and the button's
// place among those children of buttonList that carry a Button. Reordering the prefab means
// changing them too.
constexpr int kTabIntroduce = 0, kTabSkills = 1, kTabRings = 2, kTabRelations = 3, kTabLeague = 4;
constexpr int kRingRows = 4;

void SpriteOf(Node* n, const std::string& sprite) {
  if (auto* s = n ? n->GetComponent<Sprite>() : nullptr) s->SetSprite(sprite);
}

// A linear scan that returns null for an id without a row; InitSkillData relies on that null to
// leave a cell unfilled.
Ptr<SkillConst> Skill(int32_t id) {
  for (const auto& s : XmlSysConfig::SkillList())
    if (s && s->id == id) return s;
  return nullptr;
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

int RoleInfoRules::GetEquipFrameOrBgLv(const std::map<int, Ptr<RoleEquipConf>>& equipData, int type) {
  // A missing entry and a null row both count as level 0, so an empty slot still gets a valid
  // frame number.
  auto it = equipData.find(type);
  return RoleShowRules::EquipFrame(it != equipData.end() && it->second ? it->second->level : 0);
}

std::vector<int32_t> RoleInfoRules::Members(const RelationConf& rela) {
  std::vector<int32_t> out;
  for (int32_t id : {rela.role1, rela.role2, rela.role3, rela.role4})
    if (id != 0) out.push_back(id);
  return out;
}

// Fails on the first member that falls short. With a member of grade 20, bond 1000 passes but bond
// 1001 fails, since 20 is not above the threshold; at grade 21 both pass. A negative grade means
// the member is absent and fails any bond. A bond whose four ids are all zero has nobody to fail
// and counts as met.
bool RoleInfoRules::IsHaveRelation(const RelationConf& rela, const std::function<int32_t(int32_t)>& gradeOf) {
  for (int32_t id : Members(rela)) {
    const int32_t g = gradeOf(id);
    if (g < 0) return false;
    if (g <= kBondGradeAbove && rela.id > kBondAnyGradeLast) return false;
  }
  return true;
}

// The rate is a fraction: 0.15 is formatted as 15 before the percent sign. A type outside 1 to 4
// leaves the attribute name off the end and is not an error.
std::string RoleInfoRules::MagicalInfo(double rateAttribute, int32_t type) {
  static const std::map<int32_t, std::string> kPowerType = {{1, "攻击"}, {2, "防御"}, {3, "血量"}, {4, "速度"}};
  auto it = kPowerType.find(type);
  return "[2f2117]提升成员战斗中队伍上阵角色[f21126]" + Text::FormatDouble(rateAttribute * 100) + "%[2f2117]的" +
         (it != kPowerType.end() ? it->second : "");
}

// ---- view -------------------------------------------------------------------------------------------------------

Node* SingleRoleInfoView::Panel(int index) const {
  // The bounds check lets SetButtonSelectState loop over kTabs even when the prefab holds fewer
  // panels; the missing ones come back as null.
  if (!panelList || index < 0 || index >= static_cast<int>(panelList->children().size())) return nullptr;
  return panelList->children()[size_t(index)].get();
}

void SingleRoleInfoView::InitView() {
  // Hooked up before any of the checks below, so the window can still be closed when the hero
  // turns out to be missing.
  closeBtn->OnClick(BackHandler());
  if (buttonList) {
    // Counts buttons, not children, so that decorations in the list don't shift the tab numbers.
    // SetButtonSelectState must count the same way. The lambda takes its own copy of the number
    // because i moves on.
    int i = 0;
    for (const auto& child : buttonList->children())
      if (auto* b = child->GetComponent<Button>()) {
        const int index = i++;
        b->OnClick({this, [this, index] { SetButtonSelectState(index); }});
      }
  }
  if (sophisButton) sophisButton->OnClick({this, &SingleRoleInfoView::OnClickGoToSophButton});
  if (compoundBtn) compoundBtn->OnClick({this, &SingleRoleInfoView::OnClickCompoundButton});
  haveAttr.clear();
  for (int i = 1; i <= kRingRows; ++i) {
    Node* row = node().FindDeep("ring" + std::to_string(i));
    // A missing row is stored as null instead of being skipped, so that position i in haveAttr
    // still belongs to ring slot i.
    haveAttr.push_back(row ? &row->GetOrAddComponent<RefreshAttrubute>() : nullptr);
  }
  SingleRoleInfoController* c = GetController();
  if (!c) return;
  roleId = c->RoleId;
  palyerRoleList = c->palyerRoleList;
  if (!c->hasList) {
    MsgToastController::Show("当前队伍不存在");
    return;
  }
  for (const auto& r : palyerRoleList)
    if (r && r->roleId == roleId) {
      playerRole = r;
      break;
    }
  if (!playerRole) {
    MsgToastController::Show("没有找到当前角色");
    return;
  }
  // Must run before the first tab is opened: it loads roleConfig, without which InitIntroduceData
  // returns at once and leaves the tab unfilled.
  UpdateRoleProperty();
  SetButtonSelectState(kTabIntroduce);
}

// Needs playerRole to be set. The head and its tip are handled before the configuration lookup, so
// they work even for a hero without a configuration row; the remaining header fields do not change
// in that case.
void SingleRoleInfoView::UpdateRoleProperty() {
  if (auto* head = headInfo ? headInfo->GetComponent<HeadIconItem>() : nullptr)
    head->SetHeadIcon(playerRole->roleId, playerRole->rebirth);
  BindHeadTips();
  roleConfig = XmlSysConfig::GetRoleConfig(playerRole->roleId);
  if (!roleConfig) return;
  if (elementPanel) elementPanel->SetActive(false);
  if (strengthen) strengthen->SetActive(true);
  if (Node* level = strengthen ? strengthen->FindDeep("level") : nullptr)
    if (auto* l = level->GetComponent<Label>()) l->SetText(std::to_string(playerRole->strengthen));
  int element = 0;
  for (Label* l : {label_ground.get(), label_water.get(), label_fire.get(), label_wind.get()})
    if (l) l->SetColor(RoleItem::getElementColor(element++));
  RoleNameRebirthColor::SetBrightColor(*label_name, playerRole->rebirth, roleConfig->name);
  label_lv->SetText("Lv:" + std::to_string(playerRole->level) + "级");
  label_start->SetText(roleConfig->star);
  SingleRoleInfoController* c = GetController();
  // The normal case shows the figures stored in the hero's record, and a view without a controller
  // is treated the same way. A record without attributes shows the defaults of an empty
  // PlayerRoleAttr.
  if (!c || c->roleType == SingleRoleType::NORMAL) {
    const PlayerRoleAttr a = playerRole->attr ? *playerRole->attr : PlayerRoleAttr{};
    label_fight->SetText(GameTool::DisplayValue(a.fighting));
    label_attact->SetText(GameTool::DisplayValue(a.attack));
    label_hitTarget->SetText(GameTool::DisplayValue(a.hit));
    label_defend->SetText(GameTool::DisplayValue(a.defence));
    label_dodge->SetText(GameTool::DisplayValue(a.hitRes));
    label_speed->SetText(GameTool::DisplayValue(a.speed));
    label_critical->SetText(GameTool::DisplayValue(a.crit));
    label_blood->SetText(GameTool::DisplayValue(a.maxhp));
    label_avoidCrit->SetText(GameTool::DisplayValue(a.critRes));
    return;
  }
  // The other cases recalculate the figures with the bonds of the chosen line-up. The controller
  // cannot be null here, because the branch above has already returned for that. Power is printed
  // in full, while the rest go through DisplayValue.
  RoleFightInfo f;
  if (c->roleType == SingleRoleType::ATTACK)
    f = UserAttr::CalculatePlayerDefaultRoleRelation(*playerRole);
  else if (c->roleType == SingleRoleType::DEFENT)
    f = UserAttr::CalculatePlayerDefendRoleRelation(*playerRole);
  else
    f = UserAttr::CalculateOtherTeamRoleRelation(*playerRole, c->rIds);
  label_fight->SetText(std::to_string(f.fighting));
  label_attact->SetText(GameTool::DisplayValue(f.attack));
  label_hitTarget->SetText(GameTool::DisplayValue(f.hit));
  label_defend->SetText(GameTool::DisplayValue(f.defence));
  label_dodge->SetText(GameTool::DisplayValue(f.hitRes));
  label_speed->SetText(GameTool::DisplayValue(f.speed));
  label_critical->SetText(GameTool::DisplayValue(f.crit));
  label_blood->SetText(GameTool::DisplayValue(f.maxhp));
  label_avoidCrit->SetText(GameTool::DisplayValue(f.critRes));
}

// Holding the header's head shows the hero's tip beside it; letting go closes it. The head's own tap stays off, so
// the hold is the one touch it answers.
void SingleRoleInfoView::BindHeadTips() {
  if (!headInfo) return;
  if (auto* tap = headInfo->GetComponent<Button>()) tap->SetEnabled(false);
  EventListener& l = EventListener::Get(*headInfo);
  l.parameter = playerRole->roleId;
  // The parameter above is refreshed on each call, but the handler is added once per view; without
  // this flag, repeated header updates would stack up handlers.
  if (headTipsBound_) return;
  headTipsBound_ = true;
  l.onPress.Add({this, [](Node& n, bool down) { RoleTipsController::Get().Show(n, down); }});
}

// An index outside the tabs is harmless to the layout: no button turns green, all panels are
// hidden and nothing is loaded.
void SingleRoleInfoView::SetButtonSelectState(int index) {
  if (buttonList) {
    int i = 0;
    for (const auto& child : buttonList->children())
      if (auto* b = child->GetComponent<Button>()) {
        b->SetSprite(i == index ? "green-button-small" : "gold-button-small");
        ++i;
      }
  }
  for (int i = 0; i < kTabs; ++i)
    if (Node* p = Panel(i)) p->SetActive(i == index);
  // Placed after the switching, so the tabs still respond when InitView found no hero; their
  // panels just stay unfilled.
  if (!playerRole) return;
  switch (index) {
    case kTabIntroduce:
      InitIntroduceData();
      break;
    case kTabSkills:
      InitSkillData();
      break;
    case kTabRings:
      GetRoleSohpData();
      break;
    case kTabRelations:
      InitRelationShip();
      break;
    case kTabLeague:
      initLeagueMonster();
      break;
    default:
      break;
  }
}

// The slots take their icons by the same names as the detail screen's, so slots 3 and 4 show their own pieces.
void SingleRoleInfoView::InitIntroduceData() {
  if (!roleConfig) return;
  label_introduce->SetText(roleConfig->description);
  label_special->SetText(roleConfig->attribute);
  SingleRoleInfoController* c = GetController();
  const auto& extra = UserInstance::instance().playerExtra;
  // A named local, because equips below is a reference and needs something that lives as long as
  // it does when the player's extra data is absent.
  const std::vector<Ptr<RoleEquip>> empty;
  const std::vector<Ptr<RoleEquip>>& equips =
      c && c->isOtherPlayer ? c->roleEquipList : (extra ? extra->roleEquipList : empty);
  // Rebuilt from scratch on each visit, keyed by equipment type. Equipment without a configuration
  // row is left out, so the stored rows are never null and the level label below can read them
  // directly. If two pieces share a type, the later one wins.
  equipData.clear();
  for (const auto& e : equips)
    if (e && e->roleId == playerRole->roleId)
      if (auto row = XmlSysConfig::RoleEquip(e->type, e->level)) equipData[e->type] = row;
  if (!equipTransf) return;
  // Slot numbers start at 1 and double as equipment types: the first child of equipTransf shows
  // type 1.
  int s = 0;
  for (const auto& slot : equipTransf->children()) {
    ++s;
    const int f = RoleInfoRules::GetEquipFrameOrBgLv(equipData, s);
    SpriteOf(slot.get(), "headframe_0" + std::to_string(f));
    SpriteOf(slot->FindDeep("Sprite_bg"), "headframe_bg_0" + std::to_string(f));
    if (Node* icon = slot->FindDeep("Sprite_weapon"))
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
          GameTool::GetEquipIconByName(RoleShowRules::GetEquipIconName(s, *roleConfig)));
    // An empty slot gets an empty text, which clears whatever level the label held before.
    auto it = equipData.find(s);
    SetChildText(*slot, "Label", it != equipData.end() ? "Lv." + std::to_string(it->second->level) : "");
  }
}

// Each row is the skills tab's own skill row; a tap on a filled row shows the skill's tips.
void SingleRoleInfoView::InitSkillData() {
  if (!roleConfig || !grid_skill || !item_skill) return;
  // The old rows go first, since the tab refills on each visit and would otherwise grow by a full
  // set every time. The pattern row is hidden, which is why each copy is switched on explicitly.
  GameTool::DeleteGridChild(grid_skill.get());
  item_skill->SetActive(false);
  const int32_t skillIdList[] = {roleConfig->skill1, roleConfig->skill2, roleConfig->skill3, roleConfig->skill4};
  const int32_t skillLvList[] = {playerRole->skill1Level, playerRole->skill2Level, playerRole->skill3Level,
                                 playerRole->skill4Level};
  for (int i = 0; i < SkillRules::kCells; ++i) {
    Ref<Node> row = Node::Instantiate(*item_skill, grid_skill.get());
    row->SetActive(true);
    const Ptr<SkillConst> skill = Skill(skillIdList[i]);
    auto* info = row->GetComponent<SingleSkillInfo>();
    // A cell without a skill keeps its visible row as the pattern drew it, with no data and no tap
    // handler.
    if (!skill || !info) continue;
    info->Init(skill, skillLvList[i], skillOpenLv[i], *playerRole, i);
    if (auto* tap = row->GetComponent<Button>()) tap->OnClick({info, &SingleSkillInfo::OnClickSkillInfo});
  }
  if (auto* g = grid_skill->GetComponent<LayoutGroup>()) g->Reposition();
}

void SingleRoleInfoView::GetRoleSohpData() {
  // Judged by the player's own roster alone, whoever's hero is on show, because the button leads
  // to the player's own copy of that hero.
  const bool mine = UserInstance::instance().MyRole(roleId) != nullptr;
  if (sophisButton) sophisButton->node().SetActive(mine);
  SingleRoleInfoController* c = GetController();
  auto reply = Callback<std::vector<Ptr<RingPassiveSkill>>, std::vector<Ptr<RingPassiveSkill>>>(
      {this, [this](std::vector<Ptr<RingPassiveSkill>> have, std::vector<Ptr<RingPassiveSkill>> random) {
         GetArribute(have, random);
       }});
  // Both requests answer through the same callback, so GetArribute doesn't need to know which one
  // was sent.
  if (c && c->isOtherPlayer)
    ReqRoleRing().ViewOneRole(reply, c->PlayerId, roleId);
  else
    ReqRoleRing().View(reply, roleId);
}

// Ring row i shows held ring i (its attribute, or the lock or hole of a slot without one), judged at the owner's
// level; the candidates of the last refresh are not shown here.
void SingleRoleInfoView::GetArribute(const std::vector<Ptr<RingPassiveSkill>>& have,
                                     const std::vector<Ptr<RingPassiveSkill>>&) {
  SingleRoleInfoController* c = GetController();
  const auto user = UserInstance::UserData();
  int32_t level = user ? user->level : 0;
  // A level below 1 counts as not supplied by the opener; the viewer's own level is then used
  // instead.
  if (c && c->isOtherPlayer && c->otherPlayerLevel >= 1) level = c->otherPlayerLevel;
  for (size_t i = 0; i < haveAttr.size(); ++i) {
    RefreshAttrubute* row = haveAttr[i];
    if (!row) continue;
    // Rows beyond the reply, or with a null entry, are hidden; rings beyond the last row are
    // ignored.
    const bool held = i < have.size() && have[i];
    row->node().SetActive(held);
    if (held) row->Init(have[i], level);
  }
}

// Supplies the grades for IsHaveRelation. For another player the grade is the rebirth of the
// matching hero in the supplied list, and -1 when there is none, which makes the bond fail.
int32_t SingleRoleInfoView::GetItemRebirth(int32_t id) const {
  SingleRoleInfoController* c = GetController();
  if (!c || !c->isOtherPlayer) return UserInstance::instance().GetOnBattleRoleRebirth(id);
  for (const auto& r : palyerRoleList)
    if (r && r->roleId == id) return r->rebirth;
  return -1;
}

void SingleRoleInfoView::InitRelationShip() {
  if (!grid_relation || !item_relation || !roleConfig) return;
  GameTool::DeleteGridChild(grid_relation.get());
  item_relation->SetActive(false);
  // Split in two so that the bonds in effect are listed first; within each group the configured
  // order is kept.
  std::vector<Ptr<RelationConf>> on, off;
  for (const auto& rela : PlayerRoleInfo::ShowRoleConf(roleId)) {
    if (!rela) continue;
    (RoleInfoRules::IsHaveRelation(*rela, [this](int32_t id) { return GetItemRebirth(id); }) ? on : off)
        .push_back(rela);
  }
  CreateItem(on);
  CreateItem(off);
  // The layout has to be done once all rows exist, and the scroll position is reset after it so
  // that the list opens at its start.
  if (auto* g = grid_relation->GetComponent<LayoutGroup>()) g->Reposition();
  if (Node* view = grid_relation->parent())
    if (auto* scroll = view->GetComponent<ScrollView>()) scroll->ResetPosition();
}

// Each bond is the relations tab's own row: its name, its description and its members' heads, judged against the
// owner's heroes.
void SingleRoleInfoView::CreateItem(const std::vector<Ptr<RelationConf>>& list) {
  SingleRoleInfoController* c = GetController();
  const bool other = c && c->isOtherPlayer;
  for (const auto& rela : list) {
    Ref<Node> row = Node::Instantiate(*item_relation, grid_relation.get());
    row->name = "relation" + std::to_string(rela->id);
    // The row is filled while still hidden and shown afterwards.
    if (auto* item = row->GetComponent<RelationShipItem>()) item->Init(roleConfig, rela, other, palyerRoleList);
    row->SetActive(true);
  }
}

void SingleRoleInfoView::initLeagueMonster() {
  SingleRoleInfoController* c = GetController();
  const auto user = UserInstance::UserData();
  // An id below 1 means no league. The two panels are exact opposites for whole numbers, so one of
  // them shows at a time, and no request is sent without a league.
  const int64_t league = c && c->isOtherPlayer ? c->otherLeagueId : (user ? user->leagueId : 0);
  if (noJoninedLeague) noJoninedLeague->SetActive(league < 1);
  if (joinLeague) joinLeague->SetActive(league > 0);
  if (league < 1) return;
  ReqLeagueMonster().QueryLeagueMonsterMagical({this, [this](Ptr<LeagueMonster> m) { initMonsterInfos(m); }}, league);
}

void SingleRoleInfoView::initMonsterInfos(const Ptr<LeagueMonster>& monster) {
  // A null reply leaves the panel as it was.
  if (!monster) return;
  if (const auto conf = XmlSysConfig::FindLeagueMonsterById(monster->monsterId))
    if (monsterIcon)
      monsterIcon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetHeadIconByItemId(conf->modelId));
  magicalLv->SetText("Lv." + std::to_string(monster->level));
  // The description comes from the row matching both the beast's type and its level; if there is
  // none, the text keeps its earlier content.
  for (const auto& row : XmlSysConfig::LeagueMonsterMagicalConfigs())
    if (row && row->type == monster->type && row->level == monster->level) {
      magiclInfo->SetText(RoleInfoRules::MagicalInfo(row->rateAttribute, row->type));
      break;
    }
  // The beast's magic powers, one a row, in the order the reply lists them.
  for (size_t i = 0; i < monster->leagueMonsterRings.size(); ++i)
    if (Node* cell = joinLeague ? joinLeague->FindDeep("magical" + std::to_string(i + 1)) : nullptr)
      if (auto* item = cell->GetComponent<MagicalPowerItem>(); item && monster->leagueMonsterRings[i])
        item->init(*monster->leagueMonsterRings[i]);
}

void SingleRoleInfoView::OnClickGoToSophButton() {
  // The hooks are empty until another feature fills them, and calling an empty std::function
  // throws, hence the checks. The covering screens and this pop-up close before the roster opens.
  if (closeOtherScreens) closeOtherScreens();
  if (closeArenaScreens) closeArenaScreens();
  ClickBack();
  GotoHelper::OpenAtOnce(GotoHelper::kRole, RoleOpenDetail{roleId, true});
}

void SingleRoleInfoView::OnClickCompoundButton() {
  // The item id is worked out from the hero id: hero 4 gives 4 × 10 + 3000 = 3040.
  const int32_t card = roleId * 10 + 3000;
  const int32_t kind = Global::GetCombineTypeById(card);
  // A negative kind means the item cannot be combined. The message is shown and the method returns
  // before anything is opened or closed.
  if (kind < 0) {
    MsgToastController::Show("该道具无法合成!");
    return;
  }
  GotoHelper::OpenAtOnce(GotoHelper::kCompound,
                         ItemLinks::CompoundOpen{.type = kind, .itemId = card, .isDefalut = false});
  if (closeOtherScreens) closeOtherScreens();
}

// ---- plain rows ---------------------------------------------------------------------------------------------------

float SingleInfo::ExperienceFill(int32_t exp, int32_t levelMaxExp) {
  // The first check also prevents a division by zero. With a need of 200, 50 gives 0.25 and 300 is
  // capped at 1; 1 out of 5000 would be 0.0002 and is raised to kLeastFill, 0.001.
  if (exp <= 0 || levelMaxExp <= 0) return 0;
  const float fill = std::min(1.0f, static_cast<float>(exp) / static_cast<float>(levelMaxExp));
  return std::max(kLeastFill, fill);
}

void SingleInfo::initSingleInfo(const PlayerRole& role) {
  const PlayerRoleAttr a = role.attr ? *role.attr : PlayerRoleAttr{};
  label_attribute->SetText("");
  label_horoscope->SetText("");
  const Ptr<RoleConfig> conf = XmlSysConfig::FindRole(role.roleId);
  label_name->SetText(conf ? conf->name : "");
  label_strength->SetText("战力: " + std::to_string(a.fighting));
  // Shows the raw numbers, so it can read 300/200 while the bar beside it is capped at full.
  label_process->SetText(std::to_string(role.exp) + "/" + std::to_string(role.levelMaxExp));
  uipcocess_progess_bar->SetValue(ExperienceFill(role.exp, role.levelMaxExp));
  label_attact->SetText("攻击: " + std::to_string(a.attack));
  label_speed->SetText("速度: " + std::to_string(a.speed));
  label_blood_cnt->SetText("血量: " + std::to_string(a.maxhp));
  label_defend->SetText("防御: " + std::to_string(a.defence));
  label_hit_target->SetText("命中: " + std::to_string(a.hit));
  label_dodge->SetText("闪避: " + std::to_string(a.hitRes));
  label_strike->SetText("暴击: " + std::to_string(a.crit));
  label_avoid_strike->SetText("免暴: " + std::to_string(a.critRes));
  // Rebirth comes first, then level: rebirth 2 at level 35 reads "2转35".
  label_convert_lv->SetText(std::to_string(role.rebirth) + "转" + std::to_string(role.level));
}

// The panel is hidden, not destroyed, so initSingleInfo can fill the same labels again.
void SingleInfo::OnCloseSinglePanel() { single_info_panel->SetActive(false); }
