/*
 * Turns the rooms and furniture records carried by the controller into the rows and the header of
 * the beauty screen. The placed pieces are first flattened into one list, and both display orders
 * are worked out from it. Loading does this once, spread over several frames, and keeps the
 * results in the view, so the tab handlers only redraw from stored lists. The two tabs share the
 * clearing step, and their rows are clones of two hidden templates.
 */
#include "dollhouse/face/FurnitureFace.h"

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "dollhouse/rules/HouseItems.h"
#include "dollhouse/widgets/FurnitureFaceItem.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "heroes/profile/ArmyInformation.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

bool PlacedHas(const std::vector<Ptr<DollHouseItem>>& placed, int32_t id) {
  for (const auto& p : placed)
    if (p && p->itemId == id) return true;
  return false;
}

}  // namespace

// Stacked pieces are known only by the ids in `slotInfo`, where 0 is an empty slot. Each gets a
// bare record with nothing but `itemId` filled in, so users of this list can rely on no other
// field. Duplicates stay: two pieces of one id give two entries.
std::vector<Ptr<DollHouseItem>> FurnitureFaceView::PlacedOf(const std::vector<Ptr<DollHouse>>& rooms) {
  std::vector<Ptr<DollHouseItem>> placed;
  for (const auto& room : rooms) {
    if (!room) continue;
    for (const auto& item : room->items) {
      if (!item) continue;
      placed.push_back(item);
      for (int32_t stacked : item->slotInfo) {
        if (stacked == 0) continue;
        auto r = MakePtr<DollHouseItem>();
        r->itemId = stacked;
        placed.push_back(r);
      }
    }
  }
  return placed;
}

// The score counts the suit's listed ids that are placed, not the copies: a second copy of the
// same chair adds nothing.
std::vector<int32_t> FurnitureFaceView::SuitOrder(const std::vector<Ptr<DollHouseItem>>& placed) {
  std::vector<std::pair<int32_t, int>> scored;  // suit id and its placed pieces, in display order
  for (const auto& [suitId, ids] : XmlSysConfig::suitConfiIdList()) {
    int score = 0;
    for (int32_t id : ids)
      if (PlacedHas(placed, id)) ++score;
    // The strict comparison keeps ties in table order. Scores 1, 3, 1 for suits A, B, C give A,
    // then B A, then B A C, because C finds no lower score and goes to the end.
    auto at = std::find_if(scored.begin(), scored.end(), [score](const auto& s) { return s.second < score; });
    scored.insert(at, {suitId, score});
  }
  std::vector<int32_t> order;
  for (const auto& s : scored) order.push_back(s.first);
  return order;
}

// Null records and ids below `kFirstFurnitureId` are dropped. With 9001 to 9004 owned and 9001 and
// 9003 placed, the result is 9003, 9001, 9002, 9004.
std::vector<Ptr<DollHouseItem>> FurnitureFaceView::FurnitureOrder(const std::vector<Ptr<DollHouseItem>>& houseList,
                                                                  const std::vector<Ptr<DollHouseItem>>& placed) {
  std::vector<Ptr<DollHouseItem>> order;
  for (const auto& r : houseList) {
    if (!r || r->itemId < kFirstFurnitureId) continue;
    if (PlacedHas(placed, r->itemId))
      order.insert(order.begin(), r);
    else
      order.push_back(r);
  }
  return order;
}

void FurnitureFaceView::InitView() {
  closeButton->OnClick(BackHandler());
  obj_mask->OnClick(BackHandler());
  tabFurniture->OnClick({this, &FurnitureFaceView::OnClickFurniturFaceButton});
  tabSuit->OnClick({this, &FurnitureFaceView::OnClickSuitAddButton});
  checkButton->OnClick({this, &FurnitureFaceView::OnClickCheckButton});
  item_face->SetActive(false);
  item_suit->SetActive(false);
  StartRoutine(Loading());
}

// The order matters: both sorts read `dollHouseData`, and the rows read the sorted lists. Without
// a controller the screen stays empty.
Routine FurnitureFaceView::Loading() {
  FurnitureFaceController* c = GetController();
  if (!c) co_return;
  dollHouseData = PlacedOf(c->dollhouseList);
  co_await EndOfFrame();
  key = SuitOrder(dollHouseData);
  co_await EndOfFrame();
  sortHouseList = FurnitureOrder(c->houseList, dollHouseData);
  ShowFurniture();
  ShowTotalFace();
  co_await EndOfFrame();
  if (c->selectType == 1) {
    // The request is used up here, so loading again with the same controller stays on the
    // furniture tab.
    c->selectType = 0;
    SelectTab(1);
    ShowSuits();
  }
}

void FurnitureFaceView::SelectTab(int tab) {
  type = tab;
  // Positions in this array are the tab numbers, so they must match the values of `type`.
  Button* buttons[] = {tabFurniture.get(), tabSuit.get()};
  for (int i = 0; i < 2; ++i) {
    const char* sprite = i == tab ? kTabOn : kTabOff;
    buttons[i]->SetSprite(sprite);
    if (Sprite* s = buttons[i]->node().GetComponent<Sprite>()) s->SetSprite(sprite);
  }
}

void FurnitureFaceView::OnClickFurniturFaceButton() {
  // A tap on the open tab is ignored, which spares a rebuild and keeps the scroll position.
  if (type == 0) return;
  SelectTab(0);
  ShowFurniture();
}

void FurnitureFaceView::OnClickSuitAddButton() {
  if (type == 1) return;
  SelectTab(1);
  ShowSuits();
}

// Empties both grids whichever tab is open, so no rows of the tab being left remain.
void FurnitureFaceView::ClearGrids() {
  GameTool::DeleteGridChild(grid_face.get());
  GameTool::DeleteGridChild(grid_suit.get());
}

void FurnitureFaceView::ShowFurniture() {
  ClearGrids();
  for (const auto& r : sortHouseList) {
    // Default furniture is left out only here; it is still in `sortHouseList`.
    if (Global::IsDefalutFurniture(r->itemId)) continue;
    Ref<Node> row = Node::Instantiate(*item_face, grid_face.get());
    row->SetActive(true);
    if (FurnitureFaceItem* f = row->GetComponent<FurnitureFaceItem>()) {
      f->dollhouseList = dollHouseData;
      f->Init(r);
    }
  }
  if (LayoutGroup* g = grid_face->GetComponent<LayoutGroup>()) g->Reposition();
  if (ScrollView* s = grid_face->GetComponentInParent<ScrollView>()) s->ResetPosition();
}

void FurnitureFaceView::ShowSuits() {
  ClearGrids();
  const auto& suits = XmlSysConfig::suitConfiIdList();
  for (int32_t id : key) {
    // Stays null when no suit record has this id; the row is made all the same.
    Ptr<SuitConf> conf;
    for (const Ptr<SuitConf>& s : XmlSysConfig::suitConfig())
      if (s && s->id == id) conf = s;
    Ref<Node> row = Node::Instantiate(*item_suit, grid_suit.get());
    row->SetActive(true);
    if (FurnitureFaceItem* f = row->GetComponent<FurnitureFaceItem>()) {
      f->dollhouseList = dollHouseData;
      if (auto it = suits.find(id); it != suits.end()) f->idList = it->second;
      f->Init(conf);
    }
  }
  if (LayoutGroup* g = grid_suit->GetComponent<LayoutGroup>()) g->Reposition();
  if (ScrollView* s = grid_suit->GetComponentInParent<ScrollView>()) s->ResetPosition();
}

void FurnitureFaceView::ShowTotalFace() {
  FurnitureFaceController* c = GetController();
  Ptr<UserData> user = UserInstance::UserData();
  int32_t face = user ? user->face : 0;
  std::string title = user ? GameTool::GetFaceTitle(user->sex, user->faceLevel) : std::string();
  // The friend's figures replace the player's own only for another player's house with a friend
  // record at hand.
  if (c && user && c->playerId != user->playerId && c->friend_) {
    face = c->friend_->faceTotal;
    title = GameTool::GetFaceTitle(c->friend_->sex, c->friend_->faceLevel);
  }
  label_totalFace->SetText(std::to_string(face));
  if (!title.empty()) sprite_title->node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(title);
}

void FurnitureFaceView::OnClickCheckButton() {
  auto c = MakePtr<ArmyInformationController>();
  c->defalutPanel = 2;
  c->forceNoStaticTop = false;
  // The controller stores this callback itself, so a raw pointer is captured; an owning one would
  // keep the controller alive through itself.
  ArmyInformationController* raw = c.get();
  c->OverrideClickClose = [raw] { UIManager::BackModuleFromWin(raw); };
  UIManager::NextMoudleForNewWin(c);
}
