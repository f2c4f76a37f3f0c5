/*
 * Keeps the record of which pet stands in which slot, dresses the slots with glow, badge and name,
 * and turns a drag on a head cell into a pet dropped on a slot. Changes and swaps write the
 * stage's dictPetRoleManager and the view's petJoinList together. A slot's model is found by a
 * name made from the stored id, so it must be looked up before that id changes. A drag goes from
 * OnPointer through StartMoveItem to the loading routine; LateUpdate then moves and reveals the
 * model, and Release or CancelDrag ends it.
 */
#include "battle/screens/lineup/LineUpRules.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "battle/screens/lineup/StageParts.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/ScreenFit.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "resources/AssetLoading.h"
#include "ui/UIManager.h"

namespace {

Ref<PetPreFight3D>& LivePetStage() {
  static Ref<PetPreFight3D> s;
  return s;
}

// A pet without a config, such as id 0 for an empty slot, gets model id 0 instead of failing.
int32_t ModelIdOf(int32_t petId) {
  Ptr<PetConfig> c = XmlSysConfig::FindPetConfigById(petId);
  return c ? c->modelId : 0;
}

// The stage's effects come from the built-in resources.
Ref<Node> SpawnFx(const std::string& name, Node* parent) {
  // An empty name or a missing parent gives an empty reference, so callers must test the result.
  if (name.empty() || !parent) return {};
  return UIManager::ShowPanel(PetPreFight3D::kFxFolder + name, parent);
}

// Destroys an effect after its time, on the effect itself.
class DestroyAfter : public Component {
 public:
  // Read once, in Start, so it has to be set right after the component is added, as AddRoleEffect
  // does.
  float seconds = 0;

 protected:
  void Start() override { Destroy(&node(), seconds); }
};

}  // namespace

// ---- the stage --------------------------------------------------------------------------------------------

PetPreFight3D* PetPreFight3D::Instance() { return LivePetStage().get(); }
void PetPreFight3D::SetInstance(PetPreFight3D* s) { LivePetStage() = s ? Ref<PetPreFight3D>(s) : Ref<PetPreFight3D>(); }

// Elements count from 1 and the table from 0: element 3 takes kNames[2], the "huo" glow. The empty
// name for anything else makes SpawnFx spawn nothing.
std::string PetPreFight3D::ElementEffectName(int32_t element) {
  static const char* const kNames[] = {"lingcongdizuo(di)", "lingcongdizuo(shui)", "lingcongdizuo(huo)",
                                       "lingcongdizuo(feng)"};
  return element >= 1 && element <= 4 ? kNames[element - 1] : "";
}

// Fills the per-slot lists in slot order, so one index addresses the same slot in each of them.
// elementList and growthLabelList are not filled here, which is why their users check the size
// first.
void PetPreFight3D::Awake() {
  mainCamera = StageParts::CameraAt(node(), "mainCamera");
  camera = mainCamera;
  bgCamera = StageParts::CameraAt(node(), "bgCamera");
  parent = StageParts::Find(node(), "parent");
  roleRelateTrans = StageParts::Find(node(), "roleRelateTrans");
  for (int32_t i = 0; i < LineUpRules::kPetSlots; ++i) {
    const std::string k = std::to_string(i);
    posTransform.push_back(StageParts::Find(node(), k));
    addEffect.push_back(StageParts::Find(node(), "add" + k));
    elementEffect.push_back(StageParts::Find(node(), "element" + k));
    goChoiceEffect.push_back(StageParts::Find(node(), "choice" + k));
  }
  dictPetRoleManager.assign(size_t(LineUpRules::kPetSlots), 0);
}

void PetPreFight3D::Start() {
  GameTool::SetCarmera(mainCamera.get(), 1, StageParts::kDesignWidth, StageParts::kDesignHeight);
  StageParts::FitBackdrop(bgCamera.get());
}

void PetPreFight3D::OnDestroy() {
  // Clears the shared reference only if it still points here; a stage registered later stays
  // registered.
  if (LivePetStage().get() == this) LivePetStage() = {};
}

// Copies the view's line-up into the stage, up to the shorter of the two lists; slots beyond that
// keep their value.
void PetPreFight3D::InitPetRoleManager() {
  PetPreFightView* v = PetPreFightView::Instance();
  if (!v) return;
  for (size_t k = 0; k < v->petJoinList.size() && k < dictPetRoleManager.size(); ++k)
    dictPetRoleManager[k] = v->petJoinList[k];
}

// Replaces the pet recorded for a slot and destroys the old pet's model. It spawns no model for
// the new one and leaves glow and labels alone.
void PetPreFight3D::ChangePetRoleJoinPos(int32_t index, int32_t petRoleId) {
  PetPreFightView* v = PetPreFightView::Instance();
  if (!LineUpRules::IsPetSlot(index) || !v || size_t(index) >= v->petJoinList.size()) return;
  // The old id is needed to find the old model by name; once overwritten, that model could no
  // longer be found and would stay on the slot.
  const int32_t old = dictPetRoleManager[size_t(index)];
  if (Node* m = StageParts::ChildNamed(posTransform[size_t(index)].get(), StageParts::ModelName(ModelIdOf(old))))
    Destroy(m);
  dictPetRoleManager[size_t(index)] = petRoleId;
  v->petJoinList[size_t(index)] = petRoleId;
}

void PetPreFight3D::AddRoleEffect(int32_t index) {
  if (!LineUpRules::IsPetSlot(index) || !addEffect[size_t(index)]) return;
  Ref<Node> fx = SpawnFx(kBurst, addEffect[size_t(index)].get());
  if (!fx) return;
  fx->SetLocalPosition({0, 0, 0});
  fx->SetLocalScale({1, 1, 1});
  fx->AddComponent<DestroyAfter>().seconds = kBurstSeconds;
}

void PetPreFight3D::AddElementEffect(int32_t index, int32_t element, const std::string& name, int32_t growth) {
  // Clearing first keeps glows from piling up when a slot is dressed again.
  DelectElementEffect(index);
  if (!LineUpRules::IsPetSlot(index)) return;
  if (Ref<Node> fx = SpawnFx(ElementEffectName(element), elementEffect[size_t(index)].get())) {
    fx->SetLocalPosition({0, 0, 0});
    fx->SetLocalScale({kElementScale, kElementScale, kElementScale});
  }
  if (size_t(index) < elementList.size() && elementList[size_t(index)]) {
    elementList[size_t(index)]->SetSprite("element_" + std::to_string(element));
    elementList[size_t(index)]->node().SetActive(true);
  }
  if (size_t(index) < growthLabelList.size() && growthLabelList[size_t(index)]) {
    growthLabelList[size_t(index)]->SetText(name + " " + std::to_string(growth));
    growthLabelList[size_t(index)]->node().SetActive(true);
  }
}

void PetPreFight3D::DelectElementEffect(int32_t index) {
  if (!LineUpRules::IsPetSlot(index)) return;
  if (size_t(index) < elementList.size() && elementList[size_t(index)])
    elementList[size_t(index)]->node().SetActive(false);
  if (size_t(index) < growthLabelList.size() && growthLabelList[size_t(index)])
    growthLabelList[size_t(index)]->node().SetActive(false);
  GameTool::DeleteChildFromParent(elementEffect[size_t(index)].get());
}

// The id can be set while the node is empty, when no model of that pet hangs under the slot. A bad
// index gives an empty node and id 0.
std::pair<Ref<Node>, int32_t> PetPreFight3D::GetTransfromByIndex(int32_t index) const {
  if (!LineUpRules::IsPetSlot(index)) return {Ref<Node>(), 0};
  const int32_t id = dictPetRoleManager[size_t(index)];
  Node* m = StageParts::ChildNamed(posTransform[size_t(index)].get(), StageParts::ModelName(ModelIdOf(id)));
  return {m ? Ref<Node>(m) : Ref<Node>(), id};
}

// Swaps two slots. With pet 7 in slot 0 and slot 2 empty, moving 0 to 2 turns 7, 0, 0, 0 into 0,
// 0, 7, 0; slot 2 is dressed for pet 7 and slot 0 loses its glow and labels.
void PetPreFight3D::DoMoveRoleData(int32_t selectIndex, int32_t colIndex) {
  PetPreFightView* v = PetPreFightView::Instance();
  if (!v || !LineUpRules::IsPetSlot(selectIndex) || !LineUpRules::IsPetSlot(colIndex)) return;
  // Both sides are read before either is written, since the lookup goes by the stored ids.
  auto [modelA, idA] = GetTransfromByIndex(selectIndex);
  auto [modelB, idB] = GetTransfromByIndex(colIndex);
  dictPetRoleManager[size_t(selectIndex)] = idB;
  v->petJoinList.at(size_t(selectIndex)) = idB;
  dictPetRoleManager[size_t(colIndex)] = idA;
  v->petJoinList.at(size_t(colIndex)) = idA;
  auto place = [&](const Ref<Node>& model, int32_t id, int32_t to) {
    // No model came from the other slot, so the glow, badge and label left by the previous pet are
    // removed.
    if (!model) {
      DelectElementEffect(to);
      return;
    }
    PetRoleData pet(id);
    v->ModofyRoleProperty(to, model.get(), pet.petScale);
    AddElementEffect(to, pet.element, pet.name, pet.growth);
    v->SetSelectEffect(id);
  };
  place(modelA, idA, colIndex);
  place(modelB, idB, selectIndex);
}

int32_t PetPreFight3D::SlotAt(Vec2 pixel) const { return StageParts::SlotAt(mainCamera.get(), posTransform, pixel); }

// ---- the head cell's drag ---------------------------------------------------------------------------------

void PetHeadIDrag::SetPetRoleInfo(Ptr<PetRoleData> pet) {
  petRole = std::move(pet);
  Node* iconNode = node().FindDeep("icon");
  if (auto* icon = iconNode ? iconNode->GetComponent<PetHeadIcon>() : nullptr; icon && petRole)
    icon->SetHeadItem(*petRole);
  if (Node* n = node().FindDeep("loadPetEffect")) loadPetEffect = Ref<Node>(n);
  if (PetPreFight3D* stage = PetPreFight3D::Instance()) {
    parent = stage->parent;
    camera = stage->camera;
  }
}

bool PetHeadIDrag::OnPointer(PointerKind kind, const PointerInfo& p) {
  switch (kind) {
    case PointerKind::Press:
      held = true;
      lastPixel = p.pixel;
      if (goPetRole && camera) {
        const float depth = camera->node().InverseTransformPoint(goPetRole->position()).z;
        // Keeps the distance between finger and model, so that a model already there doesn't jump
        // to the finger.
        offsetPos = goPetRole->position() - camera->ScreenToWorldPoint({p.pixel.x, p.pixel.y, depth});
      }
      return false;
    case PointerKind::DragStart:
      // A mostly vertical drag is not claimed. A tie counts as sideways: 30 by 30 is taken, 20 by
      // 30 is not.
      if (std::abs(p.totalDelta.x) < std::abs(p.totalDelta.y)) return false;
      StartMoveItem();
      return true;
    case PointerKind::Drag:
      lastPixel = p.pixel;
      // With the cell at x 300 the finger has to pass below 260; exactly 260 is not enough.
      // Clearing startMove makes this fire once, and the StartMoveItem call below then begins
      // loading.
      if (startMove && p.ui.x - node().position().x < -kStartUnits) {
        startMove = false;
        canCreate = true;
      }
      StartMoveItem();
      return true;
    case PointerKind::Release:
    case PointerKind::DragEnd:
      held = false;
      Release(p.pixel);
      return kind == PointerKind::DragEnd;
    default:
      return false;
  }
}

// Runs on the drag's start and on each move. It first arms startMove; once OnPointer has turned
// that into canCreate, it starts the load and consumes the flag, so further moves don't load
// again.
void PetHeadIDrag::StartMoveItem() {
  PetPreFightView* v = PetPreFightView::Instance();
  // Only one cell drags at a time: taking over movingSelect cancels the previous cell's drag.
  if (v && v->movingSelect && v->movingSelect.get() != this) v->movingSelect->CancelDrag();
  if (!isStartMove) startMove = startMove || !canCreate;
  if (v) v->movingSelect = Ref<PetHeadIDrag>(this);
  if (!goPetRole && canCreate && !isStartMove && petRole) {
    canCreate = false;
    StartRoutine(CreatPetRoleModel(Ref<PetHeadIDrag>(this), petRole->modelId));
    if (loadPetEffect) loadPetEffect->SetActive(true);
  }
}

Routine PetHeadIDrag::CreatPetRoleModel(Ref<PetHeadIDrag> self, int32_t id) {
  PetPreFightView* v = PetPreFightView::Instance();
  if (v && v->movingSelect.get() != self.get()) co_return;
  self->frameCount = 0;
  // Set before the load, so a release during loading still counts as a drop.
  self->isStartMove = true;
  GameTool::Loaded model;
  co_await GameTool::LoadAddressableModelNotCachingAsync(GameTool::GetRoleModelPath(StageParts::ModelName(id)),
                                                         GameTool::KeepIn(model));
  // The cell may be destroyed, another cell may have taken over, or the finger may have lifted
  // during the load, so each is checked again before anything is spawned.
  if (!self) co_return;
  v = PetPreFightView::Instance();
  if (v && v->movingSelect.get() != self.get()) {
    self->CancelDrag();
    co_return;
  }
  if (!model || !self->parent || !self->isStartMove) co_return;
  Ref<Node> copy = GameTool::Spawn(model, self->parent.get());
  if (!copy) co_return;
  copy->name = std::to_string(self->petRole ? self->petRole->id : 0);
  GameTool::HideEffects(*copy);
  if (self->camera) {
    // A pixel needs a depth to become a world point; the parent's depth puts the model under the
    // finger in the parent's plane.
    const float depth = self->camera->node().InverseTransformPoint(self->parent->position()).z;
    copy->SetPosition(self->camera->ScreenToWorldPoint({self->lastPixel.x, self->lastPixel.y, depth}));
    const Vec3 cam = self->camera->node().position(), pos = copy->position();
    // The zero y turns the model about the vertical axis only, so it stays upright.
    copy->SetRotation(Quat::LookRotation({cam.x - pos.x, 0, cam.z - pos.z - 50}));
  }
  const Vec3 s = (self->petRole ? self->petRole->petScale : Vec3::One()) * kModelScale;
  copy->SetLocalScale(s);
  StageParts::SetLayerDeep(*copy, DragItem::kDragLayer);
  // Starts hidden; LateUpdate reveals it after enough held frames.
  copy->SetActive(false);
  self->goPetRole = copy;
  self->offsetPos = {};
}

void PetHeadIDrag::LateUpdate() {
  if (held && isStartMove && goPetRole && camera) {
    const float depth = camera->node().InverseTransformPoint(goPetRole->position()).z;
    goPetRole->SetPosition(camera->ScreenToWorldPoint({lastPixel.x, lastPixel.y, depth}) + offsetPos);
    if (loadPetEffect) loadPetEffect->SetPosition(Vec3(Camera::ScreenToUiPoint(lastPixel), 0));
    ++frameCount;
  }
  // frameCount grows only while the finger holds a loaded model, so the 25th such frame is the
  // first to pass 24 and show it.
  if (frameCount > kShowFrames && goPetRole && !goPetRole->activeSelf()) {
    goPetRole->SetActive(true);
    if (loadPetEffect) loadPetEffect->SetActive(false);
  }
}

// A release over a slot places the pet even before its model shows.
void PetHeadIDrag::Release(Vec2 pixel) {
  PetPreFightView* v = PetPreFightView::Instance();
  // Clearing isStartMove below makes a second call, from Release followed by DragEnd, place
  // nothing. It also tells a load still running not to spawn its model.
  if (isStartMove && v) {
    PetPreFight3D* stage = PetPreFight3D::Instance();
    const int32_t r = stage ? stage->SlotAt(pixel) : -1;
    if (r >= 0) {
      if (!v->isNewbieGuidMode) {
        v->DropOnSlot(petRole, r);
      } else if (r == PetPreFightView::kGuideSlot) {
        v->SetGuiderBoxCollider(false);
        v->ContinieNewBieGuide();
        v->DropOnSlot(petRole, r);
      }
    }
    isStartMove = false;
    if (goPetRole) Destroy(goPetRole.get());
    goPetRole = {};
  }
  if (loadPetEffect) loadPetEffect->SetActive(false);
  startMove = false;
  canCreate = false;
}

// Ends the drag without placing the pet; a load still running finds isStartMove false and spawns
// nothing.
void PetHeadIDrag::CancelDrag() {
  if (isStartMove) {
    isStartMove = false;
    if (goPetRole) Destroy(goPetRole.get());
    goPetRole = {};
  }
  canCreate = true;
}

void PetHeadIDrag::OnDestroy() {
  // The dragged model hangs under the stage's parent node, not under this cell, so it would
  // outlive the cell if not destroyed here.
  if (goPetRole) Destroy(goPetRole.get());
}
