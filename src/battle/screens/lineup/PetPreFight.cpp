/*
 * Runs the pet line-up editor, where heads from a tabbed list are put on the four slots of a 3D
 * stage. InitView copies the saved ids into petJoinList, the working line-up, which the head list,
 * tab counts and stage placement all consult. Dropped heads and dragged models change the slots
 * through PetPreFight3D, and models are then loaded by routines that check after their waits
 * whether the view and stage still exist. A save sends petJoinList and copies it into the player's
 * record once the server accepts it; leaving compares the two to decide whether to ask first.
 */
#include "battle/screens/lineup/PetPreFight.h"

#include <algorithm>

#include "api/ReqGuide.h"
#include "api/ReqPet.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/LineUpRules.h"
#include "battle/screens/lineup/PreFight.h"
#include "battle/screens/lineup/StageParts.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Sort.h"
#include "engine/host/Settings.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "net/RemoteContext.h"
#include "resources/AssetLoading.h"
#include "ui/GotoHelper.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

namespace {

// Holds the open editor for Instance(). InitView fills it and OnDestroy empties it.
Ref<PetPreFightView>& LivePetEditor() {
  static Ref<PetPreFightView> v;
  return v;
}

using PetStageTouches = StageParts::StageTouches<PetPreFightView, &PetPreFightView::_selectPetRole>;

}  // namespace

// ---- the editor ---------------------------------------------------------------------------------------------

PetPreFightView* PetPreFightView::Instance() { return LivePetEditor().get(); }

// The set lives as long as the process, not the view, so a pet already looked at stays unmarked
// when the editor is opened again.
std::set<int32_t>& PetPreFightView::NewPets() {
  static std::set<int32_t> pets;
  return pets;
}

// Searches the editor's own list, so a pet that InitView skipped for lack of a config row is not
// found and gives null.
Ptr<PetRoleData> PetPreFightView::PetOf(int32_t id) const {
  for (const auto& p : petData)
    if (p && p->id == id) return p;
  return nullptr;
}

// The order of the steps matters: the stage must exist before UpdateTabPanel starts placing
// models, and InitTabPosData must record the tabs' resting places before a panel shifts them.
void PetPreFightView::InitView() {
  LivePetEditor() = Ref<PetPreFightView>(this);
  // The picture may arrive after the editor has closed, so the callback tests its reference before
  // touching a node.
  StartRoutine(GameTool::LoadBigBackgroundTextureAsync(
      PreFightView::kSky, [self = Ref<PetPreFightView>(this)](GameTool::Loaded sky) {
        Ptr<Texture> texture = self ? GameTool::PictureTexture(sky, PreFightView::kSky) : nullptr;
        Node* bg = self ? self->node().FindDeep("textureBg") : nullptr;
        if (!texture || !bg) return;
        if (auto* pic = bg->GetComponent<Picture>()) pic->SetTexture(texture);
      }));
  petData.clear();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra)
    for (const auto& owned : extra->petList)
      if (owned && XmlSysConfig::FindPetConfigById(owned->petId)) {
        // The editor works on its own PetRoleData objects, and the new mark comes from NewPets
        // rather than from the owned record.
        auto pet = MakePtr<PetRoleData>(*owned);
        pet->isNew = NewPets().contains(owned->petId);
        petData.push_back(pet);
      }
  const std::vector<int32_t> saved =
      extra && extra->playerDefaultRole ? extra->playerDefaultRole->pIds : std::vector<int32_t>{};
  // A player without a saved line-up starts with four zeros, so later slot access by index 0 to 3
  // stays in range.
  petJoinList = LineUpRules::Padded(saved, LineUpRules::kPetSlots);
  for (int32_t i = 0; i < LineUpRules::kPetTabs; ++i) {
    Node* tab = node().FindDeep("tab" + std::to_string(i));
    // A missing tab or title still adds an empty reference, which keeps list index and tab number
    // equal.
    tabList.push_back(tab && tab->GetComponent<Button>() ? Ref<Button>(tab->GetComponent<Button>()) : Ref<Button>());
    Node* title = tab ? tab->FindDeep("title") : nullptr;
    tabCountLableList.push_back(title && title->GetComponent<Label>() ? Ref<Label>(title->GetComponent<Label>())
                                                                      : Ref<Label>());
  }
  // This cell is the template for the heads: it stays hidden, and ShowPanel switches its copies
  // on.
  goItem->SetActive(false);
  stageView->node().AddComponent<PetStageTouches>();
  LoadStage();
  SetCurPetData(0);
  InitTabPosData();
  // The one call with isAddRole true: it also puts the saved pets on the stage. Tab 0 is used
  // because its list holds pets of all elements, so none of the line-up is missed.
  UpdateTabPanel(0, curPetData, true);
  ReadAutoOnStage();
  SetRedPoint();
  saveBtn->OnClick({this, &PetPreFightView::Save});
  manualBtn->OnClick({this, &PetPreFightView::OnClickManual});
  PrefightBtn->OnClick({this, &PetPreFightView::OnClickPreFight});
  raiseFaceBtn->OnClick({this, &PetPreFightView::OnClickRaiseFace});
  AutoOnstageBtn->OnClick({this, &PetPreFightView::OnClickAutoOnStage});
  guideBoxCollider->SetActive(false);
  // The guide's drop-mode board, loaded once without caching.
  StartRoutine(
      GameTool::LoadBigBackgroundTextureAsync(kGuiderBg, [self = Ref<PetPreFightView>(this)](GameTool::Loaded a) {
        Ptr<Texture> texture = self ? GameTool::PictureTexture(a, kGuiderBg) : nullptr;
        Node* bg = self ? self->guideBoxCollider->FindDeep("guiderBg") : nullptr;
        if (!texture || !bg) return;
        if (auto* pic = bg->GetComponent<Picture>()) pic->SetTexture(texture);
      }));
  auto& g = LineUpLinks::guide;
  if (g.checkSubGuide) g.checkSubGuide(kPetSubGuide);
  // Guide functions may be unset, so each is tested before its call; a missing smallStep counts as
  // step -1.
  const int32_t small = g.smallStep ? g.smallStep() : -1;
  if (small >= kGuideFirstSmall && small <= kGuideLastSmall && g.openForFeature && g.openForFeature()) {
    if (g.registerPetPreFight) g.registerPetPreFight(this);
    if (g.clickFinger) g.clickFinger();
  }
}

// Does nothing while a stage is loaded, because LoadStage returns early then.
void PetPreFightView::InitData() { LoadStage(); }

void PetPreFightView::OnDestroy() {
  Clear3DScene();
  // The comparison keeps a closing editor from wiping the entry of another one that has registered
  // since.
  if (LivePetEditor().get() == this) LivePetEditor() = {};
}

// Can be called repeatedly: the emptied reference makes a second call harmless, for instance from
// OnDestroy after BackToHome, and lets LoadStage build a new stage.
void PetPreFightView::Clear3DScene() {
  if (goFight3D) Destroy(goFight3D.get());
  goFight3D = {};
}

void PetPreFightView::LoadStage() {
  if (goFight3D) return;
  std::string error;
  // The stage gets no parent, so it does not go away with the view's nodes; Clear3DScene has to
  // remove it.
  goFight3D = Templates::Instantiate(kStageTemplate, nullptr, &error);
  if (!goFight3D) {
    Log::e("pet line-up stage missing: " + error);
    return;
  }
  Node* m = goFight3D->FindDeep("Manager");
  PetPreFight3D* stage = m ? m->GetComponent<PetPreFight3D>() : nullptr;
  // Set even when the component is missing, so that Instance() yields null and the other methods
  // skip their stage work instead of using an earlier stage.
  PetPreFight3D::SetInstance(stage);
  if (!stage) return;
  // The badges and growth labels belong to this view but are handed to the stage by slot. A
  // missing one still takes its place in the list, so index and slot agree.
  for (int32_t i = 0; i < LineUpRules::kPetSlots; ++i) {
    Node* badge = node().FindDeep("badge" + std::to_string(i));
    Node* label = node().FindDeep("growth" + std::to_string(i));
    stage->elementList.push_back(badge ? Ref<Sprite>(badge->GetComponent<Sprite>()) : Ref<Sprite>());
    stage->growthLabelList.push_back(label ? Ref<Label>(label->GetComponent<Label>()) : Ref<Label>());
    if (badge) badge->SetActive(false);
    if (label) label->SetActive(false);
  }
  if (stage->mainCamera) stageView->pass = Renderer3D::PassFor(stage->mainCamera);
  stage->InitPetRoleManager();
}

// Index 0 takes all pets and 1 to 4 those of that element; a higher index leaves the current list
// as it was.
void PetPreFightView::SetCurPetData(int32_t index) {
  if (index > 4) return;
  curPetData.clear();
  for (const auto& p : petData)
    if (p && (index == 0 || p->element == index)) curPetData.push_back(p);
  SortCurPetData();
}

// The best pet first: higher growth, then higher quality, then the lower id.
void PetPreFightView::SortCurPetData() {
  StableSort(curPetData, [](const Ptr<PetRoleData>& a, const Ptr<PetRoleData>& b) {
    // The braces fill PetEntry by position, so the order id, growth, quality, element must follow
    // the struct.
    return LineUpRules::PetBefore({a->id, a->growth, a->quality, a->element},
                                  {b->id, b->growth, b->quality, b->element});
  });
}

std::string PetPreFightView::GetTabName(int32_t index) const { return LineUpRules::PetTabName(index); }

// Pets in petJoinList are left out, so a title goes stale whenever a slot changes. With three pets
// of element 2 and one of them on the stage, tab 2 shows 2.
int32_t PetPreFightView::GetPetTabCount(int32_t index) const {
  std::vector<LineUpRules::PetEntry> pets;
  for (const auto& p : petData) pets.push_back({p->id, p->growth, p->quality, p->element});
  return LineUpRules::PetTabCount(pets, petJoinList, index);
}

void PetPreFightView::RefreshTabTitles() {
  for (size_t i = 0; i < tabCountLableList.size(); ++i)
    if (tabCountLableList[i])
      tabCountLableList[i]->SetText(GetTabName(int32_t(i)) + "(" + std::to_string(GetPetTabCount(int32_t(i))) + ")");
}

// Must run while the tabs still stand where the template put them, since SetTabListAndGridPos
// moves them and measures from these positions. A missing tab stores a zero vector to keep the
// indices aligned.
void PetPreFightView::InitTabPosData() {
  orgTabPos.clear();
  for (size_t i = 0; i < tabList.size(); ++i) {
    orgTabPos.push_back(tabList[i] ? tabList[i]->node().localPosition() : Vec3{});
    if (tabList[i]) {
      const int32_t index = int32_t(i);
      tabList[i]->OnClick({this, [this, index] { OnClickTab(index); }});
    }
  }
  RefreshTabTitles();
}

// Works as an accordion. With tab 2 open, a click on 2 clears the heads and sets curTabIndex to
// -1; the next click on 2 differs from -1 and opens it again.
void PetPreFightView::OnClickTab(int32_t index) {
  SetCurPetData(index);
  // All tabs go back first, because opening a tab moves just those below it and would leave others
  // shifted from the previous one.
  ResetTabListAndGridPos();
  if (index != curTabIndex) {
    UpdateTabPanel(index, curPetData, false);
    return;
  }
  curTabIndex = -1;
  GameTool::DeleteChildFromParent(headGrid.get());
  goItemList.clear();
}

void PetPreFightView::ResetTabListAndGridPos() {
  for (size_t i = 0; i < tabList.size() && i < orgTabPos.size(); ++i)
    if (tabList[i]) tabList[i]->node().SetLocalPosition(orgTabPos[i]);
}

void PetPreFightView::UpdateTabPanel(int32_t tabIndex, std::vector<Ptr<PetRoleData>> list, bool isAddRole) {
  if (!grid || !goItem) return;
  // The old cells and their references go together, so goItemList does not keep heads that were
  // deleted.
  GameTool::DeleteChildFromParent(headGrid.get());
  goItemList.clear();
  StartRoutine(ShowPanel(Ref<PetPreFightView>(this), list.empty() ? 0 : tabIndex, std::move(list), isAddRole));
}

// Builds the heads in one go, then places stage pets one after another across frames. It is static
// and takes a reference to the view, so it can notice between frames that the view has gone.
Routine PetPreFightView::ShowPanel(Ref<PetPreFightView> self, int32_t tabIndex, std::vector<Ptr<PetRoleData>> list,
                                   bool isAddRole) {
  self->OnStageRole.assign(size_t(LineUpRules::kPetSlots), nullptr);
  int32_t count = 0;
  // While the guide overlay is shown, heads get no tap handler and so do not open the pet
  // information.
  const bool guided = LineUpLinks::guide.shown && LineUpLinks::guide.shown();
  for (const auto& pet : list) {
    int32_t slot = -1;
    // A pet on the line-up gets no head; its slot number comes back through `slot`.
    if (!self->JudeGetCurRoleIsJoin(pet->id, slot)) {
      Ref<Node> cell = Node::Instantiate(*self->goItem, self->headGrid.get());
      // The id as the name is how OnClickItemHeadIcon and SetSelectEffect find this cell again.
      cell->name = std::to_string(pet->id);
      cell->GetOrAddComponent<PetHeadIDrag>().SetPetRoleInfo(pet);
      Node* iconNode = cell->FindDeep("icon");
      if (auto* b = iconNode ? iconNode->GetComponent<Button>() : nullptr; b && !guided)
        b->OnClick({self.get(), [v = self.get(), pet] { v->OnClickItemHeadIcon(pet); }});
      cell->SetActive(true);
      if (Node* isNew = cell->FindDeep("IsNew")) isNew->SetActive(pet->isNew);
      if (Node* sel = cell->FindDeep("IsSelect")) sel->SetActive(false);
      self->goItemList.push_back(cell);
      ++count;
    } else if (isAddRole) {
      // Collected by slot first, so the models load in slot order rather than in list order.
      self->OnStageRole.at(size_t(slot)) = pet;
    }
  }
  // The cells are laid out before the tabs below are pushed down to make room for them.
  if (auto* layout = self->headGrid->GetComponent<LayoutGroup>()) layout->Reposition();
  self->SetTabListAndGridPos(tabIndex, count);
  co_await EndOfFrame();
  for (int32_t s = 0; self && s < LineUpRules::kPetSlots; ++s) {
    if (!self->OnStageRole[size_t(s)]) continue;
    co_await EndOfFrame();
    if (!self) co_return;
    // Waiting here means a model is finished, or given up, before the next one starts loading.
    co_await PetRolePos(self, self->OnStageRole[size_t(s)], s);
    co_await EndOfFrame();
  }
}

void PetPreFightView::SetTabListAndGridPos(int32_t tabIndex, int32_t headCount) {
  curTabIndex = tabIndex;
  // curTabIndex is already set when the geometry is skipped for a tab without a recorded position.
  if (tabIndex < 0 || size_t(tabIndex) >= orgTabPos.size()) return;
  const Vec3 open = orgTabPos[size_t(tabIndex)];
  headGrid->SetLocalPosition({open.x + kGridX, open.y + kGridY, headGrid->localPosition().z});
  // Two heads share a row, rounded up: 5 heads make 3 rows. With tab 1 open, tab 2 then sits 3
  // cell heights and one kTabGap below it, and tab 3 sits 3 cell heights and two gaps below.
  const int32_t rows = (headCount + 1) / 2;
  float cellHeight = 0;
  if (auto* layout = headGrid->GetComponent<LayoutGroup>()) cellHeight = layout->cell.y;
  for (size_t k = size_t(tabIndex) + 1; k < tabList.size(); ++k)
    if (tabList[k])
      tabList[k]->node().SetLocalPosition({tabList[k]->node().localPosition().x,
                                           open.y - float(rows) * cellHeight - kTabGap * float(k - size_t(tabIndex)),
                                           0});
}

// Writes the slot to `index`, or -1 when the pet is not on the line-up; callers must test the
// result before using it as an index.
bool PetPreFightView::JudeGetCurRoleIsJoin(int32_t id, int32_t& index) const {
  for (size_t i = 0; i < petJoinList.size(); ++i)
    if (petJoinList[i] == id) {
      index = int32_t(i);
      return true;
    }
  index = -1;
  return false;
}

void PetPreFightView::SetRedPoint() {
  // `marked` has one entry per tab, so nothing is done unless the tab list has exactly that
  // length.
  if (tabList.size() != size_t(LineUpRules::kPetTabs)) return;
  bool marked[LineUpRules::kPetTabs] = {};
  // A new pet of element 3 marks tab 3 and also tab 0, which lists all pets. The element range
  // check keeps the write inside the array.
  for (const auto& p : petData)
    if (p && p->isNew && p->element >= 1 && p->element < LineUpRules::kPetTabs) marked[p->element] = marked[0] = true;
  for (size_t i = 0; i < tabList.size(); ++i)
    if (tabList[i])
      if (Node* red = tabList[i]->node().FindDeep("RedPoint")) red->SetActive(marked[i]);
}

void PetPreFightView::OnClickItemHeadIcon(Ptr<PetRoleData> pet) {
  if (!pet) return;
  // The mark is cleared on the object and in NewPets: the first serves this screen, the second the
  // next opening.
  pet->isNew = false;
  NewPets().erase(pet->id);
  GotoHelper(this).Go(LineUpLinks::kPetInfo, pet->id);
  for (const auto& cell : goItemList)
    if (cell && cell->name == std::to_string(pet->id))
      if (Node* isNew = cell->FindDeep("IsNew")) isNew->SetActive(false);
  SetRedPoint();
  SetSelectEffect(pet->id);
}

// Clears both kinds of mark first, because a pet can move between the list and the stage. It then
// lights the slot's mark if the pet is on the line-up, otherwise its head, if the open tab has
// one.
void PetPreFightView::SetSelectEffect(int32_t petRoleId) {
  if (petRoleId <= 0) return;
  for (const auto& cell : goItemList)
    if (cell)
      if (Node* sel = cell->FindDeep("IsSelect")) sel->SetActive(false);
  PetPreFight3D* stage = PetPreFight3D::Instance();
  if (stage)
    for (const auto& mark : stage->goChoiceEffect)
      if (mark) mark->SetActive(false);
  int32_t slot = -1;
  if (JudeGetCurRoleIsJoin(petRoleId, slot)) {
    if (stage && size_t(slot) < stage->goChoiceEffect.size() && stage->goChoiceEffect[size_t(slot)])
      stage->goChoiceEffect[size_t(slot)]->SetActive(true);
    return;
  }
  for (const auto& cell : goItemList)
    if (cell && cell->name == std::to_string(petRoleId))
      if (Node* sel = cell->FindDeep("IsSelect")) sel->SetActive(true);
}

void PetPreFightView::ModofyRoleProperty(int32_t index, Node* role, Vec3 petScale) {
  PetPreFight3D* stage = PetPreFight3D::Instance();
  if (!LineUpRules::IsPetSlot(index) || !role || !stage) return;
  // Parented first, so that the local position, rotation and scale set below are relative to the
  // slot.
  role->SetParent(stage->posTransform[size_t(index)].get(), false);
  if (Node* t = stage->roleRelateTrans.get()) {
    role->SetLocalPosition(t->localPosition());
    role->SetLocalRotation(t->localRotation());
  }
  role->SetLocalScale(petScale);
}

// Loads the pet's model and stands it on the slot. The caller must have the pet in petJoinList at
// `index` already, or the check after loading drops the model. View and stage are tested again
// after waits, as both can disappear meanwhile.
Routine PetPreFightView::PetRolePos(Ref<PetPreFightView> self, Ptr<PetRoleData> petRole, int32_t index) {
  if (!petRole || index < 0) co_return;
  // Being placed counts as being seen, so the new mark goes even if the model later fails to load.
  petRole->isNew = false;
  NewPets().erase(petRole->id);
  self->SetRedPoint();
  co_await EndOfFrame();
  GameTool::Loaded model;
  co_await GameTool::LoadAddressableModelNotCachingAsync(
      GameTool::GetRoleModelPath(StageParts::ModelName(petRole->modelId)), GameTool::KeepIn(model));
  if (!self || !model) co_return;
  co_await EndOfFrame();
  PetPreFight3D* stage = PetPreFight3D::Instance();
  // The slot may have changed hands while the model loaded.
  if (!self || !stage || !LineUpRules::IsPetSlot(index) || self->petJoinList.at(size_t(index)) != petRole->id)
    co_return;
  Ref<Node> copy = GameTool::Spawn(model, stage->posTransform[size_t(index)].get());
  if (!copy) co_return;
  GameTool::HideEffects(*copy);
  co_await EndOfFrame();
  if (!self || !copy) co_return;
  copy->SetActive(true);
  // StagePress looks for the model under the slot by this name; with another name the pet could
  // not be dragged.
  copy->name = StageParts::ModelName(petRole->modelId);
  if (auto* anim = copy->GetComponent<Animator>()) anim->Play("f_Hit");
  self->ModofyRoleProperty(index, copy.get(), petRole->petScale);
  co_await EndOfFrame();
  if (!self) co_return;
  // The stage is fetched anew, since the pointer taken before the waits may no longer be valid.
  if (PetPreFight3D* s = PetPreFight3D::Instance())
    s->AddElementEffect(index, petRole->element, petRole->name, petRole->growth);
  co_await EndOfFrame();
  if (self) self->RefreshTabTitles();
}

// Returns at once; the placing itself runs over the following frames.
void PetPreFightView::DropOnSlot(Ptr<PetRoleData> pet, int32_t slot) {
  StartRoutine(DoRoleChaneByPosIndex(Ref<PetPreFightView>(this), std::move(pet), slot));
}

Routine PetPreFightView::DoRoleChaneByPosIndex(Ref<PetPreFightView> self, Ptr<PetRoleData> pet, int32_t index) {
  if (!pet) co_return;
  if (PetPreFight3D* stage = PetPreFight3D::Instance()) {
    // The slot is assigned before the delay and the loading, because PetRolePos checks petJoinList
    // for this pet.
    stage->ChangePetRoleJoinPos(index, pet->id);
    stage->AddRoleEffect(index);
  }
  co_await Seconds(kPlaceDelay);
  if (!self) co_return;
  co_await PetRolePos(self, pet, index);
  co_await EndOfFrame();
  if (!self) co_return;
  // Builds the heads again from the changed line-up, with isAddRole false so the pets already on
  // the stage are not loaded a second time.
  self->UpdateTabPanel(self->curTabIndex < 0 ? 0 : self->curTabIndex, self->curPetData, false);
  self->RefreshTabTitles();
}

// ---- stage moves ------------------------------------------------------------------------------------------

void PetPreFightView::StagePress(Vec2 pixel) {
  // A press during a drag is ignored, so a second finger cannot take over the selected model.
  if (_selectPetRole) return;
  _selectIndex = -1;
  _selectPetRole = false;
  PetPreFight3D* stage = PetPreFight3D::Instance();
  if (!stage || !stage->mainCamera) return;
  const int32_t slot = stage->SlotAt(pixel);
  if (slot < 0) return;
  _selectIndex = slot;
  const int32_t id = petJoinList.at(size_t(slot));
  Ptr<PetRoleData> pet = PetOf(id);
  if (!pet) return;
  // Tap tracking starts before the model is looked up: a pet whose model is still loading can be
  // tapped, though not dragged.
  _hitPetRole = pet;
  _hitPet = true;
  _hitFrame = 0;
  Node* m = StageParts::ChildNamed(stage->posTransform[size_t(slot)].get(), StageParts::ModelName(pet->modelId));
  selectTrans = m ? Ref<Node>(m) : Ref<Node>();
  if (!m) return;
  // A screen point needs a depth to become a world point; the model's own depth is used. The
  // difference is kept in _offsetPos so the model does not jump to the finger when the drag
  // starts.
  const float depth = stage->mainCamera->node().InverseTransformPoint(m->position()).z;
  _offsetPos = m->position() - stage->mainCamera->ScreenToWorldPoint({pixel.x, pixel.y, depth});
  _selectPetRole = true;
}

void PetPreFightView::StageMove(Vec2 pixel) {
  PetPreFight3D* stage = PetPreFight3D::Instance();
  if (!_selectPetRole || !selectTrans || !stage || !stage->mainCamera) return;
  const Vec3 at = selectTrans->position();
  const float depth = stage->mainCamera->node().InverseTransformPoint(at).z;
  const Vec3 touch = stage->mainCamera->ScreenToWorldPoint({pixel.x, pixel.y, depth}) + _offsetPos;
  // The model slides in x and z and keeps its height.
  selectTrans->SetPosition({touch.x, at.y, touch.z});
}

void PetPreFightView::StageRelease(Vec2 pixel) {
  // Released over a slot, the model goes there; released elsewhere, the pet leaves the line-up. A
  // quick tap passes through here too, since the press also began a drag, and then opens the pet
  // information below.
  if (_selectPetRole) {
    _selectPetRole = false;
    PetPreFight3D* stage = PetPreFight3D::Instance();
    const int32_t hit = stage ? stage->SlotAt(pixel) : -1;
    if (hit >= 0) {
      MoveSelectRoleThePutDown(hit);
    } else {
      // Read before the unload sets the slot to 0; the id is needed afterwards to highlight the
      // pet's head in the list.
      const int32_t id = petJoinList.at(size_t(_selectIndex));
      UnloadCurSelectRoleFromTeam(_selectIndex);
      selectTrans = {};
      UpdateTabPanel(curTabIndex < 0 ? 0 : curTabIndex, curPetData, false);
      RefreshTabTitles();
      SetSelectEffect(id);
    }
  }
  // Touches come before the frame's updates: the release frame is counted here.
  if (_hitPet && _hitFrame + 1 <= kTapFrames && _hitPetRole)
    GotoHelper(this).Go(LineUpLinks::kPetInfo, _hitPetRole->id);
  _hitPet = false;
  _hitFrame = 0;
}

// The press frame counts as the first; a hold beyond the tap's frames is forgotten.
void PetPreFightView::LateUpdate() {
  // Counts frames only while a press on a pet is being followed.
  if (!_hitPet) return;
  if (++_hitFrame > kTapForget) {
    _hitPet = false;
    _hitFrame = 0;
  }
}

void PetPreFightView::MoveSelectRoleThePutDown(int32_t slot) {
  if (!LineUpRules::IsPetSlot(slot)) return;
  if (PetPreFight3D* stage = PetPreFight3D::Instance()) stage->DoMoveRoleData(_selectIndex, slot);
  // The drag is over, so the reference is dropped and StageMove has nothing left to move.
  selectTrans = {};
}

void PetPreFightView::UnloadCurSelectRoleFromTeam(int32_t index) {
  PetPreFight3D* stage = PetPreFight3D::Instance();
  // All conditions are tested before the first write, so the stage's slot table and petJoinList
  // are either both cleared or both left alone.
  if (!LineUpRules::IsPetSlot(index) || petJoinList.empty() || !stage) return;
  stage->dictPetRoleManager[size_t(index)] = 0;
  petJoinList.at(size_t(index)) = 0;
  if (selectTrans) Destroy(selectTrans.get());
  stage->DelectElementEffect(index);
}

// ---- auto-summon, saving and leaving -----------------------------------------------------------------------

std::string PetPreFightView::AutoKey() const {
  // The player id is part of the key, so accounts on one device keep separate settings; without
  // user data the id is 0.
  Ptr<UserData> user = UserInstance::UserData();
  return std::to_string(user ? user->playerId : 0) + kAutoKey;
}

void PetPreFightView::ReadAutoOnStage() {
  // The setting has no flag of its own: stored text means on, empty text means off.
  isAutoOnStage = !Settings::GetString(AutoKey()).empty();
  ShowAutoSprite();
  AutoOnstageBtn->SetText(isAutoOnStage ? "自动出宠：开" : "自动出宠：关");
}

// The state's own picture when the atlas has one, else the theme's check mark.
void PetPreFightView::ShowAutoSprite() {
  const std::string picture = LineUpRules::AutoSpriteName(isAutoOnStage);
  autoSprite->SetSprite(UiAtlases::Has(picture) ? picture : (isAutoOnStage ? "check_on" : "check_off"));
}

void PetPreFightView::OnClickAutoOnStage() {
  // Switching off happens at once, while switching on asks first and leaves the state alone if
  // declined.
  if (isAutoOnStage) {
    SetAotuIconState();
    return;
  }
  MessageController::Get().Show(MessageController::kDefaultTitle, kAutoText, {this, &PetPreFightView::SetAotuIconState},
                                {});
}

void PetPreFightView::SetAotuIconState() {
  // Flipped before the rest, because the picture, the caption and the stored text are all derived
  // from the new value.
  isAutoOnStage = !isAutoOnStage;
  ShowAutoSprite();
  AutoOnstageBtn->SetText(isAutoOnStage ? "自动出宠：开" : "自动出宠：关");
  SetAutoOnStageToPlayerPrefs();
}

// Only the saved pet line-up is stored: the battle summons what the server has, not unsaved edits.
void PetPreFightView::SetAutoOnStageToPlayerPrefs() {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  const std::vector<int32_t> saved =
      extra && extra->playerDefaultRole ? extra->playerDefaultRole->pIds : std::vector<int32_t>{};
  // A saved line-up of {12, 0, 7, 0} is stored as "12;7;" when on and as empty text when off.
  Settings::SetString(AutoKey(), LineUpRules::AutoOnStageText(saved, isAutoOnStage));
  Settings::Save();
}

bool PetPreFightView::Changed() const {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  const std::vector<int32_t> saved =
      extra && extra->playerDefaultRole ? extra->playerDefaultRole->pIds : std::vector<int32_t>{};
  return LineUpRules::Changed(petJoinList, saved);
}

void PetPreFightView::SendSave(Callback<bool> reply) {
  // With no slots nothing is sent, and `reply` is not called either.
  if (petJoinList.empty()) return;
  ReqPet().SaveBattleArray(std::move(reply), petJoinList);
}

void PetPreFightView::Save() { SendSave({this, &PetPreFightView::CallBackSavePetArray}); }

// Handles the reply of both the normal and the guide's save. On failure the player's record stays
// untouched, so Changed() still reports the edits.
void PetPreFightView::CallBackSavePetArray(bool b) {
  if (petJoinList.empty()) return;
  if (!b) {
    MsgToastController::Show(kSaveFailed);
    return;
  }
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  if (extra) {
    if (!extra->playerDefaultRole) extra->playerDefaultRole = MakePtr<PlayerDefaultRole>();
    extra->playerDefaultRole->pIds = petJoinList;
  }
  // Must follow the update of pIds, since the auto-summon text is built from the saved line-up.
  SetAutoOnStageToPlayerPrefs();
  MsgToastController::Show(kSaved);
}

// Asks only when there are edits; the dialog's second choice leaves without saving.
void PetPreFightView::ClickBack() {
  if (!Changed()) {
    BackToHome();
    return;
  }
  MessageController::Get().Show(PreFightView::kChangedTitle, PreFightView::kChangedText, "保存", "取消",
                                {this, &PetPreFightView::BackToHomeWithSave},
                                {this, &PetPreFightView::BackToHomeWitoutN});
}

void PetPreFightView::ClickHome() { ClickBack(); }

// Leaves once the reply is in, whether or not the save succeeded, unlike
// CallBackSaveAdnGotoPrefingt, which stays on failure.
void PetPreFightView::BackToHomeWithSave() {
  SendSave({this, [this](bool b) {
              CallBackSavePetArray(b);
              BackToHome();
            }});
}

void PetPreFightView::BackToHome() {
  Clear3DScene();
  // The base version is named explicitly: this class's ClickHome leads to ClickBack, which could
  // ask about the changes again.
  BaseView::ClickHome();
}

void PetPreFightView::OnClickPreFight() {
  if (!Changed()) {
    GotoPrefingtPanel();
    return;
  }
  // Declining keeps the player in this editor, as the second callback is empty.
  MessageController::Get().Show(PreFightView::kChangedTitle, PreFightView::kChangedText, "保存", "取消",
                                {this, [this] { SendSave({this, &PetPreFightView::CallBackSaveAdnGotoPrefingt}); }},
                                {});
}

void PetPreFightView::CallBackSaveAdnGotoPrefingt(bool b) {
  CallBackSavePetArray(b);
  if (b) GotoPrefingtPanel();
}

void PetPreFightView::GotoPrefingtPanel() {
  Clear3DScene();
  // The view is given up here, so the next line uses none of its members; keep it that way when
  // adding steps.
  Destroy(&node());
  UIManager::NextMoudle(MakePtr<PreFightController>());
}

void PetPreFightView::OnClickManual() { GotoHelper(this).Go(LineUpLinks::kHandBook, int32_t{2}); }

void PetPreFightView::OnClickRaiseFace() { GotoHelper(this).Go(LineUpLinks::kTeamFace); }

void PetPreFightView::SetGuiderBoxCollider(bool state) {
  guideBoxCollider->SetActive(state);
  // The flag follows the board's visibility. Showing the board also closes the guide overlay,
  // while hiding it does not open the overlay again.
  isNewbieGuidMode = state;
  if (state && LineUpLinks::guide.close) LineUpLinks::guide.close();
}

// Registers this editor with the guide again, provided the guide is open.
void PetPreFightView::ContinieNewBieGuide() {
  auto& g = LineUpLinks::guide;
  if (g.open && g.open() && g.registerPetPreFight) g.registerPetPreFight(this);
}

// The guide's save uses its own request and skips SendSave, but shares the reply handler, so the
// record, the auto-summon text and the toast are treated as in a normal save.
void PetPreFightView::GuideOnClickSave() {
  ReqGuide req;
  req.SetContext(StrictContext::GetDefault());
  req.FirstSavePetBattleArray({this, &PetPreFightView::CallBackSavePetArray}, petJoinList);
}
