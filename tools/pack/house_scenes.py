"""The doll house's scenes, one for each house address ("DollHouse1" to "DollHouse3"): the garden around the house
under an evening sky, the light, the orbiting house camera with its gesture receiver and target, and the node that
keeps the house model and its textures. The house model itself arrives when the home screen builds it."""

import build
import theme
from scenes import EXT, LIGHT_INTENSITY, node, write_scene

CODE = ("house_scenes.py", "scenes.py", "theme.py")
# The evening colour behind each house's garden.
SKY = {1: "#A996E0", 2: "#B7A2E6", 3: "#9C8ADB"}
# Each address: the garden's mood, the camera's start yaw and pitch, and how far the garden reaches.
HOUSES = {1: ("1", 200, 38, 2.2), 2: ("2", 200, 40, 2.8), 3: ("7", 200, 42, 3.2)}
# The five spots where house events hang, inside the rooms above the furniture, and where the mailbox stands.
SPOTS = {1: ((-3.5, 2.4, -3.0), (3.5, 2.4, -3.0), (0.0, 2.6, 0.5), (-3.5, 2.4, 3.5), (3.5, 2.4, 3.5)),
         2: ((-6.5, 2.4, -3.0), (6.5, 2.4, -3.0), (-4.0, 2.4, 1.5), (-7.0, 2.4, 4.0), (6.5, 2.4, 3.5)),
         3: ((-8.0, 2.4, -4.0), (8.0, 2.4, -4.0), (-3.0, 2.4, 2.0), (-8.0, 2.4, 4.5), (8.0, 2.4, 4.5))}
MAILBOX = {1: (9.5, 0, 8.5), 2: (15.0, 0, 11.85), 3: (14.0, 0, 12.33)}
TREE_YARD = {1: (6.0, 0, 0.0), 2: (10.3, 0, -2.4), 3: (9.5, 0, -1.5)}
MAIL_YARD = {1: (-6.0, 0, -1.5), 2: (-11.5, 0, -4.55), 3: (-10.0, 0, -4.0)}


def house_scene(address):
    mood, yaw, pitch, reach = HOUSES[address]
    nodes = [
        node("ground", (0, -0.08, 0), scale=(reach, 1, reach), model="Scenes/Props/%s/ground%s" % (mood, EXT), tag="scene",
             components={"BoxCollider": {"center": [0, -0.1, 0], "size": [18, 0.2, 18]}}),
        node("houseLookAt", (0, 0.6, 0)),
        node("mainCamera", (0, 12, -14), (pitch, yaw, 0), camera={"fov": 38, "near": 0.3}, tag="MainCamera",
             components={"CameraTouchMove": {"target": "houseLookAt", "startX": yaw, "startY": pitch}, "FingerEvents": {}}),
        node("MangeDollHouse", components={"MangeDollHouse": {"sceneObject": "garden"}}),
        node("SweepManager", components={"SweepManager": {}}),
        node("MangerPos", children=[node("pos%d" % k, p) for k, p in enumerate(SPOTS[address])], components={"MangerPos": {}}),
        # The tree and the mailbox stand in the garden by the house's near corners: the client places them in
        # this yard's own measure.
        node("treeYard", TREE_YARD[address], children=[node("TreeAnchor")]),
        node("mailYard", MAIL_YARD[address], children=[
            node("Mailbox", MAILBOX[address], (0, 160, 0), scale=(1.6,) * 3, model="Doll/OtherModel/Mailbox" + EXT, tag="Email",
                 children=[node("emailEffect", (0, 1.6, 0), effect="Doll/Fxs/Email_Glow" + EXT, active=False)]),
        ]),
    ]
    garden = []
    for k, (x, z, r) in enumerate(((-1.25, 1.1, 20), (1.2, 1.25, 160), (-1.35, -0.9, 250), (1.3, -1.0, 95), (0.1, 1.45, 40), (-0.2, -1.4, 300))):
        garden.append(node("tree%d" % k, (x * 9 * reach / 2.2, 0, z * 9 * reach / 2.2), (0, r, 0), model="Scenes/Props/%s/tree%s" % (mood, EXT), tag="scene"))
    for k, (x, z) in enumerate(((-0.9, 1.3), (0.95, 1.2), (-1.2, 0.2), (1.25, -0.3), (0.5, -1.3), (-0.6, -1.25))):
        garden.append(node("flowers%d" % k, (x * 8 * reach / 2.2, 0, z * 8 * reach / 2.2), model="Scenes/Props/%s/flowers%s" % (mood, EXT), tag="scene"))
    nodes.append(node("garden", children=garden))
    light = {"direction": [-0.35, -0.85, 0.4], "colour": "#FFF4E6", "intensity": LIGHT_INTENSITY, "ambient": "#B8A8C8"}
    return {"name": "DollHouse%d" % address, "sky": "Scenes/Sky/%s" % mood, "fog": SKY[address], "music": "Audio/Main_background", "light": light, "nodes": nodes}


# The collection cards of the six furniture sets, by set number: a room (wall and floor in the set's colours) in a
# gold frame, on which the card screen draws the set's pieces.
CARDS = {1: ("🛏️", "#F7C6D4", "#E8A0B8"), 2: ("🛋️", "#FFE3A8", "#E8C86E"), 3: ("🎹", "#CFC6F2", "#A99BD6"),
         4: ("🪴", "#CFE8D8", "#8CC49C"), 5: ("🧸", "#FFD9A8", "#F2A96B"), 6: ("👑", "#E3F4FF", "#9CCBE8")}
CARD_SIZE = (540, 290)


def card(top, bottom):
    """One set's card: the room's wall, and its floor with the boards' lines laid over it (drawn on a layer of
    their own: drawn into the card, their alpha left holes through which the screen under the card showed)."""
    from PIL import Image, ImageDraw
    w, h = CARD_SIZE
    img = theme.rounded((w, h), 26, top, "#FFF8E8", rim="#D9A441", rim_w=8, shadow=True)
    layer = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(layer)
    floor = int(h * 0.62)
    d.rounded_rectangle((14, floor, w - 14, h - 14), 16, fill=theme.rgb(bottom, 200))
    img.alpha_composite(layer)
    lines = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(lines)
    for k in range(1, 6):
        x = 14 + k * (w - 28) // 6
        d.line((x, floor + 4, x - 30, h - 16), fill=theme.rgb("#FFFFFF", 90), width=3)
    img.alpha_composite(lines)
    return img


def cards(out):
    made = {}
    for n, (ch, top, bottom) in CARDS.items():
        img = card(top, bottom)
        made["CollCards/%d" % n] = {"file": build.save_png(out, "files/house/card_%d.png" % n, img), "bundle": "dollhouse_cards"}
    return made


def guide_picture(out):
    """The guide's picture of a furnished house: a parchment card with a house among flowers."""
    img = theme.rounded((840, 472), 40, "#FFF8E8", "#F8E6C4", rim="#D9A441", rim_w=10, shadow=True)
    img.alpha_composite(theme.emoji("🏡", 300), (270, 70))
    for k, ch in enumerate(("🌷", "🛋️", "🧸", "🌸")):
        img.alpha_composite(theme.emoji(ch, 110), (60 + k * 200 if k < 2 else 470 + (k - 2) * 200, 320))
    rel = build.save_png(out, "files/house/guide_house.png", img)
    return {"Res/bundle/DollHouse/Texture/Common/DollHouse_Model.png": {"file": rel, "bundle": "dollhouse_cards"}}


def step(state, out, source, chars, tables):
    code = build.code_fingerprint(*CODE)
    assets, names = {}, []
    assets.update(state.run("house-cards", build.fingerprint(code, repr(CARDS)), lambda: cards(out)))
    names.append("house-cards")
    assets.update(state.run("house-guide-picture", build.fingerprint(code, "guide"), lambda: guide_picture(out)))
    names.append("house-guide-picture")
    for address in HOUSES:
        name = "scene:DollHouse%d" % address
        doc = house_scene(address)
        assets.update(state.run(name, build.fingerprint(code, repr(doc)), lambda doc=doc: write_scene(out, doc, doc["name"])))
        names.append(name)
    return assets, names
