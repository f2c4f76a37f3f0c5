#include "battle/engine/RegisterBattle.h"

#include "battle/actors/ActorLinks.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/effects/SmallEffects.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleScene.h"
#include "core/UserInstance.h"
#include "hall/guide/NewbieGuideView.h"
#include "hall/guide/PlayerGuiderInstance.h"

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
  void ExecuteNext() override {
    if (NewbieGuideView* view = NewbieGuideView::Instance()) view->ExecuteNext();
  }
};

}  // namespace

void RegisterBattle() {
  BattleScene::InstallActivator();
  SmallEffects::Register();
  Templates::RegisterComponent<HpBarState>("HpBarState");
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
  static SessionGuide guide;
  GuideLink::Install(&guide);
}
