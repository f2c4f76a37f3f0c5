"""Table rows to the wire encoding. The game's own `wire` program does it when it is built; this module holds the
same rules for the records of the tables, so that a content build works before the program exists."""

import json
import struct
import subprocess


def length(n):
    if n < 0 or n > 2048383:
        raise ValueError("count %d cannot be encoded" % n)
    if n <= 127:
        return bytes([n])
    if n <= 16129:
        return bytes([0x80 | (n >> 7), n & 0x7F])
    return bytes([0x80 | ((n >> 14) & 0x7F), 0x80 | ((n >> 7) & 0x7F), n & 0x7F])


def text(s):
    b = ("" if s is None else str(s)).encode("utf-8")
    return length(len(b)) + b


def decimal(v):
    """The general decimal text of a number: integers without a point, others as short as they round-trip."""
    v = float(v)
    if v == int(v) and abs(v) < 1e15:
        return str(int(v))
    r = repr(v)
    return r.replace("e-0", "E-0").replace("e+", "E+").replace("e-", "E-")


class Encoder:
    def __init__(self, schema):
        self.schema = schema

    def field(self, kind, value, where):
        if kind.startswith("list of "):
            inner = kind[8:]
            value = value or []
            out = bytearray(length(len(value)))
            for i, v in enumerate(value):
                out += self.element(inner, v, "%s[%d]" % (where, i))
            return bytes(out)
        if kind in self.schema:
            return self.record(kind, value, where)
        v = value
        try:
            if kind == "byte":
                return struct.pack("<B", int(v or 0) & 0xFF)
            if kind == "bool":
                return b"\x01" if v else b"\x00"
            if kind == "int16":
                return struct.pack("<H", int(v or 0) & 0xFFFF)
            if kind == "int32":
                return struct.pack("<I", int(v or 0) & 0xFFFFFFFF)
            if kind == "int64":
                return struct.pack("<Q", int(v or 0) & 0xFFFFFFFFFFFFFFFF)
            if kind in ("float", "double"):
                return text(decimal(v or 0))
            if kind == "string":
                return text(v)
        except (TypeError, ValueError) as e:
            raise ValueError("%s: %s" % (where, e))
        raise ValueError("%s: unknown field type %s" % (where, kind))

    def element(self, kind, v, where):
        """A list element travels in the object encoding: records with a presence byte, numbers as their fields."""
        if kind in self.schema:
            return self.record(kind, v, where)
        return self.field(kind, v, where)

    def record(self, name, row, where):
        if row is None:
            return b"\x00"
        out = bytearray(b"\x01")
        for fname, kind in self.schema[name]:
            out += self.field(kind, row.get(fname), "%s.%s" % (where, fname))
        return bytes(out)

    def config_file(self, name, version, rows):
        out = bytearray(b"\x01")
        out += text(version)
        out += length(len(rows))
        for i, r in enumerate(rows):
            out += self.record(name, r, "%s row %d" % (name, i + 1))
        return bytes(out)


def _wire_run(tool, record, value):
    r = subprocess.run([tool, "encode", record], input=json.dumps(value, ensure_ascii=False).encode("utf-8"), capture_output=True)
    if r.returncode != 0:
        return None, r.stderr.decode("utf-8", "replace").strip()
    return r.stdout, ""


def encode_table(encoder, tool, name, version, rows, warn=print):
    """Encodes one table. With the game's `wire` program (`tool`), the table goes through it, and a row whose bytes
    differ from these rules is reported; a record the program does not know yet is encoded by the rules alone.
    The program encodes the whole table in one run; only when that fails or disagrees with these rules does each
    row go through it alone, to name the rows at fault."""
    ours = encoder.config_file(name, version, rows)
    if not tool or not rows:
        return ours, "pack"
    whole, _ = _wire_run(tool, "ConfigFile<%s>" % name, {"version": version, "list": rows})
    if whole is not None and b"\x01" + whole == ours:
        return ours, "wire"
    first, err = _wire_run(tool, name, rows[0])
    if first is None:
        return ours, "pack"
    from concurrent.futures import ThreadPoolExecutor

    with ThreadPoolExecutor(8) as pool:
        done = list(pool.map(lambda r: _wire_run(tool, name, r), rows[1:]))
    out = bytearray(b"\x01") + text(version) + length(len(rows))
    for i, (data, err) in enumerate([(first, "")] + done):
        if data is None:
            raise ValueError("%s row %d: %s" % (name, i + 1, err))
        mine = encoder.record(name, rows[i], name)[1:]
        if mine != data:
            warn("pack: warning: %s row %d: the wire program and the pack rules disagree" % (name, i + 1))
        out += b"\x01" + data
    return bytes(out), "wire"


def encode_record(tool, name, value):
    """One keyed record of the archive ("<Record><key>.xml"): a presence byte and the record's fields, as the game's
    `wire` program writes them. Battle records pack flags into shared words, which these rules do not know; so
    without the program there is nothing to write, and None says so."""
    if not tool:
        return None
    data, err = _wire_run(tool, name, value)
    if data is None:
        raise ValueError("%s: %s" % (name, err))
    return b"\x01" + data
