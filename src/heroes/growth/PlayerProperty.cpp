/*
 * Drives the hero's property tab: the header and attributes, the experience bottles, the equipment
 * panel and the level-up pop-up. PlayerProperty::Init takes a hero, redraws its values and decides
 * which panel stays open, going by openSlot_ for equipment and the host's isShowExperience for the
 * bottles. The bottle panel sends the level-up request; its reply refills the slots and starts a
 * timed sequence that ends in the pop-up. Bind must have run before the child panels are used, so
 * the entry points that may come before Start call it themselves. Pushed events refresh the
 * bottles and the hero's values between these steps.
 */
#include "heroes/growth/PlayerProperty.h"

#include "api/ReqRole.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/growth/EquipmentPanel.h"
#include "heroes/show/RoleModelShow.h"
#include "heroes/show/RoleShow.h"
#include "items/rules/ItemLinks.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/AppearEffect.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UiHooks.h"

namespace {

// A missing child or label is passed over, so a layout without one of these nodes still works.
void SetLabel(const Node& root, const char* name, const std::string& text) {
  if (auto* l = ChildWidget<Label>(root, name)) l->SetText(text);
}

// Suffixes of the node names, as in "gain_attack" and "attr_attack". The order must match
// AttrValues, because both loops pair label and value by index.
constexpr const char* kAttrLabels[] = {"attack", "defence", "speed", "maxhp", "hit", "hitRes", "crit", "critRes"};

std::vector<int64_t> AttrValues(const PlayerRoleAttr& a) {
  return {a.attack, a.defence, a.speed, a.maxhp, a.hit, a.hitRes, a.crit, a.critRes};
}

}  // namespace

// Without the hook the answer is no, so the level-up pop-up is shown as usual.
bool GrowthSeams::InGuide() { return inGuide && inGuide(); }

// ---- level-up pop-up -------------------------------------------------------------------------------------------

void RoleLevelUpPanel::InitPanel(int32_t level, const PlayerRoleAttr& attr) {
  std::vector<int64_t> v = AttrValues(attr);
  v[3] = static_cast<int32_t>(attr.maxhp);
  Fill("成功升到" + std::to_string(level) + "级", v, false);
}

void RoleLevelUpPanel::InitStrongPanel(int32_t level, const PlayerRoleAttr& attr) {
  // Passes just the first four values, which makes Fill hide the rows of the four rates.
  Fill("成功强化到" + std::to_string(level) + "级", {attr.attack, attr.defence, attr.speed, attr.maxhp}, true);
}

void RoleLevelUpPanel::Fill(const std::string& title, const std::vector<int64_t>& attributeData, bool strong) {
  SetLabel(node(), "lbTitle", title);
  for (size_t i = 0; i < std::size(kAttrLabels); ++i) {
    Node* row = node().FindDeep(std::string("gain_") + kAttrLabels[i]);
    if (!row) continue;
    // Rows beyond the data are hidden, and set active again when a later call brings all eight
    // values, since the same pop-up serves both titles.
    row->SetActive(i < attributeData.size());
    if (i >= attributeData.size()) continue;
    Node* value = row->FindDeep("value");
    auto* label = value ? value->GetComponent<Label>() : nullptr;
    if (!label) continue;
    const std::string text = GrowthRules::GainText(attributeData[i]);
    label->SetText(text);
    const int length = Text::Utf16Length(text);
    // A text of 6 characters moves to 150 - 48 = 102 after a level-up and to 86 + 48 = 134 after
    // strengthening. Up to 4 characters the label goes back to 0, as an earlier long gain may have
    // moved it.
    if (length > GrowthRules::kLongGain)
      value->SetLocalPosition(
          {strong ? GrowthRules::StrengthenGainX(length) : GrowthRules::LevelUpGainX(length), 0, 0});
    else
      value->SetLocalPosition({0, 0, 0});
  }
  node().SetActive(true);
  // A close still pending from the previous pop-up would hide this one too early, so it is stopped
  // and the full time starts again.
  timer_.Stop();
  timer_ = StartRoutine(CloseLater(Ref<RoleLevelUpPanel>(this)));
}

Routine RoleLevelUpPanel::CloseLater(Ref<RoleLevelUpPanel> self) {
  // The panel can be destroyed during the wait, so the reference is tested before its node is
  // touched.
  co_await Seconds(kShowSeconds);
  if (self) self->node().SetActive(false);
}

void RoleLevelUpPanel::OnClickClose() {
  timer_.Stop();
  node().SetActive(false);
}

// ---- experience bottles ----------------------------------------------------------------------------------------

std::array<int32_t, GrowthRules::kBottleKinds> ExperiencebottlePanel::ReadCounts() {
  std::array<int32_t, GrowthRules::kBottleKinds> counts{};
  for (int i = 0; i < GrowthRules::kBottleKinds; ++i) {
    const Ptr<Pack> p = UserInstance::instance().GetPack(GrowthRules::kBottleItems[size_t(i)]);
    // A kind that is not in the bag becomes kNotHeld rather than 0, because BottleRedPoint skips
    // that value. Fill treats both alike, as a count below 1.
    counts[size_t(i)] = p ? p->goodsCount : GrowthRules::kNotHeld;
  }
  return counts;
}

Node* ExperiencebottlePanel::Slot(int i) const { return node().FindDeep("bottleItem" + std::to_string(i)); }

void ExperiencebottlePanel::Start() {
  // The flag pairs one Add with one Remove. The subscription lasts from Start to OnDestroy rather
  // than following OnEnable, so hiding the panel does not end it.
  if (!listening_) {
    listening_ = true;
    GlobalManager::eventController().PushPackUpdateEvent.Add(this, &ExperiencebottlePanel::UpdatePanel);
  }
}

void ExperiencebottlePanel::OnDestroy() {
  if (listening_)
    GlobalManager::eventController().PushPackUpdateEvent.Remove(this, &ExperiencebottlePanel::UpdatePanel);
  listening_ = false;
  StopAllRoutines();
}

void ExperiencebottlePanel::OnEnable() {
  // Effects that were still active when the panel was hidden would otherwise reappear the next
  // time it opens.
  ShowChild(node(), "LevelUpEffPanel", false);
  for (int i = 0; i < GrowthRules::kBottleKinds; ++i)
    if (Node* slot = Slot(i)) {
      ShowChild(*slot, "LevelUpEff", false);
      ShowChild(*slot, "LevelUpEff1", false);
    }
}

void ExperiencebottlePanel::Init(RoleModelShow* model, int32_t role) {
  // The hero must be set before a button is pressed: Send reads roleId, and the level-up sequence
  // plays its effect on roleModel.
  roleModel = model;
  roleId = role;
  for (int i = 0; i < GrowthRules::kBottleKinds; ++i)
    if (Node* slot = Slot(i))
      if (Node* icon = slot->FindDeep("icon"))
        icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
            GameTool::GetTextureByItemId(GrowthRules::kBottleItems[size_t(i)]));
  Fill();
  if (auto* b = ChildWidget<Button>(node(), "btnLevelUp")) {
    // Init runs on each opening and for each new hero. If the old handlers stayed, one click would
    // send several level-up requests.
    b->onClick.Clear();
    b->OnClick({this, &ExperiencebottlePanel::OnClickLevelUp});
  }
  if (auto* b = ChildWidget<Button>(node(), "btnLevelUpFive")) {
    b->onClick.Clear();
    b->OnClick({this, &ExperiencebottlePanel::OnClickLevelUpFive});
  }
}

void ExperiencebottlePanel::Fill() {
  // The counts are stored as well as drawn, because LevelUpSequence reads NumList later to pick
  // the slots whose effects it hides.
  NumList = ReadCounts();
  for (int i = 0; i < GrowthRules::kBottleKinds; ++i) {
    Node* slot = Slot(i);
    if (!slot) continue;
    const int32_t itemId = GrowthRules::kBottleItems[size_t(i)];
    const int32_t count = NumList[size_t(i)];
    auto* tap = slot->GetComponent<Button>();
    if (tap) {
      tap->parameter = itemId;
      // What a tap does depends on the count, which can change with each refill, so the previous
      // handler is dropped before one of the two below is added.
      tap->onClick.Clear();
    }
    if (count < 1) {
      SetLabel(*slot, "bottleNum", "");
      ShowChild(*slot, "bottleMask", true);
      // An empty slot leads to where the bottle can be found; when that hook is not set, the tap
      // leaves just a log line. The id is captured by value because the loop variable is gone when
      // the tap comes.
      if (tap)
        tap->OnClick({this, [itemId] {
                        if (GrowthSeams::showWhereToGet)
                          GrowthSeams::showWhereToGet(itemId);
                        else
                          Log::w("no where-to-get pop-up for item " + std::to_string(itemId));
                      }});
    } else {
      SetLabel(*slot, "bottleNum", std::to_string(count));
      ShowChild(*slot, "bottleMask", false);
      // The tip opener takes its item as text, id and amount joined by a comma: "12,1" for the
      // first bottle kind.
      if (tap)
        tap->OnClick({this, [itemId] {
                        if (GlobalManager::openers.showTips)
                          GlobalManager::openers.showTips(std::to_string(itemId) + ",1");
                      }});
    }
  }
}

void ExperiencebottlePanel::OnClickLevelUp() { Send(1); }
void ExperiencebottlePanel::OnClickLevelUpFive() { Send(5); }

void ExperiencebottlePanel::Send(int32_t levels) {
  // The panel changes nothing by itself here; counts, effects and pop-up follow once the reply
  // reaches CallBackLevlUp.
  ReqRole().LevelUpBy({this, &ExperiencebottlePanel::CallBackLevlUp}, roleId, levels);
}

void ExperiencebottlePanel::CallBackLevlUp(std::vector<Ptr<Award>>, int32_t level, Ptr<PlayerRoleAttr> attr) {
  // The sequence spreads over two waits, while the slots are refilled and the sound is played
  // without waiting for it. The awards of the reply are not used.
  StartRoutine(LevelUpSequence(Ref<ExperiencebottlePanel>(this), level, attr));
  Fill();
  UiHooks::PlaySound("uiCommon/RoleLevelUp");
}

void ExperiencebottlePanel::UpdatePanel(const std::vector<Ptr<Pack>>&) { Fill(); }

Routine ExperiencebottlePanel::LevelUpSequence(Ref<ExperiencebottlePanel> self, int32_t level,
                                               Ptr<PlayerRoleAttr> attr) {
  co_await Seconds(kEffectWait);
  // Tested after each wait, because the panel may have been destroyed meanwhile. The routine works
  // through `self` for the same reason.
  if (!self) co_return;
  for (int i = 0; i < GrowthRules::kBottleKinds; ++i)
    if (self->NumList[size_t(i)] > 0)
      if (Node* slot = self->Slot(i)) {
        ShowChild(*slot, "LevelUpEff", false);
        ShowChild(*slot, "LevelUpEff1", false);
      }
  if (self->roleModel) self->roleModel->PlayerSkillEffect();
  co_await Seconds(kPanelWait);
  if (!self) co_return;
  ShowChild(self->node(), "LevelUpEffPanel", false);
  // During the guide the sequence ends here: the model effect has been played, but no pop-up
  // covers the screen.
  if (GrowthSeams::InGuide()) co_return;
  // The pop-up stands beside the bottles, under the tab.
  Node* tab = self->node().parent();
  // The component is found only if PlayerProperty::Bind has added it to the node. A missing tab,
  // node or component just skips the pop-up, and a reply without attributes shows a default
  // record.
  Node* popup = tab ? tab->FindDeep("RoleLevelUpPanel") : nullptr;
  if (auto* panel = popup ? popup->GetComponent<RoleLevelUpPanel>() : nullptr)
    panel->InitPanel(level, attr ? *attr : PlayerRoleAttr{});
}

// ---- the tab ---------------------------------------------------------------------------------------------------

RoleShowView* PlayerProperty::Host() const {
  // Null when the node has no RoleTab or the tab has no host yet, so callers test the result
  // before using it.
  const auto* base = node().GetComponent<RoleTab>();
  return base ? base->roleShow.get() : nullptr;
}

void PlayerProperty::Bind() {
  // OnClick adds handlers without clearing, so a second pass would make each click act twice. With
  // the flag, callers can run Bind freely before they use bottles_ or equipPnaelView.
  if (bound_) return;
  bound_ = true;
  if (Node* n = node().FindDeep("experienceObj")) bottles_ = &n->GetOrAddComponent<ExperiencebottlePanel>();
  if (Node* n = node().FindDeep("RoleLevelUpPanel")) n->GetOrAddComponent<RoleLevelUpPanel>();
  if (Node* n = node().FindDeep("equipmentObj")) {
    equipPnaelView = &n->GetOrAddComponent<EquipmentPanel>();
    equipPnaelView->propertyPanel = this;
  }
  if (auto* b = ChildWidget<Button>(node(), "btnUp")) b->OnClick({this, &PlayerProperty::OnClickLevelUp});
  if (auto* b = ChildWidget<Button>(node(), "GotoBtn")) b->OnClick({this, &PlayerProperty::GoToCombine});
  if (auto* b = ChildWidget<Button>(node(), "baseInfoSp")) b->OnClick({this, [this] { OnClickInfo(false); }});
  if (auto* b = ChildWidget<Button>(node(), "attrInfoSp")) b->OnClick({this, [this] { OnClickInfo(true); }});
  if (auto* b = ChildWidget<Button>(node(), "baseInfoMask")) b->OnClick({this, [this] { OnClickInfoMask(false); }});
  if (auto* b = ChildWidget<Button>(node(), "attrInfoMask")) b->OnClick({this, [this] { OnClickInfoMask(true); }});
  if (auto* b = ChildWidget<Button>(node(), "levelUpClose"))
    b->OnClick({this, [this] {
                  if (Node* n = node().FindDeep("RoleLevelUpPanel"))
                    if (auto* p = n->GetComponent<RoleLevelUpPanel>()) p->OnClickClose();
                }});
}

void PlayerProperty::Start() {
  Bind();
  fade_.TurnIn(node(), fade_.ownSlot);
}

// The tab listens only while it is enabled; Init redraws everything when a hero is set. listening_
// keeps Add and Remove in pairs.
void PlayerProperty::OnEnable() {
  if (listening_) return;
  listening_ = true;
  GlobalManager::eventController().PushFighterUpdateEvent.Add(this, &PlayerProperty::DoRefresh);
}

void PlayerProperty::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  GlobalManager::eventController().PushFighterUpdateEvent.Remove(this, &PlayerProperty::DoRefresh);
}

// A panel reopens only when it was open, and the equipment panel only for an owned hero.
void PlayerProperty::Init(const Ptr<RoleConfig>& pr, bool isHave, bool) {
  Bind();
  if (roleModel) roleModel->SetModelConfig(pr);
  // Hero and ownership have to be stored before UpdatePlayerProperty, which reads both to choose
  // between the player's values and the config's.
  playConfig = pr;
  ishave = isHave;
  UpdatePlayerProperty();
  RoleShowView* host = Host();
  if (openSlot_ > 0 && ishave) {
    SetEquipmentInfoShow(openSlot_);
  } else {
    // Reached with an open slot when the new hero is not owned. Closing sets openSlot_ back to 0,
    // so the next owned hero does not reopen the equipment panel.
    if (openSlot_ > 0) CloseEquipmentInfo();
    ShowChild(node(), "headerObj", true);
    // For a hero not owned the bottles are hidden but isShowExperience is left alone, so they come
    // back when an owned hero is selected next.
    if (host && host->isShowExperience && ishave && bottles_ && pr) {
      bottles_->Init(roleModel, pr->id);
      bottles_->node().SetActive(true);
      ShowChild(node(), "equipmentObj", false);
      ShowChild(node(), "attributeObj", false);
    } else if (bottles_) {
      bottles_->node().SetActive(false);
      ShowChild(node(), "attributeObj", true);
    }
  }
}

void PlayerProperty::SetRedPoints(bool show) {
  // The point appears in two places, on the level button and on the host's first toggle, and both
  // are switched here to keep them the same.
  if (Node* btn = node().FindDeep("btnUp")) DisplayHelper::ShowRedPoint(btn, show);
  if (RoleShowView* host = Host())
    if (Node* first = host->node().FindDeep("toggle0")) DisplayHelper::ShowRedPoint(first, show);
}

void PlayerProperty::UpdatePlayerProperty() {
  if (!playConfig) return;
  const RoleConfig& conf = *playConfig;
  // A null role stands for "not owned" in the rest of the method, also when ishave is set but the
  // player's list has no such hero.
  playerRole = ishave ? UserInstance::instance().MyRole(conf.id) : nullptr;
  if (playerRole) {
    const PlayerRole& r = *playerRole;
    SetLabel(node(), "fightingLabel", std::to_string(r.attr ? r.attr->fighting : 0));
    SetLabel(node(), "expLabel", std::to_string(r.exp) + "/" + std::to_string(r.levelMaxExp));
    // 250 of 1000 fills the bar to 0.25. A need of 0 gives an empty bar instead of a division by
    // zero.
    if (auto* bar = ChildWidget<ProgressBar>(node(), "expBar"))
      bar->SetValue(r.levelMaxExp > 0 ? static_cast<float>(r.exp) / static_cast<float>(r.levelMaxExp) : 0.0f);
    SetLabel(node(), "levelLabel", std::to_string(r.level) + "级");
    SetRedPoints(false);
    const auto user = UserInstance::UserData();
    // Without user data the player level counts as 0, which no hero's level from 0 up is below, so
    // the point stays off.
    if (GrowthRules::BottleRedPoint(r.level, user ? user->level : 0, r.exp, r.levelMaxExp,
                                    ExperiencebottlePanel::ReadCounts()))
      SetRedPoints(true);
  } else {
    SetLabel(node(), "fightingLabel", "0");
    SetLabel(node(), "expLabel", "0");
    SetLabel(node(), "levelLabel", "未获得");
    if (auto* bar = ChildWidget<ProgressBar>(node(), "expBar")) bar->SetValue(0);
    SetRedPoints(false);
  }
  ShowChild(node(), "expObj", playerRole != nullptr);
  ShowChild(node(), "GotoBtn", playerRole == nullptr);
  ShowChild(node(), "btnUp", playerRole != nullptr);
  if (auto* s = ChildWidget<Sprite>(node(), "starSprite")) s->SetSprite("star_" + std::to_string(conf.starId));
  SetLabel(node(), "starLabel", conf.star);
  SetLabel(node(), "classLabel", GrowthRules::GetClassStrByClassId(conf.roleClass));
  if (auto* s = ChildWidget<Sprite>(node(), "classSprite")) s->SetSprite("class_" + std::to_string(conf.roleClass));
  // An owned hero shows its own attributes. Otherwise, or when its record has none, the config's
  // are used, and without those eight zeros, so that values[i] exists for each label in the loop.
  const PlayerRoleAttr* attr = playerRole && playerRole->attr ? playerRole->attr.get() : conf.attr.get();
  const std::vector<int64_t> values = attr ? AttrValues(*attr) : std::vector<int64_t>(8, 0);
  for (size_t i = 0; i < std::size(kAttrLabels); ++i)
    SetLabel(node(), (std::string("attr_") + kAttrLabels[i]).c_str(), GameTool::DisplayValue(values[i]));
}

void PlayerProperty::DoRefresh(const std::vector<Ptr<PlayerRole>>&) {
  // The pushed list is not read; the hero is looked up in UserInstance again. A push does nothing
  // while no hero is set or the player lacks the one shown.
  if (!playConfig || !UserInstance::instance().MyRole(playConfig->id)) return;
  UpdatePlayerProperty();
}

void PlayerProperty::SetEquipmentInfoShow(int slot) {
  Bind();
  // Remembered so that Init can open the same slot again when another owned hero is selected.
  openSlot_ = slot;
  ShowChild(node(), "equipmentObj", true);
  ShowChild(node(), "headerObj", false);
  ShowChild(node(), "attributeObj", false);
  // The equipment panel takes the bottles' place: the bottle panel is closed, and the level button says so.
  if (bottles_) bottles_->node().SetActive(false);
  if (RoleShowView* host = Host()) host->isShowExperience = false;
  if (auto* caption = ChildWidget<Label>(node(), "btnUpLevelText")) caption->SetText("升级");
  if (equipPnaelView && playConfig) equipPnaelView->Init(slot, UserInstance::instance().MyRole(playConfig->id));
}

void PlayerProperty::CloseEquipmentInfo() {
  openSlot_ = 0;
  if (equipPnaelView) equipPnaelView->OnClickClose();
  ShowChild(node(), "equipmentObj", false);
  ShowChild(node(), "headerObj", true);
  // Bottles and attributes share one area, so the attributes return only when the bottle panel is
  // not open. It can be, since OnClickLevelUp also works while a slot is open.
  const bool bottlesShown = bottles_ && bottles_->node().activeSelf();
  if (!bottlesShown) ShowChild(node(), "attributeObj", true);
}

void PlayerProperty::OnClickLevelUp() {
  Bind();
  RoleShowView* host = Host();
  if (!host || !bottles_) return;
  auto* caption = ChildWidget<Label>(node(), "btnUpLevelText");
  // The host's flag, not the node's state, decides the direction of the toggle. Panel, flag and
  // caption therefore change together: "收起" while the bottles are open, "升级" while they are
  // closed.
  if (host->isShowExperience) {
    bottles_->node().SetActive(false);
    host->isShowExperience = false;
    if (caption) caption->SetText("升级");
    // With a slot open, the equipment panel still holds the area and the attributes stay hidden
    // until CloseEquipmentInfo.
    if (openSlot_ == 0) ShowChild(node(), "attributeObj", true);
  } else {
    if (playConfig) bottles_->Init(roleModel, playConfig->id);
    bottles_->node().SetActive(true);
    ShowChild(node(), "attributeObj", false);
    host->isShowExperience = true;
    if (caption) caption->SetText("收起");
  }
}

void PlayerProperty::DoRefreshExperience(const Ptr<RoleConfig>& roleConfig) {
  // Points the bottle panel at another hero and refills it, without opening or closing it.
  if (bottles_ && roleConfig) bottles_->Init(roleModel, roleConfig->id);
}

void PlayerProperty::CloseExperience() {
  // Only nodes are switched here. isShowExperience and openSlot_ keep their values, and the next
  // Init goes by them.
  ShowChild(node(), "equipmentObj", false);
  ShowChild(node(), "headerObj", true);
  if (bottles_) bottles_->node().SetActive(false);
  ShowChild(node(), "attributeObj", true);
}

void PlayerProperty::OnClickInfo(bool attributes) {
  // The same choice of node as in OnClickInfoMask, so that a mask closes the pop-up its button
  // opened.
  Node* popup = node().FindDeep(attributes ? "attrInfoObj" : "baseInfoObj");
  if (!popup) return;
  if (Node* bg = popup->FindDeep("bigBg"))
    bg->GetOrAddComponent<RemoteTexture>().mainTextureLater(
        GameTool::GetBigBackground(attributes ? "attrDetails" : "properties4"));
  shrink_.EasyTurnIn(*popup);
}

void PlayerProperty::OnClickInfoMask(bool attributes) {
  Node* popup = node().FindDeep(attributes ? "attrInfoObj" : "baseInfoObj");
  if (!popup) return;
  shrink_.EasyTurnOut(*popup);
}

void PlayerProperty::GoToCombine() {
  if (!playConfig) return;
  // The hero's card item is derived from its id: hero 7 has card 3000 + 70 = 3070.
  // ActivateButtonClick uses the same formula.
  const int32_t card = 3000 + 10 * playConfig->id;
  for (const auto& row : XmlSysConfig::CombineList()) {
    if (!row || row->toInfo.empty() || !row->toInfo.front() || row->toInfo.front()->itemId != card) continue;
    // The first row that makes the card decides. If its category is below 2, the search ends and
    // the player gets the same message as when no row is found.
    if (row->category < 2) break;
    GotoHelper(this).Go(GotoHelper::kCompound,
                        ItemLinks::CompoundOpen{.type = row->category, .itemId = card, .isDefalut = false});
    return;
  }
  MsgToastController::Show("该道具无法合成!");
}

void PlayerProperty::ActivateButtonClick() {
  if (!playConfig) return;
  // Unlike GoToCombine, this looks up no row: the type comes from isMaster, 5 or 4, and no message
  // is shown.
  GotoHelper::OpenAtOnce(GotoHelper::kCompound, ItemLinks::CompoundOpen{.type = playConfig->isMaster ? 5 : 4,
                                                                        .itemId = 3000 + 10 * playConfig->id,
                                                                        .isDefalut = false});
}

void PlayerProperty::UpgradeEquipment() {
  // Acts on the piece the equipment panel was last given through SetEquipmentInfoShow; before Bind
  // there is no panel and the call does nothing.
  if (equipPnaelView) equipPnaelView->OnClickUpLevel();
}

void PlayerProperty::UpgradeAllEquipment() {
  if (equipPnaelView) equipPnaelView->OnClickUpLevelAll();
}

void PlayerProperty::LevelUpFive() {
  // The levels go to the hero of the bottle panel's last Init, which need not be open at the time.
  if (bottles_) bottles_->OnClickLevelUpFive();
}
