"""Incremental build steps: each step has a fingerprint of its inputs and remembers the files it wrote."""

import hashlib
import json
import os
import zipfile

PACK_DIR = os.path.dirname(os.path.abspath(__file__))
ZIP_TIME = (1980, 1, 1, 0, 0, 0)


class PackError(Exception):
    """A content fault that stops the build; its text names the row or file."""


def sha(data):
    return hashlib.sha256(data).hexdigest()


def file_sha(path):
    with open(path, "rb") as f:
        return sha(f.read())


def code_fingerprint(*modules):
    """Fingerprint of generator sources, so that a changed generator rebuilds what it makes."""
    h = hashlib.sha256()
    for m in modules:
        with open(os.path.join(PACK_DIR, m), "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def fingerprint(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(json.dumps(p, sort_keys=True, ensure_ascii=False).encode() if not isinstance(p, bytes) else p)
        h.update(b"\0")
    return h.hexdigest()


class State:
    """The record of what each step produced last time, kept beside the output."""

    def __init__(self, out):
        self.out = out
        self.path = os.path.join(out, ".pack-state.json")
        try:
            with open(self.path) as f:
                self.steps = json.load(f)
        except (OSError, ValueError):
            self.steps = {}
        self.ran, self.skipped = [], 0

    def run(self, name, fp, fn):
        """Runs `fn()` unless the step's fingerprint is unchanged and its files are as it left them. `fn` returns a
        dict of asset key to {"file": path relative to out, ...extra}. Returns that dict."""
        if self.fresh(name, fp):
            self.skipped += 1
            return self.steps[name]["assets"]
        assets = fn()
        self.record(name, fp, assets)
        return assets

    def record(self, name, fp, assets):
        """Notes a finished step with the size and time of each file it wrote, so that a file changed behind its
        back (by a later step of a run that then failed, or by hand) makes the step run again."""
        stamps = {}
        for rec in assets.values():
            st = os.stat(os.path.join(self.out, rec["file"]))
            stamps[rec["file"]] = [st.st_size, st.st_mtime_ns]
        self.steps[name] = {"fp": fp, "assets": assets, "stamps": stamps}
        self.ran.append(name)

    def fresh(self, name, fp):
        old = self.steps.get(name)
        if not old or old["fp"] != fp:
            return False
        for f, stamp in old.get("stamps", {}).items():
            try:
                st = os.stat(os.path.join(self.out, f))
            except OSError:
                return False
            if [st.st_size, st.st_mtime_ns] != stamp:
                return False
        return "stamps" in old

    def forget_missing(self, names):
        for k in list(self.steps):
            if k not in names:
                del self.steps[k]

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w") as f:
            json.dump(self.steps, f, sort_keys=True, ensure_ascii=False)
        os.replace(tmp, self.path)


def sweep(out, state):
    """Removes files that no step owns any more from the working and built-in folders, so that a renamed or
    dropped source leaves nothing behind that the game could still load."""
    keep = set()
    for step in state.steps.values():
        for rec in step["assets"].values():
            keep.add(os.path.normpath(rec["file"]))
            if rec.get("path") and rec.get("bundle") == "builtin":
                keep.add(os.path.normpath("builtin/" + rec["path"]))
            if rec["file"].startswith("files/config/"):
                keep.add(os.path.normpath("config-json/" + os.path.basename(rec["file"])[: -len(".xml")] + ".json"))
    keep.add(os.path.normpath("builtin/Caching/Caching.json"))
    keep.add(os.path.normpath("builtin/catalog.json"))
    try:
        with open(os.path.join(out, "builtin/Caching/Caching.json")) as f:
            keep.update(os.path.normpath("builtin/Caching/" + name) for name in json.load(f))
    except (OSError, ValueError):
        pass
    removed = 0
    for top in ("files", "builtin", "preview", "config-json"):
        for dirpath, _, files in os.walk(os.path.join(out, top)):
            for f in files:
                rel = os.path.normpath(os.path.relpath(os.path.join(dirpath, f), out))
                if rel not in keep:
                    os.remove(os.path.join(out, rel))
                    removed += 1
        for dirpath, dirs, files in sorted(os.walk(os.path.join(out, top)), reverse=True):
            if not dirs and not files and dirpath != os.path.join(out, top):
                os.rmdir(dirpath)
    return removed


def write(out, rel, data):
    """Writes a file only when its bytes change, so that timestamps tell the truth to the build system."""
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return rel
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return rel


def save_png(out, rel, img):
    import io

    buf = io.BytesIO()
    img.save(buf, "PNG", optimize=False, compress_level=6)
    return write(out, rel, buf.getvalue())


def zip_bytes(entries):
    """A deterministic zip: entries in the given order, fixed times, fixed compression."""
    import io

    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data, compresslevel=6)
    return buf.getvalue()
