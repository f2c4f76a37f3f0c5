/*
 * Shows a hero's normal and transformed models on a separate stage and sends the transformation
 * request. Init binds once, finds the hero's entry, fills in price and button, and starts the
 * shift preview. The preview buttons go through Preview, which loads both models if they are not
 * ready for the shown hero and then hands over to DoHenshin or DoBack. ModelAnimationControl calls
 * back into ChangeModelShow to swap the two. loadedModel ties the pair to a hero and is set only
 * once both are complete.
 */
#include "heroes/growth/transform/HenshinShow.h"

#include "api/ReqRole.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/EventController.h"
#include "core/GlobalManager.h"
#include "core/Log.h"
#include "core/RoleRedPoint.h"
#include "core/UserInstance.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/Sprite.h"
#include "heroes/roster/TempRole.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/show/RoleModelShow.h"
#include "heroes/show/RoleShow.h"
#include "model/HeroRecords.h"
#include "model/ShopRecords.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"
#include "resources/RoleLoading.h"
#include "ui/StageViews.h"

namespace {

template <class T>
T* HenshinPart(const Node& root, const char* name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<T>() : nullptr;
}

void HenshinVisible(const Node& root, const char* name, bool on) {
  if (Node* n = root.FindDeep(name)) n->SetActive(on);
}

}  // namespace

// An angerMax of 0 stands for a hero not yet transformed; OnShifted overwrites it on success.
bool HenshinRules::CanTransform(bool owned, int32_t angerMax) { return owned && angerMax == 0; }

void HenshinShow::Bind() {
  if (bound_) return;
  bound_ = true;
  auto click = [this](const char* name, void (HenshinShow::*f)()) {
    if (auto* b = HenshinPart<Button>(node(), name)) b->OnClick({this, f});
  };
  click("ActiveButton", &HenshinShow::OnTouchHenshinClick);
  auto preview = [this](const char* name, void (HenshinShow::*f)()) {
    if (auto* t = HenshinPart<Toggle>(node(), name))
      t->onChange.Add({this, [this, f](bool on) {
                         // The handler also receives the change to off; acting on that would start
                         // the preview of the button just left.
                         if (on) (this->*f)();
                       }});
  };
  preview("henshinBtn", &HenshinShow::OnClickShift);
  preview("normalBtn", &HenshinShow::OnClickNomal);
  preview("skillBtn", &HenshinShow::OnClickSkill);
  std::string error;
  // The stage is given no parent node, so OnDestroy has to remove it itself.
  if (Ref<Node> stage = Templates::Instantiate(kStageTemplate, nullptr, &error)) {
    stage_ = stage;
    modelPos_ = Ref<Node>(stage->FindDeep("henshinModelPos"));
    if (Ref<Camera> camera =
            StageViews::DrawInto(HenshinPart<SceneView>(node(), "modelView"), stage.get(), "henshinCamera"))
      modelCam = Ref<Component>(camera.get());
  } else {
    Log::w("transformation stage missing: " + error);
  }
}

// Looks in the global list, then in the host's list, and only then builds an entry. A found entry
// is the list's own object, so a record or angerMax written to it later shows up there too.
Ptr<TempRole> HenshinShow::FindTempRole(int32_t roleId) const {
  for (const auto& e : Global::g_tempRole)
    if (e && e->roleId == roleId) return e;
  if (const auto* host = node().GetComponent<RoleTab>(); host && host->roleList)
    for (const auto& e : *host->roleList)
      if (e && e->roleId == roleId) return e;
  // Opened from a list that lacks the hero: its entry from the player's record.
  auto entry = MakePtr<TempRole>();
  entry->roleId = roleId;
  entry->roleConfig = playConfig;
  if (const Ptr<PlayerRole> mine = UserInstance::instance().MyRole(roleId)) {
    entry->role = mine;
    entry->isHave = 1;
    entry->level = mine->level;
    entry->rebirth = mine->rebirth;
  }
  return entry;
}

// The model viewer's hero wins over playConfig, so a running load notices when the viewer has
// moved to another hero. The result is 0 when neither is set.
int32_t HenshinShow::ShownHeroId() const {
  if (roleModel && roleModel->roleConfig) return roleModel->roleConfig->id;
  return playConfig ? playConfig->id : 0;
}

void HenshinShow::Init(const Ptr<RoleConfig>& roleconfig, bool, bool) {
  Bind();
  if (!roleconfig) return;
  playConfig = roleconfig;
  if (modelPos_ && !modelPos_->children().empty()) {
    DestroyImmediate(modelPos_->children().front().get());
    // Marks the pair as stale, so that the next Preview loads again instead of using a destroyed
    // model.
    loadedModel = -1;
  }
  roleTempDict = XmlSysConfig::FuncMall();
  // Needs playConfig to be set already, because a newly built entry takes its config from there.
  currentTempRole = FindTempRole(roleconfig->id);
  if (roleModel) roleModel->SetModelConfig(roleconfig);
  SetCameraOn(true);
  if (auto* t = HenshinPart<Toggle>(node(), "henshinBtn")) t->Set(true, false);
  if (auto* title = HenshinPart<Sprite>(node(), "henshinTitle"))
    title->SetSprite(roleconfig->isMaster ? "Get behind" : "After the unlock");
  InitHenshinUI();
  // Init runs for each hero shown, but the hub gets one subscription per tab, which OnDestroy
  // takes back.
  if (!subscribed_) {
    subscribed_ = true;
    auto& hub = GlobalManager::eventController();
    hub.PushHideHenshinModelEvent.Add(this, &HenshinShow::HideHenshinModel);
    hub.PushShowHenshinModelEvent.Add(this, &HenshinShow::ShowHenshinModel);
  }
}

void HenshinShow::OnDestroy() {
  if (subscribed_) {
    auto& hub = GlobalManager::eventController();
    hub.PushHideHenshinModelEvent.Remove(this, &HenshinShow::HideHenshinModel);
    hub.PushShowHenshinModelEvent.Remove(this, &HenshinShow::ShowHenshinModel);
  }
  if (stage_) DestroyImmediate(stage_);
  RemoteAddressableManager::ClearHenshinObjectByKey(kManageKey);
}

void HenshinShow::InitHenshinUI() {
  if (!currentTempRole || !playConfig) return;
  if (!currentTempRole->role) {
    // A hero without a player record gets a blank one. Ownership is still judged by isHave, so
    // this does not bring up the button.
    auto pr = MakePtr<PlayerRole>();
    pr->roleId = playConfig->id;
    currentTempRole->role = pr;
  }
  const Ptr<FuncMall>* row = roleTempDict.Find(HenshinRules::kPriceKey);
  // A missing price row counts as 0.
  cost = row && *row ? (*row)->price : 0;
  if (auto* l = HenshinPart<Label>(node(), "henshinNeedGoldenNum")) l->SetText(std::to_string(cost));
  modelName = playConfig->id;
  CheckActived();
  OnClickShift();
}

// The button and the description change together, as the text has one position with the button and
// another alone. Nothing here watches the record, so this has to run again after a change to
// isHave or angerMax.
void HenshinShow::CheckActived() {
  Label* des = HenshinPart<Label>(node(), "lbDes");
  const bool can = currentTempRole && currentTempRole->role &&
                   HenshinRules::CanTransform(currentTempRole->isHave > 0, currentTempRole->role->angerMax);
  if (can) {
    if (des) des->node().SetLocalPosition(HenshinRules::kTextWithButton);
    HenshinVisible(node(), "ActiveButton", true);
    HenshinVisible(node(), "GoldenSp", true);
    if (auto* b = HenshinPart<Button>(node(), "ActiveButton")) b->SetInteractable(true);
  } else {
    HenshinVisible(node(), "ActiveButton", false);
    if (des) des->node().SetLocalPosition(HenshinRules::kTextAlone);
  }
  if (des) des->SetText(HenshinRules::kDescription);
}

void HenshinShow::OnTouchHenshinClick() {
  if (!playConfig) return;
  // The hero is remembered at the press, so that a late reply is not written to the record of
  // another hero shown since.
  const int32_t hero = playConfig->id;
  Ref<HenshinShow> self(this);
  ReqRole req;
  req.ShapeShifting({this,
                     [self, hero](bool ok) {
                       if (self && self->playConfig && self->playConfig->id == hero) self->OnShifted(ok);
                     }},
                    hero);
}

void HenshinShow::OnShifted(bool ok) {
  if (!ok || !currentTempRole || !currentTempRole->role) return;
  // CheckActived decides from this value, so it has to be written first; otherwise the button
  // would be offered again.
  currentTempRole->role->angerMax = HenshinRules::kTransformedAnger;
  HenshinVisible(node(), "GoldenSp", false);
  CheckActived();
  if (auto* b = HenshinPart<Button>(node(), "ActiveButton")) b->SetInteractable(false);
  if (RoleRedPoint* rp = UserInstance::instance().GetRoleRedPoint(currentTempRole->roleId)) rp->UpdateHenshinRedPoint();
  if (RoleShowView* v = RoleShowView::Instance()) v->UpdateRedPointInfo();
}

// All three must hold: the pair belongs to the hero shown now, and neither copy has been destroyed
// since it was loaded.
bool HenshinShow::ModelsReady() const { return loadedModel == ShownHeroId() && frontModelObj && backModelObj; }

void HenshinShow::ClearModels() {
  if (frontModelObj) DestroyImmediate(frontModelObj);
  if (backModelObj) DestroyImmediate(backModelObj);
  frontModelObj = {};
  backModelObj = {};
  loadedModel = -1;
}

// Finds or adds the control and wires it to this tab again on each call. The callbacks hold a Ref
// instead of a bare pointer because the models sit on the stage, outside this tab's node.
// lastPlayDone is static, so resetting it here counts for both models.
ModelAnimationControl& HenshinShow::Control(Node& model, int modelType) {
  ModelAnimationControl& c = model.GetOrAddComponent<ModelAnimationControl>();
  ModelAnimationControl::lastPlayDone = -2;
  Ref<HenshinShow> self(this);
  c.henshinView.isTransformationTab = true;
  c.henshinView.roleConfig = [self] { return self ? self->playConfig : Ptr<RoleConfig>(); };
  c.henshinView.ChangeModelShow = [self](int position, AnimationStatus status) {
    if (self) self->ChangeModelShow(position, status);
  };
  c.henshinView.tabShown = [self] { return self && self->node().activeInHierarchy(); };
  c.modelType = modelType;
  return c;
}

void HenshinShow::DoHenshin() {
  if (!frontModelObj || !backModelObj) return;
  ModelAnimationControl& front = Control(*frontModelObj, 0);
  // The status goes in ahead of SetActive, so anything that runs on activation finds it in place;
  // DoBack and ChangeModelShow keep the same order.
  front.animationStatus = AnimationStatus::HENSHIN_SHIFT1;
  Control(*backModelObj, 1);
  frontModelObj->SetActive(true);
  backModelObj->SetActive(false);
}

// Goes straight to the back model with the given status, without playing the front model's shift
// first.
void HenshinShow::DoBack(AnimationStatus status) {
  if (!frontModelObj || !backModelObj) return;
  frontModelObj->SetActive(false);
  backModelObj->SetLocalPosition({0, 0, 0});
  ModelAnimationControl& back = Control(*backModelObj, 1);
  back.animationStatus = status;
  backModelObj->SetActive(true);
}

// Starts at once when the pair is ready; otherwise it clears what is there and passes the same
// choice to the loading routine. The lambda can use a bare this because LoadModelAsync calls it
// only after testing that the tab still exists.
void HenshinShow::Preview(AnimationStatus status) {
  if (!ModelsReady()) {
    ClearModels();
    StartRoutine(LoadModelAsync(Ref<HenshinShow>(this), [this, status] {
      if (status == AnimationStatus::HENSHIN_SHIFT1)
        DoHenshin();
      else
        DoBack(status);
    }));
    return;
  }
  if (status == AnimationStatus::HENSHIN_SHIFT1)
    DoHenshin();
  else
    DoBack(status);
}

void HenshinShow::OnClickShift() { Preview(AnimationStatus::HENSHIN_SHIFT1); }
void HenshinShow::OnClickNomal() { Preview(AnimationStatus::NORMAOL); }
void HenshinShow::OnClickSkill() { Preview(AnimationStatus::SKILL); }

// Index 1 brings up the back model; other values return to the front one.
void HenshinShow::ChangeModelShow(int index, AnimationStatus aniStatus) {
  if (!frontModelObj || !backModelObj) return;
  if (index == 1) {
    frontModelObj->SetActive(false);
    // A back model already on show keeps its status, so a repeated call does not disturb what it
    // is playing.
    if (backModelObj->activeSelf()) return;
    Control(*backModelObj, 1).animationStatus = aniStatus;
    backModelObj->SetActive(true);
    return;
  }
  backModelObj->SetActive(false);
  Control(*frontModelObj, 0).animationStatus = aniStatus;
  frontModelObj->SetActive(true);
}

void HenshinShow::SetCameraOn(bool on) {
  // The camera lives on the stage, so hiding the tab's view alone would leave it enabled.
  if (modelCam) modelCam->SetEnabled(on);
  HenshinVisible(node(), "modelView", on);
}

void HenshinShow::HideHenshinModel() { SetCameraOn(false); }

void HenshinShow::ShowHenshinModel() {
  SetCameraOn(true);
  // Starts over with the shift instead of resuming the preview that was hidden.
  OnClickShift();
}

// Loads the front model, then the back one, then gives both their animators, one wait at a time.
// The routine stops when it finds the tab gone, another hero shown or a model missing; loadedModel
// then stays unset and the next Preview loads afresh.
Routine HenshinShow::LoadModelAsync(Ref<HenshinShow> self, std::function<void()> after) {
  co_await EndOfFrame();
  if (!self) co_return;
  const int32_t id = self->ShownHeroId();
  // With modelName 12 the two models are named M12 and M12R.
  const std::string base = "M" + std::to_string(self->modelName);
  auto still = [self, id] { return self && self->ShownHeroId() == id; };
  auto place = [self](const Ptr<LoadedAsset>& model, const std::string& name) {
    Ref<Node> copy = GameTool::Spawn(model, self->modelPos_.get());
    if (copy) {
      copy->name = name;
      // Each copy stays hidden until the preview decides which of the two to show.
      copy->SetActive(false);
      copy->SetLocalPosition({0, 0, 0});
    }
    return copy;
  };
  Ptr<LoadedAsset> front, back;
  co_await GameTool::LoadHenshinCharaterAsyncByPathNoCache(id, base, GameTool::KeepIn(front), kManageKey,
                                                           FashionModels::kFallbackModel);
  if (!still() || !front || !self->modelPos_) co_return;
  self->frontModelObj = place(front, base);
  if (!self->frontModelObj) co_return;
  co_await GameTool::LoadHenshinCharaterAsyncByPathNoCache(id, base + "R", GameTool::KeepIn(back), kManageKey,
                                                           FashionModels::kFallbackModel);
  if (!still() || !back) co_return;
  self->backModelObj = place(back, base + "R");
  if (!self->backModelObj) co_return;
  if (self->roleModel) {
    co_await self->roleModel->CopyAnimator(self->frontModelObj, id, nullptr);
    if (!still() || !self->roleModel) co_return;
    co_await self->roleModel->CopyAnimator(self->backModelObj, id, nullptr);
    if (!still()) co_return;
  }
  // Set only after the steps above have succeeded, so ModelsReady turns down a pair that is still
  // loading.
  self->loadedModel = id;
  if (after) after();
  co_await EndOfFrame();
  if (self && self->frontModelObj) self->frontModelObj->SetActive(true);
}
