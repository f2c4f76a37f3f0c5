"""Checks of the doll house's content: the house models carry the rooms, walls, floors, grids and pillars the house
finds by name, laid out so that the grid's wall cells fall on the walls; every furniture model carries its cells,
slots and look point as its row says; every house item row has its model or picture; the dolls have their poses."""

import importlib.util
import json
import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import clips  # noqa: E402
import furniture  # noqa: E402
import gltf  # noqa: E402
import house  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
CELL = 0.33
EPS = 1e-4


def _tables():
    found = importlib.util.spec_from_file_location("content_rows", os.path.join(ROOT, "content", "tables", "rows.py"))
    rows = importlib.util.module_from_spec(found)
    found.loader.exec_module(rows)
    with open(os.path.join(ROOT, "content", "art", "characters.json"), encoding="utf-8") as f:
        chars = json.load(f)
    for h in chars["heroes"]:
        h["kind"] = "hero"
        h["garmentId"] = 20000 + 10 * h["id"] + 1
    for m in chars["monsters"]:
        m["kind"] = "monster"
    for p in chars["pets"]:
        p["kind"] = "pet"
    return rows.tables(chars), chars


TABLES, CHARS = _tables()
OUT = tempfile.mkdtemp(prefix="house-test-")
HOUSE_ASSETS = house.write_houses(OUT)
FURNITURE_ASSETS = house.write_furniture(OUT, TABLES)
TEXTURE_ASSETS = house.write_textures(OUT, TABLES)


def _nodes(key, assets):
    return house.read_nodes(os.path.join(OUT, assets[key]["file"]))


# The wall cells the room grid makes for each house, as (side, column, row) ranges: outer walls, then inner ones.
def _wall_cells(address, c, r):
    cells = [("front", a, r - 1) for a in range(1, c)] + [("behind", a, 0) for a in range(1, c)]
    cells += [("right", 0, b) for b in range(r)] + [("left", c - 1, b) for b in range(1, r)]
    if address == 2:
        cells += [("front", a, 19) for a in range(29, 60)] + [("behind", a, 20) for a in range(29, 60)]
        cells += [("left", 29, b) for b in range(1, 40)] + [("right", 30, b) for b in range(1, 40)]
    if address == 3:
        cells += [("front", a, 24) for a in range(1, c)] + [("behind", a, 25) for a in range(1, c)]
        cells += [("right", 29, b) for b in range(1, 24)] + [("right", 43, b) for b in range(26, 49)]
        cells += [("left", 28, b) for b in range(1, 24)] + [("left", 42, b) for b in range(26, 49)]
    return cells


class HouseModels(unittest.TestCase):
    def test_every_house_has_its_named_parts(self):
        for address, shape in house.HOUSES.items():
            with self.subTest(address=address):
                nodes = _nodes("DollHouse/Dollhouse%d.prefab" % address, HOUSE_ASSETS)
                names = [n[0] for n in nodes]
                parent = {n[0]: n[1] for n in nodes}
                rooms = len(shape["rooms"])
                self.assertEqual(rooms, {1: 1, 2: 3, 3: 4}[address])
                self.assertIsNone(parent["DollHouseFloor"], "the floor's name begins \"Doll\": items tell it from a holder so")
                for name in ["DollGrid"] + ["Romm%dGrid" % k for k in range(1, rooms + 1)] + ["Room%dFloor" % k for k in range(1, rooms + 1)]:
                    self.assertEqual(parent.get(name), "DollHouseFloor", name)
                self.assertNotIn("Romm%dGrid" % (rooms + 1), names)
                self.assertEqual(parent.get("Hide0"), "DollHouseFloor", "the cells the editor shows")
                for k in range(1, rooms + 1):
                    self.assertEqual(parent.get("Room%dCells" % k), "Hide0")
                for i in range(4):
                    for group in ("Wall%d", "Cylinder%d", "CylinderM%d"):
                        self.assertEqual(parent.get(group % i), "DollHouseFloor", group % i)
                for k in range(1, rooms + 1):
                    faces = [n for n in names if re.fullmatch(r"Room%dWall\d+" % k, n)]
                    self.assertEqual(len(faces), 4, "room %d has a wallpapered face on each side" % k)
                others = [n for n in names if n != "GridEnd"]
                self.assertEqual(len(others), len(set(others)), "names are unique, the grid ends aside")

    def test_grids_span_the_cells_that_the_house_gives(self):
        for address, shape in house.HOUSES.items():
            with self.subTest(address=address):
                nodes = _nodes("DollHouse/Dollhouse%d.prefab" % address, HOUSE_ASSETS)
                pos = {}
                ends = {}
                for name, parent, p, _ in nodes:
                    if name == "GridEnd":
                        ends[parent] = p
                    else:
                        pos[name] = p
                end = ends["DollGrid"]
                self.assertAlmostEqual(end[0], (shape["c"] - 1) * CELL, delta=EPS)
                self.assertAlmostEqual(end[2], (shape["r"] - 1) * CELL, delta=EPS)
                grid = pos["DollGrid"]
                # The floor stands at the middle of the house: the camera turns about it.
                self.assertAlmostEqual(grid[0], -(shape["c"] - 1) * CELL / 2, delta=EPS)
                self.assertAlmostEqual(grid[2], -(shape["r"] - 1) * CELL / 2, delta=EPS)
                owner = {}
                for k, (a, b, c, r) in enumerate(shape["rooms"], 1):
                    g = pos["Romm%dGrid" % k]
                    self.assertAlmostEqual(g[0] - grid[0], a * CELL, delta=EPS)
                    self.assertAlmostEqual(g[2] - grid[2], b * CELL, delta=EPS)
                    self.assertAlmostEqual(ends["Romm%dGrid" % k][0], (c - 1) * CELL, delta=EPS)
                    self.assertAlmostEqual(ends["Romm%dGrid" % k][2], (r - 1) * CELL, delta=EPS)
                    for x in range(a, a + c):
                        for z in range(b, b + r):
                            self.assertNotIn((x, z), owner, "rooms overlap at %s" % ((x, z),))
                            owner[(x, z)] = k
                self.assertEqual(len(owner), shape["c"] * shape["r"], "the rooms cover the floor")
                last = owner
                # Every wall cell lies on the grid and has its side's wall beside it: the cell beyond it is off the
                # grid or in another room. A wall's end cell may instead stand at the corner of a crossing wall.
                beyond = {"front": (0, 1), "behind": (0, -1), "right": (-1, 0), "left": (1, 0)}
                for side, a, b in _wall_cells(address, shape["c"], shape["r"]):
                    self.assertIn((a, b), last, "%s wall cell %s is off the grid" % (side, (a, b)))
                    walled = [d for d in beyond.values() if last.get((a + d[0], b + d[1])) != last[(a, b)]]
                    self.assertTrue(beyond[side] in walled or walled, "%s wall cell %s has no wall beside it" % (side, (a, b)))
                    if beyond[side] not in walled:
                        self.assertIn((address, a, b), ((2, 29, 19), (2, 29, 20)), "only the inner walls' end cells stand at a corner")

    def test_walls_and_floors_carry_their_default_pictures(self):
        for address, shape in house.HOUSES.items():
            for kind in ("wall", "floor"):
                self.assertIn(house.TEXTURE_COMMON + shape[kind], TEXTURE_ASSETS)
                self.assertIn(house.TEXTURE_COMMON + shape[kind] + ".png", TEXTURE_ASSETS)
        for t in ("select_wall", "select_floor"):
            self.assertEqual(TEXTURE_ASSETS[house.TEXTURE_COMMON + t + ".mat"]["bundle"], "builtin")


class FurnitureModels(unittest.TestCase):
    def test_every_model_carries_its_cells_slots_and_look_point(self):
        rows = [r for r in TABLES["HouseItem"] if "_look" in r]
        self.assertGreater(len(rows), 30)
        for row in rows:
            with self.subTest(id=row["id"], name=row["name"]):
                nodes = _nodes("Doll/Model/%s.prefab" % row["modelId"], FURNITURE_ASSETS)
                self.assertTrue(all(n[1] is None for n in nodes), "the house finds them among the model's own children")
                by = {n[0]: n[2] for n in nodes}
                points = [n for n in nodes if n[0].startswith("Point")]
                self.assertEqual(points[0][0], "Point000")
                self.assertEqual([round(v, 4) for v in points[0][2]], [0, 0, 0])
                self.assertEqual(len(points), row["width"] * row["length"])
                cells = set()
                for _, _, p, _ in points:
                    self.assertAlmostEqual(p[1], 0, delta=EPS)
                    i, j = p[0] / CELL, p[2] / CELL
                    self.assertAlmostEqual(i, round(i), delta=EPS)
                    self.assertAlmostEqual(j, round(j), delta=EPS)
                    cells.add((round(i), round(j)))
                xs, zs = {c[0] for c in cells}, {c[1] for c in cells}
                self.assertEqual((len(xs), len(zs), len(cells)), (row["width"], row["length"], row["width"] * row["length"]), "a full rectangle of cells")
                if row["category"] == 5:
                    self.assertEqual(xs, {0}, "a hanging thing's cells run along the wall")
                slots = [n for n in nodes if n[0].startswith("slot")]
                self.assertEqual(len(slots), row["slot"])
                written = [tuple(float(v) for v in s.split(",")) for s in row["pointsInfo"].split(";") if s]
                for (_, _, p, _), w in zip(slots, written):
                    for a, b in zip(p, w):
                        self.assertAlmostEqual(a, b, delta=1e-3)
                if row["category"] == 2:
                    self.assertTrue(all(abs(p[1] - 0.64) < EPS for _, _, p, _ in slots), "small things stand on a desk's top")
                if row["category"] in (1, 2):
                    self.assertGreater(row["slot"], 0)
                    for _, _, p, _ in slots:
                        self.assertLessEqual(min(abs(p[0] / CELL - x) for x in xs), 0.5 + EPS)
                        self.assertLessEqual(min(abs(p[2] / CELL - z) for z in zs), 0.5 + EPS)
                self.assertIn("lookPoint", by)
                self.assertIn("shadow", by)
                self.assertEqual(all(k in by for k in "brfl"), row["category"] == 7)
                self.assertIn("model", by)

    def test_furniture_draws_no_triangle_without_area(self):
        # A house holds some two hundred pieces and draws them all: poles and points of spheres and cones that
        # cover nothing must not reach the renderer.
        import numpy as np

        for row in [r for r in TABLES["HouseItem"] if "_look" in r]:
            with self.subTest(id=row["id"], name=row["name"]):
                pos, _, _, _, _, idx = furniture.mesh(row).arrays()
                tri = pos[idx.reshape(-1, 3)].astype(np.float64)
                area = np.linalg.norm(np.cross(tri[:, 1] - tri[:, 0], tri[:, 2] - tri[:, 0]), axis=1)
                self.assertGreater(area.min(), 1e-12)

    def test_stand_ins_keep_the_shape_and_colours_with_fewer_triangles(self):
        # The renderer draws a stand-in where its error shows under a pixel and a half: the error written must
        # bound how far the surface moved, and a stand-in must draw only colours the model's palette holds.
        import numpy as np

        import lod

        rows = [r for r in TABLES["HouseItem"] if "_look" in r]
        with_stand_ins = 0
        for row in rows:
            with self.subTest(id=row["id"], name=row["name"]):
                model = furniture.mesh(row)
                pos, _, col, _, _, idx = model.arrays()
                colours = {tuple(c) for c in np.round(col * 255).astype(int)}
                before, last_error = len(idx), 0.0
                made = lod.stand_ins(model)
                with_stand_ins += bool(made)
                for m, error in made:
                    p, n, c, _, _, i = m.arrays()
                    self.assertLess(len(i), before)
                    self.assertGreater(error, last_error)
                    self.assertTrue({tuple(x) for x in np.round(c * 255).astype(int)} <= colours)
                    # Every vertex of the stand-in lies within the error of some vertex of the model.
                    far = np.sqrt(((p[:, None, :] - pos[None, :, :]) ** 2).sum(-1)).min(axis=1).max()
                    self.assertLessEqual(far, error + 1e-5)
                    self.assertTrue(np.allclose(np.linalg.norm(n, axis=1), 1, atol=1e-3))
                    before, last_error = len(i), error
        self.assertGreater(with_stand_ins, len(rows) * 3 // 4)

    def test_a_furniture_model_names_its_stand_ins(self):
        row = next(r for r in TABLES["HouseItem"] if r.get("_look", {}).get("look") == "sunflower")
        path = os.path.join(OUT, FURNITURE_ASSETS["Doll/Model/%s.prefab" % row["modelId"]]["file"])
        with open(path, "rb") as f:
            data = f.read()
        n = int.from_bytes(data[12:16], "little")
        doc = json.loads(data[20 : 20 + n])
        drawn = {nd["mesh"] for nd in doc["nodes"] if "mesh" in nd}
        model = next(nd["mesh"] for nd in doc["nodes"] if nd["name"] == "model")
        stand_ins = [m for k, m in enumerate(doc["meshes"]) if k not in drawn]
        self.assertGreaterEqual(len(stand_ins), 1)
        for m in stand_ins:
            self.assertEqual(m["extras"]["lodOf"], model)
            self.assertGreater(m["extras"]["error"], 0)
            self.assertEqual(len(m["primitives"]), len(doc["meshes"][model]["primitives"]))

    def test_every_house_item_has_its_model_or_picture(self):
        heroes = {h["id"] for h in CHARS["heroes"]}
        for row in TABLES["HouseItem"]:
            with self.subTest(id=row["id"], name=row["name"]):
                if row["id"] < 900:
                    self.assertIn(row["id"], heroes, "a doll is a hero")
                    self.assertEqual(row["typeDesc"], "娃娃")
                elif row["category"] in (6, 9):
                    self.assertIn(house.TEXTURE_COMMON + row["texture"], TEXTURE_ASSETS)
                else:
                    self.assertIn("Doll/Model/%s.prefab" % row["modelId"], FURNITURE_ASSETS)
                    self.assertEqual(str(int(row["modelId"])), row["modelId"], "the house reads the model id as a number")
                    self.assertIn(house.TEXTURE_MODEL + row["texture"], FURNITURE_ASSETS)

    def test_catalogue_rows_agree_with_the_house(self):
        captions = {"娃娃", "墙纸", "地板", "窗户", "地毯", "座椅", "桌子", "柜子", "床", "挂饰", "植物", "其他"}
        by = {r["id"]: r for r in TABLES["HouseItem"]}
        self.assertEqual(len(by), len(TABLES["HouseItem"]), "ids are unique")
        for r in TABLES["HouseItem"]:
            self.assertIn(r["typeDesc"], captions, r["name"])
        self.assertEqual(by[11030]["typeDesc"], "座椅", "the guide's sofa")
        self.assertEqual(by[1]["typeDesc"], "娃娃", "the guide's doll")
        self.assertEqual(by[9050]["modelId"], "9050")
        defaults = {"default floor_101", "default floor_201", "default floor_301", "default wall_101", "default wall_201", "default wall_301"}
        self.assertEqual({r["texture"] for r in TABLES["HouseItem"] if r["texture"] in defaults}, defaults)
        for r in TABLES["HouseItem"]:
            if r["typeDesc"] == "床":
                self.assertEqual(r["category"], 1, "a doll lies on a bed as on a seat")
        # The collection book's sub-tabs list furniture by its kind: a doll stays below them, every other row is one
        # of the three kinds, and each kind has pieces to list.
        kinds = {900: 0, 1000: 0, 1100: 0}
        for r in TABLES["HouseItem"]:
            with self.subTest(id=r["id"], name=r["name"]):
                if r["typeDesc"] == "娃娃":
                    self.assertLess(r["type"], 900)
                else:
                    self.assertIn(r["type"], kinds)
                    kinds[r["type"]] += 1
        self.assertTrue(all(kinds.values()), kinds)
        addresses = {r["addressId"]: r for r in TABLES["HouseAddressConfig"]}
        self.assertEqual(sorted(addresses), [1, 2, 3])
        self.assertTrue(any(r["ico"] == "dollhouse" for r in TABLES["OpenLevelDefine"]))


class Dolls(unittest.TestCase):
    def test_the_stand_lines_up_its_cells_with_the_house(self):
        root = ET.parse(os.path.join(ROOT, "content", "DollHouse", "RoleModle_Parent.xml")).getroot()
        points = {n.get("name"): [float(v) for v in n.get("pos").split()] for n in root if n.get("name", "").startswith("Point")}
        self.assertEqual(points["Point000"], [0, 0, 0])
        for p in points.values():
            for v in (p[0], p[2]):
                k = v * 1.467028 / CELL
                self.assertAlmostEqual(k, round(k), delta=1e-3)

    def test_every_hero_carries_the_house_poses(self):
        names = [c[0] for c in clips.pose_table()]
        self.assertEqual(names, ["standPose1", "standPose2", "standPose3", "sitPose1", "sitPose2", "sitPose3", "sitPose4", "sitPose5", "liePose1", "liePose2", "liePose3"])
        import dolls

        look = CHARS["heroes"][0]
        mesh, anchors, scale, _ = dolls.build(look)
        path = os.path.join(OUT, "hero.glb")
        gltf.write_glb(path, "M1", mesh, anchors, scale, (1, 1), {}, clips.pose_table())
        events, nodes = gltf.read_events(path)
        for n in names:
            self.assertIn(n, events)
        self.assertIn("weapon", nodes, "the house hides a doll's weapon by its name")


if __name__ == "__main__":
    unittest.main()
