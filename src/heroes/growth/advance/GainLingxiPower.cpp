/*
 * Lets the player put role cards into an exchange for lingxi power and sends them. The left grid
 * has one cell per card copy, and a selection is kept in selIdList as cell position to card id,
 * because copies share an id. Changes to the selection are followed by initUpgradeSelectCards,
 * which redraws the right grid and recomputes costGold; the tap and exchange checks read that
 * total. The exchange remembers the sent positions in sellsIndex, and the reply removes those
 * cells and clears the selection before the left grid is rebuilt.
 */
#include "heroes/growth/advance/GainLingxiPower.h"

#include <algorithm>
#include <cstdio>

#include "api/ReqRoleStrengthen.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "heroes/growth/advance/AdvanceRules.h"
#include "heroes/growth/advance/TabParts.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StaticModel.h"

namespace {

// Added per card in the right grid: if the first frame lies at depth 10, the next ones get 14 and
// 18.
constexpr int kFrameDepthStep = 4, kBgDepthStep = 2, kIconDepthStep = 3;

int64_t GlGold() {
  const auto user = UserInstance::UserData();
  // Without user data the gold counts as 0, so anything with a price is refused.
  return user ? user->gold : 0;
}

std::string TwoDigits(int32_t v) {
  // Quality 5 becomes "05", as in the sprite names. The buffer also holds the longest int32 with
  // its sign and terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// A fresh copy of a cell template under a list, shown.
Ref<Node> GlCopy(Node& cellTemplate, Node& parent, const std::string& name) {
  Ref<Node> copy = Node::Instantiate(cellTemplate, &parent);
  // For the left grid the name is the cell's position, and LeftCell finds the cell by it.
  copy->name = name;
  copy->SetActive(true);
  return copy;
}

void GlReposition(Node& grid) {
  if (auto* layout = grid.GetComponent<LayoutGroup>()) layout->Reposition();
}

}  // namespace

// ---- a card cell -----------------------------------------------------------------------------------------------

bool RoleCardItem::Init(const Pack& pack) {
  const auto item = Global::GetItemBaseById(pack.goodsId);
  // The id and the click handler are set after this test, so a cell without an item definition
  // does not react to taps.
  if (!item) return false;
  id = pack.goodsId;
  SetFrameBG(*item);
  SetMarker(false);
  if (auto* b = node().GetComponent<Button>()) {
    b->onClick.Clear();
    b->OnClick({this, &RoleCardItem::OnClickFurCardsItem});
  }
  return true;
}

void RoleCardItem::SetFrameBG(const ItemBase& item) {
  if (auto* frame = TabParts::Find<Sprite>(node(), "sprite_frame"))
    frame->SetSprite("headframe_" + TwoDigits(item.quality));
  if (auto* bg = TabParts::Find<Sprite>(node(), "sprite_bg")) bg->SetSprite("headframe_bg_" + TwoDigits(item.quality));
  if (Node* tex = node().FindDeep("textrue_icon"))
    tex->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetTextureByItemId(item.id));
}

void RoleCardItem::InitRule(const ExchangeRoleCardConf& conf) {
  const auto item = Global::GetItemBaseById(conf.id);
  if (!item) return;
  // A row of the rules list is for reading: unlike Init, no click handler is attached.
  id = conf.id;
  SetFrameBG(*item);
  if (auto* l = TabParts::Find<Label>(node(), "nameLabel")) l->SetText(item->name);
  if (auto* l = TabParts::Find<Label>(node(), "numLabel")) l->SetText("X" + std::to_string(conf.power));
}

void RoleCardItem::SetMarker(bool on) {
  if (Node* m = node().FindDeep("sprite_select")) m->SetActive(on);
}

void RoleCardItem::OnClickFurCardsItem() {
  if (!view) return;
  // The limits apply when a card is put in. Taking one out skips them, so a full or too costly
  // selection can still be reduced.
  if (!selectState) {
    const auto row = ExchangeRules::RowOf(id);
    const int64_t gold = row ? row->consumGold : 0;
    // costGold is the price of the cards already in. With 900 selected, a card for 200 is refused
    // at 1000 gold, while one for 100 still fits. A card without a row adds 0.
    if (view->costGold + gold > GlGold()) {
      MsgToastController::Show("金币不足，无法继续放入");
      return;
    }
    if (view->selIdList.size() >= ExchangeRules::kMaxPut) {
      MsgToastController::Show("可放置的角色卡数量已满");
      return;
    }
  }
  // The cell changes its own state and marker first, then hands the new state to the window, which
  // does not redraw the left grid for a tap.
  selectState = !selectState;
  SetMarker(selectState);
  view->onClickRolesItem(id, index, selectState);
}

// ---- the window ------------------------------------------------------------------------------------------------

void GainLingxiPowerView::InitView() {
  icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(
      GameTool::GetTextureByItemId(ExchangeRules::ITEM_LIN_XI_ID));
  // These three nodes are templates: they stay hidden, and GlCopy activates the copies made from
  // them.
  item_left->SetActive(false);
  item_right->SetActive(false);
  ruleItem->SetActive(false);
  rulePanel->SetActive(false);
  quickButton->OnClick({this, &GainLingxiPowerView::OnClickQuickPutCardsMiddleButton});
  exchangeButton->OnClick({this, &GainLingxiPowerView::OnClickExchange});
  ruleButton->OnClick({this, &GainLingxiPowerView::OnClickRule});
  ruleClose->OnClick({this, &GainLingxiPowerView::ColseRulePanel});
  // The window's own close button leaves the window; the rules window's closes the rules.
  if (Node* w = node().FindDeep("lingxiWindow"))
    if (auto* close = TabParts::Find<Button>(*w, "close")) close->OnClick(BackHandler());
  if (auto* close = TabParts::Find<Button>(*rulePanel, "close"))
    close->OnClick({this, &GainLingxiPowerView::ColseRulePanel});
  LoadTable();
  // Draws the empty selection at once, with the prompt and a cost of 0, while the left list
  // follows after the end of the frame.
  initUpgradeSelectCards();
  StartRoutine(BuildLeftList());
}

void GainLingxiPowerView::LoadTable() {
  // A list of its own, so that sorting it for the rules panel does not reorder the configuration
  // table.
  exchangeRoleCardConfList.assign(XmlSysConfig::ExchangeRoleCardConfs().begin(),
                                  XmlSysConfig::ExchangeRoleCardConfs().end());
}

Routine GainLingxiPowerView::BuildLeftList() {
  getOwnRoleCards();
  // Until the frame ends curRoleCards is empty, because getOwnRoleCards cleared it; a quick put in
  // that time answers that there are no cards.
  co_await EndOfFrame();
  getCurRoleCardList();
  initRoleInfos();
}

void GainLingxiPowerView::getOwnRoleCards() {
  roleCards.clear();
  curRoleCards.clear();
  // The player's extra data may be absent, which is treated as an empty bag.
  const auto& extra = UserInstance::instance().playerExtra;
  roleCards = ExchangeRules::OwnRoleCards(extra ? extra->packList : std::vector<Ptr<Pack>>{});
}

void GainLingxiPowerView::getCurRoleCardList() { curRoleCards = ExchangeRules::CurRoleCardList(roleCards); }

void GainLingxiPowerView::initRoleInfos() {
  // The grid is rebuilt whole, so cell names, card.index and positions in curRoleCards agree
  // again.
  GameTool::DeleteGridChild(grid_Left.get());
  for (size_t i = 0; i < curRoleCards.size(); ++i) {
    const int index = static_cast<int>(i);
    Ref<Node> cell = GlCopy(*item_left, *grid_Left, std::to_string(i));
    auto& card = cell->GetOrAddComponent<RoleCardItem>();
    card.view = Ref<GainLingxiPowerView>(this);
    card.index = index;
    if (!card.Init(*curRoleCards[i])) continue;
    const bool marked = std::find(fItemStateList.begin(), fItemStateList.end(), index) != fItemStateList.end();
    // The state comes from the window, not from the destroyed cells, so a rebuild keeps the
    // current selection.
    card.selectState = selIdList.Contains(index);
    card.SetMarker(marked || card.selectState);
  }
  GlReposition(*grid_Left);
}

RoleCardItem* GainLingxiPowerView::LeftCell(int index) const {
  if (!grid_Left) return nullptr;
  for (const auto& child : grid_Left->children())
    if (child && child->name == std::to_string(index)) return child->GetComponent<RoleCardItem>();
  return nullptr;
}

void GainLingxiPowerView::onClickRolesItem(int32_t id, int index, bool state) {
  // The selection has to be updated first, since the redraw reads it and derives costGold from it.
  updateSelCardsIdData(id, index, state);
  initUpgradeSelectCards();
}

void GainLingxiPowerView::updateSelCardsIdData(int32_t id, int index, bool state) {
  // Keyed by position: with three copies of one card in cells 4 to 6, taking out cell 5 leaves the
  // other two selected.
  if (state)
    selIdList.Set(index, id);
  else
    selIdList.Erase(index);
}

void GainLingxiPowerView::initUpgradeSelectCards() {
  if (exchangeRoleCardConfList.empty()) LoadTable();
  GameTool::DeleteGridChild(grid_right.get());
  // Totals are summed afresh from the selection, not adjusted per tap, so they cannot drift from
  // it. Two cards of 30 power and 100 gold each show 60 and cost 200.
  int64_t power = 0, gold = 0;
  int frameDepth = 0, bgDepth = 0, iconDepth = 0;
  bool first = true;
  for (const auto& [index, cardId] : selIdList) {
    Ref<Node> cell = GlCopy(*item_right, *grid_right, "sel" + std::to_string(index));
    auto& card = cell->GetOrAddComponent<RoleCardItem>();
    card.SetMarker(false);
    if (const auto item = Global::GetItemBaseById(cardId)) {
      card.id = cardId;
      card.SetFrameBG(*item);
      auto* frame = TabParts::Find<Sprite>(*cell, "sprite_frame");
      auto* bg = TabParts::Find<Sprite>(*cell, "sprite_bg");
      auto* tex = TabParts::Find<Widget>(*cell, "textrue_icon");
      // Each card lies over the one before it.
      if (first) {
        if (frame) frameDepth = frame->depth();
        if (bg) bgDepth = bg->depth();
        if (tex) iconDepth = tex->depth();
        first = false;
      } else {
        frameDepth += kFrameDepthStep;
        bgDepth += kBgDepthStep;
        iconDepth += kIconDepthStep;
        if (frame) frame->SetDepth(frameDepth);
        if (bg) bg->SetDepth(bgDepth);
        if (tex) tex->SetDepth(iconDepth);
      }
    }
    if (const auto row = ExchangeRules::RowOf(cardId)) {
      power += row->power;
      gold += row->consumGold;
    } else {
      Log::w("role card " + std::to_string(cardId) + " has no exchange row: it counts nothing");
    }
  }
  if (!selIdList.empty()) {
    exchangeTipsLabel->SetText(ExchangeRules::kTipsPrefix + std::to_string(power));
    costLabel->SetText(GameTool::DisplayValue(gold));
    costGold = gold;
  } else {
    exchangeTipsLabel->SetText(ExchangeRules::kEmptyTips);
    costLabel->SetText("0");
    // Must return to 0 with an empty selection, or the next tap would be measured against the gold
    // of cards no longer in.
    costGold = 0;
  }
  GlReposition(*grid_right);
}

void GainLingxiPowerView::OnClickQuickPutCardsMiddleButton() {
  if (curRoleCards.empty()) {
    MsgToastController::Show("没有可放入的角色卡!!!");
    return;
  }
  if (selIdList.size() >= ExchangeRules::kMaxPut) {
    MsgToastController::Show("角色卡已满，无法放入!!!");
    return;
  }
  // Fills from the front up to ten cards and skips those already in: with cells 0 and 4 chosen it
  // adds 1, 2, 3 and 5 to 9. Gold is not tested here; OnClickExchange does that.
  for (size_t i = 0; i < curRoleCards.size() && selIdList.size() < ExchangeRules::kMaxPut; ++i) {
    const int index = static_cast<int>(i);
    if (selIdList.Contains(index)) continue;
    selIdList.Set(index, curRoleCards[i]->goodsId);
    if (RoleCardItem* cell = LeftCell(index)) {
      // The cell has to know that it is selected, otherwise the next tap would try to put it in
      // again instead of taking it out.
      cell->selectState = true;
      cell->SetMarker(true);
    }
    fItemStateList.push_back(index);
  }
  initUpgradeSelectCards();
}

void GainLingxiPowerView::OnClickExchange() {
  if (GlGold() < costGold) {
    // The dialog's handler runs later, so it carries its own Ref to this window.
    Ref<Component> keep(this);
    MessageController::Get().Show("", "金币不足，是否前往购买金币？", "前往", "取消",
                                  {this, [keep] { GotoHelper(keep.get()).Go(StaticModelController::kBuyGold); }}, {});
    return;
  }
  if (selIdList.empty()) {
    MsgToastController::Show("请放入角色卡！");
    return;
  }
  std::vector<int32_t> cardList;
  // Positions are recorded next to the ids sent, because the reply brings just a number and the
  // cells to remove must be known then. Clearing first drops those of an earlier request.
  sellsIndex.clear();
  for (const auto& [index, cardId] : selIdList) {
    cardList.push_back(cardId);
    sellsIndex.push_back(index);
  }
  const int32_t roleId = GetController() ? GetController()->roleId : 0;
  ReqRoleStrengthen().ExchangeRolePower({this, &GainLingxiPowerView::CallBackExchange}, roleId, cardList);
}

void GainLingxiPowerView::CallBackExchange(int32_t num) {
  MessageItemController::Get().Show({AwardItem{Award::TYPE_POWER, 0, num}});
  // The left list is shortened in place and not read from the bag again: 50 cells less 10
  // exchanged leaves 40.
  if (!ExchangeRules::RemoveCells(curRoleCards, sellsIndex)) {
    Log::w("exchanged cells lie beyond the list: rebuilding it from the bag");
    selIdList.clear();
    sellsIndex.clear();
    fItemStateList.clear();
    // The recorded positions no longer fit the list, so the bag is read anew. The selection was
    // cleared before, as its positions would name other cards in the new list.
    StartRoutine(BuildLeftList());
    initUpgradeSelectCards();
    return;
  }
  // Has to happen before initRoleInfos: after the removal the old positions belong to other cards,
  // which would otherwise appear marked.
  selIdList.clear();
  sellsIndex.clear();
  fItemStateList.clear();
  initRoleInfos();
  initUpgradeSelectCards();
}

void GainLingxiPowerView::OnClickRule() {
  // The rule cells are built at the first opening and kept; later openings just show the panel.
  if (!isGetRule) {
    isGetRule = true;
    LoadTable();
    // Ascending by power, so the cards that give least come first.
    StableSort(exchangeRoleCardConfList.begin(), exchangeRoleCardConfList.end(),
               [](const auto& a, const auto& b) { return a && b && a->power < b->power; });
    for (size_t i = 0; i < exchangeRoleCardConfList.size(); ++i) {
      const auto& row = exchangeRoleCardConfList[i];
      if (!row) continue;
      Ref<Node> cell = GlCopy(*ruleItem, *ruleGrid, "rule" + std::to_string(i));
      cell->GetOrAddComponent<RoleCardItem>().InitRule(*row);
    }
    GlReposition(*ruleGrid);
  }
  rulePanel->SetActive(true);
}

void GainLingxiPowerView::ColseRulePanel() { rulePanel->SetActive(false); }
