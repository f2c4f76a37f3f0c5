"""Incremental build steps: each step has a fingerprint of its inputs and remembers the files it wrote."""

import hashlib
import json
import os
import zipfile

PACK_DIR = os.path.dirname(os.path.abspath(__file__))
ZIP_TIME = (1980, 1, 1, 0, 0, 0)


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
        """Runs `fn()` unless the step's fingerprint is unchanged and its files are all present. `fn` returns a
        dict of asset key to {"file": path relative to out, ...extra}. Returns that dict."""
        old = self.steps.get(name)
        if old and old["fp"] == fp and all(os.path.exists(os.path.join(self.out, v["file"])) for v in old["assets"].values()):
            self.skipped += 1
            return old["assets"]
        assets = fn()
        self.steps[name] = {"fp": fp, "assets": assets}
        self.ran.append(name)
        return assets

    def forget_missing(self, names):
        for k in list(self.steps):
            if k not in names:
                del self.steps[k]

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w") as f:
            json.dump(self.steps, f, sort_keys=True, ensure_ascii=False)
        os.replace(tmp, self.path)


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
