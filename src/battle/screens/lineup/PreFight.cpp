#include "battle/screens/lineup/PreFight.h"

#include <algorithm>

#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/LineUpRules.h"
#include "battle/screens/lineup/StageParts.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Clock.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/FightPower.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "resources/AssetLoading.h"
#include "ui/FightingPowerText.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/UIManager.h"

namespace {

Ref<PreFightView>& LiveEditor() {
  static Ref<PreFightView> v;
  return v;
}
Ref<MangPrefight>& LiveStage() {
  static Ref<MangPrefight> s;
  return s;
}

void Show(const Ref<Node>& n, bool on) {
  if (n) n->SetActive(on);
}

bool InRange(const std::vector<int32_t>& v, int32_t i) { return i >= 0 && size_t(i) < v.size(); }

using StageTouches = StageParts::StageTouches<PreFightView, &PreFightView::selectRole>;

}  // namespace

// ---- the stage -------------------------------------------------------------------------------------------

MangPrefight* MangPrefight::Instacne() { return LiveStage().get(); }
void MangPrefight::SetInstance(MangPrefight* stage) {
  LiveStage() = stage ? Ref<MangPrefight>(stage) : Ref<MangPrefight>();
}

void MangPrefight::Awake() {
  mainCamera = StageParts::CameraAt(node(), "mainCamera");
  camera = mainCamera;
  frontCamera = mainCamera;
  bgCamera = StageParts::CameraAt(node(), "bgCamera");
  parent = StageParts::Find(node(), "parent");
  roleRelateTrans = StageParts::Find(node(), "roleRelateTrans");
  for (int32_t i = 0; i < LineUpRules::kHeroSlots; ++i) {
    const std::string k = std::to_string(i);
    posTransform.push_back(StageParts::Find(node(), k));
    joinTeamList.push_back(StageParts::Find(node(), "join" + k));
    emptyPosFx.push_back(StageParts::Find(node(), "empty" + k));
    fullPosFx.push_back(StageParts::Find(node(), "full" + k));
  }
  dictRoleMange.assign(size_t(LineUpRules::kHeroSlots), 0);
}

void MangPrefight::Start() { StageParts::FitBackdrop(bgCamera.get()); }

void MangPrefight::OnDestroy() {
  if (LiveStage().get() == this) LiveStage() = {};
}

// The stage shows under the editor and under the windows that keep it in view.
void MangPrefight::LateUpdate() {
  Ptr<BaseController> top = UIManager::getCurrUIController();
  const bool shown = top && (top->name == "PreFightController" || top->name == "SingleRoleInfoController" ||
                             top->name == "LuakyChanceController" || top->name == "LeagueMagicalPowerController");
  UpDataCameraState(shown);
}

void MangPrefight::UpDataCameraState(bool state) {
  if (!mainCamera || !bgCamera) return;
  if (mainCamera->enabled() != state && bgCamera->enabled() != state) {
    mainCamera->SetEnabled(state);
    bgCamera->SetEnabled(state);
  }
}

void MangPrefight::InitRoleMange() {
  PreFightView* v = PreFightView::Instance();
  if (!v) return;
  for (size_t k = 0; k < v->curRoleData.size(); ++k) {
    if (k >= dictRoleMange.size()) dictRoleMange.resize(k + 1, 0);
    dictRoleMange[k] = v->curRoleData[k];
  }
}

void MangPrefight::UpdateJoinTeamState() {
  PreFightView* v = PreFightView::Instance();
  if (!v) return;
  for (size_t i = 0; i < v->curRoleData.size() && i < posTransform.size(); ++i) {
    const bool empty = v->curRoleData[i] == 0;
    Show(joinTeamList[i], empty);
    Show(emptyPosFx[i], empty);
    Show(fullPosFx[i], !empty);
    if (i < v->prefightRoleItem.size() && v->prefightRoleItem[i]) v->prefightRoleItem[i]->node().SetActive(!empty);
  }
}

void MangPrefight::ChangeRoleJoinPos(int32_t index, int32_t roleId) {
  PreFightView* v = PreFightView::Instance();
  if (InRange(dictRoleMange, index) && v && InRange(v->curRoleData, index)) {
    Node* slot = posTransform.at(size_t(index)).get();
    if (Node* old = StageParts::ChildNamed(slot, StageParts::ModelName(dictRoleMange[size_t(index)]))) Destroy(old);
    dictRoleMange[size_t(index)] = roleId;
    v->curRoleData[size_t(index)] = roleId;
  }
  GameTool::PlayVoiceSound(roleId, 1, 2);
  UpdateJoinTeamState();
}

std::pair<Ref<Node>, int32_t> MangPrefight::GetTransformByIndex(int32_t index) const {
  if (!InRange(dictRoleMange, index) || size_t(index) >= posTransform.size()) return {Ref<Node>(), 0};
  const int32_t id = dictRoleMange[size_t(index)];
  Node* m = StageParts::ChildNamed(posTransform[size_t(index)].get(), StageParts::ModelName(id));
  return {m ? Ref<Node>(m) : Ref<Node>(), id};
}

void MangPrefight::DoMoveRoleData(int32_t selectIndex, int32_t colIndex) {
  PreFightView* v = PreFightView::Instance();
  if (!v || !InRange(v->curRoleData, selectIndex) || !InRange(v->curRoleData, colIndex)) return;
  auto [modelA, idA] = GetTransformByIndex(selectIndex);
  auto [modelB, idB] = GetTransformByIndex(colIndex);
  dictRoleMange[size_t(selectIndex)] = idB;
  v->curRoleData[size_t(selectIndex)] = idB;
  dictRoleMange[size_t(colIndex)] = idA;
  v->curRoleData[size_t(colIndex)] = idA;
  if (modelA) {
    v->ModofyRoleProperty(colIndex, modelA.get());
    v->InitRoleInfor(colIndex, idA);
  }
  if (modelB) {
    v->ModofyRoleProperty(selectIndex, modelB.get());
    v->InitRoleInfor(selectIndex, idB);
  }
  UpdateJoinTeamState();
}

int32_t MangPrefight::SlotAt(Vec2 pixel) const { return StageParts::SlotAt(mainCamera.get(), posTransform, pixel); }

// ---- the name plate and the list cell ----------------------------------------------------------------------

namespace {
Ptr<RoleConfig> RowOf(const std::vector<Ptr<RoleConfig>>& rows, int32_t id) {
  for (const auto& r : rows)
    if (r && r->id == id) return r;
  return nullptr;
}
}  // namespace

void PrefightRoleItem::Init(const PlayerRole& role, const std::vector<Ptr<RoleConfig>>& roleCofig) {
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
  const int frame = HeadIconItem::GetIndexByPhase(role.roleId, role.rebirth);
  if (sprite_frame) sprite_frame->SetSprite("sheadframe_0" + std::to_string(frame));
  if (sprite_bg) sprite_bg->SetSprite("headframe_bg_0" + std::to_string(frame));
  if (row) {
    if (sprite_star) sprite_star->SetSprite("element_" + std::to_string(row->element));
    if (sprite_class) sprite_class->SetSprite("class_" + std::to_string(row->roleClass));
    if (label_name) label_name->SetText(row->name);
  }
  if (label_level) label_level->SetText("Lv." + std::to_string(role.level));
  RoleId = role.roleId;
  if (texture_icon)
    texture_icon->GetOrAddComponent<RemoteTexture>().mainTextureLater(GameTool::GetBigHeadIconByItemId(role.roleId));
  if (MangPrefight* stage = MangPrefight::Instacne()) {
    camera = stage->camera;
    parent = stage->parent;
  }
}

void PreFightItem::OnClickCurRole(int32_t roleId) {
  PreFightView* v = PreFightView::Instance();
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
        if (p.pixel.x - tmpPos.x < -limit) {
          startMove = false;
          canCreate = true;
        }
      }
      StartMoveItem();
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
  if (v->IsGuider() && !v->isGuiderTorvi) {
    PreFightGuider* g = PreFightView::GuiderIns();
    const int32_t s = g ? g->step : 0;
    if (s > 1) return;
    if ((s == 0 && RoleId != PreFightGuider::kFirstRole) || (s == 1 && RoleId != PreFightGuider::kSecondRole)) return;
    if (g) g->SetGuiderAnimationShowByStep(-1, false);
  }
  if (v->movingSelect && v->movingSelect.get() != this) v->movingSelect->CancelDrag();
  if (!startMove && !canCreate && (role || IsLoading)) {
    v->movingSelect = Ref<DragItem>(this);
    return;
  }
  startMove = startMove || !canCreate;
  v->movingSelect = Ref<DragItem>(this);
  const float now = Time::realtimeSinceStartup();
  if (now - cancelledTime >= kCancelWindowSeconds && !role && canCreate && !IsLoading) {
    canCreate = false;
    IsLoading = true;
    StartRoutine(CreateRoleModel(Ref<DragItem>(this)));
  }
}

Routine DragItem::CreateRoleModel(Ref<DragItem> self) {
  PreFightView* v = PreFightView::Instance();
  if (!v || v->movingSelect.get() != self.get()) {
    self->IsLoading = false;
    co_return;
  }
  Ptr<LoadedAsset> model;
  co_await FashionModels::GetFashionModel(self->RoleId, GameTool::KeepIn(model));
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
    copy->SetPosition(self->camera->ScreenToWorldPoint({self->tmpPos.x, self->tmpPos.y, depth}));
    const Vec3 cam = self->camera->node().position(), pos = copy->position();
    copy->SetRotation(Quat::LookRotation({cam.x - pos.x, 0, cam.z - pos.z - 50}));
  }
  copy->SetLocalScale({kModelScale, kModelScale, kModelScale});
  StageParts::SetLayerDeep(*copy, kDragLayer);
  self->role = copy;
  self->offsetPos = {};
  self->isStartMove = true;
  self->IsLoading = false;
}

void DragItem::Follow(Vec2 pixel) {
  if (!camera || !role) return;
  const float depth = camera->node().InverseTransformPoint(role->position()).z;
  role->SetPosition(camera->ScreenToWorldPoint({pixel.x, pixel.y, depth}) + offsetPos);
}

void DragItem::Release(Vec2 pixel) {
  PreFightView* v = PreFightView::Instance();
  PreFightGuider* g = PreFightView::GuiderIns();
  const bool guide = v && v->IsGuider();
  if (isStartMove && v) {
    const int32_t r = MangPrefight::Instacne() ? MangPrefight::Instacne()->SlotAt(pixel) : -1;
    const int32_t s = g ? g->step : 0;
    const bool refused = guide && r >= 0 &&
                         ((s == 0 && r != PreFightGuider::kFirstSlot) || (s == 1 && r != PreFightGuider::kSecondSlot) ||
                          (v->isGuiderTorvi && r != PreFightGuider::kTorviSlot));
    if (refused) {
      ResetDragData();
    } else {
      if (r >= 0) v->DoRoleChaneByPosIndex(r, RoleId);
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
  if (guide && !canCreate && startMove && g) g->SetGuiderAnimationShowByStep(g->step, false);
  startMove = false;
  canCreate = false;
  cancelledTime = -999;
}

void DragItem::CancelDrag() {
  isStartMove = false;
  if (role) Destroy(role.get());
  role = {};
  IsLoading = false;
  cancelledTime = Time::realtimeSinceStartup();
}

void DragItem::ResetDragData() {
  if (PreFightGuider* g = PreFightView::GuiderIns()) g->SetGuiderAnimationShowByStep(g->step, false);
  isStartMove = false;
  if (role) Destroy(role.get());
  role = {};
}

void DragItem::OnDestroy() {
  if (role) Destroy(role.get());
}

// ---- the guide's hints ----------------------------------------------------------------------------------

void PreFightGuider::Awake() {
  for (int i = 0;; ++i) {
    Node* n = node().FindDeep("hint" + std::to_string(i));
    if (!n) break;
    guiderActionList.push_back(Ref<Node>(n));
  }
  for (int i = 0; i < 3; ++i)
    if (Node* n = node().FindDeep("blocker" + std::to_string(i))) boxColliderList.push_back(Ref<Node>(n));
}

void PreFightGuider::Init() {
  SetGuiderAnimationShowByStep(0, false);
  for (const auto& b : boxColliderList) Show(b, true);
}

void PreFightGuider::PlayGuiderAnimation(std::function<void()> callBack) {
  if (!isPlayAnimation || !obj_moveAni) return;
  obj_moveAni->SetActive(true);
  if (callBack) callBack();
}

void PreFightGuider::SetGuiderAnimationShowByStep(int32_t index, bool isTrue) {
  PreFightView* v = PreFightView::Instance();
  if (!v || !v->IsGuider()) return;
  isPlayAnimation = index >= 0;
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
  if (index == 1 && isTrue && LineUpLinks::guide.executeNext) LineUpLinks::guide.executeNext();
}

void PreFightGuider::AddGuiderAnimation(int32_t index, int32_t atStep) {
  PreFightView* v = PreFightView::Instance();
  if (v) v->SetFingerPosByIndex(atStep, false);
  if (index < 0 || size_t(index) >= guiderActionList.size() || !guiderActionList[size_t(index)]) return;
  Node& tmpl = *guiderActionList[size_t(index)];
  obj_moveAni = Node::Instantiate(tmpl, tmpl.parent());
  obj_moveAni->SetLocalPosition(tmpl.localPosition());
  obj_moveAni->SetLocalScale(tmpl.localScale());
  obj_moveAni->SetLocalRotation(tmpl.localRotation());
  obj_moveAni->SetActive(true);
}

void PreFightGuider::SetBoxColliderByStep(int32_t b) {
  if (b < 0 || size_t(1 - b) >= boxColliderList.size()) return;
  Show(boxColliderList[size_t(b)], false);
  Show(boxColliderList[size_t(1 - b)], true);
  if (LineUpLinks::guide.showFinger) LineUpLinks::guide.showFinger(true);
}

// ---- the editor ---------------------------------------------------------------------------------------------

PreFightView* PreFightView::Instance() { return LiveEditor().get(); }
PreFightGuider* PreFightView::GuiderIns() {
  PreFightView* v = Instance();
  return v ? v->guiderIns.get() : nullptr;
}

void PreFightView::InitView() {
  LiveEditor() = Ref<PreFightView>(this);
  StartRoutine(GameTool::LoadBigBackgroundTextureAsync(kSky, [self = Ref<PreFightView>(this)](GameTool::Loaded sky) {
    Ptr<Texture> texture = self ? GameTool::PictureTexture(sky, kSky) : nullptr;
    if (!texture || !self->textureBg) return;
    if (auto* pic = self->textureBg->GetComponent<Picture>()) pic->SetTexture(texture);
  }));
  LoadStage();
  lineUpType = LineUpType::ATTACK;
  button_switch->node().SetActive(!LineUpLinks::functionShown || LineUpLinks::functionShown(kDefenceFunction));
  for (int32_t i = 0; i < LineUpRules::kHeroSlots; ++i) {
    Node* plate = node().FindDeep("plate" + std::to_string(i));
    PrefightRoleItem* item = plate ? plate->GetComponent<PrefightRoleItem>() : nullptr;
    prefightRoleItem.push_back(item ? Ref<PrefightRoleItem>(item) : Ref<PrefightRoleItem>());
    if (plate) plate->SetActive(false);
  }
  roleItem->SetActive(false);
  stageView->node().AddComponent<StageTouches>();
  GetRoleRelateData();
  oldFighting = curFighting = PlayerRoleInfo::CalculatFightingNewVersion(joinRoles->rIds);
  InitScrollViewData(false);
  button_switch->OnClick({this, &PreFightView::OnClickSwitch});
  saveBtn->OnClick({this, &PreFightView::OnClickSaveButton});
  backBtn->OnClick({this, &PreFightView::ClickBack});
  homeBtn->OnClick({this, &PreFightView::ClickHome});
  luckyBtn->OnClick({this, &PreFightView::OnClickLuckyButton});
  petBtn->OnClick({this, &PreFightView::OnClickPet});
  magicalBtn->OnClick({this, &PreFightView::onClickMagical});
  GlobalManager::eventController().PushUpdatePlayerDefault.Add(this, &PreFightView::DoRefresh);
  SetGuiderInitData();
  obj_finger->SetActive(false);
}

void PreFightView::InitData() {}

void PreFightView::OnEnable() {
  if (mangPrefight) mangPrefight->SetActive(true);
}

void PreFightView::OnDestroy() {
  GlobalManager::eventController().PushUpdatePlayerDefault.Remove(this, &PreFightView::DoRefresh);
  if (mangPrefight) Destroy(mangPrefight.get());
  if (LiveEditor().get() == this) LiveEditor() = {};
}

void PreFightView::LoadStage() {
  if (mangPrefight) DestroyImmediate(mangPrefight.get());
  std::string error;
  mangPrefight = Templates::Instantiate(kStageTemplate, nullptr, &error);
  if (!mangPrefight) {
    Log::e("line-up stage missing: " + error);
    return;
  }
  Node* m = mangPrefight->FindDeep("PreFightMang");
  MangPrefight* stage = m ? m->GetComponent<MangPrefight>() : nullptr;
  MangPrefight::SetInstance(stage);
  if (stage && stage->mainCamera) stageView->pass = Renderer3D::PassFor(stage->mainCamera);
}

const std::vector<int32_t>& PreFightView::SavedLineUp() const {
  static const std::vector<int32_t> none;
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!extra) return none;
  if (lineUpType == LineUpType::DEFENT) return extra->playerDefendRole ? extra->playerDefendRole->rIds : none;
  return extra->playerDefaultRole ? extra->playerDefaultRole->rIds : none;
}

// A saved list shorter than the six slots fills the rest with empty slots, so that every slot can be edited.
void PreFightView::GetRoleRelateData() {
  roleConfig.clear();
  for (const auto& r : XmlSysConfig::RoleList()) roleConfig.push_back(r);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  allRoleData = extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{};
  defendRole = MakePtr<PlayerDefendRole>();
  joinRoles = MakePtr<PlayerDefaultRole>();
  if (extra && extra->playerDefendRole) defendRole->rIds = extra->playerDefendRole->rIds;
  if (extra && extra->playerDefaultRole) {
    joinRoles->rIds = extra->playerDefaultRole->rIds;
    joinRoles->gIds = extra->playerDefaultRole->gIds;
  }
  const auto& source = lineUpType == LineUpType::DEFENT ? defendRole->rIds : joinRoles->rIds;
  curRoleData = LineUpRules::Padded(source, LineUpRules::kHeroSlots);
  if (MangPrefight* stage = MangPrefight::Instacne()) {
    stage->InitRoleMange();
    stage->UpdateJoinTeamState();
  }
}

void PreFightView::InitScrollViewData(bool isAddRole) {
  allRoleData = LineUpRules::SortFighterData(allRoleData, curRoleData);
  curFighting = PlayerRoleInfo::CalculatFightingNewVersion(curRoleData);
  if (lineUpType == LineUpType::ATTACK) FightingPowerTextController::Show(oldFighting, curFighting - oldFighting);
  oldFighting = curFighting;
  fightStrongthLabel->SetText("战力：" + std::to_string(curFighting));
  GameTool::DeleteGridChild(grid.get());
  int32_t cells = 0;
  for (size_t n = allRoleData.size(); n-- > 0;) {
    const Ptr<PlayerRole>& r = allRoleData[n];
    auto slot = std::find(curRoleData.begin(), curRoleData.end(), r->roleId);
    if (r->roleId != 0 && slot != curRoleData.end()) {
      if (isAddRole && RoleAlreadyAddToPos(r->roleId)) continue;
      AddRoleToPos(r->roleId, int32_t(slot - curRoleData.begin()));
      continue;
    }
    Ref<Node> cell = Node::Instantiate(*roleItem, grid.get());
    cell->SetActive(true);
    cell->name = std::to_string(r->roleId);
    auto& item = cell->GetOrAddComponent<PreFightItem>();
    item.Init(*r, roleConfig, isAddRole);
    item.sigleNum = int32_t(n);
    ++cells;
  }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  objNoIcon->SetActive(cells == 0);
}

void PreFightView::AddRoleToPos(int32_t roleId, int32_t index) {
  StartRoutine(PlaceRole(Ref<PreFightView>(this), roleId, index));
}

Routine PreFightView::PlaceRole(Ref<PreFightView> self, int32_t roleId, int32_t index) {
  Ptr<LoadedAsset> model;
  co_await FashionModels::GetFashionModel(roleId, GameTool::KeepIn(model));
  MangPrefight* stage = MangPrefight::Instacne();
  if (!self || !model || !stage || size_t(index) >= stage->posTransform.size()) co_return;
  // A drop or a switch may have moved on while the model loaded.
  if (!InRange(self->curRoleData, index) || self->curRoleData[size_t(index)] != roleId) co_return;
  if (self->RoleAlreadyAddToPos(roleId)) co_return;
  Ref<Node> copy = GameTool::Spawn(model, stage->posTransform[size_t(index)].get());
  if (!copy) co_return;
  copy->name = StageParts::ModelName(roleId);
  self->ModofyRoleProperty(index, copy.get());
  self->curRoleMol.push_back(copy);
  self->InitRoleInfor(index, roleId);
  GameTool::CleanMemory();
}

void PreFightView::ModofyRoleProperty(int32_t index, Node* model) {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!stage || !model || size_t(index) >= stage->posTransform.size()) return;
  model->SetParent(stage->posTransform[size_t(index)].get(), false);
  if (Node* t = stage->roleRelateTrans.get()) {
    model->SetLocalPosition(t->localPosition());
    model->SetLocalScale(t->localScale());
    model->SetLocalRotation(t->localRotation());
  } else {
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalScale({1, 1, 1});
    model->SetLocalEulerAngles({0, 0, 0});
  }
  SetRoleAnimationALayer(index, model);
}

void PreFightView::SetRoleAnimationALayer(int32_t index, Node* model) {
  auto* anim = model->GetComponent<Animator>();
  if (!anim || !anim->hasClips()) return;
  anim->CrossFade("f_TinyIdle", kIdleFade);
  if (index < kFrontSlots) StageParts::SetLayerDeep(*model, kModelLayer);
}

void PreFightView::InitRoleInfor(int32_t index, int32_t id) {
  if (index < 0 || size_t(index) >= prefightRoleItem.size() || !prefightRoleItem[size_t(index)]) return;
  for (const auto& r : allRoleData)
    if (r && r->roleId == id) {
      prefightRoleItem[size_t(index)]->Init(*r, roleConfig);
      return;
    }
}

bool PreFightView::RoleAlreadyAddToPos(int32_t roleId) const {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!stage) return false;
  for (const auto& slot : stage->posTransform)
    if (StageParts::ChildNamed(slot.get(), StageParts::ModelName(roleId))) return true;
  return false;
}

void PreFightView::DoRoleChaneByPosIndex(int32_t slot, int32_t roleId) {
  if (MangPrefight* stage = MangPrefight::Instacne()) stage->ChangeRoleJoinPos(slot, roleId);
  InitScrollViewData(true);
  MoudleGuier();
}

bool PreFightView::Changed() const { return LineUpRules::Changed(curRoleData, SavedLineUp()); }

// ---- stage moves ----------------------------------------------------------------------------------------

Vec3 PreFightView::TouchAt(const Camera& cam, Vec2 pixel, float depth) const {
  return cam.ScreenToWorldPoint({pixel.x, pixel.y, depth});
}

void PreFightView::StagePress(Vec2 pixel) {
  if (selectRole || IsGuider()) return;
  MangPrefight* stage = MangPrefight::Instacne();
  selectIndex = -1;
  selectRole = false;
  if (!stage || !stage->mainCamera) return;
  const int32_t slot = stage->SlotAt(pixel);
  if (slot < 0 || !InRange(curRoleData, slot)) return;
  selectIndex = slot;
  selectRoleId = curRoleData[size_t(slot)];
  Node* m = StageParts::ChildNamed(stage->posTransform.at(size_t(slot)).get(), StageParts::ModelName(selectRoleId));
  selectTrans = m ? Ref<Node>(m) : Ref<Node>();
  if (!m) return;
  isClick = true;
  if (prefightRoleItem.at(size_t(slot))) prefightRoleItem[size_t(slot)]->node().SetActive(false);
  const float depth = stage->mainCamera->node().InverseTransformPoint(m->position()).z;
  offsetPos = m->position() - TouchAt(*stage->mainCamera, pixel, depth);
  selectRole = true;
  lastPos = m->position();
}

void PreFightView::StageMove(Vec2 pixel) {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!selectRole || !selectTrans || !stage || !stage->mainCamera) return;
  const Vec3 at = selectTrans->position();
  const float depth = stage->mainCamera->node().InverseTransformPoint(at).z;
  const Vec3 touch = TouchAt(*stage->mainCamera, pixel, depth) + offsetPos;
  selectTrans->SetPosition({touch.x, at.y, touch.z});
  if (selectTrans->position() != lastPos) isClick = false;
}

void PreFightView::StageRelease(Vec2 pixel) {
  if (!selectRole) return;
  selectRole = false;
  MangPrefight* stage = MangPrefight::Instacne();
  const int32_t hit = stage ? stage->SlotAt(pixel) : -1;
  if (hit >= 0) {
    MoveSelectRoleThePutDown(hit);
  } else {
    UnloadCurSelectRoleFromTeam();
    selectTrans = {};
    InitScrollViewData(true);
  }
  if (isClick) GoToRoleDetailInfo();
}

void PreFightView::MoveSelectRoleThePutDown(int32_t slot) {
  if (MangPrefight* stage = MangPrefight::Instacne()) stage->DoMoveRoleData(selectIndex, slot);
  selectTrans = {};
}

void PreFightView::UnloadCurSelectRoleFromTeam() {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!stage) return;
  const auto heroes = std::count_if(curRoleData.begin(), curRoleData.end(), [](int32_t id) { return id != 0; });
  if (heroes < 2) {
    if (selectTrans) ModofyRoleProperty(selectIndex, selectTrans.get());
    if (InRange(curRoleData, selectIndex) && prefightRoleItem.at(size_t(selectIndex)))
      prefightRoleItem[size_t(selectIndex)]->node().SetActive(true);
    MessageController::Get().Show(kKeepOne);
    return;
  }
  if (!InRange(stage->dictRoleMange, selectIndex)) return;
  stage->dictRoleMange[size_t(selectIndex)] = 0;
  curRoleData.at(size_t(selectIndex)) = 0;
  if (selectTrans) Destroy(selectTrans.get());
  stage->UpdateJoinTeamState();
  if (prefightRoleItem.at(size_t(selectIndex))) prefightRoleItem[size_t(selectIndex)]->node().SetActive(false);
}

void PreFightView::GoToRoleDetailInfo() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  LineUpLinks::RoleInfoArgs args{selectRoleId, LineUpLinks::RoleInfoArgs::kTeamInRIds, curRoleData, false,
                                 extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{}};
  GotoHelper(this).Go(LineUpLinks::kRoleInfo, args);
}

// ---- saving and leaving ---------------------------------------------------------------------------------

void PreFightView::OnClickSaveButton() {
  if (IsGuider() && guiderIns && guiderIns->step == PreFightGuider::kSaveStep) {
    ReqGuide req;
    req.SetContext(StrictContext::GetDefault());
    req.SaveBattleArray({this, &PreFightView::GuiderSaveFuncCallBack});
    return;
  }
  SaveWithCheck(false);
}

void PreFightView::SaveWithCheck(bool later) {
  const std::string question = LineUpRules::CheckPreFight(curRoleData);
  if (question.empty()) {
    Save();
    return;
  }
  Callback<> ask([self = Ref<PreFightView>(this), question] {
    if (self)
      MessageController::Get().Show(MessageController::kDefaultTitle, question, {self.get(), &PreFightView::Save}, {});
  });
  if (later)
    if (MessagerView* box = MessageController::Get().view()) {
      box->PopUpLater(ask)();
      return;
    }
  ask();
}

void PreFightView::Save() {
  ReqBattle req;
  if (lineUpType == LineUpType::DEFENT)
    req.SaveBattleDefendTeam({this, &PreFightView::SaveFuncBack}, curRoleData);
  else
    req.SaveBattleArray({this, &PreFightView::SaveFuncBack}, curRoleData, joinRoles->gIds);
}

void PreFightView::SaveFuncBack(bool isSave) {
  if (!isSave) {
    MsgToastController::Show(kSaveFailed);
    return;
  }
  MsgToastController::Show(kSaved);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (lineUpType == LineUpType::DEFENT) {
    defendRole->rIds = curRoleData;
    if (extra) {
      if (!extra->playerDefendRole) extra->playerDefendRole = MakePtr<PlayerDefendRole>();
      extra->playerDefendRole->rIds = curRoleData;
    }
  } else {
    joinRoles->rIds = curRoleData;
    if (extra) {
      if (!extra->playerDefaultRole) extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
      extra->playerDefaultRole->rIds = curRoleData;
    }
  }
  if (LineUpLinks::reloadHallTeam) LineUpLinks::reloadHallTeam();
}

void PreFightView::GuiderSaveFuncCallBack(bool isSave) {
  SaveFuncBack(isSave);
  if (isSave && guiderIns) {
    ++guiderIns->step;
    guiderIns->SetBoxColliderByStep(1);
  }
}

void PreFightView::OnClickSaveTorvi() {
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.SaveBattleDorvyn({this, &PreFightView::SaveFuncBack});
}

void PreFightView::ClickBack() {
  if (IsGuider()) return;
  if (!Changed()) {
    BackToHome();
    return;
  }
  MessageController::Get().Show(kChangedTitle, kChangedText, "保存", "取消", {this, &PreFightView::BackToHomeWithSave},
                                {this, &PreFightView::BackToHomeWitoutN});
}

void PreFightView::ClickHome() { ClickBack(); }

void PreFightView::BackToHomeWithSave() { SaveWithCheck(true); }

void PreFightView::BackToHome() {
  if (mangPrefight) DestroyImmediate(mangPrefight.get());
  mangPrefight = {};
  if (textureBg) textureBg->SetActive(true);
  if (LineUpLinks::reloadHallTeam) LineUpLinks::reloadHallTeam();
  if (GetController() && !GetController()->isDefalutBack)
    BaseView::ClickBack();
  else
    BaseView::ClickHome();
}

void PreFightView::OnClickSwitch() {
  if (!Changed()) {
    Change();
    return;
  }
  MessageController::Get().Show(kChangedTitle, kChangedText, "保存", "取消", {this, &PreFightView::BackToHomeWithSave},
                                {this, &PreFightView::Change});
}

void PreFightView::Change() {
  for (const auto& p : prefightRoleItem)
    if (p) p->node().SetActive(false);
  for (const auto& m : curRoleMol)
    if (m) DestroyImmediate(m.get());
  curRoleMol.clear();
  lineUpType = lineUpType == LineUpType::DEFENT ? LineUpType::ATTACK : LineUpType::DEFENT;
  // The switch names the line-up shown: its own picture when the atlas has one, else the theme's colours.
  const bool attack = lineUpType == LineUpType::ATTACK;
  const std::string picture = attack ? "Attack" : "Defense";
  button_switch->SetSprite(UiAtlases::Has(picture) ? picture : (attack ? "btn_green" : "btn_rose"));
  button_switch->SetText(attack ? "进攻" : "防守");
  const auto& source = lineUpType == LineUpType::DEFENT ? defendRole->rIds : joinRoles->rIds;
  curRoleData = LineUpRules::Padded(source, LineUpRules::kHeroSlots);
  if (MangPrefight* stage = MangPrefight::Instacne()) {
    stage->InitRoleMange();
    stage->UpdateJoinTeamState();
  }
  InitScrollViewData(false);
}

// A pushed attack line-up replaces the working one; the stage and the list are drawn again from it.
void PreFightView::DoRefresh(const Ptr<PlayerDefaultRole>& pushed) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (!pushed || !extra) return;
  if (!extra->playerDefaultRole) extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
  extra->playerDefaultRole->rIds = pushed->rIds;
  for (const auto& p : prefightRoleItem)
    if (p) p->node().SetActive(false);
  for (const auto& m : curRoleMol)
    if (m) DestroyImmediate(m.get());
  curRoleMol.clear();
  GetRoleRelateData();
  InitScrollViewData(false);
}

// ---- other buttons --------------------------------------------------------------------------------------

void PreFightView::OnClickLuckyButton() { GotoHelper(this).Go(LineUpLinks::kBonds, curRoleData); }

bool PreFightView::CheckRoleId(int32_t id) const { return LineUpRules::Contains(curRoleData, id); }

bool PreFightView::GetRelationResult(int32_t roleId) const {
  for (const auto& rc : PlayerRoleInfo::ShowRoleConf(roleId)) {
    if (!rc) continue;
    if (CheckRoleId(rc->role1) && CheckRoleId(rc->role2) && (rc->role3 == 0 || CheckRoleId(rc->role3)) &&
        (rc->role4 == 0 || CheckRoleId(rc->role4)))
      return true;
  }
  return false;
}

void PreFightView::MoudleGuier() {
  for (int32_t id : curRoleData) {
    if (id == 0 || !GetRelationResult(id)) continue;
    auto& g = LineUpLinks::guide;
    if (g.checkSubGuide) g.checkSubGuide(kRelationSubGuide);
    if (g.open && g.open() && g.registerPreFight) g.registerPreFight(this);
    return;
  }
}

void PreFightView::OnClickPet() {
  if (!GotoHelper(this).OnClickPet()) return;
  if (mangPrefight) DestroyImmediate(mangPrefight.get());
  mangPrefight = {};
  Destroy(&node());
}

void PreFightView::onClickMagical() {
  Ptr<UserData> user = UserInstance::UserData();
  if (!user || user->leagueId == 0) {
    MsgToastController::Show(kNoLeague);
    return;
  }
  GotoHelper(this).Go(LineUpLinks::kLeagueMagical);
}

void PreFightView::SetFingerPosByIndex(int32_t index, bool state) {
  obj_finger->SetActive(state);
  if (index >= 0 && size_t(index) < fingerPosLis.size()) obj_finger->SetLocalPosition(fingerPosLis[size_t(index)]);
}

void PreFightView::SetGuiderInitData() {
  auto& g = LineUpLinks::guide;
  const int32_t big = g.bigStep ? g.bigStep() : -1;
  if (big < 0 || big > kGuideLastBigStep || !g.open || !g.open()) return;
  isGuider = true;
  if (g.registerPreFight) g.registerPreFight(this);
  if (g.passTouches) g.passTouches();
  if (g.showFinger) g.showFinger(false);
  Ref<Node> panel = Node::Instantiate(*panel_guider, &node());
  panel->SetLocalPosition({0, 0, 0});
  panel->SetLocalScale({1, 1, 1});
  panel->SetActive(true);
  guiderIns = Ref<PreFightGuider>(&panel->GetOrAddComponent<PreFightGuider>());
  guiderIns->Init();
}
