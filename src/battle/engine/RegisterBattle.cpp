#include "battle/engine/RegisterBattle.h"

#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/effects/SmallEffects.h"
#include "battle/actors/fly/FlyNumber.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleScene.h"
#include "battle/engine/BattleTexts.h"
#include "battle/engine/ScenceInit.h"
#include "core/UserInstance.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/GuideRecords.h"

namespace {

// The guide of the logged-in player; without a session nobody is in the guide.
bool InSession() { return UserInstance::HasInstance(); }

class SessionGuide : public GuideLink {
 public:
  bool IsStep(int bigStep, int smallStep) override { return BattleGuide::IsStep(bigStep, smallStep); }
  bool Open() override { return BattleGuide::Open(); }
  // The guided first strike waits for the overlay's tap, which advances the guide before it strikes.
  void SetOnClick(Callback<> onClick) override {
    if (NewbieGuideView* view = NewbieGuideView::Instance()) view->OnClick = [onClick] { onClick(); };
  }
  // A closed overlay still runs the row and moves the guide on; the next screen's guide point shows the row.
  void ExecuteNext() override {
    if (NewbieGuideView* view = NewbieGuideView::Instance())
      view->ExecuteNext();
    else
      NewbieGuideView::InvokeNextClosed();
  }
};

}  // namespace

void RegisterBattle() {
  BattleScene::ForgetTemplates();
  BattleScene::InstallActivator();
  SmallEffects::Register();
  Templates::RegisterComponent<HpBarState>("HpBarState");
  Templates::RegisterComponent<CreatImageNum>("CreatImageNum");
  BattleTexts::show = [](Charactor& chara, const std::vector<TextType>& texts) {
    // The queues run on the scene's set-up, which outlives every combatant of the battle.
    Component* host =
        ScenceInit::instance ? static_cast<Component*>(ScenceInit::instance) : static_cast<Component*>(&chara);
    FlyNumber::Create(chara, texts, *host);
  };
  BattleTexts::skillBanner = [](int32_t skillId, int32_t modelId, bool isLeft) {
    FlyNumber::Create(skillId, modelId, isLeft);
  };
  BattleTexts::shiftBanner = [](int32_t modelId, bool isLeft) { FlyNumber::Create(modelId, isLeft); };
  BattleGuide::slots.isBigStep = [](int32_t big) {
    return InSession() && PlayerGuiderInstance::Session().IsBigStep(big);
  };
  BattleGuide::slots.isStep = [](int32_t big, int32_t small) {
    return InSession() && PlayerGuiderInstance::Session().IsStep(big, small);
  };
  BattleGuide::slots.moveTo = [](int32_t big, int32_t small) {
    if (!InSession()) return;
    PlayerGuiderInstance::SetCurrent(nullptr);
    auto& guide = PlayerGuiderInstance::Session();
    guide.Next(big, small);
    guide.AfterNext = nullptr;
  };
  BattleGuide::slots.open = [] { return InSession() && NewbieGuideView::Open(); };
  BattleGuide::slots.finished = [] {
    if (!InSession()) return false;
    const auto& saved = UserInstance::instance().LocalPlayerGuideMirror();
    return PlayerGuiderInstance::Session().BigStep() >= NewbieGuideView::MAX_BIG_STEP ||
           (saved && saved->bigStep >= NewbieGuideView::MAX_BIG_STEP);
  };
  static SessionGuide guide;
  GuideLink::Install(&guide);
}
