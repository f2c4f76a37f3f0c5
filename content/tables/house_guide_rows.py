"""The guide's doll house lessons in the step table (GuiderInfo): big step 10 (the home's gestures, a first
decoration, the guide's own house, the collection sets), big step 11 (back to the house from the hall) and big step
14 (a first furniture upgrade). Rows are written as guide_rows writes them: in the order a player meets them, each
row's next step the row after it unless it names another, positions in the overlay's 960 x 540 design units about
the screen's centre, y up.

A lesson resumes at its key rows: 0, 10 and 20 of big step 10 (a saved small step is rounded down to its ten), and
0 and 20 of big step 14. The last row of each lesson is a key row that ends the chain, so that a player who has
finished it is never led through it again."""

import importlib.util
import os


def _guide():
    found = importlib.util.spec_from_file_location("guide_rows", os.path.join(os.path.dirname(os.path.abspath(__file__)), "guide_rows.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


G = _guide()
NONE = G.NONE
_row = G._row

# Where the fingers point.
HALL_HOUSE = (27, -199)          # the hall's 小屋 button
HOME_COUNTS = (306, 230)         # the home's placed counts, top right
HOME_EDIT = (408, -198)          # the home's 布置 (回家 on a visit) button
HOME_FRIENDS = (-427, 84)        # the home's 好友 button
FRIEND_GUIDE_ROW = (-200, 18)   # the guide's row in the friend panel: its 去他家 button
HOME_COLLECTION = (-361, -209)   # the home's 图鉴 button
EDITOR_SOFA = (413, 32)        # the editor's 座椅 kind
EDITOR_FIRST = (221, 137)       # the first piece of a kind in the editor's list
EDITOR_PUT_DOWN = (49, 14)       # the placed piece's put-down button
EDITOR_KINDS = (-435, 227)       # the editor's way back to the kinds
EDITOR_DOLL = (221, 137)        # the editor's 娃娃 kind
EDITOR_SAVE = (0, -218)        # the editor's save button
UPGRADE_SOFA = (-322, -135)         # the upgrade screen's 座椅 kind
UPGRADE_QUICK_PUT = (-102, -220)    # the upgrade screen's 一键放入
UPGRADE_GO = (42, -220)         # the upgrade screen's 升级
UPGRADE_CHECK = (60, 130)     # the upgrade screen's 颜值 details

# A tiny step 0 row's key: "10,20,0".
def _key(b, s, t=0):
    return "%d,%d,%d" % (b, s, t)


def house_lesson():
    rows = []
    # The first opening of the own house. The overlay lets taps through once the lesson begins: the three gesture
    # rows are passed by doing the gesture, the counts row by its finger.
    rows.append(_row(10, 0, 0, "欢迎来到你的小屋！这里可以摆放家具，也可以请娃娃们住进来。点一下屏幕，先学学怎么看小屋吧。", NONE, (0, -150), key=True, decorate=1))
    rows.append(_row(10, 2, 0, "按住屏幕拖动，可以移动视角，试一试吧！", NONE, (0, 170)))
    rows.append(_row(10, 3, 0, "两根手指捏合或张开，可以拉近拉远（电脑上滚动鼠标滚轮）。", NONE, (0, 170)))
    # The turn row's script ends the gestures; from the hall it opens the house.
    rows.append(_row(10, 4, 0, "两根手指转动，可以旋转小屋（电脑上按住右键拖动）。", NONE, (0, 170)))
    rows.append(_row(10, 5, 0, "都学会啦！这里是小屋里的家具和娃娃数量，不能超过小屋能放下的数目哦。", HOME_COUNTS, (60, 80), rotation="0,0,150", decorate=1, nxt=_key(10, 10)))
    # Decorating: a sofa, then a doll, then the save.
    rows.append(_row(10, 10, 0, "小屋还空荡荡的，点这里开始布置吧！", HOME_EDIT, (140, -60), key=True, decorate=1))
    rows.append(_row(10, 11, 0, "这里是你的家具仓库，先来选一张座椅吧。", EDITOR_SOFA, (-120, 60), wait=800, decorate=1))
    rows.append(_row(10, 12, 0, "点这张座椅，把它摆进小屋。", EDITOR_FIRST, (0, 60), wait=300, decorate=1))
    rows.append(_row(10, 12, 1, "摆好了，点这里放下它。", EDITOR_PUT_DOWN, (-180, 150), wait=500, decorate=1))
    rows.append(_row(10, 12, 2, "再请一位娃娃住进来吧，点这里回到分类。", EDITOR_KINDS, (-100, 120), decorate=1))
    rows.append(_row(10, 13, 0, "点这里打开娃娃。", EDITOR_DOLL, (0, 60), wait=300, decorate=1))
    rows.append(_row(10, 14, 0, "点她，请她住进小屋。", EDITOR_FIRST, (0, 60), wait=300, decorate=1))
    # The doll sits on the sofa: letting her go there moves the guide on by itself (the placement control does),
    # so the tap on this row's finger both advances and puts her down.
    rows.append(_row(10, 15, 0, "娃娃坐到座椅上啦！按住她可以换个地方，摆好了点这里。", EDITOR_PUT_DOWN, (-180, 150), wait=500))
    rows.append(_row(10, 16, 0, "放好了，点这里请她住下。", EDITOR_PUT_DOWN, (-180, 150), decorate=1, nxt=_key(10, 18)))
    rows.append(_row(10, 18, 0, "小屋布置好啦，点这里保存。", EDITOR_SAVE, (140, -60), decorate=1, nxt=_key(10, 20)))
    # A visit to the guide's own house, and back.
    rows.append(_row(10, 20, 0, "去好友家做客吧！点这里打开好友列表。", HOME_FRIENDS, (-120, 60), key=True, rotation="0,0,180", decorate=1))
    rows.append(_row(10, 21, 0, "GM姐姐的小屋可漂亮了，点这里去她家看看。", FRIEND_GUIDE_ROW, (120, -60), wait=700, decorate=1))
    rows.append(_row(10, 22, 0, "哇，GM姐姐的小屋布置得真用心！以后也可以去好友家帮忙打扫哦。", NONE, (0, -170), wait=500, decorate=1))
    rows.append(_row(10, 23, 0, "看完啦，点这里回到自己的小屋。", HOME_EDIT, (140, -60), decorate=1))
    # The collection sets, and one piece's info.
    rows.append(_row(10, 24, 0, "收集家具还能领奖励，点这里打开家具图鉴。", HOME_COLLECTION, (60, 40), decorate=1))
    rows.append(_row(10, 25, 0, "每张卡片上画着一套家具，拥有的家具会出现在卡片上。", NONE, (0, -170), wait=600, decorate=1))
    rows.append(_row(10, 26, 0, "集齐一整套，就可以按顺序领取奖励啦。", NONE, (0, -170), decorate=1))
    rows.append(_row(10, 27, 0, "点一下屏幕，看看这张圆形绒毯从哪里获得。", NONE, (0, -170), decorate=1))
    rows.append(_row(10, 28, 0, "家具的来源和所属套装都在这里。小屋的引导结束啦，快去布置属于你的小屋吧！", NONE, (0, 195), key=True, wait=500, decorate=1, nxt=""))
    # From a reveal back to the hall; the lesson waits for the house's first opening. Later the way back to the
    # house from the hall.
    rows.append(_row(10, 1, 0, "小屋开放啦！点一下屏幕回到大厅，去看看你的小屋吧。", NONE, (0, -170), decorate=1, nxt=_key(10, 0)))
    rows.append(_row(11, 0, 0, "小屋里还有新东西，点这里回到小屋看看吧。", HALL_HOUSE, (-60, 60), key=True, decorate=1))
    rows.append(_row(11, 1, 0, "欢迎回到小屋！", NONE, (0, -170), decorate=1, nxt=""))
    return rows


def upgrade_lesson():
    rows = []
    rows.append(_row(14, 0, 0, "家私卡可以给家具升级，家具等级越高，小屋的颜值就越高哦！", NONE, (0, -170), key=True, wait=500, decorate=1))
    rows.append(_row(14, 1, 0, "先看看座椅吧，点这里。", UPGRADE_SOFA, (150, 60), decorate=1))
    rows.append(_row(14, 2, 0, "第一张座椅已经选好了。", NONE, (0, -170), decorate=1))
    rows.append(_row(14, 3, 0, "点这里，把家私卡一键放进去。", UPGRADE_QUICK_PUT, (230, 170), decorate=1))
    rows.append(_row(14, 4, 0, "家私卡放好了，点这里升级！", UPGRADE_GO, (230, 170), decorate=1, nxt=_key(14, 10)))
    rows.append(_row(14, 10, 0, "颜值提升啦！点一下屏幕继续。", NONE, (0, 200), wait=3500, decorate=1, nxt=_key(14, 20)))
    rows.append(_row(14, 30, 0, "家具升级学会啦，常来给家具升级吧！", NONE, (0, -170), key=True, decorate=1, nxt=""))
    # A lesson left after the upgrade resumes here: the first key row of the big step in table order.
    rows.insert(0, _row(14, 20, 0, "点这里可以看看你的颜值详情。", UPGRADE_CHECK, (0, -60), key=True, decorate=1, nxt=_key(14, 30)))
    return rows


def add(t):
    rows = house_lesson() + upgrade_lesson()
    for i, r in enumerate(rows):
        if r["nextStep"] is None:
            r["nextStep"] = _key(rows[i + 1]["bigid"], rows[i + 1]["smallid"], rows[i + 1]["tinyId"])
    t["GuiderInfo"] = t["GuiderInfo"] + rows
