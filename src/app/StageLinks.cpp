/*
 * Fills the slots through which the stage campaigns reach the guide, the battle and the
 * where-to-get pop-up. The guide slots that need the session check for it first and answer -1 or
 * false, or do nothing, when there is none; those that only touch the overlay look it up at each
 * call. For battles, chooseRoles opens the role choice with its parameters, and StartFight fills
 * BattleInstance before it starts the loading.
 */
#include "app/StageLinks.h"

#include <string>

#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "battle/screens/BattleEndLinks.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "core/BaseModel.h"
#include "core/UserInstance.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "model/GuideRecords.h"
#include "model/PlayerRecords.h"
#include "stages/rules/StageLinks.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

bool InSession() { return UserInstance::HasInstance(); }

void StartFight(Ptr<BattlePosInfo> posInfo, int32_t gateId, int32_t model, int32_t battleType) {
  auto& battle = BattleInstance::instance();
  BattleInstance::SetPosInfo(std::move(posInfo));
  BattleInstance::SetField(nullptr);
  battle.CURR_BATTLE_GATEID = gateId;
  battle.CURR_BATTLE_MODEL = model;
  auto loading = MakePtr<BattleBeforeLoadingController>();
  loading->battleType = static_cast<RoleExecuteType>(battleType);
  // This comes last, once the positions, gate and model are set on BattleInstance and the battle
  // type on the controller, so the loading finds the values of this fight and not those of the one
  // before.
  loading->TurnBattle();
}

}  // namespace

void LinkStages() {
  auto& g = StageGuide::slots;
  g.bigStep = [] { return InSession() ? PlayerGuiderInstance::Session().BigStep() : -1; };
  g.smallStep = [] { return InSession() ? PlayerGuiderInstance::Session().SmallStep() : -1; };
  g.open = [] { return InSession() && NewbieGuideView::Open(); };
  g.overlayExists = [] { return NewbieGuideView::Instance() != nullptr; };
  g.raiseOverlay = [] {
    if (NewbieGuideView* overlay = NewbieGuideView::Instance()) overlay->node().SetAsLastSibling();
  };
  g.executeNext = [] {
    if (NewbieGuideView* view = NewbieGuideView::Instance()) view->ExecuteNext();
  };
  g.beginLesson = [](int32_t module) { return InSession() && FeatureGuides::Begin(module); };
  g.hasStep = [](int32_t big, int32_t small) { return GuiderLinks::GetCurrGuiderInfo(big, small) != nullptr; };
  g.init = [](int32_t big, int32_t small) {
    if (!InSession()) return;
    auto guide = MakePtr<PlayerGuide>();
    guide->bigStep = big;
    guide->smallStep = small;
    PlayerGuiderInstance::Session().Init(guide);
  };
  g.resume = [](int32_t big, int32_t small) {
    if (!InSession()) return;
    // The current guide is cleared first, so Next runs on what Session() gives afterwards and not
    // on the guide held until now.
    PlayerGuiderInstance::SetCurrent(nullptr);
    PlayerGuiderInstance::Session().Next(big, small);
  };
  // The campaign's screens, handed to the overlay for its steps to press.
  g.registerScreen = [](const std::string& role, Component* screen) {
    NewbieGuideView* overlay = NewbieGuideView::Instance();
    if (!overlay) return;
    GuideScreens& s = overlay->screens;
    // The role name picks the overlay's field: "gateView", for example, puts the screen into
    // s.gateView. An unknown name gives null and the call is dropped, as is a screen registered
    // before the overlay exists.
    Ref<Component>* slot = role == "transView"        ? &s.transView
                           : role == "chapterView"    ? &s.chapterView
                           : role == "gateView"       ? &s.gateView
                           : role == "challengeView"  ? &s.challengeView
                           : role == "goldBattleView" ? &s.goldBattleView
                           : role == "starpveView"    ? &s.starpveView
                                                      : nullptr;
    if (slot) *slot = Ref<Component>(screen);
  };
  auto& b = StageBattle::slots;
  b.start = StartFight;
  b.autoClick = [] { return BattleScreens::isAutoClick; };
  b.setAutoClick = [](bool on) { BattleScreens::isAutoClick = on; };
  b.chooseRoles = [](int32_t executeType, int32_t gateId, bool common) {
    // The parameters travel as one BaseModel, and the result of OpenAtOnce goes back to the
    // caller.
    BaseModel fight;
    fight.SetInt("executeType", executeType);
    fight.SetInt("gateId", gateId);
    fight.SetBool("common", common);
    fight.SetInt("pvpRecordId", -1);
    return GotoHelper::OpenAtOnce(LineUpLinks::kChooseRole, fight);
  };
  // Reading also clears: with addGateId at 12 the first call returns 12 and the next 0, so a
  // chained gate is taken once.
  b.takeChainedGates = [] { return std::exchange(BattleEndLinks::addGateId, 0); };
  StageScreens::showWhereToGet = [](int32_t itemId) { GoodsDetailsGotController::Get().ShowDetails(itemId); };
}
