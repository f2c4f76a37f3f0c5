"""The guide's spoken lines: each row of the step table that has words, and each line of a battle's dialogue, is read
aloud by the Mandarin synthesiser in its speaker's voice and encoded as MP3 under the name the game plays: the
guide's rows as "Audio/GuiderVoice/GUIDE_<big>_<small>_<tiny>.mp3", a gate's dialogue as
"Audio/Begin/Battle_<gate>_<line from 1>.mp3". Every line is a step of its own, keyed by its words, its voice and the
tools' versions, so an unchanged build speaks nothing and a changed line speaks only itself."""

import os
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

import build

# The synthesiser's Mandarin voice that reads Chinese characters as Mandarin syllables (the plain one reads their
# tone digits aloud). A voice is its variant, pitch and speed there, then a lift in pitch (cents) and a treble
# boost, with the low rumble cut, the level made even and soft ends; MP3 at a fixed bit rate, mono, at the game's
# sound rate.
VOICE = "cmn-latn-pinyin"
RATE = 22050
ENCODE = ["-r", str(RATE), "-c", "1", "-C", "48"]
# The guide: a light, friendly young voice, a little higher and quicker than the synthesiser's default.
GUIDE = {"variant": "f4", "pitch": 64, "speed": 165, "lift": 120, "treble": 3}
# The heroes in battle: girls by the variants below in turn, by their id; boys lower; monsters gruff, bosses deeper.
GIRLS = ("f2", "f5", "f3", "f1")
BOY = {"variant": "m3", "pitch": 45, "speed": 160, "lift": 0, "treble": 2}
MONSTER = {"variant": "m1", "pitch": 30, "speed": 150, "lift": -250, "treble": 0}
BOSS = {"variant": "m1", "pitch": 20, "speed": 135, "lift": -450, "treble": 0}


def speaker_voice(model, chars):
    """The voice of a dialogue's speaker, by its model id (a hero's id, or a monster's from 1000 on)."""
    for h in chars.get("heroes", []) + chars.get("guests", []):
        if h["id"] == model:
            if h.get("sex", 0) == 1:
                return BOY
            return {"variant": GIRLS[h["id"] % len(GIRLS)], "pitch": 58 + h["id"] % 4 * 4, "speed": 160, "lift": 60, "treble": 2}
    for m in chars.get("monsters", []):
        if m["id"] == model:
            return BOSS if m.get("boss") else MONSTER
    return GUIDE


# Latin letters as Chinese speakers name them, for the few names a line may hold ("GM").
LETTERS = {
    "A": "诶", "B": "比", "C": "西", "D": "迪", "E": "伊", "F": "艾弗", "G": "吉", "H": "艾尺", "I": "艾", "J": "杰",
    "K": "开", "L": "艾勒", "M": "艾姆", "N": "恩", "O": "欧", "P": "批", "Q": "扣", "R": "艾儿", "S": "艾丝", "T": "提",
    "U": "优", "V": "维", "W": "达不溜", "X": "艾克斯", "Y": "歪", "Z": "贼德",
}
DIGITS = "零一二三四五六七八九"


def clip_name(row):
    return "GuiderVoice/GUIDE_%d_%d_%d.mp3" % (row["bigid"], row["smallid"], row["tinyId"])


def dialogue_name(gate, line):
    return "Begin/Battle_%d_%d.mp3" % (gate, line + 1)


def spoken(text):
    """The words as the synthesiser should read them: letters and digits named, brackets read as a pause."""
    out = []
    for c in text.strip():
        up = c.upper()
        if up in LETTERS:
            out.append(LETTERS[up])
        elif c.isdigit() and c.isascii():
            out.append(DIGITS[int(c)])
        elif c in "（）()【】「」『』":
            out.append("，")
        else:
            out.append(c)
    said = re.sub("，+", "，", "".join(out))
    return re.sub("，([。！？])", r"\1", said).strip("，")


def lines(tables, chars):
    """(clip name, words, voice) of every guide row and dialogue line that says something; a row without words has
    no clip. A gate's dialogue is named by the gate alone, so a second dialogue of the same gate (another wave)
    would speak over the first's names: the first keeps them."""
    seen = {}
    for row in tables["GuiderInfo"]:
        text = spoken(row["guiderText"])
        if text:
            seen[clip_name(row)] = (text, GUIDE)
    for talk in tables.get("GateTalkInfo", []):
        for i, line in enumerate(talk["gateTalks"]):
            text = spoken(line["talkInfo"])
            if text:
                seen.setdefault(dialogue_name(talk["gateId"], i), (text, speaker_voice(line["modeId"], chars or {})))
    return sorted((name, text, voice) for name, (text, voice) in seen.items())


def _tool_versions():
    missing = [t for t in ("espeak-ng", "sox") if not shutil.which(t)]
    if missing:
        raise build.PackError("the guide's voice needs %s (packages.txt; tools/install-deps installs them)" % " and ".join(missing))
    versions = []
    for cmd in (["espeak-ng", "--version"], ["sox", "--version"]):
        versions.append(subprocess.run(cmd, capture_output=True, text=True, check=True).stdout.strip())
    return versions


def speak(text, voice=GUIDE):
    """The MP3 bytes of one line in one voice."""
    say = ["espeak-ng", "-v", "%s+%s" % (VOICE, voice["variant"]), "-p", str(voice["pitch"]), "-s", str(voice["speed"])]
    shape = ["highpass", "100", "pitch", str(voice["lift"]), "treble", str(voice["treble"]), "3500", "gain", "-n", "-1.5", "fade", "0.02", "-0", "0.06"]
    with tempfile.TemporaryDirectory(prefix="guide-voice-") as tmp:
        raw, mp3 = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "line.mp3")
        said = subprocess.run(say + ["-w", raw, text], capture_output=True, text=True)
        if said.returncode != 0 or not os.path.exists(raw):
            raise build.PackError("the synthesiser could not say %r: %s" % (text, said.stderr.strip()))
        shaped = subprocess.run(["sox", raw] + ENCODE + [mp3] + shape, capture_output=True, text=True)
        if shaped.returncode != 0:
            raise build.PackError("sox could not shape the line %r: %s" % (text, shaped.stderr.strip()))
        with open(mp3, "rb") as f:
            return f.read()


def step(state, out, source, chars, tables, jobs=4):
    todo = lines(tables, chars)
    if not todo:
        return {}, []
    settings = build.fingerprint(build.code_fingerprint("voice_lines.py"), _tool_versions())
    steps = [("voice-line:" + name, name, text, voice, build.fingerprint(settings, text, voice)) for name, text, voice in todo]

    def make(name, text, voice):
        rel = build.write(out, "files/audio/lines/%s" % name.replace("/", "_"), speak(text, voice))
        return {"Audio/" + name: {"file": rel, "bundle": "audio_lines"}}

    # The synthesiser runs as programs of their own: the lines that changed are spoken side by side.
    fresh = [st for st in steps if not state.fresh(st[0], st[4])]
    with ThreadPoolExecutor(jobs) as pool:
        made = dict(zip([st[0] for st in fresh], pool.map(lambda st: make(st[1], st[2], st[3]), fresh)))
    assets = {}
    for key, name, text, voice, fp in steps:
        assets.update(state.run(key, fp, lambda key=key: made[key]))
    return assets, [st[0] for st in steps]
