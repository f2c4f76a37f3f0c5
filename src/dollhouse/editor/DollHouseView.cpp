/*
 * Runs the screen on which a player decorates a house: it points the camera straight down, holds
 * placed pieces to the house's limits, floats buttons over the selected piece, and pans and zooms.
 * InitView fetches the camera first, because the setup steps read it, then finds the floor, and
 * Init asks for the stored items. A piece goes from a store cell through AddSingleItemToFloors to
 * the floor, whose current selection the control methods read. LateUpdate sorts a press into a pan
 * or a piece move and records that in flags which the house queries. The pose functions stand
 * apart and share just randomId.
 */
#include "dollhouse/editor/DollHouseView.h"

#include "dollhouse/editor/DollItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/XmlSysConfig.h"
#include "core/DataLookups.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "dollhouse/camera/CameraTouchMove.h"
#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/floor/HouseFloorParts.h"
#include "dollhouse/home/HouseEditorSeams.h"
#include "dollhouse/house/DollHouseInfo.h"
#include "dollhouse/house/MangeDollHouse.h"
#include "dollhouse/items/AddControlToItem.h"
#include "dollhouse/items/AddItemToHouse.h"
#include "dollhouse/items/FitmentItem.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Gestures.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/UiRoot.h"
#include "hall/guide/NewbieGuideView.h"
#include "model/DollHouseRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"

namespace {

// The slot behind Instance(). Awake fills it and OnDestroy empties it, so it is empty while no
// editor is open and callers have to check for null.
Ref<DollHouseView>& Shown() {
  static Ref<DollHouseView> v;
  return v;
}

// A random index of [from, to) other than `not_` (when the range holds another).
int OtherIn(int from, int to, int not_) {
  // With one index or none there is nothing to choose between, so `from` comes back even if it
  // equals `not_`.
  if (to - from < 2) return from;
  // An excluded index outside the range rules nothing out, so the whole range is drawn from.
  if (not_ < from || not_ >= to) return Random::Range(from, to);
  // Draws from a range one shorter and steps over the gap, which keeps the odds equal without a
  // retry. For 3 to 8 without 5 the draw is 3 to 6: 3 and 4 stay, 5 becomes 6 and 6 becomes 7.
  const int i = Random::Range(from, to - 1);
  return i >= not_ ? i + 1 : i;
}

constexpr Color kCountRed{1, 0, 0, 1};
constexpr Color kCountBlack{0, 0, 0, 1};
// The editor looks down on the house from straight above, at a fixed turn.
constexpr float kAngleX = -180, kAngleY = 90, kFieldOfView = 60, kMinDistance = 5, kWheelSpeed = -15;
// The opening distance and zoom-out limit: the small one for the house with address id 1, the
// large one for the others.
constexpr float kDistanceSmall = 18, kDistanceLarge = 22;
constexpr Vec3 kCameraTarget{-1.035162f, 1.02f, -1.31058f};

}  // namespace

// --- controller and poses ----------------------------------------------------------------------------------------

void DollHouseController::DoShow(BaseController* subMoudle, const std::any& obj) {
  StaticModelController::HideStaticMoudle();
  // Set before the base class shows the view, so code that runs during the show already sees it.
  isBack = true;
  EasyBaseController::DoShow(subMoudle, obj);
  if (DollHouseView* v = view.get()) v->BackFromSubModlue();
}

DollHouseView* DollHouseView::Instance() { return Shown().get(); }

void DollHouseView::Awake() { Shown() = Ref<DollHouseView>(this); }

// Each slot is cleared only while it still holds this view. If a newer editor has registered
// before this one is destroyed, its registration survives.
void DollHouseView::OnDestroy() {
  if (Shown().get() == this) Shown() = {};
  if (HouseEditorLink::Current() == this) HouseEditorLink::SetCurrent(nullptr);
}

// Standing draws from indexes 0 to 2 and sitting from 3 to 7. The last index is excluded only if
// it lies in the same group: after standPose2 (1) a sitting draw can give any of the five. The
// result is stored, so the next call avoids it.
std::string DollHouseView::GetPevraRandPose(bool standing) {
  const int i = standing ? OtherIn(0, kFirstSit, randomId) : OtherIn(kFirstSit, kFirstLie, randomId);
  randomId = i;
  return std::string(kPoses[static_cast<size_t>(i)]);
}

// Excludes by the given name and not by randomId, which it only writes. For "liePose2" the index
// is 9, so the result is 8 or 10; a name that is no lying pose leaves -1 and all three are
// possible.
std::string DollHouseView::GetPevraRandLiePos(std::string_view name) {
  int current = -1;
  for (int i = kFirstLie; i < static_cast<int>(kPoses.size()); ++i)
    if (kPoses[static_cast<size_t>(i)] == name) current = i;
  const int i = OtherIn(kFirstLie, static_cast<int>(kPoses.size()), current);
  randomId = i;
  return std::string(kPoses[static_cast<size_t>(i)]);
}

void DollHouseView::GetIndex(std::string_view name) {
  for (int i = 0; i < static_cast<int>(kPoses.size()); ++i)
    if (kPoses[static_cast<size_t>(i)] == name) randomId = i;
}

std::string DollHouseView::NextPoseAfter(std::string_view clip) {
  // The bare clip "stand" is no entry of kPoses, so it is treated as index 0 and the next pose is
  // standPose2 or standPose3. "sit" works the same way from index 3.
  if (clip == "stand") {
    randomId = 0;
    return GetPevraRandPose(true);
  }
  if (clip == "sit") {
    randomId = kFirstSit;
    return GetPevraRandPose(false);
  }
  // Sets randomId to the pose shown now, so the standing and sitting draws below cannot repeat it.
  // A clip with neither prefix, known or not, ends in a sitting pose.
  GetIndex(clip);
  if (clip.starts_with("stand")) return GetPevraRandPose(true);
  if (clip.starts_with("lie")) return GetPevraRandLiePos(clip);
  return GetPevraRandPose(false);
}

// --- opening -----------------------------------------------------------------------------------------------------

void DollHouseView::InitView() {
  cameraTM = Ref<CameraTouchMove>(CameraTouchMove::Instance());
  // Must follow the line that sets cameraTM: without a camera this returns at once and the home's
  // settings are not recorded.
  SetCameraParame();
  if (cameraTM) {
    cameraTM->SetEnabled(true);
    cameraTM->adjustOver = nullptr;
  }
  ShowHouseView();
  BindButtons();
  // Finds the floor that the wall and cylinder setup below tests for, so it has to come before
  // that block.
  BuildHouse();
  Init();
  if (HouseFloorParts* parts = Parts(); parts && currHouseFloor_) {
    parts->SetCylinderVisibleState(-1, -1);
    parts->SetManyHouseCylinder(-1, -1);
    parts->FindWallItemToSetVisbile(-2, -1);
    HouseFloorParts::SetGameObjetListState(parts->wallList, true);
    if (MangeDollHouse* m = MangeDollHouse::Instance()) m->SetMiddleObjetVisibleState(true, *parts);
  }
  StartRoutine(NeedSaveDollHouse());
  if (DollHouseController* c = GetController()) c->dlv = Ref<DollHouseView>(this);
}

// The house camera draws into the editor's scene view, under its buttons, as it does on the home screen.
void DollHouseView::ShowHouseView() {
  CameraTouchMove* cam = cameraTM.get();
  auto* c = cam ? cam->node().GetComponent<Camera>() : nullptr;
  // Without a camera component the scene view is left as it was, and the rest of the editor still
  // opens.
  if (!c) return;
  c->hostedInUi = true;
  c->clear = ClearMode::Color;
  houseView->paintsViewport = true;
  houseView->pass = Renderer3D::PassFor(Ref<Camera>(c));
}

void DollHouseView::BindButtons() {
  back->OnClick({this, &DollHouseView::ClickBack});
  save->OnClick({this, &DollHouseView::SaveDollHouse});
  removeAll->OnClick({this, &DollHouseView::RemoveAll});
  zoom->OnClick({this, &DollHouseView::OnClickZoomInOrOutButton});
  // This outlet is a plain node, unlike the four buttons above, so its Button component has to be
  // looked up and may be absent.
  if (Button* b = moveAlllButton->GetComponent<Button>()) b->OnClick({this, &DollHouseView::OnClickMoveButton});
}

void DollHouseView::SetCameraParame() {
  CameraTouchMove* cam = cameraTM.get();
  if (!cam) return;
  // Records the home's camera once per view. A second call would otherwise store the editor's own
  // values as the home's, and leaving would restore those.
  if (!homeCamera_.kept) {
    Camera* c = cam->node().GetComponent<Camera>();
    // Values are given in the order of HomeCamera's fields, so a field added or moved there must
    // be matched here.
    homeCamera_ = {true,
                   cam->x,
                   cam->y,
                   cam->xSpeed,
                   cam->ySpeed,
                   cam->mSpeed,
                   cam->yMaxLimit,
                   cam->distance,
                   c ? c->fieldOfView : kFieldOfView,
                   cam->target ? cam->target->position() : Vec3()};
  }
  // Distance and upper limit are equal, so the editor opens zoomed out as far as it goes.
  cam->distance = cam->maxDistance = MangeDollHouse::addressId == 1 ? kDistanceSmall : kDistanceLarge;
  cam->minDistance = kMinDistance;
  cam->x = kAngleX;
  cam->y = kAngleY;
  // No turning speed: a drag pans the house in LateUpdate and must not rotate the view.
  cam->xSpeed = cam->ySpeed = 0;
  cam->mSpeed = kWheelSpeed;
  cam->yMaxLimit = kAngleY;
  if (Camera* c = cam->node().GetComponent<Camera>()) c->fieldOfView = kFieldOfView;
  if (cam->target) cam->target->SetPosition(kCameraTarget);
}

// Uses the first floor alone. On a missing controller, house or floor it returns early and
// currHouseFloor_ keeps its value, which is why users of the floor test it first.
void DollHouseView::BuildHouse() {
  DollHouseController* c = GetController();
  if (!c || !c->dollHouseInfo) return;
  dollHouseInfo = c->dollHouseInfo;
  if (dollHouseInfo->floors.empty() || !dollHouseInfo->floors.front()) return;
  if (auto* f = dollHouseInfo->floors.front()->GetComponent<DollHouseFloor>()) currHouseFloor_ = Ref<DollHouseFloor>(f);
}

void DollHouseView::Init() {
  HouseEditorLink::SetCurrent(this);
  isChange = false;
  // Emptied before the request, so the panel cannot show counts from an earlier opening while the
  // answer is on its way.
  store = {};
  reqDollHouse.QueryAllHouseItems({this, &DollHouseView::GetAlllHouseItems});
  Guider();
  InitPlaceUpFurnitueCnt();
}

void DollHouseView::Guider() {
  UserInstance::instance().CheckSubGuide(kGuideSubGuide);
  // While this flag is set LateUpdate ignores presses, so the house cannot be panned under the
  // guide. The blocking layer is switched with it.
  isGuider_ = NewbieGuideView::OpenForFeatureOver(&GuideScreens::dollHouseView, *this);
  GuiderBoxlider->SetActive(isGuider_);
}

// Null when there is no house manager or it has no parts yet; callers test the result.
HouseFloorParts* DollHouseView::Parts() const {
  MangeDollHouse* m = MangeDollHouse::Instance();
  return m && m->floorParts ? m->floorParts.get() : nullptr;
}

// --- counts and limits -------------------------------------------------------------------------------------------

void DollHouseView::InitPlaceUpFurnitueCnt() {
  // Looked up again on each refresh and kept, because canAdd judges against the same limits. With
  // no limits for this house the labels stay as they are.
  houseConfi = EditorStore::LimitsOf(MangeDollHouse::addressId);
  if (!houseConfi) return;
  MangeDollHouse* m = MangeDollHouse::Instance();
  // The house's own count plus this editor's running difference. With 12 in the house, 3 added and
  // a limit of 20 the label reads 15/20 in black; at 20/20 it turns red, since reaching the limit
  // counts as full.
  const int32_t other = (m ? m->otherCnt : 0) + otherCnt;
  const int32_t dolls = (m ? m->pevraCnt : 0) + pevraCnt;
  label_furnitureCnt->SetText(fmt::format("{}/{}", other, houseConfi->itemNumber));
  label_furnitureCnt->SetColor(other >= houseConfi->itemNumber ? kCountRed : kCountBlack);
  label_pevraCnt->SetText(fmt::format("{}/{}", dolls, houseConfi->roleNumber));
  label_pevraCnt->SetColor(dolls >= houseConfi->roleNumber ? kCountRed : kCountBlack);
}

// Counts are kept as differences from the house's own, which stay untouched here. With `isAll` the
// id and `add` are ignored and the differences are set so that the totals become no dolls and just
// the walls and floors: 4 dolls give -4, and 20 others with 6 walls and floors give -14.
void DollHouseView::UpdataCurPevraOrOtherCnt(int32_t id, bool add, bool isAll) {
  MangeDollHouse* m = MangeDollHouse::Instance();
  if (isAll) {
    pevraCnt = -(m ? m->pevraCnt : 0);
    otherCnt = EditorStore::WallAndFloorCount(MangeDollHouse::addressId) - (m ? m->otherCnt : 0);
  } else {
    int32_t& n = GameTool::isDoll(id) ? pevraCnt : otherCnt;
    n += add ? 1 : -1;
  }
  InitPlaceUpFurnitueCnt();
}

// Judges by the same totals as the labels. A refusal is already shown to the player here, so a
// caller has only to stop.
bool DollHouseView::canAdd(int32_t id) {
  MangeDollHouse* m = MangeDollHouse::Instance();
  const int32_t dolls = (m ? m->pevraCnt : 0) + pevraCnt;
  const int32_t others = (m ? m->otherCnt : 0) + otherCnt;
  const EditorStore::Verdict v =
      EditorStore::CanAdd(houseConfi.get(), GetItemCategoryById(id), GameTool::isDoll(id), dolls, others);
  if (v == EditorStore::Verdict::Allowed) return true;
  ShowRefusal(v);
  return false;
}

void DollHouseView::ShowRefusal(EditorStore::Verdict v) {
  const std::string text = EditorStore::RefusalText(v, MangeDollHouse::addressId);
  // The house with address id 3 gets its refusals as a toast, the others as a message box. Missing
  // limits use the box in every house.
  if (v != EditorStore::Verdict::NoLimits && MangeDollHouse::addressId == 3)
    MsgToastController::Show(text);
  else
    MessageController::Get().Show(text);
}

// Does nothing unless SetCameraParame has recorded the home's values. The record stays afterwards,
// so calling this again is harmless.
void DollHouseView::RestoreHomeCamera() {
  CameraTouchMove* cam = cameraTM.get();
  if (!cam || !homeCamera_.kept) return;
  cam->x = homeCamera_.x;
  cam->y = homeCamera_.y;
  cam->xSpeed = homeCamera_.xSpeed;
  cam->ySpeed = homeCamera_.ySpeed;
  cam->mSpeed = homeCamera_.mSpeed;
  cam->yMaxLimit = homeCamera_.yMaxLimit;
  cam->distance = homeCamera_.distance;
  if (Camera* c = cam->node().GetComponent<Camera>()) c->fieldOfView = homeCamera_.fieldOfView;
  if (cam->target) cam->target->SetPosition(homeCamera_.target);
  // Not part of the record: scrolling is switched on whatever it was before.
  cam->canScroll = true;
}

int32_t DollHouseView::GetItemCategoryById(int32_t itemID) { return HouseItems::GetItemCategoryById(itemID); }

// --- taking an item ----------------------------------------------------------------------------------------------

void DollHouseView::AddSingleItemToFloors(Node* go, const std::string& key, int32_t id) {
  const auto* list = store.furnitrenData.Find(key);
  if (!list || !go) return;
  for (const Ptr<DollHouseItem>& record : *list) {
    if (!record || record->itemId != id) continue;
    // Checked before the count is lowered, so a refused piece is not taken from the store.
    if (!canAdd(id)) return;
    record->num -= 1;
    // The cell keeps one such component, and taking from it again reuses it with a fresh view,
    // floor and record.
    AddItemToHouse& add = go->GetOrAddComponent<AddItemToHouse>();
    add.view = this;
    add.floor = currHouseFloor_;
    add.item = record;
    add.AddItemToPlane(add);
    return;
  }
}

// The counterpart of the decrement in AddSingleItemToFloors, going through AdjustStore with a
// change of +1.
void DollHouseView::ReturnStoreCount(int32_t itemId) { AdjustStore({{itemId, 1}}); }

// --- the placement controls --------------------------------------------------------------------------------------

DollObjectItem* DollHouseView::CurrentSelect() { return currHouseFloor_ ? currHouseFloor_->currSelect.get() : nullptr; }

// The controls are not kept in a field: they are found by node name, so the name given in
// AddControlToItem must be kItemControl.
Node* DollHouseView::GetCurItemControlNode() {
  DollHouseView* v = Instance();
  return v ? v->node().Find(kItemControl) : nullptr;
}

// The leading :: is needed in this class, because its own method AddControlToItem hides the
// component type of the same name.
AddControlToItem* DollHouseView::GetCurItemControl() {
  Node* n = GetCurItemControlNode();
  return n ? n->GetComponent<::AddControlToItem>() : nullptr;
}

// Goes from scene position to screen pixels to the UI's units, and keeps the control's own depth.
// Without a main camera or UI root the control stays where it is.
void DollHouseView::PlaceOver(Node& control, Vec3 world) {
  Camera* cam = Camera::main();
  UiRoot* root = UiRoot::For(control);
  if (!cam || !root) return;
  const Vec3 screen = cam->WorldToScreenPoint(world);
  const Vec2 ui = root->PixelsToUi({screen.x, screen.y});
  control.SetLocalPosition({ui.x, ui.y, control.localPosition().z});
  // Over a piece out of view (the house panned or zoomed away from it) the buttons stop at the screen's edge, so
  // that the piece can always be put down, turned or taken back.
  root->KeepOnScreen(control, kControlMargin);
}

void DollHouseView::AddControlToItem(DollObjectItem& item) {
  // Old controls go first, so at most one set carries the name that lookups use. If the template
  // then fails to build, the piece is left without buttons.
  DelletedControlFromItem();
  std::string error;
  Ref<Node> go = Templates::Instantiate(kControlTemplate, &node(), &error);
  if (!go) {
    GLog::LogWarning("the placement controls did not build: ", error);
    return;
  }
  go->name = kItemControl;
  go->SetLocalPosition(Vec3::Zero());
  go->SetLocalScale(Vec3::One());
  go->SetActive(true);
  auto& control = go->AddComponent<::AddControlToItem>();
  control.currHouseFloor = currHouseFloor_;
  control.obj_confirm = Ref<Node>(go->FindDeep("Button_Confirm"));
  control.obj_rotate = Ref<Node>(go->FindDeep("Button_Rotate"));
  control.obj_cance = Ref<Node>(go->FindDeep("Button_Cancel"));
  control.GuiderFinger = Ref<Node>(go->FindDeep("GuiderFinger"));
  // The order matters: SetControlButtonState picks the move button by index 3. A button missing
  // from the template is skipped and shifts the later ones down.
  for (const char* name : {"Button_Confirm", "Button_Rotate", "Button_Cancel", "Button_Move"})
    if (Node* b = go->FindDeep(name))
      if (Button* btn = b->GetComponent<Button>()) control.buttonList.push_back(Ref<Button>(btn));
  const Ref<::AddControlToItem> ctl(&control);
  auto click = [&](const char* name, void (::AddControlToItem::*fn)()) {
    if (Node* b = go->FindDeep(name))
      if (Button* btn = b->GetComponent<Button>()) btn->OnClick({&control, fn});
  };
  click("Button_Confirm", &::AddControlToItem::OnClickPutDonwButton);
  click("Button_Rotate", &::AddControlToItem::OnRotateButton);
  click("Button_Cancel", &::AddControlToItem::OnClickCancelButton);
  PlaceOver(*go, item.node().position());
  // Hanging pieces have their rotate button enabled explicitly here.
  if (GetItemCategoryById(item.ItemId()) == DollHouseItem::HANGING) control.SetEnabledRotateButton(true);
  if (Node* move = go->FindDeep("Button_Move")) {
    EventListener& l = EventListener::Get(*move);
    l.takeDrag = true;
    // ControlOf reads this back with an any_cast, which matches the exact type only, so it must
    // stay a Ref and not become a raw pointer.
    l.parameter = ctl;
    l.onDrag.Add({this, [this](Node& n, Vec2) { StartMoveItem(n); }});
    l.onDragEnd.Add({this, [this](Node& n) { EndMoveItem(n); }});
    // Dragging off the button ends the move just as letting go does; otherwise isStartMove would
    // stay set.
    l.onDragOut.Add({this, [this](Node& n) { EndMoveItem(n); }});
  }
  isChange = true;
  // Runs last, when the buttons are bound and placed, because the hook may change them, as
  // SetControlButtonState does.
  if (AfterControlShow) AfterControlShow(control);
}

namespace {
::AddControlToItem* ControlOf(Node& button) {
  auto* l = button.GetComponent<EventListener>();
  if (!l) return nullptr;
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so a button
  // without controls is simply ignored by the drag handlers.
  const auto* ctl = std::any_cast<Ref<::AddControlToItem>>(&l->parameter);
  return ctl && *ctl ? ctl->get() : nullptr;
}
}  // namespace

void DollHouseView::StartMoveItem(Node& button) {
  ::AddControlToItem* control = ControlOf(button);
  if (!control) return;
  control->isStartMove = true;
  // Picking the piece up again cancels its put-down mark.
  if (DollObjectItem* item = CurrentSelect()) item->isClickPutDown = false;
}

void DollHouseView::EndMoveItem(Node& button) {
  if (::AddControlToItem* control = ControlOf(button)) control->isStartMove = false;
}

void DollHouseView::DelletedControlFromItem() {
  if (Node* n = node().Find(kItemControl)) {
    // Renamed before it is destroyed, so a lookup by name cannot return the old node while a
    // replacement is being built.
    n->name = "itemControlGone";
    Destroy(Ref<Node>(n));
  }
}

void DollHouseView::UpdataControlPosition() {
  Node* n = node().Find(kItemControl);
  DollObjectItem* item = CurrentSelect();
  if (n && item) PlaceOver(*n, item->node().position());
}

void DollHouseView::UpDateButtonColorAndEnable(bool state) {
  if (::AddControlToItem* c = GetCurItemControl()) c->ChangeButtonColorByType(state);
}

void DollHouseView::RotateItem() {
  if (DollObjectItem* item = CurrentSelect()) item->RotateModel();
}

// --- the side panel ----------------------------------------------------------------------------------------------

void DollHouseView::MoveScrollPanel(bool state) {
  // True slides the panel out to x 317, false puts it away at 648.
  const float target = state ? tmpX : tmpY;
  // A slide still running is stopped first, or two tweens would pull the panel to different
  // places.
  Tweens::Kill(*scrollviewHouse);
  Tweens::LocalMoveX(*scrollviewHouse, target, kSlideSeconds);
  Vec3 s = moveArrow->localScale();
  s.x = target == tmpX ? 1 : -1;
  moveArrow->SetLocalScale(s);
  tipsLabel->SetText(target == tmpX ? "隐藏" : "仓库");
}

void DollHouseView::SetUIVisibleState(bool visible, bool) {
  // The list is rebuilt before the panel slides out, so it arrives with current contents.
  if (visible) InitChildOrNot();
  moveAlllButton->SetActive(visible);
  MoveScrollPanel(visible);
}

void DollHouseView::OnClickMoveButton() {
  MangeDollHouse* m = MangeDollHouse::Instance();
  // Refused while a piece still has its controls or the manager's isEditorWall is off: the current
  // operation has to be finished first.
  if ((m && !m->isEditorWall) || GetCurItemControlNode()) {
    MsgToastController::Show("家私尚未操作结束");
    return;
  }
  // An exact comparison, so the panel counts as out only when resting at 317. A tap during a slide
  // therefore sends it out.
  const bool out = scrollviewHouse->localPosition().x == tmpX;
  MoveScrollPanel(!out);
}

// --- guide hooks -------------------------------------------------------------------------------------------------

void DollHouseView::GuiderCallBackClickItem() {
  if (grid->childCount() == 0) return;
  Node* first = grid->children().front().get();
  DollItem* cell = first ? first->GetComponent<DollItem>() : nullptr;
  // Takes the first cell's item by the normal route, so limits and store counts apply to the guide
  // too.
  if (cell) AddSingleItemToFloors(first, cell->Key, cell->id);
}

void DollHouseView::SetControlButtonState(::AddControlToItem& control) {
  control.isGuiderMove = true;
  // Leaves just the move button usable; 3 is its place in the list that AddControlToItem fills.
  for (size_t i = 0; i < control.buttonList.size(); ++i)
    if (control.buttonList[i]) control.buttonList[i]->SetInteractable(i == 3);
  if (control.GuiderFinger) control.GuiderFinger->SetActive(true);
  // Dropped so that controls built later do not run the guide's hook again.
  AfterControlShow = nullptr;
}

void DollHouseView::ShowGuiderBox(bool on) { GuiderBoxlider->SetActive(on); }

void DollHouseView::GuiderCallBackOnOk() {
  if (::AddControlToItem* c = GetCurItemControl()) c->OnClickPutDonwButton();
}

// --- panning and zoom --------------------------------------------------------------------------------------------

void DollHouseView::LateUpdate() {
  const PointerPoll& p = Gestures::Main().poll();
  CameraTouchMove* cam = cameraTM.get();
  if (p.primaryDown) {
    // Leaves the whole update, so on this frame the zoom steps below are skipped as well.
    if (!dollHouseInfo || isGuider_) return;
    // Stops a tween still moving the house, which would otherwise shift it under the finger.
    if (MangeDollHouse* m = MangeDollHouse::Instance(); m && m->parent) Tweens::Kill(*m->parent);
    isScale = false;
    isMoveItem_ = true;
    // Default makes isMoveHouse() true, so the floor and a selected piece hold still until the
    // press proves to be for them.
    isMoveHouse_ = MoveType::Default;
    isUpdateControl = true;
    mouseDownPos = p.primaryDownPos;
    if (Camera* c = Camera::main()) {
      const Vec3 from = c->node().position();
      // A point one unit in front of the camera under the finger gives the ray's direction, which
      // is then stretched for the cast.
      const Vec3 at = c->ScreenToWorldPoint({p.primaryDownPos.x, p.primaryDownPos.y, 1});
      ray = {from, (at - from) * DollHouseFloor::kRayStretch};
      RaycastHit hit;
      if (PhysicsWorld::Main().Raycast(ray, hit, DollHouseFloor::kRayLength)) {
        auto* col = dynamic_cast<ColliderComponent*>(hit.collider);
        Node* hitNode = col ? col->nodePtr() : nullptr;
        // A press on a widget starts no pan, even though the ray reaches the house behind it.
        if (p.pressOverWidget) return;
        // A piece is moved only if something is already selected; otherwise a press on furniture
        // pans like one on the floor.
        if (hitNode && hitNode->tag == "fitment" && CurrentSelect()) {
          isMoveHouse_ = MoveType::MoveItem;
          return;
        }
        if (cam && cam->target) {
          // Pans are measured from these two values, fixed at the press, and not from frame to
          // frame, so no error builds up.
          mousePos = p.primaryDownPos;
          cameraPos = cam->target->localPosition();
          isMove = true;
        }
      }
    }
  }
  // Letting go ends the pan and frees the piece and floor to react again.
  if (p.primaryUp) {
    isMove = false;
    isMoveHouse_ = MoveType::MoveItem;
    isMoveItem_ = true;
  }
  // Held from an earlier frame: the press's own frame tells nothing yet of a rest or a pan.
  if (p.primaryHeld && !p.primaryDown && isMove && !isScale) {
    if (p.touchCount >= 2) {
      // A second finger ends panning until the next press, so the house does not jump when one
      // finger lifts first.
      isScale = true;
    } else {
      UpdateControlByMoveHouse();
      UpdateDecorateControlPos(replaceRoomId);
      // A finger still at its starting point is resting and not panning, so the floor's delayed
      // steps may go ahead.
      if (p.position == mousePos) {
        isMoveHouse_ = MoveType::MoveItem;
      } else if (cam && cam->target) {
        Vec3 to;
        if (PanTarget(cameraPos, mousePos, p.position, to)) cam->target->SetLocalPosition(to);
      }
    }
  }
  // The first wheel turn replaces the opening limits with 10 and 22, which the zoom button then
  // uses too.
  if (cam && p.wheel != 0) {
    cam->maxDistance = kWheelMax;
    cam->minDistance = kWheelMin;
  }
  if (cam && isClickZoomButton) {
    // The step grows with distance: at 18 with a frame of 0.02 s it is 0.36 + 0.3 = 0.66.
    const float step = cam->distance * Time::deltaTime() + 0.3f;
    // Direction depends on the distance at the tap, not the present one, so it holds for the whole
    // zoom. With limits 5 and 18, a tap at 18 zooms in to 5 and a tap at 5 zooms out to 18.
    cam->distance += tmpDistance <= cam->minDistance ? step : -step;
    UpdateControlPostionWithScaleHouse();
    if (cam->distance >= cam->maxDistance || cam->distance <= cam->minDistance) {
      isClickZoomButton = false;
      // The last step can overshoot; landing exactly on the limit lets the next tap recognise the
      // near end and go the other way.
      cam->distance = cam->distance >= cam->maxDistance ? cam->maxDistance : cam->minDistance;
      tmpDistance = 0;
      UpdateScaleButton();
    }
  }
  if (isUpdateControl) UpdateControlPostionWithScaleHouse();
}

// At 0.02 per pixel, a pointer 100 pixels below the press (y 200 after 300) takes z from 0 to -2.
// The limits themselves are out of bounds, and a step beyond either one is refused whole: the
// target does not slide along the edge. Height is kept.
bool DollHouseView::PanTarget(Vec3 from, Vec2 pressAt, Vec2 pointer, Vec3& to) {
  const float z = from.z - (pressAt.y - pointer.y) * kPanPerPixel;
  if (z <= -kPanLimitZ) return false;
  const float x = from.x - (pressAt.x - pointer.x) * kPanPerPixel;
  if (x <= -kPanLimitX || x >= kPanLimitX || z >= kPanLimitZ) return false;
  to = {x, from.y, z};
  return true;
}

// A tap during a zoom records the distance reached so far. Zooming out from 5 and tapped at 10, it
// turns round, since 10 is above the near limit.
void DollHouseView::OnClickZoomInOrOutButton() {
  if (!cameraTM) return;
  isClickZoomButton = true;
  tmpDistance = cameraTM->distance;
}

void DollHouseView::UpdateScaleButton() {
  if (!cameraTM) return;
  sprite_scale->SetSprite(cameraTM->distance >= cameraTM->maxDistance ? "house_magnify" : "house_narrow");
}

// Moves the buttons with the piece and redraws its frame lines in their present colour; without
// controls or a selection it does nothing.
void DollHouseView::UpdateControlByMoveHouse() {
  Node* n = node().Find(kItemControl);
  DollObjectItem* item = CurrentSelect();
  if (!n || !item) return;
  PlaceOver(*n, item->node().position());
  item->FindFourPointToFrame();
  item->UpdateLinePos(item->colorFlag);
}

// Static, so it goes through Instance() and does nothing while no editor is open. Unlike
// UpdateControlByMoveHouse it refreshes the piece's lines even when no controls are shown.
void DollHouseView::UpdateControlPostionWithScaleHouse() {
  DollHouseView* v = Instance();
  DollObjectItem* item = v ? v->CurrentSelect() : nullptr;
  if (!item) return;
  item->FindFourPointToFrame();
  item->UpdateLinePos(item->colorFlag);
  v->UpdataControlPosition();
}
