/*
 * Draws the beast's property tab and the equipment panel inside it, and sends the injections that
 * raise the beast or one equip. Both panels read their data from LeagueMonsterInfoMgr, and a call
 * with -1 shows attributes while any other value names the equip type to open. An injection runs
 * from a button through a bag check and the count dialog to the request. The reply is stored in
 * the manager first, and only then are the panels drawn again, because every redraw reads from
 * there.
 */
#include <algorithm>

#include "api/ReqLeagueMonster.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/widgets/PropItem.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "league/widgets/LeagueMonsterMaterial.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {
// The attribute list's labels, in the order the list shows them.
constexpr const char* kAttrLabels[] = {"attack", "defence", "speed", "maxhp", "hit", "hitRes", "crit", "critRes"};

// Gives a bar value from 0 to 1: 30 of 120 is 0.25, and 150 of 120 is held at 1. A zero or
// negative whole gives 0, which also avoids the division.
float Fill(int64_t part, int64_t whole) {
  if (whole <= 0) return 0;
  return std::clamp(float(part) / float(whole), 0.f, 1.f);
}

// The material icon: the item's picture, a tap opens where to get it.
void ShowMaterial(Node* cell, int32_t itemId) {
  if (!cell) return;
  if (auto* prop = cell->GetComponent<PropItem>()) prop->InitTexture(itemId);
  if (auto* b = cell->GetComponent<Button>()) {
    // This runs on every redraw with the same cell, so the old handler goes first. Otherwise one
    // tap would also open the items shown before.
    b->onClick.Clear();
    b->OnClick(Callback<>(cell, [itemId] { GoodsDetailsGotController::Get().ShowDetails(itemId); }));
  }
}
}  // namespace

// ---- the count dialog -------------------------------------------------------------------------------------------

void BeastCount::Ask(int32_t itemId, std::function<void(int32_t)> back) {
  LeagueMonsterMaterialController::Get().Show(itemId, std::move(back), true);
}

void BeastCount::Close() { LeagueMonsterMaterialController::Get().CloseView(); }

// Polled each frame by the beast screen and the shapes tab, which stop their cameras while the
// dialog is up.
bool BeastCount::Showing() { return bool(LeagueMonsterMaterial::Instance); }

// ---- the property tab -------------------------------------------------------------------------------------------

void LeagueMonsterProperty::Awake() {
  // The labels are looked up by node name at any depth. One that is not found stays empty, and
  // initBottomList passes over it.
  for (size_t i = 0; i < std::size(kAttrLabels); ++i)
    if (Node* n = bottomAttr->FindDeep(kAttrLabels[i])) attrLabels[i] = Ref<Label>(n->GetComponent<Label>());
  btnUp->OnClick({this, &LeagueMonsterProperty::onClickOpenExperience});
  upgradeBtn->OnClick({this, &LeagueMonsterProperty::Inject});
  tipsBtn->OnClick({this, [] {
                      if (LeagueMonsterShowView* v = LeagueMonsterShowView::instance.get()) v->viewTips();
                    }});
}

// A value of -1 shows the attributes; any other value is an equip type and opens the equipment
// panel. The texts and the material are drawn in both cases. Without a beast the tab stays as it
// was.
void LeagueMonsterProperty::init(int32_t t) {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  leagueMonsterMagicalConfs.clear();
  // Keeping just the rows of the beast's type lets initAttributeText search by level alone, so
  // this list has to be filled before that call.
  for (const Ptr<LeagueMonsterMagicalConf>& r : XmlSysConfig::LeagueMonsterMagicalConfigs())
    if (r && r->type == m->type) leagueMonsterMagicalConfs.push_back(r);
  equipmentType = t;
  const bool attributes = t == -1;
  topAttr->SetActive(attributes);
  bottomAttr->SetActive(attributes);
  // The injection panel starts closed on every init; initAttributeText below sets the button label
  // and the flag to match.
  experience->SetActive(false);
  equipment->SetActive(!attributes);
  if (!attributes)
    if (auto* e = equipment->GetComponent<LeagueMonsterEquipment>()) e->init(t);
  initAttributeText();
  initBottomList();
  initUpLevelMaterialIcon();
}

std::string LeagueMonsterProperty::BonusText(const LeagueMonsterMagicalConf& row) {
  return "[2f2117]（等级可提升力量加成）\n提升成员战斗中队伍上阵角色[f21126]" + BeastRules::Percent(row.rateAttribute) +
         "%[2f2117]的" + BeastRules::PowerName(row.type);
}

void LeagueMonsterProperty::initAttributeText() {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  element->SetSprite("element_" + std::to_string(m->type));
  levelLabel->SetText(std::to_string(m->level));
  fightingLabel->SetText(GameTool::DisplayValue(m->fighting));
  // The first row with the beast's level supplies the bonus text. The type was already settled
  // when init filled the list.
  for (const Ptr<LeagueMonsterMagicalConf>& r : leagueMonsterMagicalConfs)
    if (r->level == m->level) {
      bonusLabel->SetText(BonusText(*r));
      break;
    }
  progressLabel->SetText(std::to_string(m->exp) + "/" + std::to_string(m->levelMaxExp));
  progress->SetValue(Fill(m->exp, m->levelMaxExp));
  btnUpLabel->SetText("升级");
  // The flag tells what the next click on the button will do, not what is on screen: true means
  // the injection panel is closed and the click opens it.
  isExperienceOpen = true;
}

void LeagueMonsterProperty::initBottomList() {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  // A beast without attributes is drawn from a default record, so the labels do not keep the
  // figures of an earlier draw.
  const PlayerRoleAttr a = m->attr ? *m->attr : PlayerRoleAttr{};
  // The order has to match kAttrLabels, since label i takes value i. A new attribute needs an
  // entry in both lists, at the same position.
  const int64_t values[] = {a.attack, a.defence, a.speed, a.maxhp, a.hit, a.hitRes, a.crit, a.critRes};
  for (size_t i = 0; i < attrLabels.size(); ++i)
    if (attrLabels[i]) attrLabels[i]->SetText(GameTool::DisplayValue(values[i]));
}

void LeagueMonsterProperty::initUpLevelMaterialIcon() {
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  Ptr<LeagueMonsterLevel> row;
  // The search does not stop at a match, so the last row for the level is the one kept.
  for (const Ptr<LeagueMonsterLevel>& r : XmlSysConfig::LeagueMonsterLevelConfig())
    if (r && r->lv == m->level) row = r;
  // A level without a cost row has nothing to inject: the button refuses rather than send the last level's item.
  leagueMonsterLevel = row;
  upgradeBtn->SetInteractable(bool(row));
  // Nor does it show the item and count of the level before, which are no longer the bag's.
  materialItem->SetActive(bool(row));
  materialCount->node().SetActive(bool(row));
  // The caption sits beside the count under the same parent. Both the parent and the caption may
  // be absent.
  if (Node* caption = materialCount->node().parent() ? materialCount->node().parent()->Find("ownCaption") : nullptr)
    caption->SetActive(bool(row));
  // Everything after this block reads the row, so a level without one has to leave here, with mask
  // and red point switched off.
  if (!row) {
    materialMask->SetActive(false);
    LeagueMonsterShowView::setRedPoint(&btnUp->node(), false);
    GLog::Log("league beast: no level cost row for level " + std::to_string(m->level));
    return;
  }
  ShowMaterial(materialItem.get(), row->itemId);
  const int32_t owned = BeastRules::BagCount(row->itemId);
  materialCount->SetText(std::to_string(owned));
  // Mask and red point are opposites: with 0 owned the mask covers the icon and the point is off,
  // with 1 or more it is the other way round.
  materialMask->SetActive(owned < 1);
  LeagueMonsterShowView::setRedPoint(&btnUp->node(), owned > 0);
}

// Uses the cost row kept by the last initUpLevelMaterialIcon, but counts the bag again, as it may
// have changed since that draw.
void LeagueMonsterProperty::Inject() {
  if (!leagueMonsterLevel) return;
  const int32_t item = leagueMonsterLevel->itemId;
  if (BeastRules::BagCount(item) < 1) {
    MsgToastController::Show("道具数量不足!");
    return;
  }
  // The tab may be destroyed while the dialog is open, so the answer holds a Ref and sends nothing
  // once that is empty.
  BeastCount::Ask(item, [self = Ref<LeagueMonsterProperty>(this)](int32_t count) {
    if (self) ReqLeagueMonster().UpgradeMonsteLv({self.get(), &LeagueMonsterProperty::OnInjected}, count);
  });
}

// An empty reply changes nothing and leaves the dialog open.
void LeagueMonsterProperty::OnInjected(Ptr<LeagueMonster> monster) {
  if (!monster) return;
  BeastCount::Close();
  MsgToastController::Show(BeastRules::kInjected);
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  // These three read the manager, so they follow setLeagueMonster. initAttributeText also puts the
  // button back to its closed state, which is why the panel, label and flag are set after it.
  initAttributeText();
  initBottomList();
  initUpLevelMaterialIcon();
  // The injection panel stays open after an injection.
  experience->SetActive(true);
  bottomAttr->SetActive(false);
  btnUpLabel->SetText("收起");
  isExperienceOpen = false;
}

// After init the flag is true: the first click shows the injection panel, hides the attribute list
// and clears the flag, and the second click undoes all of it.
void LeagueMonsterProperty::onClickOpenExperience() {
  experience->SetActive(isExperienceOpen);
  bottomAttr->SetActive(!isExperienceOpen);
  btnUpLabel->SetText(isExperienceOpen ? "收起" : "升级");
  isExperienceOpen = !isExperienceOpen;
}

// ---- the equipment panel ----------------------------------------------------------------------------------------

std::string LeagueMonsterEquipment::EquipName(int32_t type) {
  switch (type) {
    case RoleEquipConf::TYPE_HELMET:
      return "头盔";
    case RoleEquipConf::TYPE_NECKLACE:
      return "项链";
    case RoleEquipConf::TYPE_BREAST_PLATE:
      return "胸甲";
    case RoleEquipConf::TYPE_CLAW_COVER:
      return "爪套";
    default:
      return {};
  }
}

// Each equip type has two attributes, and the strings beside them are the sprite names of their
// icons. A helmet, for example, gives hp and hitRes.
LeagueMonsterEquipment::Pair LeagueMonsterEquipment::AttributesOf(int32_t type, const RoleEquipConf& r) {
  switch (type) {
    case RoleEquipConf::TYPE_HELMET:
      return {r.hp, r.hitRes, "32003", "32006"};
    case RoleEquipConf::TYPE_NECKLACE:
      return {r.speed, r.hit, "32004", "32005"};
    case RoleEquipConf::TYPE_BREAST_PLATE:
      return {r.defence, r.critRes, "32002", "32008"};
    case RoleEquipConf::TYPE_CLAW_COVER:
      return {r.attack, r.crit, "32001", "32007"};
    default:
      return {};
  }
}

// Stops early when there is no equip of this type, no table row for its level, or no upgrade cost.
// The last two also disable the pour button.
void LeagueMonsterEquipment::init(int32_t t) {
  leagueMonsterEquip = LeagueMonsterInfoMgr::instance().equipOfType(t);
  equipTypeIndex = t;
  if (!leagueMonsterEquip) return;
  const BeastRules::EquipFrame f = BeastRules::FrameOf(leagueMonsterEquip->level);
  frame->SetSprite(f.frame);
  bg->SetSprite(f.bg);
  icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
      GameTool::GetEquipIconByName("equip_common_" + std::to_string(t)));
  nameLabel->SetText(EquipName(t));
  curEquip = XmlSysConfig::RoleEquip(t, leagueMonsterEquip->level);
  if (!curEquip) {
    pourBtn->SetInteractable(false);
    return;
  }
  nextEquip = XmlSysConfig::RoleEquip(t, curEquip->level + 1);
  // At the highest level there is no next row, so the current one stands in and both columns show
  // the same numbers.
  if (!nextEquip) nextEquip = curEquip;
  levelLabel->SetText("Lv." + std::to_string(curEquip->level));
  const Pair now = AttributesOf(t, *curEquip), next = AttributesOf(t, *nextEquip);
  leftIcon = now.firstIcon;
  rightIcon = now.secondIcon;
  for (Sprite* s : {curIcon1.get(), nextIcon1.get()}) s->SetSprite(leftIcon);
  for (Sprite* s : {curIcon2.get(), nextIcon2.get()}) s->SetSprite(rightIcon);
  cur1->SetText("+" + std::to_string(now.first));
  cur2->SetText("+" + std::to_string(now.second));
  next1->SetText("+" + std::to_string(next.first));
  next2->SetText("+" + std::to_string(next.second));
  const Ptr<Award> cost = curEquip->upgrade.empty() ? Ptr<Award>() : curEquip->upgrade.front();
  pourBtn->SetInteractable(bool(cost));
  // Cleared before the cost is checked, so neither a slot without a cost nor a repeated init keeps
  // an older handler that would inject the wrong item or ask twice.
  pourBtn->onClick.Clear();
  if (!cost) return;
  ShowMaterial(materialItem.get(), cost->itemId);
  const int32_t owned = BeastRules::BagCount(cost->itemId);
  ownLabel->SetText(std::to_string(owned));
  mask->SetActive(owned < 1);
  // The cost's num is used as the experience the level needs: exp 40 with num 100 fills 0.4 and
  // reads 40/100.
  progress->SetValue(Fill(leagueMonsterEquip->exp, cost->num));
  progressLabel->SetText(std::to_string(leagueMonsterEquip->exp) + "/" + std::to_string(cost->num));
  pourBtn->OnClick({this, [this, item = cost->itemId] { Inject(item); }});
}

void LeagueMonsterEquipment::Inject(int32_t itemId) {
  if (BeastRules::BagCount(itemId) < 1) {
    MsgToastController::Show("道具数量不足");
    return;
  }
  // Copied now because the panel may be opened for another type while the dialog is up; the
  // request still goes to the equip the player asked about.
  const int32_t type = equipTypeIndex;
  BeastCount::Ask(itemId, [self = Ref<LeagueMonsterEquipment>(this), type](int32_t count) {
    if (self) ReqLeagueMonster().UpgradeEquipLv({self.get(), &LeagueMonsterEquipment::OnInjected}, type, count);
  });
}

// Both records are needed. The manager gets them before the screen's slots and this panel are
// redrawn, since both draw from it.
void LeagueMonsterEquipment::OnInjected(Ptr<LeagueMonster> monster, Ptr<LeagueMonsterEquip> equip) {
  if (!monster || !equip) return;
  BeastCount::Close();
  MsgToastController::Show(BeastRules::kInjected);
  LeagueMonsterInfoMgr& mgr = LeagueMonsterInfoMgr::instance();
  mgr.setLeagueMonster(monster);
  mgr.updateSingleEquip(equip);
  if (LeagueMonsterShowView* v = LeagueMonsterShowView::instance.get()) v->initEquipment();
  init(equip->type);
}
