#include "hall/MainGameTeam.h"

#include "core/DataHelper.h"
#include "core/Log.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Physics.h"
#include "engine/scene/Clock.h"
#include "hall/MainGame.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "heroes/rules/FashionModels.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "resources/AssetLoading.h"
#include "resources/CacheStrategy.h"
#include "resources/LoadingManager.h"
#include "ui/UIManager.h"

namespace {
Ref<UIMainGameTeam>& LiveTeam() {
  static Ref<UIMainGameTeam> team;
  return team;
}
const char* const kIdleClips[] = {"Idle", "f_Idle"};
constexpr const char* kTinyIdleClip = "f_TinyIdle";
constexpr float kTinyIdleRepeatSeconds = 10;
constexpr int kTinyIdleFirstMin = 1, kTinyIdleFirstMax = 20;
// The idle heroes pose thirty times a second, neighbours on alternate frames: a kept frame draws again only the
// heroes whose pose changed, and an idle's slow sway shows no step at that rate.
constexpr float kStagePoseInterval = 1.f / 30;

// Between its idle loops a hero on the stage now and then plays its short idle variation, from a random first
// moment so that the line-up does not move as one.
class StageTinyIdle : public Component {
 public:
  Ref<Animator> animator;

 protected:
  void Start() override {
    InvokeRepeating({this, &StageTinyIdle::Play}, float(Random::Range(kTinyIdleFirstMin, kTinyIdleFirstMax)),
                    kTinyIdleRepeatSeconds);
  }

 private:
  void Play() {
    if (animator && node().activeInHierarchy()) animator->CrossFade(kTinyIdleClip, 0);
  }
};

// Plays the stage idle and makes it where a finished one-shot returns; the model's own clip set is shared with the
// battle's copies, so the stage takes a copy of its own.
void PlayStageIdle(Node& model, int32_t index) {
  auto* anim = model.GetComponent<Animator>();
  if (!anim || !anim->hasClips()) return;
  for (const char* clip : kIdleClips) {
    if (!anim->clips()->Find(clip)) continue;
    auto clips = MakePtr<ClipSet>(*anim->clips());
    clips->SetIdle(clip);
    anim->SetClips(clips);
    anim->Play(clip, 0.17f * float(index));
    anim->SetPoseInterval(kStagePoseInterval, float(index % 2) * kStagePoseInterval / 2);
    break;
  }
  if (anim->clips()->Find(kTinyIdleClip)) model.AddComponent<StageTinyIdle>().animator = Ref<Animator>(anim);
}
}  // namespace

UIMainGameTeam* UIMainGameTeam::Instance() { return LiveTeam().get(); }

void UIMainGameTeam::ReadAttributes(const Attributes& attrs) { sky = attrs.Get("sky", sky); }

void UIMainGameTeam::Awake() {
  LiveTeam() = Ref<UIMainGameTeam>(this);
  for (int32_t i = 0; i < kPositions; ++i)
    if (Node* p = node().FindDeep("pos" + std::to_string(i))) teamPosList.push_back(Ref<Node>(p));
  if (Node* cam = node().FindDeep("teamCamera")) teamCarmera = Ref<Camera>(cam->GetComponent<Camera>());
  if (Node* bg = node().FindDeep("backBg")) backBg = Ref<Node>(bg);
  if (Node* fx = node().FindDeep("highEffectGo")) highEffectGo = Ref<Node>(fx);
  LoadingManager::ReloadCache();
  ReloadScale();
  constexpr float kDesignW = 960, kDesignH = 540;
  if (teamCarmera) GameTool::SetCarmera(teamCarmera.get(), 1, kDesignW, kDesignH);
  if (highEffectGo && CacheStrategies::cacheStrategry().HasHighEffect()) highEffectGo->SetActive(true);
  StartRoutine(LoadStage(Ref<UIMainGameTeam>(this)));
}

void UIMainGameTeam::OnDestroy() {
  if (LiveTeam().get() == this) LiveTeam() = {};
}

void UIMainGameTeam::ReloadScale() {
  Vec3 scale = GameTool::ShowMainBgScale();
  if (backBg && scale.x > 0 && scale.y > 0) backBg->SetLocalScale(scale);
}

// The stage's props: the round stage on the node named "stage", a tree on each node named "tree" and a number.
Routine UIMainGameTeam::LoadStage(Ref<UIMainGameTeam> self) {
  Node* ground = self->node().FindDeep("stage");
  std::vector<std::pair<std::string, Ref<Node>>> props = {{kStageModel, Ref<Node>(ground)}};
  for (int32_t i = 0; i < kTrees; ++i)
    if (Node* spot = self->node().FindDeep("tree" + std::to_string(i))) props.push_back({kTreeModel, Ref<Node>(spot)});
  for (const auto& [key, spot] : props) {
    GameTool::Loaded prop;
    co_await GameTool::LoadAddressableModelNotCachingAsync(key, [&prop](GameTool::Loaded a) { prop = a; });
    if (!self) co_return;
    if (spot && !GameTool::Spawn(prop, spot.get())) Log::w("hall stage prop missing: " + key);
  }
}

void UIMainGameTeam::SetTeamPosState(int32_t index, bool shown) {
  if (index >= 0 && index < static_cast<int32_t>(teamPosList.size()) && teamPosList[size_t(index)])
    teamPosList[size_t(index)]->SetActive(shown);
}

void UIMainGameTeam::InitTeamData() { StartRoutine(InitTeamRoleData(Ref<UIMainGameTeam>(this))); }

bool UIMainGameTeam::CheckNotOverdue() const { return charatorSnap == DataHelper::ShowCurrentPDRSnap(); }

Routine UIMainGameTeam::InitTeamRoleData(Ref<UIMainGameTeam> self) {
  for (int32_t i = 0; i < kPositions; ++i) self->SetTeamPosState(i, false);
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  std::vector<int32_t> ids;
  if (extra && extra->playerDefaultRole) ids = extra->playerDefaultRole->rIds;
  co_await EndOfFrame();
  if (!self) co_return;
  for (size_t i = 0; i < ids.size() && i < self->teamPosList.size(); ++i) {
    if (ids[i] == 0) continue;
    self->SetTeamPosState(static_cast<int32_t>(i), true);
    ++self->startLoad;
    self->StartRoutine(LoadDefautRole(self, static_cast<int32_t>(i), ids[i]));
  }
  while (self && self->loadDone < self->startLoad) co_await EndOfFrame();
  if (self) self->charatorSnap = DataHelper::ShowCurrentPDRSnap();
}

// The hero in its worn garment; without that model its plain one (or the stand-in doll). A model that cannot be
// loaded at all leaves its position empty; the load still counts as done.
Routine UIMainGameTeam::LoadDefautRole(Ref<UIMainGameTeam> self, int32_t index, int32_t roleId) {
  Ref<Node> pos = self->teamPosList.at(size_t(index));
  std::vector<Ref<Node>> old;
  for (const auto& child : pos->children())
    if (child->name.starts_with("M")) old.push_back(Ref<Node>(child.get()));
  for (const Ref<Node>& o : old) DestroyImmediate(o);
  GameTool::Loaded model;
  auto take = GameTool::KeepIn(model);
  co_await FashionModels::GetFashionModel(roleId, take);
  if (!self) co_return;
  if (!model) co_await FashionModels::LoadModelOrFallback(FashionModels::ModelName(roleId, 0), take);
  if (!self) co_return;
  if (pos) {
    if (Ref<Node> copy = GameTool::Spawn(model, pos.get())) {
      pos->name = std::to_string(roleId);
      copy->name = "M" + std::to_string(roleId);
      copy->SetLocalPosition({0, 0, 0});
      copy->SetLocalScale({1, 1, 1});
      copy->SetLocalEulerAngles({0, 0, 0});
      PlayStageIdle(*copy, index);
    } else {
      Log::w("hall model missing for role " + std::to_string(roleId));
    }
  }
  self->LoadBack();
}

// The stage camera shows under the hall and under the two windows that keep the stage in view.
void UIMainGameTeam::Update() {
  if (!teamCarmera) return;
  Ptr<BaseController> top = UIManager::getCurrUIController();
  bool shown = !top || dynamic_cast<UIMainGameView*>(top->GetView()) || top->name == "ArmyInformationController" ||
               top->name == "ChargeAndVIPController";
  if (teamCarmera->enabled() != shown) teamCarmera->SetEnabled(shown);
}

int32_t UIMainGameTeam::RoleAt(Vec2 screenPixel) const {
  constexpr float kReach = 9999;
  if (!teamCarmera) return 0;
  RaycastHit hit;
  if (!teamCarmera->Pick(screenPixel, hit, kReach, kAllLayers, kFitmentTag) || !hit.collider) return 0;
  auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
  if (!c) return 0;
  // The collider hangs on its position or just below it; the position's name is the role id.
  for (const Ref<Node>& pos : teamPosList) {
    if (!pos || (pos.get() != &c->node() && pos.get() != c->node().parent())) continue;
    return Text::ParseInt(pos->name).value_or(0);
  }
  return 0;
}

void UIMainGameTeam::GotoRoleController(int32_t id) { StartWorldRoutine(OpenRoleLater(id)); }

Routine UIMainGameTeam::OpenRoleLater(int32_t id) {
  co_await EndOfFrame();
  UIMainGameView* hall = UIMainGameView::Instance();
  Ptr<UserData> user = UserInstance::UserData();
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  bool earlyGuide = user && user->level <= kGuideLevelLimit && guide.BigStep() >= 0 && guide.BigStep() <= 9;
  if (earlyGuide || !hall || !hall->CanClickRoleToRoleShow || id <= 0) co_return;
  GotoHelper(hall).Go(GotoHelper::kRole, id);
}
