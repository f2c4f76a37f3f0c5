// Fighting power and relation bonuses, with every expected value worked out by hand in 32-bit floats.
#include <array>
#include <limits>

#include "RulesTables.h"
#include "heroes/rules/FightPower.h"

namespace {

// Each field defaults to 0, so a case names only the attributes it is about. Hit points are 64-bit
// here because some cases start above the 32-bit range.
struct Attr {
  int32_t attack = 0, defence = 0;
  int64_t maxhp = 0;
  int32_t speed = 0, hit = 0, hitRes = 0, crit = 0, critRes = 0;
};

Ptr<PlayerRoleAttr> Block(const Attr& a) {
  return Row<PlayerRoleAttr>([&](PlayerRoleAttr& b) {
    b.attack = a.attack;
    b.defence = a.defence;
    b.maxhp = a.maxhp;
    b.speed = a.speed;
    b.hit = a.hit;
    b.hitRes = a.hitRes;
    b.crit = a.crit;
    b.critRes = a.critRes;
  });
}

// The stored figure of 777 makes a mix-up visible: a test that expects a computed power fails if
// the stored one leaks through.
Ptr<PlayerRole> Hero(int32_t id, const Attr& a, int32_t rebirth = 0) {
  return Row<PlayerRole>([&](PlayerRole& r) {
    r.roleId = id;
    r.rebirth = rebirth;
    r.attr = Block(a);
    r.attr->fighting = 777;  // the server's figure, never used
  });
}

// A role of 0 is an unused position. In the bonus, attack, defence, hit points and speed are rates
// in ten-thousandths, so 1000 means 10%, while the hit and crit fields are flat amounts.
Ptr<RelationConf> Bond(int32_t id, std::array<int32_t, 4> roles, const Attr& bonus) {
  return Row<RelationConf>([&](RelationConf& r) {
    r.id = id;
    r.role1 = roles[0];
    r.role2 = roles[1];
    r.role3 = roles[2];
    r.role4 = roles[3];
    r.attr = Block(bonus);
  });
}

// Chosen to divide evenly: 300 / 3, 700 / 7 and 8000 / 80 give 100 each, 30 / 3 gives 10, and the
// four flat fields add up to 10, for a power of 320.
const Attr kSample{
    .attack = 300, .defence = 700, .maxhp = 8000, .speed = 30, .hit = 1, .hitRes = 2, .crit = 3, .critRes = 4};

// The terms are summed as floats and truncated only once, at the end, then held between 1 and the
// 32-bit maximum. In the seventh case 50331651 rounds to 50331652, and a third of that rounds to
// 16777218, so changing the precision or the order of the steps changes the result.
TEST(Fighting, FollowsTheFormulaInItsOrder) {
  const struct {
    Attr a;
    int32_t want;
    const char* why;
  } cases[] = {
      {{}, 1, "all zero is raised to 1"},
      {kSample, 320, "100 + 100 + 100 + 10 + 10"},
      {{.attack = 2}, 1, "0.67 is raised to 1"},
      {{.attack = 10, .hit = -20}, 1, "a negative sum is raised to 1"},
      {{.maxhp = 3000000000}, 37500000, "64-bit hit points"},
      {{.attack = 1, .defence = 1}, 1, "0.333 + 0.143 truncates to 0, then 1"},
      {{.attack = 16777217 * 3}, 16777218, "50331651 and its third both round in single precision"},
      {{.hit = 2147483647, .crit = 100}, 2147483647, "past the 32-bit range keeps the range's end"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoleFightInfo(*Hero(1, c.a)).fighting, c.want) << c.why;
}

// A rate adds value * rate / 10000: 1001 at rate 500 becomes 1051.05, cut to 1051. The 2000000000
// case ends at 2099999872, one float step of 128 below the exact 2100000000, so a switch to double
// or integer arithmetic would break it.
TEST(Fighting, MergeScalesInSinglePrecisionAndCutsHitPointsTo32Bits) {
  const struct {
    Attr base, rate;
    int32_t attack;
    int64_t maxhp;
    const char* why;
  } cases[] = {
      {{.attack = 1001, .maxhp = 12345}, {.attack = 500, .maxhp = 1000}, 1051, 13579, "1051.05 and 13579.5 truncated"},
      {{.attack = 1000}, {.attack = -10000}, 0, 0, "a rate of -10000 takes everything"},
      {{.maxhp = 16777217}, {}, 0, 16777216, "a value above 2^24 changes even with rate 0"},
      {{.maxhp = 2000000000},
       {.maxhp = 500},
       0,
       2099999872,
       "hit points near the 32-bit top scale in single precision"},
      {{.maxhp = 3000000000}, {}, 0, 2147483647, "a merge cuts hit points to 32 bits, keeping the range's end"},
      {{.maxhp = 2000000000}, {.maxhp = 5000}, 0, 2147483647, "and so does one that scales them past it"},
  };
  for (const auto& c : cases) {
    RoleFightInfo info(*Hero(1, c.base));
    info.multiplyMerge(*Bond(1, {1, 0, 0, 0}, c.rate));
    EXPECT_EQ(info.attack, c.attack) << c.why;
    EXPECT_EQ(info.maxhp, c.maxhp) << c.why;
  }
  // The bond has no rates, so only the flat fields move. They grow from 10 to 110 and the power
  // from 320 to 420.
  RoleFightInfo flat(*Hero(1, kSample));
  flat.multiplyMerge(*Bond(1, {1, 0, 0, 0}, {.hit = 10, .hitRes = 20, .crit = 30, .critRes = 40}));
  EXPECT_EQ(flat.hit + flat.hitRes + flat.crit + flat.critRes, 110) << "flat amounts are added";
  EXPECT_EQ(flat.fighting, 420) << "and the power recomputed";
  EXPECT_EQ(UserAttr::multiply(1001, 500), 1051);
}

class Bonds : public RulesTest {};

// A row is active when each hero it names is in the list, with unused positions ignored. Each
// position that names the hero then applies the bonus to the value reached so far, so two 10%
// bonuses on 1000 give 1210, not 1200.
TEST_F(Bonds, ApplyEveryActiveRowOnceForEachPositionNamingTheHero) {
  PutTable<RelationConf>({Bond(1, {5, 6, 0, 0}, {.attack = 1000}), Bond(2, {5, 0, 0, 0}, {.attack = 1000}),
                          Bond(3, {5, 7, 0, 0}, {.attack = 5000}), Bond(4, {0, 0, 0, 0}, {.attack = 5000}),
                          Bond(1001, {5, 5, 0, 0}, {.defence = 1000})});
  // Attack takes its two steps from rows 1 and 2. Defence takes both from row 1001, which names
  // hero 5 twice.
  const auto hero = Hero(5, {.attack = 1000, .defence = 1000}, /*rebirth=*/0);
  RoleFightInfo info = UserAttr::CalculateOtherTeamRoleRelation(*hero, {6, 5, 0});
  EXPECT_EQ(info.attack, 1210) << "1100 after the first row, then 1210; row 3 lacks hero 7; row 4 names nobody";
  EXPECT_EQ(info.defence, 1210) << "a bond above id 1000 counts at grade 0, and twice for two positions";
  EXPECT_EQ(info.fighting, 576) << "403.33 + 172.86 = 576.19";

  RoleFightInfo outside = UserAttr::CalculateOtherTeamRoleRelation(*hero, {6, 7});
  EXPECT_EQ(outside.attack, 1000) << "a hero outside the list keeps its base values";

  // Row 4 names nobody, so nothing can be lacking and it counts as active, though it has no hero
  // to give its bonus to.
  std::vector<int32_t> active;
  for (const auto& r : UserAttr::GetRelationConf({5, 6})) active.push_back(r->id);
  EXPECT_EQ(active, (std::vector<int32_t>{1, 2, 4, 1001}));
  // This lookup goes by name alone: row 3 is returned because it mentions hero 7, with no line-up
  // involved.
  std::vector<int32_t> naming;
  for (const auto& r : PlayerRoleInfo::ShowRoleConf(7)) naming.push_back(r->id);
  EXPECT_EQ(naming, (std::vector<int32_t>{3}));
  EXPECT_TRUE(UserAttr::RelationIsActive({}, *Bond(9, {0, 0, 0, 0}, {})));
}

TEST_F(Bonds, LineUpTotalsCountOwnedHeroesWithTheBonusesOfThatList) {
  PutTable<RelationConf>({Bond(1, {5, 99, 0, 0}, {.attack = 1000})});
  extra().fighters = {Hero(5, kSample), Hero(6, {})};
  // Hero 99 is not owned and adds no power of its own, yet its id in the list is enough to
  // activate the bond for hero 5. Zeros are empty places.
  EXPECT_EQ(PlayerRoleInfo::CalculatFightingNewVersion({0, 99, 5}), 330) << "attack 330: 110 + 100 + 100 + 10 + 10";
  // Without hero 99 the bond is off, and a repeated id is counted each time: 320 + 320.
  EXPECT_EQ(PlayerRoleInfo::CalculateFightingByRoleIds({5, 5}), 640) << "twice, without the bond";
  EXPECT_EQ(PlayerRoleInfo::CalculatFightingNewVersion({0, 0, 0}), 0);
  EXPECT_EQ(PlayerRoleInfo::CalculatFightingNewVersion({}), 0);
  EXPECT_EQ(PlayerRoleInfo::FindAllFighting(nullptr), 0);

  // The two line-ups differ in hero 99, so the same hero has attack 330 in the default one and 300
  // in the defending one.
  extra().playerDefaultRole = Row<PlayerDefaultRole>([](PlayerDefaultRole& d) { d.rIds = {5, 99, 6, 0, 0, 0}; });
  extra().playerDefendRole = Row<PlayerDefendRole>([](PlayerDefendRole& d) { d.rIds = {5, 0, 0, 0, 0, 0}; });
  EXPECT_EQ(PlayerRoleInfo::FindAllFighting(extra().playerDefaultRole), 331) << "330 and 1 for the hero of zeros";
  EXPECT_EQ(UserAttr::CalculatePlayerDefaultRoleRelation(*extra().fighters[0]).attack, 330);
  EXPECT_EQ(UserAttr::CalculatePlayerDefendRoleRelation(*extra().fighters[0]).attack, 300);
  EXPECT_TRUE(PlayerRoleInfo::isActive(*extra().fighters[0], *extra().playerDefaultRole, *Bond(1, {5, 99, 0, 0}, {})));
  EXPECT_FALSE(PlayerRoleInfo::isActive(*extra().fighters[1], *extra().playerDefaultRole, *Bond(1, {5, 99, 0, 0}, {})))
      << "hero 6 is not one of the row's roles";
  // With the hook set, the session's total equals the default line-up's 331 and not the defending
  // hero's 320.
  UserInstance::hooks.lineUpFighting = PlayerRoleInfo::FindAllFighting;
  EXPECT_EQ(UserInstance::instance().GetTotalFighting(), 331);
}

// Two heroes at the top figure would wrap a 32-bit sum to a negative total; the total stops at the top instead.
TEST_F(Bonds, ALineUpOfSaturatedHeroesTotalsTheTopFigureNotANegativeOne) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  const Attr huge{.attack = kTop, .defence = kTop, .maxhp = int64_t{1} << 40, .speed = kTop};
  // An empty relation table keeps bonds out, so the totals depend on the heroes' own figures
  // alone.
  PutTable<RelationConf>({});
  extra().fighters = {Hero(5, huge), Hero(6, huge), Hero(7, kSample)};
  // The cases below rest on a single hero already reaching the top figure, so this is asserted
  // first.
  ASSERT_EQ(UserAttr::CalculateOtherTeamRoleRelation(*extra().fighters[0], {5}).fighting, kTop);
  EXPECT_EQ(PlayerRoleInfo::CalculatFightingNewVersion({5, 6, 7}), kTop);
  // One hero at the top plus an ordinary 320 must also stop at the limit, not only two at the top.
  EXPECT_EQ(PlayerRoleInfo::CalculatFightingNewVersion({5, 7}), kTop);
  EXPECT_EQ(PlayerRoleInfo::CalculatFightingNewVersion({7, 7}), 640) << "ordinary totals are plain sums";
}

// The bonus is written into the hero passed in, so a separate copy is kept for the comparison. A
// hit-point rate of 10000 is +100%, which doubles 1000000000 and still fits in 32 bits.
TEST_F(Bonds, AddRelationAttrChangesTheHeroInPlaceAndMinusShowsTheGain) {
  const auto before = Hero(5, {.attack = 1000, .maxhp = 1000000000});
  auto after = Hero(5, {.attack = 1000, .maxhp = 1000000000});
  UserAttr::addRelationAttr(*after, *Bond(1, {5, 0, 0, 0}, {.attack = 1000, .maxhp = 10000, .crit = 7}));
  EXPECT_EQ(after->attr->attack, 1100);
  EXPECT_EQ(after->attr->maxhp, 2000000000);
  EXPECT_EQ(after->attr->fighting, 777) << "the power is not recomputed";
  // Minus takes the earlier state first and returns the later one less the earlier, so swapping
  // the arguments would turn the gain negative.
  const auto gain = UserAttr::Minus(*before, *after);
  EXPECT_EQ(gain->attack, 100);
  EXPECT_EQ(gain->maxhp, 1000000000);
  EXPECT_EQ(gain->crit, 7);
  const auto none = UserAttr::Minus(*after, *after);
  EXPECT_EQ(none->fighting + none->attack + none->defence + none->maxhp + none->speed + none->hit + none->hitRes +
                none->crit + none->critRes,
            0);
}

// The attack and crit parts, 6 / 3 and -2, cancel to 0, which the constructor raises to 1. A
// default-built info never goes through that step and prints 0, so the power is written even when
// it is zero, unlike the attributes.
TEST(FightText, ListsTheNonZeroAttributesThenThePower) {
  RoleFightInfo info(*Hero(1, {.attack = 6, .crit = -2}));
  EXPECT_EQ(UserAttr::ToString(info), "atk:6, crit:-2, fighting:1");
  EXPECT_EQ(UserAttr::ToString(RoleFightInfo()), "fighting:0");
}

}  // namespace
