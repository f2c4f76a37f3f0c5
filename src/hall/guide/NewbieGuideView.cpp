#include "hall/guide/NewbieGuideView.h"

#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Global.h"
#include "core/Log.h"
#include "core/ReleaseSwitches.h"
#include "core/UserInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuidePanel.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "model/GuideRecords.h"
#include "resources/AssetLoading.h"
#include "resources/LoadingManager.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

Ref<NewbieGuideView>& LiveOverlay() {
  static Ref<NewbieGuideView> _instance;
  return _instance;
}

std::vector<std::unique_ptr<NewbieBigStep>>& StepObjects() {
  static std::vector<std::unique_ptr<NewbieBigStep>> objects = [] {
    std::vector<std::unique_ptr<NewbieBigStep>> v;
    for (int32_t k = 0; k < NewbieGuideView::kStepClasses; ++k) v.push_back(NewbieSteps::Make(k));
    return v;
  }();
  return objects;
}

// The skipped guide's panel path: before big step 2, or at (3, 0).
bool SkipPanelStep(int32_t big, int32_t small) { return big < 2 || (big == 3 && small == 0); }

// The rows of the guide's first phase whose finger or words stand on the hall: the welcome, the summon and line-up
// buttons, the campaign's resume points and the newbie tasks.
struct HallRow {
  int32_t big, small;
};
constexpr HallRow kHallRows[] = {{1, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 10}, {5, 3},
                                 {6, 3}, {7, 2}, {8, 1}, {9, 1}, {9, 2}};

bool HallIsOnTop() {
  Ptr<BaseController> top = UIManager::getCurrUIController();
  return top && top->name == GotoHelper::kMainGameController;
}

void JumpPastTheTenDraw() {
  constexpr int32_t kBig = 2, kSmall = 3;
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  NewbieGuideView::SetCurrent(GuiderLinks::GetCurrGuiderInfo(kBig, kSmall));
  guide.ForceNext(kBig, kSmall, 0);
  if (Ptr<GuiderInfoLinked> row = NewbieGuideView::current()) guide.Next(*row->guiderInfo);
}

}  // namespace

NewbieGuideView* NewbieGuideView::Instance() { return LiveOverlay().get(); }

NewbieBigStep& NewbieGuideView::steps(int32_t bigStep) {
  static NewbieBigStep unscripted;
  auto& objects = StepObjects();
  if (bigStep < 0 || bigStep >= static_cast<int32_t>(objects.size())) return unscripted;
  return *objects[size_t(bigStep)];
}

Ptr<GuiderInfoLinked> NewbieGuideView::current() { return PlayerGuiderInstance::Current(); }
void NewbieGuideView::SetCurrent(Ptr<GuiderInfoLinked> link) { PlayerGuiderInstance::SetCurrent(std::move(link)); }

bool NewbieGuideView::Open() {
  PlayerGuiderInstance& guide = PlayerGuiderInstance::Session();
  if (guide.IsNotInGuide()) return false;
  int32_t big = guide.BigStep(), small = guide.SmallStep();
  if (((big == 1 && small > 0) || (big == 2 && small <= 3)) && !Global::TenLuckyEnabled()) {
    JumpPastTheTenDraw();
    big = 2;
    small = 3;
  }
  if (!current()) SetCurrent(GuiderLinks::GetCurrGuiderInfo(big, small));
  if (!current()) return false;
  // A row of the hall waits for the hall: a screen that came over it (a hero bought elsewhere, say) is the player's
  // own, and the hall shows the row again when it is back on top.
  if (StandsOnHall(*current()->guiderInfo) && !NewbieBigStep::RunningRow() && !HallIsOnTop()) return false;
  if (Global::hasGuide || !SkipPanelStep(big, small)) {
    bool created = false;
    if (!Instance()) {
      Ref<Node> go = UIManager::ShowPanel(kTemplate);
      NewbieGuideView* view = go ? go->GetComponent<NewbieGuideView>() : nullptr;
      if (!view) {
        if (go) DestroyImmediate(go);
        return false;
      }
      LiveOverlay() = Ref<NewbieGuideView>(view);
      created = true;
    }
    NewbieGuideView& overlay = *Instance();
    overlay.SetIsDisable(true);
    overlay.OnClick = [ref = LiveOverlay()] {
      if (ref) ref->ExecuteNext();
    };
    if (created) overlay.StartRoutine(overlay.SetGuiderInfo());
    return true;
  }
  if (GuiderSkillTipsOn) return false;
  GuiderSkillTipsOn = true;
  Ptr<GuiderInfoLinked> end = GuiderLinks::GetCurrGuiderInfo(2, 8);
  NewbieGuidePanelController::Show(end ? end->guiderInfo->guiderText : std::string());
  return false;
}

bool NewbieGuideView::StandsOnHall(const GuiderInfo& row) {
  for (const HallRow& r : kHallRows)
    if (row.bigid == r.big && row.smallid == r.small) return true;
  return false;
}

void NewbieGuideView::StepAsideFromHall() {
  NewbieGuideView* overlay = Instance();
  Ptr<GuiderInfoLinked> row = current();
  if (!overlay || !row || NewbieBigStep::RunningRow() || !StandsOnHall(*row->guiderInfo)) return;
  overlay->Close();
}

bool NewbieGuideView::OpenForFeature() { return !PlayerGuiderInstance::Session().TeachingFirstPhase() && Open(); }

bool NewbieGuideView::OpenOver(Ref<Component> GuideScreens::* slot, Component& screen) {
  if (!Open()) return false;
  if (NewbieGuideView* overlay = Instance()) overlay->screens.*slot = Ref<Component>(&screen);
  return true;
}

bool NewbieGuideView::OpenForFeatureOver(Ref<Component> GuideScreens::* slot, Component& screen) {
  if (!OpenForFeature()) return false;
  if (NewbieGuideView* overlay = Instance()) overlay->screens.*slot = Ref<Component>(&screen);
  return true;
}

void NewbieGuideView::Awake() {
  for (Button* area : {bgBoxColl.get(), fingerBoxColl.get()})
    if (area) area->clickSound.clear();
}

void NewbieGuideView::Start() {
  LoadBoxBoards();
  StartRoutine(LoadGuideModel(Ref<NewbieGuideView>(this)));
}

// Each board covers its two boxes once it has arrived: it shows on the box's "board" picture and the box's own
// frame steps back; until then, or without the board, the box keeps its own frame.
void NewbieGuideView::LoadBoxBoards() {
  const std::pair<const char*, std::vector<Ref<Node>>> kBoards[] = {
      {kPlainBox, {model.ref(), model_2.ref()}},
      {kTargetBox, {model2.ref(), model2_2.ref()}},
  };
  for (const auto& [name, boxes] : kBoards) {
    std::string board = name;
    StartRoutine(GameTool::LoadBigBackgroundTextureAsync(board, [boxes, board](GameTool::Loaded picture) {
      Ptr<Texture> texture = GameTool::PictureTexture(picture, board);
      if (!texture) return;
      for (const Ref<Node>& box : boxes) {
        Node* slot = box ? box->Find("board") : nullptr;
        auto* pic = slot ? slot->GetComponent<Picture>() : nullptr;
        if (!pic) continue;
        pic->SetTexture(texture);
        slot->SetActive(true);
        if (auto* own = box->GetComponent<Sprite>()) own->SetAlpha(0);
      }
    }));
  }
}

void NewbieGuideView::SetIsDisable(bool value) {
  isDisable_ = value;
  bgBoxColl->SetEnabled(value);
  fingerBoxColl->SetEnabled(value);
}

void NewbieGuideView::ExecuteNext() {
  InvokeNext();
  // The row's script may have closed this overlay and a screen that it opened may have opened another (the hall
  // closes the guide for its unlock effect and opens it again on loading): the overlay that stands now shows the
  // new row, not the one it was opened on.
  if (NewbieGuideView* live = Instance()) live->StartRoutine(live->SetGuiderInfo());
}

void NewbieGuideView::InvokeNext() {
  Ptr<GuiderInfoLinked> row = current();
  if (row) {
    steps(row->guiderInfo->bigid).invokeNext();
    return;
  }
  Close();
  ShowActivity();
}

void NewbieGuideView::InvokeNextClosed() {
  if (Ptr<GuiderInfoLinked> row = current()) steps(row->guiderInfo->bigid).invokeNext();
}

void NewbieGuideView::ClickFinger() {
  if (OnClick) OnClick();
}

void NewbieGuideView::Close() {
  if (LiveOverlay().get() == this) LiveOverlay() = {};
  Destroy(Ref<Node>(&node()));
}

bool NewbieGuideView::HasClickTarget(const GuiderInfo& row) {
  return !(row.clickX <= kNoTarget && row.clickY <= kNoTarget);
}

Node* NewbieGuideView::BoxFor(const GuiderInfo& row) const {
  if (!HasClickTarget(row)) return row.isInversion ? model_2.get() : model.get();
  return row.isInversion ? model2_2.get() : model2.get();
}

int32_t NewbieGuideView::FingerY(const GuiderInfo& row, int pixelWidth, int pixelHeight) {
  constexpr int32_t kDesignW = 960, kDesignH = 540, kTolerance = 5;
  int32_t y = row.clickY;
  if ((row.gravity != 1 && row.gravity != 3) || pixelWidth <= 0) return y;
  int32_t h = static_cast<int32_t>(pixelHeight / (static_cast<double>(pixelWidth) / kDesignW));
  int32_t excess = h - kDesignH;
  if (excess <= kTolerance) return y;
  return row.gravity == 1 ? y - excess / 2 : y + excess / 2;
}

Vec3 NewbieGuideView::StringToV3(const std::string& str) {
  std::vector<std::string> parts = Text::Split(str, ",");
  if (parts.size() != 3) return {};
  float v[3];
  for (int i = 0; i < 3; ++i) {
    std::optional<float> f = Text::ParseFloat(parts[size_t(i)]);
    if (!f) return {};
    v[i] = *f;
  }
  return {v[0], v[1], v[2]};
}

std::string NewbieGuideView::VoiceName(const GuiderInfo& row) {
  return "GuiderVoice/GUIDE_" + std::to_string(row.bigid) + "_" + std::to_string(row.smallid) + "_" +
         std::to_string(row.tinyId) + ".mp3";
}

// Lays out the current row across frames: the box at once, the finger after the row's wait and half a second.
// While a loading screen is still up (a screen may open the guide before it finishes its loading) the overlay
// stays unseen, and the row starts once that screen has gone.
Routine NewbieGuideView::SetGuiderInfo() {
  if (LoadingManager::instance().HasPanel()) {
    Panel* panel = node().GetComponent<Panel>();
    if (panel) panel->SetAlpha(0);
    while (LoadingManager::instance().HasPanel()) co_await NextFrame();
    if (panel) panel->SetAlpha(1);
  }
  Ptr<GuiderInfoLinked> link = current();
  if (!link) {
    Close();
    co_return;
  }
  Ptr<GuiderInfo> rowPtr = link->guiderInfo;
  const GuiderInfo& row = *rowPtr;
  for (Node* box : {model.get(), model_2.get(), model2.get(), model2_2.get()})
    if (box) box->SetActive(false);
  currModel = Ref<Node>(BoxFor(row));
  if (currModel) currModel->SetLocalPosition({float(row.guiderX), float(row.guiderY), kBoxZ});
  if (row.waitTime >= 1) {
    finger->SetActive(false);
    co_await Seconds(row.waitTime / 1000.0f);
    finger->SetActive(true);
  }
  RepositionGuiderModel();
  if (currModel) {
    currModel->SetActive(!UnderBattleDialogue());
    if (Node* text = currModel->FindDeep("Text"))
      if (auto* label = text->GetComponent<Label>()) label->SetText(row.guiderText);
  }
  bgBoxColl->onClick.Clear();
  fingerBoxColl->onClick.Clear();
  Button& area = row.arbitrary ? *bgBoxColl : *fingerBoxColl;
  area.OnClick({this, [this] { ClickFinger(); }});
  fingerBoxColl->SetEnabled(!row.arbitrary);
  finger->SetActive(false);
  co_await Seconds(kFingerDelaySeconds);
  finger->SetActive(true);
  UiRoot* root = UiRoot::For(node());
  int32_t y = root ? FingerY(row, root->pixelWidth(), root->pixelHeight()) : row.clickY;
  bool decorated = row.decorate == 1;
  mask->SetAlpha(decorated ? kDecoratedMask : kFaintMask);
  handbg->SetActive(decorated);
  Log::i(std::to_string(row.bigid) + "," + std::to_string(row.smallid) + "," + std::to_string(row.gravity));
  finger->SetLocalPosition({float(row.clickX), float(y), kFingerZ});
  finger->SetLocalEulerAngles(StringToV3(row.clickRotation));
  PlayGuideSound(rowPtr);
}

bool NewbieGuideView::UnderBattleDialogue() const {
  const Ref<Component>& dialogue = screens.battleDialogueView;
  return dialogue && dialogue->node().activeInHierarchy();
}

void NewbieGuideView::GiveWayToBattleDialogue() {
  if (currModel) currModel->SetActive(false);
}

void NewbieGuideView::RepositionGuiderModel() {
  if (!current() || !cachedGuideModel || !currModel) return;
  Node* root = currModel->FindDeep("modelRoot");
  if (!root) return;
  cachedGuideModel->SetParent(root, false);
  cachedGuideModel->SetLocalPosition({0, 0, 0});
  cachedGuideModel->SetLocalEulerAngles({0, 0, 0});
  cachedGuideModel->SetLocalScale({1, 1, 1});
}

Routine NewbieGuideView::LoadGuideModel(Ref<NewbieGuideView> self) {
  if (cachedGuideModel) {
    self->RepositionGuiderModel();
    co_return;
  }
  // The guide character is optional content: without it the speech boxes show alone.
  if (Assets::Locate(GameTool::CatalogKey(kGuideModel)).empty()) {
    Log::i(std::string("加载对象不存在:") + kGuideModel);
    co_return;
  }
  Ref<Node> made;
  co_await GameTool::ShowRemoteAddressable(kGuideModel, nullptr, self->GetNode(), [&made](Ref<Node> go) { made = go; });
  if (!self || !made) co_return;
  cachedGuideModel = made;
  self->RepositionGuiderModel();
}

void NewbieGuideView::PlayGuideSound(const Ptr<GuiderInfo>& row) {
  // A row without words (one standing over a battle dialogue, whose lines speak) has no voice line to ask for;
  // as when the player declines, the previous line plays on.
  if (Text::Trim(row->guiderText).empty() || UnderBattleDialogue()) return;
  if (!AudioPlay::GetInstance().LoadEffectOnceWithAudioName(VoiceName(*row), false, 0)) return;
  if (oldGuiderInfo) AudioPlay::GetInstance().Stop(VoiceName(*oldGuiderInfo));
  oldGuiderInfo = row;
}

void NewbieGuideView::ShowActivity() {
  constexpr int32_t kSignInOpen = 1;
  if (UserInstance::isShowActivity || UserInstance::instance().redPoint.hasSignIn != kSignInOpen) return;
  if (!PlayerGuiderInstance::Session().IsNotInGuide()) return;
  UserInstance::isShowActivity = true;
  StartWorldRoutine(ShowActivityLater());
}

Routine NewbieGuideView::ShowActivityLater() {
  co_await Seconds(1);
  if (Navigator::Has(GotoHelper::kActivity)) GotoHelper::OpenAtOnce(GotoHelper::kActivity);
}

void NewbieGuideView::ClearInstance() {
  GuideScreens& s = screens;
  for (Ref<Component>* r : {&s.roleView, &s.gateView, &s.chapterView, &s.preFightView, &s.roleShowView,
                            &s.getSingleRoleView, &s.tenLuckyDrawView, &s.battleDialogueView})
    *r = {};
}

void NewbieGuideView::ClearAllInstance() {
  ClearInstance();
  GuideScreens& s = screens;
  for (Ref<Component>* r : {&s.upgradeView, &s.dollHouseView, &s.mainDollHouseView, &s.compound, &s.activityView,
                            &s.starpveView, &s.challengeView, &s.goldBattleView, &s.chapterView})
    *r = {};
}

void NewbieGuideView::ResetForLogout() {
  GuiderSkillTipsOn = false;
  NewbieStep0::FirstNetBack = false;
  oldGuiderInfo = nullptr;
  if (NewbieGuideView* overlay = Instance()) overlay->Close();
}

// The cycle hides its own object, so it runs on the world rather than on the component.
void GuiderDealy::Start() { StartWorldRoutine(Cycle(Ref<GuiderDealy>(this), true)); }

Routine GuiderDealy::Cycle(Ref<GuiderDealy> self, bool first) {
  if (first) self->node().SetActive(false);
  co_await RealSeconds(self ? self->delayTime : 0);
  if (!self) co_return;
  self->node().SetActive(true);
  co_await RealSeconds(1);
  if (!self) co_return;
  self->node().SetActive(false);
  if (self->Parent) self->Parent->SetActive(false);
  if (!playGuiderAnimation) co_return;
  playGuiderAnimation([self] {
    if (self) StartWorldRoutine(Cycle(self, false));
  });
}
