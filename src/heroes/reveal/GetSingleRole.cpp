/*
 * Plays the reveal of something just obtained: a hero, a garment, a piece of furniture, a pet or a
 * grown tree. InitView builds the stage, hides all panels and starts one routine chosen by the
 * controller's type; that routine shows its panel, loads a model and places it on the stage. The
 * routines can outlive the view, so they hold a Ref and test it after waiting. isShowOver is the
 * shared flag that lets a tap close the reveal and keeps the guide from being asked twice.
 * ShowRole starts a separate chain, driven by animator events, that switches between two forms of
 * a hero.
 */
#include "heroes/reveal/GetSingleRole.h"

#include <algorithm>

#include "api/ReqBattle.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/DataLookups.h"
#include "core/EventController.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "dollhouse/rules/HouseItems.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/SceneView.h"
#include "heroes/rules/FashionModels.h"
#include "heroes/rules/RoleNameRebirthColor.h"
#include "items/rules/PetRoleData.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"
#include "resources/RoleLoading.h"
#include "ui/MessageController.h"
#include "ui/MsgToast.h"
#include "ui/RemoteTexture.h"
#include "ui/StageViews.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

// Held as a Ref inside a function, so it is created on first use. InitView fills it and OnDestroy
// empties it, after which Instance returns null.
Ref<GetSingleRoleView>& LiveReveal() {
  static Ref<GetSingleRoleView> v;
  return v;
}

constexpr const char* kStage = "UIPrefab/GetSingleRole/RevealStage";
constexpr const char* kGetSound = "uiCommon/Get";
constexpr const char* kBackground = "bundle/BigBackground/TenBg";
constexpr const char* kTreeTitle = "bundle/BigBackground/treeupgrade";
constexpr int32_t kSixSlots = 6;
constexpr int32_t kLineUpPetId = 5;
// Degrees: the model starts a quarter turn round and then needs 6 seconds for a full circle.
constexpr float kTurnStart = 90, kTurnPerSecond = 60;
constexpr int kCyclesPerShift = 3;
constexpr float kShiftBackSeconds = 2;
constexpr const char* kIdleClips[] = {"Idle", "f_Idle"};
constexpr const char* kManageKey = "GetSingleRoleView";
constexpr const char* kDefaultModel = "M2";
constexpr const char* kOverEvent = "OnOver";
// Titles stand this share of a taller screen's extra height nearer its top.
constexpr float kTitleGravity = 4;

// The world centre of every mesh of the model; its own position when it has none.
Vec3 MeshCentre(Node& model) {
  Bounds b;
  for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>(true)) b.Add(r->WorldBounds());
  return b.Empty() ? model.position() : b.Center();
}

// Tries the clip names in order and stops at the first that plays. A model without an animator, or
// with neither clip, is left as it is.
void PlayIdle(Node& model) {
  if (auto* a = model.GetComponent<Animator>())
    for (const char* clip : kIdleClips)
      if (a->Play(clip)) return;
}

}  // namespace

// ---- rules ------------------------------------------------------------------------------------------------------

int32_t RevealRules::RoleOfCard(int32_t cardId) { return (cardId - kCardBase) / 10; }

// All three conditions must hold. A line-up without an empty slot gives no offer, and neither does
// an empty list, since any_of over nothing is false.
bool RevealRules::OffersLineUp(int32_t playerLevel, const std::vector<int32_t>& rIds, bool isNewRole) {
  return playerLevel > kOfferLevel && isNewRole &&
         std::any_of(rIds.begin(), rIds.end(), [](int32_t v) { return v < 1; });
}

// Works on its own copy, so the caller's line-up stays untouched until the server agrees. {3, 0,
// 0} with hero 7 becomes {3, 7, 0}; a full line-up comes back unchanged. It does not look for a
// hero that already stands there; ToSend handles that.
std::vector<int32_t> RevealRules::WithHero(std::vector<int32_t> rIds, int32_t roleId) {
  for (int32_t& v : rIds)
    if (v < 1) {
      v = roleId;
      break;
    }
  return rIds;
}

// Empty slots keep their places: only a hero that stands twice loses its later place, which becomes empty.
std::vector<int32_t> RevealRules::ToSend(const std::vector<int32_t>& rIds) {
  std::vector<int32_t> out;
  std::vector<int32_t> seen;
  for (int32_t v : rIds) {
    // Only real ids are compared, since several empty slots are normal. {7, 7, 5} becomes {7, 0,
    // 5} and is then filled up to {7, 0, 5, 0, 0, 0}.
    if (v >= 1 && std::find(seen.begin(), seen.end(), v) != seen.end()) {
      out.push_back(0);
      continue;
    }
    if (v >= 1) seen.push_back(v);
    // Anything below 1 counts as empty and is sent as 0, so negative placeholders do not reach the
    // server.
    out.push_back(v < 1 ? 0 : v);
  }
  while (out.size() < static_cast<size_t>(kSixSlots)) out.push_back(0);
  // Shorter lists have been filled to six entries by now; a longer one keeps its length.
  return out;
}

float RevealRules::TreeScale(int32_t modelId) {
  static const float kScales[] = {6.2f, 6.2f, 5.2f, 5, 4};
  // Ids count from 1, so model 3 reads index 2 and gives 5.2. An id outside 1 to 5 gives 0, which
  // makes the tree invisible.
  return modelId >= 1 && modelId <= 5 ? kScales[modelId - 1] : 0;
}

Vec3 RevealRules::ParseVec3(const std::string& text) {
  std::vector<std::string> parts = Text::Split(text, ',');
  // Anything but exactly three parts gives a default vector. A single part that is not a number
  // only turns into 0: "1, x, 3" reads as (1, 0, 3).
  if (parts.size() != 3) return {};
  Vec3 v;
  float* f[] = {&v.x, &v.y, &v.z};
  for (size_t i = 0; i < 3; ++i) *f[i] = Text::ParseFloat(Text::Trim(parts[i])).value_or(0);
  return v;
}

// ---- view -------------------------------------------------------------------------------------------------------

GetSingleRoleView* GetSingleRoleView::Instance() { return LiveReveal().get(); }

void GetSingleRoleView::InitView() {
  // DoMaskCallBack measures its late-close time from here.
  initViewTime = Time::time();
  // Lets the answer to a saved line-up find the view through Instance, without holding on to a
  // view that may have closed meanwhile.
  LiveReveal() = Ref<GetSingleRoleView>(this);
  if (texture_bg) texture_bg->GetOrAddComponent<RemoteTexture>().mainTextureLater(kBackground);
  if (tapArea) tapArea->OnClick({this, &GetSingleRoleView::DoMaskCallBack});
  if (infoPanel)
    if (Node* close = infoPanel->FindDeep("infoClose"))
      if (auto* b = close->GetComponent<Button>()) b->OnClick({this, &GetSingleRoleView::ClickBack});
  std::string error;
  // Created without a parent, so it is not part of the view's own tree and OnDestroy has to
  // destroy it.
  if (Ref<Node> stage = Templates::Instantiate(kStage, nullptr, &error)) {
    stage_ = stage;
    rolePos_ = Ref<Node>(stage->FindDeep("rolePos"));
    fitmentPos_ = Ref<Node>(stage->FindDeep("fitmentPos"));
    petHull_ = Ref<Node>(stage->FindDeep("hull"));
    treePos_ = Ref<Node>(stage->FindDeep("treeTransfomPos"));
    StageViews::DrawInto(sceneView ? sceneView->GetComponent<SceneView>() : nullptr, stage.get(), "showCamera");
  } else {
    // A missing stage is only logged. The position Refs stay empty, so the routines still show
    // their panels and PlaceModel gives back nothing.
    Log::w("reveal stage missing: " + error);
  }
  // Everything starts hidden, so the chosen routine has to switch on only its own root.
  for (Node* root : {roleGo.get(), fitmentGo.get(), petGo.get(), Tree.get(), infoPanel.get()})
    if (root) root->SetActive(false);
  GetSingleRoleConroller* c = GetController();
  // Without a controller the reveal falls back to a hero.
  const GetSingleType type = c ? c->type : GetSingleType::ROLE;
  Ref<GetSingleRoleView> self(this);
  switch (type) {
    case GetSingleType::FITMENT:
      StartRoutine(FurnitureReveal(self));
      break;
    case GetSingleType::PET:
      StartRoutine(PetReveal(self));
      break;
    case GetSingleType::Tree:
      StartRoutine(TreeReveal(self));
      break;
    default:
      // GOTROLE has no case of its own and arrives here as well. The second argument is true when
      // the controller carries a garment configuration.
      StartRoutine(HeroReveal(self, c && c->roleConf));
      break;
  }
}

void GetSingleRoleView::OnDestroy() {
  if (stage_) Destroy(stage_);
  // Releases what TransformReveal loaded under the same key.
  RemoteAddressableManager::ClearHenshinObjectByKey(kManageKey);
  // A newer reveal may already have registered itself, and clearing without this test would make
  // Instance lose it.
  if (LiveReveal().get() == this) LiveReveal() = {};
}

float GetSingleRoleView::TitleSeconds(Node* container) const {
  auto* t = container ? container->GetComponent<TweenScale>() : nullptr;
  // The delay counts too: 0.2 of delay and 0.3 of scaling make a wait of 0.5 seconds. Without a
  // tween there is no wait.
  return t ? t->delay + t->duration : 0;
}

void GetSingleRoleView::SetName() {
  if (roleContainer) GameTool::GravityTop(roleContainer->FindDeep("Titel"), kTitleGravity);
  GetSingleRoleConroller* c = GetController();
  if (!c) return;
  // The integer division in RoleOfCard drops the last digit: a card 1234 above kCardBase gives
  // role 123. HeroReveal relies on rc being set here and ends early when it stays null.
  rc = XmlSysConfig::GetRoleConfig(RevealRules::RoleOfCard(c->RoleId));
  if (!rc) return;
  startIco->SetSprite("element_" + std::to_string(rc->element));
  classIco->SetSprite("class_" + std::to_string(rc->roleClass));
  // Joins two choices into one sprite name: isMaster with sex 1 gives "human_male", neither gives
  // "fairy_female".
  pevraIco->SetSprite(std::string(rc->isMaster ? "human" : "fairy") + (rc->sex == 1 ? "_male" : "_female"));
  roleName->SetText(rc->name);
  // Dividing and multiplying by 10 sets the last digit to zero, so 12345 looks up item 12340.
  if (const auto item = Global::GetItemBaseById(c->RoleId / 10 * 10)) {
    const auto& colours = RoleNameRebirthColor::QualityColor();
    // Quality counts from 1 and the colour list from 0. A quality outside the list leaves the
    // label's colour alone.
    if (item->quality >= 1 && item->quality <= static_cast<int>(colours.size()))
      roleName->SetColor(colours[size_t(item->quality - 1)]);
  }
  if (c->roleConf) {
    sprite_title->node().SetActive(true);
    sprite_title->SetSprite("new fashion");
    sprite_title->MakePixelPerfect();
  }
}

// Gives back an empty Ref when the model, the parent or the copy is missing, so callers test the
// result before using it. Turn and scale are reset to neutral, so any special pose has to be set
// on the parent.
Ref<Node> GetSingleRoleView::PlaceModel(const Ptr<LoadedAsset>& model, Node* parent) {
  if (!model || !parent) {
    Log::w("模型为 null");
    return {};
  }
  Ref<Node> copy = GameTool::Spawn(model, parent);
  if (!copy) {
    Log::w("模型为 null");
    return {};
  }
  copy->SetLocalEulerAngles({0, 0, 0});
  copy->SetLocalScale({1, 1, 1});
  // Stands the copy off along z first, so that the move below has a distance to slide back to the
  // parent's origin.
  copy->SetLocalPosition({0, 0, kSlideFrom});
  PlayIdle(*copy);
  Tweens::LocalMoveTo(*copy, {0, 0, 0}, kSlideSeconds);
  return copy;
}

// The title scales in with a sound; then the hero's model slides in, its voice plays, and a new hero may be offered
// an empty place in the line-up.
Routine GetSingleRoleView::HeroReveal(Ref<GetSingleRoleView> self, bool garment) {
  GetSingleRoleConroller* c = self->GetController();
  const bool gotRole = c && c->type == GetSingleType::GOTROLE;
  self->roleGo->SetActive(true);
  const float wait = self->TitleSeconds(self->roleContainer.get());
  GameTool::PlaySoundEffect(kGetSound);
  self->roleTitle->SetSprite(gotRole ? "huan cheng mingpian" : "congratulation word");
  self->roleTitle->MakePixelPerfect();
  // A shared flag, read again further down when deciding whether to offer a place in the line-up.
  EventController::isNewRole = !gotRole;
  self->SetName();
  co_await Seconds(wait);
  if (!self) co_return;
  // Each way out from here must reach Close(0), including the one where the view has gone, or the
  // loading screen would stay up.
  UILoading::Show(0);
  auto* scale = self->roleContainer->GetComponent<TweenScale>();
  if (!self->rc) {
    UILoading::Close(0);
    if (scale) scale->PlayForward();
    co_return;
  }
  const int32_t roleId = self->rc->id;
  std::string name = "M" + std::to_string(roleId);
  if (garment && c && c->roleConf) {
    self->sprite_title->SetSize({275, 37});
    // Replaces the plain "M" plus role id, so the hero appears wearing the garment just obtained.
    name = FashionModels::GetGarmentModleName(*c->roleConf);
  }
  Ptr<LoadedAsset> model;
  // The result lands in the local variable. If it stays null, PlaceModel logs it and the voice and
  // title still play.
  co_await FashionModels::LoadModelOrFallback(name, GameTool::KeepIn(model));
  if (!self) {
    UILoading::Close(0);
    co_return;
  }
  self->roleModel = self->PlaceModel(model, self->rolePos_.get());
  UILoading::Close(0);
  if (scale) scale->PlayForward();
  GameTool::PlayVoiceSound(roleId, 1, 2);
  co_await Seconds(garment ? kAfterGarmentVoice : kAfterVoice);
  if (!self) co_return;
  if (garment) {
    // A garment ends here: taps are accepted from now on, and neither the guide nor the line-up
    // question follows.
    self->isShowOver = true;
    co_return;
  }
  // The flag must be read before the next line sets it. If the reveal already counts as over, the
  // guide is not asked.
  const bool guided = !self->isShowOver && self->GuideHook();
  self->isShowOver = true;
  // A reveal the guide leads on from asks nothing: its overlay would stand over the question, and the guide's own
  // rows place the new hero. The guide's box, which names who came, takes the title's place above the hero.
  if (guided) {
    self->roleContainer->SetActive(false);
    co_return;
  }
  const auto user = UserInstance::UserData();
  const auto& extra = UserInstance::instance().playerExtra;
  // Without player data the list is empty, and OffersLineUp then answers no.
  std::vector<int32_t> rIds =
      extra && extra->playerDefaultRole ? extra->playerDefaultRole->rIds : std::vector<int32_t>{};
  if (RevealRules::OffersLineUp(user ? user->level : 0, rIds, EventController::isNewRole))
    MessageController::Get().Show("", kOfferText, {self.get(), &GetSingleRoleView::SaveBattleTeamArray}, Callback<>());
}

// The hero takes the first empty slot once the server agrees; a refused save leaves the held line-up as it was.
void GetSingleRoleView::SaveBattleTeamArray() {
  const auto& extra = UserInstance::instance().playerExtra;
  if (!rc || !extra || !extra->playerDefaultRole) return;
  // The callback keeps this Ptr, so the record can be updated even if the view closes before the
  // answer comes.
  const Ptr<PlayerDefaultRole> held = extra->playerDefaultRole;
  const std::vector<int32_t> wanted = RevealRules::WithHero(held->rIds, rc->id);
  // The same list goes to the server and, on success, into the held record, so both agree on
  // removed duplicates and added zeros.
  const std::vector<int32_t> sent = RevealRules::ToSend(wanted);
  ReqBattle().SaveBattleArray(
      [held, sent](bool ok) {
        if (ok) held->rIds = sent;
        // The player may have closed the reveal meanwhile. The branch without a view repeats the
        // messages and the hall update of SaveFuncBack, so change the two together.
        if (GetSingleRoleView* v = GetSingleRoleView::Instance()) {
          v->SaveFuncBack(ok);
        } else {
          MsgToastController::Show(ok ? "阵容部署保存成功!" : "阵容部署保存失败!");
          if (ok && hallTeamData) hallTeamData();
        }
      },
      sent, held->gIds);
  // Runs as soon as the save call returns and does not look at its result; hallTeamData is the one
  // that waits for success.
  if (reloadHallTeam) reloadHallTeam();
}

void GetSingleRoleView::SaveFuncBack(bool isSave) {
  if (!isSave) {
    MsgToastController::Show("阵容部署保存失败!");
    return;
  }
  MsgToastController::Show("阵容部署保存成功!");
  if (hallTeamData) hallTeamData();
}

// False when no guide is attached; otherwise the guide's own answer, which HeroReveal uses to hide
// the title and skip its question.
bool GetSingleRoleView::GuideHook() { return openGuide && openGuide(this); }

// The transformation reveal: both forms, the normal one playing its first shift into the transformed one.
void GetSingleRoleView::ShowRole() { StartRoutine(TransformReveal(Ref<GetSingleRoleView>(this))); }

Routine GetSingleRoleView::TransformReveal(Ref<GetSingleRoleView> self) {
  GetSingleRoleConroller* c = self->GetController();
  self->roleGo->SetActive(true);
  self->rc = c ? XmlSysConfig::GetRoleConfig(RevealRules::RoleOfCard(c->RoleId)) : nullptr;
  auto* scale = self->roleContainer->GetComponent<TweenScale>();
  if (!self->rc) {
    UILoading::Close(0);
    if (scale) scale->PlayForward();
    co_return;
  }
  const int32_t roleId = self->rc->id;
  std::string first =
      c && c->roleConf ? FashionModels::GetGarmentModleName(*c->roleConf) : "M" + std::to_string(roleId);
  Ptr<LoadedAsset> a, b;
  // Both loads use only locals and constants, so it is enough to test the view once after them,
  // before the models are placed.
  co_await GameTool::LoadHenshinCharaterAsyncByPathNoCache(roleId, first, GameTool::KeepIn(a), kManageKey,
                                                           kDefaultModel);
  co_await GameTool::LoadHenshinCharaterAsyncByPathNoCache(roleId, FashionModels::TransformedModelName(roleId),
                                                           GameTool::KeepIn(b), kManageKey, kDefaultModel);
  co_await NextFrame();
  if (!self) co_return;
  self->roleModel = self->PlaceModel(a, self->rolePos_.get());
  self->roleModel2 = self->PlaceModel(b, self->rolePos_.get());
  UILoading::Close(0);
  if (scale) scale->PlayForward();
  // Both forms stand on the same spot, so the transformed one stays hidden until
  // PlayShift2Animation swaps them.
  if (self->roleModel2) self->roleModel2->SetActive(false);
  if (self->roleModel)
    if (auto* anim = self->roleModel->GetComponent<Animator>()) {
      // Drops this view's earlier handlers first. A second registration of Over would raise num
      // twice per cycle.
      anim->onEvent.RemoveOwner(self.get());
      anim->onEvent.Add({self.get(), &GetSingleRoleView::Over});
    }
  GameTool::PlayVoiceSound(roleId, 1, 2);
  co_await Seconds(0.5f);
  if (!self) co_return;
  self->PlayShift1Animation();
}

// Every third finished cycle of the normal form plays the transformation again.
void GetSingleRoleView::Over(const std::string& event) {
  // The counter moves only for the end event: the first two return here and the third resets it
  // and plays the shift. Over stays registered during f_Shift01, so the end of that clip counts as
  // a cycle too.
  if (event != kOverEvent || ++num < kCyclesPerShift) return;
  num = 0;
  PlayShift1Animation();
}

void GetSingleRoleView::PlayShift1Animation() {
  if (!rc || !roleModel) return;
  const int32_t id = rc->id;
  Ref<GetSingleRoleView> self(this);
  // The effect loads alongside the animation, which does not wait for it. View and model are
  // therefore tested again when it arrives.
  StartRoutine(GameTool::CheckLoadSkillAndLoad("Effects/role/" + std::to_string(id) + "/shift/",
                                               "shift_" + std::to_string(id), [self](Ptr<LoadedAsset> fx) {
                                                 if (!self || !fx || !self->roleModel) return;
                                                 // Placed beside the model, not under it, so hiding
                                                 // the normal form does not hide the effect.
                                                 if (Ref<Node> copy = GameTool::Spawn(fx, self->roleModel->parent()))
                                                   copy->SetLocalEulerAngles({0, 0, 0});
                                               }));
  auto* first = roleModel->GetComponent<Animator>();
  if (!first) return;
  first->Play("f_Shift01");
  // Hears the end of the shift just started; PlayShift2Animation removes itself again.
  first->onEvent.Add({this, &GetSingleRoleView::PlayShift2Animation});
}

// The normal form's shift has ended: the transformed form takes its place and plays its own.
void GetSingleRoleView::PlayShift2Animation(const std::string& event) {
  if (event != kOverEvent || !roleModel) return;
  // Taken off before the swap, or each later cycle of the normal form would switch to the
  // transformed one.
  if (auto* first = roleModel->GetComponent<Animator>())
    first->onEvent.Remove({this, &GetSingleRoleView::PlayShift2Animation});
  // Without a transformed form the normal one stays visible and the chain ends here.
  if (!roleModel2) return;
  roleModel->SetActive(false);
  roleModel2->SetActive(true);
  if (auto* second = roleModel2->GetComponent<Animator>()) {
    second->Play("f_Shift02");
    second->onEvent.Add({this, &GetSingleRoleView::Shift2Over});
  }
}

void GetSingleRoleView::Shift2Over(const std::string& event) {
  if (event != kOverEvent) return;
  if (roleModel2)
    if (auto* second = roleModel2->GetComponent<Animator>())
      second->onEvent.Remove({this, &GetSingleRoleView::Shift2Over});
  // The way back needs a pause, so it runs as a routine holding a Ref to the view.
  StartRoutine(ShiftBack(Ref<GetSingleRoleView>(this)));
}

Routine GetSingleRoleView::ShiftBack(Ref<GetSingleRoleView> v) {
  co_await Seconds(kShiftBackSeconds);
  if (!v) co_return;
  if (v->roleModel2) v->roleModel2->SetActive(false);
  if (v->roleModel) v->roleModel->SetActive(true);
  // The shift repeats, but the guide is asked only after the first one, because the flag is set
  // right below.
  if (!v->isShowOver) v->GuideHook();
  v->isShowOver = true;
}

Routine GetSingleRoleView::FurnitureReveal(Ref<GetSingleRoleView> self) {
  GetSingleRoleConroller* c = self->GetController();
  self->fitmentGo->SetActive(true);
  const Ptr<HouseItem> item = c ? XmlSysConfig::FindHouseItemById(c->RoleId) : nullptr;
  if (item) {
    self->fitmentName->SetText(item->name);
    self->face->SetText("[c2af71]颜值：[-][ffc000]+" + std::to_string(item->face) + "[-]");
  }
  GameTool::PlaySoundEffect(kGetSound);
  if (auto* t = self->fitmentContainer->GetComponent<TweenScale>()) t->PlayForward();
  co_await Seconds(self->TitleSeconds(self->fitmentContainer.get()));
  if (!self) co_return;
  // Set before the model loads, so a tap can close the reveal during loading. That is why the view
  // is tested again after each wait below.
  self->isShowOver = true;
  self->GuideHook();
  if (!item) co_return;
  // These types are shown as a flat picture through PropItem, and no model is loaded for them.
  if (item->typeDesc == "装潢" || item->typeDesc == "地板" || item->typeDesc == "墙纸") {
    self->fitmentItem->SetActive(true);
    if (auto* prop = self->fitmentItem->GetComponent<PropItem>()) prop->InitTexture(item->id);
    co_return;
  }
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadAddressableModelNotCachingAsync("Doll/Model/" + item->modelId + ".prefab",
                                                         GameTool::KeepIn(model));
  if (!self || !model || !self->fitmentPos_) co_return;
  Ref<Node> copy = GameTool::Spawn(model, self->fitmentPos_.get());
  if (!copy) co_return;
  // Shown only once it wears its own picture.
  copy->SetActive(false);
  co_await Global::SetFurnitureTextureNoCache(copy, item->id);
  if (!self || !copy) co_return;
  copy->SetActive(true);
  co_await NextFrame();
  if (!self || !copy) co_return;
  copy->SetLocalPosition(RevealRules::ParseVec3(item->showPos));
  // The configured zoom is a percentage: 150 gives a scale of 1.5.
  const float zoom = float(item->showZoom) / 100;
  copy->SetLocalScale({zoom, zoom, zoom});
  // Started last, because Turntable measures the model's centre once, in world space, and needs
  // the final place and size.
  self->StartRoutine(Turntable(copy));
}

// The model turns about the world's up axis through the centre of its meshes, so it spins in place wherever its
// own origin lies.
Routine GetSingleRoleView::Turntable(Ref<Node> model) {
  if (!model) co_return;
  // Taken once before turning and kept, so the axis stays fixed. Moving the model afterwards would
  // leave it circling the old point.
  const Vec3 pivot = MeshCentre(*model);
  model->RotateAround(pivot, Vec3::Up(), kTurnStart);
  // Has no end of its own: it stops when the model is destroyed.
  while (model) {
    co_await NextFrame();
    if (!model) co_return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns it 1.2 degrees.
    model->RotateAround(pivot, Vec3::Up(), Time::deltaTime() * kTurnPerSecond);
  }
}

Routine GetSingleRoleView::PetReveal(Ref<GetSingleRoleView> self) {
  GetSingleRoleConroller* c = self->GetController();
  self->_petAward = c ? c->petAward : nullptr;
  // The pet delivered with an award wins over the controller's petId, which is used only when
  // there is none.
  if (self->_petAward && self->_petAward->newgot)
    self->_petDate = MakePtr<PetRoleData>(*self->_petAward->newgot);
  else
    self->_petDate = MakePtr<PetRoleData>(c ? c->petId : 0);
  self->petGo->SetActive(true);
  self->elementIcon->SetSprite("element_" + std::to_string(self->_petDate->element));
  self->nameLabel->SetText(self->_petDate->name);
  self->growthLabel->SetText(std::to_string(self->_petDate->growth));
  GameTool::PlaySoundEffect(kGetSound);
  co_await Seconds(self->TitleSeconds(self->roleContainer.get()));
  if (!self) co_return;
  self->isShowOver = true;
  if (self->petContainer) GameTool::GravityTop(self->petContainer->FindDeep("Titel"), kTitleGravity);
  self->GuideHook();
  // Without the road to the pet line-up the tap closes the reveal as any other.
  if (self->_petDate->id == kLineUpPetId && openPetLineUp) self->MaskBackCallback = [] { openPetLineUp(); };
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadAddressableModelNotCachingAsync(
      GameTool::GetRoleModelPath("M" + std::to_string(self->_petDate->modelId)), GameTool::KeepIn(model));
  if (!self) co_return;
  if (const auto conf = XmlSysConfig::FindPetConfigById(self->_petDate->id); conf && self->petHull_) {
    // The pose goes on the hull, not the model, because PlaceModel resets the model's own turn and
    // scale. Without a configuration the hull keeps what it has.
    self->petHull_->SetLocalEulerAngles(RevealRules::ParseVec3(conf->rotatePos));
    const float zoom = float(conf->fullScreenZoomRate) / 100;
    self->petHull_->SetLocalScale({zoom, zoom, zoom});
  }
  self->petRoleModel = self->PlaceModel(model, self->petHull_.get());
  // Loops over a copy of the child list, so the loop stays valid even if hiding effects changes
  // the children.
  if (self->petRoleModel)
    for (const auto& part : std::vector(self->petRoleModel->children())) GameTool::HideEffects(*part);
  if (auto* t = self->petContainer->GetComponent<TweenScale>()) t->PlayForward();
  // A pet that came with an award compares itself with the one already held.
  if (self->_petAward && self->_petAward->old) self->ShowInfoPanel();
}

// A worse duplicate is exchanged for gold: the money goes into the label that this case shows.
void GetSingleRoleView::ShowInfoPanel() {
  // With no earlier pet there is nothing to compare, so the call closes the reveal instead.
  if (!_petAward || !_petAward->old) {
    ClickBack();
    return;
  }
  infoPanel->SetActive(true);
  if (auto* h1 = headIcon1->GetComponent<PetHeadIcon>()) h1->SetHeadItem(PetRoleData(*_petAward->old));
  if (_petAward->isBetter) {
    headIcon2->SetActive(true);
    if (auto* h2 = headIcon2->GetComponent<PetHeadIcon>(); h2 && _petAward->newgot) {
      PetRoleData fresh(*_petAward->newgot);
      // Marks only this local copy as new; the award's own record is not changed.
      fresh.isNew = true;
      h2->SetHeadItem(fresh);
    }
    price1->node().SetActive(true);
    price1->SetText(std::to_string(_petAward->money));
    desLabel->SetText("恭喜你获得更高级的相同灵宠，低级灵宠将被换取成金币！");
  } else {
    // The new pet is not kept in this case, so its head is hidden and the money goes to price2
    // beside the gold icon, not to price1.
    headIcon2->SetActive(false);
    price1->node().SetActive(false);
    price2->node().SetActive(true);
    glod->SetActive(true);
    price2->SetText(std::to_string(_petAward->money));
    desLabel->SetText("灵宠阵容中已有更高级的相同灵宠，新灵宠将被换取成金币！");
  }
}

Routine GetSingleRoleView::TreeReveal(Ref<GetSingleRoleView> self) {
  if (self->texture_title) self->texture_title->GetOrAddComponent<RemoteTexture>().mainTextureLater(kTreeTitle);
  self->Tree->SetActive(true);
  GameTool::PlaySoundEffect(kGetSound);
  co_await NextFrame();
  if (!self) co_return;
  self->isShowOver = true;
  // Without a source, or without data from it, the panel stays open with its labels untouched and
  // no tree.
  const std::optional<TreeGrowth> g = treeGrowth ? treeGrowth() : std::nullopt;
  if (!g) co_return;
  self->label_oldLv->SetText("等级:" + std::to_string(g->oldLevel));
  self->label_newLv->SetText("等级:" + std::to_string(g->newLevel));
  self->label_oldCoin->SetText("金币:" + std::to_string(g->oldGold));
  self->label_newCoin->SetText("金币:" + std::to_string(g->newGold));
  Ptr<LoadedAsset> model;
  co_await GameTool::LoadAddressableModelNotCachingAsync(
      "Doll/OtherModel/Tree_" + std::to_string(g->modelId) + ".prefab", GameTool::KeepIn(model));
  if (!self || !model || !self->treePos_) co_return;
  // Set beside treePos_, which serves only as the pattern whose tweens are copied below.
  Ref<Node> tree = GameTool::Spawn(model, self->treePos_->parent());
  if (!tree) co_return;
  tree->SetActive(false);
  tree->SetLocalPosition({0, -5, 41});
  // Scaled to nothing while inactive, so the tree never flashes up at full size before it grows.
  // It becomes visible only through the scale tween below.
  tree->SetLocalScale({0, 0, 0});
  tree->SetActive(true);
  // The grown tree takes the place's own scale and turn, the scale ending at its model's size.
  if (auto* from = self->treePos_->GetComponent<TweenScale>()) {
    auto& grow = tree->AddComponent<TweenScale>();
    grow.from = from->from;
    grow.delay = from->delay;
    grow.duration = from->duration;
    grow.ease = from->ease;
    grow.curve = from->curve;
    // Only the end size differs from the pattern: model 4 grows to 5, model 5 to 4.
    const float s = RevealRules::TreeScale(g->modelId);
    grow.to = {s, s, s};
    // Puts the new tween at its start values before it plays forward.
    grow.ResetToBeginning();
    grow.PlayForward();
  }
  if (auto* from = self->treePos_->GetComponent<TweenRotation>()) {
    auto& turn = tree->AddComponent<TweenRotation>();
    turn.from = from->from;
    turn.to = from->to;
    turn.delay = from->delay;
    turn.duration = from->duration;
    turn.ease = from->ease;
    turn.curve = from->curve;
    turn.ResetToBeginning();
    turn.PlayForward();
  }
}

// The strict form of the tap: it does nothing until the reveal is over, however long that takes.
void GetSingleRoleView::MaskCallBack() {
  if (!isShowOver) return;
  if (MaskBackCallback)
    MaskBackCallback();
  else
    ClickBack();
}

void GetSingleRoleView::DoMaskCallBack() {
  // An early tap is ignored, but once kLateCloseSeconds have passed the tap works even if the
  // reveal never reached its end, so a stalled load cannot lock the player in.
  if (!isShowOver && Time::time() - initViewTime <= kLateCloseSeconds) return;
  if (MaskBackCallback)
    MaskBackCallback();
  else
    ClickBack();
}

void GetSingleRoleView::ClickBack() {
  GetSingleRoleConroller* c = GetController();
  // Read before the callback and the closing below, since the last line still needs the type
  // afterwards.
  const GetSingleType type = c ? c->type : GetSingleType::ROLE;
  if (c && c->callBack) {
    // Moved out and cleared before the call, so it runs once even if the callback leads back into
    // ClickBack.
    auto cb = std::move(c->callBack);
    c->callBack = nullptr;
    cb();
  }
  BaseView::ClickBack();
  // Furniture and pets do not lead to the package offer; heroes and trees do.
  if (type != GetSingleType::FITMENT && type != GetSingleType::PET) viewLimitTimePackage();
}

void GetSingleRoleView::viewLimitTimePackage() {
  // Asked after the reveal has closed, so this is the screen beneath it. The draw and compound
  // screens suppress the offer; having no screen at all does not.
  Ptr<BaseController> top = UIManager::getCurrUIController();
  if (top && (top->name == "TenLuckyDrawController" || top->name == "CompoundController")) return;
  if (limitTimePackage) limitTimePackage();
}
