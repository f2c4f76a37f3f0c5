/*
 * Runs the skills tab: SkillShow feeds four cells from the hero's record, and a cell turns presses
 * on its plus button into level-up requests. A press only counts levels locally, in showLevel and
 * addLevel; after the release Update sends the sum as one request, and the answer or OnFailed
 * settles the cell on skillLevel again. The level-all button skips the counting and sends what
 * LevelsToAdd works out for a cell. An answer can arrive after the tab has moved to another hero,
 * so the hero of a request is compared with roleId.
 */
#include "heroes/growth/SkillShow.h"

#include <algorithm>

#include "api/ReqRole.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/rules/CostHelper.h"
#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "net/RemoteContext.h"
#include "ui/CommTips.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StaticModel.h"
#include "ui/UiHooks.h"

namespace {

// A node without that label is skipped, so a template may leave out any of the texts.
void Say(const Node& root, const char* name, const std::string& text) {
  if (auto* l = ChildWidget<Label>(root, name)) l->SetText(text);
}

Ptr<SkillConst> FindSkill(int32_t id) {
  for (const auto& s : XmlSysConfig::SkillList())
    if (s && s->id == id) return s;
  return nullptr;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text
// does not loop. The searched text must not be empty: it would match everywhere and, with an empty
// replacement, never end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// A failure of a skill request is shown as its policy always does, then the cell redraws what the server holds.
template <class Base>
class SkillFailContext : public Base {
 public:
  // The callback can run long after the request was made, so it must check for itself that its
  // target still exists, as the one built in Send does.
  explicit SkillFailContext(std::function<void()> failed) : failed_(std::move(failed)) {}
  void OnManagedFailed(const BizException& be) override {
    Base::OnManagedFailed(be);
    failed_();
  }
  void OnReadResponseFailed(const BizException& be) override {
    Base::OnReadResponseFailed(be);
    failed_();
  }
  void OnServeralTimeout(const std::shared_ptr<OutMessage>& m) override {
    Base::OnServeralTimeout(m);
    failed_();
  }
  void OnSendConnectionFailed(const std::shared_ptr<OutMessage>& m) override {
    Base::OnSendConnectionFailed(m);
    failed_();
  }

 private:
  std::function<void()> failed_;
};

}  // namespace

// ---- rules -----------------------------------------------------------------------------------------------------

bool SkillRules::CheckHasSkill(int32_t rebirth, int index) {
  switch (index) {
    case 0:
      return true;
    case 1:
      return rebirth > 1;
    case 2:
      return rebirth > 2;
    case 3:
      return rebirth > 4;
    default:
      return false;
  }
}

std::string SkillRules::ShowEffectStr(const SkillConst& sc, int32_t level) {
  // Rows are keyed by skill id times 1000 plus level: skill 12 at level 7 reads row 12007. Level 0
  // reads the row of level 1, so an unlearned skill shows its first effect. Levels must stay below
  // 1000, or the key runs into the next skill's rows.
  const int32_t key = sc.id * 1000 + std::max(level, 1);
  auto& rows = XmlSysConfig::SkillLevelList();
  const std::string* row = rows.Find(key);
  if (!row) return "无数据";
  return CommTipsView::FormatEffect(sc.effect, Text::Split(*row, ','));
}

std::string SkillRules::GetSkillDesc(const SkillConst& sc, int32_t level) {
  const int32_t key = sc.id * 1000 + std::max(level, 1);
  auto& rows = XmlSysConfig::SkillLevelList();
  const std::string* row = rows.Find(key);
  if (!row) return "";
  std::string text = sc.info + "。" + CommTipsView::FormatEffect(sc.effect, Text::Split(*row, ','));
  ReplaceAll(text, "\n", "。");
  // The colour tags go before the length is measured, so they do not count towards it and the cut
  // cannot split one of them.
  for (const char* tag : {"[-]", "[f763c6]", "[f21126]", "[7fc306]"}) ReplaceAll(text, tag, "");
  // Lengths are in UTF-16 units: up to 52 the text stays whole, from 53 on it becomes its first 50
  // units plus three dots, so the result is never longer than 53.
  if (Text::Utf16Length(text) < 53) return text;
  return Text::Utf16Cut(text, 50) + "...";
}

SkillRules::PressStep SkillRules::StepOfPress(int64_t gold, int32_t cost, int32_t shown, int32_t heroLevel) {
  // Gold is tested before the cap, so a hero who is short of gold and also at the cap gets the
  // gold message. The cap itself is inclusive: with hero level 10, a shown 9 may still go to 10, a
  // shown 10 may not.
  if (gold < cost) return PressStep::GoldShort;
  if (shown + 1 > heroLevel) return PressStep::AtCap;
  return PressStep::Add;
}

// Adds up prices from the current level until the sum reaches the gold or i passes the hero's
// level. At a flat price of 100 with gold 250, from 3 and hero level 10, the sum goes 100, 200,
// 300 while i goes 3, 4, 5; min(10, 5) - 3 gives 2 levels, which cost 200. The price at i pays for
// leaving level i, so the last one added is not part of the result. A negative price ends the
// count.
int32_t SkillRules::LevelsToAdd(int64_t gold, int32_t heroLevel, int32_t from, const Price& price) {
  int64_t sum = price(from);
  if (sum < 0) return 0;
  int32_t i = from;
  while (sum < gold && heroLevel >= i) {
    ++i;
    const int32_t next = price(i);
    if (next < 0) break;
    sum += next;
  }
  if (i - 1 <= from) return 0;
  return std::min(heroLevel, i) - from;
}

void ShowGoldShort(Component* host) {
  Ref<Component> keep(host);
  MessageController::Get().Show("", SkillRules::kGoldShort, "购买", "取消",
                                {host, [keep] { GotoHelper(keep.get()).Go(StaticModelController::kBuyGold); }}, {});
}

// ---- a cell ----------------------------------------------------------------------------------------------------

void SkillItem::Bind() {
  // Init runs again for every hero shown; without this guard the handlers would be added each time
  // and one press would count several times.
  if (bound_) return;
  bound_ = true;
  if (auto* icon = ChildWidget<Button>(node(), "spIcon")) icon->onPress.Add({this, &SkillItem::OnPress});
  if (auto* plus = ChildWidget<Button>(node(), "btnUpGrade"))
    plus->onPress.Add({this, &SkillItem::AddButtonPressEvent});
}

void SkillItem::OnDestroy() {
  if (auto* icon = ChildWidget<Button>(node(), "spIcon")) icon->onPress.Remove({this, &SkillItem::OnPress});
}

void SkillItem::Init(const PlayerRole& pr, const SkillInfo& si, bool ishave, int index) {
  skillConst = FindSkill(si.skillId);
  if (!skillConst) {
    Log::w("no skill definition " + std::to_string(si.skillId));
    return;
  }
  // Levels pressed for the hero shown before leave now, for that hero, before the cell takes the new one.
  if (roleId != pr.roleId) {
    FlushPending();
    // Ending the hold here lets showLevel take the new hero's level below, since it is left alone
    // while isPressing is set.
    ResetPressState();
  }
  roleId = pr.roleId;
  skillId = si.skillId;
  skillName = skillConst->name;
  skillIndex = index;
  skillLevel = si.level;
  skillCost = CostHelper::SkillCostByLevel(skillLevel);
  isHave = ishave;
  skillDes = skillConst->info;
  skillExplain = SkillRules::ShowEffectStr(*skillConst, skillLevel);
  hasSkill = SkillRules::CheckHasSkill(pr.rebirth, index);
  // A skill cannot rise above the level of its hero, so the hero's level is the cap for presses
  // and for FlushPending.
  maxLevel = pr.level;
  // skillLevel is the level from the record, showLevel the one counted up by presses. A redraw in
  // the middle of a hold must not throw that count away.
  if (!isPressing) showLevel = skillLevel;
  Bind();
  Say(node(), "lbName", skillName);
  UpdateItemView();
  if (auto* s = ChildWidget<Sprite>(node(), "sprite_upGrade")) s->SetSprite("plus sign2");
  UpdateDesPanel();
  // Read once here and kept, so UpSkillCallBack goes by the state of the guide at the last Init,
  // not at the time of the answer.
  isNewbeiGuider = GrowthSeams::InGuide();
}

void SkillItem::UpdateItemView() {
  // Owned and unlocked are both needed: otherwise the level, cost and plus button give way to the
  // lock. The icon is greyed for level 0 as well, though the plus button stays.
  const bool active = isHave && hasSkill;
  Say(node(), "lbLevel", "Lv " + std::to_string(skillLevel));
  Say(node(), "lbCost", GameTool::DisplayValueResource(skillCost));
  ShowChild(node(), "lbLevel", active);
  ShowChild(node(), "lbCost", active);
  ShowChild(node(), "costIcon", active);
  ShowChild(node(), "btnUpGrade", active);
  ShowChild(node(), "goLock", !active);
  if (Node* icon = node().FindDeep("iconPic")) {
    if (skillConst)
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetSkillIconByItemId(skillConst->id));
    if (auto* pic = icon->GetComponent<Picture>()) pic->SetGrey(skillLevel == 0 || !active);
  }
  if (auto* frame = ChildWidget<Sprite>(node(), "skillframe")) frame->SetSprite(active ? "Skill box" : "Skill box2");
}

void SkillItem::UpdateDesPanel() {
  if (Node* icon = node().FindDeep("showIcon"))
    if (skillConst)
      icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetSkillIconByItemId(skillConst->id));
  Say(node(), "showName", skillName + "   Lv " + std::to_string(skillLevel));
  Say(node(), "showDes", skillDes);
  Say(node(), "showExplain", skillExplain);
}

void SkillItem::OnPress(bool isTouch) {
  Node* panel = node().FindDeep("skillShowPanel");
  if (isTouch) {
    if (panel) panel->SetActive(true);
    if (Node* tips = node().FindDeep("tips")) shrink_.EasyTurnIn(*tips);
    return;
  }
  if (Node* tips = node().FindDeep("tips")) shrink_.EasyTurnOut(*tips);
  if (panel) panel->SetActive(false);
}

void SkillItem::AddButtonPressEvent(bool pressed) {
  auto* plus = ChildWidget<Sprite>(node(), "sprite_upGrade");
  if (pressed) {
    // A repeated pressed event during a hold must not restart the count.
    if (!isPressing) {
      showLevel = skillLevel;
      pressCounted = false;
    }
    isPressing = true;
    if (plus) plus->SetSprite("plus sign1");
  } else {
    // A tap released before any frame ran still adds the level a press adds on its first frame.
    const bool uncounted = isPressing && !pressCounted;
    // Cleared before AddOneLevel below, which calls this method again when it refuses a level. By
    // then isPressing is false, so the inner call finds nothing uncounted and the recursion ends.
    isPressing = false;
    nextTime = 0;
    if (plus) plus->SetSprite("plus sign2");
    if (uncounted) AddOneLevel();
  }
}

void SkillItem::ResetPressState() {
  isPressing = false;
  nextTime = 0;
}

// Counting and sending exclude each other: nothing leaves while the button is held, so a long hold
// ends up as one request instead of one per level.
void SkillItem::Update() {
  const float dt = Time::deltaTime();
  if (isPressing)
    CheckPress(dt);
  else
    CheckAndSendAddRequest(dt);
}

void SkillItem::CheckPress(float dt) {
  nextTime -= dt;
  // nextTime is 0 when a press begins, so the first frame with any elapsed time takes it below 0
  // and adds a level at once; later levels wait kRepeat.
  if (nextTime >= 0) return;
  nextTime = kRepeat;
  // Must be set before AddOneLevel. If the level is refused, AddOneLevel releases the button, and
  // a press still marked uncounted would try again and show the message twice.
  pressCounted = true;
  AddOneLevel();
}

void SkillItem::AddOneLevel() {
  skillCost = CostHelper::SkillCostByLevel(showLevel);
  const auto user = UserInstance::UserData();
  const int64_t gold = user ? user->gold : 0;
  switch (SkillRules::StepOfPress(gold, skillCost, showLevel, maxLevel)) {
    case SkillRules::PressStep::GoldShort:
      ShowGoldShort(this);
      // Ends the hold, so the message does not come back at every repeat while the finger stays
      // down. Levels counted earlier in the hold remain in addLevel and are sent by a later
      // Update.
      AddButtonPressEvent(false);
      return;
    case SkillRules::PressStep::AtCap:
      MsgToastController::Show(SkillRules::kCapToast);
      AddButtonPressEvent(false);
      return;
    case SkillRules::PressStep::Add:
      break;
  }
  showLevel += 1;
  addLevel += 1;
  Say(node(), "lbLevel", "Lv " + std::to_string(showLevel));
  Say(node(), "lbCost", GameTool::DisplayValueResource(skillCost));
}

void SkillItem::CheckAndSendAddRequest(float dt) {
  ptime -= dt;
  if (ptime > 0) return;
  ptime = kSendEvery;
  if (addLevel > 0) FlushPending();
}

// addLevel only tells that something waits; the amount comes from the levels. With skillLevel 5,
// showLevel 8 and maxLevel 10 it asks for 3. The roleId, skillId and levels must still be those of
// the hero pressed for, which is why Init calls this before it overwrites them.
void SkillItem::FlushPending() {
  if (addLevel <= 0) return;
  const int32_t levels = std::min(maxLevel, showLevel) - skillLevel;
  addLevel = 0;
  ShowChild(node(), "fxs", false);
  // UpSkillCallBack compares this with the hero shown when the answer comes.
  reqRoleId = roleId;
  if (levels > 0) Send(levels, true);
}

// Sends for the roleId and skillId the cell holds now. The lambda keeps its own copy of the hero,
// so a failure that arrives after a switch does not reset the cell of the next hero. Quiet picks
// the context: counted presses use SimpleContext, direct clicks and level-all use RemoteContext.
void SkillItem::Send(int32_t levels, bool quiet) {
  Ref<SkillItem> self(this);
  const int32_t forRole = roleId;
  auto failed = [self, forRole] {
    if (self && self->roleId == forRole) self->OnFailed();
  };
  ReqRole req;
  if (quiet)
    req.SetContext(MakePtr<SkillFailContext<SimpleContext>>(failed));
  else
    req.SetContext(MakePtr<SkillFailContext<RemoteContext>>(failed));
  req.UpSkillLevel({this, &SkillItem::UpSkillCallBack}, roleId, skillId, levels);
}

// The cell goes back to the level the server holds.
void SkillItem::OnFailed() {
  showLevel = skillLevel;
  // Presses still waiting are dropped too, or the next Update would try to send them.
  addLevel = 0;
  skillCost = CostHelper::SkillCostByLevel(skillLevel);
  UpdateItemView();
}

// Asks for one level directly, past the counting in showLevel and addLevel.
void SkillItem::OnClickUpGrade() {
  ShowChild(node(), "fxs", false);
  Send(1, false);
}

void SkillItem::UpSkillCallBack(Ptr<SkillInfo> skillInfo, int32_t) {
  ShowChild(node(), "fxs", true);
  // The timer of an earlier level-up is stopped first; otherwise it would hide the effect just
  // switched on before its time.
  fxTimer_.Stop();
  fxTimer_ = StartRoutine(HideFxLater(Ref<SkillItem>(this)));
  // An answer for a hero no longer shown must not write its level into this cell. During the guide
  // the comparison is skipped.
  if (!isNewbeiGuider && reqRoleId != roleId) return;
  if (!skillInfo || !skillConst) return;
  skillLevel = skillInfo->level;
  // During a hold the counted level stays on top of the new skillLevel, and FlushPending later
  // asks only for the difference.
  if (!isPressing) showLevel = skillLevel;
  skillCost = CostHelper::SkillCostByLevel(skillLevel);
  skillExplain = SkillRules::ShowEffectStr(*skillConst, skillLevel);
  UpdateItemView();
  UpdateDesPanel();
  if (RoleShowView* v = RoleShowView::Instance()) v->UpdateRedPointInfo();
  UiHooks::PlaySound("uiCommon/SkillLevelUp");
}

// Works through a Ref, not through this, because the cell can be destroyed during the wait; hence
// the test after it.
Routine SkillItem::HideFxLater(Ref<SkillItem> self) {
  co_await Seconds(kFxSeconds);
  if (self) ShowChild(self->node(), "fxs", false);
}

// ---- the tab ---------------------------------------------------------------------------------------------------

void SkillShow::Bind() {
  // Cell() finds only cells that already carry a SkillItem, so this has to run before InitSkill,
  // as Init makes sure.
  if (bound_) return;
  bound_ = true;
  for (int i = 0; i < SkillRules::kCells; ++i)
    if (Node* cell = node().FindDeep("skill" + std::to_string(i))) cell->GetOrAddComponent<SkillItem>();
  if (auto* b = ChildWidget<Button>(node(), "allSkillBtn")) b->OnClick({this, &SkillShow::OnClickLevelup});
}

// Null when the template has no such node or the node has no SkillItem; callers test for it.
SkillItem* SkillShow::Cell(int index) const {
  Node* cell = node().FindDeep("skill" + std::to_string(index));
  return cell ? cell->GetComponent<SkillItem>() : nullptr;
}

void SkillShow::Init(const Ptr<RoleConfig>& rc, bool isHave, bool) {
  Bind();
  playConfig = rc;
  mHave = isHave;
  ShowChild(node(), "allSkillBtn", mHave);
  if (!rc) return;
  pr = UserInstance::instance().MyRole(rc->id);
  if (!pr) {
    // A hero without a record gets an empty one that carries only its id, so InitSkill can fill
    // the cells without a special case. It belongs to this tab and is not added to the user's
    // heroes here.
    pr = MakePtr<PlayerRole>();
    pr->roleId = rc->id;
  }
  InitSkill();
}

void SkillShow::InitSkill() {
  skillItems.clear();
  if (!playConfig || !pr) return;
  // The two arrays run in parallel, and their position is also the cell index that CheckHasSkill
  // takes for the unlock rule.
  const int32_t ids[] = {playConfig->skill1, playConfig->skill2, playConfig->skill3, playConfig->skill4};
  const int32_t levels[] = {pr->skill1Level, pr->skill2Level, pr->skill3Level, pr->skill4Level};
  for (int i = 0; i < SkillRules::kCells; ++i) {
    SkillInfo info;
    info.skillId = ids[i];
    info.level = levels[i];
    SkillItem* item = Cell(i);
    // A missing cell is stored as null, so that positions in skillItems stay equal to cell
    // indexes.
    skillItems.push_back(item);
    if (item) item->Init(*pr, info, mHave, i);
  }
}

void SkillShow::UpgradeFirstSkill() {
  if (SkillItem* first = Cell(0)) first->OnClickUpGrade();
}

void SkillShow::OnClickLevelup() {
  UserConfig& config = UserInstance::instance().userConfig;
  if (GrowthSeams::InGuide() || config.hasFirstSkillAllUpLevel) {
    LevelupAll();
    return;
  }
  // Set when the question is shown, not when it is confirmed: after a cancel, the next click
  // levels up without asking.
  config.hasFirstSkillAllUpLevel = true;
  MessageController::Get().Show(
      "提示", "将消耗金币从第一个技能开始提升等级，直到提升至当前最高等级或金币不足时停止；是否继续升级？", "确认",
      "取消", {this, &SkillShow::LevelupAll}, {});
}

void SkillShow::LevelupAll() {
  if (!playConfig) return;
  const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(playConfig->id);
  if (!mine) return;
  // The record is fetched anew because pr may be the placeholder made in Init or hold older
  // levels.
  pr = mine;
  const auto user = UserInstance::UserData();
  const int64_t gold = user ? user->gold : 0;
  const std::array<int32_t, SkillRules::kCells> levels{mine->skill1Level, mine->skill2Level, mine->skill3Level,
                                                       mine->skill4Level};
  auto lacking = [gold](int32_t level) { return gold < CostHelper::SkillCostByLevel(level); };
  // Gives up only if none of the four next levels is affordable: if the gold covers just the
  // cheapest one, the method goes on.
  if (std::all_of(levels.begin(), levels.end(), lacking)) {
    ShowGoldShort(this);
    return;
  }
  if (std::all_of(levels.begin(), levels.end(), [&](int32_t l) { return l == mine->level; })) {
    MsgToastController::Show(SkillRules::kCapToast);
    return;
  }
  const int32_t ids[] = {playConfig->skill1, playConfig->skill2, playConfig->skill3, playConfig->skill4};
  for (int cell = 0; cell < SkillRules::kCells; ++cell)
    if (cell == 0 || levels[size_t(cell)] > 0) LevelUpSkill(cell, ids[cell], levels[size_t(cell)]);
}

void SkillShow::LevelUpSkill(int index, int32_t skillId, int32_t skillLevel) {
  SkillItem* item = Cell(index);
  if (!item || !pr) return;
  const auto user = UserInstance::UserData();
  const int32_t add =
      SkillRules::LevelsToAdd(user ? user->gold : 0, pr->level, skillLevel, CostHelper::SkillCostByLevel);
  if (add <= 0) return;
  // Send takes the skill id from the cell, so the count worked out for one skill must not go out
  // under another.
  if (item->skillId != skillId) {
    Log::w("skill cell " + std::to_string(index) + " shows another skill");
    return;
  }
  // Needed before Send, which does not set it: with the hero of an older request still in place,
  // UpSkillCallBack would ignore the answer.
  item->reqRoleId = pr->roleId;
  item->Send(add, false);
}

// ---- the info pop-up's row -------------------------------------------------------------------------------------

void SingleSkillInfo::Init(const Ptr<SkillConst>& skill, int32_t lv, int32_t, const PlayerRole& pr, int index) {
  // Stored even when null, so a click on a row without a skill opens no tips.
  skillConst = skill;
  level = lv;
  if (!skill) return;
  Say(node(), "label_name", skill->name);
  Node* icon = node().FindDeep("spIcon");
  if (icon) icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetSkillIconByItemId(skill->id));
  auto* pic = icon ? icon->GetComponent<Picture>() : nullptr;
  auto* desc = ChildWidget<Label>(node(), "label_desc");
  // The range test comes first because CheckHasSkill is false for any index outside 0 to 3: index
  // 4 would count as locked and read ColoDescStr past the three cells meant here. Such rows are
  // shown as open.
  if (index >= 1 && index <= 3 && !SkillRules::CheckHasSkill(pr.rebirth, index)) {
    if (pic) pic->SetGrey(true);
    if (desc) {
      desc->SetColor(Color{1, 1, 1, 1});
      desc->SetText(ColoDescStr[index]);
    }
    Say(node(), "label_lv", "");
    return;
  }
  if (pic) pic->SetGrey(false);
  if (desc) desc->SetText(GetSkillDesc(*skill, lv));
  Say(node(), "label_lv", "Lv" + std::to_string(lv));
}

void SingleSkillInfo::OnClickSkillInfo() {
  if (skillConst) CommTipsController::Get().ShowSkillTips(*skillConst, level);
}

// Takes the comma-separated values from the caller, where SkillRules::ShowEffectStr looks its row
// up by skill and level.
std::string SkillModel::FillEffect(const std::string& values) const {
  return CommTipsView::FormatEffect(effect, Text::Split(values, ','));
}

std::string UiModel::SkillConst::FillEffect(const std::string& values) const {
  return CommTipsView::FormatEffect(effect, Text::Split(values, ','));
}
