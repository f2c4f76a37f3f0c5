#!/usr/bin/python3
"""The content build: turns content/ into the built-in resources, the bundles with their catalog, and the
configuration archive. Incremental: a step whose inputs are unchanged is skipped. The same sources give the same bytes.

    pack.py [--source DIR] [--out DIR] [--wire PROGRAM] [--jobs N] [--sheet FILE]
"""

import argparse
import importlib.util
import json
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build  # noqa: E402
import checks  # noqa: E402
import models  # noqa: E402
import wire  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class BuildError(Exception):
    pass


def load_rows_module(source):
    spec = importlib.util.spec_from_file_location("content_rows", os.path.join(source, "tables", "rows.py"))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def load_characters(source):
    with open(os.path.join(source, "art", "characters.json"), encoding="utf-8") as f:
        chars = json.load(f)
    for h in chars["heroes"]:
        h["kind"] = "hero"
        h["garmentId"] = 20000 + 10 * h["id"] + 1
    for m in chars["monsters"]:
        m["kind"] = "monster"
    for p in chars["pets"]:
        p["kind"] = "pet"
    return chars


def skill_counts(tables):
    """(releases, strikes) of the cast that each model's skill clip must carry, from the rows that use the model."""
    skills = {s["id"]: s for s in tables["SkillConst"]}

    def counts(sid):
        s = skills.get(sid)
        if not s:
            return (1, 1)
        n = max(1, s["attackNumber"])
        return (n if s["artPlayType"] in ("5", "9") else 1, n)

    out = {}
    for r in tables["RoleConfig"]:
        out[r["id"]] = counts(r["skill1"])
    for n in tables["NpcRole"]:
        out.setdefault(n["modelId"], counts(n["skillId"]))
    for p in tables["PetConfig"]:
        out[p["modelId"]] = counts(p["skillId"])
    return out


def step_models(state, out, chars, counts, jobs):
    code = build.code_fingerprint(*models.CODE)
    todo, assets = [], {}
    everyone = chars["heroes"] + chars["monsters"] + chars["pets"]
    for spec in everyone:
        fp = build.fingerprint(code, spec, counts.get(spec["id"], (1, 1)))
        name = "model:%d" % spec["id"]
        old = state.steps.get(name)
        if old and old["fp"] == fp and all(os.path.exists(os.path.join(out, v["file"])) for v in old["assets"].values()):
            state.skipped += 1
            assets.update(old["assets"])
        else:
            todo.append((name, fp, spec))
    if todo:
        args = [(spec, counts.get(spec["id"], (1, 1)), out) for _, _, spec in todo]
        if jobs > 1 and len(todo) > 1:
            with multiprocessing.get_context("fork").Pool(min(jobs, len(todo))) as pool:
                results = pool.map(models.make_character, args, chunksize=1)
        else:
            results = [models.make_character(a) for a in args]
        for (name, fp, _), (_, made) in zip(todo, results):
            state.steps[name] = {"fp": fp, "assets": made}
            state.ran.append(name)
            assets.update(made)
    return assets, ["model:%d" % s["id"] for s in everyone]


def step_tables(state, out, source, tables, tool):
    """Encodes every table into the archive's entries; keeps the JSON rows beside them for reading."""
    with open(os.path.join(source, "tables", "schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    enc = wire.Encoder(schema)
    entries = {}
    if tool and not os.path.exists(tool):
        tool = None
    tool_fp = build.file_sha(tool) if tool else ""
    for name in sorted(tables):
        rows = [{k: v for k, v in r.items() if not k.startswith("_")} for r in tables[name]]
        if name not in schema:
            raise BuildError("table %s has no field list in tables/schema.json" % name)
        fp = build.fingerprint(build.code_fingerprint("wire.py"), schema[name], rows, tool_fp)

        def make(name=name, rows=rows):
            version = build.fingerprint(rows)[:12]
            try:
                data, by = wire.encode_table(enc, tool, name, version, rows)
            except ValueError as e:
                raise BuildError(str(e))
            rel = build.write(out, "files/config/%s.xml" % name, data)
            build.write(out, "config-json/%s.json" % name, json.dumps({"version": version, "list": rows}, ensure_ascii=False, indent=1))
            return {"config:%s.xml" % name: {"file": rel, "bundle": None, "by": by}}

        entries.update(state.run("table:" + name, fp, make))
    return entries, ["table:" + n for n in tables]


def load_steps(source):
    import art
    import audio
    import scenes
    import theme

    return [theme, art, audio, scenes]


def run(args):
    t0 = time.time()
    source = os.path.abspath(args.source)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    state = build.State(out)
    chars = load_characters(source)
    rowsmod = load_rows_module(source)
    tables = rowsmod.tables(chars)
    counts = skill_counts(tables)
    assets, names = step_models(state, out, chars, counts, args.jobs)
    for mod in load_steps(source):
        made, step_names = mod.step(state, out, source, chars, tables)
        assets.update(made)
        names += step_names
    config, tnames = step_tables(state, out, source, tables, args.wire)
    names += tnames
    texts = {"tips.txt": "\n".join(rowsmod.TIPS) + "\n"}
    checks.check_all(out, tables, assets, counts, BuildError)
    result = checks.package(state, out, assets, config, texts, tables)
    state.forget_missing(set(names) | {"package"})
    state.save()
    took = time.time() - t0
    by = {}
    for rec in config.values():
        by[rec.get("by", "pack")] = by.get(rec.get("by", "pack"), 0) + 1
    print("pack: tables encoded by %s" % ", ".join("%s %d" % kv for kv in sorted(by.items())))
    print("pack: %d steps ran, %d reused, %d assets, archive %s, %.1f s" % (len(state.ran), state.skipped, len(assets), result["archive"], took))
    if args.sheet:
        import contact

        contact.sheet(out, chars, args.sheet)
        print("pack: contact sheet %s" % args.sheet)
    return 0


def main():
    ap = argparse.ArgumentParser(description="Builds the game's content.")
    ap.add_argument("--source", default=os.path.join(ROOT, "content"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "dev", "content"))
    ap.add_argument("--wire", default=None, help="the wire program that encodes tables (default: none, the built-in rules)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--sheet", default=None, help="also draw a contact sheet of every model and icon to this PNG")
    args = ap.parse_args()
    try:
        return run(args)
    except BuildError as e:
        print("pack: error: %s" % e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
