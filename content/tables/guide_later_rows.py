"""The guide's later rows: the fights at gates 4 to 10, the pet radar, the new hero and her growth, the tasks that
end the main guide, and the feature guides that start when a feature's screen first opens (the gold and
experience stages, the star cards, the arena, compounding, the team bonds).

Rows are written as in guide_rows: in the order a player meets them, each one's next step the row after it unless
it names another. A row without a finger takes a tap anywhere and runs its step; the text then says so."""
import importlib.util
import os


def _base():
    found = importlib.util.spec_from_file_location("guide_rows", os.path.join(os.path.dirname(os.path.abspath(__file__)), "guide_rows.py"))
    mod = importlib.util.module_from_spec(found)
    found.loader.exec_module(mod)
    return mod


G = _base()
_row, NONE = G._row, G.NONE

# Where the later rows' fingers point.
GATE_FIGHT, VICTORY_ON, HELPER_FIRST = G.GATE_FIGHT, G.VICTORY_ON, G.HELPER_FIRST
HERO_SECOND, DETAIL_SKILL_TAB, DETAIL_SKILL_UP = G.HERO_SECOND, G.DETAIL_SKILL_TAB, G.DETAIL_SKILL_UP
DETAIL_EQUIPMENT, LINEUP_SAVE = G.DETAIL_EQUIPMENT, G.LINEUP_SAVE
GATE_TEN = (330, -150)        # gate 10, the chapter's boss
GATE_BOX = (425, -195)        # the chapter's star box, bottom right of the gate screen
LINEUP_BONDS = (-248, -225)   # the line-up's bonds button
DETAIL_EXP_TAB = (404, 126)   # the hero detail's experience tab
DETAIL_FIVE_LEVELS = (301, -142)    # the experience panel's five-level button
DETAIL_ALL_EQUIPMENT = (303, -135)  # the equipment panel's upgrade-all button

# Where the feature lessons' fingers point.
HALL_CHALLENGE = (304, -198)  # the hall's challenge button, left of the adventure button
HUB_GOLD = (-318, -48)        # the challenge hub's gold battle card, the first
HUB_EXP = (-38, -48)          # the challenge hub's experience battle card, the second
STAGE_FIRST_FIGHT = (-367, -77)  # the fight button of the first level of the gold or experience battle
RADAR_SEARCH = (230, -132)    # the pet radar's search button
RADAR_PET = (-220, 26)        # the pet that the radar's guided search finds
HUB_PK = (-242, -48)          # the challenge hub's arena card, once the hub has scrolled to its end
ARENA_FIRST_FIGHT = (-48, -204)  # the challenge button of the first opponent in the arena
ARENA_VICTORY_ON = (85, -224)    # the arena victory's confirm button
ARENA_AWARD = (-432, -17)     # the arena's reward button, on its left bar
ARENA_AWARD_CLOSE = (292, 154)   # the reward panel's close button
ARENA_EXCHANGE = (432, -3)    # the arena's exchange button, on its right bar
ARENA_SECOND_GOODS = (-130, -14)  # the second goods of the exchange shop
ARENA_EXCHANGE_CLOSE = (342, 154)  # the exchange shop's close button
GOODS_BUY = (140, -160)       # the goods pop-up's confirm button
REWARD_OK = (0, -195)         # the confirm button of the exchange's reward pop-up
STAR_FIRST = (-360, 48)       # the first card of the star board
STAR_SECOND = (-220, 48)      # the second card of the star board
STAR_REWARD_OK = (0, -125)    # the confirm button of the lucky star's reward pop-up


def _chain(rows):
    for i, r in enumerate(rows):
        if r["nextStep"] is None:
            r["nextStep"] = "%d,%d,%d" % (rows[i + 1]["bigid"], rows[i + 1]["smallid"], rows[i + 1]["tinyId"]) if i + 1 < len(rows) else ""
    return rows


def main_rows():
    """The main guide after the newbie tasks: the first fights at gates 4 and 10, which the battle holds for the
    guide's tap, the chapter's star box, the new hero and her growth, and the tasks where the guide is saved over."""
    rows = []
    # Gate 4's first fight: the battle waits for the tap; after the win the chapter's box.
    rows.append(_row(17, 0, 0, "第四关的守关怪物出现了！这一次要靠你自己指挥啦。", NONE, (0, 150), key=True, decorate=1))
    rows.append(_row(17, 1, 0, "点一下屏幕，开始战斗！", NONE, (0, 150), decorate=1))
    rows.append(_row(17, 2, 0, "第四关通过啦！点这里继续。", VICTORY_ON, G.VICTORY_BOX, decorate=1))
    rows.append(_row(17, 2, 1, "每一章的关卡都藏着星星，三星通关拿到的星星最多。", NONE, (0, -150), decorate=1, nxt="18,2,0"))
    # The box's row is where a login in the middle of the box lesson takes it up again: the gate screen shows it.
    rows.append(_row(18, 2, 0, "星星攒够了就能打开章节宝箱，点这里看看！", GATE_BOX, (160, -110), rotation="0,0,180", key=True, decorate=1, nxt="35,3,0"))
    # The box's own lesson; the box places the guide here the first time it opens on this device.
    rows.append(_row(35, 3, 0, "章节宝箱的奖励到手啦！以后星星攒够了，记得回来开宝箱。", NONE, (0, 200), key=True, decorate=1, nxt=""))
    # Saved steps of the box lesson before the box's row: a login resumes them at the box's row above.
    rows.append(_row(18, 0, 0, "准备好了吗？点一下屏幕开始战斗。", NONE, (0, 150), decorate=1, nxt="18,1,0"))
    rows.append(_row(18, 1, 0, "继续冒险吧！点这里回到第一章。", G.HALL_ADVENTURE, (160, -110), rotation="0,0,180", decorate=1, nxt="18,2,0"))
    # Gate 10's first fight, the chapter's boss; the win brings a new hero.
    rows.append(_row(19, 0, 0, "第一章的首领就在眼前！点一下屏幕，开始决战！", NONE, (0, 150), key=True, decorate=1, nxt="20,0,0"))
    rows.append(_row(20, 0, 0, "打败了首领，小镇的铃铛响了一声！有位新伙伴听到铃声赶来了。", NONE, (0, -170), decorate=1))
    rows.append(_row(20, 1, 0, "夜樱加入了队伍！点一下屏幕回大厅。", NONE, G.REVEAL_BOX, decorate=1, nxt="20,2,0"))
    rows.append(_row(20, 2, 0, "夜樱还没有上阵呢，关掉提示后点布阵看看吧。", NONE, (0, -120), key=True, decorate=1, nxt="20,1,1"))
    # The line-up: the team's bonds, then the save that brings the new hero onto the team.
    rows.append(_row(20, 1, 1, "伙伴之间有羁绊，一起上阵会更强。", NONE, G.LINEUP_DRAG_BOX, decorate=1))
    rows.append(_row(20, 1, 2, "看看现在的队伍有哪些羁绊吧。", NONE, G.LINEUP_DRAG_BOX, decorate=1))
    rows.append(_row(20, 1, 3, "点这里打开羁绊。", LINEUP_BONDS, G.LINEUP_DRAG_BOX, decorate=1))
    rows.append(_row(20, 1, 4, "点亮的羁绊会给伙伴们加属性哦。", NONE, (0, -170), wait=800, decorate=1))
    rows.append(_row(20, 1, 5, "点一下屏幕返回布阵。", NONE, (0, -170), decorate=1, nxt="21,0,0"))
    rows.append(_row(21, 0, 0, "让夜樱也上阵吧！点这里保存阵容。", LINEUP_SAVE, (250, 0), key=True, decorate=1))
    rows.append(_row(21, 0, 1, "夜樱上阵了！点一下屏幕回大厅。", NONE, (0, -170), decorate=1))
    # Her growth: five levels, her equipment and her skill.
    rows.append(_row(21, 1, 0, "新伙伴要好好培养，点一下屏幕打开角色。", NONE, (0, -120), key=True, decorate=1))
    rows.append(_row(21, 1, 1, "点夜樱，看看她的详细信息。", HERO_SECOND, (170, -110), decorate=1))
    rows.append(_row(21, 1, 2, "点这里给她加经验。", DETAIL_EXP_TAB, (160, 110), decorate=1))
    rows.append(_row(21, 2, 0, "点这里，一口气升五级！", DETAIL_FIVE_LEVELS, (-60, -120), decorate=1))
    rows.append(_row(21, 2, 1, "升级成功，夜樱变得更强了！", NONE, (0, -170), wait=1000, decorate=1))
    rows.append(_row(21, 3, 0, "再看看她的装备。", DETAIL_EQUIPMENT, (120, -170), decorate=1))
    rows.append(_row(21, 3, 1, "点这里一键强化全部装备！", DETAIL_ALL_EQUIPMENT, (-60, -120), decorate=1))
    rows.append(_row(21, 4, 0, "最后是技能，点这里。", DETAIL_SKILL_TAB, (160, 150), wait=1000, decorate=1))
    rows.append(_row(21, 4, 1, "把技能升到四级吧，点这里升级！", DETAIL_SKILL_UP, (-60, 200), wait=500, decorate=1, nxt="22,0,0"))
    # The end of the main guide: the tasks; the server keeps the guide as finished.
    rows.append(_row(22, 0, 0, "夜樱已经是可靠的伙伴了！", NONE, (0, -170), key=True, decorate=1))
    rows.append(_row(22, 0, 1, "点一下屏幕回大厅。", NONE, (0, -170), decorate=1))
    rows.append(_row(22, 1, 0, "最后去看看任务吧，完成任务能领到很多奖励。以后的冒险就交给你啦！", NONE, (0, -120), decorate=1, nxt=""))
    return _chain(rows)


def feature_rows():
    """The feature guides, each from its screen's first opening."""
    rows = []
    # The pet radar: a search, the found pet's gate, the first pet battle, the pet line-up and the first summon.
    rows.append(_row(16, 0, 0, "这是宠物雷达，能找到藏在关卡里的宠物。", NONE, (-70, -150), key=True, decorate=1))
    rows.append(_row(16, 1, 0, "点这里，开始探索吧！", RADAR_SEARCH, (-150, -170), decorate=1))
    rows.append(_row(16, 2, 0, "发现了一只宠物！点它去抓它。", RADAR_PET, (150, -170), wait=800, decorate=1))
    rows.append(_row(16, 3, 0, "它就藏在第三关里，点一下屏幕看看它。", NONE, (-90, -203), decorate=1))
    rows.append(_row(16, 4, 0, "打败它就能带它回家！点挑战开战。", GATE_FIGHT, G.GATE_FIGHT_BOX, decorate=1))
    rows.append(_row(16, 5, 0, "准备好了吗？点一下屏幕开始战斗。", NONE, (0, 150), decorate=1))
    rows.append(_row(16, 10, 0, "抓到宠物啦！让它上阵帮忙吧。", NONE, (0, -150), key=True, decorate=1))
    rows.append(_row(16, 11, 0, "把宠物拖到出战的位置上。", NONE, G.LINEUP_DRAG_BOX, decorate=1))
    rows.append(_row(16, 12, 0, "放好了！", NONE, G.LINEUP_DRAG_BOX, decorate=1))
    rows.append(_row(16, 13, 0, "点这里保存宠物阵容。", LINEUP_SAVE, (-20, -150), decorate=1))
    rows.append(_row(16, 20, 0, "开战前可以选一只宠物出战，它会在战斗中帮忙。", NONE, (0, 150), key=True, decorate=1))
    rows.append(_row(16, 21, 0, "点一下屏幕，召唤宠物来帮忙！", NONE, (0, 150), decorate=1, nxt=""))
    # The gold and experience stages.
    # Each lesson ends on a row of a small step of its own, whose save tells the screens the lesson is over.
    for big, name, cell in ((23, "金币试炼", HUB_GOLD), (24, "经验试炼", HUB_EXP)):
        rows.append(_row(big, 0, 0, "%s开放了！每天都能来挑战几次，奖励丰厚哦。" % name, NONE, (0, -150), key=True, decorate=1))
        rows.append(_row(big, 1, 0, "点这里打开挑战。", HALL_CHALLENGE, (-20, -110), decorate=1))
        rows.append(_row(big, 1, 1, "点这里进入%s。" % name, cell, (min(cell[0] + 420, 240), -170), decorate=1))
        rows.append(_row(big, 1, 2, "先从第一层开始，点挑战出发！", STAGE_FIRST_FIGHT, (15, -172), decorate=1))
        rows.append(_row(big, 2, 0, "三星通关以后就能快速战斗，每天记得来哦。", NONE, (0, -120), key=True, decorate=1, nxt=""))
    # The star cards.
    rows.append(_row(25, 0, 0, "星座翻牌开放了！翻开卡牌就能拿奖励。", NONE, (0, -150), key=True, decorate=1))
    rows.append(_row(25, 1, 0, "点这张牌，翻开它。", STAR_FIRST, (150, -170), decorate=1))
    rows.append(_row(25, 1, 1, "是幸运星，奖励直接拿走！", NONE, (0, -150), wait=1000, decorate=1))
    rows.append(_row(25, 1, 2, "点确定收下奖励。", STAR_REWARD_OK, (0, -213), decorate=1))
    rows.append(_row(25, 2, 0, "再翻一张试试！点这张牌。", STAR_SECOND, (150, -170), decorate=1))
    rows.append(_row(25, 2, 1, "守护星要打赢才有奖励，小心炸弹星哦。", NONE, (0, -150), wait=1000, decorate=1))
    rows.append(_row(25, 3, 0, "每天都能翻牌，试试手气吧！", NONE, (0, -150), decorate=1, nxt=""))
    # The arena: a scripted fight, its rewards and the exchange shop.
    rows.append(_row(26, 0, 0, "竞技场开放了！和其他玩家比一比谁更强。", NONE, (170, -170), key=True, decorate=1))
    rows.append(_row(26, 1, 0, "点这里进入竞技场。", HUB_PK, (170, -170), decorate=1))
    rows.append(_row(26, 2, 0, "先挑战排在前面的对手，点挑战开战！", ARENA_FIRST_FIGHT, (60, 60), decorate=1, nxt=""))
    # The victory of the guided fight places the guide here.
    rows.append(_row(26, 10, 0, "赢啦，排名上升了！点这里继续。", ARENA_VICTORY_ON, (0, -110), key=True, decorate=1))
    rows.append(_row(26, 11, 0, "排名越高，每天的奖励越多，点这里看看。", ARENA_AWARD, (-60, 40), decorate=1))
    rows.append(_row(26, 12, 0, "奖励每天结算，记得常来挑战。", NONE, (0, -150), decorate=1))
    rows.append(_row(26, 13, 0, "点这里关闭奖励。", ARENA_AWARD_CLOSE, (0, -150), decorate=1, nxt="26,21,0"))
    # A lesson left after the rewards resumes from the challenge hub.
    rows.append(_row(26, 20, 0, "挑战得到的积分可以换东西，点这里进入竞技场。", HUB_PK, (170, -170), key=True, decorate=1))
    rows.append(_row(26, 21, 0, "挑战得到的积分可以换东西，点这里打开兑换商店。", ARENA_EXCHANGE, (0, -150), decorate=1))
    rows.append(_row(26, 22, 0, "魔法书页能升级技能，点它看看。", ARENA_SECOND_GOODS, (200, -170), decorate=1))
    rows.append(_row(26, 23, 0, "点确定，用积分换下它。", GOODS_BUY, (-120, 40), decorate=1))
    rows.append(_row(26, 30, 0, "兑换成功！点这里收下。", REWARD_OK, (0, 120), decorate=1))
    rows.append(_row(26, 31, 0, "点这里关闭商店。", ARENA_EXCHANGE_CLOSE, (0, -150), decorate=1))
    rows.append(_row(26, 32, 0, "竞技场就交给你啦，每天都来挑战吧！", NONE, (0, -150), decorate=1, nxt=""))
    # The arena again: the guide is over once the player knows the way.
    rows.append(_row(27, 0, 0, "再去竞技场看看吧！点这里打开挑战。", HALL_CHALLENGE, (-20, -110), key=True, decorate=1))
    rows.append(_row(27, 0, 1, "点这里进入竞技场。", HUB_PK, (170, -170), decorate=1))
    rows.append(_row(27, 0, 2, "挑战次数每天都会恢复，排名越高奖励越多。", NONE, (0, -150), decorate=1))
    rows.append(_row(27, 2, 2, "以后的路就靠你自己走啦，加油！", NONE, (0, -150), decorate=1, nxt=""))
    # Compounding: the lesson's hero is a fragment short, a robbery brings it, then the compounding itself.
    rows.append(_row(28, 0, 0, "这里是合成屋，集齐碎片就能合成角色名片，把新伙伴请进队伍。", NONE, (0, -150), key=True, decorate=1))
    rows.append(_row(28, 1, 0, "点一下屏幕，看看能合成哪些角色。", NONE, (0, -150), decorate=1))
    rows.append(_row(28, 2, 0, "每张名片都要用碎片合成，点一下屏幕选一张看看。", NONE, (0, -150), decorate=1))
    rows.append(_row(28, 3, 0, "花仙铃兰的名片只差一块碎片了！点一下屏幕，看看哪里能得到。", NONE, (0, -150), decorate=1))
    rows.append(_row(28, 4, 0, "有位玩家身上正好有铃兰碎片，点一下屏幕去抢夺！", NONE, (0, -150), wait=500, decorate=1))
    rows.append(_row(28, 5, 0, "就是他了！打赢他就能拿到碎片，点一下屏幕开战。", NONE, (0, -150), wait=500, decorate=1, nxt=""))
    # The won robbery's victory screen places the guide here.
    rows.append(_row(28, 6, 0, "抢到铃兰碎片啦！点一下屏幕，回合成屋去。", NONE, (0, -150), key=True, decorate=1))
    rows.append(_row(28, 10, 0, "碎片集齐了，点一下屏幕合成铃兰的名片！", NONE, (0, -150), key=True, decorate=1))
    # The compounding ends the chain: the hall, shown with no guide running, places the guide at the last row
    # itself, and that row's save ends the lesson.
    rows.append(_row(28, 11, 0, "铃兰加入了队伍！点一下屏幕回大厅。", NONE, G.REVEAL_BOX, decorate=1, nxt=""))
    rows.append(_row(28, 12, 0, "以后集齐了碎片，记得来合成屋请新伙伴哦。碎片不够时，也可以去抢夺。", NONE, (0, -150), key=True, decorate=1, nxt=""))
    # The team bonds: the first time heroes of a bond stand together.
    rows.append(_row(34, 0, 0, "夜樱和晨露站在一起啦！上阵的伙伴之间有羁绊，一起出战会更强。", NONE, (0, 170), key=True, decorate=1))
    rows.append(_row(34, 1, 0, "点这里看看队伍的羁绊。", LINEUP_BONDS, G.LINEUP_DRAG_BOX, decorate=1))
    rows.append(_row(34, 2, 0, "点亮的羁绊会给伙伴们加属性，多试试不同的组合吧！", NONE, (0, -170), wait=800, decorate=1, nxt=""))
    return _chain(rows)


def add(t):
    t["GuiderInfo"] = t["GuiderInfo"] + main_rows() + feature_rows()
