/*
 * Lets the player pick an item, lists the opponents found for it and starts a fight against one of
 * them. The screen opens either with a preset item id, which it searches at once, or with a query
 * whose reply picks the item. A tapped cell stores itself in the view's currProp, Search sends
 * that item's id, AddSearch rebuilds the rows from the reply, and War takes the first toggled row
 * and asks for the battle. Requests answer through callbacks, so currProp, searchTargets and
 * pvpSearchItem carry the choice from one step to the next.
 */
#include "pvp/search/PropSearch.h"

#include "api/ReqBattleRob.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "items/details/GoodsDetails.h"
#include "items/widgets/PropItem.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "net/RemoteContext.h"
#include "pvp/rules/SearchRules.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kSearchableType = 4;
constexpr int32_t kWarBattleType = 3;
constexpr int32_t kDefenceSquad = 9;

// Gives 0 while there is no user data or player, so the search cost is then worked out for level
// 0.
int32_t SearchLevel() {
  Ptr<UserData> ud = UserInstance::UserData();
  return ud && ud->player ? ud->player->level : 0;
}

}  // namespace

// ---- an item cell ----------------------------------------------------------------------------------------------

void PVPPropItem::Awake() {
  if (Button* b = node().GetComponent<Button>()) b->OnClick({this, &PVPPropItem::OnClick});
  // A tap on the icon chooses the item too, in place of the icon's own tips.
  if (Node* icon = node().FindDeep("icon"))
    if (Button* b = icon->GetComponent<Button>()) {
      // Clearing has to come before binding, or it would remove the new handler as well.
      b->onClick.Clear();
      b->OnClick({this, &PVPPropItem::OnClick});
    }
}

void PVPPropItem::Init(Ptr<ItemBase> item, PVPSearchView* view) {
  ib = std::move(item);
  searchView = Ref<PVPSearchView>(view);
  if (!ib) return;
  node().name = std::to_string(ib->id);
  // The item's own picture: the searchable items are drawn as pictures, not as atlas sprites.
  if (Node* icon = node().FindDeep("icon"))
    if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(ib->id);
  // The cell is a copy of a template, so its mark is put into a known state instead of trusting
  // the template's.
  Selected(false);
}

// The mark node's active flag is the selection state itself; there is no second flag to keep in
// step. A cell without the mark counts as not selected.
bool PVPPropItem::Selected() const {
  Node* mark = node().FindDeep("selected");
  return mark && mark->activeSelf();
}

void PVPPropItem::Selected(bool on) {
  if (Node* mark = node().FindDeep("selected")) mark->SetActive(on);
}

void PVPPropItem::OnClick() {
  PVPSearchView* v = searchView.get();
  if (!v) return;
  // The earlier cell is switched off before this one is switched on, so tapping the same cell
  // twice leaves it selected. A tap only records the choice and its name; the request waits for
  // Search.
  if (PVPPropItem* before = v->currProp.get()) before->Selected(false);
  v->currProp = Ref<PVPPropItem>(this);
  Selected(true);
  if (ib) v->ChooseName(ib->name);
}

// ---- an opponent row -------------------------------------------------------------------------------------------

void PVPSearchItem::Init(Ptr<PvpFightInfo> info) {
  pvpFightInfo = std::move(info);
  if (!pvpFightInfo) return;
  Node& n = node();
  SetChildText(n, "level", "Lv" + std::to_string(pvpFightInfo->level));
  SetChildText(n, "name", pvpFightInfo->name);
  SetChildText(n, "power", std::to_string(pvpFightInfo->fighting));
  // Rows still open to a fight stop here and keep their toggle; what follows is for the others.
  if (pvpFightInfo->pvpStatus != PvpFightInfo::PVP_STATUS_YET) return;
  // Fought already: off, and it cannot be switched on.
  Node* toggle = n.FindDeep("toggle");
  if (Toggle* t = toggle ? toggle->GetComponent<Toggle>() : nullptr) {
    t->Set(false, false);
    // With the component gone, Chosen finds no Toggle and answers false, so War passes this row
    // over.
    DestroyImmediate(t);
  }
  for (const char* part : {"bg", "cloud", "toggle"})
    if (Node* s = n.FindDeep(part))
      if (Sprite* sprite = s->GetComponent<Sprite>()) sprite->SetGrey(true);
}

bool PVPSearchItem::Chosen() const {
  Node* toggle = node().FindDeep("toggle");
  const Toggle* t = toggle ? toggle->GetComponent<Toggle>() : nullptr;
  return t && t->value();
}

// ---- the screen ------------------------------------------------------------------------------------------------

void PVPSearchView::InitView() {
  searchButton->OnClick({this, &PVPSearchView::Search});
  warButton->OnClick({this, &PVPSearchView::War});
  clearButton->OnClick({this, &PVPSearchView::ClearCD});
  defButton->OnClick({this, &PVPSearchView::SetDefSquad});
  // The cells must exist before ChooseProp below, which looks for the id among the grid's
  // children.
  AddProps();
  costLabel->SetText(std::to_string(SearchRules::SearchCost(SearchLevel())));
  waitLabel->SetText("出战冷却时间：" + std::to_string(0) + "时" + std::to_string(0) + "分");
  propName->SetText("当前搜索的道具名：");
  PVPSearchController* c = GetController();
  // A controller whose propId was left at -1 names no item, so the query's reply chooses one.
  if (!c || c->propId < 0) {
    reqPvpSearch.Query({this, &PVPSearchView::AutoSelectProp});
  } else {
    ChooseProp(c->propId);
    Search();
  }
  UIManager::PlayMainBGM();
}

void PVPSearchView::AddProps() {
  Node& grid = *propGrid;
  GameTool::DeleteGridChild(&grid);
  for (const Ptr<ItemBase>& item : XmlSysConfig::ItemList()) {
    if (!item || item->itemType != kSearchableType) continue;
    Ref<Node> cell = Node::Instantiate(*propTemplate, &grid);
    if (!cell) continue;
    cell->SetActive(true);
    if (auto* p = cell->GetComponent<PVPPropItem>()) p->Init(item, this);
  }
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

// Selects by running the cell's own click handler, so the mark, currProp and the name label change
// together. When no cell has the id, the current choice stays as it is.
void PVPSearchView::ChooseProp(int32_t id) {
  Node& grid = *propGrid;
  for (const auto& child : grid.children()) {
    auto* p = child ? child->GetComponent<PVPPropItem>() : nullptr;
    if (!p || !p->ib || p->ib->id != id) continue;
    p->OnClick();
    return;
  }
}

void PVPSearchView::ChooseName(const std::string& name) { propName->SetText("当前搜索的道具名：" + name); }

void PVPSearchView::Search() {
  PVPPropItem* p = currProp.get();
  if (!p || !p->ib) {
    MessageController::Get().Show("请选择一个道具~！");
    return;
  }
  propName->SetText("当前搜索的道具名：" + p->ib->name);
  // The old rows go before the request is sent, so War cannot pick an opponent of the previous
  // item while the reply is on its way.
  ClearSearchItem();
  reqPvpSearch.Search({this, &PVPSearchView::AddSearch}, p->ib->id);
}

void PVPSearchView::AutoSelectProp(bool, Ptr<PvpSearch> pvpSearch) {
  if (pvpSearch) ChooseProp(pvpSearch->goodsId);
  // Must be set before AddSearch, which reads it to keep quiet when the opening query finds
  // nobody.
  isAutoSearch = true;
  AddSearch(false, std::move(pvpSearch));
}

void PVPSearchView::ShowWait(int64_t waitTimeMs) {
  waitLabel->SetText(SearchRules::WaitLabel(waitTimeMs));
  // Clearing is offered only while some wait is left to clear.
  clearButton->SetInteractable(SearchRules::WaitSeconds(waitTimeMs) > 0);
}

// Shared by the opening query and by later searches. A reply with opponents replaces the rows and
// the wait; an empty one disables the clear and war buttons. Both ways reset isAutoSearch, so the
// next search by hand does report an empty result.
void PVPSearchView::AddSearch(bool, Ptr<PvpSearch> pvpSearch) {
  if (pvpSearch && !pvpSearch->fightInfo.empty()) {
    // The fight button stays off while the reply still carries a wait, even though rows are
    // listed.
    warButton->SetInteractable(pvpSearch->waitTime <= 0);
    isAutoSearch = false;
    costLabel->SetText(std::to_string(SearchRules::SearchCost(SearchLevel())));
    ShowWait(pvpSearch->waitTime);
    ClearSearchItem();
    Node& grid = *targetGrid;
    for (const Ptr<PvpFightInfo>& info : pvpSearch->fightInfo) {
      if (!info) continue;
      Ref<Node> row = Node::Instantiate(*targetTemplate, &grid);
      if (!row) continue;
      row->name = "target" + std::to_string(info->playerId);
      row->SetActive(true);
      if (auto* item = row->GetComponent<PVPSearchItem>()) {
        item->Init(info);
        searchTargets.push_back(Ref<PVPSearchItem>(item));
      }
    }
    if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
    return;
  }
  if (!isAutoSearch) MessageController::Get().Show("没有搜索到对手");
  clearButton->SetInteractable(false);
  warButton->SetInteractable(false);
  isAutoSearch = false;
}

void PVPSearchView::ClearSearchItem() {
  searchTargets.clear();
  Node& grid = *targetGrid;
  GameTool::DeleteGridChild(&grid);
}

void PVPSearchView::War() {
  // Dropped first so that a row chosen for an earlier fight is not reused when nothing is toggled
  // now. The new choice is kept in a member because GetBattleField needs it when the reply comes.
  pvpSearchItem = {};
  for (const Ref<PVPSearchItem>& row : searchTargets)
    if (row && row->Chosen()) {
      pvpSearchItem = row;
      break;
    }
  if (!pvpSearchItem || !pvpSearchItem->pvpFightInfo) {
    MessageController::Get().Show("请选择一个对手！！少年~");
    return;
  }
  // The fight against a found player is asked as a rob is, and played as a prop search fight.
  ReqBattleRob().StartFight({this, &PVPSearchView::GetBattleField}, pvpSearchItem->pvpFightInfo->playerId);
}

void PVPSearchView::GetBattleField(bool v, Ptr<BattlePosInfo> bpi) {
  if (!v) {
    MessageController::Get().Show("对手很忙");
    return;
  }
  if (!bpi) {
    Log::w("prop search: the fight's reply holds no line-ups");
    return;
  }
  // The line-ups, the opponent and the gate id are put into the shared battle state before
  // TurnBattle hands over to the loading screen.
  BattleInstance::SetPosInfo(std::move(bpi));
  BattleInstance::SetField(nullptr);
  BattleInstance::instance().PVP_FIGHT_INFO = pvpSearchItem ? pvpSearchItem->pvpFightInfo : nullptr;
  BattleInstance::instance().CURR_BATTLE_GATEID = 0;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(kWarBattleType);
  loading->TurnBattle();
}

void PVPSearchView::SetDefSquad() {
  BaseModel squad;
  squad.SetInt("executeType", kDefenceSquad);
  GotoHelper::OpenAtOnce(PropInfo::kChooseRole, squad);
}

void PVPSearchView::ClearCD() {
  MessageController::Get().Show(
      "", "是否花费" + std::to_string(PvpSearch::PVP_WAIT_TIME_CLEAR_PRICE) + "钻石清除出战冷却时间",
      {this, [this] { ReqBattleRob().ClearPvpWaitTime({this, &PVPSearchView::ClearedWait}); }}, {});
}

void PVPSearchView::ClearedWait(Ptr<PvpSearch> pvpSearch) {
  if (!pvpSearch) return;
  // This resets the label and the clear button but not the fight button; the search that follows
  // brings a fresh reply, and AddSearch sets that button from it.
  ShowWait(0);
  Search();
}
