/*
 * Lists where an item can be obtained and takes the player there. ShowDetails creates the pop-up,
 * whose Init turns the item's source keys into rows; the gate key becomes one row for each source
 * that findLootPVE returns. A row's MakeShow picks the captions and stores what the buttons do in
 * action1 and action2, while OnClickX runs the action it is given after a level or busy check.
 * Gate rows can also sweep, reset and buy energy, and after a sweep RefreshParent makes the view
 * redo its gate rows. The busy mark sits on the view and is shared by its rows.
 */
#include "items/gotfrom/GoodsDetailsGot.h"

#include <algorithm>

#include "api/ReqCareer.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/EventController.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/widgets/Layout.h"
#include "heroes/profile/ArmyInformation.h"
#include "items/compound/CompoundView.h"
#include "items/rules/ItemLinks.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/widgets/Sweep.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace GotFromRules {

namespace {
constexpr size_t kEnoughSources = 5, kShownSources = 4;

void AddSources(const Ptr<GateDefine>& gate, const GateLoot* loot, bool elite, int32_t itemId,
                std::vector<LootGate>& out) {
  if (!loot) return;
  for (const auto& a : loot->itemList)
    if (a && a->itemId == itemId) {
      GLog::Log(elite ? "elite:" : "normal:", gate->gateId, ", ", itemId);
      out.push_back({gate, elite});
    }
}
}  // namespace

// The limit is tested between gates, and one gate can add both a normal and an elite source. With
// four found, a gate that adds two makes six; the loop stops and the list is cut to four. A list
// of exactly four is kept as it is. The order of the gates decides which sources survive.
std::vector<LootGate> findLootPVE(const std::vector<Ptr<GateDefine>>& gates, int32_t itemId) {
  std::vector<LootGate> out;
  for (const auto& gate : gates) {
    if (!gate) continue;
    AddSources(gate, gate->normal.get(), false, itemId, out);
    AddSources(gate, gate->elite.get(), true, itemId, out);
    if (out.size() >= kEnoughSources) break;
  }
  if (out.size() >= kEnoughSources) out.resize(kShownSources);
  return out;
}

// An elite gate with chapterId 2 and sectionId 3 reads "第2季 第3章 [精英]"; a normal one ends after the
// space.
std::string CampaignTitle(const GateDefine& gate, bool isElite) {
  return "第" + std::to_string(gate.chapterId) + "季 第" + std::to_string(gate.sectionId) + "章 " +
         (isElite ? "[精英]" : "");
}

// With 2 bought, 3 from the VIP row and 4 used, 2 + 3 - 4 + 10 gives 11 robs left. A negative sum
// is reported as 0.
int32_t RobCount(int32_t robBuyCount, int32_t pvpRevenge, int32_t robCount) {
  constexpr int32_t kRobCountMax = 10;
  return std::max(0, robBuyCount + pvpRevenge - robCount + kRobCountMax);
}

// An empty result means that the key has no level check, and OnClickX then tests the busy mark
// instead.
std::string LevelModule(const std::string& key) {
  if (key == "PVP") return "Pk";
  if (key == "EXPERIENCE") return "Exp";
  if (key == "STARPVE") return "Starpve";
  if (key == "SUPERARENA") return "SuperPvp";
  return "";
}

}  // namespace GotFromRules

namespace {

constexpr const char* kBlueButton = "blue-button";
constexpr int32_t kFirstRankList = 0;

// Opens a feature from the screen below the pop-up: the pop-up is closed first, and a feature that waits a frame
// behind the switch mask (or enters a house scene) needs a host that outlives it.
void OpenFromScreen(const std::string& key, const std::any& arg = {}) {
  const Ptr<BaseController> top = UIManager::getCurrUIController();
  GotoHelper(top ? top->GetView() : nullptr).Go(key, arg);
}

Ptr<ChallengeDefine> ChallengeOf(const std::string& module) {
  for (const auto& c : XmlSysConfig::ChallengeDefineList())
    if (c && c->module == module) return c;
  return nullptr;
}

}  // namespace

// ---- the controller ----------------------------------------------------------------------------------------------

GoodsDetailsGotController& GoodsDetailsGotController::Get() {
  static GoodsDetailsGotController c;
  return c;
}

void GoodsDetailsGotController::ShowDetails(int32_t itemId) {
  // The view arrives in a callback, and Init fills it before ShowWindow makes it appear.
  CreateViewAysc(path, [this, itemId](Ref<GoodsDetailsGotView> v) {
    v->Init(itemId);
    Instance = v;
    ShowWindow();
  });
}

// ---- the pop-up --------------------------------------------------------------------------------------------------

void GoodsDetailsGotView::InitView() {}

void GoodsDetailsGotView::Init(int32_t goodsID) {
  instance = Ref<GoodsDetailsGotView>(this);
  subItemListView.clear();
  btnClose->onClick.Clear();
  btnClose->OnClick(BackHandler());
  gotFromItem->SetActive(false);
  auto& events = GlobalManager::eventController();
  // subscribed_ keeps a second Init from adding the handlers again. It is set only at the end,
  // after the pack handler has been added too.
  if (!subscribed_) {
    events.PushHideEasySmallViewEvent.Add(this, &GoodsDetailsGotView::hideView);
    events.PushShowEasySmallViewEvent.Add(this, &GoodsDetailsGotView::showView);
  }
  goodsId = goodsID;
  haveNum->SetText(std::to_string(GameTool::GetBagPropNumById(goodsID)));
  if (const auto base = Global::GetItemBaseById(goodsID)) {
    lbTitle->SetText(base->name);
    lbExplain->SetText(base->info);
    propItem->InitTextureWithoutGD(goodsID);
    const std::pair<const std::string*, const std::string*> sources[] = {{&base->gotModule1, &base->gotName1},
                                                                         {&base->gotModule2, &base->gotName2},
                                                                         {&base->gotModule3, &base->gotName3},
                                                                         {&base->gotModule4, &base->gotName4}};
    // An item can name up to four sources, and blank keys are skipped. A PVE source found in three
    // gates and a SHOP source give four rows.
    for (auto [module, name] : sources)
      if (!module->empty()) AddRows(*module, *name);
  }
  if (LayoutGroup* g = grid->GetComponent<LayoutGroup>()) g->Reposition();
  if (!subscribed_) events.PushPackUpdateEvent.Add(this, &GoodsDetailsGotView::UpdateItemCountInfo);
  subscribed_ = true;
}

void GoodsDetailsGotView::AddRows(const std::string& key, const std::string& name) {
  auto makeRow = [this]() -> GoodsDetailsItemView* {
    Ref<Node> row = Node::Instantiate(*gotFromItem, grid.get());
    row->SetLocalScale({1, 1, 1});
    row->SetActive(true);
    return &row->GetOrAddComponent<GoodsDetailsItemView>();
  };
  if (key != "PVE") {
    makeRow()->Init(key, name, "", goodsId, this);
    return;
  }
  for (const auto& source : GotFromRules::findLootPVE(XmlSysConfig::GateDefine(), goodsId)) {
    GLog::Log("gd.isElite:", source.isElite ? "True" : "False");
    GoodsDetailsItemView* row = makeRow();
    // Init ends in MakeShow, which reads both of these fields for a gate row, so they are set
    // before it.
    row->gateId = source.gd->gateId;
    row->isElite = source.isElite;
    row->Init("PVE", GotFromRules::CampaignTitle(*source.gd, source.isElite), source.gd->name, goodsId, this);
    // Only gate rows are kept for Refresh, since their buttons depend on stars, energy and sweeps
    // left; the other rows are set up once by their Init.
    subItemListView.push_back(Ref<GoodsDetailsItemView>(row));
  }
}

GoodsDetailsGotMoreWipe* GoodsDetailsGotView::moreWipe() const {
  Node* n = node().FindDeep("moreWipe");
  return n ? n->GetComponent<GoodsDetailsGotMoreWipe>() : nullptr;
}

void GoodsDetailsGotView::GuiderGoToRob() {
  if (CompoundView* c = CompoundView::Instance.get()) c->GuiderClickRob();
  CloseWindow();
}

void GoodsDetailsGotView::Refresh() {
  for (auto& row : subItemListView)
    if (row) row->MakeShow();
}

void GoodsDetailsGotView::UpdateItemCountInfo(const std::vector<Ptr<Pack>>&) {
  // The list that comes with the event is not used; the count is looked up again for this item
  // alone.
  if (const auto p = UserInstance::instance().GetPack(goodsId)) haveNum->SetText(std::to_string(p->goodsCount));
}

void GoodsDetailsGotView::HoldBusy() {
  isRequesting = true;
  StartRoutine(ClearBusyLater(Ref<GoodsDetailsGotView>(this)));
}

Routine GoodsDetailsGotView::ClearBusyLater(Ref<GoodsDetailsGotView> self) {
  co_await Seconds(GotFromRules::kBusySeconds);
  // The view can be destroyed during the wait, so the Ref is tested before the mark is cleared.
  if (self) self->isRequesting = false;
}

void GoodsDetailsGotView::ClickBack() {
  auto& events = GlobalManager::eventController();
  events.PushHideEasySmallViewEvent.Remove(this, &GoodsDetailsGotView::hideView);
  events.PushShowEasySmallViewEvent.Remove(this, &GoodsDetailsGotView::showView);
  CloseWindow();
}

void GoodsDetailsGotView::AfterWindowClosed() {
  if (CompoundView* c = CompoundView::Instance.get()) c->CloseSouresUIForUpdate();
  // The hook is a function that may not have been filled in, so it is tested before it is called.
  if (ItemLinks::heroShowcaseOpen && ItemLinks::heroShowcaseOpen())
    if (StaticModelView* top = StaticModelView::Instance()) top->SetLabelState(StaticModelView::ViewType::ENERY);
}

void GoodsDetailsGotView::OnDestroy() {
  auto& events = GlobalManager::eventController();
  events.PushPackUpdateEvent.Remove(this, &GoodsDetailsGotView::UpdateItemCountInfo);
  // ClickBack removes these two as well, but GuiderGoToRob closes the window without it, so they
  // are also removed here.
  events.PushHideEasySmallViewEvent.Remove(this, &GoodsDetailsGotView::hideView);
  events.PushShowEasySmallViewEvent.Remove(this, &GoodsDetailsGotView::showView);
  // A newer pop-up may already have set instance to itself, and that must stay.
  if (instance.get() == this) instance = {};
}

// ---- a row -------------------------------------------------------------------------------------------------------

Label* GoodsDetailsItemView::title() const { return WidgetParts::Find<Label>(const_cast<Node&>(node()), "title"); }
Label* GoodsDetailsItemView::subTitle() const {
  return WidgetParts::Find<Label>(const_cast<Node&>(node()), "subTitle");
}
PropItem* GoodsDetailsItemView::spIcon() const {
  Node* n = node().FindDeep("spIcon");
  return n ? n->GetComponent<PropItem>() : nullptr;
}
Button* GoodsDetailsItemView::btn1() const {
  Node* n = node().FindDeep("btn1");
  return n ? n->GetComponent<Button>() : nullptr;
}
Button* GoodsDetailsItemView::btn2() const {
  Node* n = node().FindDeep("btn2");
  return n ? n->GetComponent<Button>() : nullptr;
}

void GoodsDetailsItemView::Caption(Button& b, const std::string& text) {
  if (Node* t = b.node().FindDeep("Title"))
    if (Label* l = t->GetComponent<Label>()) l->SetText(text);
}

void GoodsDetailsItemView::Init(const std::string& key, const std::string& tipText, const std::string& tipExtra,
                                int32_t goodsID, GoodsDetailsGotView* view) {
  if (Label* t = title()) t->SetText(tipText);
  if (Label* t = subTitle()) t->SetText(tipExtra);
  if (key == "PVP" || key == "ROB") {
    const auto daily = UserInstance::instance().GetDailyInfo();
    const auto user = UserInstance::UserData();
    const auto vip = XmlSysConfig::FindVipByLevel(user ? user->vipLevel : 0);
    // Missing daily data counts as 0, and without user data the VIP row of level 0 is looked up.
    // With neither a daily record nor a VIP row the result is the base of 10.
    robCount =
        GotFromRules::RobCount(daily ? daily->robBuyCount : 0, vip ? vip->pvpRevenge : 0, daily ? daily->robCount : 0);
    if (Label* t = subTitle()) {
      t->SetColor(Color::Rgb(0xFFFFFF));
      t->SetText("[2f2117]今日还可抢夺[-][ff3000]" + std::to_string(robCount) + "[-][2f2117]次[-]");
    }
  }
  moduleName = key;
  superView = Ref<GoodsDetailsGotView>(view);
  goodsId = goodsID;
  if (Button* b = btn1()) {
    b->onClick.Clear();
    b->OnClick({this, &GoodsDetailsItemView::OnClick1});
  }
  if (Button* b = btn2()) {
    b->onClick.Clear();
    b->OnClick({this, &GoodsDetailsItemView::OnClick2});
  }
  MakeShow();
}

// Turns the row into one with a single button. A press closes the pop-up before it runs open,
// which is captured by value because the action outlives this call.
void GoodsDetailsItemView::GoTo(const std::string& screenKey, std::function<void()> open) {
  Button* b1 = btn1();
  Button* b2 = btn2();
  if (!b1) return;
  if (b2) b2->node().SetActive(false);
  ChapterHelper::ChangeButtonSprite(*b1, kBlueButton);
  Caption(*b1, "前往");
  const Ref<GoodsDetailsItemView> self(this);
  action1 = [self, screenKey, open] {
    if (!self) return;
    if (self->superView) self->superView->ClickBack();
    if (open) open();
  };
}

void GoodsDetailsItemView::MakeShow() {
  if (PropItem* icon = spIcon()) icon->InitTexture(moduleName);
  const std::string& key = moduleName;
  auto go = [this](const std::string& navKey, std::any arg = {}) {
    GoTo(navKey, [navKey, arg] { OpenFromScreen(navKey, arg); });
  };
  if (key == "PVE") {
    ShowPVE();
  } else if (key == "PVP" || key == "ROB") {
    const int32_t item = goodsId;
    const Ref<GoodsDetailsItemView> self(this);
    // GoTo is called here for the look of the button, and its empty action is replaced at once.
    // The replacement calls the rob entry before it closes the pop-up, the reverse of GoTo's
    // order.
    GoTo("", [] {});
    action1 = [self, item] {
      if (!self) return;
      if (CompoundView* c = CompoundView::Instance.get()) c->GoToRobplayerUI(item);
      if (self->superView) self->superView->ClickBack();
    };
  } else if (key == "COMBINE") {
    go(GotoHelper::kCompound);
  } else if (key == "EXPERIENCE") {
    go(ItemLinks::kExperienceBattle, ChallengeOf("Exp"));
  } else if (key == "STARPVE") {
    go(ItemLinks::kStarPve);
  } else if (key == "SHOP") {
    go(GotoHelper::kShop, 1);
  } else if (key == "MAGICSHOP") {
    go(GotoHelper::kTenLucky);
  } else if (key == "QUEST") {
    go(GotoHelper::kTask);
  } else if (key == "ACTIVITY") {
    // The activity center opens over the current screen; leaving it reopens the hero detail screen's grade tab,
    // but only when that screen is the one the pop-up was opened over.
    GoTo(GotoHelper::kActivityCenter, [] {
      // back stays empty unless the hero detail screen is current at the press, and it is passed
      // on either way.
      std::function<void()> back;
      if (ItemLinks::heroDetailIsCurrent && ItemLinks::heroDetailIsCurrent())
        back = [] {
          if (ItemLinks::reopenHeroGradeTab) ItemLinks::reopenHeroGradeTab();
        };
      OpenFromScreen(GotoHelper::kActivityCenter, back);
    });
  } else if (key == "ARENA") {
    go(ItemLinks::kArena);
  } else if (key == "SUPERARENA") {
    go(ItemLinks::kSuperArena);
  } else if (key == "ARMY") {
    go(ArmyInformationController::kKey);
  } else if (key == "RANK") {
    go(GotoHelper::kRank, kFirstRankList);
  } else if (key == "DOLLHOUSE") {
    // The player's own house, entered as the hall's house button does.
    go(GotoHelper::kDollHouse);
  } else if (key == "FRIENDS") {
    go(GotoHelper::kFriends);
  } else if (key == "LEAGUE") {
    GoTo(GotoHelper::kLeague, [] {
      // A true result from the hook ends the press here, and no further screen is opened.
      if (ItemLinks::leaveLeagueBeast && ItemLinks::leaveLeagueBeast()) return;
      OpenFromScreen(ItemLinks::kLeagueTerritory);
    });
  }
}

// Chooses among four states of a gate row. Below three stars the row only leads to the gate. With
// three stars, at least one sweep left gives the sweep buttons, no sweep and too little energy
// offers energy, and no sweep with enough energy offers a reset. The order matters: the energy is
// compared here only when the sweep count is below 1.
void GoodsDetailsItemView::ShowPVE() {
  Button* b1 = btn1();
  Button* b2 = btn2();
  if (!b1 || !b2) return;
  if (PropItem* icon = spIcon()) {
    // The last matching NPC row wins, and with no match the icon that MakeShow set stays.
    int32_t model = 0;
    for (const auto& npc : XmlSysConfig::NcpRoleList())
      if (npc && npc->gateId == gateId) model = npc->modelId;
    if (model) icon->InitHeadIconTexture(std::to_string(model));
  }
  const int32_t minEnergy = isElite ? GotFromRules::kEliteEnergy : GotFromRules::kNormalEnergy;
  const Ref<GoodsDetailsItemView> self(this);
  const int32_t gate = gateId;
  const bool elite = isElite;
  if (ChapterHelper::FindGateStar(gateId, isElite) < 3) {
    b2->node().SetActive(false);
    ChapterHelper::ChangeButtonSprite(*b1, kBlueButton);
    Caption(*b1, "前往");
    // The pop-up closes only when GotoFB returns true; otherwise the list stays open.
    action1 = [self, gate, elite] {
      if (ChapterHelper::GotoFB(gate, elite) && self && self->superView) self->superView->ClickBack();
    };
    return;
  }
  b2->node().SetActive(true);
  ChapterHelper::ChangeButtonSprite(*b1, kBlueButton);
  const int32_t n = ChapterHelper::FindMaxWipeTime(gateId, isElite);
  const auto user = UserInstance::UserData();
  const int32_t energy = user ? user->energy : 0;
  if (n >= 1) {
    InitEliteItem(n, minEnergy);
  } else if (energy < minEnergy) {
    Caption(*b1, "恢复体力");
    action1 = [self] {
      // The callback runs ShowPVE again, so the row's state is chosen anew from the energy held by
      // then.
      OpenFromScreen(StaticModelController::kBuyEnergy, std::function<void()>([self] {
                       if (self) self->ShowPVE();
                     }));
    };
    return;
  } else {
    Caption(*b1, "重置");
    action1 = [self, gate] {
      ChapterHelper::ResetEliteTimesOrUpgradeVip(gate, [self, gate] {
        if (self) self->ResetEliteTime(gate);
      });
    };
  }
  Caption(*b2, "扫荡");
  // This button passes a count of 1, while the first one passes the whole maximum for an elite
  // gate.
  action2 = [self, gate, elite] {
    SweepController::Get().Req(
        [self] {
          if (self) self->RefreshParent();
        },
        gate, elite, 1, 0);
  };
}

// With maxTime 3 an elite row reads "扫荡3次" and a press requests all three at once. A normal row
// opens the view's chooser instead, provided the view has one.
void GoodsDetailsItemView::InitEliteItem(int32_t maxTime, int32_t minEnergy) {
  Button* b1 = btn1();
  if (!b1) return;
  Caption(*b1, isElite ? "扫荡" + std::to_string(maxTime) + "次" : std::string("扫荡更多"));
  b1->node().SetActive(true);
  const Ref<GoodsDetailsItemView> self(this);
  const int32_t gate = gateId;
  const bool elite = isElite;
  action1 = [self, gate, elite, maxTime, minEnergy] {
    // Energy is read at the press and not when the row was built, because it can change while the
    // pop-up is open. If it is too low, the energy purchase opens instead of the sweep.
    const auto user = UserInstance::UserData();
    if ((user ? user->energy : 0) < minEnergy) {
      OpenFromScreen(StaticModelController::kBuyEnergy, std::function<void()>([self] {
                       if (self) self->ShowPVE();
                     }));
      return;
    }
    if (!self) return;
    auto refresh = [self] {
      if (self) self->RefreshParent();
    };
    if (elite) {
      SweepController::Get().Req(refresh, gate, true, maxTime, 0);
    } else if (GoodsDetailsGotMoreWipe* chooser = self->superView ? self->superView->moreWipe() : nullptr) {
      chooser->Show(refresh, gate, false);
    }
  };
}

void GoodsDetailsItemView::ResetEliteTime(int32_t gate) {
  GLog::Log("gateId:", gate);
  const Ref<GoodsDetailsItemView> self(this);
  ReqCareer().ResetGate({this,
                         [self](std::vector<Ptr<GateTry>> tries) {
                           if (!self || tries.empty()) return;
                           // The day's record gets the new tries before the sweep count is asked
                           // for again. InitEliteItem then replaces the reset caption and its
                           // action with those for sweeping. An empty answer has already returned
                           // above and leaves the row as it was.
                           if (auto daily = UserInstance::instance().GetDailyInfo()) daily->careerTry = tries;
                           const int32_t n = ChapterHelper::FindMaxWipeTime(self->gateId, self->isElite);
                           self->InitEliteItem(
                               n, self->isElite ? GotFromRules::kEliteEnergy : GotFromRules::kNormalEnergy);
                         }},
                        gate);
}

void GoodsDetailsItemView::RefreshParent() {
  if (!superView) return;
  // The mark is cleared at once instead of waiting for the timer, and then the gate rows are
  // rebuilt, this one included. They are judged by the same energy, so a sweep in one can change
  // the others.
  superView->isRequesting = false;
  superView->Refresh();
}

void GoodsDetailsItemView::OnClickX(const std::function<void()>& action) {
  const std::string module = GotFromRules::LevelModule(moduleName);
  if (!module.empty()) {
    if (const auto c = ChallengeOf(module)) {
      const auto user = UserInstance::UserData();
      // With a limit of 10, level 9 gets the message and level 10 goes on. Without user data the
      // level counts as 0.
      if ((user ? user->level : 0) < c->enterLimit) {
        MsgToastController::Show("该功能" + std::to_string(c->enterLimit) + "级开放");
        return;
      }
    }
  } else if (superView && superView->isRequesting) {
    return;
  }
  // Every press holds the other rows back for a moment; only the level-checked ones go through a held mark.
  if (superView) superView->HoldBusy();
  if (action) action();
}
