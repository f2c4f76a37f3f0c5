"""The newbie guide's content: the step table (GuiderInfo), the dialogues of the scripted first battle and that
battle itself ("GuideFirst"). `add` puts the rows into the tables that rows.py builds; `guide_battle` gives the
keyed records of the first battle.

A row is written in the order a new player meets it; each row's next step is the row after it unless it names
another. Positions are in the overlay's 960 x 540 design units about the screen's centre, y up. A row whose
finger is NONE has no click target; its speech box is then the plain one. Rows shown over a battle dialogue carry
no box of their own (OFF): the dialogue's lines are their words, and a tap anywhere goes on."""

NONE = (-3000, -3000)
OFF = (-3000, -3000)


def _row(b, s, t, text, finger=NONE, box=(0, -150), arbitrary=None, key=False, wait=0, decorate=0, mirror=False, gravity=0, rotation="0,0,0", nxt=None):
    return {
        "bigid": b, "smallid": s, "tinyId": t, "clickX": finger[0], "clickY": finger[1], "clickRotation": rotation,
        "guiderX": box[0], "guiderY": box[1], "guiderText": text, "arbitrary": finger == NONE if arbitrary is None else arbitrary,
        "isKey": key, "isInversion": mirror, "gravity": gravity, "nextStep": nxt, "waitTime": wait, "decorate": decorate,
    }


def _dialogue_row(b, s, t=0, key=False, nxt=None):
    """A row that stands while a battle dialogue plays: no finger, no box; the dialogue takes the taps."""
    return _row(b, s, t, "", NONE, OFF, arbitrary=True, key=key, nxt=nxt)


# Where the guide's fingers point, screen by screen.
HALL_SUMMON = (284, 161)     # the hall's summon button, in the bar under the amounts
HALL_LINEUP = (-365, -209)   # the hall's line-up button, bottom left
HALL_ADVENTURE = (406, -184)  # the hall's adventure button, bottom right
TEN_DRAW_TEN = (-200, -62)   # the ordinary pool's card, where the guide's draws are made
TEN_DRAW_LEAVE = (-112, -208)  # the draw show's leave button
TEN_DRAW_BACK = (-436, 232)  # the screen's back button
LINEUP_SAVE = (311, -224)    # the line-up's save button
LINEUP_HOME = (-366, 232)    # the line-up's home button
BATTLE_SHIFTER = (-300, -40)  # the left front stand of the first battle, where Amber stands
SEASON_FIRST = (-150, -64)    # the first season's card on the season screen
CHAPTER_FIRST = (-237, 40)   # the first chapter on the chapter list
GATE_ONE = (-360, -100)      # gate 1 on the chapter's map
GATE_FIGHT = (229, -202)     # the fight button of the gate's details
GATE_TWO = (-210, -60)       # gate 2 on the chapter's map
GATE_HEROES = (-427, -207)   # the gate screen's hero button
VICTORY_ON = (-190, -224)      # the victory screen's continue button
HERO_FIRST = (-269, 21)      # the first cell of the hero list
DETAIL_EQUIPMENT = (-140, 80)   # the hero detail's equipment tab
DETAIL_UPGRADE = (204, -136)  # the hero detail's equipment upgrade
DETAIL_BACK = (-436, 232)    # the hero detail's back button
LIST_BACK = (-436, 232)      # the hero list's back button
HERO_SECOND = (40, 21)       # the second cell of the hero list
DETAIL_SKILL_TAB = (404, 79)     # the hero detail's skill tab
DETAIL_SKILL_UP = (330, 87)      # the first skill's upgrade button
DETAIL_FASHION_TAB = (404, 32)   # the hero detail's fashion tab
FASHION_BUY = (302, -5)          # the fashion panel's buy button
FASHION_DRESS = (302, -5)        # the fashion panel's dress button, where the buy button stood
GATE_THREE = (-90, -130)         # gate 3 on the chapter's map
HELPER_FIRST = (209, 62)         # the fight button of the first helper in the friend-help chooser
HALL_TASKS = (68, 150)           # the hall's newbie task button

# Where the speech boxes stand when the middle of the screen shows what the player has just won or arranged.
TEN_DRAW_BOX = (240, -213)       # bottom right, over the draw-again button: the drawn cards stay in sight
LINEUP_DRAG_BOX = (-150, 100)    # over the sky between the currency bar and the stands, left of the heroes' list
LINEUP_SAVED_BOX = (230, -170)   # bottom right, over the save button: clear of the saved toast and the power figure
VICTORY_BOX = (240, -213)        # bottom right, over the automatic-continue switch: the rewards stay in sight
GATE_FIGHT_BOX = (-90, -213)     # over the sweep buttons, left of the fight button: the drops stay in sight
REVEAL_BOX = (0, 172)            # where the reveal's title stood (it gives way): the hero and its name plate stay in sight


def steps():
    """Every row in the order a new player meets it, with the rows that the server or the screens jump to."""
    rows = []
    # The first battle: the opening dialogue (0,0) to (0,4), the battle resumes at (0,5); the transformation waits
    # for the tap at (0,6); the dialogues before the first blow (0,7) and before the leader's skill (0,8); the
    # closing dialogue (0,10) reports the end. A login that finds the guide here after the battle is won resumes
    # at (0,10) in the hall, whose tap reports the end again.
    rows += [_dialogue_row(0, s, key=s == 0) for s in range(5)]
    rows.append(_row(0, 5, 0, "", NONE, OFF, arbitrary=True))
    rows.append(_row(0, 6, 0, "琥珀的怒气满了！点一点她，看看她的变身吧！", BATTLE_SHIFTER, (90, -150), arbitrary=False, decorate=1, rotation="0,0,-30"))
    rows.append(_dialogue_row(0, 7))
    rows.append(_dialogue_row(0, 8, nxt="0,10,0"))
    rows.append(_row(0, 10, 0, "小怪物们被赶跑啦！点一下屏幕继续吧。", NONE, (0, 190), arbitrary=True, key=True))
    # Into the hall, and the first ten-draw. A login resumes a big step at its first resume point: the hall's
    # welcome (the first draw again, shown but not granted twice), the line-up (every saved step of big step 2 comes
    # after the second draw), the campaign.
    rows.append(_row(1, 0, 0, "晨露正式成为你的伙伴了！点一下屏幕，和她一起回到晨铃镇吧。", NONE, REVEAL_BOX, decorate=1))
    rows.append(_row(1, 1, 0, "欢迎来到晨铃镇的大厅！镇上的冒险都从这里出发。", NONE, (0, -120), key=True, decorate=1))
    rows.append(_row(1, 2, 0, "一个人冒险太孤单啦，先去召唤新的伙伴吧！", HALL_SUMMON, (-60, 100), rotation="0,0,150", decorate=1))
    rows.append(_row(1, 3, 0, "这是普通契约，点这里，免费进行一次十连召唤吧！", TEN_DRAW_TEN, (180, 20), wait=500, decorate=1))
    rows.append(_row(1, 4, 0, "金穗加入了队伍！点一下屏幕继续。", NONE, REVEAL_BOX, decorate=1))
    rows.append(_row(1, 5, 0, "收获满满！点这里回到契约。", TEN_DRAW_LEAVE, TEN_DRAW_BOX, wait=500, decorate=1))
    # The second draw and the first line-up.
    rows.append(_row(2, 0, 0, "再召唤一次，看看还有谁在等你！", TEN_DRAW_TEN, (180, 20), wait=500, decorate=1))
    rows.append(_row(2, 0, 1, "蓝铃也来了！点一下屏幕继续。", NONE, REVEAL_BOX, decorate=1))
    rows.append(_row(2, 1, 0, "两次召唤都完成啦，点这里回到契约。", TEN_DRAW_LEAVE, TEN_DRAW_BOX, wait=500, decorate=1))
    rows.append(_row(2, 2, 0, "伙伴们都到齐了，点这里回大厅吧。", TEN_DRAW_BACK, (-140, 110), decorate=1))
    rows.append(_row(2, 3, 0, "新伙伴还没有上阵，点这里打开布阵。", HALL_LINEUP, (-160, -60), key=True, rotation="0,0,180", decorate=1))
    rows.append(_row(2, 4, 0, "把金穗拖到晨露身边的位置上。", NONE, LINEUP_DRAG_BOX, arbitrary=False))
    rows.append(_row(2, 5, 0, "再把蓝铃拖到另一边。", NONE, LINEUP_DRAG_BOX, arbitrary=False))
    rows.append(_row(2, 6, 0, "队伍排好了，点这里保存阵容。", LINEUP_SAVE, (250, 0), decorate=1))
    rows.append(_row(2, 7, 0, "阵容保存好了，回大厅出发冒险吧！", LINEUP_HOME, LINEUP_SAVED_BOX, decorate=1))
    # The campaign.
    rows.append(_row(3, 0, 0, "去冒险吧！点这里，选择第一关。", HALL_ADVENTURE, (160, -110), key=True, rotation="0,0,180", decorate=1, nxt="3,3,0"))
    rows.append(_row(3, 3, 0, "这是晨铃镇的第一季，点这里进入。", SEASON_FIRST, (190, -20), decorate=1))
    rows.append(_row(3, 4, 0, "从第一章开始吧！", CHAPTER_FIRST, (160, -150), decorate=1))
    # The chapter's story plays on its first opening and moves the guide on when it closes.
    rows.append(_row(3, 4, 1, "", NONE, OFF, arbitrary=False))
    rows.append(_row(3, 5, 0, "晨铃小镇里传来了奇怪的声音。点第一关，看看是怎么回事。", GATE_ONE, (0, 20), decorate=1))
    rows.append(_row(3, 6, 0, "准备好了就点挑战，出发吧！", GATE_FIGHT, GATE_FIGHT_BOX, decorate=1, nxt="3,7,0"))
    # The gate's first blow waits for the tap; the next tap, on the attack's arrows, lets it fall.
    rows.append(_row(3, 7, 0, "轮到我方出手了！点一下屏幕，发动攻击。", NONE, (0, 110), decorate=1))
    rows.append(_row(3, 8, 0, "箭头指着她要打的敌人，再点一下，看她出手吧！", NONE, (0, 110)))
    # After gate 1: the team's level, the win, and the hero list with the equipment tab.
    rows.append(_row(4, 0, 0, "队伍升级啦！点一下屏幕继续。", NONE, (0, -170), decorate=1))
    rows.append(_row(4, 1, 0, "第一关通过啦！点这里继续。", VICTORY_ON, VICTORY_BOX, decorate=1))
    rows.append(_row(4, 2, 0, "打败怪物得到了装备材料，点这里看看角色。", GATE_HEROES, (-120, -90), rotation="0,0,180", decorate=1, nxt="4,14,0"))
    rows.append(_row(4, 14, 0, "点晨露，看看她的详细信息。", HERO_FIRST, (170, -110), decorate=1))
    rows.append(_row(4, 15, 0, "晨露身上有六件装备，点这件看看。", DETAIL_EQUIPMENT, (120, -170), decorate=1))
    rows.append(_row(5, 0, 0, "装备可以强化，点这里强化一次！", DETAIL_UPGRADE, (-120, -60), decorate=1))
    rows.append(_row(5, 1, 0, "强化成功，晨露变得更强了！", NONE, (0, -170), wait=3000))
    rows.append(_row(5, 2, 0, "回去继续冒险吧。", DETAIL_BACK, (-140, 110), decorate=1))
    rows.append(_row(5, 2, 1, "再点一下返回。", LIST_BACK, (-140, 110), decorate=1, nxt="5,4,0"))
    rows.append(_row(5, 4, 0, "第二关也在等着我们，点这里。", GATE_TWO, (60, 60), decorate=1))
    rows.append(_row(5, 5, 0, "第二关的怪物更强一些，点挑战，出发！", GATE_FIGHT, GATE_FIGHT_BOX, decorate=1))
    # Gate 2: Dew's skill waits for the tap.
    rows.append(_row(5, 6, 0, "晨露的能量满了！点一下屏幕，释放她的绝技。", NONE, (0, 110), decorate=1))
    rows.append(_row(5, 7, 0, "队伍又升级啦！点一下屏幕继续。", NONE, (0, -170), decorate=1))
    # After gate 2: the hero list again, and the skill tab.
    rows.append(_row(6, 0, 0, "第二关也通过啦！点这里继续。", VICTORY_ON, VICTORY_BOX, decorate=1))
    rows.append(_row(6, 1, 0, "晨露学会了新的本领，点这里去看看。", GATE_HEROES, (-120, -90), rotation="0,0,180", decorate=1, nxt="6,4,0"))
    rows.append(_row(6, 4, 0, "点晨露，打开她的详细信息。", HERO_FIRST, (170, -110), decorate=1))
    rows.append(_row(6, 5, 0, "点这里看看晨露的技能。", DETAIL_SKILL_TAB, (160, 150), decorate=1))
    rows.append(_row(7, 0, 0, "技能升级后伤害更高，点这里升级一次！", DETAIL_SKILL_UP, (-60, 200), wait=500, decorate=1))
    rows.append(_row(7, 1, 0, "升级成功，星愿之光更耀眼了！", NONE, (0, -170), wait=2000))
    rows.append(_row(7, 1, 1, "回去继续冒险吧。", DETAIL_BACK, (-140, 110), decorate=1))
    rows.append(_row(7, 1, 2, "再点一下返回。", LIST_BACK, (-140, 110), decorate=1, nxt="7,3,0"))
    rows.append(_row(7, 3, 0, "第三关的怪物很厉害，点这里看看。", GATE_THREE, (60, 120), decorate=1))
    rows.append(_row(7, 4, 0, "点挑战，这次可以请朋友来帮忙哦！", GATE_FIGHT, GATE_FIGHT_BOX, decorate=1, nxt="7,6,0"))
    rows.append(_row(7, 6, 0, "选一位伙伴助战，和她一起出发吧！", HELPER_FIRST, (-120, 150), wait=800, decorate=1, nxt="7,4,1"))
    # After gate 3: fashion.
    rows.append(_row(8, 0, 1, "第三关也拿下了！有朋友帮忙就是不一样。", NONE, (0, -170), decorate=1))
    rows.append(_row(8, 0, 2, "点这里继续。", VICTORY_ON, VICTORY_BOX, decorate=1))
    rows.append(_row(8, 0, 3, "打了这么多仗，伙伴们也该打扮一下啦。", NONE, (0, -170), wait=800, decorate=1, nxt="8,2,0"))
    rows.append(_row(8, 2, 0, "点这里打开角色。", GATE_HEROES, (-120, -90), rotation="0,0,180", decorate=1))
    rows.append(_row(8, 3, 0, "这次看看蓝铃吧。", HERO_SECOND, (170, -110), decorate=1))
    rows.append(_row(8, 4, 0, "点这里打开时装。", DETAIL_FASHION_TAB, (160, 70), decorate=1))
    rows.append(_row(8, 5, 0, "送蓝铃一套新衣服，点这里购买！", FASHION_BUY, (-60, -120), wait=500, decorate=1))
    rows.append(_row(8, 6, 0, "穿上时装，颜值也会提升哦。", NONE, (0, -170), wait=1000))
    rows.append(_row(8, 7, 0, "点这里换上新衣服！", FASHION_DRESS, (-60, -120), decorate=1))
    # Back to the hall and the newbie tasks: phase one of the guide ends here.
    rows.append(_row(9, 0, 1, "真好看！点一下屏幕回大厅吧。", NONE, (0, -170), decorate=1))
    rows.append(_row(9, 1, 0, "新手任务会告诉你接下来做什么，完成还有奖励拿哦。", NONE, (0, -120), key=True, decorate=1))
    rows.append(_row(9, 2, 0, "点这里打开新手任务。", HALL_TASKS, (-60, 10), decorate=1, nxt=""))
    # Where a login finds the guide between gates: the campaign from the hall leads back to the chapter's map.
    rows.append(_row(4, 10, 0, "继续冒险吧！点这里回到第一章。", HALL_ADVENTURE, (160, -110), key=True, rotation="0,0,180", decorate=1, nxt="4,2,0"))
    rows.append(_row(5, 3, 0, "第二关在等着你，点这里继续冒险！", HALL_ADVENTURE, (160, -110), key=True, rotation="0,0,180", decorate=1, nxt="5,4,0"))
    rows.append(_row(6, 3, 0, "继续冒险吧！点这里回到第一章。", HALL_ADVENTURE, (160, -110), key=True, rotation="0,0,180", decorate=1, nxt="6,1,0"))
    rows.append(_row(7, 2, 0, "第三关在等着你，点这里继续冒险！", HALL_ADVENTURE, (160, -110), key=True, rotation="0,0,180", decorate=1, nxt="7,3,0"))
    rows.append(_row(8, 1, 0, "继续冒险吧！点这里回到第一章。", HALL_ADVENTURE, (160, -110), key=True, rotation="0,0,180", decorate=1, nxt="8,2,0"))
    # Gate 3 with its helper: the gate's dialogue, at whose end the fight goes on by itself, and the win.
    rows.append(_dialogue_row(7, 4, 1, nxt="7,5,0"))
    rows.append(_row(7, 5, 0, "好友的助战真厉害！以后遇到难打的关卡，也可以请好友来帮忙哦。", NONE, (0, -170), decorate=1, nxt="8,0,1"))
    # Where a guide that the server ends early, or that the player skips, says goodbye.
    rows.append(_row(2, 8, 0, "新手引导完成啦，祝你在晨铃镇旅途愉快！", NONE, (0, 0), arbitrary=True, key=True, decorate=1, nxt=""))
    for i, r in enumerate(rows):
        if r["nextStep"] is None:
            r["nextStep"] = "%d,%d,%d" % (rows[i + 1]["bigid"], rows[i + 1]["smallid"], rows[i + 1]["tinyId"]) if i + 1 < len(rows) else ""
    return rows


# The first battle's dialogues: the guide's own gates -100 (before the fight), -102 (before the first blow), -103
# (before the leader's skill) and -101 (after the fight).
def talks():
    def talk(gate, models, lines):
        return {"gateId": gate, "chapterId": 1, "waveId": 1, "gateModels": [{"modelId": m, "zoom": 100} for m in models],
                "gateTalks": [{"modeId": m, "name": n, "talkInfo": t} for m, n, t in lines]}
    AMBER, DEW = (19, "琥珀"), (1, "晨露")
    return [
        talk(-100, (1, 19), [
            (*DEW, "雾越来越浓了……钟楼就在前面！"),
            (*AMBER, "小心，雾里有东西在动！"),
            (1001, "果冻泥", "咕噜咕噜，这座镇子的铃铛归我们啦！"),
            (*DEW, "铃铛是大家的，快把它还回来！"),
            (*AMBER, "别怕，有我在。一起上吧！"),
        ]),
        talk(-102, (19, 1), [
            (*AMBER, "这就是琥珀之心的力量！"),
            (*DEW, "好耀眼的光……琥珀，看你的了！"),
        ]),
        talk(-103, (1, 19), [
            (*DEW, "我的能量也满了！"),
            (*AMBER, "就是现在，用你的绝技吧！"),
            (*DEW, "晨铃啊，请借给我力量——星愿之光！"),
        ]),
        talk(-101, (1, 19), [
            (*AMBER, "小怪物都逃走了，钟楼安全啦。"),
            (*DEW, "可是铃铛还是不响……"),
            (*AMBER, "别灰心。去镇上找更多的伙伴，一定能让晨铃重新响起！"),
            (*DEW, "嗯！我们出发吧！"),
        ]),
    ]


def add(t):
    t["GuiderInfo"] = steps()
    t["GateTalkInfo"] = t["GateTalkInfo"] + talks()


# ---- the guide's first battle ------------------------------------------------------------------------------------

def _unit(roleId, model, name, level, pos, left, hp, skill, role_class, element, anger=0):
    return {"roleId": roleId, "model": model, "name": name, "level": level, "pos": pos, "left": left, "hp": hp, "hpMax": hp, "skill": skill, "roleClass": role_class, "element": element, "anger": anger}


def _attacker(u):
    return {"roleId": u["roleId"], "hp": u["hp"], "hpMax": u["hpMax"], "enmity": 0, "isAlive": u["hp"] > 0, "isActive": True, "isLeft": u["left"], "anger": u["anger"], "pos": u["pos"], "buff": [],
            "roleInfo": {"level": u["level"], "rebirth": 0, "skillId": u["skill"], "modelId": u["model"], "modelExtra": 0, "npcType": 0, "roleClass": u["roleClass"], "element": u["element"], "name": u["name"]}}


def _snap(u, skill):
    return {"roleId": u["roleId"], "hp": u["hp"], "isAlive": u["hp"] > 0, "isLeft": u["left"], "isHurt": False, "anger": u["anger"], "buff": [], "skillId": skill, "maxhp": u["hpMax"]}


def guide_battle(chars):
    """The scripted first battle, under the key "GuideFirst": Dew (model 1) and Amber (model 19) against three
    little monsters out of the fog. Amber transforms first, her transformed blow fells the first monster, a monster
    strikes back, and Dew's full energy ends it with her skill, cast where she stands. Returns (record name, key,
    value) of the line-ups and of the battle."""
    heroes = {h["id"]: h for h in chars["heroes"]}
    monsters = {m["id"]: m for m in chars["monsters"]}
    level = 5
    amber = _unit(19, 19, heroes[19]["name"], level, 0, True, 1100, 100 + 19 * 10 + 1, 1, heroes[19]["element"], anger=100)
    dew = _unit(1, 1, heroes[1]["name"], level, 1, True, 900, 100 + 1 * 10 + 1, 2, heroes[1]["element"], anger=70)
    us = [amber, dew]
    them = [_unit(10000 + pos, m, monsters[m]["name"], 3, pos, False, hp, 1000 + m, 1 + pos, monsters[m]["element"]) for pos, (m, hp) in enumerate(((1001, 520), (1003, 480), (1002, 500)))]
    start_left, start_right = [_attacker(u) for u in us], [_attacker(u) for u in them]
    HIT, CRIT, MAGIC = 1, 3, 100
    SHIFT, ATTACK = 900, 1
    lines, order = [], []

    def hurt(on, amount):
        before = on["hp"]
        on["hp"] = max(0, on["hp"] - amount)
        on["anger"] = min(100, on["anger"] + 15) if on["hp"] > 0 else 0
        return on["hp"] - before

    def effect(by, on, kind, hp, magic):
        return {"attackerRoleId": by["roleId"], "defenceRoleId": on["roleId"], "attackLeft": by["left"], "defencerLeft": on["left"], "attackType": kind, "magicId": magic, "hp": hp, "buff": []}

    def line(rnd, a, skill, struck):
        order.append({"round": rnd, "pos": a["pos"], "isLeft": a["left"]})
        lines.append({"round": rnd, "attacker": _snap(a, skill), "subAttacker": [], "defencers": [_snap(t, skill) for t, _ in struck], "list": [e for _, e in struck]})

    # Amber's transformation shakes all three.
    struck = [(t, effect(amber, t, MAGIC, [hurt(t, 150)], 1)) for t in them]
    amber["anger"] = 0
    line(1, amber, SHIFT, struck)
    # Her first blow in her new form.
    struck = [(them[0], effect(amber, them[0], CRIT, [hurt(them[0], 400)], 1))]
    amber["anger"] = 35
    line(1, amber, ATTACK, struck)
    # The ghost strikes back at Dew, which fills her energy.
    dew_hit = effect(them[1], dew, HIT, [hurt(dew, 80)], 1)
    dew["anger"] = 100
    line(1, them[1], ATTACK, [(dew, dew_hit)])
    # Dew's skill ends it.
    alive = [t for t in them if t["hp"] > 0]
    struck = [(t, effect(dew, t, MAGIC, [hurt(t, t["hp"])], dew["skill"])) for t in alive]
    dew["anger"] = 0
    line(2, dew, dew["skill"], struck)
    assert all(t["hp"] == 0 for t in them)
    pos_info = {"progressId": 1, "left": [{"tmpEffect": 0, "fighting": 2000, "faceLevel": 0, "attackers": start_left}], "right": [{"tmpEffect": 0, "fighting": 900, "faceLevel": 0, "attackers": start_right}], "enemyPetId": 0}
    field = {
        "left": {"pet": None, "tmpEffect": 0, "attackerSnap": start_left, "fighting": 2000, "faceLevel": 0},
        "right": {"pet": None, "tmpEffect": 0, "attackerSnap": start_right, "fighting": 900, "faceLevel": 0},
        "record": {"leftWin": True, "list": lines, "attackOrder": order},
        "wave": 1, "revive": False, "progressId": 1, "terminal": True,
        "result": {"leftWin": True, "gold": 0, "exp": 0, "star": 3, "oldStar": 0, "newStar": 3, "roleDead": 0, "player": None, "roles": [], "list": [], "mvpRoleId": 1, "gateTry": None, "petAward": None},
    }
    return [("BattlePosInfo", "GuideFirst", pos_info), ("BattleField", "GuideFirst", field)]
