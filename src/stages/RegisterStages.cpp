/*
 * Ties the stage screens and cells to the string names they are looked up by, and gives the
 * navigator its ways into them. Each handler builds a controller and fills its fields before the
 * controller is opened. The campaign handler opens its screens itself, while the gate and loot
 * handlers return one controller, or null when the argument does not fit. `RegisterStages` does
 * all the hooking up, including a refresher for the sweep button.
 */
#include "stages/RegisterStages.h"

#include "core/DataHelper.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Template.h"
#include "model/StageRecords.h"
#include "stages/challenge/Challenge.h"
#include "stages/gates/ChapterBox.h"
#include "stages/gates/GateSelect.h"
#include "stages/loot/GateLoot.h"
#include "stages/rules/ChapterHelper.h"
#include "stages/rules/GateRoad.h"
#include "stages/rules/StageLinks.h"
#include "stages/seasons/GameModel.h"
#include "stages/seasons/Transcript.h"
#include "stages/starpve/Starpve.h"
#include "stages/story/ChapterDesc.h"
#include "stages/widgets/HelpBattle.h"
#include "stages/widgets/Sweep.h"
#include "stages/worlddrop/WorldDropProp.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"

namespace {

// Shared start of the campaign, gate and pet roads. Callers set their own fields on the result
// afterwards, so a field set here can still be replaced.
Ptr<GateSlectController> GateScreen(int32_t season, int32_t chapter) {
  auto c = MakePtr<GateSlectController>();
  c->curSeason = season;
  c->ChapterId = chapter;
  c->gateDefineData = ChapterHelper::GetSingleSectionDefine(season, chapter);
  return c;
}

Routine OpenAboveSeasons(Ptr<GateSlectController> gate) {
  // The season list was handed over just before this routine started; the wait lets it go first,
  // so that the gate screen ends up above it. The routine's own parameter keeps the gate
  // controller alive meanwhile.
  co_await NextFrame();
  co_await NextFrame();
  UIManager::NextMoudle(gate);
}

// The hall's campaign button: the chapter of the next gate to play, or the season list before the first clear.
void OpenCampaign(GotoHelper& helper, const std::any&) {
  const auto career = UserInstance::instance().GetPlayerCareer();
  const auto user = UserInstance::UserData();
  // A missing career or user counts as gate 0 and level 0, so the button still leads somewhere
  // before those records arrive.
  const GateRoad::Resume r = GateRoad::CampaignResume(career ? career->maxGateId : 0, user ? user->level : 0);
  // Three outcomes follow: the season list alone, the gate screen alone, or the season list with
  // the gate screen above it.
  if (!r.gateScreen) {
    helper.NextModule(MakePtr<TranscriptSeasonController>());
    return;
  }
  auto gate = GateScreen(r.season, r.chapter);
  if (!r.seasonList) {
    helper.NextModule(gate);
    return;
  }
  helper.NextModule(MakePtr<TranscriptSeasonController>());
  // Without a host component there is nothing to run the routine on, and the season list stays the
  // only screen opened.
  if (Component* host = helper.host()) host->StartRoutine(OpenAboveSeasons(gate));
}

// A found pet's gate, alone on the gate screen in pet-capture mode.
Ptr<BaseController> OpenOnPetGate(const ChapterHelper::PetGateJump& jump) {
  // The row is looked up first because an unknown gate must open nothing, not an empty gate
  // screen.
  const auto row = ChapterHelper::GetSingleGateDefine(jump.gatteId);
  if (!row) return nullptr;
  auto c = GateScreen(jump.curSeason, jump.ChapterId);
  c->isElite = false;
  c->isGetPetMode = true;
  c->petId = jump.petId;
  c->gatteId = jump.gatteId;
  c->petGateId = jump.petGateId;
  c->placeInfo = jump.placeInfo;
  // Replaces the section's rows that `GateScreen` put here, so it has to come after that call.
  c->gateDefineData = {row};
  return c;
}

// The type held in `arg` picks the road. The pointer form of `any_cast` gives null on another type
// instead of throwing, so the pet jump is tried first, then the plain jump, and anything else
// returns null. The match is on the exact type: an argument holding a pointer to a jump fits
// neither.
Ptr<BaseController> OpenOnGate(const std::any& arg) {
  if (const auto* pet = std::any_cast<ChapterHelper::PetGateJump>(&arg)) return OpenOnPetGate(*pet);
  const auto* jump = std::any_cast<ChapterHelper::GateJump>(&arg);
  if (!jump) return nullptr;
  auto c = GateScreen(jump->curSeason, jump->ChapterId);
  c->isElite = jump->isElite;
  c->gatteId = jump->gatteId;
  c->isGoto = jump->isGoto;
  c->canTurnBack = jump->canTurnBack;
  return c;
}

// The gates that drop an item, over the item's details.
Ptr<BaseController> OpenGateLoot(const std::any& arg) {
  // The arguments must be a `GateLootArgs` held by value; an empty or different argument opens
  // nothing.
  const auto* args = std::any_cast<GateLootArgs>(&arg);
  if (!args) return nullptr;
  auto c = MakePtr<GateLootController>();
  c->propId = args->propId;
  c->gateList = args->gateList;
  return c;
}

// Energy bought while the detail panel shows (the purchase's closing) changes what the sweep button offers.
void RefreshSweepButton() {
  // With no gate screen up the reference is empty and the refresh does nothing, so the refresher
  // can stay in the list for good.
  if (GateSlectView* gate = GateSlectView::Instacne.get()) gate->SetWipeButtonState();
}

}  // namespace

void RegisterStages() {
  // Guards only the refresher list, which grows with each push: a second call would otherwise
  // refresh the button twice. The registrations below run on every call.
  static bool once = false;
  if (!once) {
    once = true;
    DataHelper::playerShownRefreshers.push_back(&RefreshSweepButton);
  }
  Screens::Register<GateSlectController, GateSlectView>("GateSlectController", "GateSlectView");
  Screens::Register<TranscriptSeasonController, TranscriptSeasonView>("TranscriptSeasonController",
                                                                      "TranscriptSeasonView");
  Screens::Register<ChapterSelectController, ChapterSelectView>("ChapterSelectController", "ChapterSelectView");
  Templates::RegisterComponent<ChaterOrGateItem>("ChaterOrGateItem");
  Templates::RegisterComponent<GateItem>("GateItem");
  Templates::RegisterComponent<GatePetItem>("GatePetItem");
  Templates::RegisterComponent<ChapterBoxView>("ChapterBoxView");
  Templates::RegisterComponent<TranscriptItem>("TranscriptItem");
  Templates::RegisterComponent<ChapterEntryItem>("ChapterEntryItem");
  Templates::RegisterComponent<ChapterDescView>("ChapterDescView");
  Templates::RegisterComponent<HelpBattleView>("HelpBattleView");
  Templates::RegisterComponent<HelpBattleItem>("HelpBattleItem");
  Templates::RegisterComponent<SweepView>("SweepView");
  Templates::RegisterComponent<SweepItem>("SweepItem");
  Templates::RegisterComponent<GoodsDetailsGotMoreWipe>("GoodsDetailsGotMoreWipe");
  Screens::Register<ChallengeController, ChallengeView>("ChallengeController", "ChallengeView");
  Screens::Register<GoldBattleController, GoldBattleView>("GoldBattleController", "GoldBattleView");
  Templates::RegisterComponent<ChallengeItem>("ChallengeItem");
  Templates::RegisterComponent<GoldBattleItem>("GoldBattleItem");
  // The hub's card opens this screen through `Screens::Create` with the same string; a change on
  // one side only would turn the tap into a "coming soon" toast.
  Screens::Register<StarpveController, StarpveView>("StarpveController", "StarpveView");
  Templates::RegisterComponent<StarCardView>("StarCardView");
  Screens::Register<WorldDorpPropController, WorldDorpPropView>("WorldDorpPropController", "WorldDorpPropView");
  Screens::Register<GateLootController, GateLootView>("GateLootController", "GateLootView");
  Screens::Register<GameModelController, GameModelView>("GameModelController", "GameModelView");
  Screens::Register<SpriteRoadController, SpriteRoadView>("SpriteRoadController", "SpriteRoadView");
  Templates::RegisterComponent<TranscriptView>("TranscriptView");
  Templates::RegisterComponent<TranscriptDescription>("TranscriptDescription");
  Templates::RegisterComponent<GateLootItem>("GateLootItem");
  // Uses `run` because this road may open two screens in turn; the two below open a single one and
  // only have to `make` it.
  Navigator::Register(GotoHelper::kTranscript, {.run = OpenCampaign});
  Navigator::Register(StageBattle::kGateLootKey, {.make = OpenGateLoot});
  Navigator::Register(ChapterHelper::kGateSelectKey, {.make = OpenOnGate});
}
