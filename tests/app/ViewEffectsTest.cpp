// The appear effect each kind of view declares: its type, lengths, whether closing destroys it and whether it
// opens with a sound. A pop-up that is kept rather than destroyed on closing must be reused by its controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activities/advert/BossAd.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "dollhouse/log/SweepLog.h"
#include "dollhouse/tree/CoinTree.h"
#include "hall/MainGame.h"
#include "heroes/profile/ArmyInformation.h"
#include "heroes/roster/RoleRoster.h"
#include "items/shop/GoodsAttribute.h"
#include "login/realname/RealName.h"
#include "login/recharge/MessagerRecharge.h"
#include "pvp/rank/NumberOne.h"
#include "shop/charge/VipPopups.h"
#include "shop/gold/BuyGoldEnergy.h"
#include "shop/lottery/TenLuckyDraw.h"
#include "shop/mall/ShopMall.h"
#include "social/rank/RankListView.h"
#include "stages/widgets/HelpBattle.h"
#include "ui/CommTips.h"
#include "ui/LandLoading.h"
#include "ui/MessageController.h"
#include "ui/MessageItem.h"
#include "ui/MessagerUpdate.h"

namespace {

// Builds views as bare components and compares the appear settings they declare with a table of
// expected values. Of() turns a view class into a function that creates one and returns its
// effect, so views of unrelated types fit into one array. The second test reads the flag for
// coming back directly from new components. No window is opened, so the declarations are checked
// but not the animations.
template <class V>
std::function<AppearEffect()> Of() {
  // The component is a temporary that lives until the end of this statement. The effect is
  // returned by value, so it can be used after the view is gone.
  return [] { return AppearEffect::FindForce(MakeComponent<V>().get()); };
}

}  // namespace

TEST(ViewEffects, EachViewDeclaresItsOwnEffect) {
  // The members stand in the order of the initialisers below. in and out are easily swapped:
  // MessagerView has 0.25 for appearing and 1.1 for closing.
  struct Row {
    const char* view;
    std::function<AppearEffect()> effect;
    AppearType type;
    float in, out;
    bool autoDestroy, withSound;
  };
  // Neighbouring rows may differ in a single mark: BossAdView and BuyGoldEnergyView share type,
  // lengths and destruction, and only the first has a sound. RankListView and ShopMallView are
  // among those kept on closing, hence false in the autoDestroy column.
  const Row rows[] = {
      {"MessagerView", Of<MessagerView>(), AppearType::SHRINK, 0.25f, 1.1f, true, false},
      {"MessagerUpdateView", Of<MessagerUpdateView>(), AppearType::SHRINK, 0.25f, 1.1f, true, false},
      {"MessagerRechargeView", Of<MessagerRechargeView>(), AppearType::SHRINK, 0.25f, 1.1f, true, false},
      {"MessageItemView", Of<MessageItemView>(), AppearType::SHRINK, 0.2f, 0.2f, true, true},
      {"BossAdView", Of<BossAdView>(), AppearType::SHRINK, 0.2f, 0.2f, true, true},
      {"BuyGoldEnergyView", Of<BuyGoldEnergyView>(), AppearType::SHRINK, 0.2f, 0.2f, true, false},
      {"RankListView", Of<RankListView>(), AppearType::FADE, 0.5f, 0.3f, false, false},
      {"ShopMallView", Of<ShopMallView>(), AppearType::FADE, 0, 0, false, false},
      {"ArmyInformationView", Of<ArmyInformationView>(), AppearType::SHRINK, 0, 0, false, false},
      {"NumerOneView", Of<NumerOneView>(), AppearType::NONE, 0, 0, true, false},
      {"LandLoadingView", Of<LandLoadingView>(), AppearType::NONE, 0, 0, false, false},
      {"UIMainGameView", Of<UIMainGameView>(), AppearType::NONE, 0, 0, false, false},
      {"CommTipsView", Of<CommTipsView>(), AppearType::SHRINK, 0, 0, true, false},
      {"RealNameView", Of<RealNameView>(), AppearType::SHRINK, 0, 0, true, false},
      {"CoinTreeView", Of<CoinTreeView>(), AppearType::SHRINK, 0, 0, true, false},
      {"GoodsAttributeView", Of<GoodsAttributeView>(), AppearType::SHRINK, 0, 0, true, false},
      {"ChargePopUpView", Of<ChargePopUpView>(), AppearType::SHRINK, 0, 0, true, false},
      {"SweepLogView", Of<SweepLogView>(), AppearType::SHRINK, 0, 0, true, false},
      {"DollhouseRuleView", Of<DollhouseRuleView>(), AppearType::SHRINK, 0, 0, true, false},
      {"HelpBattleView", Of<HelpBattleView>(), AppearType::SHRINK, 0, 0, true, false},
  };
  for (const Row& r : rows) {
    // Adds the view's name to each failure below, since the checks are the same for every row.
    SCOPED_TRACE(r.view);
    // Creates the view once for the row, so the five checks look at the same effect.
    AppearEffect e = r.effect();
    EXPECT_EQ(e.type, r.type);
    EXPECT_FLOAT_EQ(e.inDuration, r.in);
    EXPECT_FLOAT_EQ(e.outDuration, r.out);
    EXPECT_EQ(e.autoDestroy, r.autoDestroy);
    EXPECT_EQ(e.withSound, r.withSound);
  }
}

// The screens that a player comes back to often (the line-ups, the roster, the lottery) come back with the fast
// appear; the others play their own again.
TEST(ViewEffects, TheLineUpsTheRosterAndTheLotteryComeBackFast) {
  EXPECT_TRUE(MakeComponent<PetPreFightView>()->noBackAppearEffect);
  EXPECT_TRUE(MakeComponent<PreFightView>()->noBackAppearEffect);
  EXPECT_TRUE(MakeComponent<RoleView>()->noBackAppearEffect);
  EXPECT_TRUE(MakeComponent<TenLuckyDrawView>()->noBackAppearEffect);
  // The counterexample: ShopMallView is kept on closing, as the table above shows, and still does
  // not come back fast. Being kept and coming back fast are separate settings.
  EXPECT_FALSE(MakeComponent<ShopMallView>()->noBackAppearEffect);
}
