/*
 * Runs the 3D stage of the line-up editor: it finds cameras and slots, keeps track of the model on
 * each slot, and swaps or replaces heroes. The hero ids live twice, in the stage's dictRoleMange
 * and in the view's curRoleData, and the methods that change a slot write both. A model is found
 * again by the name built from its id, so lookups must come before the id is overwritten.
 * UpdateJoinTeamState then redraws the slot markers from the view's copy.
 */
#include "battle/screens/lineup/LineUpRules.h"
#include "battle/screens/lineup/PreFight.h"
#include "battle/screens/lineup/StageParts.h"
#include "core/AudioPlay.h"
#include "core/ScreenFit.h"
#include "engine/render/3d/Camera.h"
#include "ui/UIManager.h"

namespace {

// The static inside the function is built on first use, so it does not depend on the start-up
// order of other globals.
Ref<MangPrefight>& LiveStage() {
  static Ref<MangPrefight> s;
  return s;
}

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
  // The four lists run in parallel, with the slot number as index. A node that is not found still
  // adds an empty entry, which keeps the later slots in place.
  for (int32_t i = 0; i < LineUpRules::kHeroSlots; ++i) {
    const std::string k = std::to_string(i);
    posTransform.push_back(StageParts::Find(node(), k));
    joinTeamList.push_back(StageParts::Find(node(), "join" + k));
    emptyPosFx.push_back(StageParts::Find(node(), "empty" + k));
    fullPosFx.push_back(StageParts::Find(node(), "full" + k));
  }
  dictRoleMange.assign(size_t(LineUpRules::kHeroSlots), 0);
}

void MangPrefight::Start() {
  GameTool::SetCarmera(mainCamera.get(), 1, StageParts::kDesignWidth, StageParts::kDesignHeight);
  // Awake points both references at the same camera, so the second fitting is needed only if
  // frontCamera has been given another one since.
  if (frontCamera != mainCamera)
    GameTool::SetCarmera(frontCamera.get(), 1, StageParts::kDesignWidth, StageParts::kDesignHeight);
  StageParts::FitBackdrop(bgCamera.get());
}

void MangPrefight::OnDestroy() {
  // Clears the reference only while it still points here, so a stage registered later keeps its
  // place.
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
  // LateUpdate asks on each frame; the cameras are touched only when both differ from the wanted
  // state.
  if (mainCamera->enabled() != state && bgCamera->enabled() != state) {
    mainCamera->SetEnabled(state);
    bgCamera->SetEnabled(state);
  }
}

void MangPrefight::InitRoleMange() {
  PreFightView* v = PreFightView::Instance();
  if (!v) return;
  for (size_t k = 0; k < v->curRoleData.size(); ++k) {
    // The stage's copy grows to the view's size but does not shrink.
    if (k >= dictRoleMange.size()) dictRoleMange.resize(k + 1, 0);
    dictRoleMange[k] = v->curRoleData[k];
  }
}

void MangPrefight::UpdateJoinTeamState() {
  PreFightView* v = PreFightView::Instance();
  if (!v) return;
  for (size_t i = 0; i < v->curRoleData.size() && i < posTransform.size(); ++i) {
    // Id 0 marks an empty slot: it shows the join and empty markers and hides the full marker and
    // the name plate.
    const bool empty = v->curRoleData[i] == 0;
    StageParts::Show(joinTeamList[i], empty);
    StageParts::Show(emptyPosFx[i], empty);
    StageParts::Show(fullPosFx[i], !empty);
    if (i < v->prefightRoleItem.size() && v->prefightRoleItem[i]) v->prefightRoleItem[i]->node().SetActive(!empty);
  }
}

void MangPrefight::ChangeRoleJoinPos(int32_t index, int32_t roleId) {
  PreFightView* v = PreFightView::Instance();
  if (StageParts::InRange(dictRoleMange, index) && v && StageParts::InRange(v->curRoleData, index)) {
    Node* slot = posTransform.at(size_t(index)).get();
    // The old model is looked up through the old id, so this must happen before the id is
    // replaced.
    if (Node* old = StageParts::ChildNamed(slot, StageParts::ModelName(dictRoleMange[size_t(index)]))) Destroy(old);
    dictRoleMange[size_t(index)] = roleId;
    v->curRoleData[size_t(index)] = roleId;
  }
  // The voice and the refresh run even when the index was out of range and nothing changed.
  GameTool::PlayVoiceSound(roleId, 1, 2);
  UpdateJoinTeamState();
}

std::pair<Ref<Node>, int32_t> MangPrefight::GetTransformByIndex(int32_t index) const {
  if (!StageParts::InRange(dictRoleMange, index) || size_t(index) >= posTransform.size()) return {Ref<Node>(), 0};
  const int32_t id = dictRoleMange[size_t(index)];
  Node* m = StageParts::ChildNamed(posTransform[size_t(index)].get(), StageParts::ModelName(id));
  // The id is returned even when no model stands on the slot; an index out of range gives no node
  // and 0.
  return {m ? Ref<Node>(m) : Ref<Node>(), id};
}

void MangPrefight::DoMoveRoleData(int32_t selectIndex, int32_t colIndex) {
  PreFightView* v = PreFightView::Instance();
  if (!v || !StageParts::InRange(v->curRoleData, selectIndex) || !StageParts::InRange(v->curRoleData, colIndex)) return;
  // Both slots are read before either is written. With hero 12 on slot 1 and slot 4 empty, slot 1
  // ends with 0 and slot 4 with 12.
  auto [modelA, idA] = GetTransformByIndex(selectIndex);
  auto [modelB, idB] = GetTransformByIndex(colIndex);
  dictRoleMange[size_t(selectIndex)] = idB;
  v->curRoleData[size_t(selectIndex)] = idB;
  dictRoleMange[size_t(colIndex)] = idA;
  v->curRoleData[size_t(colIndex)] = idA;
  // The ids swap in any case; only a model that exists is handed to the view for its new slot.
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
