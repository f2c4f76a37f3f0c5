#!/usr/bin/python3
"""The content build: turns content/ into the built-in resources, the bundles with their catalog, and the
configuration archive. Incremental: a step whose inputs are unchanged is skipped. The same sources give the same bytes.

    pack.py [--source DIR] [--out DIR] [--wire PROGRAM] [--jobs N] [--sheet FILE] [--assets]

--assets runs only the steps that need no wire program (models, theme, art, audio, spoken lines, scenes) and keeps what they made
for the next full run, which then only encodes the tables, checks and packages; so the build starts the long steps
before the program exists.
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


BuildError = build.PackError


def load_rows_module(source):
    look = importlib.util.spec_from_file_location("content_rows", os.path.join(source, "tables", "rows.py"))
    mod = importlib.util.module_from_spec(look)
    look.loader.exec_module(mod)
    return mod


def load_characters(source):
    with open(os.path.join(source, "art", "characters.json"), encoding="utf-8") as f:
        chars = json.load(f)
    # Guests are heroes that only others bring (the guide's helpers): their models and heads are made as the
    # heroes' are, but they are nobody's to own and no table lists them.
    chars.setdefault("guests", [])
    for h in chars["heroes"] + chars["guests"]:
        h["kind"] = "hero"
        h["garmentId"] = 20000 + 10 * h["id"] + 1
    for m in chars["monsters"]:
        m["kind"] = "monster"
    for p in chars["pets"]:
        p["kind"] = "pet"
    for b in chars.get("beasts", []):
        b["kind"] = "beast"
    return chars


def step_models(state, out, chars, counts, jobs):
    code = build.code_fingerprint(*models.CODE)
    todo, assets = [], {}
    everyone = chars["heroes"] + chars["guests"] + chars["monsters"] + chars["pets"] + chars.get("beasts", [])
    for look in everyone:
        fp = build.fingerprint(code, look, counts.get(look["id"], (1, 1)))
        name = "model:%d" % look["id"]
        if state.fresh(name, fp):
            state.skipped += 1
            assets.update(state.steps[name]["assets"])
        else:
            todo.append((name, fp, look))
    if todo:
        args = [(look, counts.get(look["id"], (1, 1)), out) for _, _, look in todo]
        if jobs > 1 and len(todo) > 1:
            with multiprocessing.get_context("fork").Pool(min(jobs, len(todo))) as pool:
                results = pool.map(models.make_character, args, chunksize=1)
        else:
            results = [models.make_character(a) for a in args]
        for (name, fp, _), (_, made) in zip(todo, results):
            state.record(name, fp, made)
            assets.update(made)
    return assets, ["model:%d" % s["id"] for s in everyone]


def step_tables(state, out, source, tables, tool, keyed=()):
    """Encodes every table into the archive's entries, and the keyed records (record name, key, value) into theirs;
    keeps the JSON beside them for reading. Tables whose rows changed are encoded side by side."""
    from concurrent.futures import ThreadPoolExecutor

    with open(os.path.join(source, "tables", "schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    enc = wire.Encoder(schema)
    if tool and not os.path.exists(tool):
        tool = None
    tool_fp = build.file_sha(tool) if tool else ""
    jobs = []
    for name in sorted(tables):
        if name not in schema:
            raise BuildError("table %s has no field list in tables/schema.json" % name)
        rows = [{k: v for k, v in r.items() if not k.startswith("_")} for r in tables[name]]
        jobs.append((name, rows, build.fingerprint(build.code_fingerprint("wire.py"), schema[name], rows, tool_fp)))

    def make(name, rows):
        version = build.fingerprint(rows)[:12]
        try:
            data, by = wire.encode_table(enc, tool, name, version, rows)
        except ValueError as e:
            raise BuildError(str(e))
        rel = build.write(out, "files/config/%s.xml" % name, data)
        build.write(out, "config-json/%s.json" % name, json.dumps({"version": version, "list": rows}, ensure_ascii=False, indent=1))
        return {"config:%s.xml" % name: {"file": rel, "bundle": None, "by": by}}

    records = []
    for rec, key, value in keyed:
        name = rec + key
        fp = build.fingerprint(build.code_fingerprint("wire.py"), rec, value, tool_fp)

        def make_record(rec=rec, name=name, value=value):
            try:
                data = wire.encode_record(tool, rec, value)
            except ValueError as e:
                raise BuildError(str(e))
            if data is None:
                print("pack: warning: no wire program: the record %s is left out of the archive" % name)
                return {}
            rel = build.write(out, "files/config/%s.xml" % name, data)
            build.write(out, "config-json/%s.json" % name, json.dumps(value, ensure_ascii=False, indent=1))
            return {"config:%s.xml" % name: {"file": rel, "bundle": None, "by": "wire"}}

        records.append(("record:" + name, fp if tool else fp + ":none", make_record))
    todo = [(n, r, fp) for n, r, fp in jobs if not state.fresh("table:" + n, fp)]
    with ThreadPoolExecutor(4) as pool:
        made = dict(zip([n for n, _, _ in todo], pool.map(lambda j: make(j[0], j[1]), todo)))
    entries = {}
    for name, rows, fp in jobs:
        entries.update(state.run("table:" + name, fp, lambda name=name: made[name]))
    for step, fp, make_record in records:
        entries.update(state.run(step, fp, make_record))
    return entries, ["table:" + n for n, _, _ in jobs] + [s for s, _, _ in records]


STEP_MODULES = ("theme", "art", "audio", "voice_lines", "scenes", "house", "house_scenes", "house_life", "tables")
ASSET_MODULES = tuple(m for m in STEP_MODULES if m != "tables")


def _run_module(job):
    """Worker: one group of steps on its own copy of the build state; returns what it made and its state."""
    name, out, source, chars, tables, keyed, steps, tool = job
    import importlib

    state = build.State(out)
    state.steps = steps
    t0 = time.time()
    if name == "tables":
        made, names = step_tables(state, out, source, tables, tool, keyed)
    else:
        made, names = importlib.import_module(name).step(state, out, source, chars, tables)
    return name, made, names, {n: state.steps[n] for n in names if n in state.steps}, state.ran, state.skipped, time.time() - t0


def run(args):
    t0 = time.time()
    source = os.path.abspath(args.source)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    state = build.State(out)
    chars = load_characters(source)
    rowsmod = load_rows_module(source)
    tables = rowsmod.tables(chars)
    keyed = rowsmod.guide_battle(chars) if hasattr(rowsmod, "guide_battle") else []
    counts, clashes = checks.skill_counts(tables)
    times = []
    # The groups of steps run side by side with the models, each in a process of its own.
    modules = ASSET_MODULES if args.assets else STEP_MODULES
    ctx = multiprocessing.get_context("fork")
    with ctx.Pool(len(modules)) as pool:
        pending = pool.map_async(_run_module, [(m, out, source, chars, tables, keyed, dict(state.steps), args.wire) for m in modules], chunksize=1)
        mark = time.time()
        assets, names = step_models(state, out, chars, counts, args.jobs)
        times.append(("models", time.time() - mark))
        results = pending.get()
    config = {}
    for name, made, step_names, steps, ran, skipped, took in results:
        (config if name == "tables" else assets).update(made)
        names += step_names
        state.steps.update(steps)
        state.ran += ran
        state.skipped += skipped
        times.append((name, took))
    if args.assets:
        # The steps' records only: the tables, the checks and the packages wait for the full run, and nothing that
        # this run did not look at is forgotten or swept.
        state.save()
        print("pack: " + ", ".join("%s %.1f s" % t for t in times))
        print("pack: assets: %d steps ran, %d reused, %.1f s" % (len(state.ran), state.skipped, time.time() - t0))
        return 0
    texts = {"tips.txt": "\n".join(rowsmod.TIPS) + "\n"}
    try:
        checks.check_all(out, tables, assets, counts, BuildError, clashes)
        result = checks.package(state, out, assets, config, texts, tables)
        state.forget_missing(set(names))
        removed = build.sweep(out, state)
    finally:
        # Steps that finished are kept even when the checks fail, so that fixing a row rebuilds only that row's step.
        state.save()
    took = time.time() - t0
    by = {}
    for rec in config.values():
        by[rec.get("by", "pack")] = by.get(rec.get("by", "pack"), 0) + 1
    print("pack: " + ", ".join("%s %.1f s" % t for t in times))
    print("pack: tables encoded by %s" % ", ".join("%s %d" % kv for kv in sorted(by.items())))
    print("pack: %d steps ran, %d reused, %d assets, %d stale files removed, archive %s, %.1f s" % (len(state.ran), state.skipped, len(assets), removed, result["archive"], took))
    if args.sheet:
        import contact

        chars["_house"] = [it for it in tables["HouseItem"] if "_look" in it]
        chars["_tables"] = tables
        contact.sheet(out, chars, args.sheet)
        print("pack: contact sheet %s" % args.sheet)
    return 0


def main():
    ap = argparse.ArgumentParser(description="Builds the game's content.")
    ap.add_argument("--source", default=os.path.join(ROOT, "content"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "dev", "content"))
    ap.add_argument("--wire", default=None, help="the wire program that encodes tables (default: none, the built-in rules)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--assets", action="store_true", help="only the steps that need no wire program; a full run follows")
    ap.add_argument("--sheet", default=None, help="also draw a contact sheet of every model and icon to this PNG")
    args = ap.parse_args()
    try:
        return run(args)
    except BuildError as e:
        print("pack: error: %s" % e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
