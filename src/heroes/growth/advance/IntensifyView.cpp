/*
 * Init looks up the player's own copy of the hero and then shows the tab as unopened, queries the
 * attribute rows, or asks for the free first level. A strengthen reply replaces tempPlayerRole and
 * queries again; the query reply fills roleStrengthenConfs, the labels and the state. setMaterial
 * picks the bead and the two item cells, and DoRefresh, which also listens for bag updates,
 * recounts them and sets isCanStrong and goldCost for PassGoldTest to read before a request goes
 * out. LevelUp runs beside this as a routine and waits for the queried rows.
 */
#include "heroes/growth/advance/IntensifyView.h"

#include <algorithm>

#include "api/ReqRoleStrengthen.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/growth/advance/TabParts.h"
#include "heroes/show/RoleModelShow.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StaticModel.h"
#include "ui/UiHooks.h"

namespace {

using StrengthenRules::OpenState;

// Attack, defence, speed and HP of a row on a list of four labels; a list with fewer labels is left alone.
void IvAttrs(const Node& root, const std::string& list, const RoleStrengthenConf& row) {
  Node* at = root.FindDeep(list);
  if (!at) return;
  Label* labels[4] = {};
  // All four labels are looked up before the first is written, so a list that lacks one is not
  // left half updated.
  for (int i = 0; i < 4; ++i) {
    labels[i] = TabParts::Find<Label>(*at, "v" + std::to_string(i));
    if (!labels[i]) return;
  }
  // The order must match the label names: v0 takes attack, v1 defence, v2 speed and v3 HP.
  const int64_t values[] = {row.attack, row.defend, row.speed, row.hp};
  for (int i = 0; i < 4; ++i) labels[i]->SetText(GameTool::DisplayValue(values[i]));
}

// Without user data the gold counts as 0, so any cost above 0 fails the gold test.
int64_t IvGold() {
  const auto user = UserInstance::UserData();
  return user ? user->gold : 0;
}

void IvWhereToGet(int32_t itemId) {
  if (GrowthSeams::showWhereToGet)
    GrowthSeams::showWhereToGet(itemId);
  else
    Log::w("no where-to-get pop-up for item " + std::to_string(itemId));
}

}  // namespace

// Init calls this each time a hero is shown; bound_ keeps the button handlers from being added
// again.
void IntensifyView::Bind() {
  if (bound_) return;
  bound_ = true;
  if (auto* b = TabParts::Find<Button>(node(), "strongButton")) b->OnClick({this, &IntensifyView::onClickStrong});
  if (auto* b = TabParts::Find<Button>(node(), "strongAllButton")) b->OnClick({this, &IntensifyView::onClickStrongAll});
  if (auto* b = TabParts::Find<Button>(node(), "gainPowerButton")) b->OnClick({this, &IntensifyView::onClickGainPower});
  if (Node* n = node().FindDeep("LevelUpPanel")) {
    auto& panel = n->GetOrAddComponent<RoleLevelUpPanel>();
    if (auto* close = TabParts::Find<Button>(*n, "levelUpClose"))
      close->OnClick({&panel, &RoleLevelUpPanel::OnClickClose});
  }
  if (Node* lingxi = node().FindDeep("lingxiIcon"))
    lingxi->GetOrAddComponent<RemoteTexture>().mainTextureLater(
        GameTool::GetTextureByItemId(ExchangeRules::ITEM_LIN_XI_ID));
  if (!listening_) {
    listening_ = true;
    GlobalManager::eventController().PushPackUpdateEvent.Add(this, &IntensifyView::DoRefresh);
  }
}

void IntensifyView::OnDestroy() {
  // Remove names the same object and method as the Add in Bind, so the event holds no handler to a
  // destroyed view.
  if (listening_) GlobalManager::eventController().PushPackUpdateEvent.Remove(this, &IntensifyView::DoRefresh);
  listening_ = false;
}

// UNOPENED and OPEN share UpLevelPanel, and UNOPENED and MAX share the tips; the attribute panel
// and both strengthen buttons belong to OPEN alone.
void IntensifyView::SetState(OpenState s) {
  state = s;
  const bool unopened = s == OpenState::UNOPENED, open = s == OpenState::OPEN, max = s == OpenState::MAX;
  TabParts::Show(node(), "AttrbutePanel", open);
  TabParts::Show(node(), "tips", !open);
  TabParts::Show(node(), "strongButton", open);
  TabParts::Show(node(), "strongAllButton", open);
  TabParts::Show(node(), "UpLevelPanel", !max);
  TabParts::Show(node(), "MaxPhasePanel", max);
  TabParts::Show(node(), "noOpen", unopened);
}

void IntensifyView::Init(const Ptr<RoleConfig>& roleConfig, bool, bool) {
  Bind();
  playConfig = roleConfig;
  // The rows of another hero never stand for this one.
  roleStrengthenConfs.clear();
  // Null when the player has no such hero. The methods that refresh or send requests test for this
  // and do nothing.
  tempPlayerRole = roleConfig ? UserInstance::instance().MyRole(roleConfig->id) : nullptr;
  if (!tempPlayerRole) return;
  // Runs before the level check, so a hero below the opening level still shows its material cells.
  setMaterial();
  if (tempPlayerRole->level < StrengthenRules::kOpenLevel) {
    SetState(OpenState::UNOPENED);
    return;
  }
  isCanStrong = true;
  if (tempPlayerRole->strengthen > 0) {
    Query();
    return;
  }
  SetState(OpenState::OPEN);
  // The reply goes through CallBackLevlUp like a paid one, but the rows were cleared above, so
  // unless rows have arrived since, it plays no sound and opens no result panel; it just queries.
  ReqRoleStrengthen().FreeStrengthenRole({this, &IntensifyView::CallBackLevlUp}, tempPlayerRole->roleId);
}

void IntensifyView::Query() {
  if (!tempPlayerRole) return;
  ReqRoleStrengthen().QueryStrengthenBaseInfo({this, &IntensifyView::initRoleAttributeInfo}, tempPlayerRole->roleId);
}

void IntensifyView::setMaterial() {
  if (!tempPlayerRole) return;
  // Kept in a field because DoRefresh counts this bead in the bag and checks whether it still fits
  // the level.
  beadId = StrengthenRules::BeadId(tempPlayerRole->element, tempPlayerRole->strengthen);
  const int32_t fragment = StrengthenRules::FragmentId(tempPlayerRole->starType);
  const struct {
    const char* cell;
    int32_t itemId;
  } cells[] = {{"starItem", fragment}, {"elementItem", beadId}};
  for (const auto& c : cells) {
    Node* cell = node().FindDeep(c.cell);
    if (!cell) continue;
    // An item the tables do not define (a hero without a bead's element) shows no cell.
    const auto item = c.itemId != 0 ? Global::GetItemBaseById(c.itemId) : nullptr;
    cell->SetActive(item != nullptr);
    if (!item) {
      Log::w("strengthen: no item " + std::to_string(c.itemId) + " for hero " + std::to_string(tempPlayerRole->roleId));
      continue;
    }
    if (auto* icon = cell->GetComponent<PropItem>()) {
      icon->InitTexture(c.itemId);
      icon->SetFrameBG(item);
    }
    if (auto* b = cell->GetComponent<Button>()) {
      // setMaterial runs again on the same cells for another hero or bead, so the former item's
      // handler is dropped first.
      b->onClick.Clear();
      b->parameter = c.itemId;
      // The handler runs after this loop has ended, so it captures a copy of the id and not the
      // loop's reference.
      const int32_t itemId = c.itemId;
      b->OnClick({this, [itemId] { IvWhereToGet(itemId); }});
    }
  }
  DoRefresh({});
}

void IntensifyView::DoRefresh(const std::vector<Ptr<Pack>>&) {
  if (!tempPlayerRole) return;
  // Once the level passes kAdvancedBeadAbove, a plain bead is out of date. setMaterial picks the
  // bead anew and ends by calling DoRefresh itself, hence the return. This relies on BeadId giving
  // an advanced bead or 0 above that level; otherwise the two would call each other without end.
  if (tempPlayerRole->strengthen > StrengthenRules::kAdvancedBeadAbove && beadId != 0 &&
      !StrengthenRules::IsAdvancedBead(beadId)) {
    setMaterial();
    return;
  }
  auto& user = UserInstance::instance();
  const int32_t fragments = user.GetCountInPack(StrengthenRules::FragmentId(tempPlayerRole->starType));
  const int32_t beads = beadId != 0 ? user.GetCountInPack(beadId) : 0;
  const auto cost = StrengthenRules::CostOf(tempPlayerRole->strengthen);
  // With no cost for this level, the labels, goldCost and isCanStrong keep their last values.
  if (!cost) return;
  TabParts::Say(node(), "starCount", std::to_string(fragments) + "/" + cost->fragmentsText);
  TabParts::Say(node(), "elementCount", std::to_string(beads) + "/" + cost->beadsText);
  TabParts::Say(node(), "lingxiCost", cost->lingxiText);
  // A cost without a gold amount leaves the former goldCost in force, and the label below shows
  // that one.
  if (cost->gold) goldCost = *cost->gold;
  TabParts::Say(node(), "strongCost", GameTool::DisplayValueResource(goldCost));
  // Gold is left out here because PassGoldTest compares it at the tap, with a message of its own.
  isCanStrong = StrengthenRules::CanStrengthen(*cost, fragments, beads);
}

void IntensifyView::initRoleAttributeInfo(std::vector<Ptr<RoleStrengthenConf>> confs) {
  // A short reply changes nothing: the rows, labels and state shown before it stay.
  if (confs.size() < 2 || !confs[0] || !confs[1]) {
    Log::w("strengthen rows: fewer than two in the reply");
    return;
  }
  roleStrengthenConfs = std::move(confs);
  DoRefresh({});
  const auto& now = *roleStrengthenConfs[0];
  const auto& next = *roleStrengthenConfs[1];
  // The first row is the current level and the second the next. Equal levels mean there is no next
  // one: 350 and 350 show the single maximum list, while 120 and 121 show both lists side by side.
  if (now.level == next.level) {
    TabParts::Say(node(), "lbMaxLevel", std::to_string(StrengthenRules::kMaxLevel) + "级");
    IvAttrs(node(), "maxAttrbuteList", now);
    SetState(OpenState::MAX);
    return;
  }
  TabParts::Say(node(), "lbCurrentLevel", std::to_string(now.level) + "级");
  TabParts::Say(node(), "lbNextLevel", std::to_string(next.level) + "级");
  IvAttrs(node(), "currentAttrbuteList", now);
  IvAttrs(node(), "nextAttrbuteList", next);
  SetState(OpenState::OPEN);
}

// Materials are tested before gold, so a hero short of both gets the toast and not the offer to
// buy gold. Gold equal to the cost passes: 5000 held against a cost of 5000 goes through.
bool IntensifyView::PassGoldTest() {
  if (!isCanStrong) {
    MsgToastController::Show(StrengthenRules::kShort);
    return false;
  }
  if (IvGold() < goldCost) {
    // The answer comes after this method has returned, so the handler holds a Ref in place of the
    // bare pointer.
    Ref<Component> keep(this);
    MessageController::Get().Show("", StrengthenRules::kGoldShort, "前往", "取消",
                                  {this, [keep] { GotoHelper(keep.get()).Go(StaticModelController::kBuyGold); }}, {});
    return false;
  }
  return true;
}

void IntensifyView::onClickStrong() {
  if (!PassGoldTest()) return;
  SendStrengthen(false);
}

void IntensifyView::onClickStrongAll() {
  if (!PassGoldTest()) return;
  UserConfig& config = UserInstance::instance().userConfig;
  // The guide, or an earlier question in this session, sends the request at once without the
  // pop-up.
  if (GrowthSeams::InGuide() || config.hasFirstStrongAllUpLevel) {
    SendStrengthen(true);
    return;
  }
  // Asked once a login, whatever the answer.
  config.hasFirstStrongAllUpLevel = true;
  MessageController::Get().Show("提示", StrengthenRules::kAllConfirm, "确认", "取消",
                                {this, [this] { SendStrengthen(true); }}, {});
}

void IntensifyView::SendStrengthen(bool all) {
  if (!tempPlayerRole) return;
  ReqRoleStrengthen().StrengthenRole({this, &IntensifyView::CallBackLevlUp}, tempPlayerRole->roleId, all);
}

void IntensifyView::onClickGainPower() { GotoHelper(this).Go(StaticModelController::kGainLingxiPower); }

void IntensifyView::CallBackLevlUp(Ptr<PlayerRole> playerRole) {
  if (!playerRole) {
    Log::w("strengthen replied without the hero");
    return;
  }
  // A reply for a hero no longer shown changes the session only.
  if (!playConfig || playerRole->roleId != playConfig->id) return;
  // Replaced before the query, so that DoRefresh works out costs and bead from the new strengthen
  // level.
  tempPlayerRole = playerRole;
  // Rows on hand mean the tab was already showing levels, so there is a level-up to celebrate.
  if (roleStrengthenConfs.size() >= 2 && roleStrengthenConfs[1]) {
    UiHooks::PlaySound("uiCommon/RoleLevelUp");
    // The result shows the row of the level reached, not the former next row, which is right for one level only.
    StartRoutine(LevelUp(Ref<IntensifyView>(this), playerRole->strengthen));
  }
  // Needed whether or not the routine started: the reply refills the labels, and LevelUp waits for
  // its first row.
  Query();
}

// Static with a Ref to the view, because the tab may be destroyed during a wait; self is tested
// after each co_await before it is used.
Routine IntensifyView::LevelUp(Ref<IntensifyView> self, int32_t level) {
  co_await Seconds(kModelWait);
  if (!self) co_return;
  if (self->roleModel) self->roleModel->StartRoutine(self->roleModel->PlayUpLevelSkill());
  co_await Seconds(kPanelWait);
  if (!self || GrowthSeams::InGuide()) co_return;
  // The panel shows the row of the level reached, which the query after the reply brings; a refused or lost query
  // ends the wait.
  const float until = Time::time() + kRowsWait;
  // Strengthening from 12 to 15 in one go leaves the old rows 12 and 13 in place until the query
  // answers, so this waits for a first row of level 15. It gives up after kRowsWait, 15 seconds.
  co_await Until([self, level, until] { return !self || self->ReachedRow(level) || Time::time() >= until; });
  // Tested again, since the wait also ends on the time limit or when the view is gone.
  if (!self || !self->ReachedRow(level)) {
    Log::w("strengthen result: no row of level " + std::to_string(level));
    co_return;
  }
  const auto& row = *self->roleStrengthenConfs[0];
  PlayerRoleAttr attr;
  attr.attack = row.attack;
  attr.defence = row.defend;
  attr.maxhp = row.hp;
  attr.speed = row.speed;
  if (Node* n = self->node().FindDeep("LevelUpPanel"))
    if (auto* panel = n->GetComponent<RoleLevelUpPanel>()) panel->InitStrongPanel(level, attr);
}

// Looks at the first row, the current level; the next level's row would match too early after a
// single step.
bool IntensifyView::ReachedRow(int32_t level) const {
  return !roleStrengthenConfs.empty() && roleStrengthenConfs[0] && roleStrengthenConfs[0]->level == level;
}
