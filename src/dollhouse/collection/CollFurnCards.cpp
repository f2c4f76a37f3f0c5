/*
 * Shows the furniture sets as a row of cards, one in the centre and the rest hidden to either
 * side, and lets the player claim a set's reward. Once the textures are loaded, a card is built
 * for each set and named after its number; pieces are named after their item ids, and later
 * lookups read these names back. The centred card, found by its position, decides what taps,
 * arrows and the claim button do, so awards are refreshed only after a move has ended. Sets are
 * claimed in order, counted by houseCollectReceive in the player's data.
 */
#include "dollhouse/collection/CollFurnCards.h"

#include <cstdlib>

#include "api/ReqQuest.h"
#include "core/DataLookups.h"
#include "core/GlobalManager.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/info/SingleFurnitureInfo.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Layout.h"
#include "items/rules/AwardText.h"
#include "items/widgets/PropItem.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageItem.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"
#include "ui/WidgetParts.h"

namespace {

// How many sets have been claimed, 0 while the player's data holds no such record.
int32_t ReceivedSets() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && extra->lastingInfo ? extra->lastingInfo->houseCollectReceive : 0;
}

// The first row's awards stand for the whole set; no rows, a null first row or text that gives no
// list yields an empty result.
std::vector<Ptr<Award>> SetAwards(const std::vector<Ptr<HouseSet>>& rows) {
  if (rows.empty() || !rows.front()) return {};
  return GoodsAttribute::stringToAwardList(rows.front()->awards).value_or(std::vector<Ptr<Award>>{});
}

// Text that does not start with a number gives 0.
float Decimal(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

std::string Trim(const std::string& text) {
  const size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
  // Blank text has to be caught first, because both positions are then npos and no substring can
  // be taken from there.
  return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

// The pieces whose pictures stand off their outlines, and by how much.
constexpr int32_t kShiftedX = 10250, kShiftedXY = 10310, kShiftedY = 10350;
constexpr float kShiftX = -35.85f, kShiftXYx = -211.8f, kShiftXYy = 42.6f, kShiftY = -85.37f;

// A picture of the card from the house's collection textures, at the texture's own size.
Ref<Node> CardPicture(Node& parent, const std::string& name, const Ptr<Texture>& texture, int depth, Vec3 at) {
  // The texture must not be null, since its size is read here; InitGridData checks it before
  // calling.
  Ref<Node> n = Node::Create(name, &parent);
  n->SetLocalPosition(at);
  n->SetLocalScale({1, 1, 1});
  auto& p = n->AddComponent<Picture>();
  p.SetTexture(texture);
  p.SetSize({float(texture->width()), float(texture->height())});
  p.SetDepth(depth);
  return n;
}

}  // namespace

void CollFurnCardsController::DoShow(BaseController* subMoudle, const std::any& obj) {
  EasyBaseController::DoShow(subMoudle, obj);
  isGuirder = false;
  StaticModelController::HideStaticMoudle();
  // The cards may have been built on an earlier showing, so pieces obtained since then are brought
  // to full opacity now.
  if (CollFurnCardsView* v = view.get()) v->RefreshPieces();
}

// Only the set right after the last claimed one qualifies: with 2 received, set 3 can be claimed
// and set 4 cannot, even if complete. Every non-null row must be an owned item.
bool CollFurnCardsView::Claimable(int set, int32_t received, const std::vector<Ptr<HouseSet>>& rows) {
  if (set != received + 1) return false;
  for (const auto& r : rows)
    if (r && !Global::GetHouseItmeBaseById(r->id)) return false;
  return true;
}

void CollFurnCardsView::InitView() {
  closeButton->OnClick(BackHandler());
  button_left->OnClick({this, &CollFurnCardsView::OnClickLeftButton});
  button_right->OnClick({this, &CollFurnCardsView::OnClickRightButton});
  button_get->OnClick({this, &CollFurnCardsView::OnClickGetButton});
  // The two templates stay hidden; the copies made from them are switched on one by one.
  item->SetActive(false);
  awareItem->SetActive(false);
  button_get->node().SetActive(false);
  sprite_hasGet->SetActive(false);
  StartRoutine(Loading());
}

Routine CollFurnCardsView::Loading() {
  // The cards need the textures at once, because InitGridData leaves out pieces whose texture is
  // not there. A filled cache skips the wait.
  if (MangeDollHouse::cacheCollText.empty()) co_await MangeDollHouse::LoadCollCards();
  InitGridData();
  houseCollectReceive = ReceivedSets();
  // Opens on the next set to claim, or on the last one when all are claimed: 2 received of 5 opens
  // set 3, 5 of 5 opens set 5. Without sets k is 0 and nothing is moved.
  const int k = std::min(houseCollectReceive + 1, SetCount());
  if (k >= 1) {
    MoveToCentre(k);
    // All cards are created on the positive side, so those before the opening set are sent to the
    // other side, from where the left arrow brings them in.
    for (int s = 1; s < k; ++s) MoveOut(s, -kAside);
    StartRoutine(ShowAwardsLater(k));
  }
}

int CollFurnCardsView::SetCount() const {
  CollFurnCardsController* c = GetController();
  return c ? int(c->tHouseSet.size()) : 0;
}

// Finds a card by the set number it carries as its name; null if there is none.
Node* CollFurnCardsView::Card(int set) const { return grid->Find(std::to_string(set)); }

void CollFurnCardsView::InitGridData() {
  CollFurnCardsController* c = GetController();
  // Old cards go first, since a second card with the same name would confuse the lookup in Card.
  GameTool::DeleteGridChild(grid.get());
  if (!c) return;
  for (const auto& [set, rows] : c->tHouseSet) {
    Ref<Node> card = Node::Instantiate(*item, grid.get());
    card->name = std::to_string(set);
    card->SetLocalPosition({kAside, 0, 0});
    // A card stays hidden until MoveToCentre switches it on.
    card->SetActive(false);
    if (Ptr<Texture> bg = MangeDollHouse::GetCollTex(std::to_string(set)))
      CardPicture(*card, std::to_string(set), bg, kBackgroundDepth, {});
    for (const auto& row : rows) {
      if (!row) continue;
      Ptr<Texture> t = MangeDollHouse::GetCollTex(std::to_string(row->id));
      if (!t) continue;
      Ref<Node> piece =
          CardPicture(*card, std::to_string(row->id), t, row->levels, {Decimal(row->x), Decimal(row->y), 0});
      // The outline decides how the piece is touched and which tag it gets; an empty one leaves
      // the picture's rectangle.
      std::vector<Vec2> outline = PieceOutline(row->points, row->id);
      piece->tag = outline.empty() ? kBoxPiece : kOutlinedPiece;
      // A piece of an odd shape takes only the touches inside its outline; the others its picture's rectangle.
      if (!outline.empty()) piece->AddComponent<HitArea>().polygon = std::move(outline);
      if (!Global::GetHouseItmeBaseById(row->id))
        if (Picture* p = piece->GetComponent<Picture>()) p->SetAlpha(kUnownedAlpha);
      Node* tapped = piece.get();
      EventListener::Get(*piece).onClick.Add({this, [this, tapped](Node&) { OnPieceTap(*tapped); }});
    }
  }
}

// Only raises the opacity of owned pieces and never dims one. InitGridData gives the two tags to
// pieces alone, so the background, whose name is a set number and not an item id, is passed over.
void CollFurnCardsView::RefreshPieces() {
  for (const auto& card : grid->children())
    for (const auto& piece : card->children())
      if (piece && (piece->tag == kBoxPiece || piece->tag == kOutlinedPiece) &&
          Global::GetHouseItmeBaseById(std::atoi(piece->name.c_str())))
        if (Picture* p = piece->GetComponent<Picture>()) p->SetAlpha(1);
}

// Reads "x,y;x,y;" into points: "1,2;3,4;" splits into "1,2", "3,4" and an empty rest, which is
// dropped, leaving two points. Empty text gives one empty part, so there is always a part to drop
// and the outline comes back empty.
std::vector<Vec2> CollFurnCardsView::PieceOutline(const std::string& points, int32_t pieceId) {
  std::vector<Vec2> out;
  std::vector<std::string> parts;
  for (size_t at = 0;;) {
    const size_t end = points.find(';', at);
    parts.push_back(points.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  parts.pop_back();  // the text ends with ";": the last part is what follows it
  for (const std::string& part : parts) {
    const size_t comma = part.find(',');
    // A part without a comma is skipped, not read as a point at the origin.
    if (comma == std::string::npos) continue;
    out.push_back({Decimal(Trim(part.substr(0, comma))), Decimal(Trim(part.substr(comma + 1)))});
  }
  // Three pictures stand off their outlines' origin.
  Vec2 shift;
  // The shift is added to every point: for this piece an x of 100 becomes 64.15 and y stays.
  if (pieceId == kShiftedX) shift = {kShiftX, 0};
  if (pieceId == kShiftedXY) shift = {kShiftXYx, kShiftXYy};
  if (pieceId == kShiftedY) shift = {0, kShiftY};
  for (Vec2& p : out) p = p + shift;
  return out;
}

// The comparison with 0 is exact and relies on MoveToCentre placing the card precisely at the end.
// While a card is still on its way in, none may match and the answer is 1.
int CollFurnCardsView::CurrentSet() const {
  for (const auto& card : grid->children())
    if (card && card->activeSelf() && card->localPosition().x == 0) return std::atoi(card->name.c_str());
  return 1;
}

// Slides the card in from wherever it stands, changing x only. A set without a card is ignored.
void CollFurnCardsView::MoveToCentre(int set) {
  Node* card = Card(set);
  if (!card) return;
  card->SetActive(true);
  Ref<Node> at(card);
  const Vec3 centre{0, card->localPosition().y, card->localPosition().z};
  Tweens::LocalMoveTo(*card, centre, kMoveSeconds).OnComplete({this, [at, centre] {
                                                                 // Sets the exact target, so that CurrentSet finds x
                                                                 // equal to 0 without a rounding rest. The reference
                                                                 // is checked because the card may be gone by then.
                                                                 if (at) at->SetLocalPosition(centre);
                                                               }});
}

// Slides the card to toX and hides it only on arrival, so it stays visible while leaving.
void CollFurnCardsView::MoveOut(int set, float toX) {
  Node* card = Card(set);
  if (!card) return;
  Ref<Node> at(card);
  Tweens::LocalMoveTo(*card, {toX, card->localPosition().y, card->localPosition().z}, kMoveSeconds)
      .OnComplete({this, [at] {
                     if (at) at->SetActive(false);
                   }});
}

// Releases the arrows after the time one move takes.
Routine CollFurnCardsView::ClearClicking() {
  co_await Seconds(kMoveSeconds);
  clickIng = false;
}

Routine CollFurnCardsView::ShowAwardsLater(int set) {
  co_await Seconds(kMoveSeconds);
  // The extra frame leaves the move time to finish; ShowAwards reaches CurrentSet through
  // IsOwnAllFur, which needs the card to stand at 0.
  co_await NextFrame();
  ShowAwards(set);
}

// Rebuilds the award icons and the set's name, then sets the claim button and the arrows. Call it
// only when the set's card is in the centre, because the claim check looks at the centred card and
// not at the argument.
void CollFurnCardsView::ShowAwards(int set) {
  CollFurnCardsController* c = GetController();
  GameTool::DeleteGridChild(a_grid.get());
  if (!c) return;
  auto it = c->tHouseSet.find(set);
  if (it != c->tHouseSet.end()) {
    for (const Ptr<Award>& a : SetAwards(it->second)) {
      if (!a) continue;
      Ref<Node> icon = Node::Instantiate(*awareItem, a_grid.get());
      icon->SetActive(true);
      if (PropItem* p = icon->GetComponent<PropItem>()) p->InitTexture(*a);
      WidgetParts::SetActive(*icon, "sprite_numBg", true);
      // An award without an item is named by its negated type: type 3 with itemId 0 asks for the
      // tip "-3,1".
      const int32_t id = a->itemId != 0 ? a->itemId : -a->type;
      if (Button* b = icon->GetComponent<Button>())
        b->OnClick({this, [id] {
                      if (GlobalManager::openers.showTips) GlobalManager::openers.showTips(std::to_string(id) + ",1");
                    }});
    }
    if (!it->second.empty() && it->second.front()) label_name->SetText(it->second.front()->groupName);
  }
  if (LayoutGroup* g = a_grid->GetComponent<LayoutGroup>()) g->Reposition();
  button_get->node().SetActive(IsOwnAllFur());
  // Each arrow disappears at its end of the row, which relies on sets being numbered from 1 up to
  // SetCount.
  button_left->node().SetActive(set != 1);
  button_right->node().SetActive(set != SetCount());
}

// Besides answering whether the centred set can be claimed now, this reads the received count anew
// and switches the mark for claimed sets. A complete set gives false if it is already claimed or
// an earlier one is still open.
bool CollFurnCardsView::IsOwnAllFur() {
  houseCollectReceive = ReceivedSets();
  sprite_hasGet->SetActive(false);
  CollFurnCardsController* c = GetController();
  const int set = CurrentSet();
  if (set <= houseCollectReceive) {
    sprite_hasGet->SetActive(true);
    return false;
  }
  if (!c) return false;
  auto it = c->tHouseSet.find(set);
  return it != c->tHouseSet.end() && Claimable(set, houseCollectReceive, it->second);
}

void CollFurnCardsView::OnPieceTap(Node& piece) {
  CollFurnCardsController* c = GetController();
  // Taps are dropped while isGuirder is set or while a reward is being shown.
  if (!c || c->isGuirder || !canClick) return;
  // A tap counts only while this screen is the current one.
  if (Ptr<BaseController> top = UIManager::getCurrUIController(); !top || top.get() != c) return;
  const int32_t id = std::atoi(piece.name.c_str());
  Ptr<HouseSet> first;
  for (const auto& [set, rows] : c->tHouseSet) {
    for (const auto& r : rows)
      if (r && r->id == id) {
        first = r;
        break;
      }
    if (first) break;
  }
  // The piece must belong to the centred set, so a piece on a card that is sliding past does not
  // open its details.
  if (!first || first->groupId != CurrentSet()) return;
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  SingleFurnitureInfoController::Open(Global::GetItemBaseById(id), 0,
                                      extra ? extra->houseItemList : std::vector<Ptr<DollHouseItem>>{}, false);
}

void CollFurnCardsView::OnClickLeftButton() { SetScrollPosition(-1); }
void CollFurnCardsView::OnClickRightButton() { SetScrollPosition(1); }

void CollFurnCardsView::SetScrollPosition(int direction) {
  // During a move CurrentSet is not dependable, so further presses are ignored until
  // ClearClicking.
  if (clickIng) return;
  const int c = CurrentSet();
  if ((direction < 0 && c <= 1) || (direction > 0 && c >= SetCount())) return;
  clickIng = true;
  const int next = c + direction;
  MoveToCentre(next);
  // The neighbour comes in while the cards on the other side go out. From set 3 of 5, left centres
  // 2 and sends 3, 4 and 5 to the positive side; right centres 4 and sends 1, 2 and 3 to the
  // negative side.
  if (direction < 0)
    for (int s = c; s <= SetCount(); ++s) MoveOut(s, kAside);
  else
    for (int s = 1; s <= c; ++s) MoveOut(s, -kAside);
  StartRoutine(ClearClicking());
  StartRoutine(ShowAwardsLater(next));
}

// Asks for the set after the last received one, which is the only one Claimable lets through.
void CollFurnCardsView::OnClickGetButton() {
  ReqQuest().ReceiveHouseItemGroupSet({this, &CollFurnCardsView::GetCallBack}, houseCollectReceive + 1);
}

void CollFurnCardsView::GetCallBack(Ptr<LastingInfo> info) {
  CollFurnCardsController* c = GetController();
  // Worked out from the view's own count, which still holds the value from before the reply: with
  // 2 received the awards shown are those of set 3.
  const int claimed = houseCollectReceive + 1;
  // The count of received sets is the server's, from the reply; the reward pop-up only shows it.
  if (info)
    if (const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra) {
      if (extra->lastingInfo)
        extra->lastingInfo->houseCollectReceive = info->houseCollectReceive;
      else
        extra->lastingInfo = info;
    }
  // Pieces ignore taps until the pop-up's callback sets this back.
  canClick = false;
  std::vector<AwardItem> items;
  if (c)
    if (auto it = c->tHouseSet.find(claimed); it != c->tHouseSet.end())
      for (const Ptr<Award>& a : SetAwards(it->second))
        if (a) items.push_back({a->type, a->itemId, a->num});
  MessageItemController::Get().Show(items, {this, [this] {
                                              // The count is read again from the player's data
                                              // updated above, so the centred set now shows as
                                              // claimed and its button goes away.
                                              houseCollectReceive = ReceivedSets();
                                              sprite_hasGet->SetActive(CurrentSet() <= houseCollectReceive);
                                              button_get->node().SetActive(false);
                                              canClick = true;
                                            }});
}
