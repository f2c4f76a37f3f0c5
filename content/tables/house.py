"""The doll house's tables: the furniture catalogue (HouseItem), the three houses (HouseAddressConfig), the furniture
sets and collections. Each furniture row also names the look its model is built from (`_look`, read by the content
build), so that a row's footprint, slots and seat positions and its model always agree.

Footprints are in floor cells of CELL units: `width` cells along the model's x, `length` along its z. The cells of a
footprint lie around the model's origin (the cell "Point000" stands on), so a quarter turn about it keeps every
cell on the grid. A hanging item's cells run along its z (the wall), its face looks along +x into the room."""

CELL = 0.33
DESK_TOP = 0.64  # small things stand on a desk at this height
SEAT = 0.36  # a chair's or sofa's seat, where a sitting doll rests

# Catalogue captions (`typeDesc`) and the item category they hold.
DOLL, WALL, FLOOR, WINDOW, CARPET, SEAT_T, DESK_T, CABINET, BED, HANGING, PLANT, OTHER = (
    "娃娃", "墙纸", "地板", "窗户", "地毯", "座椅", "桌子", "柜子", "床", "挂饰", "植物", "其他")

# Wallpapers and floors: id, name, caption, category, texture, emoji, quality. The three plain ones of each kind are
# the houses' defaults ("default wall_101" for house 1 and so on); the furniture screens never list them.
TEXTURES = [
    (9501, "奶油小屋墙", WALL, 6, "default wall_101", "🧱", 1),
    (9502, "杏花洋房墙", WALL, 6, "default wall_201", "🧱", 1),
    (9503, "星空城堡墙", WALL, 6, "default wall_301", "🧱", 1),
    (9511, "粉色条纹墙纸", WALL, 6, "wall_stripe", "🎀", 2),
    (9512, "小花墙纸", WALL, 6, "wall_flower", "🌼", 3),
    (9513, "薄荷波点墙纸", WALL, 6, "wall_dots", "🫧", 2),
    (9514, "星月墙纸", WALL, 6, "wall_star", "🌙", 4),
    (9515, "格纹墙纸", WALL, 6, "wall_plaid", "🧣", 2),
    (9516, "爱心墙纸", WALL, 6, "wall_heart", "💗", 3),
    (9601, "原木地板", FLOOR, 9, "default floor_101", "🪵", 1),
    (9602, "蜂蜜地板", FLOOR, 9, "default floor_201", "🪵", 1),
    (9603, "月光石地板", FLOOR, 9, "default floor_301", "🪨", 1),
    (9611, "棋盘格地砖", FLOOR, 9, "floor_check", "🏁", 2),
    (9612, "人字拼地板", FLOOR, 9, "floor_herring", "🟫", 3),
    (9613, "花砖地面", FLOOR, 9, "floor_tile", "💠", 4),
    (9614, "薄荷地砖", FLOOR, 9, "floor_mint", "🟩", 2),
    (9615, "樱花木地板", FLOOR, 9, "floor_cherry", "🌸", 3),
    (9616, "云石地面", FLOOR, 9, "floor_marble", "🤍", 4),
]
DEFAULT_WALL = {1: 9501, 2: 9502, 3: 9503}
DEFAULT_FLOOR = {1: 9601, 2: 9602, 3: 9603}

# Furniture: id, name, caption, category, emoji, quality, look, width, length, seats (x, z of each slot about the
# footprint's centre; a seat's height is the look's), colours of the look.
FURNITURE = [
    # beds: a doll lies on its back, head to the headboard (-z), facing the foot end (+z)
    (9001, "花边小床", BED, 1, "🛏️", 2, "bed", 4, 6, [(0, 0.05)], ("#C99A6B", "#F7A3BF")),
    (11010, "星星公主床", BED, 1, "🛏️", 4, "canopy_bed", 5, 7, [(0, 0.1)], ("#F2C14E", "#B9A6F2")),
    (11011, "双人月亮床", BED, 1, "🛏️", 3, "bed", 7, 6, [(-0.33, 0.05), (0.33, 0.05)], ("#8C6A4F", "#8EC5F2")),
    (11012, "蘑菇小床", BED, 1, "🍄", 2, "mushroom_bed", 4, 6, [(0, 0.05)], ("#E8455C", "#FFE9A8")),
    (11013, "云朵小床", BED, 1, "☁️", 3, "cloud_bed", 4, 6, [(0, 0.05)], ("#D4ECFB", "#F7A3BF")),
    (11014, "铁艺花床", BED, 1, "🛏️", 3, "iron_bed", 5, 6, [(0, 0.05)], ("#FFFFFF", "#B9A6F2")),
    # seats: a doll sits facing +z
    (11030, "花朵沙发", SEAT_T, 1, "🛋️", 3, "sofa", 6, 3, [(-0.3, 0.0), (0.3, 0.0)], ("#F7A3BF", "#FFF8E8")),
    (11031, "原木小椅", SEAT_T, 1, "🪑", 1, "chair", 2, 2, [(0, 0.0)], ("#C99A6B", "#E8455C")),
    (11032, "丝绒扶手椅", SEAT_T, 1, "💺", 3, "armchair", 3, 3, [(0, 0.02)], ("#8E6CC9", "#F2C14E")),
    (11033, "蘑菇小凳", SEAT_T, 1, "🍄", 2, "stool", 2, 2, [(0, 0.0)], ("#E8455C", "#FFF8E8")),
    (11034, "花园长椅", SEAT_T, 1, "🪑", 2, "bench", 6, 2, [(-0.33, 0.0), (0.33, 0.0)], ("#7CC96A", "#C99A6B")),
    (11035, "摇摇椅", SEAT_T, 1, "🪑", 2, "rocking_chair", 2, 3, [(0, 0.0)], ("#C99A6B", "#F7A3BF")),
    # desks: small things stand on their tops
    (9004, "小圆桌", DESK_T, 2, "🍵", 1, "round_table", 3, 3, [(-0.17, 0.1), (0.17, -0.1)], ("#C99A6B", "#FFF8E8")),
    (11040, "胡桃木书桌", DESK_T, 2, "🖋️", 3, "desk", 5, 3, [(-0.45, 0.0), (0.0, 0.05), (0.45, 0.0)], ("#8C6A4F", "#F2C14E")),
    (11041, "梳妆台", DESK_T, 2, "🪞", 3, "dresser", 4, 2, [(-0.35, 0.05), (0.35, 0.05)], ("#FFF8E8", "#F7A3BF")),
    (11042, "草莓茶几", DESK_T, 2, "🍓", 2, "coffee_table", 4, 3, [(-0.25, 0.0), (0.25, 0.0)], ("#E8455C", "#FFF8E8")),
    (11043, "长餐桌", DESK_T, 2, "🍽️", 3, "dining_table", 6, 3, [(-0.6, 0.0), (0.0, 0.0), (0.6, 0.0)], ("#C99A6B", "#FFFFFF")),
    (11044, "小方边几", DESK_T, 2, "🪵", 1, "side_table", 2, 2, [(0, 0.0)], ("#FFF8E8", "#9FD3F2")),
    # cabinets
    (9002, "橡木书架", CABINET, 8, "📚", 2, "bookshelf", 4, 2, [], ("#C99A6B", "#5D411D")),
    (11050, "双门衣柜", CABINET, 8, "🚪", 3, "wardrobe", 5, 2, [], ("#FFF8E8", "#D9A441")),
    (11051, "五斗柜", CABINET, 8, "🗄️", 2, "drawers", 4, 2, [], ("#9FD3F2", "#FFF8E8")),
    (11052, "玩具箱", CABINET, 8, "🧸", 2, "toy_chest", 3, 2, [], ("#F2C14E", "#E8455C")),
    (11053, "碗盘橱柜", CABINET, 8, "🍽️", 3, "china_cabinet", 4, 2, [], ("#9FD3F2", "#FFF8E8")),
    (11054, "床头柜", CABINET, 8, "🗄️", 1, "nightstand", 2, 2, [], ("#FFF8E8", "#F7A3BF")),
    # plants: big ones stand on the floor, small ones on desks
    (9005, "盆栽小树", PLANT, 8, "🪴", 2, "potted_tree", 2, 2, [], ("#E0712C", "#7CC96A")),
    (11060, "向日葵花盆", PLANT, 8, "🌻", 2, "sunflower", 2, 2, [], ("#C96B4B", "#F2C14E")),
    (11061, "小仙人掌", PLANT, 4, "🌵", 1, "cactus", 1, 1, [], ("#F7A3BF", "#6DBB6A")),
    (11062, "郁金香花瓶", PLANT, 4, "🌷", 2, "vase", 1, 1, [], ("#9FD3F2", "#E8455C")),
    (11063, "龟背竹", PLANT, 8, "🌿", 3, "monstera", 2, 2, [], ("#F2C14E", "#4FA14A")),
    (11064, "多肉拼盘", PLANT, 4, "🪴", 1, "succulents", 1, 1, [], ("#9FD3F2", "#7CC96A")),
    # other floor things and small things
    (9006, "钢琴", OTHER, 8, "🎹", 4, "piano", 5, 3, [], ("#2F2117", "#FFFFFF")),
    (9007, "落地钟", OTHER, 8, "🕰️", 3, "grandfather_clock", 2, 2, [], ("#8C6A4F", "#F2C14E")),
    (9012, "礼物堆", OTHER, 8, "🎁", 2, "gifts", 2, 2, [], ("#F7A3BF", "#9FD3F2")),
    (11100, "郁金香落地灯", OTHER, 8, "🪔", 2, "floor_lamp", 2, 2, [], ("#D9A441", "#FFE9A8")),
    (9003, "旋转木马灯", OTHER, 4, "🎠", 3, "carousel", 1, 1, [], ("#F2C14E", "#F7A3BF")),
    (9010, "烛台", OTHER, 4, "🕯️", 1, "candle", 1, 1, [], ("#F2C14E", "#FFF8E8")),
    (11101, "蘑菇台灯", OTHER, 4, "💡", 2, "desk_lamp", 1, 1, [], ("#E8455C", "#FFE9A8")),
    (11102, "故事书", OTHER, 4, "📖", 1, "books", 1, 1, [], ("#4F74D9", "#E8455C")),
    (11103, "下午茶具", OTHER, 4, "🫖", 2, "tea_set", 1, 1, [], ("#FFFFFF", "#F7A3BF")),
    (11104, "小熊玩偶", OTHER, 4, "🧸", 2, "teddy", 1, 1, [], ("#C99A6B", "#E8455C")),
    (11105, "地球仪", OTHER, 4, "🌍", 3, "globe", 1, 1, [], ("#4F74D9", "#7CC96A")),
    # hanging things: along the wall (z), facing +x
    (9011, "金边相框", HANGING, 5, "🖼️", 2, "frame", 1, 3, [], ("#D9A441", "#9FD3F2")),
    (11070, "布谷鸟挂钟", HANGING, 5, "⏰", 3, "wall_clock", 1, 2, [], ("#8C6A4F", "#FFF8E8")),
    (11071, "向日葵油画", HANGING, 5, "🌻", 4, "painting", 1, 5, [], ("#D9A441", "#F2C14E")),
    (11072, "花环", HANGING, 5, "💐", 2, "wreath", 1, 2, [], ("#6DBB6A", "#E8455C")),
    (11073, "椭圆镜", HANGING, 5, "🪞", 3, "mirror", 1, 2, [], ("#F2C14E", "#DDF2FF")),
    (11074, "星星挂饰", HANGING, 5, "✨", 1, "star_garland", 1, 4, [], ("#F2C14E", "#FFF8E8")),
    (9008, "花窗帘窗户", WINDOW, 5, "🪟", 2, "curtain_window", 1, 5, [], ("#FFFFFF", "#F7A3BF")),
    (11080, "圆形小窗", WINDOW, 5, "🪟", 2, "round_window", 1, 3, [], ("#C99A6B", "#BFE6FF")),
    (11081, "拱形花窗", WINDOW, 5, "🪟", 3, "arched_window", 1, 3, [], ("#FFFFFF", "#BFE6FF")),
    (11082, "百叶窗", WINDOW, 5, "🪟", 2, "shutter_window", 1, 5, [], ("#7CC96A", "#5DA35A")),
    (11083, "格子窗", WINDOW, 5, "🪟", 1, "lattice_window", 1, 3, [], ("#C99A6B", "#CFEFFF")),
    (11084, "落地长窗", WINDOW, 5, "🪟", 4, "tall_window", 1, 5, [], ("#FFFFFF", "#B9A6F2")),
    # carpets lie flat; the round one keeps the model id that the layout reads without its one-cell shift
    (9009, "暖橘地毯", CARPET, 7, "🟧", 2, "rug", 8, 6, [], ("#E0712C", "#F2C14E")),
    (9050, "圆形绒毯", CARPET, 7, "🟣", 3, "round_rug", 6, 6, [], ("#B9A6F2", "#FFF8E8")),
    (11090, "云朵地毯", CARPET, 7, "☁️", 3, "cloud_rug", 7, 5, [], ("#A9D6F5", "#E8F6FF")),
    (11091, "爱心地毯", CARPET, 7, "💗", 3, "heart_rug", 5, 5, [], ("#F7A3BF", "#FFF8E8")),
    (11092, "彩虹长毯", CARPET, 7, "🌈", 2, "stripe_rug", 3, 8, [], ("#FFF8E8", "#9FD3F2")),
    (11093, "花朵地毯", CARPET, 7, "🌸", 4, "flower_rug", 6, 6, [], ("#F7A3BF", "#FFFFFF")),
]

# The heights at which a look's slots hold what stands on them.
SLOT_HEIGHT = {"bed": 0.34, "canopy_bed": 0.36, "mushroom_bed": 0.34, "cloud_bed": 0.34, "iron_bed": 0.35, "sofa": SEAT, "chair": SEAT,
               "armchair": SEAT, "stool": SEAT, "bench": SEAT, "rocking_chair": SEAT}
FLAVOUR = {
    BED: "软绵绵的被子，娃娃躺上去就能做个好梦。",
    SEAT_T: "让娃娃坐下来歇一歇。",
    DESK_T: "桌面上可以摆放小物件。",
    CABINET: "收纳小屋里的宝贝。",
    PLANT: "给小屋添一抹绿意。",
    OTHER: "小屋里不可缺少的温馨摆设。",
    HANGING: "挂在墙上，让墙面不再单调。",
    WINDOW: "装在墙上的小窗，透进晨光。",
    CARPET: "铺在地上，踩上去暖暖的。",
    WALL: "给房间换一身新墙纸。",
    FLOOR: "给房间铺上新地板。",
}


def footprint_origin(n):
    """The first cell offset of a footprint n cells long, so that the cells lie around the origin."""
    return -((n - 1) // 2)


def footprint_centre(width, length):
    """Where the middle of a footprint lies, relative to its "Point000" cell."""
    return ((2 * footprint_origin(width) + width - 1) / 2 * CELL, (2 * footprint_origin(length) + length - 1) / 2 * CELL)


def _fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def slot_positions(look, width, length, seats):
    """The local positions of a piece's slots: seats about the footprint's centre at the look's height; a desk's
    slots on its top."""
    cx, cz = footprint_centre(width, length)
    y = SLOT_HEIGHT.get(look, DESK_TOP)
    return [(cx + x, y, cz + z) for x, z in seats]


def house_items(heroes):
    rows = []
    # Dolls are the heroes: their id is the role id, their picture the hero's big head.
    for h in heroes:
        rows.append(_row(h["id"], h["name"], DOLL, 3, None, h["quality"], "", 2, 2, "", "", 0, "%s的小屋娃娃，可以坐、躺和站着。" % h["name"], None))
    for i, n, cap, cat, tex, e, q in TEXTURES:
        rows.append(_row(i, n, cap, cat, e, q, tex, 1, 1, "", "", 0, FLAVOUR[cap], None))
    for i, n, cap, cat, e, q, look, w, l, seats, colours in FURNITURE:
        slots = slot_positions(look, w, l, seats)
        info = ";".join(",".join(_fmt(v) for v in p) for p in slots)
        rows.append(_row(i, n, cap, cat, e, q, str(i), w, l, str(i), info, len(slots), FLAVOUR[cap], {"look": look, "colours": list(colours)}))
    return rows


# The collection book's kinds (`type`): room decoration 900, ornaments 1000, furniture proper 1100. A doll's type is
# its own id (below 900), so the book never lists it among the furniture.
KIND_CODE = {WALL: 900, FLOOR: 900, WINDOW: 900, CARPET: 900, HANGING: 900, PLANT: 1000, OTHER: 1000,
             SEAT_T: 1100, DESK_T: 1100, CABINET: 1100, BED: 1100}


def _row(iid, name, cap, cat, emoji, quality, texture, width, length, model, points, slots, text, look):
    row = {
        "id": iid, "name": name, "category": cat, "type": KIND_CODE.get(cap, iid), "typeDesc": cap, "suit": "", "description": text, "face": 10 * quality,
        "length": length, "width": width, "slot": slots, "pointsInfo": points, "modelId": model, "texture": texture, "showPos": "0,0,0", "showZoom": 100,
        "from1": "商城", "fromModule1": "SHOP", "from2": "合成" if quality >= 3 else "", "fromModule2": "COMBINE" if quality >= 3 else "", "from3": "", "fromModule3": "",
        "materialType": 0, "isShow": 1, "_emoji": emoji,
    }
    if look:
        row["_look"] = look
    return row


def furniture_for_bag():
    """The furniture that can lie in the bag as an item (not dolls, wallpapers or floors): id, name, emoji, quality."""
    return [(i, n, e, q) for i, n, cap, cat, e, q, *_ in FURNITURE]


def tables(heroes, award, award_text):
    t = {}
    t["HouseItem"] = house_items(heroes)
    t["HouseAddressConfig"] = [
        {"addressId": i, "name": n, "description": d, "price": p, "face": f, "roleNumber": r, "itemNumber": it}
        for i, n, d, p, f, r, it in (
            (1, "蘑菇小屋", "森林边上的小蘑菇屋，一个大房间。", 0, 0, 3, 30),
            (2, "花园洋房", "开满玫瑰的洋房，有三个房间。", 50000, 200, 5, 60),
            (3, "星空城堡", "能看见整片星空的城堡，有四个房间。", 300000, 800, 8, 120),
        )
    ]
    t["SuitConf"] = [
        {"id": 1, "name": "花边卧室", "description": "一整套温馨卧室", "itemId1": 9001, "itemId2": 9004, "itemId3": 9008, "itemId4": 9009, "itemId5": 11031, "itemId6": 0, "face": 100},
        {"id": 2, "name": "音乐角", "description": "弹琴读书的小角落", "itemId1": 9002, "itemId2": 9006, "itemId3": 9007, "itemId4": 9010, "itemId5": 9011, "itemId6": 0, "face": 150},
        {"id": 3, "name": "下午茶", "description": "坐在沙发上喝一杯花茶", "itemId1": 11030, "itemId2": 11042, "itemId3": 11103, "itemId4": 11090, "itemId5": 11062, "itemId6": 0, "face": 120},
    ]
    t["HouseSet"] = [
        {"id": 1, "name": "温馨卧室", "x": "0", "y": "0", "groupId": 1, "groupName": "卧室", "awards": award_text([award(2, 0, 100)]), "levels": 1, "points": "9001,9004,9008"},
        {"id": 2, "name": "音乐角", "x": "0", "y": "0", "groupId": 2, "groupName": "音乐角", "awards": award_text([award(2, 0, 150)]), "levels": 1, "points": "9002,9006,9007"},
    ]
    return t
