#!/usr/bin/python3
"""Tests of the content build: the wire rules, the reference checks, the clip checks, incremental steps and
deterministic archives, the movie file's container. Runs in a few seconds on small fixtures, not on a full pack."""

import io
import json
import os
import struct
import sys
import tempfile
import unittest
from unittest import mock
import zipfile

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build  # noqa: E402
import checks  # noqa: E402
import clips  # noqa: E402
import dolls  # noqa: E402
import gates  # noqa: E402
import gltf  # noqa: E402
import voice_lines  # noqa: E402
import scenes  # noqa: E402
import video  # noqa: E402
import wire  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class WireRules(unittest.TestCase):
    def test_count_prefix_widths_follow_the_thresholds(self):
        cases = [(0, "00"), (127, "7f"), (128, "8100"), (16129, "fe01"), (16130, "80fe02"), (2048383, "fd827f")]
        for n, want in cases:
            with self.subTest(n=n):
                self.assertEqual(wire.length(n).hex(), want)
        with self.assertRaises(ValueError):
            wire.length(2048384)

    def test_fields_and_nested_records(self):
        schema = {"Award": [["type", "byte"], ["itemId", "int32"], ["num", "int32"]], "Row": [["id", "int16"], ["name", "string"], ["rate", "float"], ["on", "bool"], ["big", "int64"], ["awards", "list of Award"], ["ids", "list of int32"]]}
        enc = wire.Encoder(schema)
        data = enc.record("Row", {"id": -2, "name": "晨", "rate": 0.5, "on": True, "big": 1, "awards": [{"type": 3, "itemId": 0, "num": 7}], "ids": [5]}, "Row")
        want = b"\x01" + struct.pack("<h", -2) + b"\x03" + "晨".encode() + b"\x030.5" + b"\x01" + struct.pack("<q", 1)
        want += b"\x01" + b"\x01\x03" + struct.pack("<ii", 0, 7) + b"\x01" + struct.pack("<i", 5)
        self.assertEqual(data, want)
        self.assertEqual(enc.record("Row", None, "Row"), b"\x00")

    def test_decimal_text_of_floats(self):
        for v, want in ((1.0, "1"), (0.5, "0.5"), (12.25, "12.25"), (1e-05, "1E-05"), (-3.0, "-3")):
            self.assertEqual(wire.decimal(v), want)

    def test_config_file_layout(self):
        enc = wire.Encoder({"T": [["k", "int32"]]})
        self.assertEqual(enc.config_file("T", "v1", [{"k": 1}]), b"\x01\x02v1\x01\x01" + struct.pack("<i", 1))

    def test_bad_value_names_the_field(self):
        enc = wire.Encoder({"T": [["k", "int32"]]})
        with self.assertRaisesRegex(ValueError, r"T row 1.*\.k"):
            enc.config_file("T", "", [{"k": "many"}])


_FAKE_WIRE = """#!/usr/bin/python3
# Stands in for the wire program: encodes by the pack rules, except where MODE says otherwise; notes every run.
import json, os, sys
sys.path.insert(0, %r)
import wire
mode = os.environ["FAKE_WIRE_MODE"]
with open(os.environ["FAKE_WIRE_LOG"], "a") as f:
    f.write(sys.argv[2] + "\\n")
enc = wire.Encoder({"T": [["id", "int32"], ["name", "string"]]})
value = json.load(sys.stdin)
whole = sys.argv[2] == "ConfigFile<T>"
if mode == "unknown" or (whole and mode == "rows only"):
    sys.exit("wire: unknown record")
rows = value["list"] if whole else [value]
out = bytearray()
for r in rows:
    if mode == "bad 3" and r["id"] == 3:
        sys.exit("wire: T: name is not a string")
    if mode == "differs on 2" and r["id"] == 2:
        r = dict(r, name="other")
    out += enc.record("T", r, "T")
sys.stdout.buffer.write(bytes(wire.text(value["version"]) + wire.length(len(rows)) + out) if whole else bytes(out[1:]))
"""


class WireProgram(unittest.TestCase):
    """Tables through a stand-in for the game's wire program: one run a table when it agrees, each row alone to name
    the rows at fault otherwise."""

    ROWS = [{"id": 1, "name": "晨"}, {"id": 2, "name": "铃"}, {"id": 3, "name": "物语"}]

    def encode(self, mode):
        enc = wire.Encoder({"T": [["id", "int32"], ["name", "string"]]})
        with tempfile.TemporaryDirectory() as d:
            tool, log = os.path.join(d, "wire"), os.path.join(d, "log")
            with open(tool, "w") as f:
                f.write(_FAKE_WIRE % os.path.dirname(os.path.abspath(__file__)))
            os.chmod(tool, 0o755)
            os.environ.update(FAKE_WIRE_MODE=mode, FAKE_WIRE_LOG=log)
            warnings = []
            try:
                data, by = wire.encode_table(enc, tool, "T", "v1", self.ROWS, warn=warnings.append)
            finally:
                with open(log) as f:
                    runs = f.read().split()
            return data, by, runs, warnings, enc.config_file("T", "v1", self.ROWS)

    def test_an_agreeing_program_encodes_the_table_in_one_run(self):
        data, by, runs, warnings, ours = self.encode("agree")
        self.assertEqual((data, by, runs, warnings), (ours, "wire", ["ConfigFile<T>"], []))

    def test_a_row_the_program_encodes_otherwise_is_named_and_its_bytes_kept(self):
        data, by, runs, warnings, ours = self.encode("differs on 2")
        self.assertEqual(by, "wire")
        self.assertEqual(runs.count("T"), 3)
        self.assertEqual(warnings, ["pack: warning: T row 2: the wire program and the pack rules disagree"])
        self.assertIn("other".encode(), data)
        self.assertEqual(len(data), len(ours) + len("other") - len("铃".encode()))

    def test_a_row_the_program_refuses_fails_the_table_naming_the_row(self):
        with self.assertRaisesRegex(ValueError, r"^T row 3: wire: T: name is not a string$"):
            self.encode("bad 3")

    def test_a_record_the_program_does_not_know_falls_back_to_the_rules(self):
        data, by, runs, warnings, ours = self.encode("unknown")
        self.assertEqual((data, by, runs), (ours, "pack", ["ConfigFile<T>", "T"]))

    def test_a_program_without_whole_tables_still_encodes_row_by_row(self):
        data, by, runs, warnings, ours = self.encode("rows only")
        self.assertEqual((data, by, runs.count("T"), warnings), (ours, "wire", 3, []))


def _tables(**over):
    """The smallest set of tables that the reference checks read, all consistent."""
    t = {
        "ItemBase": [{"id": 101, "name": "苹果", "itemType": 1, "icon": 0}],
        "SkillConst": [{"id": 111, "name": "星愿", "artPlayType": "5", "attackNumber": 3, "artEffectA": "skill_a_111", "soundEffect": "J_111"}],
        "RoleConfig": [{"id": 1, "name": "晨露", "skill1": 111, "skill2": 111, "skill3": 111, "skill4": 111}],
        "RoleGarmentConf": [],
        "NpcRole": [],
        "PetConfig": [],
        "SuperPvpNpcRole": [],
        "AttackConst": [],
        "GateDefine": [],
        "OpenLevelDefine": [],
        "HouseItem": [],
        "ChallengeDefine": [],
        "Combine": [{"id": 1, "baseInfo": [{"type": 0, "itemId": 101, "num": 2}], "toInfo": [{"type": 3, "itemId": 0, "num": 5}]}],
        "VipConst": [{"vipLevel": 0, "vipBonusInfo": "0,101,1;3,0,100"}],
    }
    t.update(over)
    return t


ASSETS = {k: {"file": "x"} for k in ("Assets/RoleModel/M1.prefab", "Assets/RoleModel/M1R.prefab", "bundle/Icos/BigHeadIco/1", "bundle/Icos/HeadIco/1", "bundle/Icos/Props/101", "Effects/skill/111/normal/skill_a_111.prefab", "Audio/Skill/J_111", "Audio/battleCommon/J_111", "bundle/Icos/SkillIco/111")}


class ReferenceChecks(unittest.TestCase):
    def check(self, tables, assets=ASSETS):
        # The models these fixtures name are not written: their clips and stand-ins have tests of their own.
        with mock.patch.object(checks, "check_clips", lambda *a: []), mock.patch.object(checks, "check_stand_ins", lambda *a: []):
            checks.check_all("", tables, assets, {}, RuntimeError)

    def test_consistent_tables_pass(self):
        self.check(_tables())

    def test_dangling_references_name_the_row(self):
        cases = [
            ("a recipe's item", _tables(Combine=[{"id": 7, "baseInfo": [{"type": 0, "itemId": 999, "num": 1}]}]), r"Combine row 1 \(id 7\).*missing item: 999"),
            ("an award text", _tables(VipConst=[{"vipLevel": 3, "vipBonusInfo": "0,555,1"}]), r"VipConst row 1 \(vipLevel 3\).*missing item: 555"),
            ("a hero's skill", _tables(RoleConfig=[{"id": 1, "name": "晨露", "skill1": 42, "skill2": 111, "skill3": 111, "skill4": 111}]), r"RoleConfig row 1 \(id 1, 晨露\).*missing skill: 42"),
            ("a hero card", _tables(Combine=[{"id": 2, "toInfo": [{"type": 8, "itemId": 3020, "num": 1}]}]), r"missing hero card: 3020"),
            ("a furniture model", _tables(HouseItem=[{"id": 9001, "name": "小床", "modelId": "H9001"}]), r"HouseItem row 1 \(id 9001, 小床\).*missing model: Doll/Model/H9001.prefab"),
            ("a prop in the trial card range", _tables(ItemBase=[{"id": 30001, "name": "经验卡", "itemType": 1, "icon": 0}]), r"ItemBase row 1 \(id 30001, 经验卡\) lies in the trial hero card range"),
            ("a trial card of no hero", _tables(ItemBase=[{"id": 30090, "name": "体验卡", "itemType": 8, "icon": 0}]), r"ItemBase row 1 \(id 30090, 体验卡\) is the trial card of a missing hero: 9"),
            ("an item picture", _tables(ItemBase=[{"id": 101, "name": "苹果", "itemType": 1, "icon": 0}, {"id": 102, "name": "水晶", "itemType": 2, "icon": 0}]), r"ItemBase row 2 \(id 102, 水晶\).*missing picture: bundle/Icos/Props/102"),
        ]
        for what, tables, pattern in cases:
            with self.subTest(what):
                with self.assertRaisesRegex(RuntimeError, pattern):
                    self.check(tables)

    def test_a_missing_model_fails(self):
        assets = {k: v for k, v in ASSETS.items() if k != "Assets/RoleModel/M1R.prefab"}
        with self.assertRaisesRegex(RuntimeError, r"RoleConfig row 1.*missing model: Assets/RoleModel/M1R.prefab"):
            self.check(_tables(), assets)

    def test_an_attack_needs_its_flight_effect(self):
        row = {"id": 1, "name": "普通攻击", "shift": 0, "artEffectA": "attack_a_1", "artEffectB": "attack_b_1,attack_b_1x", "soundEffect": "0"}
        assets = dict(ASSETS, **{"Effects/role/1/normal/attack_a_1.prefab": {"file": "x"}})
        with self.assertRaisesRegex(RuntimeError, r"AttackConst row 1 \(id 1, 普通攻击\).*missing effect: Effects/role/1/normal/attack_b_1.prefab"):
            self.check(_tables(AttackConst=[row]), assets)
        self.check(_tables(AttackConst=[row]), dict(assets, **{"Effects/role/1/normal/attack_b_1.prefab": {"file": "x"}}))
        self.check(_tables(AttackConst=[dict(row, artEffectB="")]), assets)

    def test_a_missing_dependency_fails(self):
        assets = dict(ASSETS, Fight_1={"file": "x", "deps": ["Audio/SceneBGM/Scene_9"]})
        with self.assertRaisesRegex(RuntimeError, r"asset Fight_1 depends on a missing Audio/SceneBGM/Scene_9"):
            self.check(_tables(), assets)

    def test_fragment_pictures_show_their_hero(self):
        self.assertEqual(checks.item_picture({"id": 3011, "itemType": 4, "icon": 0}), "bundle/Icos/Props/3010")
        self.assertEqual(checks.item_picture({"id": 512, "itemType": 1, "icon": 77}), "bundle/Icos/Props/77")


class ItemPictures(unittest.TestCase):
    def test_each_item_has_a_picture_of_its_own_and_none_passes_for_a_diamond(self):
        import importlib.util

        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tables", "rows.py")
        spec = importlib.util.spec_from_file_location("sample_rows", path)
        rows = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(rows)
        seen = {}
        for iid, name, emoji, *_ in rows.PROPS:
            self.assertFalse(emoji in seen, "%s (%d) looks like %s" % (name, iid, seen.get(emoji)))
            seen[emoji] = "%s (%d)" % (name, iid)
        self.assertFalse("💎" in seen, "%s is drawn as the diamond currency" % seen.get("💎"))


class SkillCounts(unittest.TestCase):
    SKILLS = [dict(_tables()["SkillConst"][0], id=i, artPlayType=t, attackNumber=n) for i, t, n in ((111, "5", 3), (112, "1", 2), (113, "9", 0))]

    def test_counts_by_play_type(self):
        tables = _tables(SkillConst=self.SKILLS, NpcRole=[{"modelId": 101, "skillId": 112}, {"modelId": 102, "skillId": 113}])
        counts, clashes = checks.skill_counts(tables)
        self.assertEqual(counts, {1: (3, 3), 101: (1, 2), 102: (1, 1)})
        self.assertEqual(clashes, [])

    def test_a_second_row_needing_other_counts_on_the_same_model_fails(self):
        # The model carries one skill clip, so a cast needing other counts would wait for an event that never comes.
        cases = [
            ("two gate monsters", dict(NpcRole=[{"modelId": 101, "skillId": 112}, {"modelId": 101, "skillId": 111}]), r"NpcRole row 2 \(modelId 101\) casts skill 111 .* model M101, but NpcRole row 1"),
            ("a rival on a hero", dict(SuperPvpNpcRole=[{"modelId": 1, "skillId": 112}]), r"SuperPvpNpcRole row 1 .* model M1, but RoleConfig row 1"),
        ]
        for what, over, pattern in cases:
            with self.subTest(what):
                tables = _tables(SkillConst=self.SKILLS, **over)
                _, clashes = checks.skill_counts(tables)
                self.assertEqual(len(clashes), 1)
                self.assertRegex(clashes[0], pattern)
                with self.assertRaisesRegex(RuntimeError, pattern):
                    checks.check_all("", tables, {}, {}, RuntimeError, clashes)

    def test_rows_agreeing_on_a_model_pass(self):
        tables = _tables(SkillConst=self.SKILLS, NpcRole=[{"modelId": 1, "skillId": 111}], SuperPvpNpcRole=[{"modelId": 1, "skillId": 111}])
        self.assertEqual(checks.skill_counts(tables), ({1: (3, 3)}, []))


class Clips(unittest.TestCase):
    def test_skill_events_follow_the_counts(self):
        for d, n in ((1, 1), (1, 3), (3, 3), (2, 4)):
            with self.subTest(d=d, n=n):
                table = {c[0]: c for c in clips.clip_table(d, n)}
                names = [e[1] for e in table["f_Skill"][4]]
                self.assertEqual(names[0], "OnBegin")
                self.assertEqual(names[-1], "OnOver")
                self.assertEqual(names.count("OnSkillDispatch"), d)
                self.assertEqual(names.count("OnHit"), n)
                times = [e[0] for e in table["f_Skill"][4]]
                self.assertEqual(times, sorted(times))
                self.assertLess(times[-1], table["f_Skill"][1] + 1e-9)
                # every strike comes after a release
                first_release = names.index("OnSkillDispatch")
                self.assertLess(first_release, names.index("OnHit"))

    def test_written_model_passes_and_a_wrong_count_fails(self):
        look = json.load(open(os.path.join(ROOT, "content", "art", "characters.json"), encoding="utf-8"))["pets"][0]
        look["kind"] = "pet"
        with tempfile.TemporaryDirectory() as d:
            mesh, anchors, scale, _ = dolls.build(look)
            gltf.write_glb(os.path.join(d, "M201.glb"), "M201", mesh, anchors, scale, (1, 2), {})
            assets = {"Assets/RoleModel/M201.prefab": {"file": "M201.glb"}}
            self.assertEqual(checks.check_clips(d, assets, {201: (1, 2)}), [])
            problems = checks.check_clips(d, assets, {201: (3, 3)})
            self.assertEqual(len(problems), 1)
            self.assertIn("f_Skill", problems[0])
            with open(os.path.join(d, "M201.glb"), "rb") as f:
                data = f.read()
            self.assertEqual(data[:4], b"glTF")
            self.assertEqual(struct.unpack_from("<I", data, 8)[0], len(data))
            doc = json.loads(data[20 : 20 + struct.unpack_from("<I", data, 12)[0]])
            prim = doc["meshes"][0]["primitives"][0]
            tris = mesh.arrays()[5].reshape(-1, 3)
            # Less the triangles inside its own solid parts on the same bone.
            self.assertLess(doc["accessors"][prim["indices"]]["count"], 3 * len(tris))
            self.assertGreater(doc["accessors"][prim["indices"]]["count"], 3 * len(tris) // 2)
            vertices = doc["accessors"][prim["attributes"]["POSITION"]]["count"]
            for name in ("NORMAL", "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0"):
                self.assertEqual(doc["accessors"][prim["attributes"][name]]["count"], vertices, name)
            for view in doc["bufferViews"]:
                self.assertEqual(view["byteOffset"] % 4, 0)


class StandIns(unittest.TestCase):
    LOOKS = json.load(open(os.path.join(ROOT, "content", "art", "characters.json"), encoding="utf-8"))

    @staticmethod
    def written(m):
        """The triangles a figure's file draws of `m`: those that show."""
        with tempfile.TemporaryDirectory() as d:
            gltf.write_glb(os.path.join(d, "M.glb"), "M", m, {}, 1.0, (1, 1), {})
            return HiddenFaces.indices(os.path.join(d, "M.glb"))

    def look(self, kind, k=0):
        look = dict(self.LOOKS["heroes" if kind == "hero" else kind + "s"][k], kind=kind)
        if kind == "hero":
            look["garmentId"] = 20000 + 10 * look["id"] + 1
        return look

    def test_a_stand_in_has_the_same_parts_bones_and_colours_with_fewer_triangles(self):
        import numpy as np

        import models

        for kind, form in (("hero", "base"), ("hero", "S1"), ("hero", "R"), ("monster", "base"), ("pet", "base"), ("beast", "base")):
            with self.subTest(kind=kind, form=form):
                look = self.look(kind)
                full, _, scale, _ = dolls.build(look, form)
                coarse, error, held = models.stand_in(look, form, full, scale)
                self.assertEqual(len(coarse.pos), len(full.pos))
                for k in range(len(full.pos)):
                    self.assertEqual(coarse.joint[k][0], full.joint[k][0], k)
                    self.assertEqual(coarse.part[k][0], full.part[k][0], k)
                    self.assertTrue(np.array_equal(coarse.col[k][0], full.col[k][0]), k)
                self.assertEqual(getattr(coarse, "weapon", None) is None, getattr(full, "weapon", None) is None)
                # The heroes, most of a battle's triangles, lose a fifth of theirs at least.
                self.assertLess(len(coarse.arrays()[5]), (0.8 if kind == "hero" else 1) * len(full.arrays()[5]))
                self.assertGreater(error, 0)
                self.assertEqual(held is None, getattr(full, "weapon", None) is None)

    def test_at_detail_keeps_the_floor_and_the_evenness(self):
        import mesh

        for n, detail, least, want in ((22, 0.6, 6, 14), (14, 0.6, 3, 8), (10, 0.6, 6, 6), (8, 0.6, 6, 6), (5, 0.6, 6, 5), (3, 0.6, 3, 3), (7, 0.6, 3, 4), (12, 1.0, 6, 12)):
            with self.subTest(n=n, detail=detail):
                got = mesh.at_detail(n, detail, least)
                self.assertEqual(got, want)
                self.assertLessEqual(got, n)
                if n % 2 == 0:
                    self.assertEqual(got % 2, 0)

    def test_the_error_is_how_far_the_surfaces_lie_apart(self):
        import math

        import mesh

        # A round column of twelve sides and its stand-in of six, whose corners are every other one of its own: the
        # column's corner between two of the stand-in's lies 1 - cos 30° outside the stand-in's face.
        full, coarse = mesh.Mesh(), mesh.Mesh(0.5)
        for m in (full, coarse):
            m.frustum(0, 1, 1, 1, "#FFFFFF", "root", seg=12)
        self.assertEqual(len(coarse.pos[0]), 2 * 7 + 2 * 7 + 2)
        self.assertAlmostEqual(mesh.surface_distance(full, coarse), 1 - math.cos(math.pi / 6), places=4)
        self.assertEqual(mesh.surface_distance(full, full), 0)
        # Given a tolerance, a part keeps the fewest more rings and sides that stay within it of the part at full
        # detail: the tighter the tolerance, the more triangles.
        head = mesh.Mesh()
        head.ellipsoid((0, 1, 0), (0.3, 0.28, 0.27), "#FFFFFF", "head", rot=(10, 0, 0), seg=(14, 22))
        kept = []
        for tolerance in (0.02, 0.008, 0.004):
            coarse = mesh.Mesh(0.6, tolerance)
            coarse.ellipsoid((0, 1, 0), (0.3, 0.28, 0.27), "#FFFFFF", "head", rot=(10, 0, 0), seg=(14, 22))
            self.assertLessEqual(mesh.surface_distance(head, coarse), tolerance)
            kept.append(len(coarse.idx[0]))
        self.assertLess(kept[0], kept[1])
        self.assertLess(kept[1], kept[2])
        self.assertLess(kept[2], len(head.idx[0]))
        other = mesh.Mesh()
        other.frustum(0, 1, 1, 1, "#FFFFFF", "root", seg=12)
        other.box((0, 0, 0), (1, 1, 1), "#FFFFFF", "root")
        with self.assertRaises(ValueError):
            mesh.surface_distance(full, other)

    def test_the_build_checks_that_every_model_carries_a_stand_in_that_a_battle_may_draw(self):
        import models

        look = self.look("pet")
        full, anchors, scale, _ = dolls.build(look)
        coarse, error, _ = models.stand_in(look, "base", full, scale)
        assets = {"Assets/RoleModel/M201.prefab": {"file": "M201.glb"}}
        with tempfile.TemporaryDirectory() as d:
            for lods, want in (
                ([(coarse, error, None)], None),
                ([], "mesh body has no stand-in"),
                ([(coarse, 2 / checks.BATTLE_PIXELS_PER_UNIT, None)], "body_lod1 shows an error of 2.00 pixels"),
                ([(full, error, None)], "body_lod1 has %d triangles, its mesh %d" % ((len(self.written(full)),) * 2)),
            ):
                with self.subTest(want=want):
                    gltf.write_glb(os.path.join(d, "M201.glb"), "M201", full, anchors, scale, (1, 1), {}, (), lods)
                    problems = checks.check_stand_ins(d, assets)
                    if want is None:
                        self.assertEqual(problems, [])
                    else:
                        self.assertEqual(len(problems), 1, problems)
                        self.assertIn(want, problems[0])
            # A stand-in's vertices take their colours from the model's own palette.
            doc = gltf.read_doc(os.path.join(d, "M201.glb"))
            self.assertEqual(len(doc["images"]), 1)


class Bundles(unittest.TestCase):
    def catalog(self, d, files):
        assets = {}
        for key, (rel, data) in files.items():
            build.write(d, rel, data)
            assets[key] = {"file": rel, "bundle": "house"}
        checks._catalog(d, assets)
        with open(os.path.join(d, "ServerData", "catalog.json"), encoding="utf-8") as f:
            return json.load(f)

    def test_two_addresses_of_one_file_share_one_entry(self):
        with tempfile.TemporaryDirectory() as d:
            cat = self.catalog(d, {"Tex/H1": ("files/h1.png", b"one"), "Tex/H1.png": ("files/h1.png", b"one"), "Tex/H2": ("files/h2.png", b"two")})
            bundle = os.path.join(d, "ServerData", cat["bundles"]["house"]["file"])
            with zipfile.ZipFile(bundle) as z:
                names = z.namelist()
                self.assertEqual(sorted(names), sorted(set(names)))
                for key, want in (("Tex/H1", b"one"), ("Tex/H1.png", b"one"), ("Tex/H2", b"two")):
                    self.assertEqual(z.read(cat["assets"][key]["location"].split("#", 1)[1]), want, key)

    def test_different_files_under_one_entry_name_fail(self):
        with tempfile.TemporaryDirectory() as d:
            with self.assertRaisesRegex(build.PackError, r"Tex/H1 and Tex/H1.png of bundle house both take the entry Tex/H1.png"):
                self.catalog(d, {"Tex/H1": ("files/h1.png", b"one"), "Tex/H1.png": ("files/other.png", b"other")})


class Palette(unittest.TestCase):
    def test_texture_coordinates_pick_each_vertex_colour(self):
        from PIL import Image
        import numpy as np

        col = np.array([[1, 0, 0], [0, 1, 0], [1, 0, 0], [0.2, 0.4, 0.6]] + [[k / 300, 0.5, 0.5] for k in range(300)], dtype=np.float32)
        uv, png = gltf._palette(col)
        img = np.asarray(Image.open(io.BytesIO(png)).convert("RGB"))
        h, w, _ = img.shape
        picked = img[(uv[:, 1] * h).astype(int), (uv[:, 0] * w).astype(int)]
        self.assertTrue(np.array_equal(picked, np.round(col * 255).astype(np.uint8)))
        # The centre of each block has the same colour all around, so filtering does not bleed.
        for dx, dy in ((-1, -1), (0, 0), (-1, 0)):
            self.assertTrue(np.array_equal(img[(uv[:, 1] * h).astype(int) + dy, (uv[:, 0] * w).astype(int) + dx], picked))


def arena_turned_view():
    """The battle scene's nodes by name, and the arena's turned main camera: the rig's middle, the eye, and the
    camera's forward, right and up axes. The arena puts both rigs on the second stand and turns the camera rig by
    -41 degrees; the entrance's sweep leaves the main camera at the first camera spot looking at the rig's middle."""
    import math
    found = {}

    def walk(n):
        found[n["name"]] = n
        for c in n.get("children", []):
            walk(c)
    for n in scenes.battle_scene("1", "1")["nodes"]:
        walk(n)
    rig = found["battlePos2"]["position"]
    yaw = math.radians(-41)
    cx, cy, cz = found["carmerPos1"]["position"]
    eye = [rig[0] + cx * math.cos(yaw) + cz * math.sin(yaw), rig[1] + cy, rig[2] - cx * math.sin(yaw) + cz * math.cos(yaw)]
    f = [a - e for a, e in zip(rig, eye)]
    n = math.sqrt(sum(c * c for c in f))
    f = [c / n for c in f]
    r = [f[2], 0, -f[0]]
    n = math.hypot(r[0], r[2])
    r = [c / n for c in r]
    u = [f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]]
    return found, rig, eye, f, r, u


def client_main_field(aspect):
    """The field of view that the client fits the battle's main camera to on a screen of this shape."""
    return 33 if aspect < 1.7 else 25


class BattleGround(unittest.TestCase):
    def test_one_field_lies_under_every_stand_of_all_three_waves(self):
        # Grounds laid one a wave overlap, and the edge of one wave's field then runs as a seam across the next.
        scene = scenes.battle_scene("1", "1")
        grounds = [n for n in scene["nodes"][1:] if "/ground" in n.get("model", "") or "/field" in n.get("model", "")]
        self.assertEqual([n["model"] for n in grounds], ["Scenes/Props/1/field" + scenes.EXT])
        field = scenes.prop_field("#B9E2A0", "#7CC39B").pos[2]
        top = field[field[:, 1] > 0.02]
        x0, x1, z0, z1 = top[:, 0].min(), top[:, 0].max(), top[:, 2].min(), top[:, 2].max()
        cx, cz, rx, rz = (x0 + x1) / 2, (z0 + z1) / 2, (x1 - x0) / 2, (z1 - z0) / 2
        found = {}

        def walk(n):
            found[n["name"]] = n
            for c in n.get("children", []):
                walk(c)
        for n in scene["nodes"]:
            walk(n)
        for rig in ("battlePos1", "battlePos2", "battlePos3"):
            dz = found[rig]["position"][2]
            for name in [k for k in found if k.startswith(("leftPos", "rightPos"))]:
                x, _, z = found[name]["position"]
                inside = ((x - cx) / rx) ** 2 + ((z + dz - cz) / rz) ** 2
                self.assertLess(inside, 1.0, "%s of %s stands off the field" % (name, rig))

    def test_each_point_of_the_ground_is_drawn_by_one_layer(self):
        # The lawn, the field's rim and the field lie one on another; a layer drawn under the next as well shades
        # nearly every pixel of a battle view two or three times.
        pos, _, _, _, _, idx = scenes.prop_field("#B9E2A0", "#7CC39B").arrays()
        pos = pos.astype(np.float64)
        a, b, c = pos[idx[:, 0]], pos[idx[:, 1]], pos[idx[:, 2]]
        face = np.cross(b - a, c - a)
        up = face[:, 1] / (np.linalg.norm(face, axis=1) + 1e-12)
        layers = (up > 0.99) & (np.maximum(np.maximum(a[:, 1], b[:, 1]), c[:, 1]) < 0.0241)
        a, b, c = a[layers][:, [0, 2]], b[layers][:, [0, 2]], c[layers][:, [0, 2]]
        lawn = pos[np.abs(pos[:, 1]) < 1e-9]
        x0, x1, z0, z1 = lawn[:, 0].min(), lawn[:, 0].max(), lawn[:, 2].min(), lawn[:, 2].max()
        gx, gz = np.meshgrid(np.linspace(x0, x1, 97)[1:-1] + 0.0137, np.linspace(z0, z1, 181)[1:-1] + 0.0071)
        p = np.stack([gx.ravel(), gz.ravel()], -1)[:, None, :]
        cross = lambda u, v: u[..., 0] * v[..., 1] - u[..., 1] * v[..., 0]  # noqa: E731
        area = cross(b - a, c - a)
        w = np.stack([cross(c - b, p - b), cross(a - c, p - c), cross(b - a, p - a)], -1) / area[None, :, None]
        inside_lawn = (((p[:, 0, 0] - (x0 + x1) / 2) / ((x1 - x0) / 2)) ** 2 + ((p[:, 0, 1] - (z0 + z1) / 2) / ((z1 - z0) / 2)) ** 2) < 0.95
        over = (w > 1e-7).all(-1).sum(1)
        under = (w > -1e-7).all(-1).sum(1)
        self.assertEqual(int((over > 1).sum()), 0, "points of the ground under two layers")
        self.assertEqual(int((under[inside_lawn] == 0).sum()), 0, "points of the ground that no layer covers")


class HiddenFaces(unittest.TestCase):
    def test_a_prop_leaves_out_the_faces_inside_its_own_solid_parts(self):
        import mesh

        def shown(build):
            m = mesh.Mesh()
            build(m)
            pos = np.concatenate(m.pos)
            return m, mesh.shown_triangles(m.idx, pos, 0.002)

        # A small ball wholly inside a big one goes; one half out keeps the half that shows and every face of the
        # big one; a ball inside a bowl (an open part, which hides nothing from an eye over it) stays.
        m, kept = shown(lambda m: (m.ellipsoid((0, 0, 0), (1, 1, 1), "#FF0000", "root"), m.ellipsoid((0.2, 0, 0), (0.3, 0.3, 0.3), "#00FF00", "root")))
        self.assertEqual(len(kept), len(m.idx[0]))
        self.assertTrue(np.array_equal(kept, m.idx[0]), "the faces that show keep their order")
        m, kept = shown(lambda m: (m.ellipsoid((0, 0, 0), (1, 1, 1), "#FF0000", "root"), m.ellipsoid((1, 0, 0), (0.3, 0.3, 0.3), "#00FF00", "root")))
        pos = np.concatenate(m.pos)
        small = kept[np.isin(kept[:, 0], m.idx[1])]
        self.assertGreater(len(small), len(m.idx[1]) // 3)
        self.assertLess(len(small), len(m.idx[1]))
        self.assertTrue((np.linalg.norm(pos[small], axis=2) > 0.999).any(axis=1).all(), "every face kept reaches out")
        self.assertEqual(len(kept) - len(small), len(m.idx[0]))
        m, kept = shown(lambda m: (m.ellipsoid((0, 0, 0), (1, 1, 1), "#FF0000", "root", cut=0.0), m.ellipsoid((0, 0.5, 0), (0.3, 0.3, 0.3), "#00FF00", "root")))
        self.assertEqual(len(kept), len(m.idx[0]) + len(m.idx[1]))
        # A box, a capped frustum and an ellipsoid hide what lies in them; a frustum without caps does not.
        for solid, hides in ((lambda m: m.box((0, 0.5, 0), (2, 2, 2), "#FF0000", "root"), True), (lambda m: m.frustum(-0.5, 1.5, 1, 0.8, "#FF0000", "root"), True), (lambda m: m.frustum(-0.5, 1.5, 1, 0.8, "#FF0000", "root", cap=False), False)):
            m, kept = shown(lambda m: (solid(m), m.ellipsoid((0, 0.5, 0), (0.3, 0.3, 0.3), "#00FF00", "root")))
            self.assertEqual(len(kept), len(m.idx[0]) + (0 if hides else len(m.idx[1])))

    def test_the_props_written_draw_fewer_triangles_and_keep_their_faces_of_one_colour(self):
        import mesh

        with tempfile.TemporaryDirectory() as out:
            tree = scenes.prop_tree("#7CB46B", "#9CD48B")
            path = os.path.join(out, "tree.glb")
            gltf.write_static_glb(path, "tree", tree, {})
            self.assertLess(len(self.indices(path)), sum(len(t) for t in tree.idx) * 3 // 4)
            # Some of a lamp's faces of one colour and one normal lie inside it; it keeps them all.
            lamp = scenes.prop_lamp()
            pos, nrm, col, _, _, idx = lamp.arrays()

            def one_colour(t):
                n, c = nrm[t], col[t]
                return int(((n[:, 0] == n[:, 1]).all(1) & (n[:, 0] == n[:, 2]).all(1) & (c[:, 0] == c[:, 1]).all(1) & (c[:, 0] == c[:, 2]).all(1)).sum())

            extent = float(np.linalg.norm(pos.max(0) - pos.min(0)))
            self.assertLess(one_colour(mesh.shown_triangles(lamp.idx, np.concatenate(lamp.pos), 0.002 * extent)), one_colour(idx))
            path = os.path.join(out, "lamp.glb")
            gltf.write_static_glb(path, "lamp", lamp, {})
            written = self.indices(path)
            self.assertLess(len(written), len(idx))
            self.assertEqual(one_colour(written), one_colour(idx))

    def test_a_figure_leaves_out_only_what_lies_inside_a_solid_part_on_the_same_bone(self):
        import mesh

        # A body on the spine holds a heart on the spine (goes in every pose), a hand on the arm (stays: the arm may
        # swing it out) and a charm half out of it (keeps what reaches out); its stand-in leaves out the same.
        def figure(detail):
            m = mesh.Mesh(detail)
            m.ellipsoid((0, 0.6, 0), (0.2, 0.3, 0.2), "#FF0000", "spine")
            m.ellipsoid((0, 0.6, 0), (0.05, 0.05, 0.05), "#00FF00", "spine")
            m.ellipsoid((0.05, 0.65, 0), (0.05, 0.05, 0.05), "#0000FF", "armL")
            m.ellipsoid((0.2, 0.6, 0), (0.05, 0.05, 0.05), "#FFFF00", "spine")
            return m

        full, coarse = figure(1.0), figure(0.6)
        with tempfile.TemporaryDirectory() as out:
            path = os.path.join(out, "M201.glb")
            gltf.write_glb(path, "M201", full, {}, 1.0, (1, 1), {}, (), [(coarse, 0.001, None)])
            for mesh_index, m in ((0, full), (1, coarse)):
                with self.subTest(mesh=mesh_index):
                    written = self.indices(path, mesh_index)
                    for k, want in ((0, "all"), (1, "none"), (2, "all"), (3, "some")):
                        got = np.isin(written[:, 0], m.idx[k]).sum()
                        self.assertEqual(got, {"all": len(m.idx[k]), "none": 0}.get(want, got), k)
                        if want == "some":
                            self.assertTrue(0 < got < len(m.idx[k]), got)
                    self.assertTrue(np.array_equal(written[np.isin(written[:, 0], m.idx[0])], m.idx[0]), "the body keeps its order")
            doc = gltf.read_doc(path)
            self.assertEqual([x["name"] for x in doc["meshes"]], ["body", "body_lod1"])

    @staticmethod
    def indices(path, mesh_index=0):
        doc = gltf.read_doc(path)
        acc = doc["accessors"][doc["meshes"][mesh_index]["primitives"][0]["indices"]]
        view = doc["bufferViews"][acc["bufferView"]]
        with open(path, "rb") as f:
            data = f.read()
        n = struct.unpack_from("<I", data, 12)[0]
        start = 20 + n + 8 + view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        kind = np.uint32 if acc["componentType"] == 5125 else np.uint16
        return np.frombuffer(data[start : start + acc["count"] * np.dtype(kind).itemsize], dtype=kind).reshape(-1, 3).astype(np.int64)


class BattleFraming(unittest.TestCase):
    def test_every_stand_of_both_sides_is_inside_the_frame_from_both_cameras_on_every_screen_shape(self):
        import math
        scene = scenes.battle_scene("1", "1")
        found = {}

        def walk(n):
            found[n["name"]] = n
            for c in n.get("children", []):
                walk(c)
        for n in scene["nodes"]:
            walk(n)
        stands = [n["position"] for k, n in found.items() if k.startswith(("leftPos", "rightPos"))]
        self.assertEqual(len(stands), 12)
        main = found["mainCamera"]["camera"]
        outer = {}  # how near the side edges the outermost body comes, by screen shape
        for aspect in (4 / 3, 1.6, 1.75, 16 / 9, 19.5 / 9):
            # The client gives the main camera the field of the screen's shape, whatever field the scene carries;
            # a kept width would widen it further on a narrower screen.
            fov = client_main_field(aspect)
            t = math.tan(math.radians(fov / 2)) * max(1, main.get("keep-width", 0) / aspect)
            outer[aspect] = 0
            for cam in ("carmerPos1", "carmerPos2"):
                at, (pitch, yaw, _) = found[cam]["position"], found[cam]["rotation"]
                p, y = math.radians(pitch), math.radians(yaw)
                for sx, _, sz in stands:
                    # A combatant's body: about 0.9 wide and 1.7 tall.
                    for dx in (-0.45, 0.45):
                        for h in (0, 1.7):
                            x, v, z = sx + dx - at[0], h - at[1], sz - at[2]
                            x, z = x * math.cos(y) - z * math.sin(y), x * math.sin(y) + z * math.cos(y)
                            v, z = v * math.cos(p) + z * math.sin(p), -v * math.sin(p) + z * math.cos(p)
                            sx_ndc, sy_ndc = x / z / (t * aspect), v / z / t
                            where = "%s at %.2f:1: the stand at x %.2f leaves the frame" % (cam, aspect, sx)
                            self.assertLess(abs(sx_ndc), 0.97, where)
                            self.assertLess(abs(sy_ndc), 0.97, where)
                            outer[aspect] = max(outer[aspect], abs(sx_ndc))
        # Kept whole at 4:3, yet not shrunk into the middle of the screen either: it shows what 16:9 shows.
        self.assertAlmostEqual(outer[4 / 3], outer[16 / 9], delta=0.05)

    def test_the_arenas_turned_view_shows_every_stand_of_both_sides(self):
        import math
        found, rig, eye, f, r, u = arena_turned_view()
        stands = [found[k]["position"] for k in found if k.startswith(("leftPos", "rightPos"))]
        self.assertEqual(len(stands), 12)
        for aspect in (4 / 3, 1.6, 1.75, 16 / 9, 19.5 / 9):
            t = math.tan(math.radians(client_main_field(aspect) / 2))
            for sx, _, sz in stands:
                for dx in (-0.45, 0.45):
                    for h in (0, 1.7):
                        d = [rig[0] + sx + dx - eye[0], h - eye[1], rig[2] + sz - eye[2]]
                        depth = sum(a * b for a, b in zip(d, f))
                        x = sum(a * b for a, b in zip(d, r)) / depth / (t * aspect)
                        y = sum(a * b for a, b in zip(d, u)) / depth / t
                        where = "at %.2f:1 the stand at x %.2f z %.2f leaves the arena's view" % (aspect, sx, sz)
                        self.assertLess(abs(x), 0.97, where)
                        self.assertLess(abs(y), 0.97, where)

    def test_no_combatant_of_the_arenas_near_side_hides_much_of_another_in_its_turned_view(self):
        import math
        found, rig, eye, f, r, u = arena_turned_view()

        def body(stand):
            # A combatant's body on the screen, about 0.72 wide and 1.45 tall: its box and its distance.
            sx, _, sz = found[stand]["position"]
            ends = []
            for h in (0, 1.45):
                d = [rig[0] + sx - eye[0], h - eye[1], rig[2] + sz - eye[2]]
                depth = sum(a * b for a, b in zip(d, f))
                ends.append((sum(a * b for a, b in zip(d, r)) / depth, sum(a * b for a, b in zip(d, u)) / depth, depth))
            (x, y0, depth), (_, y1, _) = ends
            return x - 0.36 / depth, x + 0.36 / depth, y0, y1, depth
        near = [body("rightPos%d" % i) for i in range(6)]
        for i, a in enumerate(near):
            for j, b in enumerate(near):
                if b[4] >= a[4]:
                    continue
                covered = max(0, min(a[1], b[1]) - max(a[0], b[0])) * max(0, min(a[3], b[3]) - max(a[2], b[2]))
                share = covered / ((a[1] - a[0]) * (a[3] - a[2]))
                self.assertLess(share, 0.3, "the right stand %d hides %.0f%% of the right stand %d" % (j, 100 * share, i))

    def test_a_pet_on_its_sides_skill_spot_stands_clear_of_every_combatant_and_hides_none_of_its_heroes(self):
        import math
        found = {}

        def walk(n):
            found[n["name"]] = n
            for c in n.get("children", []):
                walk(c)
        for n in scenes.battle_scene("1", "1")["nodes"]:
            walk(n)

        def looking(eye, at):
            f = [a - e for a, e in zip(at, eye)]
            n = math.sqrt(sum(c * c for c in f))
            f = [c / n for c in f]
            r = [f[2], 0, -f[0]]
            n = math.hypot(r[0], r[2])
            r = [c / n for c in r]
            return eye, f, r, [f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]]

        def placed(cam):
            (pitch, yaw, _), eye = found[cam]["rotation"], found[cam]["position"]
            p, y = math.radians(pitch), math.radians(yaw)
            return looking(eye, [eye[0] + math.sin(y) * math.cos(p), eye[1] - math.sin(p), eye[2] + math.cos(y) * math.cos(p)])
        # The arena's turned view: the camera rig turned by -41 degrees about the team, the camera looking at its middle.
        yaw = math.radians(-41)
        cx, cy, cz = found["carmerPos1"]["position"]
        views = {"carmerPos1": placed("carmerPos1"), "carmerPos2": placed("carmerPos2"),
                 "the arena's view": looking([cx * math.cos(yaw) + cz * math.sin(yaw), cy, -cx * math.sin(yaw) + cz * math.cos(yaw)], [0, 0, 0])}

        def box(view, x, z, half, height):
            # A body on the screen: its box and its distance.
            eye, f, r, u = view
            ends = []
            for h in (0, height):
                d = [x - eye[0], h - eye[1], z - eye[2]]
                depth = sum(a * b for a, b in zip(d, f))
                ends.append((sum(a * b for a, b in zip(d, r)) / depth, sum(a * b for a, b in zip(d, u)) / depth, depth))
            (x, y0, depth), (_, y1, _) = ends
            return x - half / depth, x + half / depth, y0, y1, depth
        stands = {side: [found["%sPos%d" % (side, i)]["position"] for i in range(6)] for side in ("left", "right")}
        close = [found[k]["position"] for k in ("leftSkillClosePos", "rightSkillClosePos")]
        for side in ("left", "right"):
            sx, _, sz = found["%sSkillPos" % side]["position"]
            # The widest pet is about 0.72 across and 1.1 long, a hero about 0.72 across: a metre between their
            # middles keeps them apart, and the same from where a close-combat caster lands.
            for x, _, z in stands["left"] + stands["right"] + close:
                self.assertGreater(math.hypot(sx - x, sz - z), 1.0, "the %s skill spot at (%.2f, %.2f) against (%.2f, %.2f)" % (side, sx, sz, x, z))
            for name, view in views.items():
                pet = box(view, sx, sz, 0.36, 1.2)
                for i, (x, _, z) in enumerate(stands[side]):
                    hero = box(view, x, z, 0.36, 1.45)
                    if pet[4] >= hero[4]:
                        continue
                    covered = max(0, min(pet[1], hero[1]) - max(pet[0], hero[0])) * max(0, min(pet[3], hero[3]) - max(pet[2], hero[2]))
                    share = covered / ((hero[1] - hero[0]) * (hero[3] - hero[2]))
                    self.assertLess(share, 0.3, "from %s the %s pet hides %.0f%% of the %s stand %d" % (name, side, 100 * share, side, i))

    def test_the_close_up_on_a_skill_spot_shows_every_combatant_in_view_whole(self):
        # The still close-up on a side's skill spot stands 0.7 up and 1.6 behind it, looking at it raised by 0.5, with
        # a field of 60: no combatant is so near it that the frame cuts its head or its feet off, or stands on it.
        import math
        found = {}

        def walk(n):
            found[n["name"]] = n
            for c in n.get("children", []):
                walk(c)
        for n in scenes.battle_scene("1", "1")["nodes"]:
            walk(n)
        stands = [found[k]["position"] for k in found if k.startswith(("leftPos", "rightPos"))]
        self.assertEqual(len(stands), 12)
        t = math.tan(math.radians(30))
        for side in ("left", "right"):
            sx, _, sz = found["%sSkillPos" % side]["position"]
            eye, at = (sx, 0.7, sz + 1.6), (sx, 0.5, sz)
            f = [a - e for a, e in zip(at, eye)]
            n = math.sqrt(sum(c * c for c in f))
            f = [c / n for c in f]
            r = [f[2], 0, -f[0]]
            n = math.hypot(r[0], r[2])
            r = [c / n for c in r]
            u = [f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]]
            for x, _, z in stands:
                for aspect in (4 / 3, 16 / 9, 19.5 / 9):
                    ends = []
                    for h in (0, 1.45):
                        d = [x - eye[0], h - eye[1], z - eye[2]]
                        depth = sum(a * b for a, b in zip(d, f))
                        ends.append((sum(a * b for a, b in zip(d, r)) / depth / (t * aspect), sum(a * b for a, b in zip(d, u)) / depth / t, depth))
                    (x_ndc, low, depth), (_, high, _) = ends
                    if depth < 0.05 or abs(x_ndc) - 0.36 / depth / (t * aspect) > 1:
                        continue  # behind the camera or beside the frame
                    where = "%s close-up at %.2f:1: the stand at (%.2f, %.2f)" % (side, aspect, x, z)
                    self.assertGreater(depth, 1.5, where + " stands against the camera")
                    self.assertLess(max(abs(low), abs(high)), 0.95, where + " is cut by the frame")

    def test_the_wide_cameras_keep_the_same_width_and_the_fitted_main_camera_none(self):
        scene = json.dumps(scenes.battle_scene("1", "1"))
        self.assertEqual(scene.count('"keep-width": 1.7778'), 3)
        found = []

        def walk(n):
            if n.get("name") == "mainCamera":
                found.append(n["camera"])
            for c in n.get("children", []):
                walk(c)
        for n in scenes.battle_scene("1", "1")["nodes"]:
            walk(n)
        self.assertEqual(found, [{"fov": scenes.MAIN_FIELD}])

    def test_no_prop_stands_on_a_waves_field_where_it_would_hide_a_combatant_or_block_a_camera(self):
        for sid in scenes.SCENE_MUSIC:
            scene = scenes.battle_scene(str(sid), "1")
            rigs = [n for n in scene["nodes"][0]["children"] if n["name"].startswith("battlePos")]
            self.assertEqual(len(rigs), 3)
            props = [n for n in scene["nodes"][1:] if n["name"].startswith(("tree", "rock", "lamp"))]
            self.assertGreater(len(props), 20)
            for rig in rigs:
                rx, _, rz = rig.get("position", (0, 0, 0))
                for p in props:
                    x, _, z = p["position"]
                    # The stands reach 5.3 to each side and 2.5 to the front and back of a wave's rig; the victory
                    # camera stands beside the right close spot.
                    where = "scene %s: %s at (%.1f, %.1f) on the field of %s" % (sid, p["name"], x, z, rig["name"])
                    self.assertFalse(abs(x - rx) < 6.2 and abs(z - rz) < 3.0, where)

    def test_the_victory_shot_shows_the_winning_line_up_whole_and_filling_the_frame_wherever_the_rig_stands(self):
        import math
        found = {}

        def walk(n, at):
            here = [a + b for a, b in zip(at, n.get("position", (0, 0, 0)))]
            # Where a node stands in the scene as it is laid out: the team anchor and its spots move together.
            found[n["name"]] = dict(n, world=here)
            for c in n.get("children", []):
                walk(c, here)
        for n in scenes.battle_scene("1", "1")["nodes"]:
            walk(n, (0, 0, 0))
        team = found["teamPoss"]["world"]
        local = {k: [a - b for a, b in zip(v["world"], team)] for k, v in found.items()}
        stands = {side: [local["%sPos%d" % (side, i)] for i in range(6)] for side in ("left", "right")}
        # A close-combat caster lands clear of every stand, next to one of the side it strikes.
        for spot, side in ((local["leftSkillClosePos"], "left"), (local["rightSkillClosePos"], "right")):
            gaps = [math.hypot(spot[0] - x, spot[2] - z) for x, _, z in stands["left"] + stands["right"]]
            self.assertGreater(min(gaps), 0.8, "the %s close spot" % side)
            self.assertLess(min(math.hypot(spot[0] - x, spot[2] - z) for x, _, z in stands[side]), 1.2, side)
        # The team anchor stands on a wave's stand, the arena's opening stand or the boss's: the won battle's camera
        # goes to the right close spot's world position plus an offset and looks at the left one's plus another, so
        # it must frame the winners from each of them.
        for wave in ("battlePos1", "battlePos2", "battlePos3"):
            rig = found[wave]["world"]
            world = lambda p: [a + b for a, b in zip(rig, p)]
            right_close, left_close = world(local["rightSkillClosePos"]), world(local["leftSkillClosePos"])
            eye = [right_close[0] + 0.8, right_close[1] + 0.2, right_close[2] + 0.5]
            at = [left_close[0] + 0.3, left_close[1] + 0.3, left_close[2]]
            f = [a - e for a, e in zip(at, eye)]
            n = math.sqrt(sum(c * c for c in f))
            f = [c / n for c in f]
            r = [f[2], 0, -f[0]]
            n = math.hypot(r[0], r[2])
            r = [c / n for c in r]
            u = [f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]]
            for aspect in (4 / 3, 16 / 9, 19.5 / 9):
                t = math.tan(math.radians(client_main_field(aspect) / 2))
                xs, tops = [], []
                for i, stand in enumerate(stands["left"]):
                    sx, _, sz = world(stand)
                    # A hero's body: about 0.6 wide and, with its hair and crown, 1.45 tall.
                    for dx in (-0.3, 0.3):
                        for dz in (-0.3, 0.3):
                            for h in (0, 1.45):
                                d = [sx + dx - eye[0], h - eye[1], sz + dz - eye[2]]
                                depth = sum(a * b for a, b in zip(d, f))
                                x = sum(a * b for a, b in zip(d, r)) / depth / (t * aspect)
                                y = sum(a * b for a, b in zip(d, u)) / depth / t
                                where = "%s at %.2f:1: the stand at x %.2f z %.2f leaves the victory shot" % (wave, aspect, sx, sz)
                                self.assertLess(abs(x), 0.9, where)
                                self.assertLess(abs(y), 0.9, where)
                                if i < 3:
                                    xs.append(x)
                                    tops.append(y)
                # Not a small group in the middle, where the end screens' panels cover it: the front three span
                # most of the width and the tallest reaches near the top.
                where = "%s at %.2f:1" % (wave, aspect)
                self.assertGreater(min(-min(xs), max(xs)), 0.6, where)
                self.assertGreater(max(tops), 0.6 if aspect < 1.7 else 0.8, where)


class BossEntrance(unittest.TestCase):
    def test_the_boss_camera_ends_in_front_of_every_boss_outside_its_model_and_far_enough_to_frame_its_face(self):
        import math
        import numpy as np
        chars = json.load(open(os.path.join(ROOT, "content/art/characters.json"), encoding="utf-8"))
        bosses = [m for m in chars["monsters"] if m.get("boss")]
        self.assertGreater(len(bosses), 1)
        base = dolls.standard_anchors(1.0)
        for look in bosses:
            mesh, own_anchors, scale = dolls.build_creature(look)
            pos = np.concatenate(mesh.pos) * scale
            lo, hi = pos.min(axis=0), pos.max(axis=0)
            height = hi[1] - lo[1]
            anchors = dolls.own_template_anchors(look)
            if anchors is None:
                # The base template, made for a height of 1.34 and fitted to the model's: only the head bar and the
                # look points move.
                k = height / 1.34
                anchors = dict(base)
                for a in ("hpBarPosition", "closeLookPos", "closeLookPos2"):
                    anchors[a] = tuple(v * k for v in base[a])
            ax, ay, az = anchors["attackPosition"]
            eyes = anchors["closeLookPos"]
            # The attack point applied to (its own x - 1.6, the eye height - 0.5, its own z + 0.5).
            end = (2 * ax - 1.6, ay + eyes[1] - 0.5, 2 * az + 0.5)
            where = "%s: the boss camera ends at (%.2f, %.2f, %.2f)" % (look["name"], *end)
            outside = max(lo[0] - end[0], end[0] - hi[0], lo[2] - end[2], end[2] - hi[2], end[1] - hi[1])
            self.assertGreater(outside, 0.3, where + " inside or against the model")
            self.assertGreater(end[2], hi[2], where + " not in front of the model")
            # The boss camera's field of 25 shows at least the head and shoulders: a quarter of the height.
            d = math.dist(end, eyes)
            self.assertGreater(2 * d * math.tan(math.radians(12.5)), 0.5 * height, where + " too near")


class Incremental(unittest.TestCase):
    def test_unchanged_step_is_skipped_and_a_missing_file_rebuilds(self):
        with tempfile.TemporaryDirectory() as out:
            calls = []

            def make():
                calls.append(1)
                return {"k": {"file": build.write(out, "files/k.txt", "v")}}

            s = build.State(out)
            s.run("one", "fp1", make)
            s.save()
            s = build.State(out)
            s.run("one", "fp1", make)
            self.assertEqual((len(calls), s.skipped), (1, 1))
            s.run("one", "fp2", make)
            self.assertEqual(len(calls), 2)
            os.remove(os.path.join(out, "files/k.txt"))
            s.run("one", "fp2", make)
            self.assertEqual(len(calls), 3)

    def test_sweep_removes_only_files_no_step_owns(self):
        with tempfile.TemporaryDirectory() as out:
            s = build.State(out)
            s.run("t", "fp", lambda: {"UI/styles.xml": {"file": build.write(out, "files/UI/styles.xml", "x"), "bundle": "builtin", "path": "UI/styles.xml"}})
            build.write(out, "builtin/UI/styles.xml", "x")
            build.write(out, "builtin/UI/theme/styles.xml", "old")
            build.write(out, "files/UI/theme/styles.xml", "old")
            self.assertEqual(build.sweep(out, s), 2)
            self.assertTrue(os.path.exists(os.path.join(out, "builtin/UI/styles.xml")))
            self.assertFalse(os.path.exists(os.path.join(out, "builtin/UI/theme")))

    def test_a_file_changed_behind_a_step_makes_it_run_again(self):
        with tempfile.TemporaryDirectory() as out:
            calls = []

            def make():
                calls.append(1)
                return {"k": {"file": build.write(out, "files/k.txt", "v")}}

            s = build.State(out)
            s.run("one", "fp", make)
            path = os.path.join(out, "files/k.txt")
            with open(path, "w") as f:
                f.write("other")
            s.run("one", "fp", make)
            self.assertEqual(len(calls), 2)

    def test_zip_bytes_are_deterministic(self):
        entries = [("b.txt", b"2"), ("a.xml", b"1" * 1000)]
        a, b = build.zip_bytes(entries), build.zip_bytes(list(entries))
        self.assertEqual(a, b)
        with zipfile.ZipFile(io.BytesIO(a)) as z:
            self.assertEqual(z.namelist(), ["b.txt", "a.xml"])
            self.assertEqual(z.getinfo("a.xml").date_time, (1980, 1, 1, 0, 0, 0))

    def test_write_keeps_an_unchanged_file_untouched(self):
        with tempfile.TemporaryDirectory() as out:
            build.write(out, "x/y.txt", "same")
            p = os.path.join(out, "x/y.txt")
            os.utime(p, (1, 1))
            build.write(out, "x/y.txt", "same")
            self.assertEqual(os.path.getmtime(p), 1)


class Tables(unittest.TestCase):
    def test_sample_rows_fill_every_field_of_every_table(self):
        import importlib.util

        look = importlib.util.spec_from_file_location("rows", os.path.join(ROOT, "content", "tables", "rows.py"))
        rows = importlib.util.module_from_spec(look)
        look.loader.exec_module(rows)
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import pack

        chars = pack.load_characters(os.path.join(ROOT, "content"))
        tables = rows.tables(chars)
        schema = json.load(open(os.path.join(ROOT, "content", "tables", "schema.json"), encoding="utf-8"))
        self.assertEqual(len(tables), 55)
        for name, table in tables.items():
            fields = {f for f, _ in schema[name]}
            for i, r in enumerate(table):
                own = {k for k in r if not k.startswith("_")}
                self.assertEqual(own, fields, "%s row %d" % (name, i + 1))
        # A season is a hundred gates; the second season's list entry reads the first's last gate and its own first.
        seasons = [[g["gateId"] for g in tables["GateDefine"] if g["chapterId"] == k] for k in (1, 2)]
        self.assertEqual(seasons[0], list(range(1, 101)))
        self.assertEqual(seasons[1], list(range(101, 111)))
        plays = {s["artPlayType"] for s in tables["SkillConst"]}
        self.assertEqual(plays, {str(k) for k in range(1, 12)})
        heroes = {r["id"] for r in tables["RoleConfig"]}
        self.assertTrue({1, 2, 3, 19} <= heroes and len(heroes) >= 12)


class ChapterTiles(unittest.TestCase):
    def test_every_chapter_has_a_picture_of_its_own(self):
        # An emoji of two code points once split into two tiles: a blank one and the rest shifted by a chapter.
        self.assertEqual(len(gates.CHAPTER_EMOJI), 10)
        blank = gates._chapter_tile("").tobytes()
        tiles = [gates._chapter_tile(ch).tobytes() for ch in gates.CHAPTER_EMOJI]
        self.assertNotIn(blank, tiles)
        self.assertEqual(len(set(tiles)), len(tiles))


class GateStands(unittest.TestCase):
    def test_a_gate_stand_is_opaque_within_its_plinth(self):
        # The plinth's shine was drawn into its alpha: the road under the gate showed through a spot in the plinth.
        s = gates.sprites()
        for name, (w, h) in (("base_normal", (200, 120)), ("base_boss", (260, 150))):
            alpha = np.asarray(s[name][0].convert("RGBA"))[..., 3]
            # The inner oval of the plinth's top, where the shine lies.
            self.assertEqual(int(alpha[int(h * 0.22) : int(h * 0.58), int(w * 0.2) : int(w * 0.8)].min()), 255, name)


class CreationHeads(unittest.TestCase):
    def test_each_head_on_the_role_creation_screen_is_the_heroes_head_that_the_role_then_wears(self):
        # A role's head id is a hero's id: the hall and the profile show that hero's head icon, so the picture the
        # player chose must be that hero's head and no other's.
        import numpy as np
        from PIL import Image

        import models
        import pack
        import theme

        chars = pack.load_characters(os.path.join(ROOT, "content"))
        looks = {h["id"]: h for h in chars["heroes"]}
        icons = {}
        for head in theme.CREATION_HEADS:
            mesh, _, scale, height = dolls.build(looks[head], "base")
            icon = models.head_render(looks[head], mesh, height, scale, 256).resize((160, 160), Image.LANCZOS)
            icons[head] = np.asarray(icon, dtype=np.float32)
        pictures = theme.creation_heads(chars)
        for head in theme.CREATION_HEADS:
            picture = np.asarray(pictures["picture_%d" % head][0].convert("RGBA"), dtype=np.float32)
            distance = {other: float(np.abs(picture - icon).mean()) for other, icon in icons.items()}
            self.assertEqual(min(distance, key=distance.get), head, distance)
            self.assertLess(distance[head], 8, distance)


class AtlasPages(unittest.TestCase):
    def test_each_group_of_screens_has_its_page_and_a_name_set_twice_goes_where_it_was_set_last(self):
        from PIL import Image

        import theme

        red, green, blue = (Image.new("RGBA", (8, 8), c) for c in ("red", "green", "blue"))
        own = lambda: {"btn": (red, None), "sofa": (green, None)}  # noqa: E731
        parts = [("", lambda: {"frame": (red, None)}), ("house", lambda: {"sofa": (blue, None), "lamp": (blue, None)})]
        with mock.patch.object(theme, "_own", own), mock.patch.object(theme, "_parts", lambda: parts):
            got = theme.pages([("props", {"prop_1": (red, None)})])
        self.assertEqual([page for page, _ in got], ["", "house", "props"], "the shared page first, the others by name")
        self.assertEqual(sorted(got[0][1]), ["btn", "frame"])
        self.assertEqual(sorted(got[1][1]), ["lamp", "sofa"])
        self.assertIs(got[1][1]["sofa"][0], blue, "the later picture of a name, on the later module's page")
        self.assertEqual([theme.page_file(p) for p, _ in got], ["theme.png", "theme_house.png", "theme_props.png"])

    def test_names_of_one_picture_share_its_place(self):
        from PIL import Image

        import theme

        panel, dot = Image.new("RGBA", (40, 30), "red"), Image.new("RGBA", (10, 10), "blue")
        atlas, meta = theme.pack_atlas({"win_panel": (panel, [4, 4, 4, 4]), "panel": (panel, [4, 4, 4, 4]), "dot": (dot, None)})
        places = {e["name"]: (e["x"], e["y"], e["w"], e["h"]) for e in meta}
        self.assertEqual(sorted(places), ["dot", "panel", "win_panel"])
        self.assertEqual(places["panel"], places["win_panel"])
        self.assertEqual(atlas.size, (1024, 30), "one shelf: the shared picture is packed once")
        self.assertEqual(atlas.getpixel((places["dot"][0], 0)), (0, 0, 255, 255))


class RevealTitle(unittest.TestCase):
    def test_the_money_trees_title_is_a_ribbon_on_clear_ground_over_an_opaque_backdrop(self):
        # The tree's level-up title once was a scene of its own, a strip of sky and a moon across the reveal's backdrop.
        import numpy as np

        import art

        pictures = {key: (paint, size) for key, paint, size, *_ in art.backgrounds({"GateDefine": []})}
        paint, size = pictures["bundle/BigBackground/treeupgrade"]
        title = np.asarray(art.stored("bundle/BigBackground/treeupgrade", paint(*size)).convert("RGBA"))
        alpha = title[..., 3]
        self.assertEqual(int(alpha[:6, : size[0] // 8].max()), 0, "clear in its corner")
        self.assertEqual(int(alpha[-6:, size[0] // 3 : 2 * size[0] // 3].max()), 0, "clear under the ribbon's middle")
        self.assertEqual(int(alpha[size[1] // 2, size[0] // 4 : 3 * size[0] // 4].min()), 255, "the ribbon is solid")
        paint, size = pictures["bundle/BigBackground/TenBg"]
        self.assertEqual(art.stored("bundle/BigBackground/TenBg", paint(*size)).mode, "RGB")


class BoardsOverScreens(unittest.TestCase):
    def test_the_boards_laid_over_a_screen_keep_their_round_corners_clear(self):
        # Stored opaque, a board's round corners came out black over the pause overlay's dimming.
        import numpy as np

        import art

        # Every parchment board has round corners: the friends' bottom bar showed four black ones.
        boards = [(key, size) for key, paint, size, *_ in art.backgrounds({"GateDefine": []}) if paint is art.parchment_board]
        self.assertIn("bundle/BigBackground/type2_panel", [key for key, _ in boards])
        for name, size in boards:
            board = np.asarray(art.stored(name, art.parchment_board(*size)).convert("RGBA"))
            alpha = board[..., 3]
            for corner in (alpha[:3, :3], alpha[:3, -3:], alpha[-3:, :3], alpha[-3:, -3:]):
                self.assertEqual(int(corner.max()), 0, name)
            self.assertEqual(int(alpha[size[1] // 4 : 3 * size[1] // 4, size[0] // 4 : 3 * size[0] // 4].min()), 255, name)
        # The first recharge's and the one-yuan offer's boards stand over a dimmed screen: four black corners showed.
        pictures = {key: (paint, size) for key, paint, size, *_ in art.backgrounds({"GateDefine": []})}
        # So do the festival gifts' rows and the make-up rewards' empty sides: their corners showed black.
        rounded = ["bundle/BigBackground/first_recharge", "bundle/BigBackground/1yuan", "bundle/BigBackground/Rep/NoDaily", "bundle/BigBackground/Rep/NoCopy"]
        rounded += [key for key in pictures if key.startswith("bundle/BigBackground/Festival/")]
        self.assertEqual(len(rounded), 9)
        for name in rounded:
            paint, size = pictures[name]
            alpha = np.asarray(art.stored(name, paint(*size)).convert("RGBA"))[..., 3]
            for corner in (alpha[:3, :3], alpha[:3, -3:], alpha[-3:, :3], alpha[-3:, -3:]):
                self.assertEqual(int(corner.max()), 0, name)
            self.assertEqual(int(alpha[size[1] // 2, size[0] // 4 : 3 * size[0] // 4].min()), 255, name)


class ActivityBadges(unittest.TestCase):
    def test_the_double_drops_picture_is_drawn_at_its_size_with_its_rim_clear_of_the_edges(self):
        # The panel once showed the 96-pixel tab badge at 180 units, blurred, its rim cut flat at three sides.
        import numpy as np

        import activity_sprites

        img, _ = activity_sprites.sprites()["double_art"]
        alpha = np.asarray(img.convert("RGBA"))[..., 3]
        h, w = alpha.shape
        self.assertGreaterEqual(min(w, h), 240, "at least the pixels of its 180 units on a 1280 x 720 screen")
        for edge in (alpha[:, 0], alpha[:, -1], alpha[0, :], alpha[-1, :]):
            self.assertEqual(int(edge.max()), 0)
        self.assertEqual(int(alpha[h // 2, w // 8 : 7 * w // 8].min()), 255)


class LeagueBackdrops(unittest.TestCase):
    def test_the_league_skies_are_opaque_with_white_clouds(self):
        # The clouds were drawn into the picture's alpha and showed grey over the screen's dark clear colour.
        import numpy as np

        import league_sprites

        sprites = league_sprites.sprites()
        for name in ("league_sky", "league_meadow"):
            img = np.asarray(sprites[name][0].convert("RGBA"))
            self.assertEqual(int(img[..., 3].min()), 255, name)
        cloud = np.asarray(sprites["league_sky"][0].convert("RGB"))[52, 120]
        self.assertGreater(int(cloud.min()), 215, "a cloud is white")
        meadow = np.asarray(sprites["league_meadow"][0].convert("RGB"))
        h = meadow.shape[0]
        self.assertGreater(int(meadow[h * 3 // 4, :, 1].mean()), int(meadow[h * 3 // 4, :, 2].mean()) + 30, "grass below")


class CollectionCards(unittest.TestCase):
    def test_a_set_card_is_opaque_within_its_rim(self):
        # The floor and its boards' lines were drawn into the card's alpha: the screen under the card showed through.
        import numpy as np

        import house_scenes

        from PIL import Image

        with tempfile.TemporaryDirectory() as out:
            house_scenes.cards(out)
            alpha = np.asarray(Image.open(os.path.join(out, "files/house/card_1.png")).convert("RGBA"))[..., 3]
        h, w = alpha.shape
        self.assertEqual(int(alpha[16 : h - 20, 16 : w - 16].min()), 255)


class PassBanner(unittest.TestCase):
    def test_no_sparkle_lies_under_the_deadline_and_its_count_down(self):
        # A sparkle of the banner once shone through the deadline's date.
        import numpy as np

        import permit_art

        w, h = 736, 104
        with_sparkles = np.asarray(permit_art._banner(w, h).convert("RGB")).astype(int)
        plain = np.asarray(permit_art._banner(w, h, sparkles=()).convert("RGB")).astype(int)
        x0, x1, y0, y1 = permit_art.TEXT_BAND
        band = (slice(int(h * y0), int(h * y1)), slice(int(w * x0), int(w * x1)))
        self.assertEqual(int(np.abs(with_sparkles[band] - plain[band]).max()), 0)
        self.assertGreater(int(np.abs(with_sparkles - plain).max()), 40, "the sparkles are there")


class SignInIcon(unittest.TestCase):
    def test_the_sign_in_page_is_ticked_and_names_no_day(self):
        # The hall's sign-in button is a fixed picture: a day written on it would be wrong on every other day. Under
        # the red band the page holds a green tick and no dark figures.
        import numpy as np

        import theme

        page = np.asarray(theme._calendar(112).convert("RGBA"), dtype=np.int32)
        body = page[56:100, 16:96]
        r, g, b, a = (body[..., i] for i in range(4))
        green = (a > 200) & (g > r + 40) & (g > b + 20)
        dark = (a > 200) & (r < 90) & (g < 90) & (b < 90)
        self.assertGreater(int(green.sum()), 300)
        self.assertLess(int(dark.sum()), 20)


class MovieFile(unittest.TestCase):
    """The opening movie's container: boxes that a player can walk, a sample table that points at every JPEG
    picture in the data box, and the same bytes from the same shots."""

    @classmethod
    def setUpClass(cls):
        from PIL import Image

        a = Image.new("RGB", (1920, 1080), (200, 120, 160))
        b = Image.new("RGB", (1920, 1080), (90, 160, 220))
        cls.shots = [(a, 0.5, ([1.0, 0, 0], [1.2, 0, -40]), "晨铃镇的清晨"), (b, 0.5, ([1.1, 0, 0], [1.0, 0, 0]), "")]
        cls.data = video.render(cls.shots, 0.3)

    def child(self, parent, kind):
        kids = {k: (o, n) for k, o, n in video.boxes(self.data, parent[0], parent[0] + parent[1])}
        self.assertIn(kind, kids)
        return kids[kind]

    def test_boxes_and_sample_table(self):
        d = self.data
        top = video.boxes(d)
        self.assertEqual([k for k, _, _ in top], ["ftyp", "mdat", "moov"])
        mdat = top[1][1:]
        moov = top[2][1:]
        mvhd = self.child(moov, "mvhd")
        self.assertEqual(struct.unpack_from(">II", d, mvhd[0] + 12), (1000, 1000))  # timescale, duration: 1 s
        trak = self.child(moov, "trak")
        tkhd = self.child(trak, "tkhd")
        self.assertEqual(struct.unpack_from(">II", d, tkhd[0] + 76), (960 << 16, 540 << 16))
        mdia = self.child(trak, "mdia")
        self.assertEqual(struct.unpack_from(">II", d, self.child(mdia, "mdhd")[0] + 12), (video.FPS, 24))
        self.assertEqual(d[self.child(mdia, "hdlr")[0] + 8:][:4], b"vide")
        stbl = self.child(self.child(mdia, "minf"), "stbl")
        stsd = self.child(stbl, "stsd")
        self.assertEqual(d[stsd[0] + 12:stsd[0] + 16], b"jpeg")
        self.assertEqual(struct.unpack_from(">HH", d, stsd[0] + 8 + 32), (960, 540))
        self.assertEqual(struct.unpack_from(">III", d, self.child(stbl, "stts")[0] + 4), (1, 24, 1))
        self.assertEqual(struct.unpack_from(">IIII", d, self.child(stbl, "stsc")[0] + 4), (1, 1, 24, 1))
        stsz = self.child(stbl, "stsz")
        fixed, n = struct.unpack_from(">II", d, stsz[0] + 4)
        sizes = struct.unpack_from(">%dI" % n, d, stsz[0] + 12)
        self.assertEqual((fixed, n), (0, 24))
        count, first = struct.unpack_from(">II", d, self.child(stbl, "stco")[0] + 4)
        self.assertEqual((count, first), (1, mdat[0]))
        self.assertEqual(sum(sizes), mdat[1])
        at = first
        for size in sizes:
            self.assertEqual((d[at:at + 2], d[at + size - 2:at + size]), (b"\xff\xd8", b"\xff\xd9"))
            at += size

    def test_pictures_fade_in_then_show_each_shot(self):
        from PIL import Image

        pics = list(video.frames(self.shots, 0.3))
        self.assertEqual((len(pics), pics[0].size), (24, (960, 540)))
        mean = lambda img: [sum(c) / len(c) for c in zip(*img.resize((8, 8)).getdata())]
        self.assertLess(max(mean(pics[0])), 40)  # out of black
        self.assertLess(abs(mean(pics[8])[0] - 200), 12)  # the first shot, caption below
        self.assertLess(abs(mean(pics[16])[2] - 220), 12)  # the second
        jpeg = Image.open(io.BytesIO(video.jpeg(pics[8])))
        self.assertEqual(jpeg.size, (960, 540))

    def test_same_shots_give_the_same_bytes(self):
        self.assertEqual(video.render(self.shots, 0.3), self.data)


class BuildVersion(unittest.TestCase):
    def test_the_content_carries_the_projects_version(self):
        import scenes

        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "CMakeLists.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("cmake_minimum_required(VERSION 3.25)\nproject(Game VERSION 2.3.1 LANGUAGES CXX)\n")
            self.assertEqual(scenes.build_version(path), "2.3.1\n")
            with open(path, "w", encoding="utf-8") as f:
                f.write("cmake_minimum_required(VERSION 3.25)\nproject(Game LANGUAGES CXX)\n")
            with self.assertRaises(ValueError):
                scenes.build_version(path)
        self.assertRegex(scenes.build_version(), r"^[0-9]+(\.[0-9]+)+\n$")


class Effects(unittest.TestCase):
    """The effects that the build makes and the particle templates in content: every picture they name is one the
    build makes, and rings lie on the ground."""

    PICTURES = {"Effects/Textures/" + k for k in scenes.PARTICLE_TEXTURES}

    @classmethod
    def made(cls):
        skills = [{"id": 100 + int(play), "element": play % 5, "artPlayType": str(play), "artTime": 600, "artEffectA": "skill_a", "artEffectB": "skill_b", "artEffectC": "skill_c"} for play in range(1, 12)]
        attacks = [{"id": 200 + play, "element": play % 4, "shift": play % 2, "artPlayType": str(play), "artEffectA": "attack_a", "artEffectB": "attack_b,x"} for play in range(1, 5)]
        return scenes.all_effects({"SkillConst": skills, "AttackConst": attacks}, {"heroes": [{"id": 1}]})

    @staticmethod
    def emitters(xml_text):
        import xml.etree.ElementTree as ET

        return [e for e in ET.fromstring(xml_text).iter("particles")]

    @classmethod
    def content_templates(cls):
        for folder, _, files in os.walk(os.path.join(ROOT, "content")):
            for name in sorted(f for f in files if f.endswith(".xml")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                if "<particles" in text:
                    yield os.path.relpath(path, ROOT), text

    def test_every_picture_named_is_made_and_listed_among_the_effects_needs(self):
        fx = self.made()
        self.assertTrue({"Effects/common/ready_attack", "Effects/common/fb_battle_enter", "Effects/common/buff_3", "Effects/role/1/shift/shift_1", "Effects/skill/107/normal/skill_b"} <= set(fx))
        for key, doc in fx.items():
            named = {e.get("texture") for e in self.emitters("\n".join(["<node>"] + doc["xml"] + ["</node>"]))}
            with self.subTest(effect=key):
                self.assertLessEqual(named, self.PICTURES)
                self.assertEqual(sorted(named), doc["textures"])
        for path, text in self.content_templates():
            with self.subTest(template=path):
                self.assertLessEqual({e.get("texture") for e in self.emitters(text)}, self.PICTURES)

    def test_the_stand_in_battles_buffs_have_their_effects_and_decorations(self):
        import xml.etree.ElementTree as ET

        fx = self.made()
        for t, component in ((131, None), (7044, "SkillDecorate7044"), (7045, "SkillDecorate7045"), (7046, "SkillDecorate7046"), (7047, None)):
            with self.subTest(buff=t):
                doc = fx.get("Effects/common/buff_%d" % t)
                self.assertIsNotNone(doc)
                root = ET.fromstring("\n".join(["<node>"] + doc["xml"] + ["</node>"]))
                kinds = [c.get("type") for c in root.iter("component")]
                self.assertEqual(kinds, [component] if component else [])
                if component:
                    # The decoration moves its own part with the particles on it, and the spinning one names its part.
                    part = next(n for n in root.iter("node") if n.find("component") is not None)
                    self.assertTrue(list(part.iter("particles")))
                    rot = part.find("component").get("rotMain")
                    if t == 7046:
                        self.assertIsNotNone(part.find("node[@name='%s']" % rot))
                    else:
                        self.assertIsNone(rot)

    def test_rings_lie_on_the_ground_above_it(self):
        rings = []
        for key, doc in self.made().items():
            rings += [(key, e, "0 0 0") for e in self.emitters("\n".join(["<node>"] + doc["xml"] + ["</node>"])) if e.get("texture").endswith("/ring")]
        self.assertIn("Effects/common/ready_attack", {k for k, _, _ in rings})
        self.assertIn("Effects/role/1/shift/shift_1", {k for k, _, _ in rings})
        for path, text in self.content_templates():
            rings += [(path, e, None) for e in self.emitters(text) if e.get("texture", "").endswith("/ring")]
        for where, e, _ in rings:
            with self.subTest(where=where):
                self.assertEqual(e.get("align"), "ground")
        # The build's rings sit on the effect's own node at the feet: lifted off the floor so as not to sink into it.
        for where, e, _ in [r for r in rings if r[2]]:
            with self.subTest(where=where):
                self.assertGreater(float(e.get("pos", "0 0 0").split()[1]), 0)

    def test_battle_effects_blend_by_opacity_and_fade_out(self):
        # Light added to the pale grounds turns white; a picture that ends opaque vanishes at once.
        for key, doc in self.made().items():
            for e in self.emitters("\n".join(["<node>"] + doc["xml"] + ["</node>"])):
                with self.subTest(effect=key, emitter=e.get("texture")):
                    self.assertEqual(e.get("blend"), "alpha")
                    end = e.get("endColor")
                    if e.get("lifetime") != "3600":
                        self.assertEqual((len(end), end[7:]), (9, "00"))

    def test_pictures_are_white_under_their_opacity(self):
        # A tinted picture takes its colour from the emitter: any dark pixel under a soft edge shows as a dark rim.
        for kind in scenes.PARTICLE_TEXTURES:
            img = scenes.particle_texture(kind)
            with self.subTest(picture=kind):
                self.assertEqual(img.size, (128, 128))
                seen = [rgb for *rgb, a in img.getdata() if a > 8]
                self.assertGreater(len(seen), 128 * 128 // 40)
                self.assertGreaterEqual(min(min(rgb) for rgb in seen), 250)
        ring = scenes.particle_texture("ring")
        self.assertEqual(ring.getpixel((64, 64))[3], 0)  # a ring is clear in its middle
        self.assertEqual(ring.getpixel((64, 15))[3], 255)


class Templates(unittest.TestCase):
    def test_every_text_is_at_least_fifteen_units_high(self):
        import xml.etree.ElementTree as ET

        small = []
        for folder, _, files in os.walk(os.path.join(ROOT, "content")):
            for name in sorted(f for f in files if f.endswith(".xml")):
                path = os.path.join(folder, name)
                for e in ET.parse(path).iter():
                    for attr in ("font-size", "title-font-size"):
                        if attr in e.attrib and float(e.attrib[attr]) < 15:
                            small.append("%s: %s %s=%s" % (os.path.relpath(path, ROOT), e.get("name", e.tag), attr, e.attrib[attr]))
        self.assertEqual(small, [])


    def test_the_halls_texts_stay_at_least_fifteen_units_high_inside_its_scaled_icons(self):
        self.assertEqual(self.texts_under_fifteen_units("MainGame/Prefab_MainGame"), [])

    def test_award_rows_keep_their_icons_counts_and_names_at_least_fifteen_units_high(self):
        screens = ["BattleVictory/Prefab_BattleVictory", "Common/Prefab_Sweep", "RoleShow/Prefab_Intensify",
                   "RoleShow/Prefab_ChangeLife", "RoleShow/Prefab_Reborn",
                   "Items/Prefab_GoodsDetails", "Items/Prefab_GoodsDetailsGot", "Items/Prefab_GoodsAttribute",
                   "Starpve/Prefab_Starpve", "HelpBattle/Prefab_HelpBattle", "Transcript/Prefab_GateSelect"]
        self.assertEqual([line for screen in screens for line in self.texts_under_fifteen_units(screen)], [])

    def test_the_victory_counters_number_stands_clear_of_its_widest_icon(self):
        # The screen widens a counter's icon to 45 for the experience and the apples; the number starts past it.
        import xml.etree.ElementTree as ET
        cell = next(e for e in ET.parse(os.path.join(ROOT, "content/BattleVictory/Prefab_BattleVictory.xml")).iter()
                    if e.get("name") == "propGoldItem")
        parts = {e.get("name"): e for e in cell}
        x = lambda e: float(e.get("pos", "0 0").split()[0])
        w = lambda e: float(e.get("size").split()[0])
        num, icon = parts["num"], parts["icon"]
        self.assertEqual(num.get("align"), "left")
        self.assertLessEqual(x(icon) + 45 / 2, x(num) - w(num) / 2)
        self.assertLessEqual(x(num) + w(num) / 2, w(cell) / 2)

    def test_the_text_height_check_follows_includes_at_their_scale(self):
        # The full item icon shown at seven tenths, as award rows once did, must be caught.
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "Screen.xml"), "w") as f:
                f.write('<panel name="Screen"><include src="UIPrefab/Items/PropItem" name="p" scale="0.7"/></panel>')
            small = self.texts_under_fifteen_units(os.path.join(tmp, "Screen"))
        self.assertIn("content/Items/PropItem.xml: num 12.6", small)

    def test_face_title_badges_keep_their_shape_and_show_the_name_at_least_fifteen_units_high(self):
        import xml.etree.ElementTree as ET

        import art

        w, h = art.TITLE_BADGE_SIZE
        self.assertEqual(art._title_badge(9, 1).size, (w, h))
        holders = ["MainGame/Prefab_MainGame", "ArmyInformation/Prefab_ArmyInformation", "Heroes/PlayerBaseInfo",
                   "FaceChange/Prefab_FaceChange"]
        names = {"sprite_title", "sprite_titleRole", "titleSprite", "sprite_uTitle", "sprite_uAddTitle"}
        found, wrong = 0, []
        for screen in holders:
            for e in ET.parse(os.path.join(ROOT, "content", screen + ".xml")).iter():
                if e.get("name") not in names:
                    continue
                # The hall's holder is a sprite that shows the picture inside it once loaded.
                picture = e if e.tag == "picture" else e.find("picture")
                self.assertIsNotNone(picture, "%s: %s" % (screen, e.get("name")))
                pw, ph = (float(v) for v in picture.get("size").split())
                found += 1
                if abs(pw / ph - w / h) > 0.05 or ph * art.TITLE_BADGE_NAME_PX / h < 15:
                    wrong.append("%s: %s %gx%g" % (screen, e.get("name"), pw, ph))
        self.assertGreaterEqual(found, 7)
        self.assertEqual(wrong, [])

    def texts_under_fifteen_units(self, screen):
        import xml.etree.ElementTree as ET

        def smallest(path, scale, small):
            for e in ET.parse(path).iter():
                for attr in ("font-size", "title-font-size"):
                    if attr in e.attrib and float(e.attrib[attr]) * scale < 15:
                        small.append("%s: %s %.1f" % (os.path.relpath(path, ROOT), e.get("name", e.tag), float(e.attrib[attr]) * scale))
                if e.tag == "include":
                    src = e.get("src")
                    self.assertTrue(src.startswith("UIPrefab/"), src)
                    smallest(os.path.join(ROOT, "content", src[len("UIPrefab/"):] + ".xml"), scale * float(e.get("scale", "1").split()[0]), small)
        small = []
        smallest(os.path.join(ROOT, "content", screen + ".xml"), 1, small)  # an absolute path stands as it is
        return small


class VoiceLines(unittest.TestCase):
    """The spoken lines: one MP3 for each guide row with words and each dialogue line, in its speaker's voice,
    spoken again only when its words change."""

    CHARS = {"heroes": [{"id": 1, "sex": 0}, {"id": 7, "sex": 1}], "monsters": [{"id": 1001}, {"id": 1007, "boss": True}]}

    def tables(self, **texts):
        base = {"1_2_0": "一个人冒险太孤单啦，先去召唤新的伙伴吧！", "0_1_0": "", "10_21_0": "GM姐姐的小屋可漂亮了。"}
        base.update(texts)
        rows = []
        for key, text in base.items():
            b, s, t = (int(x) for x in key.split("_"))
            rows.append({"bigid": b, "smallid": s, "tinyId": t, "guiderText": text})
        talk = [{"modeId": 1, "talkInfo": "铃铛是大家的！"}, {"modeId": 1001, "talkInfo": "咕噜咕噜。"}, {"modeId": 1, "talkInfo": ""}]
        # A second dialogue of the same gate would take the first one's names: the first keeps them.
        again = [{"modeId": 1007, "talkInfo": "别的波次。"}]
        return {"GuiderInfo": rows, "GateTalkInfo": [{"gateId": -100, "gateTalks": talk}, {"gateId": -100, "gateTalks": again}]}

    def test_words_as_the_synthesiser_reads_them(self):
        for text, said in [
            ("GM姐姐的小屋", "吉艾姆姐姐的小屋"),
            ("可以拉近拉远（电脑上滚动鼠标滚轮）。", "可以拉近拉远，电脑上滚动鼠标滚轮。"),
            ("第3关", "第三关"),
            ("  ", ""),
        ]:
            self.assertEqual(voice_lines.spoken(text), said, text)

    def test_speakers_have_their_own_voices(self):
        voices = {voice_lines.speaker_voice(m, self.CHARS)["pitch"] for m in (1, 7, 1001, 1007)}
        self.assertEqual(len(voices), 4)
        self.assertIs(voice_lines.speaker_voice(99, self.CHARS), voice_lines.GUIDE)
        self.assertLess(voice_lines.speaker_voice(1007, self.CHARS)["lift"], voice_lines.speaker_voice(1, self.CHARS)["lift"])

    def test_each_line_with_words_gets_a_clip_and_an_unchanged_build_speaks_nothing(self):
        spoken = []
        real = voice_lines.speak

        def counting(text, voice):
            spoken.append(text)
            return real(text, voice)

        with tempfile.TemporaryDirectory() as out, mock.patch.object(voice_lines, "speak", counting):
            s = build.State(out)
            assets, names = voice_lines.step(s, out, None, self.CHARS, self.tables())
            self.assertEqual(sorted(assets), ["Audio/Begin/Battle_-100_1.mp3", "Audio/Begin/Battle_-100_2.mp3",
                                              "Audio/GuiderVoice/GUIDE_10_21_0.mp3", "Audio/GuiderVoice/GUIDE_1_2_0.mp3"])
            for rec in assets.values():
                with open(os.path.join(out, rec["file"]), "rb") as f:
                    head = f.read(4)
                # An MPEG audio frame (layer III) from the first byte: no WAV or tag in front of it.
                self.assertEqual((head[0], head[1] & 0xE6), (0xFF, 0xE2), rec["file"])
                self.assertGreater(os.path.getsize(os.path.join(out, rec["file"])), 2000)
            self.assertEqual(len(spoken), 4)
            s.save()
            s = build.State(out)
            self.assertEqual(voice_lines.step(s, out, None, self.CHARS, self.tables())[0], assets)
            self.assertEqual((len(spoken), s.skipped), (4, 4))
            # One row's words change: that row alone is spoken again.
            voice_lines.step(s, out, None, self.CHARS, self.tables(**{"1_2_0": "再召唤一次吧！"}))
            self.assertEqual(spoken[4:], ["再召唤一次吧！"])


class GuideBoxes(unittest.TestCase):
    """Every guide row's speech box stands whole on the narrowest screen, 960 by 540 about its middle: the box with a
    click target is 400 by 110, the plain one 520 by 130 (the guide's overlay template)."""

    def test_every_speech_box_is_inside_the_screen(self):
        import importlib.util
        here = os.path.join(ROOT, "content", "tables")
        sys.path.insert(0, here)
        try:
            def load(name):
                found = importlib.util.spec_from_file_location(name, os.path.join(here, name + ".py"))
                mod = importlib.util.module_from_spec(found)
                found.loader.exec_module(mod)
                return mod
            first, later = load("guide_rows"), load("guide_later_rows")
            rows = first.steps() + later.main_rows() + later.feature_rows()
        finally:
            sys.path.remove(here)
        off = []
        for r in rows:
            x, y = r["guiderX"], r["guiderY"]
            if x <= -3000 or not r["guiderText"]:
                continue
            w, h = (400, 110) if (r["clickX"], r["clickY"]) != (-3000, -3000) else (520, 130)
            if abs(x) + w / 2 > 480 or abs(y) + h / 2 > 270:
                off.append((r["bigid"], r["smallid"], r["tinyId"], x, y))
        self.assertGreater(len(rows), 50)
        self.assertEqual(off, [])


if __name__ == "__main__":
    unittest.main(verbosity=1)
