// Robbing's rules: the robs left that the label and the rob check share, and what the record panel says for each
// kind of record, with the item it names and the other player it shows.
#include <gtest/gtest.h>

#include <map>

#include "model/ItemRecords.h"
#include "model/PvpRecords.h"
#include "pvp/rules/RobRules.h"

namespace {

Ptr<Award> Item(int32_t id) {
  auto a = MakePtr<Award>();
  a->type = Award::TYPE_ITEM;
  a->itemId = id;
  a->num = 1;
  return a;
}

PvpRecord Record(int32_t type, int32_t result, std::vector<Ptr<Award>> awards = {}, std::string extra = {}) {
  PvpRecord r;
  r.type = type;
  r.result = result;
  r.name = "糖果骑士";
  r.awardlist = std::move(awards);
  r.extra = std::move(extra);
  return r;
}

std::string NameOf(int32_t id) {
  static const std::map<int32_t, std::string> names{{3021, "蓝铃碎片"}, {3031, "金穗碎片"}};
  auto it = names.find(id);
  return it == names.end() ? std::string() : it->second;
}

TEST(RobCount, TheLabelAndTheRobCheckCountTheSameRobs) {
  struct Case {
    int32_t bought, vipAllowance, made, vip;
    const char* label;
    bool canRob;
  } cases[] = {
      {0, 0, 0, 0, "[2f2117]今日还可抢夺[ff3000]10[-][2f2117]次(vip0)[-]", true},
      {0, 0, 10, 0, "[2f2117]抢夺次数已用完[-]", false},
      // A bought rob counts in the check as in the label: the one rob shown as left is allowed.
      {1, 2, 12, 2, "[2f2117]今日还可抢夺[ff3000]1[-][2f2117]次(vip2)[-]", true},
      {0, 2, 12, 2, "[2f2117]抢夺次数已用完[-]", false},
      {0, 0, 14, 0, "[2f2117]抢夺次数已用完[-]", false},
      {0, 8, 1, 8, "[2f2117]今日还可抢夺[ff3000]17[-][2f2117]次(vip8)[-]", true},
  };
  for (const Case& c : cases) {
    const int32_t left = RobRules::RobsLeft(c.bought, c.vipAllowance, c.made);
    EXPECT_EQ(RobRules::CountLabel(left, c.vip), c.label) << c.made;
    EXPECT_EQ(RobRules::CanRob(left), c.canRob) << c.made;
  }
}

TEST(RobRecordText, EachKindOfRecordReadsItsOwnTitleTextAndLockNotice) {
  const std::string item = "[bc5864]蓝铃碎片[-]";
  struct Case {
    PvpRecord record;
    const char *title, *content, *lock;
  } cases[] = {
      {Record(PvpRecord::TYPE_ATTACK, PvpRecord::RESULT_WIN, {Item(3021)}), "挑战胜利",
       " [2f2117]您成功对玩家 [bc5864]糖果骑士[-] 进行抢夺，获得：[bc5864]蓝铃碎片[-]", ""},
      // A won rob that brought nothing: the defender's lock held.
      {Record(PvpRecord::TYPE_ATTACK, PvpRecord::RESULT_WIN), "挑战胜利",
       " [2f2117]您对玩家 [bc5864]糖果骑士[-] 的抢夺失败了，对方用锁守护住 [bc5864]蓝铃碎片[-]",
       "提醒：消耗1个锁保护碎片"},
      {Record(PvpRecord::TYPE_ATTACK, PvpRecord::RESULT_LOSE), "挑战失败",
       " [2f2117]您对玩家 [bc5864]糖果骑士[-] 的抢夺失败了", ""},
      {Record(PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_WIN), "战斗胜利",
       " [2f2117]您成功防御住了 [bc5864]糖果骑士[-] 玩家的进攻， 守护住了 [bc5864]蓝铃碎片[-]", ""},
      {Record(PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_LOSE, {Item(3021)}), "战斗失败",
       " [2f2117]您的 [bc5864]蓝铃碎片[-] 已被玩家 [bc5864]糖果骑士[-] 掠夺， 赶紧夺回属于自己的物品吧", ""},
      {Record(PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_LOSE), "战斗失败",
       " [2f2117]您受到 [bc5864]糖果骑士[-] 玩家的进攻， 消耗1个锁守护住了自己的 [bc5864]蓝铃碎片[-]",
       "提醒：你消耗了1个保护锁顽强守住物品"},
      // Any other result has no title and no text, so nothing of a record shown before stays on the panel.
      {Record(PvpRecord::TYPE_ATTACK, PvpRecord::RESULT_GUARD, {Item(3021)}), "", "", ""},
      {Record(PvpRecord::TYPE_DEFEND, 7), "", "", ""},
  };
  for (const Case& c : cases) {
    const RobRules::RecordText t = RobRules::TextOf(c.record, item);
    EXPECT_EQ(t.title, c.title) << c.record.type << "/" << c.record.result;
    EXPECT_EQ(t.content, c.content) << c.record.type << "/" << c.record.result;
    EXPECT_EQ(t.lockNotice, c.lock) << c.record.type << "/" << c.record.result;
  }
}

TEST(RobRecordText, TheItemComesFromTheExtraIdElseFromTheFirstAward) {
  struct Case {
    std::string extra;
    std::vector<Ptr<Award>> awards;
    const char* text;
  } cases[] = {
      {"3031", {Item(3021)}, "[bc5864]金穗碎片[-]"},
      {"0", {Item(3021)}, "[bc5864]蓝铃碎片[-]"},
      {"", {Item(3021)}, "[bc5864]蓝铃碎片[-]"},
      {"碎片", {Item(3021)}, "[bc5864]蓝铃碎片[-]"},
      {"9999", {Item(3021)}, "[bc5864]蓝铃碎片[-]"},
      {"", {}, ""},
      {"0", {Item(9999)}, ""},
  };
  for (const Case& c : cases) {
    const PvpRecord r = Record(PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_LOSE, c.awards, c.extra);
    EXPECT_EQ(RobRules::ItemText(r, NameOf), c.text) << "extra " << c.extra;
  }
}

TEST(RobRecordPlayer, ThePanelShowsWhicheverSideIsNotThePlayer) {
  PvpRecord made = Record(PvpRecord::TYPE_ATTACK, PvpRecord::RESULT_WIN);
  made.attackId = 42;
  made.defendId = 900003;
  PvpRecord suffered = Record(PvpRecord::TYPE_DEFEND, PvpRecord::RESULT_LOSE);
  suffered.attackId = 900004;
  suffered.defendId = 42;
  EXPECT_EQ(RobRules::OtherPlayerId(made, 42), 900003);
  EXPECT_EQ(RobRules::OtherPlayerId(suffered, 42), 900004);
}

}  // namespace
