/*
 * Fills the line-up editor's name plates and list cells, and turns a drag on a cell into a hero
 * model that follows the pointer and can be dropped on a stage slot. Pointer events reach
 * StartMoveItem, which waits for a long enough pull to the left and then starts CreateRoleModel;
 * Follow moves the finished model and Release settles the drop. The view's movingSelect names the
 * item being dragged, and the loading routine checks it before and after its wait. PreFightGuider
 * keeps the guide's step, which limits the heroes and slots a guided drag accepts and which
 * Release advances.
 */
#include <cmath>

#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/PreFight.h"
#include "battle/screens/lineup/StageParts.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "ui/GotoHelper.h"
#include "ui/RemoteTexture.h"

// ---- the name plate and the list cell ----------------------------------------------------------------------

namespace {
// Linear search: null rows are skipped, the first row with the id wins, and null comes back when
// none has it, so callers test the result.
Ptr<RoleConfig> RowOf(const std::vector<Ptr<RoleConfig>>& rows, int32_t id) {
  for (const auto& r : rows)
    if (r && r->id == id) return r;
  return nullptr;
}
}  // namespace

void PrefightRoleItem::Init(const PlayerRole& role, const std::vector<Ptr<RoleConfig>>& roleCofig) {
  // Without a row the plate is left as it was and is not activated; the last line of this method
  // is what makes a filled plate visible.
  Ptr<RoleConfig> row = RowOf(roleCofig, role.roleId);
  if (!row) {
    Log::w("line-up: no role row for hero " + std::to_string(role.roleId));
    return;
  }
  sprite_element->SetSprite("element_" + std::to_string(row->element));
  sprite_class->SetSprite("class_" + std::to_string(row->roleClass));
  label_lv->SetText(std::to_string(role.level));
  label_name->SetText(row->name + RoleNameRebirthColor::RebirthInfo(role.rebirth));
  label_name->SetColor(RoleNameRebirthColor::GetRoleNameColorByRebirth(role.rebirth));
  node().SetActive(true);
}

void PreFightItem::Init(const PlayerRole& role, const std::vector<Ptr<RoleConfig>>& roleCofig, bool) {
  // Looks up a node by name and stores its component of the type that `out` refers to. A missing
  // node or component leaves the reference as it was, which is why each use below tests it first.
  auto find = [this]<class T>(const char* name, Ref<T>& out) {
    if (Node* n = node().FindDeep(name))
      if (T* c = n->GetComponent<T>()) out = Ref<T>(c);
  };
  find("sprite_frame", sprite_frame);
  find("sprite_bg", sprite_bg);
  find("sprite_star", sprite_star);
  find("sprite_class", sprite_class);
  find("label_level", label_level);
  find("label_name", label_name);
  if (Node* n = node().FindDeep("texture_icon")) texture_icon = Ref<Node>(n);
  Ptr<RoleConfig> row = RowOf(roleCofig, role.roleId);
  // The frame index comes from the hero's id and rebirth and goes straight behind a "0": index 3
  // gives "sheadframe_03" and "headframe_bg_03".
  const int frame = HeadIconItem::GetIndexByPhase(role.roleId, role.rebirth);
  if (sprite_frame) sprite_frame->SetSprite("sheadframe_0" + std::to_string(frame));
  if (sprite_bg) sprite_bg->SetSprite("headframe_bg_0" + std::to_string(frame));
  // Only the element, class and name need the row; level, frame and icon come from the role
  // itself, so a hero without a row still gets those.
  if (row) {
    if (sprite_star) sprite_star->SetSprite("element_" + std::to_string(row->element));
    if (sprite_class) sprite_class->SetSprite("class_" + std::to_string(row->roleClass));
    if (label_name) label_name->SetText(row->name);
  }
  if (label_level) label_level->SetText("Lv." + std::to_string(role.level));
  // The drag, the click and the guide's checks all identify the hero by this id.
  RoleId = role.roleId;
  if (texture_icon)
    texture_icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(role.roleId));
  // CreateRoleModel spawns under this parent and Follow projects through this camera. Without a
  // parent no model is made, and without a camera the model does not follow the pointer.
  if (MangPrefight* stage = MangPrefight::Instacne()) {
    camera = stage->camera;
    parent = stage->parent;
  }
}

void PreFightItem::OnClickCurRole(int32_t roleId) {
  PreFightView* v = PreFightView::Instance();
  // A click opens nothing while the guide runs.
  if (!v || v->IsGuider()) return;
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  LineUpLinks::RoleInfoArgs args{roleId,
                                 LineUpLinks::RoleInfoArgs::kOwnFigures,
                                 {},
                                 false,
                                 extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{}};
  GotoHelper(v).Go(LineUpLinks::kRoleInfo, args);
}

// ---- the list drag ------------------------------------------------------------------------------------------

bool DragItem::OnPointer(PointerKind kind, const PointerInfo& p) {
  switch (kind) {
    case PointerKind::Press:
      // The press point is kept as the origin of the pull distance and as the place where the
      // model first appears.
      tmpPos = p.pixel;
      return false;
    case PointerKind::DragStart:
      // A drag along the list scrolls it; a drag across it takes the hero out.
      if (std::abs(p.totalDelta.x) < std::abs(p.totalDelta.y)) return false;
      StartMoveItem();
      return true;
    case PointerKind::Drag: {
      if (startMove) {
        const float limit = (sigleNum % 2 != 0) ? kOddCellPixels : kEvenCellPixels;
        // Only movement to the left counts. With a limit of 40, say, and a press at x 300, x 260
        // is not yet enough (-40 < -40 is false) but 259 is. Swapping the two flags lets the
        // StartMoveItem call below begin the load.
        if (p.pixel.x - tmpPos.x < -limit) {
          startMove = false;
          canCreate = true;
        }
      }
      StartMoveItem();
      // Until the routine has set both role and isStartMove there is nothing to move.
      if (role && isStartMove) Follow(p.pixel);
      return true;
    }
    case PointerKind::Release:
      Release(p.pixel);
      return false;
    case PointerKind::Click:
      if (auto* item = dynamic_cast<PreFightItem*>(this)) item->OnClickCurRole(RoleId);
      return true;
    default:
      return false;
  }
}

void DragItem::StartMoveItem() {
  PreFightView* v = PreFightView::Instance();
  if (!v) return;
  // In the guide, step 0 accepts only the first hero and step 1 only the second; later steps
  // accept no drag. A Torvi guide skips these checks. An accepted drag hides the hint.
  if (v->IsGuider() && !v->isGuiderTorvi) {
    PreFightGuider* g = PreFightView::GuiderIns();
    const int32_t s = g ? g->step : 0;
    if (s > 1) return;
    if ((s == 0 && RoleId != PreFightGuider::kFirstRole) || (s == 1 && RoleId != PreFightGuider::kSecondRole)) return;
    if (g) g->SetGuiderAnimationShowByStep(-1, false);
  }
  // One item drags at a time: the previous one drops its model before this one takes over
  // movingSelect.
  if (v->movingSelect && v->movingSelect.get() != this) v->movingSelect->CancelDrag();
  // With a model out or loading and no new pull armed, only the claim on movingSelect is renewed,
  // so further drag events do not load a second model.
  if (!startMove && !canCreate && (role || IsLoading)) {
    v->movingSelect = Ref<DragItem>(this);
    return;
  }
  // The first call of a pull sets startMove and loads nothing, as canCreate is still false. Once
  // OnPointer has swapped the flags, startMove stays false and the load below can start.
  startMove = startMove || !canCreate;
  v->movingSelect = Ref<DragItem>(this);
  const float now = Time::realtimeSinceStartup();
  // Soon after a CancelDrag this test fails but canCreate stays set, so a later drag event starts
  // the load once the window has passed.
  if (now - cancelledTime >= kCancelWindowSeconds && !role && canCreate && !IsLoading) {
    canCreate = false;
    IsLoading = true;
    StartRoutine(CreateRoleModel(Ref<DragItem>(this)));
  }
}

Routine DragItem::CreateRoleModel(Ref<DragItem> self) {
  // The item must still be the dragged one; otherwise IsLoading is cleared, or it would block the
  // item's next load.
  PreFightView* v = PreFightView::Instance();
  if (!v || v->movingSelect.get() != self.get()) {
    self->IsLoading = false;
    co_return;
  }
  Ptr<LoadedAsset> model;
  co_await FashionModels::GetFashionModel(self->RoleId, GameTool::KeepIn(model));
  // The item may have been destroyed during the wait, so self is tested before it is touched, and
  // the view is fetched again rather than reused.
  if (!self) co_return;
  v = PreFightView::Instance();
  if (!v || v->movingSelect.get() != self.get()) {
    self->CancelDrag();
    co_return;
  }
  Ref<Node> copy = model && self->parent ? GameTool::Spawn(model, self->parent.get()) : Ref<Node>();
  if (!copy) {
    self->IsLoading = false;
    co_return;
  }
  copy->name = std::to_string(self->RoleId);
  if (self->camera) {
    // The model starts under the finger, at the depth of the drag parent, facing the camera.
    const float depth = self->camera->node().InverseTransformPoint(self->parent->position()).z;
    // tmpPos is the press point, so the next Drag event carries the model on to the current
    // pointer through Follow.
    copy->SetPosition(self->camera->ScreenToWorldPoint({self->tmpPos.x, self->tmpPos.y, depth}));
    const Vec3 cam = self->camera->node().position(), pos = copy->position();
    // The y part is 0, so the model turns about the vertical axis only and stays upright whatever
    // the camera's height.
    copy->SetRotation(Quat::LookRotation({cam.x - pos.x, 0, cam.z - pos.z - 50}));
  }
  copy->SetLocalScale({kModelScale, kModelScale, kModelScale});
  StageParts::SetLayerDeep(*copy, kDragLayer);
  // From here on Follow moves this model, and Release, CancelDrag, ResetDragData or OnDestroy
  // destroys it.
  self->role = copy;
  self->offsetPos = {};
  self->isStartMove = true;
  self->IsLoading = false;
}

void DragItem::Follow(Vec2 pixel) {
  if (!camera || !role) return;
  // The depth is measured from the model's present position, so it keeps its distance from the
  // camera while the pointer moves it across the screen.
  const float depth = camera->node().InverseTransformPoint(role->position()).z;
  role->SetPosition(camera->ScreenToWorldPoint({pixel.x, pixel.y, depth}) + offsetPos);
}

void DragItem::Release(Vec2 pixel) {
  PreFightView* v = PreFightView::Instance();
  PreFightGuider* g = PreFightView::GuiderIns();
  const bool guide = v && v->IsGuider();
  if (isStartMove && v) {
    // -1 means no slot under the pointer, or no stage.
    const int32_t r = MangPrefight::Instacne() ? MangPrefight::Instacne()->SlotAt(pixel) : -1;
    const int32_t s = g ? g->step : 0;
    // Only a drop on a wrong slot is refused. A drop beside the slots has r = -1 and takes the
    // other branch, which ends the drag without changing the line-up.
    const bool refused = guide && r >= 0 &&
                         ((s == 0 && r != PreFightGuider::kFirstSlot) || (s == 1 && r != PreFightGuider::kSecondSlot) ||
                          (v->isGuiderTorvi && r != PreFightGuider::kTorviSlot));
    if (refused) {
      ResetDragData();
    } else {
      if (r >= 0) v->DoRoleChaneByPosIndex(r, RoleId);
      // A miss shows the same hint again. A hit moves on: from step 0 it becomes 1 and hint 1
      // appears, from step 1 it becomes 2 and index -1 removes the hint.
      if (guide && g && g->step <= 1) {
        if (r < 0) {
          g->SetGuiderAnimationShowByStep(g->step, false);
        } else {
          ++g->step;
          g->SetGuiderAnimationShowByStep(g->step < 2 ? g->step : -1, true);
        }
      }
      isStartMove = false;
      if (role) Destroy(role.get());
      role = {};
    }
  }
  // startMove is still set only when the pull never reached its limit. StartMoveItem had hidden
  // the hint by then, so it is shown again.
  if (guide && !canCreate && startMove && g) g->SetGuiderAnimationShowByStep(g->step, false);
  startMove = false;
  canCreate = false;
  // Puts the last cancel far back, so an earlier CancelDrag does not delay the next pull.
  cancelledTime = -999;
}

void DragItem::CancelDrag() {
  isStartMove = false;
  if (role) Destroy(role.get());
  role = {};
  IsLoading = false;
  // Starts the window in which StartMoveItem will not load again.
  cancelledTime = Time::realtimeSinceStartup();
}

// Ends a refused guided drop: the model goes and the hint for the unchanged step returns. Unlike
// CancelDrag it sets no waiting time.
void DragItem::ResetDragData() {
  if (PreFightGuider* g = PreFightView::GuiderIns()) g->SetGuiderAnimationShowByStep(g->step, false);
  isStartMove = false;
  if (role) Destroy(role.get());
  role = {};
}

void DragItem::OnDestroy() {
  // The model hangs under the stage's parent node, not under this item, so it would outlive the
  // item without this.
  if (role) Destroy(role.get());
}

// ---- the guide's hints ----------------------------------------------------------------------------------

void PreFightGuider::Awake() {
  // Hints are numbered from 0 without gaps, so a hint's index in the list equals its number; the
  // first missing number ends the search.
  for (int i = 0;; ++i) {
    Node* n = node().FindDeep("hint" + std::to_string(i));
    if (!n) break;
    guiderActionList.push_back(Ref<Node>(n));
  }
  for (int i = 0; i < 3; ++i)
    if (Node* n = node().FindDeep("blocker" + std::to_string(i))) boxColliderList.push_back(Ref<Node>(n));
}

bool PreFightGuider::HeroesPlaced(const std::vector<int32_t>& lineUp) {
  // A slot beyond the end of the line-up reads as 0, the value of an empty slot.
  auto at = [&lineUp](int32_t slot) { return size_t(slot) < lineUp.size() ? lineUp[size_t(slot)] : 0; };
  return at(kFirstSlot) == kFirstRole && at(kSecondSlot) == kSecondRole;
}

void PreFightGuider::Init() {
  PreFightView* v = PreFightView::Instance();
  auto& g = LineUpLinks::guide;
  // A player who saved the guided line-up and came back before the campaign finds both heroes standing: the
  // drags cannot happen again, so the guide goes past them straight to the save.
  if (v && HeroesPlaced(v->curRoleData) && g.smallStep && g.smallStep() == kFirstDragSmallStep) {
    for (const auto& b : boxColliderList) StageParts::Show(b, true);
    // The step must be set before the call below, which reads it: at kSaveStep that call uncovers
    // blocker 0 and runs executeNext once more. Showing the blockers after it would cover blocker
    // 0 again.
    step = kSaveStep;
    if (g.executeNext) g.executeNext();
    SetGuiderAnimationShowByStep(-1, false);
    return;
  }
  SetGuiderAnimationShowByStep(0, false);
  for (const auto& b : boxColliderList) StageParts::Show(b, true);
}

void PreFightGuider::PlayGuiderAnimation(std::function<void()> callBack) {
  if (!isPlayAnimation || !obj_moveAni) return;
  obj_moveAni->SetActive(true);
  // Runs at once after the hint is activated, not when its animation ends, and not at all when no
  // hint is showing.
  if (callBack) callBack();
}

void PreFightGuider::SetGuiderAnimationShowByStep(int32_t index, bool isTrue) {
  PreFightView* v = PreFightView::Instance();
  if (!v || !v->IsGuider()) return;
  isPlayAnimation = index >= 0;
  // A negative index, or any step past the two drags, removes the hint. What follows depends on
  // step, so callers update step first.
  if (index < 0 || step > 1) {
    if (obj_moveAni) Destroy(obj_moveAni.get());
    obj_moveAni = {};
    if (step == kSaveStep) {
      SetBoxColliderByStep(0);
      if (LineUpLinks::guide.executeNext) LineUpLinks::guide.executeNext();
      v->SetFingerPosByIndex(0, false);
    } else {
      v->SetFingerPosByIndex(step, true);
    }
    return;
  }
  if (obj_moveAni) Destroy(obj_moveAni.get());
  AddGuiderAnimation(index, step);
  // Only a successful first drop arrives with index 1 and true; showing hint 1 again after a miss
  // passes false and does not advance the campaign twice.
  if (index == 1 && isTrue && LineUpLinks::guide.executeNext) LineUpLinks::guide.executeNext();
}

void PreFightGuider::AddGuiderAnimation(int32_t index, int32_t atStep) {
  PreFightView* v = PreFightView::Instance();
  if (v) v->SetFingerPosByIndex(atStep, false);
  if (index < 0 || size_t(index) >= guiderActionList.size() || !guiderActionList[size_t(index)]) return;
  Node& tmpl = *guiderActionList[size_t(index)];
  // The hint shown is a copy beside its template, so destroying it later leaves the template ready
  // for the next showing.
  obj_moveAni = Node::Instantiate(tmpl, tmpl.parent());
  obj_moveAni->SetLocalPosition(tmpl.localPosition());
  obj_moveAni->SetLocalScale(tmpl.localScale());
  obj_moveAni->SetLocalRotation(tmpl.localRotation());
  obj_moveAni->SetActive(true);
}

void PreFightGuider::SetBoxColliderByStep(int32_t b) {
  // Works on the first two blockers as a pair: b = 0 hides blocker 0 and shows 1, b = 1 does the
  // reverse.
  if (b < 0 || b > 1 || boxColliderList.size() < 2) return;
  StageParts::Show(boxColliderList[size_t(b)], false);
  StageParts::Show(boxColliderList[size_t(1 - b)], true);
  if (LineUpLinks::guide.showFinger) LineUpLinks::guide.showFinger(true);
}
