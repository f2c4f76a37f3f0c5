/*
 * Runs the home screen of a doll house, the player's own or a visited one. InitView sets the
 * order: the rooms and their address go to MangeDollHouse first, then a routine builds or refills
 * the house, and after that the guide and the server requests start. LateUpdate polls the pointer:
 * the press decides in OnHousePress whether a gesture is a doll's pose, a tap on a scene object or
 * a pan, and later frames and the release carry it out. Other screens are reached through callback
 * slots, which may be empty and are tested before use.
 */
#include "dollhouse/home/MainDollHouse.h"
#include "dollhouse/widgets/RePlayAnimation.h"
#include "hall/guide/NewbieGuideView.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/ReqDollHouse.h"
#include "api/ReqDollHouseEvent.h"
#include "api/ReqLogin.h"
#include "config/XmlSysConfig.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/editor/DollHouseView.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/rules/HomeRules.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "net/RemoteContext.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingManager.h"
#include "ui/GotoHelper.h"
#include "ui/MsgToast.h"
#include "ui/Screens.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"
#include "ui/VisualHelpers.h"

namespace {

// Built on first use, so it does not depend on the order in which static objects are set up.
// InitView fills it and OnDestroy empties it.
Ref<MainDollHouseView>& Shown() {
  static Ref<MainDollHouseView> v;
  return v;
}

// Marks on the loading bar: half when the house data is looked for, three quarters when the house
// object has to be loaded. A house that is still there skips the second mark.
constexpr float kBarAtData = 0.5f, kBarAtHouse = 0.75f;
constexpr Color kOverLimit = Color::Rgb(0xFF0000);
constexpr Color kWithinLimit = Color::Rgb(0x000000);

void ShowRedPoint(Button& button, bool on) {
  if (Node* point = button.node().Find("RedPoint")) point->SetActive(on);
}

// Returns a reference, so the empty case needs a list that outlives the call. Otherwise it points
// into the player's data and should not be kept after that is replaced.
const std::vector<Ptr<DollHouse>>& OwnRooms() {
  static const std::vector<Ptr<DollHouse>> none;
  const UserInstance& u = UserInstance::instance();
  return u.playerExtra ? u.playerExtra->dollHouseList : none;
}

}  // namespace

// The red point and the guide are brought up to date on each show, since the player may come back
// from a screen that changed the collection or closed the guide's overlay.
void MainDollHouseController::DoShow(BaseController* subMoudle, const std::any& obj) {
  isBack = true;
  EasyBaseController::DoShow(subMoudle, obj);
  if (MainDollHouseView* v = view.get()) {
    v->SetColCardsRedHot();
    v->ReopenGuide();
  }
  if (MainDollHouseView::shownAgain) MainDollHouseView::shownAgain();
}

MainDollHouseView* MainDollHouseView::Instance() { return Shown().get(); }

int MainDollHouseView::GetRoomCnt(int32_t addressId) { return HomeRules::GetRoomCnt(addressId); }

// The near walls hide as the camera turns round the house.
void MainDollHouseView::Update() {
  if (curFloor) curFloor->HideWall();
}

// The order of the steps matters. A press first clears what an earlier gesture left, a second
// finger then cancels a waiting tap, and a release ends the pan before the pan step is reached, so
// the frame of the release no longer moves the house.
void MainDollHouseView::LateUpdate() {
  const PointerPoll& p = Gestures::Main().poll();
  if (p.primaryDown && isGuider) GuiderMouseDown();
  if (p.primaryUp && isGuider) {
    // While firstTouchUp is set, one release is swallowed and does not count as an attempt at a
    // lesson; GuiderMouseDown does the same for one press.
    if (firstTouchUp)
      firstTouchUp = false;
    else
      GuiderMouseUp();
  }
  if (p.primaryDown) OnHousePress(p.primaryDownPos);
  if (p.touchCount >= 2) tapped_ = {};
  if (p.primaryUp) {
    isMoveDollHouse_ = false;
    // A scene object answers a tap: a press and release in one place, not the start of a pinch or a drag.
    Ref<Node> hit = std::move(tapped_);
    // Emptied before the callback runs, so a tap is answered at most once even if the handler
    // changes the scene.
    tapped_ = {};
    if (hit && Distance(p.position, pressPixel_) <= kTapSlop && sceneTap && !(sceneBusy && sceneBusy())) sceneTap(*hit);
  }
  if (p.primaryHeld && isMoveDollHouse_) {
    // A second finger ends the pan for the rest of the gesture; lifting it again does not resume
    // the pan, because only a new press sets isMoveDollHouse_.
    if (p.touchCount >= 2) {
      isMoveDollHouse_ = false;
      isTwoTouch_ = true;
      return;
    }
    PanHouse(p.position);
  }
}

// The guide's blocker keeps the player off the home's buttons, not off the house: its lessons are gestures on it.
bool MainDollHouseView::PressOnGuideBlocker(Vec2 pixel) const {
  // True only when the blocker itself is what the press hits. A widget lying above it still takes
  // the press for itself.
  if (!guideCollider || !guideCollider->activeInHierarchy()) return false;
  UiRoot* root = UiRoot::Main();
  Node* hit = root ? root->HitTest(pixel) : nullptr;
  return hit == guideCollider.get();
}

// The flags are cleared before the tests, so each early return leaves a press without effect. What
// the ray hits then decides: a doll changes its pose at once, a tagged scene object waits for the
// release, and anything else, furniture included, starts a pan. A press that hits no collider does
// nothing, so dragging the empty background does not move the house.
void MainDollHouseView::OnHousePress(Vec2 pixel) {
  moveCamera_ = true, isMoveDollHouse_ = false, isTwoTouch_ = false;
  tapped_ = {};
  Camera* cam = Camera::main();
  CameraTouchMove* ctm = CameraTouchMove::Instance();
  if (!cam || !ctm || !ctm->target) return;
  if (sceneBusy && sceneBusy()) return;
  RaycastHit hit;
  if (!cam->Pick(pixel, hit, kRayLength)) return;
  // A press on a widget belongs to the widget, except on the guide's blocker, which covers the
  // house while the lessons need gestures on it.
  if (Gestures::Main().poll().pressOverWidget && !PressOnGuideBlocker(pixel)) return;
  auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
  Node* hitNode = c ? c->nodePtr() : nullptr;
  if (!hitNode) return;
  if (hitNode->tag == "fitment") {
    // A doll's own tap (its pose) belongs to the doll; furniture pans the view.
    const std::string& name = hitNode->name;
    // Furniture is told by its node name, a number above kFirstFurnitureId. The tests before
    // std::stol are needed: it throws on text that does not start with a number and on an empty
    // name, and all_of is true for an empty name.
    const bool furniture = !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit) &&
                           std::stol(name) > HouseItems::kFirstFurnitureId;
    if (!furniture) {
      ChangeDollPose(*hitNode);
      return;
    }
  } else if (hitNode->tag == "Sweep" || hitNode->tag == "Email" || hitNode->tag == "Tree" || hitNode->tag == "Water") {
    tapped_ = Ref<Node>(hitNode);
    pressPixel_ = pixel;
    return;
  }
  // The pixel and the target's place at the press are the fixed start of the pan; PanHouse works
  // out every later position from them.
  isMoveDollHouse_ = true;
  pressPixel_ = pixel;
  pressTarget_ = ctm->target->localPosition();
}

// A tap on a doll turns it to another pose of its kind (standing, sitting, lying).
void MainDollHouseView::ChangeDollPose(Node& doll) {
  // The animated model sits under a child that bears the same name as the doll's node.
  Node* role = doll.Find(doll.name);
  Animator* an = role ? role->GetComponentInChildren<Animator>(true) : nullptr;
  if (!an) return;
  // The clip's name is preferred and the animator's state name stands in when there is none. With
  // neither, there is no pose to go on from and the tap does nothing.
  const std::string clip = an->currentClipName().empty() ? an->currentState() : an->currentClipName();
  if (clip.empty()) return;
  an->CrossFade(DollHouseView::NextPoseAfter(clip), DollHouseView::kPoseFade);
}

// Moves the camera's target by the whole distance since the press instead of adding up steps, so
// the house does not drift and returns when the finger does. It needs GuiderMove, which lets the
// guide hold the pan back until its lesson.
void MainDollHouseView::PanHouse(Vec2 pixel) {
  CameraTouchMove* ctm = CameraTouchMove::Instance();
  Camera* cam = Camera::main();
  if (!moveCamera_ || !GuiderMove || !ctm || !ctm->target || !cam) return;
  const float dx = (pressPixel_.x - pixel.x) * kPanPerPixel, dy = (pressPixel_.y - pixel.y) * kPanPerPixel;
  Vec3 forward = ctm->target->position() - cam->node().position();
  // The pan follows the ground, so the height is dropped. A camera straight above the target
  // leaves a zero vector, which has no direction to normalize, and the pan is skipped.
  forward.y = 0;
  if (forward.Length() <= 0) return;
  forward = forward.Normalized();
  const Vec3 right = Cross(forward, Vec3::Up()).Normalized();
  const float f = ctm->factor;
  // The drag is applied once along the axes and once, scaled by `factor`, along the camera's
  // directions. Looking along +z, `right` comes out as -x, so with factor f the target moves by dx
  // * (1 + f) in x and dy * (1 + f) in z.
  const float z = pressTarget_.z + dy + dy * forward.z * f - f * dx * right.z;
  if (z <= -kPanZ) return;
  const float x = pressTarget_.x + dx + dy * forward.x * f - f * dx * right.x;
  // A move past the limit in either direction is dropped as a whole, not clamped, so the target
  // stays at its last good place instead of sliding along the edge.
  if (x <= -kPanX || x >= kPanX || z >= kPanZ) return;
  ctm->target->SetLocalPosition({x, pressTarget_.y, z});
  // The mouse camera has a target of its own, which must stand in the same place for both cameras
  // to show the same view.
  if (RotateCramera* rc = RotateCramera::ins(); rc && rc->target) rc->target->SetLocalPosition({x, pressTarget_.y, z});
}

void MainDollHouseView::OnDestroy() {
  // However the player leaves (another screen's way home too), the tap effect comes back with the hall.
  ClickEffect::effectEnable = true;
  GlobalManager::eventController().updateDollHouseItem.Remove(this, &MainDollHouseView::OnHouseItemsUpdated);
  // Another view may have registered itself before this one is destroyed; its entry must stay.
  if (Shown().get() == this) Shown() = {};
}

// steppedAside_ remembers, while the top is covered, which plates are hidden and whether each
// should be visible afterwards. A plate already in the list is skipped, because it is inactive by
// now and reading its state again would overwrite the wish with false. Hiding works through
// ShowTopPlate, so TopCovered must already answer true at this point.
void MainDollHouseView::OnTopCovered(bool covered) {
  if (covered) {
    for (Node* plate : {counts.get(), namePanel.get(), helpCounter.get()})
      if (plate && std::none_of(steppedAside_.begin(), steppedAside_.end(),
                                [plate](const auto& p) { return p.first.get() == plate; }))
        ShowTopPlate(*plate, plate->activeSelf());
    return;
  }
  // The list is taken out and emptied before the plates are shown, so a change that arrives during
  // the loop cannot disturb it.
  const auto plates = std::move(steppedAside_);
  steppedAside_.clear();
  for (const auto& [plate, wanted] : plates)
    if (plate) plate->SetActive(wanted);
}

// Changes to the three top plates have to go through here. While the top is covered, the plate
// stays hidden and the last wish is kept: a SetLableCntState(true) in that time shows the counts
// once the cover is gone.
void MainDollHouseView::ShowTopPlate(Node& plate, bool on) {
  if (!StaticModelController::TopCovered()) return plate.SetActive(on);
  plate.SetActive(false);
  for (auto& [p, wanted] : steppedAside_)
    if (p.get() == &plate) {
      wanted = on;
      return;
    }
  steppedAside_.emplace_back(Ref<Node>(&plate), on);
}

void MainDollHouseView::Awake() {
  // Taps on the house show no tap effect; leaving for the hall brings it back.
  ClickEffect::effectEnable = false;
  EasyBaseView::Awake();
}

void MainDollHouseView::InitView() {
  createdAt_ = Time::time();
  BindButtons();
  StaticModelController::OnTopCovered().Add({this, &MainDollHouseView::OnTopCovered});
  // The event tells of changes, so the present state is applied once by hand.
  OnTopCovered(StaticModelController::TopCovered());
  ShowHouseView();
  // Sets the address and the room list that GetSingleRoomFloorAndWallId and the building of the
  // house read, so it has to come first.
  InitDollHouseListData();
  GetSingleRoomFloorAndWallId();
  Shown() = Ref<MainDollHouseView>(this);
  GetDollHouseData();
  MainDollHouseController* c = GetController();
  // The guide's move lesson measures the distance from this position, so it is taken before the
  // player can pan.
  if (c && CameraTouchMove::Instance() && CameraTouchMove::Instance()->target)
    c->targerPos = CameraTouchMove::Instance()->target->localPosition();
  // For the player's own house the id comes from the user data. It has to be set before
  // OnClickBeauty and RequestSweepAllData, which send it to the server.
  if (c && c->isMyself) {
    Ptr<UserData> user = UserInstance::UserData();
    c->playerId = user ? user->playerId : 0;
  }
  // Sets isGuider, which RequestSweepAllData tests, so the guide must be started before the events
  // are asked for.
  Guider();
  if (c && c->isIntoSuit) OnClickBeauty();
  SetHouseName();
  ClassfiyHouset();
  RequestSweepAllData();
  StartRoutine(SetRedPoint());
  GlobalManager::eventController().updateDollHouseItem.Add(this, &MainDollHouseView::OnHouseItemsUpdated);
}

void MainDollHouseView::OnHouseItemsUpdated(const std::vector<Ptr<DollHouseItem>>&) { SetColCardsRedHot(); }

// The house's events and its money tree, each asked at the next physics step; not in the guide or its house.
void MainDollHouseView::RequestSweepAllData() {
  MainDollHouseController* c = GetController();
  if (isGuider || !c || c->playerId == kGuideHousePlayerId) return;
  StartRoutine(GetEventLater(c->playerId));
  StartRoutine(GetTreeLater(c->playerId));
}

Routine MainDollHouseView::GetEventLater(int64_t playerId) {
  co_await FixedStep();
  ReqDollHouseEvent().GetEvent({this, &MainDollHouseView::GetEventCallBack}, playerId);
}

Routine MainDollHouseView::GetTreeLater(int64_t playerId) {
  co_await FixedStep();
  ReqDollHouseEvent().GetTree({this, &MainDollHouseView::GetTreeCallBack}, playerId);
}

// The red point record is copied to the listener, not moved, and stored first, because
// SetAllRedPointState reads it from the field.
void MainDollHouseView::GetEventCallBack(std::vector<Ptr<DollHouseEventInfo>> events, Ptr<DollHouseInviteInfo> invite,
                                         Ptr<DollHouseRedPointInfo> redPoint) {
  redPointInfo = redPoint;
  if (eventsArrived) eventsArrived(std::move(events), std::move(invite), redPoint);
  SetAllRedPointState();
}

void MainDollHouseView::GetTreeCallBack(Ptr<DollHouseTreeInfo> tree, std::vector<Ptr<TinyDollHouseTreeInfo>> trees) {
  if (treeArrived) treeArrived(std::move(tree), std::move(trees));
}

void MainDollHouseView::BindButtons() {
  back->OnClick({this, &MainDollHouseView::ClickBack});
  home->OnClick({this, &MainDollHouseView::ClickHome});
  edit->OnClick({this, &MainDollHouseView::OnClicEiditButton});
  upgrade->OnClick({this, &MainDollHouseView::OnClickUpgrade});
  beauty->OnClick({this, &MainDollHouseView::OnClickBeauty});
  shop->OnClick({this, &MainDollHouseView::OnClickShop});
  friendShop->OnClick({this, &MainDollHouseView::OnClickFriendShop});
  collection->OnClick({this, &MainDollHouseView::OnClickCollection});
  rules->OnClick({this, &MainDollHouseView::OnClickRules});
  chat->OnClick({this, &MainDollHouseView::OnClickChat});
  getCoins->OnClick({this, &MainDollHouseView::OnClickGetCoins});
  friends->OnClick({this, &MainDollHouseView::OnClickFriendButton});
}

// The house camera draws into the screen's scene view, under the buttons, painting all of it: its own evening
// colour behind the garden, so that a house standing still is drawn once and kept.
void MainDollHouseView::ShowHouseView() {
  CameraTouchMove* cam = CameraTouchMove::Instance();
  auto* c = cam ? cam->node().GetComponent<Camera>() : nullptr;
  if (!c) return;
  c->hostedInUi = true;
  c->clear = ClearMode::Color;
  houseView->paintsViewport = true;
  houseView->pass = Renderer3D::PassFor(Ref<Camera>(c));
}

// GetWallOrFloorData runs this again on a standing view, so the lists of MangeDollHouse are
// cleared before they are filled; otherwise they would grow with each call.
void MainDollHouseView::InitDollHouseListData() {
  MainDollHouseController* c = GetController();
  // No controller counts as the player's own house. Where `own` is false, `c` is therefore not
  // null and is used without a test.
  const bool own = !c || c->isMyself;
  const std::vector<Ptr<DollHouse>>& rooms = own ? OwnRooms() : c->dollhouseList;
  MangeDollHouse* m = MangeDollHouse::Instance();
  // An empty list or a null first room leaves the address as it was. It must be set before the
  // materials are loaded, since it is part of their path: address 2 loads wall2.
  if (!rooms.empty() && rooms.front()) MangeDollHouse::addressId = rooms.front()->addressId;
  editLabel->SetText(own ? kEditOwn : kEditVisit);
  if (m) {
    m->wallAfloorList.clear();
    // The order is fixed: index 0 holds the wall material, index 1 the floor material.
    m->wallAfloorList.push_back(
        HouseMaterial::Load("DollHouse/Materials/wall" + std::to_string(MangeDollHouse::addressId)));
    m->wallAfloorList.push_back(HouseMaterial::Load("DollHouse/Materials/floor"));
  }
  const auto& ownRooms = OwnRooms();
  // The upgrade button goes away in the largest house and on a visit. A player without a room in
  // the list still gets it.
  const bool largest = !ownRooms.empty() && ownRooms.front() && ownRooms.front()->addressId == kLargestAddress;
  upgrade->node().SetActive(own && !largest);
  if (m) {
    m->dollHouseList.clear();
    for (const auto& r : rooms) m->dollHouseList.push_back(r);
  }
  // The guide's house has no events to help with, so a visitor there is shown no count of helps.
  ShowTopPlate(*helpCounter, !own && c->playerId != kGuideHousePlayerId);
}

// Works from the room list and address set by InitDollHouseListData, so that has to run before it.
// Problems found in the room data are shown to the player as toasts and do not stop the screen.
void MainDollHouseView::GetSingleRoomFloorAndWallId() {
  MangeDollHouse* m = MangeDollHouse::Instance();
  if (!m) return;
  HomeRules::RoomTextures t = HomeRules::RoomWallAndFloorIds(m->dollHouseList, MangeDollHouse::addressId);
  m->RoomWallAFloorTex = std::move(t.ids);
  for (const std::string& text : t.exceptions) MsgToastController::Show(text);
}

void MainDollHouseView::GetWallOrFloorData() {
  InitDollHouseListData();
  GetSingleRoomFloorAndWallId();
}

// A house that the controller still holds is used again and merely refilled; otherwise
// GetAllHouseData loads a new one.
void MainDollHouseView::GetDollHouseData() {
  LoadingManager::instance().XMove(kBarAtData);
  MainDollHouseController* c = GetController();
  if (c && c->dollHouseInfo) {
    dollHouseInfo = c->dollHouseInfo;
    SetCamera(true);
    c->isBack = false;
    dollHouseInfo->isSaveSuccess = false;
    // Cleared after SetCamera, which applies the start angles only while the flag is set. The
    // other way round, the camera would keep its old place.
    if (CameraTouchMove* cam = CameraTouchMove::Instance()) cam->isFirstStart = false;
    StartRoutine(UpdatMainHouseData());
    return;
  }
  StartRoutine(GetAllHouseData());
}

Routine MainDollHouseView::GetAllHouseData() {
  Ref<MainDollHouseView> self(this);
  LoadingManager::instance().XMove(kBarAtHouse);
  MangeDollHouse* m = MangeDollHouse::Instance();
  // Each way out of this routine has to finish the loading, here with no rooms and below with no
  // prefab, or the loading screen would stay up.
  if (!m || m->dollHouseList.empty()) {
    co_await LoadingManager::instance().FinishLoading(this);
    co_return;
  }
  // The old house goes at once, before the new one is spawned, so that two houses do not stand in
  // the scene together.
  if (dollHouse) DestroyImmediate(dollHouse);
  GameTool::Loaded parent = GameTool::LoadPrefabByPath(std::string("UIPrefab/") + kHouseParent);
  Ref<Node> root = parent ? GameTool::Spawn(parent, nullptr) : Ref<Node>();
  if (!root) {
    Log::e(std::string("加载对象不存在:") + kHouseParent);
    co_await LoadingManager::instance().FinishLoading(this);
    co_return;
  }
  root->SetLocalPosition({});
  root->SetLocalScale(Vec3::One());
  dollHouse = root;
  dollHouseInfo = Ref<DollHouseInfo>(&root->GetOrAddComponent<DollHouseInfo>());
  // Kept on the controller so that a later GetDollHouseData finds the house and takes the short
  // way.
  if (MainDollHouseController* c = GetController()) c->dollHouseInfo = dollHouseInfo;
  SetCamera(true);
  co_await UpdatMainHouseData();
}

Routine MainDollHouseView::UpdatMainHouseData() {
  Ref<MainDollHouseView> self(this);
  if (MangeDollHouse* m = MangeDollHouse::Instance()) {
    co_await m->AddDollHouseByIndex(0.5f);
  }
  // The view may be destroyed while the rooms are being added. `self` is then empty, and `this`
  // must not be touched any more.
  if (!self) co_return;
  co_await LoadingManager::instance().FinishLoading(this);
}

// The limits come from the config row of the shown address. Reaching the limit already turns the
// text red: with a limit of 20, 19 is black and 20 is red. Without a matching row the labels keep
// their old text.
void MainDollHouseView::InitPlaceUpFurnitueCnt(int32_t pevraCnt, int32_t otherCnt) {
  if (MangeDollHouse* m = MangeDollHouse::Instance()) m->pevraCnt = pevraCnt, m->otherCnt = otherCnt;
  for (const auto& row : XmlSysConfig::houseAddressConfig()) {
    if (!row || row->addressId != MangeDollHouse::addressId) continue;
    furnitureCnt->SetText(fmt::format("{}/{}", otherCnt, row->itemNumber));
    dollCnt->SetText(fmt::format("{}/{}", pevraCnt, row->roleNumber));
    furnitureCnt->SetColor(otherCnt >= row->itemNumber ? kOverLimit : kWithinLimit);
    dollCnt->SetColor(pevraCnt >= row->roleNumber ? kOverLimit : kWithinLimit);
    return;
  }
}

void MainDollHouseView::SetHelpCount(const std::string& count) {
  helpLabel->SetText(std::string(kHelpCaption) + count);
}

void MainDollHouseView::SetLableCntState(bool state) { ShowTopPlate(*counts, state); }

// In the player's own house the points wait for the server's record; until it is there they are
// left as they are. On a visit the mailbox and the friends' point are turned off whatever the
// record says.
void MainDollHouseView::SetAllRedPointState() {
  MainDollHouseController* c = GetController();
  const bool own = c && c->isMyself;
  if (own && redPointInfo) {
    if (mailbox) mailbox->SetActive(redPointInfo->log || redPointInfo->log1);
    ShowRedPoint(*friends, redPointInfo->friend_);
  } else if (!own) {
    if (mailbox) mailbox->SetActive(false);
    ShowRedPoint(*friends, false);
  }
}

// The friends' point has two sources, this value from the player's data and the event answer in
// SetAllRedPointState; the one that runs later decides what is shown.
Routine MainDollHouseView::SetRedPoint() {
  co_await Seconds(1);
  MainDollHouseController* c = GetController();
  if (!c || !c->isMyself) co_return;
  ShowRedPoint(*friends, UserInstance::instance().redPoint.hasSOSFriend == 1);
}

void MainDollHouseView::SetHouseName() {
  MainDollHouseController* c = GetController();
  // The name stays empty in the player's own house or without a friend record, and an empty name
  // hides the plate.
  const std::string name = c && !c->isMyself && c->friend_ ? c->friend_->name : "";
  ShowTopPlate(*namePanel, !name.empty());
  nameLabel->SetText(name + kHouseNameSuffix);
}

// The sets are grouped first, because the red point is worked out from tHouseSet.
void MainDollHouseView::ClassfiyHouset() {
  tHouseSet = HomeRules::ClassfiyHouset(XmlSysConfig::HouseSet());
  SetColCardsRedHot();
}

// Missing player data counts as nothing claimed, 0. An item counts towards a set when
// GetHouseItmeBaseById finds it.
void MainDollHouseView::SetColCardsRedHot() {
  const UserInstance& u = UserInstance::instance();
  const int32_t claimed =
      u.playerExtra && u.playerExtra->lastingInfo ? u.playerExtra->lastingInfo->houseCollectReceive : 0;
  ShowRedPoint(*collection, HomeRules::NextSetComplete(tHouseSet, claimed, [](int32_t id) {
    return Global::GetHouseItmeBaseById(id) != nullptr;
  }));
}

// The home's view of the house: the whole house in sight from its start angles, closer to a room by zooming.
void MainDollHouseView::SetCamera(bool state) {
  CameraTouchMove* cam = CameraTouchMove::Instance();
  if (!cam) return;
  cam->canScroll = state;
  cam->minDistance = kMinDistance;
  cam->maxDistance = kMaxDistance;
  cam->xSpeed = kTurnSpeed, cam->ySpeed = 0, cam->mSpeed = kZoomSpeed;
  cam->yMinLimit = -kPitchLimit, cam->yMaxLimit = kPitchLimit;
  if (!state || !cam->isFirstStart) return;
  cam->ReSet();
  // The distance table is indexed from 0, so the address is forced into 1 to kLargestAddress; an
  // address of 0 uses the first entry.
  const int a = std::clamp(MangeDollHouse::addressId, 1, kLargestAddress);
  cam->distance = kHouseDistance[a - 1];
  // Position and rotation are computed from the orbit's values, so they come after ReSet and after
  // the distance for this address has been set.
  cam->node().SetPosition(cam->AimPosition());
  cam->node().SetRotation(cam->AimRotation());
  // The mouse camera follows the same orbit, without a nearest distance of its own.
  if (RotateCramera* rc = RotateCramera::ins()) {
    if (rc->target && cam->target) rc->target->SetLocalPosition(cam->target->localPosition());
    rc->ReSet();
    rc->distance = cam->distance, rc->x = cam->x, rc->y = cam->y;
    rc->xSpeed = cam->xSpeed, rc->ySpeed = cam->ySpeed, rc->mSpeed = cam->mSpeed;
    rc->yMinLimit = cam->yMinLimit, rc->yMaxLimit = cam->yMaxLimit;
  }
}

// `type` is 0 for moving, 1 for zooming and 2 for turning, the order of the array. The animated
// child is hidden before the hint is switched, so a hint shown again starts its animation afresh.
void MainDollHouseView::SetGetstrueByType(int type, bool state) {
  Node* gestureList[] = {moveHint.get(), scaleHint.get(), rotateHint.get()};
  if (type < 0 || type > 2 || !gestureList[type]) return;
  Node& hint = *gestureList[type];
  RePlayAnimation* replay = hint.GetComponent<RePlayAnimation>();
  if (replay && replay->child) replay->child->SetActive(false);
  hint.SetActive(state);
  if (state && replay) replay->Play();
}

// Hides the hint while the player tries the gesture; GuiderMouseUp brings it back if the try was
// not enough.
void MainDollHouseView::GuiderMouseDown() {
  if (firstTouchFlag) {
    firstTouchFlag = false;
    return;
  }
  if (GuiderMove) SetGetstrueByType(0, false);
  if (GuiderScale) SetGetstrueByType(1, false);
  if (GuiderRotate) SetGetstrueByType(2, false);
}

// The three flags tell which lesson is on, tested in the order move, zoom, turn. GuiderComplete
// sets all of them, and without a guide overlay a release does nothing here.
void MainDollHouseView::GuiderMouseUp() {
  NewbieGuideView* guide = NewbieGuideView::Instance();
  if ((!GuiderMove && !GuiderScale && !GuiderRotate) || !guide) return;
  // A finished lesson hides its hint and moves the guide on; an unfinished one shows the hint
  // again.
  const auto step = [&](int hint, bool done) {
    SetGetstrueByType(hint, !done);
    if (done) guide->ExecuteNext();
  };
  if (GuiderMove) {
    CameraTouchMove* ctm = CameraTouchMove::Instance();
    MainDollHouseController* c = GetController();
    // The distance is measured from the place stored in InitView, so several short drags in one
    // direction add up to a finished lesson.
    const bool moved =
        ctm && ctm->target && c && Distance(ctm->target->localPosition(), c->targerPos) >= kGuideMoveAtLeast;
    step(0, moved);
  } else if (GuiderScale) {
    step(1, IsGuiderScale);
  } else {
    step(2, IsGuiderRotate);
  }
}

// Runs in the player's own house alone. isGuider is set when openGuide reports that a guide has
// opened; from then on LateUpdate passes presses and releases to the lessons.
void MainDollHouseView::Guider() {
  MainDollHouseController* c = GetController();
  if (!c || !c->isMyself) return;
  UserInstance::instance().CheckSubGuide(kHouseSubGuide);
  if (openGuide && openGuide(*this)) {
    isGuider = true;
    guideCollider->SetActive(true);
  }
}

// Back on the home after a screen that closed the guide's overlay (the editor's save): the lesson goes on here.
void MainDollHouseView::ReopenGuide() {
  if (!isGuider || NewbieGuideView::Instance() || !NewbieGuideView::current()) return;
  if (openGuide) openGuide(*this);
}

// The lists passed in are not used; a picture stands in for the guide's house. The texture may
// arrive after the view is gone, so the callback holds a Ref and tests it. GuiderOver puts back
// the label and hides the picture, and GuiderComplete shows the counts again.
void MainDollHouseView::GetGMHouseDataCallback(std::vector<Ptr<DollHouse>>, std::vector<Ptr<PlayerRoleGarment>>) {
  if (openFriendPanel) openFriendPanel();
  Ref<MainDollHouseView> self(this);
  MangeDollHouse::LoadDollHouseTexture2D(std::string(MangeDollHouse::texturePath) + kGuidePicture,
                                         [self](Ptr<Texture> t) {
                                           if (!self || !t) return;
                                           self->guidePicture->SetTexture(t);
                                           self->guidePicture->node().SetActive(true);
                                         });
  editLabel->SetText(kEditVisit);
  SetLableCntState(false);
}

void MainDollHouseView::GuiderOver() {
  editLabel->SetText(kEditOwn);
  guidePicture->node().SetActive(false);
}

// The lessons open the gestures one at a time; setting all three flags gives the player the free
// use of them, including PanHouse, which needs GuiderMove.
void MainDollHouseView::GuiderComplete() {
  GuiderMove = GuiderScale = GuiderRotate = true;
  guideCollider->SetActive(false);
  SetLableCntState(true);
}

// The button has two meanings: on a visit it leads to the player's own house, at home it opens the
// editor. The editor waits for the server's answer and opens in HeartBeatCallBack, whatever value
// that answer carries.
void MainDollHouseView::OnClicEiditButton() {
  MainDollHouseController* c = GetController();
  if (c && !c->isMyself) {
    LoadOwnHouse();
    return;
  }
  ReqLogin req;
  req.SetContext(SimpleContext::GetDefault());
  req.EnegryRecover({this, &MainDollHouseView::HeartBeatCallBack});
}

void MainDollHouseView::HeartBeatCallBack(bool) {
  MainDollHouseController* c = GetController();
  Ptr<BaseController> editor = Screens::Create("DollHouseController");
  if (!editor || !openEditor) {
    MsgToastController::Show(kComingSoon);
    return;
  }
  openEditor(editor, c ? c->dollHouseInfo : Ref<DollHouseInfo>());
}

void MainDollHouseView::LoadOwnHouse() { GlobalManager::GoToDollHouse(OwnRooms(), {}, nullptr, true); }

void MainDollHouseView::ClickHome() { BackToMainUI(); }

// Back from a visit leads to the player's own house first, and from there to the main screen; the
// home button skips that step.
void MainDollHouseView::ClickBack() {
  MainDollHouseController* c = GetController();
  if (c && !c->isMyself)
    LoadOwnHouse();
  else
    BackToMainUI();
}

// The cache is cleared before the memory is cleaned, so that what it held can be released as well.
void MainDollHouseView::BackToMainUI() {
  ClickEffect::effectEnable = true;
  MangeDollHouse::ClearCache();
  GameTool::CleanMemory();
  GotoHelper::BackHome();
}

void MainDollHouseView::OnClickUpgrade() { Goto().Go("BUYDOLLHOUSE", false); }

// The beauty screen shows all furniture of the shown player, as the server lists it.
void MainDollHouseView::OnClickBeauty() {
  MainDollHouseController* c = GetController();
  if (!c) return;
  ReqDollHouse req;
  req.SetContext(SimpleContext::GetDefault());
  req.QueryOthersHouseItems({this, &MainDollHouseView::FaceCallBack}, c->playerId);
}

// The flag is read and then cleared, so the suit page opens once on arrival and a later press on
// the button opens the normal page.
void MainDollHouseView::FaceCallBack(std::vector<Ptr<DollHouseItem>> houseList) {
  MainDollHouseController* c = GetController();
  if (!c) return;
  const bool suitPage = c->isIntoSuit;
  c->isIntoSuit = false;
  if (!openBeauty) {
    MsgToastController::Show(kComingSoon);
    return;
  }
  std::vector<Ptr<DollHouse>> rooms;
  if (MangeDollHouse* m = MangeDollHouse::Instance()) rooms = m->dollHouseList;
  openBeauty(std::move(rooms), std::move(houseList), c->playerId, c->friend_, suitPage);
}

void MainDollHouseView::OnClickShop() { Goto().Go(GotoHelper::kShop, kMallHouseShop); }
void MainDollHouseView::OnClickFriendShop() { Goto().Go(GotoHelper::kShop, kMallFriendShop); }

// An empty slot answers with a toast, so the press is not left without a response; the rules,
// coins and friends buttons work the same way.
void MainDollHouseView::OnClickCollection() {
  if (openCollection)
    openCollection(tHouseSet);
  else
    MsgToastController::Show(kComingSoon);
}

void MainDollHouseView::OnClickRules() {
  if (openRules)
    openRules();
  else
    MsgToastController::Show(kComingSoon);
}

void MainDollHouseView::OnClickChat() {
  // Presses within kChatDelaySeconds of InitView are ignored without a message.
  if (Time::time() - createdAt_ <= kChatDelaySeconds) return;
  Goto().Go(GotoHelper::kChat, 1);
}

void MainDollHouseView::OnClickGetCoins() {
  if (skipTreeWait)
    skipTreeWait();
  else
    MsgToastController::Show(kComingSoon);
}

void MainDollHouseView::OnClickFriendButton() {
  if (openFriendPanel)
    openFriendPanel();
  else
    MsgToastController::Show(kComingSoon);
}
