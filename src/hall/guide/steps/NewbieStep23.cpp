// Big steps 23 to 27: the challenge hub's gold and experience battles, the star card stage, and the arena (its
// scripted fight, rewards and exchange shop, and a second visit where the guide is saved as finished).
#include "api/ReqGuide.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/host/Settings.h"
#include "hall/MainGame.h"
#include "hall/guide/FeatureGuides.h"
#include "hall/guide/NewbieBigStep.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "hall/guide/steps/NewbieSteps.h"
#include "items/shop/GoodsAttribute.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "net/RemoteContext.h"
#include "pvp/arena/Arena.h"
#include "stages/challenge/Challenge.h"
#include "stages/starpve/Starpve.h"
#include "ui/MessageItem.h"

namespace {

// These names are compared character for character with a challenge's module string in
// GetChallengeItem, so a different spelling or case finds no cell and the tap does nothing.
constexpr const char* kGoldModule = "Gold";
constexpr const char* kExpModule = "Exp";
constexpr const char* kArenaModule = "Pk";
// The settings flag that tells the victory screen the arena's guided fight was won.
constexpr const char* kArenaFlag = "PVP";
// Below this arena score the exchange shop's lesson is skipped: nothing there can be bought yet.
constexpr int32_t kExchangeScore = 199;

// Steps 23, 24 and 27 enter the hub through this. The hall is reached by its own instance rather
// than the overlay, so nothing needs to be registered first.
void OpenHub() {
  if (UIMainGameView* hall = UIMainGameView::Instance()) hall->ClickPVPSearch();
}

// The hub must already be the overlay's challenge screen, as GetChallengeItem looks there. With no
// hub or no matching cell the tap has no effect.
void EnterHubCell(const char* module) {
  if (ChallengeItem* cell = NewbieStep23::GetChallengeItem(module)) cell->EnterModule();
}

// The first level of the gold or experience stage, fought without a helper.
void FirstStageLevel() {
  // The stage and its cells are collected while the overlay is still open, because the overlay is
  // what holds the registered stage screen.
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* stage = overlay ? dynamic_cast<GoldBattleView*>(overlay->screens.goldBattleView.get()) : nullptr;
  if (!stage) return;
  std::vector<GoldBattleItem*> levels = stage->node().GetComponentsInChildren<GoldBattleItem>();
  NewbieSteps::Close();
  // With no level cells the overlay has closed but no battle starts.
  if (!levels.empty()) levels.front()->FriendHelpBattle(0);
}

// Null comes back in three cases: no overlay, an empty slot, or a slot that holds another type of
// screen. Callers test the result.
StarpveView* StarCards() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<StarpveView*>(overlay->screens.starpveView.get()) : nullptr;
}

void TouchStarCard(int32_t index) {
  if (StarpveView* cards = StarCards()) cards->TouchCard(index);
}

void CloseReward() { MessageItemController::Get().CloseWindow(); }

ArenaView* Arena() {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  return overlay ? dynamic_cast<ArenaView*>(overlay->screens.arenaView.get()) : nullptr;
}

// The first opponent's plate: the first shown plate that holds an opponent.
ArenaRankItem* FirstOpponent(ArenaView& arena) {
  for (ArenaRankItem* plate : arena.node().GetComponentsInChildren<ArenaRankItem>())
    if (plate->ati) return plate;
  return nullptr;
}

// With no registered arena this returns early, leaving the overlay open and the flag unwritten.
// Otherwise the plate is found before Close, since the arena is reached through the overlay. The
// settings key joins the player's id and the flag, so player 1001 gets the key "1001PVP" with the
// value "PVP", and accounts on one device keep separate flags.
void ArenaGuidedFight() {
  ArenaView* arena = Arena();
  if (!arena) return;
  if (ArenaRankItem* plate = FirstOpponent(*arena)) plate->GuiderPVPFight();
  if (auto user = UserInstance::UserData())
    Settings::SetString(std::to_string(user->playerId) + kArenaFlag, kArenaFlag);
  NewbieSteps::Close();
}

void ArenaAward() {
  if (ArenaView* arena = Arena()) arena->OpenAward();
}

// Closing the rewards also decides the branch. A score of 199 or less moves the guide to big step
// 26, small step 32, row 0, whose script just closes the overlay; a score of 200 goes on to the
// exchange rows 20 to 31. Without user or player data no jump is made.
void ArenaAwardClosed() {
  if (ArenaView* arena = Arena()) arena->CloseAward();
  auto user = UserInstance::UserData();
  if (user && user->player && user->player->score <= kExchangeScore)
    PlayerGuiderInstance::Session().ForceNext(26, 32, 0);
}

void ArenaExchange() {
  if (ArenaView* arena = Arena()) arena->OnClickExchange();
}

void BuySecondGood() {
  ArenaView* arena = Arena();
  if (!arena) return;
  std::vector<ArenaGoodsItem*> goods = arena->node().GetComponentsInChildren<ArenaGoodsItem>();
  // The index 1 is the second item in child order, so at least two items are needed; with one or
  // none nothing is bought.
  if (goods.size() > 1) goods[1]->OnClickBuy();
}

// The pop-up is reached by its static instance, and the overlay closes whether or not it was
// showing.
void GoodsPopUpBuy() {
  if (Ref<GoodsAttributeView> shown = GoodsAttributeView::Instance) shown->OnClickBuy();
  NewbieSteps::Close();
}

// The reward message lies in front of the reveal, so it is answered before the reveal's back
// action runs.
void RewardConfirmed() {
  if (MessageItemView* shown = MessageItemController::Get().view()) shown->ClickNot();
  NewbieSteps::RevealBack();
}

// The arena can be known through the overlay and through guiderArenaView. Both are told to close
// the panel; if they are the same view it gets the call twice, so CloseExchangePanel has to accept
// a panel that is already closed.
void ExchangeClosed() {
  if (ArenaView* arena = Arena()) arena->CloseExchangePanel();
  if (Ref<ArenaView> kept = ArenaView::guiderArenaView) kept->CloseExchangePanel();
}

// Sends MAX_BIG_STEP with small step 0 as the saved position. MainGuideSavedOver is called
// straight after the request is made, not from its callback, so it must not depend on the reply.
void GuideOver() {
  NewbieSteps::Close();
  ReqGuide req;
  req.SetContext(EmptyContext::GetDefault());
  req.UpdateStep(&NewbieBigStep::CallBack, NewbieGuideView::MAX_BIG_STEP, 0);
  FeatureGuides::MainGuideSavedOver();
}

}  // namespace

ChallengeItem* NewbieStep23::GetChallengeItem(const std::string& name) {
  NewbieGuideView* overlay = NewbieSteps::Overlay();
  auto* hub = overlay ? dynamic_cast<ChallengeView*>(overlay->screens.challengeView.get()) : nullptr;
  if (!hub) return nullptr;
  for (ChallengeItem* cell : hub->node().GetComponentsInChildren<ChallengeItem>(true))
    if (cell->cd && cell->cd->module == name) return cell;
  return nullptr;
}

NewbieStep23::NewbieStep23() {
  AddScript("Step_23_1_0", OpenHub);
  AddScript("Step_23_1_1", [] { EnterHubCell(kGoldModule); });
  AddScript("Step_23_1_2", FirstStageLevel);
}

// Differs from step 23 just in the module entered. FirstStageLevel reads the goldBattleView slot
// for both, so the experience stage has to be registered in that slot too.
NewbieStep24::NewbieStep24() {
  AddScript("Step_24_1_0", OpenHub);
  AddScript("Step_24_1_1", [] { EnterHubCell(kExpModule); });
  AddScript("Step_24_1_2", FirstStageLevel);
}

NewbieStep25::NewbieStep25() {
  AddScript("Step_25_1_0", [] { TouchStarCard(0); });
  AddScript("Step_25_1_2", CloseReward);
  AddScript("Step_25_2_0", [] { TouchStarCard(1); });
}

// Rows 1 to 10 lead into the guided fight and out of its victory screen, 11 to 13 show the
// rewards, and 20 to 31 cover the exchange. Row 20 enters the arena from the hub again, so the hub
// must be registered by then. Row 32 is also the target of the jump in ArenaAwardClosed, so
// renumbering it means changing both places.
NewbieStep26::NewbieStep26() {
  AddScript("Step_26_1_0", [] { EnterHubCell(kArenaModule); });
  AddScript("Step_26_2_0", ArenaGuidedFight);
  AddScript("Step_26_10_0", NewbieSteps::VictoryContinue);
  AddScript("Step_26_11_0", ArenaAward);
  AddScript("Step_26_13_0", ArenaAwardClosed);
  AddScript("Step_26_20_0", [] { EnterHubCell(kArenaModule); });
  AddScript("Step_26_21_0", ArenaExchange);
  AddScript("Step_26_22_0", BuySecondGood);
  AddScript("Step_26_23_0", GoodsPopUpBuy);
  AddScript("Step_26_30_0", RewardConfirmed);
  AddScript("Step_26_31_0", ExchangeClosed);
  AddScript("Step_26_32_0", NewbieSteps::Close);
}

NewbieStep27::NewbieStep27() {
  AddScript("Step_27_0_0", OpenHub);
  AddScript("Step_27_0_1", [] { EnterHubCell(kArenaModule); });
  AddScript("Step_27_2_2", GuideOver);
}
