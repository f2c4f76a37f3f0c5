/*
 * Runs the friend panel: slides it in and out, fills either the paged friend list or the
 * invitation list, and turns a tap on a row into a house visit or an invitation. Opening the panel
 * requests the first friend page; the reply is sorted, the guide's row goes in front, and the loop
 * scroll then asks updateItem for pages, which may request more from the server. friendList is the
 * collected list and friendInfoList the copy that rows are filled from, so the copy must be
 * renewed before a page is filled.
 */
#include "dollhouse/friends/FriendHousePanel.h"

#include <algorithm>
#include <cmath>

#include "api/ReqDollHouse.h"
#include "api/ReqDollHouseEvent.h"
#include "api/ReqGuide.h"
#include "api/ReqPlayerFriend.h"
#include "core/AssetPaths.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/friends/FriendHouseRules.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Layout.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "net/RemoteContext.h"
#include "ui/RemoteTexture.h"

namespace {

// Holds the one panel that Instance() returns; Awake fills it and OnDestroy empties it.
Ref<FriendHousePanel>& ShownPanel() {
  static Ref<FriendHousePanel> p;
  return p;
}

// Sets the normal and pressed sprites along with the one shown, so that all three agree.
void SetButtonLook(Button& b, const char* sprite) {
  b.normalSprite = sprite;
  b.pressedSprite = sprite;
  b.SetSprite(sprite);
}

}  // namespace

// A row.

void FriendHouseInfo::Awake() {
  TemplateComponent::Awake();
  if (button_fName) button_fName->OnClick({this, &FriendHouseInfo::OnClickGoFriendsHome});
  // The call button pulses only for a friend calling for help.
  if (auto* pulse = button_fName ? button_fName->node().GetComponent<TweenScale>() : nullptr) pulse->SetEnabled(false);
}

void FriendHouseInfo::Fill(const std::string& name, int32_t face, int32_t sex, int32_t faceLevel, int32_t head) {
  label_name->SetText(name);
  label_face->SetText(std::to_string(face));
  sprite_title->node().GetOrAddComponent<RemoteTexture>().mainTextureLaterNoCache(
      GameTool::GetFaceTitle(sex, faceLevel));
  headItem->node().GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(head));
}

// The player's own row has neither a button nor a sent mark. Without user data the row is left as
// it was.
void FriendHouseInfo::Init() {
  const Ptr<UserData> u = UserInstance::UserData();
  if (!u) return;
  playerId = u->playerId;
  Fill(u->name, u->face, u->sex, u->faceLevel, u->head);
  button_fName->node().SetActive(false);
  obj_hasSend->SetActive(false);
}

void FriendHouseInfo::Init(const PlayerFriendInfo& f) {
  // A row is filled again for other friends as pages change, so what an earlier friend left is
  // reset first: the invitation flag, the sent mark and a running pulse.
  isInvatie = false;
  playerId = f.playerId;
  Fill(f.name, f.faceTotal, f.sex, f.faceLevel, f.head);
  button_fName->node().SetActive(true);
  obj_hasSend->SetActive(false);
  auto* pulse = button_fName->node().GetComponent<TweenScale>();
  if (pulse) pulse->SetEnabled(false);
  // The guide gets the visit button whatever its status. For friends, status 0 gives the visit
  // look, 1 the SOS look and other values the call look, of which only 2 pulses: a status of 3
  // would show a still call button.
  if (f.playerId == FriendHouseRules::kGuidePlayerId || f.sosStatus == 0) {
    button_name->SetText(kVisit);
    SetButtonLook(*button_fName, kGoldSmall);
  } else if (f.sosStatus == 1) {
    button_name->SetText(kSos);
    SetButtonLook(*button_fName, kPinkSmall);
  } else {
    button_name->SetText(kCall);
    SetButtonLook(*button_fName, kPinkSmall);
    if (f.sosStatus == 2 && pulse) {
      pulse->SetEnabled(true);
      pulse->ResetToBeginning();
      pulse->PlayForward();
    }
  }
}

void FriendHouseInfo::InitInvaiteInfo(const PlayerFriendInfo& f) {
  isInvatie = true;
  playerId = f.playerId;
  Fill(f.name, f.faceTotal, f.sex, f.faceLevel, f.head);
  // An inviteStatus of 0 counts as already invited here, so that row shows the sent mark in place
  // of the button.
  SetButtonState(f.inviteStatus == 0);
}

void FriendHouseInfo::SetButtonState(bool invited) {
  button_name->SetText(invited ? kInvited : kInvite);
  SetButtonLook(*button_fName, kPinkSmall);
  button_fName->node().SetActive(!invited);
  obj_hasSend->SetActive(invited);
}

void FriendHouseInfo::OnClickGoFriendsHome() {
  if (onClick) onClick(*this);
}

// The panel.

FriendHousePanel* FriendHousePanel::Instance() { return ShownPanel().get(); }

void FriendHousePanel::Awake() {
  TemplateComponent::Awake();
  ShownPanel() = Ref<FriendHousePanel>(this);
  if (mask) mask->OnClick({this, &FriendHousePanel::OnClickFriendButton});
  if (tab) tab->OnClick({this, &FriendHousePanel::OnClickFriendButton});
  if (mask) mask->node().SetActive(false);
  // IsOpen reads the x position, so the panel is put at kClosedX here to match the hidden mask.
  Vec3 p = node().localPosition();
  p.x = kClosedX;
  node().SetLocalPosition(p);
}

void FriendHousePanel::OnDestroy() {
  // Clears the reference only if it is still this panel's, so a newer panel that registered before
  // the older one was destroyed stays reachable.
  if (ShownPanel().get() == this) ShownPanel() = {};
}

// The position is the only record of the state: during a slide x lies between the two ends and the
// panel counts as not open.
bool FriendHousePanel::IsOpen() const { return node().localPosition().x == kOpenX; }

// Toggles the panel. The direction is taken before the tween moves the node: at x = 180 the target
// is -180, and from anywhere else it is 180. The mask, the camera speed and the arrow change at
// once, without waiting for the slide to end.
void FriendHousePanel::SetPanelFriendPos() {
  const float target = IsOpen() ? kClosedX : kOpenX;
  auto& slide = node().GetOrAddComponent<TweenPosition>();
  slide.from = node().localPosition();
  slide.to = Vec3(target, slide.from.y, slide.from.z);
  slide.duration = kSlideSeconds;
  slide.style = TweenStyle::Once;
  slide.ResetToBeginning();
  slide.PlayForward();
  const bool opening = target == kOpenX;
  if (mask) mask->node().SetActive(opening);
  // A speed of 0 stops the camera's x movement while the panel is open; closing restores
  // kCameraSpeed.
  if (CameraTouchMove* cam = CameraTouchMove::Instance()) cam->xSpeed = opening ? 0 : kCameraSpeed;
  if (arrow) {
    Vec3 s = arrow->node().localScale();
    s.x = -s.x;
    arrow->node().SetLocalScale(s);
  }
}

void FriendHousePanel::OnClickFriendButton() {
  // Read before SetPanelFriendPos sets the slide going. The friends are requested anew at each
  // opening, and closing loads nothing.
  const bool opening = !IsOpen();
  SetPanelFriendPos();
  if (!opening) return;
  if (item_my) item_my->Init();
  loadFriendData();
}

void FriendHousePanel::loadFriendData() {
  // Walks a copy of the children, because DestroyImmediate changes the grid's own list during the
  // loop.
  for (const auto& c : std::vector<std::shared_ptr<Node>>(inviteGrid->children())) DestroyImmediate(Ref<Node>(c.get()));
  inviteScroll->SetActive(false);
  loopScroll->SetActive(true);
  auto first = MakePtr<PageInfo>();
  first->pageIndex = 1;
  first->pageSize = kServerPageSize;
  ReqPlayerFriend req;
  req.SetContext(MakePtr<SimpleContext>());
  req.QueryFriendListByIndex({this, &FriendHousePanel::getFriends}, first);
}

void FriendHousePanel::getFriends(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list) {
  if (!page) return;
  pageInfo = page;
  // Counts the guide's row, which the server does not include: a total of 13 becomes 14. Sorting
  // comes before the insert, so the guide stands first however the friends are ordered.
  ++pageInfo->totalCount;
  std::vector<Ptr<PlayerFriendInfo>> sorted = FriendHouseRules::BySosAndCharm(std::move(list));
  sorted.insert(sorted.begin(), FriendHouseRules::CreateGMData());
  friendList = std::move(sorted);
  StartRoutine(FillNextFrame());
}

Routine FriendHousePanel::FillNextFrame() {
  Ref<FriendHousePanel> self(this);
  co_await NextFrame();
  // The panel may be gone after the wait, so the reference made before it is tested before a
  // member is touched.
  if (!self || !pageInfo) co_return;
  friendInfoList = friendList;
  ScrollView* sv = loop->node().GetComponentInParent<ScrollView>();
  loop->initBase(sv, pageItemCount, Ref<Node>(pageTemplate.get()));
  totalPage_ = 0;
  loop->resetLoopScrollView(
      pageInfo->totalCount, [this](Node& page, int, int real) { updateItem(page, real); }, totalPage_);
}

void FriendHousePanel::updateItem(Node& page, int realIndex) {
  // The scroll's index may have either sign; its size is the page number, so -2 and 2 both mean
  // page 2.
  const int a = std::abs(realIndex);
  Ref<Node> at(&page);
  // The fill is stored before the check so that getFriendsWithPage can run it once the reply is
  // in. The page is held through a Ref, as it may be gone by then.
  pendingFill_ = [this, at, a] {
    if (at) FillPage(*at, a);
  };
  const int n = int(friendList.size());
  if (pageInfo && FriendHouseRules::NeedsNextPage(n, pageInfo->totalCount, a, pageItemCount)) {
    requestEveryPage();
    return;
  }
  // Enough rows are here already, so the fill runs at once. The member is emptied first, or a
  // later reply would run the same fill again.
  auto fill = std::move(pendingFill_);
  pendingFill_ = nullptr;
  fill();
}

void FriendHousePanel::FillPage(Node& page, int a) {
  PageItem* item = page.GetComponent<PageItem>();
  if (!item) return;
  // The node's name records the page number; RefillShownPages reads it back to learn what each
  // shown page holds.
  page.name = std::to_string(a);
  item->setBaseConfig(totalPage_, a);
  item->refreshPageChild(int(friendInfoList.size()), [this, item](int start, int count) {
    auto& rows = item->grid->node().children();
    for (int k = 0; k < count && k < int(rows.size()); ++k) {
      auto* row = rows[size_t(k)]->GetComponent<FriendHouseInfo>();
      const size_t i = size_t(start + k);
      // Row nodes past the end of the list are skipped, as are empty records.
      if (!row || i >= friendInfoList.size() || !friendInfoList[i]) continue;
      row->Init(*friendInfoList[i]);
      row->onClick = [this](FriendHouseInfo& r) { OnRow(r); };
    }
  });
}

// The guide's row is not the server's: it leaves the count for the request and comes back after the reply.
void FriendHousePanel::requestEveryPage() {
  if (!pageInfo) return;
  // With 14 rows counted, 13 goes back to the server along with the next page index;
  // getFriendsWithPage adds the one again.
  --pageInfo->totalCount;
  ++pageInfo->pageIndex;
  ReqPlayerFriend().QueryFriendListByIndex({this, &FriendHousePanel::getFriendsWithPage}, pageInfo);
}

void FriendHousePanel::getFriendsWithPage(Ptr<PageInfo> page, std::vector<Ptr<PlayerFriendInfo>> list) {
  if (!page) return;
  pageInfo = page;
  ++pageInfo->totalCount;
  // The guide has to leave before the sort, or it could end up among the friends and then be
  // inserted a second time.
  if (!friendList.empty()) friendList.erase(friendList.begin());
  for (auto& f : list) friendList.push_back(std::move(f));
  friendList = FriendHouseRules::BySosAndCharm(std::move(friendList));
  friendList.insert(friendList.begin(), FriendHouseRules::CreateGMData());
  // Renewed before the waiting fill runs, since FillPage reads its rows from this copy.
  friendInfoList = friendList;
  if (auto fill = std::move(pendingFill_)) {
    pendingFill_ = nullptr;
    fill();
  }
  RefillShownPages();
}

// A new page sorts the whole list again, so rows already shown may have moved: every page on show is filled anew,
// or a friend would show twice and another not at all.
void FriendHousePanel::RefillShownPages() {
  // Pages are collected first and filled afterwards, so no fill runs during the walk over the
  // children. Only names made up of digits pass, which keeps stoi away from text it cannot parse,
  // such as the name of a page that FillPage has not numbered.
  std::vector<std::pair<Ref<Node>, int>> shown;
  for (const auto& c : loop->node().children()) {
    if (!c || !c->activeSelf() || !c->GetComponent<PageItem>() || c->name.empty()) continue;
    if (!std::all_of(c->name.begin(), c->name.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) continue;
    shown.emplace_back(Ref<Node>(c.get()), std::stoi(c->name));
  }
  for (const auto& [page, a] : shown)
    if (page) FillPage(*page, a);
}

// Switches to the invitation list at once but leaves the panel where it is; the reply opens it.
// tmpEventId carries the event over to the rows made then.
void FriendHousePanel::InitInviateFriendInfo(int64_t eventId) {
  loopScroll->SetActive(false);
  inviteScroll->SetActive(true);
  tmpEventId = eventId;
  ReqDollHouseEvent().InviteList({this, &FriendHousePanel::InitFriendInfoWithInviate}, eventId);
}

void FriendHousePanel::InitFriendInfoWithInviate(std::vector<Ptr<PlayerFriendInfo>> list) {
  // The test is needed because SetPanelFriendPos toggles and would close a panel that is already
  // open.
  if (!IsOpen()) SetPanelFriendPos();
  if (item_my) item_my->Init();
  for (const auto& c : std::vector<std::shared_ptr<Node>>(inviteGrid->children())) DestroyImmediate(Ref<Node>(c.get()));
  for (const auto& f : FriendHouseRules::ByInviteStatus(std::move(list))) {
    Ref<Node> r = Node::Instantiate(*rowTemplate, inviteGrid.get());
    auto* row = r ? r->GetComponent<FriendHouseInfo>() : nullptr;
    if (!row) continue;
    r->SetActive(true);
    // OnRow sends this id with the invitation, so each row carries the event it was made for.
    row->eventId = tmpEventId;
    row->InitInvaiteInfo(*f);
    row->onClick = [this](FriendHouseInfo& r) { OnRow(r); };
  }
  if (auto* layout = inviteGrid->GetComponent<LayoutGroup>()) layout->Reposition();
  StartRoutine(ResetInviteScroll());
}

// The rows stand where the grid put them from the next frame on; the list then starts at its first.
Routine FriendHousePanel::ResetInviteScroll() {
  Ref<FriendHousePanel> self(this);
  co_await NextFrame();
  if (!self) co_return;
  if (auto* sv = inviteScroll->GetComponentInChildren<ScrollView>()) sv->ResetPosition();
}

void FriendHousePanel::OnRow(FriendHouseInfo& row) {
  if (!row.isInvatie) {
    Visit(row.playerId);
    return;
  }
  // The reply may come after loadFriendData has destroyed the invitation rows, so the row is held
  // by a Ref and tested. An invitation that fails leaves the button in place for another tap.
  Ref<FriendHouseInfo> r(&row);
  ReqDollHouseEvent().Invite({this,
                              [r](bool ok) {
                                if (ok && r) r->SetButtonState(true);
                              }},
                             row.eventId, row.playerId);
}

// The shown house stays the home's until the friend's house arrives: a failed or empty reply leaves it as it is.
void FriendHousePanel::Visit(int64_t playerId) {
  Log::i("visit house of " + std::to_string(playerId));
  // Both requests below share this callback, which adds the player id to the reply's two lists so
  // that the friend's record can be found.
  auto back = [this, playerId](std::vector<Ptr<DollHouse>> houses, std::vector<Ptr<PlayerRoleGarment>> garments) {
    GetOtherFriendHouseDataCallback(playerId, std::move(houses), std::move(garments));
  };
  if (playerId == FriendHouseRules::kGuidePlayerId) {
    ReqGuide req;
    req.SetContext(StrictContext::GetDefault());
    req.QueryGmHouse({this, back});
    return;
  }
  ReqDollHouse().QueryOthersHouses({this, back}, playerId);
}

void FriendHousePanel::GetOtherFriendHouseDataCallback(int64_t playerId, std::vector<Ptr<DollHouse>> houses,
                                                       std::vector<Ptr<PlayerRoleGarment>> garments) {
  // Runs before the check for houses, so an open panel slides shut even when the reply is empty.
  SetPanelFriendPos();
  if (houses.empty()) return;
  // Stays empty when friendList has no entry for this player; the house is then opened without a
  // friend record.
  Ptr<PlayerFriendInfo> record;
  for (const auto& f : friendList)
    if (f && f->playerId == playerId) {
      record = f;
      break;
    }
  GlobalManager::GoToDollHouse(std::move(houses), std::move(garments), record, false);
}
