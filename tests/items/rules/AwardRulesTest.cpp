// Award texts, award pictures, compounding categories and count texts, against hand-worked tables.
#include <optional>

#include "RulesTables.h"
#include "items/rules/AwardImages.h"
#include "items/rules/AwardText.h"
#include "items/rules/ItemKinds.h"
#include "model/HeroRecords.h"

namespace {

// Checks the item rules against expected values written out by hand. Parsed is a plain copy of an
// award's three numbers, which lets Parse compare a whole list by value rather than by pointer.
// The picture and compounding tests fill the tables they read through AwardPictures, while the
// parsing, count and id range tests need none.
struct Parsed {
  int32_t type, itemId, num;
  bool operator==(const Parsed&) const = default;
};

// A refused text gives nullopt, which differs from an accepted text without awards: "" yields an
// empty list, ";" yields nullopt.
std::optional<std::vector<Parsed>> Parse(const char* text) {
  auto list = GoodsAttribute::stringToAwardList(text);
  if (!list) return std::nullopt;
  std::vector<Parsed> out;
  for (const auto& a : *list) out.push_back({a->type, a->itemId, a->num});
  return out;
}

using List = std::vector<Parsed>;

// An entry needs at least two fields, so "5" is refused. A missing third field counts as 0, fields
// after the third are dropped, and an empty field reads as 0. One bad entry refuses the good ones
// before it too, as in "0,1001,5;3,x,1".
TEST(AwardText, ReadsTheTextFormAndRefusesAMalformedTextWhole) {
  // Spaces may surround a number but not split it or stand alone as a field. Values must fit 32
  // bits: 2147483647 passes and 2147483648 does not. A closing semicolon leaves an empty last
  // entry, which is refused.
  const struct {
    const char* text;
    std::optional<List> want;
  } cases[] = {
      {"", List{}},
      {"0,1001,5;3,0,20000", List{{0, 1001, 5}, {3, 0, 20000}}},
      {"8,3010", List{{8, 3010, 0}}},
      {"2,,100", List{{2, 0, 100}}},
      {"1,2", List{{1, 2, 0}}},
      {"1,2,3,4", List{{1, 2, 3}}},
      {",5,1", List{{0, 5, 1}}},
      {" 7 ,8,9", List{{7, 8, 9}}},
      {"-3,0,1", List{{-3, 0, 1}}},
      {"+4,1", List{{4, 1, 0}}},
      {"2147483647,-2147483648", List{{2147483647, -2147483648, 0}}},
      {";", std::nullopt},
      {"1,2;", std::nullopt},
      {"1,2;;3,4", std::nullopt},
      {"5", std::nullopt},
      {"7a,8", std::nullopt},
      {"1.5,2", std::nullopt},
      {"2147483648,1", std::nullopt},
      {"1,2, ", std::nullopt},
      {"+-1,2", std::nullopt},
      {"1 2,3", std::nullopt},
      {"0,1001,5;3,x,1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.want) << '"' << c.text << '"';
}

class AwardPictures : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto item = [](int32_t id, int32_t type, int32_t icon, const char* name) {
      return Row<ItemBase>([=](ItemBase& r) {
        r.id = id;
        r.itemType = type;
        r.icon = icon;
        r.name = name;
      });
    };
    // 3021 is both a fragment (type 4) and has an icon of 77, so it shows which of the two rules
    // wins. 4242 is left out on purpose of the lookups below and has no row here.
    PutTable<ItemBase>({item(1001, 1, 512, "星糖"), item(3011, 4, 0, "碎片"), item(3010, 3, 0, "蓝铃名片"),
                        item(9001, 1, 0, "小椅子"), item(3021, 4, 77, "带图碎片")});
    PutTable<PetConfig>({Row<PetConfig>([](PetConfig& p) {
      p.id = 5;
      p.modelId = 203;
    })});
  }
  static std::string Img(int32_t type, int32_t itemId, bool tips = false) {
    return ChapterHelper::AwardToImg(*MakeAward(type, itemId, 1), tips);
  }
};

TEST_F(AwardPictures, NamesThePictureOfEveryAwardType) {
  // A role's picture is its id with the last digit turned into 9, so 3010 and 3015 share 3019.
  EXPECT_EQ(Img(Award::TYPE_ROLE, 3015), "3019");
  EXPECT_EQ(Img(Award::TYPE_ROLE, 3010), "3019");
  // Currencies are named by their type code with the sign turned, and the item id plays no part:
  // gold with id 99 is still "-3".
  EXPECT_EQ(Img(Award::TYPE_DIAMOND, 0), "-2");
  EXPECT_EQ(Img(Award::TYPE_GOLD, 99), "-3");
  EXPECT_EQ(Img(Award::TYPE_PERMIT_EXP, 0), "-20");
  EXPECT_EQ(Img(-3, 0), "3") << "a negative code gives its positive value";
  EXPECT_EQ(Img(Award::TYPE_ITEM, 3011), "3010") << "a fragment shows the id ending in 0";
  EXPECT_EQ(Img(Award::TYPE_ITEM, 3021), "3020") << "a fragment ignores its icon override";
  EXPECT_EQ(Img(Award::TYPE_ITEM, 1001), "512");
  EXPECT_EQ(Img(Award::TYPE_ITEM, 1001, true), "1001") << "the tips want the item id";
  EXPECT_EQ(Img(Award::TYPE_DOLLHOUSEITEM, 1001), "512");
  EXPECT_EQ(Img(Award::TYPE_ITEM, 4242), "4242") << "an item without a definition keeps its id";
  EXPECT_EQ(Img(Award::TYPE_PET, 5), "203") << "a pet shows its model";
  EXPECT_EQ(Img(Award::TYPE_PET, 1001), "512") << "an unknown pet falls back to the item rule";
  Pack p;
  p.goodsId = 1001;
  EXPECT_EQ(ChapterHelper::PackToImg(p), "512");
  EXPECT_EQ(ChapterHelper::IdToImg(3011), "3010");
}

TEST_F(AwardPictures, OnlyTheFirstOutputOfARecipeOfCategoryTwoOrMoreCompounds) {
  auto recipe = [](int32_t category, std::vector<int32_t> outputs) {
    return Row<Combine>([&](Combine& c) {
      c.category = category;
      for (int32_t id : outputs) c.toInfo.push_back(MakeAward(0, id, 1));
    });
  };
  // The search stops at the first recipe whose first output matches. For 100 that is category 1,
  // which gives -1 although a later recipe of category 3 makes it too; for 200 it is 4, not the
  // later 5. The recipe without outputs must be passed over without reading a first one.
  PutTable<Combine>({recipe(1, {100}), recipe(4, {}), recipe(4, {200, 300}), recipe(5, {200}), recipe(3, {100})});
  EXPECT_EQ(Global::GetCombineTypeById(100), -1) << "the first recipe of 100 has category 1";
  EXPECT_EQ(Global::GetCombineTypeById(200), 4) << "the first recipe decides";
  EXPECT_EQ(Global::GetCombineTypeById(300), -1) << "only ever a second output";
  EXPECT_EQ(Global::GetCombineTypeById(400), -1);
}

// From 10000 on, the count is shown in units of 10000 with one rounded decimal, dropped when it is
// zero: 1234567 is 123.4567 units and reads 123.5. At 100000000 the next unit takes over.
TEST(CountText, ShortensLargeCounts) {
  const struct {
    int64_t num;
    const char* want;
  } cases[] = {{0, "0"},         {9999, "9999"},       {10000, "1万"},     {15000, "1.5万"},
               {25000, "2.5万"}, {1234567, "123.5万"}, {100000000, "1亿"}, {-5, "-5"}};
  for (const auto& c : cases) EXPECT_EQ(ChapterHelper::GetStringContentByNum(c.num), c.want) << c.num;
}

// The edges are tested from both sides, since a shifted bound would move an id into another kind.
// The role sits above the last digit of a card id: 3025 is 3000 + 2 x 10 + 5, so role 2, and role
// 7 gives 3070.
TEST(ItemKindsRanges, SortIdsIntoTheirKinds) {
  EXPECT_TRUE(ItemKinds::IsRoleCard(3000));
  EXPECT_TRUE(ItemKinds::IsRoleCard(3999));
  EXPECT_FALSE(ItemKinds::IsRoleCard(4000));
  EXPECT_EQ(ItemKinds::RoleOfCard(3025), 2);
  EXPECT_EQ(ItemKinds::RoleCardOf(7), 3070);
  EXPECT_EQ(ItemKinds::GradeFragmentOf(3), 7020);
  EXPECT_TRUE(ItemKinds::IsHouseItem(9000) && ItemKinds::IsHouseItem(19999) && !ItemKinds::IsHouseItem(20000));
  EXPECT_TRUE(ItemKinds::IsGarment(24999) && !ItemKinds::IsGarment(25000));
  EXPECT_EQ(ItemKinds::RoleOfTrialCard(30071), 7);
  // Unlike the other ranges here, this one leaves out its round lower number.
  EXPECT_TRUE(ItemKinds::IsChoosePack(35001) && !ItemKinds::IsChoosePack(35000));
  EXPECT_EQ(ItemKinds::HouseCardLevel(40025), 2);
}

}  // namespace
