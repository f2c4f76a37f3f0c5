/*
 * Drives the editor around one working list, curRoleData, where the index is the slot and 0 is an
 * empty slot. InitView loads the 3D stage, copies the saved line-ups and then draws; later drops,
 * pick-ups, mode switches and server pushes change the list and redraw through InitScrollViewData.
 * That method splits the heroes into list cells and stage models, and the models arrive later
 * through the PlaceRole routine. The stage's slot map has to stay equal to curRoleData. An edit
 * reaches the player's record only after the server has confirmed the save, in SaveFuncBack.
 */
#include "battle/screens/lineup/PreFight.h"

#include <algorithm>

#include "api/ReqBattle.h"
#include "api/ReqGuide.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/LineUpRules.h"
#include "battle/screens/lineup/StageParts.h"
#include "config/XmlSysConfig.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Renderer3D.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/FightPower.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "resources/AssetLoading.h"
#include "ui/FightingPowerText.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/StaticModel.h"
#include "ui/UIManager.h"

namespace {

// Holds the editor now on screen; InitView fills it and OnDestroy empties it, so callers of
// Instance must expect null.
Ref<PreFightView>& LiveEditor() {
  static Ref<PreFightView> v;
  return v;
}
using StageTouches = StageParts::StageTouches<PreFightView, &PreFightView::selectRole>;

}  // namespace
// ---- the editor ---------------------------------------------------------------------------------------------

PreFightView* PreFightView::Instance() { return LiveEditor().get(); }
// Gives null without an editor and also outside the guided line-up, since SetGuiderInitData
// creates the hints only for that lesson.
PreFightGuider* PreFightView::GuiderIns() {
  PreFightView* v = Instance();
  return v ? v->guiderIns.get() : nullptr;
}

// The order matters: the stage comes first because the slot data is handed to it, the plates come
// before the models that fill them, and the guide comes last, over an editor that is already
// drawn.
void PreFightView::InitView() {
  LiveEditor() = Ref<PreFightView>(this);
  // The picture may arrive after the editor has closed, so the callback tests its own reference
  // before touching any member.
  StartRoutine(GameTool::LoadBigBackgroundTextureAsync(kSky, [self = Ref<PreFightView>(this)](GameTool::Loaded sky) {
    Ptr<Texture> texture = self ? GameTool::PictureTexture(sky, kSky) : nullptr;
    if (!texture || !self->textureBg) return;
    if (auto* pic = self->textureBg->GetComponent<Picture>()) pic->SetTexture(texture);
  }));
  LoadStage();
  lineUpType = LineUpType::ATTACK;
  // Without a functionShown hook the switch stays visible.
  button_switch->node().SetActive(!LineUpLinks::functionShown || LineUpLinks::functionShown(kDefenceFunction));
  for (int32_t i = 0; i < LineUpRules::kHeroSlots; ++i) {
    Node* plate = node().FindDeep("plate" + std::to_string(i));
    PrefightRoleItem* item = plate ? plate->GetComponent<PrefightRoleItem>() : nullptr;
    // A missing plate still adds an empty entry; otherwise later plates would shift and their
    // index would no longer be the slot.
    prefightRoleItem.push_back(item ? Ref<PrefightRoleItem>(item) : Ref<PrefightRoleItem>());
    if (plate) plate->SetActive(false);
  }
  roleItem->SetActive(false);
  stageView->node().AddComponent<StageTouches>();
  GetRoleRelateData();
  // Starts both values from the saved attack line-up, so that the first InitScrollViewData
  // measures its change against that power and not against 0.
  oldFighting = curFighting = PlayerRoleInfo::CalculatFightingNewVersion(joinRoles->rIds);
  InitScrollViewData(false);
  button_switch->OnClick({this, &PreFightView::OnClickSwitch});
  saveBtn->OnClick({this, &PreFightView::OnClickSaveButton});
  luckyBtn->OnClick({this, &PreFightView::OnClickLuckyButton});
  petBtn->OnClick({this, &PreFightView::OnClickPet});
  magicalBtn->OnClick({this, &PreFightView::onClickMagical});
  GlobalManager::eventController().PushUpdatePlayerDefault.Add(this, &PreFightView::DoRefresh);
  SetGuiderInitData();
  obj_finger->SetActive(false);
}

// While the guide walks the line-up, the currency bar's buttons would lead away from the drag it waits for.
void PreFightView::InitData() {
  if (isGuider) StaticModelController::HideStaticMoudle();
}

void PreFightView::OnEnable() {
  if (mangPrefight) mangPrefight->SetActive(true);
}

void PreFightView::OnDestroy() {
  // Undoes the Add of InitView; a push arriving later would otherwise call into a destroyed view.
  GlobalManager::eventController().PushUpdatePlayerDefault.Remove(this, &PreFightView::DoRefresh);
  if (mangPrefight) Destroy(mangPrefight.get());
  // Clears the shared reference only while it still names this view, because another editor may
  // have put itself there in its own InitView.
  if (LiveEditor().get() == this) LiveEditor() = {};
}

// Builds the stage without a parent node, which is why OnEnable, BackToHome, OnClickPet and
// OnDestroy handle it separately from the view. If the template cannot be built the editor goes on
// without a stage, so users of the stage test it for null.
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

// Returns a reference into the player's record for the current mode, or to a static empty list
// when that part of the record is absent. It shows the last saved state and not the working one.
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
  // Fresh objects hold copies of the saved ids, so editing curRoleData changes neither them nor
  // the player's record. Change reads them again, which is how unsaved edits are dropped on a
  // switch. The gIds are kept only to be sent back with an attack save.
  defendRole = MakePtr<PlayerDefendRole>();
  joinRoles = MakePtr<PlayerDefaultRole>();
  if (extra && extra->playerDefendRole) defendRole->rIds = extra->playerDefendRole->rIds;
  if (extra && extra->playerDefaultRole) {
    joinRoles->rIds = extra->playerDefaultRole->rIds;
    joinRoles->gIds = extra->playerDefaultRole->gIds;
  }
  const auto& source = lineUpType == LineUpType::DEFENT ? defendRole->rIds : joinRoles->rIds;
  curRoleData = LineUpRules::Padded(source, LineUpRules::kHeroSlots);
  // Runs after curRoleData is filled, since the stage's slot map must match the new list.
  if (MangPrefight* stage = MangPrefight::Instacne()) {
    stage->InitRoleMange();
    stage->UpdateJoinTeamState();
  }
}

// Redraws the power, the list and the models from curRoleData. With isAddRole true, models already
// on the stage are left alone and only missing ones are requested; with false, a model is
// requested for each hero in the line-up, so callers that redraw this way remove the old models
// first.
void PreFightView::InitScrollViewData(bool isAddRole) {
  allRoleData = LineUpRules::SortFighterData(allRoleData, curRoleData);
  curFighting = PlayerRoleInfo::CalculatFightingNewVersion(curRoleData);
  // The change is shown for the attack line-up only, but oldFighting moves on in both modes. Going
  // from 1000 to 1200 shows 1000 with a change of 200, and the next redraw starts from 1200.
  if (lineUpType == LineUpType::ATTACK) FightingPowerTextController::Show(oldFighting, curFighting - oldFighting);
  oldFighting = curFighting;
  fightStrongthLabel->SetText("战力：" + std::to_string(curFighting));
  GameTool::DeleteGridChild(grid.get());
  int32_t cells = 0;
  // Walks the sorted list from its end; the test comes before the decrement, so three heroes give
  // the indices 2, 1, 0 and an empty list gives none.
  for (size_t n = allRoleData.size(); n-- > 0;) {
    const Ptr<PlayerRole>& r = allRoleData[n];
    auto slot = std::find(curRoleData.begin(), curRoleData.end(), r->roleId);
    // Id 0 is excluded because it would match the first empty slot.
    if (r->roleId != 0 && slot != curRoleData.end()) {
      if (isAddRole && RoleAlreadyAddToPos(r->roleId)) continue;
      AddRoleToPos(r->roleId, int32_t(slot - curRoleData.begin()));
      continue;
    }
    Ref<Node> cell = Node::Instantiate(*roleItem, grid.get());
    // The template was switched off in InitView, so each copy has to be switched on.
    cell->SetActive(true);
    cell->name = std::to_string(r->roleId);
    auto& item = cell->GetOrAddComponent<PreFightItem>();
    item.Init(*r, roleConfig, isAddRole);
    // Keeps the hero's index in the sorted list, which runs opposite to the order in which the
    // cells are created.
    item.sigleNum = int32_t(n);
    ++cells;
  }
  if (auto* layout = grid->GetComponent<LayoutGroup>()) layout->Reposition();
  objNoIcon->SetActive(cells == 0);
}

// Returns before the model is there: the routine places it once loaded, so callers cannot count on
// finding it on the slot yet.
void PreFightView::AddRoleToPos(int32_t roleId, int32_t index) {
  StartRoutine(PlaceRole(Ref<PreFightView>(this), roleId, index));
}

// Takes a reference to the view instead of using a plain this, because the editor can close during
// the load. Whatever was true before the wait is tested again after it.
Routine PreFightView::PlaceRole(Ref<PreFightView> self, int32_t roleId, int32_t index) {
  Ptr<LoadedAsset> model;
  co_await FashionModels::GetFashionModel(roleId, GameTool::KeepIn(model));
  MangPrefight* stage = MangPrefight::Instacne();
  // A negative index becomes a huge value in the cast and is refused by the same size test.
  if (!self || !model || !stage || size_t(index) >= stage->posTransform.size()) co_return;
  // A drop or a switch may have moved on while the model loaded.
  if (!StageParts::InRange(self->curRoleData, index) || self->curRoleData[size_t(index)] != roleId) co_return;
  // Two redraws in quick succession can start two loads for one hero; the first to finish places
  // its model and the second stops here.
  if (self->RoleAlreadyAddToPos(roleId)) co_return;
  Ref<Node> copy = GameTool::Spawn(model, stage->posTransform[size_t(index)].get());
  if (!copy) co_return;
  // This name is the key by which StagePress and RoleAlreadyAddToPos find the model again.
  copy->name = StageParts::ModelName(roleId);
  self->ModofyRoleProperty(index, copy.get());
  // Change and DoRefresh clear the stage through this list, so a model left out of it would
  // survive a switch.
  self->curRoleMol.push_back(copy);
  self->InitRoleInfor(index, roleId);
  GameTool::CleanMemory();
}

// Puts a model into its resting place on a slot. Besides new models, it also returns a dragged one
// when the last hero may not leave. The local values are set after the parent because they are
// relative to it.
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
  // Applies to slots 0, 1 and 2; the models on slots 3 to 5 keep the layer they have.
  if (index < kFrontSlots) StageParts::SetLayerDeep(*model, kModelLayer);
}

// Finds the hero's data by id in allRoleData; a slot without a plate, or an id that is not there,
// leaves everything as it is.
void PreFightView::InitRoleInfor(int32_t index, int32_t id) {
  if (index < 0 || size_t(index) >= prefightRoleItem.size() || !prefightRoleItem[size_t(index)]) return;
  for (const auto& r : allRoleData)
    if (r && r->roleId == id) {
      prefightRoleItem[size_t(index)]->Init(*r, roleConfig);
      return;
    }
}

// Searches the models on all slots, not curRoleData, so it is false while a hero's model is still
// loading and true even if the model stands on another slot.
bool PreFightView::RoleAlreadyAddToPos(int32_t roleId) const {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!stage) return false;
  for (const auto& slot : stage->posTransform)
    if (StageParts::ChildNamed(slot.get(), StageParts::ModelName(roleId))) return true;
  return false;
}

// The stage takes the change first, as the redraw that follows reads the line-up. The bonds lesson
// is tried last, when the new hero already counts.
void PreFightView::DoRoleChaneByPosIndex(int32_t slot, int32_t roleId) {
  if (MangPrefight* stage = MangPrefight::Instacne()) stage->ChangeRoleJoinPos(slot, roleId);
  InitScrollViewData(true);
  MoudleGuier();
}

bool PreFightView::Changed() const { return LineUpRules::Changed(curRoleData, SavedLineUp()); }

// ---- stage moves ----------------------------------------------------------------------------------------

Vec3 PreFightView::TouchAt(const Camera& cam, Vec2 pixel, float depth) const {
  // The depth is the distance in front of the camera at which the pixel is turned into a world
  // point.
  return cam.ScreenToWorldPoint({pixel.x, pixel.y, depth});
}

// Picks up the model under the finger. A press during a running drag is ignored, so a second
// finger cannot replace the held model.
void PreFightView::StagePress(Vec2 pixel) {
  if (selectRole || IsGuider()) return;
  MangPrefight* stage = MangPrefight::Instacne();
  selectIndex = -1;
  selectRole = false;
  if (!stage || !stage->mainCamera) return;
  const int32_t slot = stage->SlotAt(pixel);
  if (slot < 0 || !StageParts::InRange(curRoleData, slot)) return;
  selectIndex = slot;
  selectRoleId = curRoleData[size_t(slot)];
  Node* m = StageParts::ChildNamed(stage->posTransform.at(size_t(slot)).get(), StageParts::ModelName(selectRoleId));
  selectTrans = m ? Ref<Node>(m) : Ref<Node>();
  // The slot may hold no model by that name, for instance while it is still loading; selectRole
  // then stays false and the following move and release do nothing.
  if (!m) return;
  isClick = true;
  if (prefightRoleItem.at(size_t(slot))) prefightRoleItem[size_t(slot)]->node().SetActive(false);
  const float depth = stage->mainCamera->node().InverseTransformPoint(m->position()).z;
  // Remembers the gap between the model and the touched point so that the model does not jump to
  // the finger. With the model at x 5 and the touch at x 4.6 the gap is 0.4, and a finger moved to
  // x 6 puts the model at 6.4.
  offsetPos = m->position() - TouchAt(*stage->mainCamera, pixel, depth);
  selectRole = true;
  lastPos = m->position();
}

void PreFightView::StageMove(Vec2 pixel) {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!selectRole || !selectTrans || !stage || !stage->mainCamera) return;
  const Vec3 at = selectTrans->position();
  // Measured anew on each move, since sliding the model changes its distance from the camera.
  const float depth = stage->mainCamera->node().InverseTransformPoint(at).z;
  const Vec3 touch = TouchAt(*stage->mainCamera, pixel, depth) + offsetPos;
  // The height is kept, so the model slides over the stage instead of rising with the finger.
  selectTrans->SetPosition({touch.x, at.y, touch.z});
  // lastPos stays the pick-up position. Once the model has left it the gesture is a drag for good,
  // even if it comes back.
  if (selectTrans->position() != lastPos) isClick = false;
}

// Ends the drag: over a slot the model is put down there, anywhere else the hero leaves the
// line-up and the redraw gives it a list cell again. A press that never moved the model then also
// opens the hero's information.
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

// The stage does the move between the two slots; here the held model is only let go.
void PreFightView::MoveSelectRoleThePutDown(int32_t slot) {
  if (MangPrefight* stage = MangPrefight::Instacne()) stage->DoMoveRoleData(selectIndex, slot);
  selectTrans = {};
}

void PreFightView::UnloadCurSelectRoleFromTeam() {
  MangPrefight* stage = MangPrefight::Instacne();
  if (!stage) return;
  // Counts the occupied slots: 3, 0, 0, 0, 0, 0 gives 1 and the hero is put back with its plate
  // shown, while 3, 2, 0, 0, 0, 0 gives 2 and one may go.
  const auto heroes = std::count_if(curRoleData.begin(), curRoleData.end(), [](int32_t id) { return id != 0; });
  if (heroes < 2) {
    if (selectTrans) ModofyRoleProperty(selectIndex, selectTrans.get());
    if (StageParts::InRange(curRoleData, selectIndex) && prefightRoleItem.at(size_t(selectIndex)))
      prefightRoleItem[size_t(selectIndex)]->node().SetActive(true);
    MessageController::Get().Show(kKeepOne);
    return;
  }
  if (!StageParts::InRange(stage->dictRoleMange, selectIndex)) return;
  // The stage's map and the working list are emptied together, because both describe the same
  // slots.
  stage->dictRoleMange[size_t(selectIndex)] = 0;
  curRoleData.at(size_t(selectIndex)) = 0;
  if (selectTrans) Destroy(selectTrans.get());
  stage->UpdateJoinTeamState();
  if (prefightRoleItem.at(size_t(selectIndex))) prefightRoleItem[size_t(selectIndex)]->node().SetActive(false);
}

void PreFightView::GoToRoleDetailInfo() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  // Passes the working line-up, unsaved changes included.
  LineUpLinks::RoleInfoArgs args{selectRoleId, LineUpLinks::RoleInfoArgs::kTeamInRIds, curRoleData, false,
                                 extra ? extra->fighters : std::vector<Ptr<PlayerRole>>{}};
  GotoHelper(this).Go(LineUpLinks::kRoleInfo, args);
}

// ---- saving and leaving ---------------------------------------------------------------------------------

void PreFightView::OnClickSaveButton() {
  // At the guide's save step the request goes out through the guide, without the line-up check,
  // and its answer also moves the guide on.
  if (IsGuider() && guiderIns && guiderIns->step == PreFightGuider::kSaveStep) {
    ReqGuide req;
    req.SetContext(StrictContext::GetDefault());
    req.SaveBattleArray({this, &PreFightView::GuiderSaveFuncCallBack});
    return;
  }
  SaveWithCheck(false);
}

// An empty question means there is nothing to ask and the save starts at once. Otherwise Save runs
// only on confirmation, and declining leaves the line-up unsaved. Pass later as true when the call
// comes from a message box's own button, as in BackToHomeWithSave; the question then goes through
// PopUpLater.
void PreFightView::SaveWithCheck(bool later) {
  const std::string question = LineUpRules::checkPreFight(curRoleData);
  if (question.empty()) {
    Save();
    return;
  }
  // Captures the question by value and the view by reference object, since the callback can run
  // after this method has returned.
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

// Sends the list with its zeros, so that positions survive. Nothing is stored locally until
// SaveFuncBack gets the answer.
void PreFightView::Save() {
  ReqBattle req;
  if (lineUpType == LineUpType::DEFENT)
    req.SaveBattleDefendTeam({this, &PreFightView::SaveFuncBack}, curRoleData);
  else
    req.SaveBattleArray({this, &PreFightView::SaveFuncBack}, curRoleData, joinRoles->gIds);
}

// A failed save leaves the working list and the saved copies as they were, so the edit can be
// saved again. A successful one updates two places: the view's own copy, from which Change
// reloads, and the player's record, against which Changed compares.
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
      // A player with no saved line-up of this kind has no record object yet, so it is created
      // before the ids are stored.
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
    // The step advances only on success; after a failure the guide stays at its save step and the
    // button can be pressed again.
    ++guiderIns->step;
    guiderIns->SetBoxColliderByStep(1);
  }
}

// The guide's new hero takes her slot on the stage before the save, as her drag there would have done: the saved
// line-up and the one the editor keeps are then the same.
void PreFightView::OnClickSaveTorvi() {
  const bool owned = UserInstance::instance().MyRole(PreFightGuider::kTorviRole) != nullptr;
  // Skips the move when the hero is already in the line-up, as a second placement would put one id
  // on two slots.
  if (owned && std::find(curRoleData.begin(), curRoleData.end(), PreFightGuider::kTorviRole) == curRoleData.end() &&
      size_t(PreFightGuider::kTorviSlot) < curRoleData.size())
    DoRoleChaneByPosIndex(PreFightGuider::kTorviSlot, PreFightGuider::kTorviRole);
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.SaveBattleDorvyn({this, &PreFightView::SaveFuncBack});
}

// Leaves at once when nothing has changed, otherwise asks first. During the guide the press has no
// effect.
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

// Saves and stays in the editor: neither this nor SaveFuncBack closes the view or changes the
// mode.
void PreFightView::BackToHomeWithSave() { SaveWithCheck(true); }

void PreFightView::BackToHome() {
  if (mangPrefight) DestroyImmediate(mangPrefight.get());
  mangPrefight = {};
  if (textureBg) textureBg->SetActive(true);
  if (LineUpLinks::reloadHallTeam) LineUpLinks::reloadHallTeam();
  // The qualified calls go past this class's own ClickBack and ClickHome, which would ask about
  // unsaved changes again. Only a controller with isDefalutBack false returns to the screen below;
  // a missing controller counts as going home.
  if (GetController() && !GetController()->isDefalutBack)
    BaseView::ClickBack();
  else
    BaseView::ClickHome();
}

void PreFightView::OnClickSwitch() {
  // The guided line-up is left only by the guide's own steps: another mode or screen would leave the guide's row
  // standing over a screen that cannot move it on.
  if (IsGuider()) return;
  if (!Changed()) {
    Change();
    return;
  }
  // The second answer runs Change directly, which discards the edits by reloading the saved copy
  // of the other mode.
  MessageController::Get().Show(kChangedTitle, kChangedText, "保存", "取消", {this, &PreFightView::BackToHomeWithSave},
                                {this, &PreFightView::Change});
}

void PreFightView::Change() {
  for (const auto& p : prefightRoleItem)
    if (p) p->node().SetActive(false);
  // The old models have to go before the redraw: PlaceRole gives up when any slot already has a
  // model of that name, so a leftover would keep a hero of both line-ups off its new slot.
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
  // Only the role ids are taken from the push; the gIds in the record stay. Unsaved edits are
  // lost, because GetRoleRelateData reloads from the record, and in defence mode the saved defence
  // line-up is reloaded in the same way.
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

void PreFightView::OnClickLuckyButton() {
  if (IsGuider()) return;
  GotoHelper(this).Go(LineUpLinks::kBonds, curRoleData);
}

bool PreFightView::CheckRoleId(int32_t id) const { return LineUpRules::Contains(curRoleData, id); }

// One complete entry is enough. role1 and role2 are required, while 0 in role3 or role4 means no
// further hero: 3, 2, 0, 0 needs heroes 3 and 2, and 3, 2, 4, 0 needs hero 4 as well.
bool PreFightView::GetRelationResult(int32_t roleId) const {
  for (const auto& rc : PlayerRoleInfo::ShowRoleConf(roleId)) {
    if (!rc) continue;
    if (CheckRoleId(rc->role1) && CheckRoleId(rc->role2) && (rc->role3 == 0 || CheckRoleId(rc->role3)) &&
        (rc->role4 == 0 || CheckRoleId(rc->role4)))
      return true;
  }
  return false;
}

// Looks for the first hero whose bond is complete and tries the lesson once for it; further heroes
// are not tried, even if the lesson does not begin.
void PreFightView::MoudleGuier() {
  for (int32_t id : curRoleData) {
    if (id == 0 || !GetRelationResult(id)) continue;
    auto& g = LineUpLinks::guide;
    if (!g.beginLesson || !g.beginLesson(kRelationSubGuide)) return;
    if (g.open && g.open() && g.registerPreFight) g.registerPreFight(this);
    return;
  }
}

void PreFightView::OnClickPet() {
  // The helper is not called during the guide, and the editor is taken down only if the helper
  // reports success.
  if (IsGuider() || !GotoHelper(this).OnClickPet()) return;
  if (mangPrefight) DestroyImmediate(mangPrefight.get());
  mangPrefight = {};
  Destroy(&node());
}

void PreFightView::onClickMagical() {
  if (IsGuider()) return;
  Ptr<UserData> user = UserInstance::UserData();
  // A leagueId of 0 means the player belongs to no league.
  if (!user || user->leagueId == 0) {
    MsgToastController::Show(kNoLeague);
    return;
  }
  GotoHelper(this).Go(LineUpLinks::kLeagueMagical);
}

// An index outside the stored positions still shows or hides the finger but leaves it where it
// was; with three positions that holds for index 3 or -1.
void PreFightView::SetFingerPosByIndex(int32_t index, bool state) {
  obj_finger->SetActive(state);
  if (index >= 0 && size_t(index) < fingerPosLis.size()) obj_finger->SetLocalPosition(fingerPosLis[size_t(index)]);
}

void PreFightView::SetGuiderInitData() {
  auto& g = LineUpLinks::guide;
  // A missing hook gives -1, which matches none of the steps below, so the editor opens in its
  // normal mode.
  const int32_t big = g.bigStep ? g.bigStep() : -1;
  const int32_t small = g.smallStep ? g.smallStep() : -1;
  // The new hero's lesson: the guide presses the bonds and the save that brings Torvi onto the team, and the
  // editor stays in its normal mode, its back leading home as ever.
  if ((big == kTorviBigStep && small == kTorviSmallStep) || (big == kTorviSaveBigStep && small == 0)) {
    if (g.open && g.open() && g.registerPreFight) g.registerPreFight(this);
    return;
  }
  // Only the line-up lesson walks the editor; a line-up opened in a later lesson of the first phase stays the
  // player's own (taken as guided it showed that lesson's row under its stage, with no way on). A row of such a
  // lesson left standing over it belongs to the screen it was opened from, which shows it again on the way back:
  // over the line-up its finger would lead on through rows whose screens are not there.
  if (big != kGuideLineUpBigStep) {
    // Big step 5 closes the guide's row here, while 12 or -1 leaves it alone; in each case the
    // editor is not guided.
    if (big >= 0 && big <= kGuideFirstPhaseLastBigStep && g.close) g.close();
    return;
  }
  if (!g.open || !g.open()) return;
  // Set only once the guide is known to be open, because from here on back, switch, stage presses
  // and the side buttons are refused.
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
