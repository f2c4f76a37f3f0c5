#include "hall/MainGame.h"

#include "activities/rules/QuizRules.h"
#include "api/PushDefault.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqLogin.h"
#include "api/ReqPet.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/DataHelper.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/PersistInstance.h"
#include "core/ReleaseSwitches.h"
#include "core/TimeHelper.h"
#include "core/UserInstance.h"
#include "engine/base/Log.h"
#include "engine/render/3d/Renderer3D.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "hall/MainGameTeam.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/rules/RedPointRules.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "net/NetWorkDictionary.h"
#include "net/RemoteContext.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingManager.h"
#include "ui/StaticModel.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {

Ref<UIMainGameView>& LiveHall() {
  static Ref<UIMainGameView> hall;
  return hall;
}

// The hall's own subscriptions, on the process's push table.
PushDefault& HallPushes() {
  static PushDefault pd(NetWorkDictionary::Get());
  return pd;
}

constexpr const char* kStageTemplate = "MainBg/MainUI";
constexpr const char* kSky = "HallSky";  // below "bundle/BigBackground/"

// The tap on the stage: the hero whose position the ray from the stage camera meets.
class StageTouch : public Component, public PointerReceiver {
 public:
  bool OnPointer(PointerKind kind, const PointerInfo& p) override {
    if (kind != PointerKind::Press) return false;
    UIMainGameTeam* team = UIMainGameTeam::Instance();
    Ptr<BaseController> top = UIManager::getCurrUIController();
    if (!team || !UIManager::instance() || !top || !dynamic_cast<UIMainGameView*>(top->GetView())) return false;
    int32_t id = team->RoleAt(p.pixel);
    if (id > 0) team->GotoRoleController(id);
    return id > 0;
  }
};

// The daily quiz's window as "12:00-13:00", as the game took it at entering; empty while none is known.
std::string QuizWindowText() { return QuizWindow::Text(""); }

}  // namespace

UIMainGameView* UIMainGameView::Instance() { return LiveHall().get(); }

void UIMainGameView::InitView() {
  ReqDailyInviteInfo().GetUserDailyInviteInfo({this, [](Ptr<DailyInviteInfo> info) {
                                                 if (info) dailyShareCounters.Raise(info);
                                               }});
  UserInstance::instance().isLoginInited = true;
  LiveHall() = Ref<UIMainGameView>(this);
  BindButtons();
  StaticModelController::OnTopCovered().Add({this, &UIMainGameView::OnTopCovered});
  OnTopCovered(StaticModelController::TopCovered());
  for (TweenPosition* slide : {TweenFromLeft.get(), TweenFromRight.get()})
    if (slide) slide->SetEnabled(false);
  stageView->node().AddComponent<StageTouch>();
  ShowSky(kSky);
  firstShowStarted_ = true;
  firstShow_ = StartRoutine(Loading(Ref<UIMainGameView>(this)));
}

void UIMainGameView::InitData() {
  if (UIManager* ui = UIManager::instance()) {
    ui->ShowRollNotice();
    ui->ShowUserSpeak();
  }
  laterActive = Time::realtimeSinceStartup();
  CanClickRoleToRoleShow = true;
}

Routine UIMainGameView::Loading(Ref<UIMainGameView> self) {
  co_await self->LoadTeamResources();
  if (!self) co_return;
  self->UpdateInfo();
  Singleton::EnsureCreated().PlayBGM(kMusic, true);
  if (!PlayerGuiderInstance::Session().IsNewFunctionAppend()) NewbieGuideView::Open();
  co_await FinishFirstShow(self, false);
}

Routine UIMainGameView::ResumeFirstShow(Ref<UIMainGameView> self) {
  co_await self->LoadTeamResources();
  if (!self) co_return;
  self->UpdateInfo();
  co_await FinishFirstShow(self, true);
}

Routine UIMainGameView::FinishFirstShow(Ref<UIMainGameView> self, bool resumed) {
  if (!self->loadingEnded_) {
    // A screen opened over the hall stops the hall's routines: the loading screen ends on a host of its own, so
    // that one opened before the bar has filled cannot keep it up for good.
    self->loadingEnded_ = true;
    const bool bar = LoadingManager::instance().HasPanel();
    PersistInstance::Instance().StartRoutine(LoadingManager::instance().FinishLoading(nullptr));
    if (bar) co_await Seconds(0.3f);  // the full bar stays that long
    if (!self) co_return;
  }
  self->ShowOrHideFirstChargeBtn();
  self->ShowOrHideTenYear();
  self->StartRoutine(DelayShowRedPoint(self));
  UserInstance::instance().DoFirstLoginLoad();
  self->answerQuestionLabel->SetText(QuizWindowText());
  self->ShowQuizWindow(self->answerQuestionLabel->node().activeSelf());
  self->showOrHideBtns();
  self->viewActivityTipsInfo();
  self->firstShowDone_ = true;
  // Shown again, the hall's controller asks for the next pop-up itself.
  if (!resumed) self->ShowPopuByOrder();
}

// The button rules of the first show: the returning reward's place in the queue, the season pass, the limited-time
// packages and the recharge button.
void UIMainGameView::showOrHideBtns() {
  constexpr int32_t kReturnActivity = 28;
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  bool returning = extra && (extra->returnBackType == 0 || extra->returnBackType == 1);
  if (!RedPointRules::ActivityOpen(kReturnActivity) || !returning) RemoveShowQueueKey(PopupQueue::kReBackAward, true);
  CheckDisplayPassportAcitvity();
  CheckDisplayLimitAcitvity();
  if (Global::ShowCharge()) chargeBtn->node().SetActive(true);
  ResetTopActivityPosition();
}

// Each activation: the chat subscription, the first-charge rule, the unlocks, the pet button and the refresh loop.
void UIMainGameView::OnEnable() {
  EasyBaseView::OnEnable();
  SubscribeChat(true);
  ShowOrHideFirstChargeBtn();
  CheckLevelUpOpenFunction();
  OfferChargeByLevel();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  petBtn->node().SetActive(extra && !extra->petList.empty());
  AutoUpdateDataCor = StartRoutine(AutoUpdateData(Ref<UIMainGameView>(this)));
  if (firstShowStarted_ && !firstShowDone_ && !firstShow_.IsRunning())
    firstShow_ = StartRoutine(ResumeFirstShow(Ref<UIMainGameView>(this)));
}

void UIMainGameView::OfferChargeByLevel() {
  Ptr<UserData> user = UserInstance::UserData();
  if (!user || user->vipLevel >= 1 || !Global::ShowCharge() || !Navigator::Has(kChargeLevel)) return;
  if (!CanClickRoleToRoleShow || pendingFlights_ > 0 || NewbieGuideView::Instance()) return;
  GotoHelper::OpenAtOnce(kChargeLevel);
}

void UIMainGameView::OnDisable() {
  SubscribeChat(false);
  AutoUpdateDataCor.Stop();
  EasyBaseView::OnDisable();
}

void UIMainGameView::OnDestroy() {
  if (MangerTeam) Destroy(MangerTeam);
  MangerTeam = {};
  SubscribeChat(false);
  if (LiveHall().get() == this) LiveHall() = {};
  EasyBaseView::OnDestroy();
}

// A member function, so that the unsubscription finds the subscription it ends.
void UIMainGameView::SubscribeChat(bool on) { HallPushes().PushTalkMessage({this, &UIMainGameView::ChatCallBack}, on); }

void UIMainGameView::OnTopCovered(bool covered) {
  if (amounts) amounts->SetActive(!covered);
}

void UIMainGameView::ChatCallBack(Ptr<TalkMessage> message) {
  if (message) Global::charMessageList.push_back(message);
}

Routine UIMainGameView::AutoUpdateData(Ref<UIMainGameView> self) {
  while (self) {
    self->UpdateInfo();
    co_await Seconds(kRefreshSeconds);
  }
}

// The player panel, the red points and one step of the energy count-down.
void UIMainGameView::UpdateInfo() {
  Ptr<UserData> user = UserInstance::UserData();
  if (!user) return;
  playerLV->SetText(std::to_string(user->level));
  playerName->SetText(user->name);
  labelDiamond->SetText(std::to_string(user->diamond));
  labelGold->SetText(GameTool::DisplayValueResource(user->gold));
  labelEnergy->SetText(HallRules::EnergyText(user->energy));
  // The badge of the VIP level, named by the level as every VIP badge of the shared atlas is; a level the art has
  // no badge for keeps the last one shown.
  if (std::string badge = "vip_" + std::to_string(user->vipLevel); UiAtlases::Has(badge)) vipLevel->SetSprite(badge);
  fighting->SetText(GameTool::DisplayValueResource(UserInstance::instance().GetTotalFighting()));
  if (user->head != lastHead) SetHeadIcon(user->head);
  std::string title = GameTool::GetFaceTitle(user->sex, user->faceLevel);
  if (title != lastTitle) {
    lastTitle = title;
    ShowPicture(sprite_title.ref(), title);
  }
  constexpr int32_t kCopyEnergy = 5;
  SetRedPoint(&button_copy->node(), user->energy > kCopyEnergy);
  if (isActiveAndEnabled()) {
    UpdateRedPointInfo();
    StepEnergy();
  }
  GameTool::SetTeamLevel(user->level);
}

// The head picture, the face title and the head background come from the remote pictures; the hall's own portrait,
// star and ring stay while a picture is missing.
void UIMainGameView::SetHeadIcon(int32_t head) {
  lastHead = head;
  ShowPicture(headIco.ref(), GameTool::GetBigHeadIconByItemId(head));
}

void UIMainGameView::ShowPicture(Ref<Node> holder, const std::string& path) {
  Node* slot = holder ? holder->Find("picture") : nullptr;
  if (!slot || !GameTool::AddressableResourceExists("Res/" + path + ".png")) return;
  Ref<Node> target(slot);
  GameTool::LoadTextureAddressableNoCache(path, [target, holder](GameTool::Loaded tex) {
    Ptr<Texture> texture = target && tex ? GameTool::PictureTexture(tex, tex->key) : nullptr;
    if (!texture) return;
    if (auto* pic = target->GetComponent<Picture>()) pic->SetTexture(texture);
    target->SetActive(true);
    if (auto* own = holder->GetComponent<Sprite>()) own->SetAlpha(0);
  });
}

void UIMainGameView::StepEnergy() {
  if (!HallRules::EnergyStep(lastTime)) return;
  ReqLogin req;
  req.SetContext(SimpleContext::GetDefault());
  req.EnegryRecover([](bool) {
    Ptr<UserData> user = UserInstance::UserData();
    if (!user || !user->player) return;
    const Player& p = *user->player;
    lastTime = HallRules::EnergyCountdown(p.lastEnergyRecoverTime, p.engeryRecover, p.serverTime);
  });
}

void UIMainGameView::ReloadHeadBackground(int32_t bg) {
  ShowPicture(headBackground.ref(), GameTool::GetPlayerHeadBgBig(bg));
}

void UIMainGameView::TweenIconIn() {
  if (!NextTweenIn) {
    PlaceBars(1);
    return;
  }
  StartRoutine(SlideBars(Ref<UIMainGameView>(this)));
}

// Each bar at share k of the way from its slide's from to its to position.
void UIMainGameView::PlaceBars(float k) {
  for (auto [bar, slide] :
       {std::pair{leftBar.get(), TweenFromLeft.get()}, std::pair{rightBar.get(), TweenFromRight.get()}})
    if (bar && slide) bar->SetLocalPosition(slide->from + (slide->to - slide->from) * k);
}

Routine UIMainGameView::SlideBars(Ref<UIMainGameView> self) {
  float t = Time::deltaTime();
  while (self && t < HallRules::kBarSlideSeconds) {
    self->PlaceBars(HallRules::SlideShare(t));
    co_await NextFrame();
    t += Time::deltaTime();
  }
  if (self) self->PlaceBars(1);
}

Routine UIMainGameView::LoadTeamResources() {
  Ref<UIMainGameView> self(this);
  Ptr<UserData> user = UserInstance::UserData();
  if (user && user->player) ReloadHeadBackground(user->player->headFrame);
  if (MangerTeam && teamObj) {
    if (teamObj->CheckNotOverdue()) co_return;
    DestroyImmediate(MangerTeam);
  }
  MangerTeam = {};
  int32_t bg = user && user->player && user->player->bg > 0 ? user->player->bg : 1;
  std::string error;
  Ref<Node> stage =
      Templates::Instantiate("UIPrefab/" + std::string(kStageTemplate) + std::to_string(bg), nullptr, &error);
  if (!stage && bg != 1) {
    Log::w("no hall stage for background " + std::to_string(bg));
    stage = Templates::Instantiate("UIPrefab/" + std::string(kStageTemplate) + "1", nullptr, &error);
  }
  co_await NextFrame();
  if (!self) {
    if (stage) Destroy(stage);
    co_return;
  }
  if (!stage) {
    EngineLog::Warn("加载对象不存在:" + std::string(kStageTemplate) + " " + error);
    co_return;
  }
  UseStage(stage);
}

void UIMainGameView::UseStage(Ref<Node> stage) {
  if (!stage) return;
  if (MangerTeam && MangerTeam != stage) DestroyImmediate(MangerTeam);
  MangerTeam = stage;
  teamObj = Ref<UIMainGameTeam>(stage->GetComponent<UIMainGameTeam>());
  if (!teamObj) return;
  if (teamObj->teamCarmera) stageView->pass = Renderer3D::PassFor(teamObj->teamCarmera);
  if (!teamObj->sky.empty()) ShowSky(teamObj->sky);
  teamObj->InitTeamData();
}

void UIMainGameView::ShowSky(const std::string& name) {
  StartRoutine(
      GameTool::LoadBigBackgroundTextureAsync(name, [self = Ref<UIMainGameView>(this), name](GameTool::Loaded sky) {
        Ptr<Texture> texture = self ? GameTool::PictureTexture(sky, name) : nullptr;
        if (!texture) return;
        if (Node* bg = self->node().FindDeep("sky"))
          if (auto* pic = bg->GetComponent<Picture>()) pic->SetTexture(texture);
      }));
}

// Entering the house frees the stage before the house's scene loads.
void UIMainGameView::DropStage() {
  if (MangerTeam) DestroyImmediate(MangerTeam);
  MangerTeam = {};
  teamObj = {};
}

void UIMainGameView::ReloadTeamResources() {
  if (!MangerTeam) return;
  teamObj = Ref<UIMainGameTeam>(MangerTeam->GetComponent<UIMainGameTeam>());
  if (teamObj) teamObj->InitTeamData();
}

// Coming back from a window keeps the bars where they are; coming back from a module slides them in again.
void MainGameController::DoShow(BaseController* subMoudle, const std::any& obj) {
  UIMainGameView::NextTweenIn = !subMoudle || subMoudle->type == MoudleType::module;
  Singleton::EnsureCreated().PlayBGM(UIMainGameView::kMusic, true);
  EasyBaseController::DoShow(subMoudle, obj);
  if (UIMainGameView* v = UIMainGameView::Instance()) {
    v->ShowPopuByOrder();
    return;
  }
  PersistInstance::Instance().StartRoutine(ShowPopupWhenViewExists());
}

Routine MainGameController::ShowPopupWhenViewExists() {
  while (!UIMainGameView::Instance()) co_await EndOfFrame();
  UIMainGameView::Instance()->ShowPopuByOrder();
}

void MainGameController::OnShow() {
  if (view) view->TweenIconIn();
  CheckAndSetFirstChargePosition();
  if (PlayerGuiderInstance::Session().IsNewFunctionAppend()) return;
  if (action) {
    std::function<void()> run = std::move(action);
    action = nullptr;
    run();
  }
  NewbieGuideView::Open();
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  RefreshPetPlaces(extra);
  isShowPetRadarRedPoint = extra && extra->petPlace && !extra->petPlace->petInfoList.empty();
  if (view && !NewbieGuideView::Instance() && view->taskTipsSprite) view->StartRoutine(UIMainGameView::TaskTip(view));
  if (dropPetLineUpStage) dropPetLineUpStage();
}

void MainGameController::OnHide() { NewbieGuideView::StepAsideFromHall(); }

// The pet places are asked again three hours after their last refresh.
void MainGameController::RefreshPetPlaces(const Ptr<PlayerExtra>& extra) {
  constexpr int64_t kPetPlaceSeconds = 3 * 3600;
  if (!extra) return;
  int64_t refreshed = extra->petPlace ? extra->petPlace->refreshTime / 1000 : 0;
  if (GameTool::TimeStamp() <= refreshed + kPetPlaceSeconds) return;
  ReqPet().Show([](Ptr<PetPlace> place) {
    if (place && UserInstance::instance().playerExtra) UserInstance::instance().playerExtra->petPlace = place;
  });
}

// The tip shows at full opacity, stays ten seconds and fades out over one; a later show plays it again.
Routine UIMainGameView::TaskTip(Ref<UIMainGameView> self) {
  Ref<Node> tip = self->taskTipsSprite.ref();
  auto fade = [&tip](float alpha) {
    if (auto* panel = tip->GetComponentInChildren<Panel>(true)) panel->SetAlpha(alpha);
  };
  tip->SetActive(true);
  fade(1);
  co_await Seconds(kTaskTipSeconds);
  for (float t = 0; tip && t < kTaskTipFadeSeconds; t += Time::deltaTime()) {
    fade(1 - t / kTaskTipFadeSeconds);
    co_await NextFrame();
  }
  if (!tip) co_return;
  fade(0);
  tip->SetActive(false);
}

void MainGameController::ResetTopActivityPosition() {
  if (view) view->ResetTopActivityPosition();
}

void UIMainGameView::ResetTopActivityPosition() {
  if (auto* layout = activityGrid->GetComponent<LayoutGroup>()) layout->Reposition();
}
