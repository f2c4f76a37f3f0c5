/*
 * Runs the screen on which furniture cards are fed to an owned piece. Loading reads the pieces and
 * cards over several frames, and the kind buttons answer only once it has finished. Tapping a
 * piece sets selectItemId and tapping cards fills rules.selIdList; both end in a redraw of the
 * strip and of the centre preview. SendUpgrade raises upgrading, and taps that would change the
 * selection are ignored until the reply or the failure lowers it. After a reply the lists are read
 * again, the selection is dropped and the same kind is opened anew.
 */
#include "dollhouse/upgrade/UpgradeFurniture.h"

#include <algorithm>
#include <cmath>

#include "api/ReqDollHouse.h"
#include "api/ReqGuide.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "core/AssetPaths.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "dollhouse/rules/HouseItems.h"
#include "dollhouse/widgets/FurnitureItem.h"
#include "hall/guide/NewbieGuideView.h"
#include "heroes/book/HandBook.h"
#include "heroes/growth/fashion/Fashion.h"
#include "heroes/profile/ArmyInformation.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "ui/GotoHelper.h"
#include "ui/ListWidgets.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"
#include "ui/WidgetParts.h"

namespace {

// Holds the view between its Awake and OnDestroy, so Instance() gives null outside that time.
Ref<UpgradeFurnitureView>& ShownUpgradeView() {
  static Ref<UpgradeFurnitureView> v;
  return v;
}

constexpr const char* kUpgradeSound = "uiCommon/JsUp";

// Every furniture row of a node's children, in child order.
std::vector<FurnitureItem*> FurnitureRows(Node* parent) {
  std::vector<FurnitureItem*> rows;
  if (!parent) return rows;
  // A row marked for destruction may still hang under its parent; counting it would shift the
  // index of the rows behind it.
  for (const auto& child : parent->children())
    if (child && !child->IsDestroying())
      if (FurnitureItem* f = child->GetComponent<FurnitureItem>()) rows.push_back(f);
  return rows;
}

}  // namespace

UpgradeFurnitureView* UpgradeFurnitureView::Instance() { return ShownUpgradeView().get(); }

ScrollView* UpgradeFurnitureView::KindScroll() const { return kindList->GetComponentInParent<ScrollView>(); }
ScrollView* UpgradeFurnitureView::CardScroll() const { return loop->node().GetComponentInParent<ScrollView>(); }

void UpgradeFurnitureView::Awake() {
  EasyBaseView::Awake();
  ShownUpgradeView() = Ref<UpgradeFurnitureView>(this);
}

void UpgradeFurnitureView::OnDestroy() {
  // If a second view has awoken before this one is destroyed, the slot already names the second
  // and must be left alone.
  if (ShownUpgradeView().get() == this) ShownUpgradeView() = {};
}

void UpgradeFurnitureView::InitView() {
  closeButton->OnClick(BackHandler());
  quickPut->OnClick({this, &UpgradeFurnitureView::OnClickQuickPutCardsMiddleButton});
  upgradeButton->OnClick({this, &UpgradeFurnitureView::OnClickUpgradeButton});
  upgradeIcon->OnClick({this, &UpgradeFurnitureView::OnClickUpgradeIcon});
  checkButton->OnClick({this, &UpgradeFurnitureView::OnClickCheckButton});
  photoButton->OnClick({this, &UpgradeFurnitureView::OnClickPhotoButton});
  compoundButton->OnClick({this, &UpgradeFurnitureView::OnClickCompoundButton});
  shopButton->OnClick({this, &UpgradeFurnitureView::OnClickShopButton});
  cardsButton->OnClick({this, &UpgradeFurnitureView::OnClickCardsButton});
  emptyShopButton->OnClick({this, &UpgradeFurnitureView::OnClickShopButton});
  emptyCardsButton->OnClick({this, &UpgradeFurnitureView::OnClickCardsButton});
  // The effect panel waits for an upgrade; the piece row and the card page are templates, hidden
  // so that only their clones appear.
  panel_animation->SetActive(false);
  pieceRow->SetActive(false);
  cardPage->SetActive(false);
  StartRoutine(Loading());
}

// One step a frame, so that a large bag does not stall the opening.
Routine UpgradeFurnitureView::Loading() {
  if (ScrollView* cards = CardScroll()) cards->ResetPosition();
  rules.AddEnglishVSChinese();
  // These three lists are filled together, so that one index names the same kind in each of them
  // and in FurnitureRules::kKinds.
  orgButtonPos.clear();
  buttonList.clear();
  labelList.clear();
  for (int i = 0; i < kKindCount; ++i) {
    Node* n = kindList->FindDeep("kind" + std::to_string(i));
    Button* b = n ? n->GetComponent<Button>() : nullptr;
    // Without this button the later indices would no longer match their kinds, so loading stops;
    // loaded stays false and the kind buttons do not answer.
    if (!b) {
      GLog::LogError("UpgradeFurnitureView: the template lacks kind button " + std::to_string(i));
      co_return;
    }
    buttonList.push_back(Ref<Button>(b));
    orgButtonPos.push_back(n->localPosition());
    Node* count = n->FindDeep("count");
    // A button without a count label still adds an empty reference, which keeps labelList in step
    // with the buttons.
    labelList.push_back(count ? Ref<Label>(count->GetComponent<Label>()) : Ref<Label>());
    b->OnClick({this, [this, i] { OnClickTypeButton(buttonList.at(size_t(i))->node()); }});
  }
  co_await EndOfFrame();
  rules.GetOwnFurnitrueData();
  co_await EndOfFrame();
  rules.GetOwnFurnitureCardData();
  co_await EndOfFrame();
  // Opened for one piece: its kind opens with that piece chosen.
  int openKind = -1;
  if (UpgradeFurnitureController* c = GetController(); c && !c->isNormal) {
    // The request for one piece is used up here, so loading again with the same controller opens
    // the plain list.
    c->isNormal = true;
    int position = 0;
    if (rules.FindPiece(c->itemId, openKind, position)) curIndex = position;
  }
  co_await EndOfFrame();
  ShowCardList();
  co_await EndOfFrame();
  ShowTotalFace();
  co_await EndOfFrame();
  UserInstance::instance().CheckSubGuide(kUpgradeSubGuide);
  isGuider = NewbieGuideView::OpenForFeatureOver(&GuideScreens::upgradeView, *this);
  CountLabels();
  if (openKind >= 0) {
    InitDetailTypeData({FurnitureRules::kKinds.at(size_t(openKind)).key, openKind}, curIndex);
    StartRoutine(CentrePiece(curIndex));
  } else
    PackUpList();
  loaded = true;
}

void UpgradeFurnitureView::CountLabels() {
  // Kinds without a label are passed over; the count is the number of owned pieces of that kind.
  for (int i = 0; i < kKindCount && i < int(labelList.size()); ++i)
    if (Label* l = labelList[size_t(i)].get())
      l->SetText("( " + std::to_string(rules.PiecesOf(FurnitureRules::kKinds.at(size_t(i)).key).size()) + " )");
}

void UpgradeFurnitureView::InitDetailTypeData(const KindEntry& dItem, int tmpIndex) {
  // An id without a recorded button position is turned away before dollItem changes, because
  // UpgradeCallBack opens dollItem again.
  if (dItem.id < 0 || dItem.id >= int(orgButtonPos.size())) return;
  dollItem = dItem;
  const auto& pieces = rules.PiecesOf(dItem.Key);
  if (pieces.empty()) {
    SetSelectIconShowState(true);
    label_midName->SetText("");
    selectItemId = 0;
    PackUpList();
    return;
  }
  SetSelectIconShowState(false);
  curType = dItem.Key;
  // The asked position is held within the list: 7 in a list of 5 pieces becomes 4, and a negative
  // one becomes 0.
  curIndex = std::clamp(tmpIndex, 0, int(pieces.size()) - 1);
  // The former lastIndex may belong to another kind's longer list; row 0 exists here, since an
  // empty list has returned above.
  lastIndex = 0;
  GameTool::DeleteGridChild(pieceCells.get());
  const Vec3 button = orgButtonPos.at(size_t(dItem.id));
  Vec3 at = pieceGrid->localPosition();
  // The open kind's button stands at its original place, so the grid can be hung from orgButtonPos
  // before LayButtons has moved anything.
  pieceGrid->SetLocalPosition({at.x, button.y - kGridBelowButton, button.z});
  pieceGrid->SetActive(true);
  for (size_t i = 0; i < pieces.size(); ++i) {
    Ref<Node> row = Node::Instantiate(*pieceRow, pieceCells.get());
    row->SetActive(true);
    if (FurnitureItem* f = row->GetComponent<FurnitureItem>()) {
      f->upgradeView = Ref<UpgradeFurnitureView>(this);
      f->index = int(i);
      f->Init(pieces[i]);
    }
  }
  if (LayoutGroup* g = pieceCells->GetComponent<LayoutGroup>()) g->Reposition();
  // Rounds up, so a part-filled row counts as a whole one: if kPiecesARow were 4, 9 pieces would
  // give 12 / 4 = 3 rows.
  const int rows = (int(pieces.size()) + kPiecesARow - 1) / kPiecesARow;
  // The grid's frame reaches below its last row, so that the list scrolls down to the pieces of the last kind.
  if (Widget* frame = pieceGrid->GetComponent<Widget>())
    frame->SetSize({frame->size().x, 2 * (float(rows) * kPieceRow + kGridBelowButton)});
  LayButtons(dItem.id, rows);
  const Ptr<DollHouseItem>& chosen = pieces.at(size_t(curIndex));
  // The first choice takes the same path as a tap, which also drops cards chosen for another
  // piece. A null entry gives id 0, which the screen treats as no piece chosen.
  OnClickFurItem(chosen ? chosen->itemId : 0, curIndex);
}

void UpgradeFurnitureView::LayButtons(int kind, int rows) {
  for (size_t i = 0; i < buttonList.size(); ++i) {
    Button* b = buttonList[i].get();
    if (!b) continue;
    // Each button goes back to its original place first. The loop below moves just the ones after
    // the open kind, and without this the shift of an earlier layout would remain.
    b->node().SetLocalPosition(orgButtonPos.at(i));
    b->SetSprite(int(i) == kind ? kOpenSprite : kClosedSprite);
    if (Sprite* s = b->node().GetComponent<Sprite>()) s->SetSprite(int(i) == kind ? kOpenSprite : kClosedSprite);
  }
  // The open kind's mark stands at its button's left.
  noChoiceItem->SetActive(true);
  if (kind >= 0 && kind < int(orgButtonPos.size())) {
    const Vec3 at = noChoiceItem->localPosition();
    noChoiceItem->SetLocalPosition({at.x, orgButtonPos[size_t(kind)].y, at.z});
  }
  for (size_t i = size_t(kind) + 1; i < buttonList.size(); ++i) {
    Button* b = buttonList[i].get();
    Button* before = buttonList[i - 1].get();
    if (!b || !before) continue;
    // Each button is placed from the one before it, so the order of the loop matters. With kind 2
    // open on 3 rows, button 3 stands 3 * kPieceRow + kAfterGrid below button 2, and button 4
    // stands kButtonGap below button 3.
    const Vec3 prev = before->node().localPosition();
    const float gap = i == size_t(kind) + 1 ? float(rows) * kPieceRow + kAfterGrid : kButtonGap;
    b->node().SetLocalPosition({prev.x, prev.y - gap, prev.z});
  }
  // Kinds up to kCentreFrom leave the scroll position alone; later ones are brought to the middle.
  if (kind > kCentreFrom) StartRoutine(CentreKind(kind));
}

Routine UpgradeFurnitureView::CentreKind(int kind) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Loading can clear the button list and a button can be destroyed during the two frames, so both
  // are tested again here.
  if (kind < int(buttonList.size()) && buttonList[size_t(kind)])
    if (ScrollView* kinds = KindScroll()) kinds->CenterOn(buttonList[size_t(kind)]->node());
  co_await Seconds(1);
}

// Opened for one piece: the list shows that piece, after the kind's own centring.
Routine UpgradeFurnitureView::CentrePiece(int index) {
  // CentreKind waits two frames, so waiting three puts this centring last, and the piece rather
  // than the kind's button ends up in the middle.
  for (int i = 0; i < 3; ++i) co_await EndOfFrame();
  const auto rows = FurnitureRows(pieceCells.get());
  if (index >= 0 && index < int(rows.size()))
    if (ScrollView* kinds = KindScroll()) kinds->CenterOn(rows[size_t(index)]->node());
}

void UpgradeFurnitureView::PackUpList() {
  // With curType empty, a tap on the kind that was just closed opens it again instead of closing
  // it once more.
  curType.clear();
  label_midName->SetText("");
  selectItemId = 0;
  GameTool::DeleteGridChild(pieceCells.get());
  noChoiceItem->SetActive(false);
  for (size_t i = 0; i < buttonList.size(); ++i)
    if (Button* b = buttonList[i].get()) {
      b->node().SetLocalPosition(orgButtonPos.at(i));
      b->SetSprite(kClosedSprite);
      if (Sprite* s = b->node().GetComponent<Sprite>()) s->SetSprite(kClosedSprite);
    }
  if (ScrollView* kinds = KindScroll()) kinds->ResetPosition();
  SetSelectIconShowState(true);
}

void UpgradeFurnitureView::SetSelectIconShowState(bool state) {
  obj_noFurniture->SetActive(state);
  obj_hasFurniture->SetActive(!state);
  centreIcon->SetActive(!state);
  // Cards are chosen for one piece, so they are dropped when the centre changes. The card list is
  // redrawn to take their marks away, and that work is skipped when nothing was chosen.
  if (rules.selIdList.size() > 0) {
    ClearSelection();
    ShowCardList();
  }
}

void UpgradeFurnitureView::OnClickTypeButton(Node& go) {
  if (upgrading || !loaded) return;
  for (size_t i = 0; i < buttonList.size(); ++i) {
    // The button is recognised by its node's address, and its index gives the kind. A tap on the
    // open kind closes the list, a tap on another opens that one at its first piece.
    if (!buttonList[i] || &buttonList[i]->node() != &go) continue;
    const std::string key = FurnitureRules::kKinds.at(i).key;
    if (key == curType)
      PackUpList();
    else
      InitDetailTypeData({key, int(i)}, 0);
    return;
  }
}

void UpgradeFurnitureView::OnClickFurItem(int32_t id, int index) {
  if (upgrading) return;
  curIndex = index;
  // The id must be set before the redraw below, which reads selectItemId and not the parameter.
  selectItemId = id;
  if (rules.selIdList.size() > 0) {
    ClearSelection();
    ShowCardList();
  }
  RebuildStrip();
  MarkPiece(curIndex, true);
  UpdateSelectIconToMidById();
  // With piece 0 marked and piece 3 tapped, 3 has just got its mark; now 0 loses its own and
  // lastIndex becomes 3. A second tap on piece 3 skips this, or it would remove the mark just set.
  if (lastIndex != curIndex) {
    MarkPiece(lastIndex, false);
    lastIndex = curIndex;
  }
}

void UpgradeFurnitureView::MarkPiece(int index, bool on) {
  const auto rows = FurnitureRows(pieceCells.get());
  if (index >= 0 && index < int(rows.size())) rows[size_t(index)]->SetMark(on);
}

void UpgradeFurnitureView::ClearSelection() {
  // Both containers describe the same choice, one by position and item id, the other by position
  // alone, so they are emptied together. GetChangeExp follows, so that the experience and gold are
  // worked out for an empty choice.
  rules.selIdList.clear();
  fItemStateList.clear();
  rules.GetChangeExp();
}

void UpgradeFurnitureView::ShowCardList() {
  furnitureCardList = rules.furnitureCards;
  // The marks are forgotten here but rules.selIdList is not, so a caller that means to drop the
  // choice runs ClearSelection first.
  fItemStateList.clear();
  const bool any = !furnitureCardList.empty();
  ScrollViewParent->SetActive(any);
  NoFurniture->SetActive(!any);
  const int n = int(furnitureCardList.size());
  pageInfo = MakePtr<PageInfo>();
  pageInfo->pageIndex = 1;
  pageInfo->pageSize = pageInfo->totalCount = n;
  pageInfo->totalPage = 1;
  if (!any) return;
  loop->initBase(CardScroll(), pageItemCount, Ref<Node>(cardPage.get()));
  int pages = 0;
  loop->resetLoopScrollView(n, [this](Node& page, int, int realIndex) { FillCardPage(page, realIndex); }, pages);
}

void UpgradeFurnitureView::FillCardPage(Node& page, int realIndex) {
  PageItem* item = page.GetComponent<PageItem>();
  if (!item) return;
  // The loop's index can be negative, so the page number is its absolute value. It also becomes
  // the node's name, by which the quick-put button finds page "0".
  const int p = std::abs(realIndex);
  page.name = std::to_string(p);
  currentPageIndex = p;
  const int n = int(furnitureCardList.size());
  // The page count is rounded up: if pageItemCount were 10, 25 cards would give 34 / 10 = 3 pages.
  item->setBaseConfig((n + pageItemCount - 1) / pageItemCount, p);
  Ref<Node> pageRef(&page);
  // The closure is kept in resfreshCallBack and can run after the page is gone. It therefore tests
  // pageRef before it touches item, which is a plain pointer into that page.
  auto draw = [this, item, pageRef, n] {
    if (!pageRef) return;
    item->refreshPageChild(n, [this, item](int start, int count) {
      auto& cells = item->grid->node().children();
      for (int k = 0; k < count && k < int(cells.size()); ++k) {
        FurnitureItem* f = cells[size_t(k)]->GetComponent<FurnitureItem>();
        if (!f) continue;
        // The position counts through the whole card list, not within the page: the third cell of
        // a page that starts at 20 is 22. The same number becomes the cell's index, its name and
        // its key in the selection.
        const int position = start + k;
        f->upgradeView = Ref<UpgradeFurnitureView>(this);
        f->index = position;
        f->Init(furnitureCardList.at(size_t(position)));
        cells[size_t(k)]->name = std::to_string(position);
        // Filling a page again sets up its cells anew, so the marks of chosen cards are restored
        // from the remembered positions.
        if (std::find(fItemStateList.begin(), fItemStateList.end(), position) != fItemStateList.end())
          f->SetSelected(true);
      }
    });
  };
  draw();
  resfreshCallBack = draw;
}

void UpgradeFurnitureView::OnClickCardRow(FurnitureItem& row) {
  if (upgrading) return;
  // The limit stops only cards being added; with a full strip a chosen card can still be tapped to
  // take it out.
  if (int(rules.selIdList.size()) >= FurnitureRules::kMaxCards && !row.selectState) {
    MsgToastController::Show(kCardsFull);
    return;
  }
  if (selectItemId == 0) {
    MsgToastController::Show(kChooseFirst);
    return;
  }
  // The state is flipped first, because both calls after it take the new state from the row.
  row.SetSelected(!row.selectState);
  GetPageNum(row.node(), row.selectState);
  OnClickFurCardsItem(row.id, row.index, row.selectState);
}

void UpgradeFurnitureView::GetPageNum(Node& go, bool selectState) {
  int position = 0;
  // FillCardPage names the cells by position. A name that is no number, or one too large for an
  // int, makes stoi throw, and the tap then leaves the remembered positions unchanged.
  try {
    position = std::stoi(go.name);
  } catch (const std::exception&) {
    return;
  }
  auto at = std::find(fItemStateList.begin(), fItemStateList.end(), position);
  if (selectState && at == fItemStateList.end()) fItemStateList.push_back(position);
  if (!selectState && at != fItemStateList.end()) fItemStateList.erase(at);
}

void UpgradeFurnitureView::OnClickFurCardsItem(int32_t id, int index, bool state) {
  // The key is the card's position, so two cards with the same item id are two entries and can be
  // removed separately.
  if (state)
    rules.selIdList.Set(index, id);
  else
    rules.selIdList.Erase(index);
  RebuildStrip();
  UpdateSelectIconToMidById();
}

void UpgradeFurnitureView::OnClickQuickPutCardsMiddleButton() {
  if (upgrading) return;
  // No piece to feed: the cards would be spent on nothing.
  if (selectItemId == 0) {
    MsgToastController::Show(kChooseFirst);
    return;
  }
  if (rules.furnitureCards.empty()) {
    MsgToastController::Show(kNoCards);
    return;
  }
  if (int(rules.selIdList.size()) >= FurnitureRules::kMaxCards) {
    MsgToastController::Show(kStripFull);
    return;
  }
  // Cards are taken from page "0" alone. If the loop has no node of that name, the list is drawn
  // again and the page is looked up once more.
  Node* first = loop->node().FindDeep("0");
  if (!first) {
    ShowCardList();
    first = loop->node().FindDeep("0");
  }
  PageItem* page = first ? first->GetComponent<PageItem>() : nullptr;
  if (page) {
    // The page's cards join in child order until the limit is reached, and those already chosen
    // are passed over. If the limit were 6 and 4 were chosen, the first 2 unchosen cards would be
    // added.
    for (FurnitureItem* f : FurnitureRows(&page->grid->node())) {
      if (int(rules.selIdList.size()) >= FurnitureRules::kMaxCards) break;
      if (rules.selIdList.Contains(f->index)) continue;
      rules.selIdList.Set(f->index, f->id);
      f->SetSelected(true);
      GetPageNum(f->node(), true);
    }
  }
  RebuildStrip();
  UpdateSelectIconToMidById();
}

void UpgradeFurnitureView::RebuildStrip() {
  GameTool::DeleteGridChild(strip.get());
  // -1 marks that no icon has been laid yet, so the first one keeps its template's depths.
  int frameDepth = -1;
  for (const auto& [position, itemId] : rules.selIdList) {
    Ref<Node> icon = Node::Instantiate(*stripIcon, strip.get());
    icon->SetActive(true);
    FurnitureItem* f = icon->GetComponent<FurnitureItem>();
    if (!f) continue;
    f->SetFrameBG(Global::GetItemBaseById(itemId));
    // Each icon lies over the one before it.
    Widget* frame = WidgetParts::Find<Widget>(*icon, "sprite_frame");
    Widget* bg = WidgetParts::Find<Widget>(*icon, "sprite_bg");
    Widget* pic = WidgetParts::Find<Widget>(*icon, "textrue_icon");
    // Background, picture and frame go above the previous icon's frame in that order: after a
    // frame at depth 10 they get 12, 13 and 14, and the next icon starts at 16.
    if (frameDepth >= 0 && frame && bg && pic) {
      bg->SetDepth(frameDepth + 2);
      pic->SetDepth(frameDepth + 3);
      frame->SetDepth(frameDepth + 4);
    }
    if (frame) frameDepth = frame->depth();
  }
  if (LayoutGroup* g = strip->GetComponent<LayoutGroup>()) g->Reposition();
  // The strip's invitation stands only while it is empty: the icons would lie over its words.
  stripHint->SetActive(rules.selIdList.empty());
}

void UpgradeFurnitureView::UpdateSelectIconToMidById() {
  if (selectItemId == 0) return;
  const Ptr<ItemBase> item = Global::GetItemBaseById(selectItemId);
  if (item) {
    if (FurnitureItem* f = centreIcon->GetComponent<FurnitureItem>()) f->SetFrameBG(item);
    label_midName->SetText(item->name);
  }
  const Ptr<DollHouseItem> owned = Global::GetHouseItmeBaseById(selectItemId);
  // For a piece that is not owned the icon and name are already drawn, but the numbers keep their
  // former values.
  if (!owned) return;
  // Tapping a card changes selIdList alone, so the sums must be worked out again before the
  // preview reads changeExp and the gold label reads consGold.
  rules.GetChangeExp();
  const FurnitureRules::Preview p = FurnitureRules::PreviewOf(*owned, item ? item->quality : 0, rules.changeExp);
  if (Label* lv = WidgetParts::Find<Label>(*lvRow, "label_lv")) lv->SetText(std::to_string(p.level));
  label_addLv->SetText(std::to_string(p.newLevel));
  label_face->SetText(std::to_string(p.face));
  label_addFace->SetText(std::to_string(p.newFace));
  label_exp->SetText(std::to_string(p.total) + "/" + std::to_string(p.threshold));
  label_gold->SetText(std::to_string(rules.consGold));
  progressBar->SetValue(p.progress);
}

void UpgradeFurnitureView::ShowTotalFace() {
  Ptr<UserData> user = UserInstance::UserData();
  if (!user) return;
  label_totalFace->SetText(std::to_string(user->face));
  // The title picture depends on sex and face level; its loader component is added on the first
  // call and used again after that.
  sprite_title->node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(
      GameTool::GetFaceTitle(user->sex, user->faceLevel));
}

bool UpgradeFurnitureView::JudgeUpgradeCondition() {
  Ptr<UserData> user = UserInstance::UserData();
  const Ptr<DollHouseItem> owned = Global::GetHouseItmeBaseById(selectItemId);
  // The cost is brought up to date before it is compared with the player's gold. Without user data
  // the gold counts as 0.
  rules.GetChangeExp();
  switch (FurnitureRules::UpgradeRefusal(owned.get(), user ? user->gold : 0, rules.consGold, rules.selIdList.size())) {
    case FurnitureRules::Refusal::MaxLevel:
      MsgToastController::Show(kMaxLevel);
      return false;
    case FurnitureRules::Refusal::NoGold:
      MessageController::Get().Show("", kNoGold, "前往", "取消",
                                    {this, [] { BuyGoldEnergyController::Get().BuyGold(); }}, {});
      return false;
    case FurnitureRules::Refusal::NoCards:
      MsgToastController::Show(kNoCardChosen);
      return false;
    case FurnitureRules::Refusal::None:
      return true;
  }
  return false;
}

void UpgradeFurnitureView::OnClickUpgradeButton() {
  if (upgrading) return;
  // Cards fed to no piece would be spent on nothing.
  if (selectItemId == 0) {
    MsgToastController::Show(kChooseFirst);
    return;
  }
  if (!JudgeUpgradeCondition()) return;
  SendUpgrade(false);
}

void UpgradeFurnitureView::OnFirstUpgradeFurniture() {
  // The guide's upgrade does not pass through JudgeUpgradeCondition; here only a chosen piece and
  // no running request are asked for.
  if (upgrading || selectItemId == 0) return;
  SendUpgrade(true);
}

void UpgradeFurnitureView::SendUpgrade(bool guide) {
  // Level and face are kept from before the request, because AfterUpgrade compares them with the
  // user data as it stands after the reply.
  if (Ptr<UserData> user = UserInstance::UserData()) upgrade = {user->faceLevel, user->face};
  // Raised before the request goes out, so that a second tap cannot send the same cards twice.
  // Both the reply and the failure must lower it, or the screen would go on ignoring taps.
  upgrading = true;
  const auto failed = MakePtr<FailureNoticeContext>(Callback<>(this, &UpgradeFurnitureView::UpgradeRefused));
  const std::vector<int32_t> consume = rules.ConsumeList();
  // Both ways send the same piece and cards and share their callbacks; only the request class
  // differs.
  if (guide) {
    ReqGuide req;
    req.SetContext(failed);
    req.UpHouseItemLevel({this, &UpgradeFurnitureView::UpgradeCallBack}, selectItemId, consume);
  } else {
    ReqDollHouse req;
    req.SetContext(failed);
    req.UpLevel({this, &UpgradeFurnitureView::UpgradeCallBack}, selectItemId, consume);
  }
}

// A refused upgrade spends nothing: the chosen cards stay chosen and marked, and may be sent again.
void UpgradeFurnitureView::UpgradeRefused() { upgrading = false; }

void UpgradeFurnitureView::UpgradeCallBack(Ptr<DollHouseItem> dollHouseItem) {
  // Lowered before anything else, even for a null reply: InitDetailTypeData below ends in
  // OnClickFurItem, which does nothing while upgrading is set.
  upgrading = false;
  if (!dollHouseItem) return;
  UiHooks::PlaySound(kUpgradeSound);
  if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra) {
    // The session's record is replaced first, so that the rules read the new level when they
    // collect the pieces again.
    for (Ptr<DollHouseItem>& owned : extra->houseItemList)
      if (owned && owned->itemId == dollHouseItem->itemId) {
        owned = dollHouseItem;
        break;
      }
  }
  rules.GetOwnFurnitrueData();
  rules.GetOwnFurnitureCardData();
  CountLabels();
  // The selection goes with the cards it named: the list is drawn anew without marks.
  ClearSelection();
  // The same kind opens at the same position, with new rows built from the fresh records.
  InitDetailTypeData(dollItem, curIndex);
  ShowCardList();
  ShowTotalFace();
  panel_animation->SetActive(true);
  StartRoutine(AfterUpgrade(Ref<UpgradeFurnitureView>(this)));
}

Routine UpgradeFurnitureView::AfterUpgrade(Ref<UpgradeFurnitureView> self) {
  co_await Seconds(kEffectSeconds);
  // The screen may be closed while the effect plays; nothing of the view is touched before this
  // test.
  if (!self) co_return;
  Ptr<UserData> user = UserInstance::UserData();
  // During the guide the face screen opens in either case; otherwise it needs a changed face
  // level, and a smaller gain gets a toast.
  if (self->isGuider || (user && user->faceLevel != self->upgrade.lv)) {
    auto c = MakePtr<FaceChangeController>();
    c->beforeLv = self->upgrade.lv;
    c->isGuider = self->isGuider;
    UIManager::NextMoudleForNewWin(c);
  } else {
    MsgToastController::Show(kUpgraded);
  }
  self->panel_animation->SetActive(false);
}

void UpgradeFurnitureView::OnClickUpgradeIcon() {
  if (selectItemId == 0) return;
  // An empty list is stored before the request is sent. It marks the fetch as begun, so further
  // taps do not send another while the reply is on its way.
  if (!dollHouseData) {
    dollHouseData = std::vector<Ptr<DollHouseItem>>{};
    Ptr<UserData> user = UserInstance::UserData();
    ReqDollHouse().QueryOthersHouseItems(
        {this, [this](std::vector<Ptr<DollHouseItem>> items) { dollHouseData = std::move(items); }},
        user ? user->playerId : 0);
  }
  if (!openFurnitureInfo) return;
  // Until the fetched list is in, the session's own list stands for it: both are the player's pieces.
  std::vector<Ptr<DollHouseItem>> list = *dollHouseData;
  if (list.empty())
    if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra) list = extra->houseItemList;
  const Ptr<DollHouseItem> owned = Global::GetHouseItmeBaseById(selectItemId);
  openFurnitureInfo(Global::GetItemBaseById(selectItemId), owned ? owned->level : 0, std::move(list));
}

void UpgradeFurnitureView::OnClickCheckButton() {
  ReleasePetStage();
  auto c = MakePtr<ArmyInformationController>();
  c->defalutPanel = 2;
  c->forceNoStaticTop = false;
  ArmyInformationController* raw = c.get();
  // The closure is stored in the controller itself, so it holds a plain pointer; an owning one
  // would keep the controller alive through its own member.
  c->OverrideClickClose = [raw] { UIManager::BackModuleFromWin(raw); };
  UIManager::NextMoudleForNewWin(c);
}

void UpgradeFurnitureView::OnClickPhotoButton() {
  ReleasePetStage();
  auto c = MakePtr<HandBookController>();
  c->type = 1;
  UIManager::NextMoudleForNewMoudle(c);
}

void UpgradeFurnitureView::OnClickCompoundButton() {
  ReleasePetStage();
  Goto().OnClickCompound();
}

void UpgradeFurnitureView::OnClickShopButton() {
  ReleasePetStage();
  Goto().OnClickShop(kMallFirstTab);
}

void UpgradeFurnitureView::OnClickCardsButton() {
  ReleasePetStage();
  Goto().OnClickTenLucky();
}

void UpgradeFurnitureView::ClickHome() {
  ReleasePetStage();
  EasyBaseView::ClickHome();
}

void UpgradeFurnitureView::ReleasePetStage() {
  // The ways out of this screen call this first. The stage belongs to the pet view, so its
  // reference is cleared after the destruction, and a second call finds nothing to destroy.
  if (PetPreFightView* pet = PetPreFightView::Instance(); pet && pet->goFight3D) {
    Destroy(pet->goFight3D);
    pet->goFight3D = {};
  }
}
