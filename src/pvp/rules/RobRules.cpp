/*
 * Works out the robs left and the wording of a rob record, with the game's colour tags written
 * into the texts. Item names come through a function argument, so no item table is read here.
 * ItemText's result is meant to be passed on to TextOf, which puts it into the sentence.
 */
#include "pvp/rules/RobRules.h"

#include <cstdlib>
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"

namespace RobRules {

// With 2 bought, an allowance of 1 and 4 made, 2 + 1 + 10 - 4 leaves 9. The result may fall below
// zero, which CountLabel and CanRob both treat as used up.
int32_t RobsLeft(int32_t robBuyCount, int32_t pvpRevenge, int32_t robCount) {
  return robBuyCount + pvpRevenge + kRobCountMax - robCount;
}

std::string CountLabel(int32_t left, int32_t vipLevel) {
  if (left < 1) return "[2f2117]抢夺次数已用完[-]";
  return "[2f2117]今日还可抢夺[ff3000]" + std::to_string(left) + "[-][2f2117]次(vip" + std::to_string(vipLevel) +
         ")[-]";
}

namespace {

std::string Coloured(const std::string& name) { return "[bc5864]" + name + "[-]"; }

// Takes the leading number, so "12abc" gives 12. Empty text or text without a leading number gives
// 0, which the caller reads as no item.
int32_t ExtraItemId(const std::string& extra) {
  if (extra.empty()) return 0;
  char* end = nullptr;
  const long v = std::strtol(extra.c_str(), &end, 10);
  if (end == extra.c_str()) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace

std::string ItemText(const PvpRecord& record, const std::function<std::string(int32_t itemId)>& nameOf) {
  std::string text;
  if (const int32_t id = ExtraItemId(record.extra); id != 0) {
    const std::string name = nameOf(id);
    if (!name.empty()) text = Coloured(name);
  }
  // The first award is tried when `extra` holds no id and also when its id has no name. If both
  // fail, the text stays empty.
  if (text.empty() && !record.awardlist.empty() && record.awardlist.front()) {
    const std::string name = nameOf(record.awardlist.front()->itemId);
    if (!name.empty()) text = Coloured(name);
  }
  return text;
}

int64_t OtherPlayerId(const PvpRecord& record, int64_t self) {
  return record.attackId == self ? record.defendId : record.attackId;
}

RecordText TextOf(const PvpRecord& r, const std::string& item) {
  RecordText t;
  const std::string who = "[bc5864]" + r.name + "[-]";
  // An empty award list is read as the item having been held by a lock. For an attacker this turns
  // a won fight into a text about a failed rob, with the lock notice added.
  const bool locked = r.awardlist.empty();
  if (r.type == PvpRecord::TYPE_ATTACK) {
    if (r.result == PvpRecord::RESULT_WIN) {
      t.title = "挑战胜利";
      if (locked) {
        t.content = " [2f2117]您对玩家 " + who + " 的抢夺失败了，对方用锁守护住 " + item;
        t.lockNotice = "提醒：消耗1个锁保护碎片";
      } else {
        t.content = " [2f2117]您成功对玩家 " + who + " 进行抢夺，获得：" + item;
      }
    } else if (r.result == PvpRecord::RESULT_LOSE) {
      t.title = "挑战失败";
      t.content = " [2f2117]您对玩家 " + who + " 的抢夺失败了";
    }
    return t;
  }
  // From here the player was the defender, and the result is told from his side: a win means that
  // he kept the item.
  if (r.result == PvpRecord::RESULT_WIN) {
    t.title = "战斗胜利";
    t.content = " [2f2117]您成功防御住了 " + who + " 玩家的进攻， 守护住了 " + item;
  } else if (r.result == PvpRecord::RESULT_LOSE) {
    t.title = "战斗失败";
    if (locked) {
      t.content = " [2f2117]您受到 " + who + " 玩家的进攻， 消耗1个锁守护住了自己的 " + item;
      t.lockNotice = "提醒：你消耗了1个保护锁顽强守住物品";
    } else {
      t.content = " [2f2117]您的 " + item + " 已被玩家 " + who + " 掠夺， 赶紧夺回属于自己的物品吧";
    }
  }
  return t;
}

}  // namespace RobRules
