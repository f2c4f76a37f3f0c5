/*
 * Draws the skills tab of the beast screen and sends the player's choices and injections to the
 * server. The tab copies the beast's skills and kind from LeagueMonsterInfoMgr in its init, and
 * its rows, icons and panels read them back through the static instance, so that init has to run
 * before any of theirs. Presses travel from an icon to the tab as small text parameters, and the
 * tab then opens the tip, the choice panel or the level-up panel. Each successful reply is stored
 * in LeagueMonsterInfoMgr first and drawn afterwards.
 */
#include <algorithm>

#include "api/ReqLeagueMonster.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Layout.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/widgets/PropItem.h"
#include "league/beast/LeagueMonsterInfoMgr.h"
#include "league/beast/LeagueMonsterShow.h"
#include "league/beast/LeagueMonsterTabs.h"
#include "model/LeagueRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"

namespace {
// The type is also written into the text a choice row passes on click. Code that receives it
// compares with 0 only and treats every other value as a buff.
constexpr int32_t kSkillType = 0, kBuffType = -1;
// Where the detail tip stands against the icon or row it tells of: beside the chosen rows, under a pool icon.
constexpr float kRowTipX = -20, kRowTipLift = 33, kPoolTipLift = 16, kTipDepth = 150, kTipReachX = 60;
// The pool lies at the foot of the tab, so its tips show over the icons.
constexpr float kTipBelow = 118, kTipAbove = 70;

// The skill's picture: on the icon's own picture, or on the picture inside a button.
void SetIcon(Node* n, int32_t skillId) {
  // A null node is ignored. A button keeps its picture in a child called "pic", so that child
  // takes the texture when there is one.
  if (!n) return;
  if (Node* pic = n->Find("pic")) n = pic;
  n->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetSkillIconByItemId(skillId));
}

LeagueMonsterShowView* Screen() { return LeagueMonsterShowView::instance.get(); }

// Where a node stands in the skills tab's own space, which the detail tip is placed in.
Vec3 InTab(const Node& n) {
  // Without a tab instance the node's local position is the fallback, which is relative to its own
  // parent instead of the tab.
  LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get();
  return tab ? tab->node().InverseTransformPoint(n.position()) : n.localPosition();
}
}  // namespace

// ---- shared -----------------------------------------------------------------------------------------------------

Ptr<SkillConst> LeagueMonsterSkill::SkillConstOf(int32_t id) {
  // A linear search that skips null entries; an unknown id gives an empty pointer, which callers
  // have to check.
  for (const Ptr<SkillConst>& s : XmlSysConfig::SkillList())
    if (s && s->id == id) return s;
  return {};
}

// The table holds one comma-separated list of numbers per skill and level, and number i replaces
// "{i}" in the effect. With "10,3", an effect "{0} damage, {1} turns" becomes "10 damage, 3
// turns". Levels below 1 read the row of level 1.
std::string LeagueMonsterSkill::EffectText(const SkillConst& skill, int32_t level) {
  const std::string* text = XmlSysConfig::SkillLevelList().Find(SingleSkillLevel::GetKey(skill.id, std::max(level, 1)));
  if (!text) return "无数据";
  const std::vector<std::string> parts = Text::Split(*text, ',');
  // An empty text may still split into one empty part, which would otherwise put a blank in place
  // of "{0}".
  if (parts.empty() || (parts.size() == 1 && parts[0].empty())) return "无数据";
  std::string out = skill.effect;
  for (size_t i = 0; i < parts.size(); ++i) out = Text::Replace(out, "{" + std::to_string(i) + "}", parts[i]);
  return out;
}

// ---- the tab ----------------------------------------------------------------------------------------------------

void LeagueMonsterSkill::Awake() {
  configMask->OnClick({this, &LeagueMonsterSkill::onClickMask});
  // This node is only the pattern that choice rows are copied from, so it stays hidden itself.
  configSkillItem->SetActive(false);
}

Ptr<MonsterSkillInfo> LeagueMonsterSkill::InfoOf(int32_t id) const {
  for (const Ptr<MonsterSkillInfo>& s : monsterSkillInfos)
    if (s && s->skillId == id) return s;
  return {};
}

// Columns skill2 to skill5 of the kind are its skills and skill6 to skill9 its buffs. The list is
// empty while no kind row is loaded.
std::vector<int32_t> LeagueMonsterSkill::Offered(int32_t type) const {
  if (!leagueMonsterConfig) return {};
  const LeagueMonsterConfig& c = *leagueMonsterConfig;
  if (type == kSkillType) return {c.skill2, c.skill3, c.skill4, c.skill5};
  return {c.skill6, c.skill7, c.skill8, c.skill9};
}

// Also serves as the full redraw after a choice and when the level-up panel closes, so it puts
// every panel back to its starting state. The instance is set first, and the skill list and chosen
// ids next, because the items initialised further down look all of these up through the instance.
void LeagueMonsterSkill::init() {
  instance = Ref<LeagueMonsterSkill>(this);
  const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster();
  if (!m) return;
  monsterSkillInfos = m->monsterSkillInfos;
  leagueMonsterConfig = XmlSysConfig::FindLeagueMonsterById(m->monsterId);
  skillId = m->skillId;
  buffId = m->buffId;
  skillInfosPanel->SetActive(true);
  skillConfigPanel->SetActive(false);
  upgradeLevelPanel->node().SetActive(false);
  introducePanel->node().SetActive(false);
  propertyItem->init(m->skillId, kSkillType, true);
  buffItem->init(m->buffId, kBuffType, true);
  // One flag for the whole pool: owning a single skill item puts the red dot on every icon that is
  // drawn.
  const bool flag = BeastRules::BagCount(BeastRules::kSkillItem) > 0;
  const std::vector<int32_t> skills = Offered(kSkillType), buffs = Offered(kBuffType);
  // Skills come first and buffs after them, matching nodes pool1 to pool8. For example, index 5 is
  // the second buff, skill7, and goes to node pool6.
  std::vector<int32_t> all(skills);
  all.insert(all.end(), buffs.begin(), buffs.end());
  for (size_t i = 0; i < all.size(); ++i)
    if (Node* n = pool->FindDeep("pool" + std::to_string(i + 1)))
      if (auto* item = n->GetComponent<MonsterSkillItem>()) item->initSkillPool(all[i], flag);
}

void LeagueMonsterSkill::onClickShowConfigPanel(int32_t type) {
  configSkillIdList = Offered(type);
  // The loop walks a copy of the child list, since destroying a child changes the real one. The
  // rows go at once, so the layout below does not count old rows, and the pattern row is spared
  // because the new ones are copied from it.
  for (const auto& c : std::vector(grid->children()))
    if (c.get() != configSkillItem.get()) DestroyImmediate(c.get());
  for (int32_t id : configSkillIdList) {
    Ref<Node> row = Node::Instantiate(*configSkillItem, grid.get());
    if (!row) continue;
    row->name = "config" + std::to_string(id);
    row->SetActive(true);
    if (auto* item = row->GetComponent<MonsterSkillItem>()) item->init(id, type, false);
  }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  skillConfigPanel->SetActive(true);
}

// The text is "type,id" as built by a choice row: "0,12" asks for skill 12 and "-1,12" for buff
// 12. Text with fewer than two parts or without numbers sends nothing.
void LeagueMonsterSkill::onClickConfig(const std::string& text) {
  const std::vector<std::string> parts = Text::Split(text, ',');
  if (parts.size() < 2) return;
  const auto type = Text::ParseInt(parts[0]), id = Text::ParseInt(parts[1]);
  if (!type || !id) return;
  if (*type == kSkillType)
    ReqLeagueMonster().SetSkillId({this, &LeagueMonsterSkill::OnChosen}, *id);
  else
    ReqLeagueMonster().SetBuffId({this, &LeagueMonsterSkill::OnChosen}, *id);
}

// An empty reply changes nothing and leaves the choice panel open. Otherwise the new beast must be
// stored before init, which reads it from there.
void LeagueMonsterSkill::OnChosen(Ptr<LeagueMonster> monster) {
  if (!monster) return;
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  init();
  skillConfigPanel->SetActive(false);
}

void LeagueMonsterSkill::onClickMask() { skillConfigPanel->SetActive(false); }

// A release hides the tip and brings the 3D beast back without reading the parameter. A press
// splits it at the comma into the skill id and the position; the position uses a colon between x
// and y, so it stays in one part.
void LeagueMonsterSkill::onPressIcon(const std::string& parameter, bool press, bool isTop) {
  if (!press) {
    introducePanel->node().SetActive(false);
    if (LeagueMonsterShowView* v = Screen()) v->ShowMonster(true);
    return;
  }
  const std::vector<std::string> parts = Text::Split(parameter, ',');
  if (parts.size() < 2) return;
  const auto id = Text::ParseInt(parts[0]);
  if (!id) return;
  const Ptr<MonsterSkillInfo> info = InfoOf(*id);
  if (!info) return;
  // Switched on before it is filled, because initSkillInfo switches it off again when the skill
  // has no table row.
  introducePanel->node().SetActive(true);
  introducePanel->initSkillInfo(info, parts[1], isTop);
  if (LeagueMonsterShowView* v = Screen()) v->ShowMonster(false);
}

void LeagueMonsterSkill::initUpgradeMoudle(int32_t id) {
  skillInfosPanel->SetActive(false);
  introducePanel->node().SetActive(false);
  upgradeLevelPanel->node().SetActive(true);
  upgradeLevelPanel->init(id);
}

// ---- a skill's row or icon --------------------------------------------------------------------------------------

void MonsterSkillItem::Awake() {
  // The handler gets both the press and the release, which a plain click could not tell apart from
  // a hold.
  if (iconBtn) iconBtn->onPress.Add({this, &MonsterSkillItem::OnIconPress});
}

// Both lookups come before any change, so a skill that the beast or the table lacks leaves the row
// as it was.
void MonsterSkillItem::init(int32_t id, int32_t type, bool isOpenPanelBtn) {
  LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get();
  if (!tab) return;
  const Ptr<MonsterSkillInfo> info = tab->InfoOf(id);
  const Ptr<SkillConst> sc = info ? LeagueMonsterSkill::SkillConstOf(id) : Ptr<SkillConst>();
  if (!info || !sc) return;
  pool_ = false;
  skillId = id;
  monsterSkillInfo = info;
  skillConst = sc;
  SetIcon(&iconBtn->node(), id);
  nameLabel->SetText(sc->name);
  levelLabel->SetText("Lv." + std::to_string(info->level));
  effectLabel->SetText(LeagueMonsterSkill::EffectText(*sc, info->level));
  // The icon tells its row's height, where the detail tip shows above it.
  tmp = std::to_string(id) + "," + Text::FormatDouble(InTab(node()).y + kRowTipLift);
  // The two chosen rows are initialised again on each redraw; without clearing, click handlers
  // would pile up and one tap would run several times.
  skillConfigBtn->onClick.Clear();
  skillConfigBtn->SetText(isOpenPanelBtn ? "更换" : "选择");
  if (isOpenPanelBtn) {
    skillConfigBtn->node().SetActive(true);
    if (isSetSprite) isSetSprite->SetActive(false);
    skillConfigBtn->OnClick({this, [type] {
                               if (LeagueMonsterSkill* t = LeagueMonsterSkill::instance.get())
                                 t->onClickShowConfigPanel(type);
                             }});
    return;
  }
  // A chosen skill or buff shows its mark in place of the button, so it can't be chosen again.
  const bool chosen = id == tab->skillId || id == tab->buffId;
  if (isSetSprite) isSetSprite->SetActive(chosen);
  skillConfigBtn->node().SetActive(!chosen);
  const std::string text = std::to_string(type) + "," + std::to_string(id);
  skillConfigBtn->OnClick({this, [text] {
                             if (LeagueMonsterSkill* t = LeagueMonsterSkill::instance.get()) t->onClickConfig(text);
                           }});
}

void MonsterSkillItem::initSkillPool(int32_t id, bool isVisible) {
  LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get();
  if (!tab) return;
  const Ptr<MonsterSkillInfo> info = tab->InfoOf(id);
  if (!info) return;
  pool_ = true;
  monsterSkillInfo = info;
  skillConst = LeagueMonsterSkill::SkillConstOf(id);
  SetIcon(&iconBtn->node(), id);
  levelLabel->SetText("Lv." + std::to_string(info->level));
  if (isSetSprite) isSetSprite->SetActive(id == tab->skillId || id == tab->buffId);
  LeagueMonsterShowView::setRedPoint(&node(), isVisible);
  skillId = id;
  const Vec3 p = InTab(node());
  // The position is "x:y" in the tab's space, already lifted. An icon with id 12 at (40, -100)
  // gives x 40 and y -84 after the id.
  tmp = std::to_string(id) + "," + Text::FormatDouble(p.x) + ":" + Text::FormatDouble(p.y + kPoolTipLift);
}

// A row shows its tip on press and hides it on release. A pool icon waits for the release to tell
// a tap from a hold: let go at 0.15 s it opens the level-up panel, at 0.25 s it only closes the
// tip. An icon whose skillId is still 0 has not been filled and ignores presses.
void MonsterSkillItem::OnIconPress(bool down) {
  LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get();
  if (!tab || skillId == 0) return;
  if (!pool_) {
    tab->onPressIcon(tmp, down, true);
    return;
  }
  if (down) {
    isPress = true;
    times = 0;
    tipShown_ = false;
    return;
  }
  if (!isPress) return;
  isPress = false;
  if (times < fixTimes)
    tab->initUpgradeMoudle(skillId);
  else
    tab->onPressIcon(tmp, false, false);
  times = 0;
}

// Counts the hold time of a pool icon. tipShown_ makes the tip open once per hold instead of on
// every later frame.
void MonsterSkillItem::Update() {
  if (!isPress) return;
  times += Time::deltaTime();
  if (!tipShown_ && times >= fixTimes) {
    tipShown_ = true;
    if (LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get()) tab->onPressIcon(tmp, true, false);
  }
}

// ---- the detail tip ---------------------------------------------------------------------------------------------

void MonsterSkillInfoView::initSkillInfo(const Ptr<MonsterSkillInfo>& info, const std::string& position, bool isTop) {
  monsterSkillInfo = info;
  skillConst = info ? LeagueMonsterSkill::SkillConstOf(info->skillId) : Ptr<SkillConst>();
  if (!skillConst) {
    node().SetActive(false);
    return;
  }
  bg->SetFlip(isTop ? SpriteFlip::None : SpriteFlip::Vertical);
  SetIcon(icon.get(), info->skillId);
  nameLabel->SetText(skillConst->name + "  Lv." + std::to_string(info->level));
  infoLabel->SetText(skillConst->info);
  effectLabel->SetText(LeagueMonsterSkill::EffectText(*skillConst, info->level));
  // One part is a row's height and two are a pool icon's place. A row at y 50 sends 83, and the
  // tip stands at 153. A pool icon at x 90 has its tip held at x 60, so the tip stays within reach
  // of the middle.
  const std::vector<std::string> parts = Text::Split(position, ':');
  if (parts.size() == 1) {
    const float y = float(Text::ParseDouble(parts[0]).value_or(0));
    node().SetLocalPosition({kRowTipX, y + kTipAbove, kTipDepth});
  } else if (parts.size() >= 2) {
    const float x = float(Text::ParseDouble(parts[0]).value_or(0)), y = float(Text::ParseDouble(parts[1]).value_or(0));
    node().SetLocalPosition({std::clamp(x, -kTipReachX, kTipReachX), y + kTipBelow, kTipDepth});
  }
}

// ---- the level-up panel -----------------------------------------------------------------------------------------

void UpgradeMonsterSkillLevelView::Awake() {
  pourBtn->OnClick({this, &UpgradeMonsterSkillLevelView::Inject});
  closeBtn->OnClick({this, [] {
                       if (LeagueMonsterSkill* t = LeagueMonsterSkill::instance.get()) t->closeUpGradePanel();
                     }});
}

void UpgradeMonsterSkillLevelView::init(int32_t id) {
  LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get();
  skillId = id;
  monsterSkillInfo = tab ? tab->InfoOf(id) : Ptr<MonsterSkillInfo>();
  // The shared beast's entry wins over the tab's copy, which serves only when the shared state has
  // no such skill.
  if (const Ptr<LeagueMonster>& m = LeagueMonsterInfoMgr::instance().leagueMonster())
    for (const Ptr<MonsterSkillInfo>& s : m->monsterSkillInfos)
      if (s && s->skillId == id) monsterSkillInfo = s;
  skillConst = LeagueMonsterSkill::SkillConstOf(id);
  if (!monsterSkillInfo || !skillConst) return;
  SetIcon(icon.get(), id);
  nameLabel->SetText(skillConst->name);
  levelLabel->SetText("Lv." + std::to_string(monsterSkillInfo->level));
  // The cost row's key is a fixed prefix followed by the current level, so the cost is that of
  // leaving this level.
  const auto cost =
      BeastRules::CostOf(std::string(FuncMall::LEAGUE_MONSTER_SKILL_UP) + std::to_string(monsterSkillInfo->level));
  // A level without a cost row (the top) has nothing to inject: the button refuses rather than send the item of
  // the level drawn before.
  pourBtn->SetInteractable(bool(cost));
  ShowMaterial(bool(cost));
  if (!cost) {
    // Item id 0 is what makes Inject return early; the bar is drawn full.
    itemId = itemCount = 0;
    progressLabel->SetText("");
    progress->SetValue(1);
    return;
  }
  itemId = cost->itemId;
  itemCount = cost->count;
  if (auto* prop = material->GetComponent<PropItem>()) prop->InitTexture(itemId);
  if (auto* b = material->GetComponent<Button>()) {
    // init runs again after every injection, so the old handler has to go before the new item's is
    // added.
    b->onClick.Clear();
    b->OnClick({this, [item = itemId] { GoodsDetailsGotController::Get().ShowDetails(item); }});
  }
  progressLabel->SetText(std::to_string(monsterSkillInfo->exp) + "/" + std::to_string(itemCount));
  // The count is checked before dividing, and experience beyond it is held at a full bar: 30 of
  // 120 gives 0.25.
  progress->SetValue(itemCount > 0 ? std::clamp(float(monsterSkillInfo->exp) / float(itemCount), 0.f, 1.f) : 0.f);
  const int32_t owned = BeastRules::BagCount(itemId);
  ownLabel->SetText(std::to_string(owned));
  mask->SetActive(owned < 1);
  // The tab's red dot is set again here, so it goes out once an injection uses up the last item.
  if (LeagueMonsterShowView* v = Screen())
    if (Toggle* t = v->TabToggle(LeagueMonsterShowView::kSkills))
      LeagueMonsterShowView::setRedPoint(&t->node(), owned > 0);
}

// Without a cost the count of the level before would stay on show, no longer the bag's.
void UpgradeMonsterSkillLevelView::ShowMaterial(bool visible) {
  material->SetActive(visible);
  ownCaption->SetActive(visible);
  ownLabel->node().SetActive(visible);
  // Only hiding is done here; when the material is shown, init sets the mask from the bag count.
  if (!visible) mask->SetActive(false);
}

void UpgradeMonsterSkillLevelView::Inject() {
  if (itemId == 0) return;
  if (BeastRules::BagCount(itemId) < 1) {
    MsgToastController::Show("道具数量不足!");
    return;
  }
  // The id is copied now, so the count goes to the skill the dialog was opened for even if the
  // panel has since moved to another. The callback checks its reference because the panel may be
  // gone by the time a count is chosen.
  const int32_t id = skillId;
  BeastCount::Ask(itemId, [self = Ref<UpgradeMonsterSkillLevelView>(this), id](int32_t count) {
    if (self)
      ReqLeagueMonster().UpgradeMonsterSkill({self.get(), &UpgradeMonsterSkillLevelView::OnInjected}, id, count);
  });
}

// An empty reply leaves the panel and the count dialog as they are. On success the shared beast
// and the tab's copy are both renewed before init redraws the level, cost and bag count, and only
// then does the dialog close.
void UpgradeMonsterSkillLevelView::OnInjected(Ptr<LeagueMonster> monster) {
  if (!monster) return;
  LeagueMonsterInfoMgr::instance().setLeagueMonster(monster);
  if (LeagueMonsterSkill* tab = LeagueMonsterSkill::instance.get()) tab->monsterSkillInfos = monster->monsterSkillInfos;
  init(skillId);
  BeastCount::Close();
  MsgToastController::Show(BeastRules::kInjected);
}
