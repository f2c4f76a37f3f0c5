"""The daily quiz's rows: its questions about the town and its people (text answers, or the heads of three heroes
to choose from) and the quiz coin that the runs pay. `add` puts them into the tables that rows.py builds, in place
of the older sample questions."""

COIN = (25009, "答题金币", "🪙", 1, 3, "每日答题获得的金币，答对越多得到越多。")

# Text questions: id, question, score, answers (the first is the right one; "0" or empty leaves a place out).
TEXT = [
    (1, "每天清晨摇响银铃、唤醒花园露珠的是谁？", 10, ("晨露", "蓝铃", "金穗", "夜樱")),
    (2, "蓝铃在哪里守夜？", 10, ("钟楼顶上", "麦田边", "冰湖旁", "糖果铺")),
    (3, "金穗一唱歌，什么会跟着拍子摇摆？", 10, ("金色的麦浪", "满树樱花", "夜空的星星", "湖面的冰花")),
    (4, "夜樱只在什么时候跳舞？", 10, ("月光下", "清晨", "正午", "雨天")),
    (5, "小枫是哪个团最年轻的成员？", 10, ("小镇骑士团", "书院诗社", "糖果工会", "观星社")),
    (6, "云朵撑开伞会下一场什么雨？", 10, ("甜甜的太阳雨", "冰冷的冰雹", "闪亮的流星雨", "0")),
    (7, "能叫出夜空里每一颗星星名字的是谁？", 10, ("星河", "墨砚", "青柠", "")),
    (8, "橘糖的棒棒糖锤子敲一下，烦恼会变成什么？", 10, ("糖", "雪花", "星星", "花瓣")),
    (9, "雪绒走过的地方会开出什么？", 10, ("小小的雪花", "樱花", "向日葵", "蘑菇")),
    (10, "青柠夜里提着小灯去采什么？", 10, ("月下开放的草药", "林间的野莓", "湖边的贝壳", "0")),
    (11, "墨砚笔尖一点，画里的什么会飞出来？", 10, ("鸟儿", "蝴蝶", "纸鸢", "萤火虫")),
    (12, "琥珀的弓箭从不射向什么？", 10, ("小动物", "坏蛋", "靶子", "")),
]

# Picture questions: id, question, score, the three heroes to choose from (the first is the right one).
PICTURE = [
    (101, "哪位是晨铃镇的小公主？", 20, (1, 4, 6)),
    (102, "哪位是守护冰湖的银发骑士？", 20, (9, 5, 2)),
    (103, "哪位是森林药铺的学徒？", 20, (10, 8, 3)),
    (104, "哪位是书院里最爱讲故事的小先生？", 20, (11, 7, 19)),
]


def _text(qid, title, score, answers):
    row = {"id": qid, "title": title, "type": 1, "score": score, "icon1": 0, "icon2": 0, "icon3": 0, "icon4": 0}
    row.update({"text%d" % (k + 1): a for k, a in enumerate(answers)})
    return row


def right_place(qid, kind):
    """Where the right answer stands: text answers are shuffled on screen, so the first; pictures show in order,
    so the right head moves from question to question. The stand-in server judges by the same rule."""
    return 1 if kind == 1 else qid % 3 + 1


def _picture(qid, title, score, heroes, names):
    row = {"id": qid, "title": title, "type": 2, "score": score, "icon4": 0, "text4": "0"}
    k = right_place(qid, 2) - 1
    heroes = heroes[1:k + 1] + heroes[:1] + heroes[k + 1:]
    for k, h in enumerate(heroes, 1):
        row["icon%d" % k] = h
        row["text%d" % k] = names[h]
    return row


def add(t, item, heroes):
    i, n, e, ty, q, d = COIN
    t["ItemBase"].append(item(i, n, e, ty, q, d, sell=0, got=("每日答题", "ANSWERQUESTION")))
    names = {h["id"]: h["name"] for h in heroes}
    t["Question"] = [_text(*row) for row in TEXT] + [_picture(*row, names) for row in PICTURE]
