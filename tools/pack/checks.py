"""Reference checks over the tables and assets, and the packaging of bundles, catalog and configuration archive."""

import json
import os
import re

import build
import gltf

MODEL = "Assets/RoleModel/%s.prefab"
CLIP_EVENTS = {
    "f_Idle": ["OnOver"],
    "f_Run": [],
    "f_TinyIdle": [],
    "f_Hit": ["OnBegin", "OnHit", "OnOver"],
    "f_Buff": ["OnBegin", "OnBuff", "OnOver"],
    "f_HurtNormal": ["OnBegin", "OnOver"],
    "f_HurtAir": ["OnBegin", "OnOver"],
    "f_HurtOutFall": ["OnBegin", "OnOver"],
    "f_Shift01": ["OnBegin", "OnOver"],
    "f_StandUp": ["OnOver"],
    "f_Shift02": ["OnOver"],
    "f_Die": ["OnDie", "OnOver"],
    "Idle": [],
}
ANCHORS = ["hpBarPosition", "attackPosition", "intervenePos", "skillPos1", "skillPos2", "skillPos3", "closeLookPos", "closeLookPos2"]
AWARD_TEXT_FIELDS = {"awards", "vipBonusInfo", "vipDailyBonusInfo", "reward", "award"}


def item_picture(item):
    """The picture address of an item, by the item picture rule: fragments show their hero, others their icon or id."""
    if item["itemType"] == 4:
        return "bundle/Icos/Props/%d0" % (item["id"] // 10)
    return "bundle/Icos/Props/%d" % (item["icon"] or item["id"])


def _row_name(table, i, row):
    """How an error names a row: its place, its first field (the key of nearly every table) and its name."""
    keys = [k for k in row if not k.startswith("_")]
    if not keys:
        return "%s row %d" % (table, i + 1)
    first = keys[0]
    label = row.get("name") if first != "name" and isinstance(row.get("name"), str) else None
    return "%s row %d (%s %s%s)" % (table, i + 1, first, row[first], ", " + label if label else "")


def _awards_in(value):
    if isinstance(value, dict):
        if set(value) == {"type", "itemId", "num"}:
            yield value
        for v in value.values():
            yield from _awards_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from _awards_in(v)


def _award_text(text):
    for part in (text or "").split(";"):
        if not part.strip():
            continue
        f = (part.split(",") + ["", "", ""])[:3]
        try:
            yield {"type": int(f[0] or 0), "itemId": int(f[1] or 0), "num": int(f[2] or 0)}
        except ValueError:
            yield {"type": -1, "itemId": 0, "num": 0, "bad": part}


def skill_counts(tables):
    """(releases, strikes) of the cast that each model's skill clip must carry, from the rows that use the model,
    and the rows whose skill needs other counts than the model's first row: a model has one skill clip, so such a
    row's cast would wait for an event that never comes."""
    skills = {s["id"]: s for s in tables["SkillConst"]}

    def counts(sid):
        s = skills.get(sid)
        if not s:
            return (1, 1)
        n = max(1, s["attackNumber"])
        return (n if s["artPlayType"] in ("5", "9") else 1, n)

    out, first, clashes = {}, {}, []
    users = [("PetConfig", "modelId", "skillId"), ("RoleConfig", "id", "skill1"), ("NpcRole", "modelId", "skillId"), ("SuperPvpNpcRole", "modelId", "skillId")]
    for table, model, skill in users:
        for i, r in enumerate(tables.get(table, [])):
            mid, need, where = r[model], counts(r[skill]), _row_name(table, i, r)
            if mid not in out:
                out[mid], first[mid] = need, where
            elif out[mid] != need:
                clashes.append("%s casts skill %d with %d releases and %d strikes on model M%d, but %s needs %d and %d" % (where, r[skill], need[0], need[1], mid, first[mid], out[mid][0], out[mid][1]))
    return out, clashes


def check_all(out, tables, assets, counts, error, clashes=()):
    """Every reference of every row and asset; raises `error` naming each broken row."""
    problems = list(clashes)

    def need(key, where, what):
        if key not in assets:
            problems.append("%s names a missing %s: %s" % (where, what, key))

    _check_awards(tables, problems)
    _check_item_ranges(tables, problems)
    _check_heroes(tables, need, problems)
    _check_assets(tables, assets, need, problems)
    problems += check_clips(out, assets, counts)
    problems += check_stand_ins(out, assets)
    if problems:
        raise error("%d broken references:\n  " % len(problems) + "\n  ".join(problems[:40]))


def _check_awards(tables, problems):
    items = {r["id"]: r for r in tables["ItemBase"]}
    roles = {r["id"] for r in tables["RoleConfig"]}
    pets = {r["id"] for r in tables["PetConfig"]}

    def need_award(a, where):
        if a.get("bad"):
            problems.append("%s has an unreadable award: %s" % (where, a["bad"]))
        elif a["type"] in (0, 9) and a["itemId"] not in items:
            problems.append("%s names a missing item: %d" % (where, a["itemId"]))
        elif a["type"] == 8 and (a["itemId"] not in items or (a["itemId"] - 3000) // 10 not in roles):
            problems.append("%s names a missing hero card: %d" % (where, a["itemId"]))
        elif a["type"] == 11 and a["itemId"] not in pets:
            problems.append("%s names a missing pet: %d" % (where, a["itemId"]))

    for table, rows in tables.items():
        for i, row in enumerate(rows):
            where = _row_name(table, i, row)
            for a in _awards_in(row):
                need_award(a, where)
            for f in AWARD_TEXT_FIELDS & set(row):
                if isinstance(row[f], str):
                    for a in _award_text(row[f]):
                        need_award(a, where)


TRIAL_CARDS = range(30000, 31000)
ITEM_TYPE_TRIAL_CARD = 8


def _check_item_ranges(tables, problems):
    """The bag routes an item by its id before its type: the trial hero card range holds trial cards of heroes."""
    roles = {r["id"] for r in tables["RoleConfig"]}
    for i, r in enumerate(tables["ItemBase"]):
        if r["id"] not in TRIAL_CARDS:
            continue
        where = _row_name("ItemBase", i, r)
        if r["itemType"] != ITEM_TYPE_TRIAL_CARD:
            problems.append("%s lies in the trial hero card range (30000 to 30999) but is of item type %d" % (where, r["itemType"]))
        elif (r["id"] - 30000) // 10 not in roles:
            problems.append("%s is the trial card of a missing hero: %d" % (where, (r["id"] - 30000) // 10))


def _check_heroes(tables, need, problems):
    """Heroes, their garments, the combatants of gates, pets and league monsters: skills and models."""
    items = {r["id"] for r in tables["ItemBase"]}
    skills = {r["id"] for r in tables["SkillConst"]}
    roles = {r["id"] for r in tables["RoleConfig"]}
    for i, r in enumerate(tables["RoleConfig"]):
        where = _row_name("RoleConfig", i, r)
        for k in ("skill1", "skill2", "skill3", "skill4"):
            if r[k] not in skills:
                problems.append("%s names a missing skill: %d" % (where, r[k]))
        need(MODEL % ("M%d" % r["id"]), where, "model")
        need(MODEL % ("M%dR" % r["id"]), where, "model")
        need("bundle/Icos/BigHeadIco/%d" % r["id"], where, "picture")
        need("bundle/Icos/HeadIco/%d" % r["id"], where, "picture")
    for i, r in enumerate(tables["RoleGarmentConf"]):
        where = _row_name("RoleGarmentConf", i, r)
        need(MODEL % (("M%dS%d" % (r["roleId"], r["suit"])) if r["suit"] else ("M%d" % r["roleId"])), where, "model")
        if r["garmentId"] not in items:
            problems.append("%s names a missing item: %d" % (where, r["garmentId"]))
    for table, key in (("NpcRole", "skillId"), ("PetConfig", "skillId"), ("SuperPvpNpcRole", "skillId")):
        for i, r in enumerate(tables[table]):
            where = _row_name(table, i, r)
            if r[key] not in skills:
                problems.append("%s names a missing skill: %d" % (where, r[key]))
            need(MODEL % ("M%d" % r["modelId"]), where, "model")
    for i, r in enumerate(tables.get("RelationConf", [])):
        for k in ("role1", "role2", "role3", "role4"):
            if r[k] and r[k] not in roles:
                problems.append("%s names a missing hero: %d" % (_row_name("RelationConf", i, r), r[k]))
    for i, r in enumerate(tables.get("LeagueMonsterConfig", [])):
        where = _row_name("LeagueMonsterConfig", i, r)
        need(MODEL % ("M%d" % r["modelId"]), where, "model")
        for k in ["skill%d" % n for n in range(1, 10)]:
            if r[k] and r[k] not in skills:
                problems.append("%s names a missing skill: %d" % (where, r[k]))


def _check_assets(tables, assets, need, problems):
    """Pictures, effects, sounds, scenes and models that rows name, and every asset's dependencies."""
    for i, r in enumerate(tables["ItemBase"]):
        need(item_picture(r), _row_name("ItemBase", i, r), "picture")
    for i, r in enumerate(tables["SkillConst"]):
        where = _row_name("SkillConst", i, r)
        need("Effects/skill/%d/normal/%s.prefab" % (r["id"], r["artEffectA"]), where, "effect")
        need("Audio/Skill/J_%d" % r["id"], where, "sound")
        if r["soundEffect"] != "0":
            need("Audio/battleCommon/" + r["soundEffect"], where, "sound")
        need("bundle/Icos/SkillIco/%d" % r["id"], where, "picture")
    for i, r in enumerate(tables["AttackConst"]):
        if r["soundEffect"] != "0":
            need("Audio/battleCommon/" + r["soundEffect"], _row_name("AttackConst", i, r), "sound")
        base = "Effects/role/%d/%s/" % (r["id"], "shift" if r["shift"] else "normal")
        need(base + r["artEffectA"] + ".prefab", _row_name("AttackConst", i, r), "effect")
        # The attack plays the text before the first comma as its flight; none is a strike without one.
        if r.get("artEffectB", "").split(",")[0]:
            need(base + r["artEffectB"].split(",")[0] + ".prefab", _row_name("AttackConst", i, r), "effect")
    for i, r in enumerate(tables["GateDefine"]):
        where = _row_name("GateDefine", i, r)
        need("Fight_%s" % r["fightScence"], where, "scene")
        need("Audio/SceneBGM/%s" % r["scenceSound"], where, "sound")
        if r["innerId"] == 10:
            need("bundle/Icos/Boss/%d" % _boss_of(tables, r["gateId"]), where, "picture")
    for i, r in enumerate(tables.get("NpcRoleConfig", [])):
        need(MODEL % ("M%d" % r["modelId"]), _row_name("NpcRoleConfig", i, r), "model")
    for i, r in enumerate(tables.get("GateTalkInfo", [])):
        for m in r["gateModels"]:
            need(MODEL % ("M%d" % m["modelId"]), _row_name("GateTalkInfo", i, r), "model")
            need("bundle/Icos/BattleDialogue/%d" % m["modelId"], _row_name("GateTalkInfo", i, r), "picture")
    for i, r in enumerate(tables["HouseItem"]):
        # Dolls are the heroes' models; wallpapers and floors are pictures laid on the house, not models.
        if r["id"] < 900:
            need(MODEL % ("M%d" % r["id"]), _row_name("HouseItem", i, r), "model")
        elif r.get("category") in (6, 9):
            need("Res/bundle/DollHouse/Texture/Common/%s" % r["texture"], _row_name("HouseItem", i, r), "picture")
        else:
            need("Doll/Model/%s.prefab" % r["modelId"], _row_name("HouseItem", i, r), "model")
            if r.get("texture"):
                need("Res/bundle/DollHouse/Texture/Model/%s" % r["texture"], _row_name("HouseItem", i, r), "picture")
    for i, r in enumerate(tables["OpenLevelDefine"]):
        need("bundle/Icos/Module/%s" % r["ico"], _row_name("OpenLevelDefine", i, r), "picture")
    for i, r in enumerate(tables["ChallengeDefine"]):
        need("Fight_%s" % r["fightScence"], _row_name("ChallengeDefine", i, r), "scene")
    for key, rec in sorted(assets.items()):
        for dep in rec.get("deps", []):
            if dep not in assets:
                problems.append("asset %s depends on a missing %s" % (key, dep))


def _boss_of(tables, gate):
    for n in tables["NpcRole"]:
        if n["gateId"] == gate and n["npcType"] == 1:
            return n["modelId"]
    return -1


def check_clips(out, assets, counts):
    problems = []
    for key, rec in sorted(assets.items()):
        if not key.startswith("Assets/RoleModel/"):
            continue
        events, nodes = gltf.read_events(os.path.join(out, rec["file"]))
        name = key.rsplit("/", 1)[1].split(".")[0]
        for clip, want in CLIP_EVENTS.items():
            if clip not in events:
                problems.append("model %s lacks the clip %s" % (name, clip))
            elif events[clip] != want:
                problems.append("model %s clip %s raises %s, not %s" % (name, clip, events[clip], want))
        mid = int(re.match(r"M(\d+)", name).group(1))
        d, n = counts.get(mid, (1, 1))
        skill = events.get("f_Skill", [])
        if skill[:1] != ["OnBegin"] or skill[-1:] != ["OnOver"] or skill.count("OnSkillDispatch") != d or skill.count("OnHit") != n:
            problems.append("model %s clip f_Skill raises %s, but its skill needs %d releases and %d strikes" % (name, skill, d, n))
        for a in ANCHORS:
            if a not in nodes:
                problems.append("model %s lacks the anchor %s" % (name, a))
    return problems


# A battle draws a hero up to some 125 pixels a unit of its model (the nearest of the line); the renderer draws a
# stand-in in place of its model only where the stand-in's error shows under a pixel there (kFineLodPixels).
BATTLE_PIXELS_PER_UNIT = 125
FINE_PIXELS = 1.0


def check_stand_ins(out, assets):
    """Each character's model carries a stand-in for its body, and any stand-in has fewer triangles than the mesh
    it stands in for and an error that the renderer lets it draw at a battle's size."""
    problems = []
    for key, rec in sorted(assets.items()):
        if not key.startswith("Assets/RoleModel/"):
            continue
        doc = gltf.read_doc(os.path.join(out, rec["file"]))
        name = key.rsplit("/", 1)[1].split(".")[0]

        def triangles(mesh):
            return sum(doc["accessors"][p["indices"]]["count"] // 3 for p in mesh["primitives"])

        for k in sorted({n["mesh"] for n in doc["nodes"] if "mesh" in n}):
            full = doc["meshes"][k]
            lods = [m for m in doc["meshes"] if m.get("extras", {}).get("lodOf") == k]
            if not lods and full["name"] == "body":
                problems.append("model %s mesh %s has no stand-in" % (name, full["name"]))
            for m in lods:
                shows = m["extras"].get("error", 0) * BATTLE_PIXELS_PER_UNIT
                if triangles(m) >= triangles(full):
                    problems.append("model %s stand-in %s has %d triangles, its mesh %d" % (name, m["name"], triangles(m), triangles(full)))
                if len(m["primitives"]) != len(full["primitives"]):
                    problems.append("model %s stand-in %s has %d parts, its mesh %d" % (name, m["name"], len(m["primitives"]), len(full["primitives"])))
                if not 0 < shows < FINE_PIXELS:
                    problems.append("model %s stand-in %s shows an error of %.2f pixels in a battle" % (name, m["name"], shows))
    return problems


def package(state, out, assets, config, texts, tables):
    """Bundles (zips of files) with a catalog, the built-in folder, and the configuration archive."""
    _catalog(out, assets)
    return _archive(out, assets, config, texts)


SHIPPED_BUNDLES = ("audio_music", "movie")
# Part of every bundle's name: raised when the layout inside bundles changes, so that a kept bundle of the old
# layout is not taken for a new one.
BUNDLE_FORM = 2


def _bundle_entries(bundle, keys, assets, shas):
    """The entries of one bundle in key order, one per entry name: keys that name the same file (a texture under
    two addresses) share its entry; keys whose different files would take one name fail the build, since a reader
    could hand one asset's bytes for the other."""
    owners, order = {}, []
    for k in keys:
        entry = _entry(k, assets[k]["file"])
        if entry not in owners:
            owners[entry] = k
            order.append((entry, k))
        elif shas[owners[entry]][0] != shas[k][0]:
            raise build.PackError("assets %s and %s of bundle %s both take the entry %s" % (owners[entry], k, bundle, entry))
    return order


def _catalog(out, assets):
    shas = {}
    for key, rec in assets.items():
        path = os.path.join(out, rec["file"])
        shas[key] = (build.file_sha(path), os.path.getsize(path))
    groups = {}
    for key, rec in sorted(assets.items()):
        b = rec.get("bundle")
        if b and b not in ("builtin", "web"):
            groups.setdefault(b, []).append(key)
    catalog = {"assets": {}, "bundles": {}}
    keep = set()
    for b, keys in sorted(groups.items()):
        owners = _bundle_entries(b, keys, assets, shas)
        fp = build.fingerprint([(k, shas[k][0]) for k in keys], BUNDLE_FORM)
        fname = "ServerData/%s_%s.bundle" % (b, fp[:10])
        keep.add(fname)
        if not os.path.exists(os.path.join(out, fname)):
            entries = []
            for entry, k in owners:
                with open(os.path.join(out, assets[k]["file"]), "rb") as f:
                    entries.append((entry, f.read()))
            build.write(out, fname, build.zip_bytes(entries))
        data_sha = build.file_sha(os.path.join(out, fname))
        catalog["bundles"][b] = {"file": os.path.basename(fname), "size": os.path.getsize(os.path.join(out, fname)), "hash": data_sha}
        for k in keys:
            catalog["assets"][k] = {"location": "%s#%s" % (os.path.basename(fname), _entry(k, assets[k]["file"])), "size": shas[k][1], "hash": shas[k][0], "deps": assets[k].get("deps", [])}
    # Pictures that the game server names by their web address (a festival's or a promotion's) lie as plain files
    # beside the bundles, outside the catalog.
    for key, rec in sorted(assets.items()):
        if rec.get("bundle") == "web":
            build.write(out, "ServerData/" + rec["path"], open(os.path.join(out, rec["file"]), "rb").read())
    for key, rec in sorted(assets.items()):
        if rec.get("bundle") == "builtin":
            rel = build.write(out, "builtin/" + rec["path"], open(os.path.join(out, rec["file"]), "rb").read())
            catalog["assets"][key] = {"location": rel, "size": shas[key][1], "hash": shas[key][0], "deps": rec.get("deps", [])}
    # Groups that the game loads by label: the common effects are preloaded together, and so are the character
    # templates (the base one, and those of their own that models above 1000 may carry).
    catalog["labels"] = {"FxAllLoad": sorted(k for k in catalog["assets"] if k.startswith("Effects/common/")),
                         "CharactorBase": sorted(k for k in catalog["assets"] if k.startswith("CharaBox/")),
                         "CollCards": sorted(k for k in catalog["assets"] if k.startswith("CollCards/"))}
    for f in os.listdir(os.path.join(out, "ServerData")):
        if f.endswith(".bundle") and "ServerData/" + f not in keep:
            os.remove(os.path.join(out, "ServerData", f))
    cat = json.dumps(catalog, ensure_ascii=False, sort_keys=True, indent=1)
    build.write(out, "ServerData/catalog.json", cat)
    build.write(out, "ServerData/catalog.hash", build.sha(cat.encode())[:32])
    # A few bundles also ship inside the application (what plays before the hot update: the music and the opening
    # movie); the rest stay remote, so that a first start downloads them.
    shipped = []
    for group in SHIPPED_BUNDLES:
        if group in catalog["bundles"]:
            name = catalog["bundles"][group]["file"]
            build.write(out, "builtin/Caching/" + name, open(os.path.join(out, "ServerData", name), "rb").read())
            shipped.append(name)
    build.write(out, "builtin/Caching/Caching.json", json.dumps(shipped) + "\n")
    # The built-in catalog names what ships, so that the screens before the login (its music, the movie) find
    # their assets before any remote catalog is known.
    builtin = {"bundles": {}, "assets": {}}
    for group in SHIPPED_BUNDLES:
        if group in catalog["bundles"]:
            entry = dict(catalog["bundles"][group])
            name = entry["file"]
            entry["file"] = "Caching/" + name
            builtin["bundles"][group] = entry
            for key, rec in catalog["assets"].items():
                if rec["location"].startswith(name + "#"):
                    builtin["assets"][key] = dict(rec, location="Caching/" + rec["location"])
    build.write(out, "builtin/catalog.json", json.dumps(builtin, ensure_ascii=False, sort_keys=True, indent=1))


def _archive(out, assets, config, texts):
    """The configuration archive: the tables, the tips, the sound list and the effect list; named by its hash."""
    import hashlib

    # The sound list names sounds as the game asks for them, below "Audio/".
    sounds = sorted(k[len("Audio/") :] for k, rec in assets.items() if rec["file"].endswith((".wav", ".ogg", ".mp3")) and k.startswith("Audio/"))
    abl = sorted(k[: -len(".prefab")] for k in assets if k.startswith("Effects/"))
    xml = ['<?xml version="1.0" encoding="utf-8"?>', '<ArrayOfString xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">']
    xml += ["  <string>%s</string>" % a for a in abl]
    xml.append("</ArrayOfString>")
    entries = []
    for key in sorted(config):
        with open(os.path.join(out, config[key]["file"]), "rb") as f:
            entries.append((key.split(":", 1)[1], f.read()))
    entries.append(("tips.txt", texts["tips.txt"].encode()))
    entries.append(("audioIndex.txt", ("\n".join(sounds) + "\n").encode()))
    entries.append(("AssetBundles.xml", ("\n".join(xml) + "\n").encode()))
    for name, data in entries:
        if len(data) > 2048383:
            raise build.PackError("archive entry %s is %d bytes, more than an entry may hold" % (name, len(data)))
    data = build.zip_bytes(entries)
    digest = hashlib.sha256(data).hexdigest()[:12]
    name = "config-%s.zip" % digest
    build.write(out, "ServerData/config/" + name, data)
    for f in os.listdir(os.path.join(out, "ServerData/config")):
        if f.startswith("config-") and f != name:
            os.remove(os.path.join(out, "ServerData/config", f))
    build.write(out, "ServerData/config/latest.json", json.dumps({"file": name, "size": len(data), "hash": hashlib.sha256(data).hexdigest()}, indent=1))
    return {"archive": name}


def _entry(key, file):
    """The file name inside a bundle: the address with the file's own extension."""
    ext = os.path.splitext(file)[1]
    if key.endswith(".prefab"):
        key = key[: -len(".prefab")]
    return key if key.endswith(ext) else key + ext
