"""Synthesised music loops and sound effects: soft music-box and pad tones, seamless loops, 16-bit WAV."""

import io
import wave

import numpy as np

import build

RATE = 22050
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Tracks: key root (MIDI), tempo, chord degrees of the major scale, brightness, seed.
TRACKS = {
    "SceneBGM/Scene_1": (60, 84, [0, 5, 3, 4, 0, 5, 3, 4], 1.0, 1),
    "SceneBGM/Scene_2": (62, 92, [0, 3, 4, 0, 5, 3, 1, 4], 1.1, 2),
    "SceneBGM/Scene_3": (57, 100, [0, 4, 5, 3, 0, 4, 3, 4], 0.9, 3),
    "SceneBGM/Scene_4": (65, 76, [0, 2, 3, 4, 0, 2, 3, 4], 1.2, 4),
    "SceneBGM/Scene_5": (58, 96, [0, 5, 1, 4, 0, 5, 3, 4], 1.0, 5),
    "SceneBGM/Scene_6": (63, 88, [5, 3, 0, 4, 5, 3, 0, 4], 0.8, 6),
    "SceneBGM/Scene_7": (55, 104, [0, 3, 5, 4, 0, 3, 5, 4], 1.1, 7),
    "Main_background": (64, 80, [0, 5, 3, 4, 0, 5, 1, 4], 1.0, 8),
    "NewMain_background": (60, 72, [0, 3, 0, 4, 5, 3, 1, 4], 0.9, 9),
    "Begin/First.mp3": (62, 68, [0, 5, 3, 4, 0, 3, 1, 4], 0.9, 10),
}
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def tone(f, dur, kind="box", amp=1.0):
    """One note: partials above the band are left out (no aliasing), and every note fades out at its end (no click)."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    limit = 0.42 * RATE

    def partial(mult, weight, decay=0.0):
        if f * mult > limit:
            return 0.0
        return weight * np.sin(2 * np.pi * f * mult * t) * (np.exp(-t * decay) if decay else 1.0)

    if kind == "box":
        w = partial(1, 1.0) + partial(2, 0.25) + partial(3, 0.08)
        env = np.exp(-t * 3.2) * np.minimum(1, t * 400)
    elif kind == "pad":
        w = sum(np.sin(2 * np.pi * f * (1 + d) * t) for d in (-0.003, 0, 0.003)) / 3 + partial(2, 0.15)
        env = np.minimum(1, t / 0.6) * np.minimum(1, (dur - t) / 0.6).clip(0, 1)
    elif kind == "bass":
        w = partial(1, 1.0) + partial(2, 0.2)
        env = np.exp(-t * 1.5) * np.minimum(1, t * 200)
    else:  # bell
        w = partial(1, 1.0) + partial(2.76, 0.4, 6) + partial(5.4, 0.2, 9)
        env = np.exp(-t * 2.2) * np.minimum(1, t * 500)
    release = np.minimum(1, (n - np.arange(n)) / (0.03 * RATE))
    return (w * env * release * amp).astype(np.float64)


def mix_at(buf, sig, start):
    s = int(start * RATE)
    end = min(len(buf), s + len(sig))
    if end > s:
        buf[s:end] += sig[: end - s]
    return buf


def chord(root, degree):
    return [root + MAJOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def song(root, bpm, prog, bright, seed):
    beat = 60.0 / bpm
    bar = beat * 4
    length = bar * len(prog)
    buf = np.zeros(int((length + 4) * RATE))
    rng = np.random.RandomState(seed)
    penta = [0, 2, 4, 7, 9]
    last = 2
    for b, deg in enumerate(prog):
        t0 = b * bar
        notes = chord(root, deg)
        for m in notes:
            mix_at(buf, tone(freq(m - 12), bar * 1.05, "pad", 0.09), t0)
        mix_at(buf, tone(freq(notes[0] - 24), bar, "bass", 0.22), t0)
        mix_at(buf, tone(freq(notes[0] - 24), bar / 2, "bass", 0.14), t0 + beat * 2)
        for k in range(8):
            m = notes[[0, 1, 2, 1, 0, 2, 1, 2][k]] + 12
            mix_at(buf, tone(freq(m), beat * 1.5, "box", 0.11 * bright), t0 + k * beat / 2)
        for k in range(4):
            if rng.rand() < 0.75:
                step = rng.choice([-1, 0, 1, 1, 2, -2])
                last = int(np.clip(last + step, 0, len(penta) * 2 - 1))
                m = root + 12 + penta[last % 5] + 12 * (last // 5)
                mix_at(buf, tone(freq(m), beat * 2, "bell", 0.13 * bright), t0 + k * beat + (beat / 2 if rng.rand() < 0.3 else 0))
    # A soft echo, then the tail folded back to the start, so the loop joins without a seam.
    d = int(beat * 0.75 * RATE)
    for _ in range(3):
        buf[d:] += buf[:-d] * 0.28
    n = int(length * RATE)
    out = buf[:n].copy()
    tail = buf[n:]
    out[: len(tail)] += tail[: n]
    return out


def to_wav(sig):
    peak = np.max(np.abs(sig)) or 1.0
    pcm = np.round(sig / peak * 0.7 * 32767).astype("<i2")
    b = io.BytesIO()
    with wave.open(b, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    return b.getvalue()


def noise(dur, seed, decay=20.0):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    return np.random.RandomState(seed).uniform(-1, 1, n) * np.exp(-t * decay)


def sweep(f0, f1, dur, amp=1.0):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    f = f0 * (f1 / f0) ** (t / dur)
    ph = 2 * np.pi * np.cumsum(f) / RATE
    return np.sin(ph) * np.sin(np.pi * t / dur) * amp


def arp(notes, gap, kind="bell", amp=0.5, dur=0.6):
    buf = np.zeros(int((gap * len(notes) + dur) * RATE))
    for i, m in enumerate(notes):
        mix_at(buf, tone(freq(m), dur, kind, amp), i * gap)
    return buf


def layer(*sigs):
    """Sums signals of different lengths."""
    out = np.zeros(max(len(x) for x in sigs))
    for x in sigs:
        out[: len(x)] += x
    return out


def effects():
    """Every effect sound by the name the game plays it under (below "Audio/")."""
    chime_up = lambda *m: arp(list(m), 0.06, "bell", 0.45, 0.5)
    fx = {
        "uiCommon/Click": tone(freq(88), 0.12, "box", 0.8),
        "uiCommon/OpenPanel": arp([76, 81, 86], 0.05, "box", 0.5, 0.4),
        "uiCommon/ClosePanel": arp([86, 81, 76], 0.05, "box", 0.5, 0.35),
        "uiCommon/Get": arp([72, 76, 79, 84, 88, 91], 0.07, "bell", 0.45, 0.9),
        "uiCommon/Winner": arp([72, 76, 79, 84, 79, 84, 88], 0.12, "bell", 0.5, 0.8),
        "uiCommon/RoleLevelUp": arp([67, 72, 76, 79, 84], 0.09, "bell", 0.5, 1.0),
        "uiCommon/TeamUp": arp([69, 74, 78, 81, 86], 0.09, "bell", 0.5, 1.0),
        "uiCommon/SkillLevelUp": layer(sweep(500, 1500, 0.5, 0.25), chime_up(79, 84, 88)),
        "uiCommon/RoleStrong": layer(tone(freq(48), 0.4, "bass", 0.6), chime_up(72, 79, 84)),
        "uiCommon/EqUp": layer(noise(0.12, 3, 30) * 0.3, chime_up(76, 83, 88)),
        "uiCommon/BeginBattle": layer(tone(freq(43), 0.6, "bass", 0.7), arp([67, 74, 79], 0.1, "box", 0.5, 0.5)),
        "uiCommon/BoxShow": layer(sweep(300, 900, 0.6, 0.3), chime_up(84, 88, 91, 96)),
        "uiCommon/CardShow": layer(sweep(400, 1600, 0.8, 0.3), chime_up(79, 84, 91, 96)),
        "uiCommon/BuyGold": arp([84, 91, 96], 0.05, "bell", 0.4, 0.5),
        "uiCommon/CompoundProp": layer(noise(0.3, 4, 10) * 0.15, chime_up(72, 76, 79, 84)),
        "uiCommon/FunctionOpen": arp([72, 79, 84, 88, 91], 0.08, "bell", 0.45, 0.8),
        "uiCommon/JsUp": tone(freq(84), 0.15, "box", 0.6),
        "uiCommon/JsDown": tone(freq(79), 0.15, "box", 0.6),
        "uiCommon/Reader": tone(freq(91), 0.1, "bell", 0.5),
        "battleCommon/Hit": layer(noise(0.25, 1, 18) * 0.6, tone(freq(40), 0.25, "bass", 0.8)),
        "battleCommon/Shift": layer(sweep(300, 1400, 1.2, 0.4), arp([84, 88, 91, 96], 0.12, "bell", 0.4, 0.6)),
        "battleCommon/ShiftBack": layer(sweep(1400, 300, 0.9, 0.35), arp([96, 91, 88, 84], 0.1, "bell", 0.35, 0.5)),
        "battleCommon/Treat": layer(sweep(400, 900, 0.7, 0.3), arp([79, 84], 0.2, "bell", 0.4, 0.5)),
        "battleCommon/AttrAdd": arp([79, 84, 88], 0.07, "bell", 0.4, 0.4),
        "battleCommon/AttrMinus": arp([76, 72, 67], 0.07, "box", 0.4, 0.4),
        "battleCommon/Death": arp([72, 67, 64, 60], 0.12, "box", 0.5, 0.5),
        "battleCommon/Run": layer(*[np.pad(noise(0.08, 20 + k, 40) * 0.25, (int(k * 0.25 * RATE), 0)) for k in range(4)]),
        "battleCommon/Ballistic": sweep(900, 300, 0.35, 0.35),
        "battleCommon/PetsShow": layer(sweep(200, 1000, 1.0, 0.3), arp([72, 79, 84, 91], 0.15, "bell", 0.45, 0.55)),
        "battleCommon/PevraShow": layer(sweep(250, 1200, 1.0, 0.3), arp([74, 81, 86, 93], 0.15, "bell", 0.45, 0.55)),
        "battleCommon/BOSSShow": layer(tone(freq(31), 1.2, "bass", 0.9), noise(1.0, 7, 3) * 0.12, arp([55, 58, 62], 0.25, "box", 0.4, 0.8)),
        "Fight_Victory": arp([72, 76, 79, 84, 79, 84, 88, 91], 0.14, "bell", 0.5, 1.2),
        "Fight_Fail": arp([72, 70, 67, 63, 60], 0.22, "box", 0.45, 0.9),
    }
    for k in range(1, 5):
        fx["battleCommon/A_%d" % k] = layer(noise(0.18, 10 + k, 25) * 0.4, tone(freq(60 + 5 * k), 0.18, "box", 0.6))
    for k in range(1, 7):
        fx["Skill/J_var%d" % k] = layer(sweep(200 * k, 900 + 200 * k, 0.5, 0.3), arp([72 + k, 79 + k, 84 + k], 0.08, "bell", 0.4, 0.45))
    return fx


VOWELS = {"a": (800, 1250, 2600), "i": (320, 2300, 3000), "o": (520, 900, 2500), "e": (500, 1900, 2600), "u": (350, 800, 2300)}


def voice(pitch, vowel, dur, glide=1.25, seed=0):
    """A short sung syllable: a pulse train at a rising pitch shaped by the vowel's three formants."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    f0 = pitch * (1 + (glide - 1) * np.sin(np.pi * t / dur * 0.8))
    vib = 1 + 0.02 * np.sin(2 * np.pi * 6 * t)
    phase = np.cumsum(f0 * vib) / RATE
    src = sum(np.sin(2 * np.pi * k * phase) / k for k in range(1, int(0.42 * RATE / (pitch * glide))))
    spectrum = np.fft.rfft(src)
    freqs = np.fft.rfftfreq(n, 1 / RATE)
    shape = sum(a * np.exp(-((freqs - f) / bw) ** 2) for f, a, bw in zip(VOWELS[vowel], (1.0, 0.6, 0.25), (90, 120, 160)))
    sig = np.fft.irfft(spectrum * shape, n)
    env = np.minimum(1, t / 0.03) * np.minimum(1, (dur - t) / 0.08).clip(0, 1)
    return sig * env


def _two(pitch, v1, v2, d1, d2, up=1.2):
    return layer(voice(pitch, v1, d1, 1.1), np.pad(voice(pitch * up, v2, d2, 1.25), (int((d1 - 0.05) * RATE), 0)))


def hero_voices(heroes, monsters):
    """Voice lines: a cry for the attack (2_1), a sigh for the fall (2_2), a call for the skill (1_1), a giggle
    when tapped (1_2) and a cheer for the change (1_3); "S" lines for the showcase, "C" lines for battles."""
    lines = {}
    for h in heroes:
        pitch = (330 if h.get("sex", 0) == 0 else 230) * (1 + (h["id"] % 5) * 0.04)
        cry, call, cheer = voice(pitch, "a", 0.35, 1.3), _two(pitch, "e", "i", 0.25, 0.35), _two(pitch, "o", "a", 0.3, 0.45, 1.35)
        lines["Voice/S%d_2_1.mp3" % h["id"]] = cry
        lines["Voice/S%d_1_1.mp3" % h["id"]] = call
        lines["Voice/S%d_1_3" % h["id"]] = cheer
        lines["Voice/C%d_2_1.mp3" % h["id"]] = cry
        lines["Voice/C%d_1_1.mp3" % h["id"]] = call
        lines["Voice/C%d_1_3.mp3" % h["id"]] = cheer
        lines["Voice/C%d_1_2.mp3" % h["id"]] = _two(pitch * 1.1, "i", "i", 0.18, 0.22, 1.15)
        lines["Voice/C%d_2_2.mp3" % h["id"]] = voice(pitch * 0.9, "u", 0.6, 0.75)
    for m in monsters:
        pitch = 120 if m.get("boss") else 170 + m["id"] % 5 * 12
        lines["Voice/C%d_2_1.mp3" % m["id"]] = voice(pitch, "o", 0.3, 1.15)
        lines["Voice/C%d_2_2.mp3" % m["id"]] = voice(pitch, "u", 0.5, 0.7)
    return lines


def step(state, out, source, chars, tables):
    code = build.code_fingerprint("audio.py")
    assets, names = {}, []
    for key, args in TRACKS.items():
        def make(key=key, args=args):
            rel = build.write(out, "files/audio/%s.wav" % key.replace("/", "_"), to_wav(song(*args)))
            return {"Audio/" + key: {"file": rel, "bundle": "audio_music"}}

        assets.update(state.run("music:" + key, build.fingerprint(code, key, args), make))
        names.append("music:" + key)

    def make_fx():
        return {"Audio/" + k: {"file": build.write(out, "files/audio/%s.wav" % k.replace("/", "_"), to_wav(v)), "bundle": "audio_effects"} for k, v in effects().items()}

    made = state.run("effects-sounds", code, make_fx)
    names.append("effects-sounds")

    def make_voices():
        return {"Audio/" + k: {"file": build.write(out, "files/audio/%s.wav" % k.replace("/", "_").replace(".mp3", ""), to_wav(v)), "bundle": "audio_voices"} for k, v in hero_voices(chars["heroes"], chars["monsters"]).items()}

    assets.update(state.run("voices", build.fingerprint(code, [(h["id"], h.get("sex", 0)) for h in chars["heroes"]], [(m["id"], m.get("boss", False)) for m in chars["monsters"]]), make_voices))
    names.append("voices")
    assets.update(made)
    # Every skill's sound is one of the cast variants, chosen by its play type: the showcase plays it under
    # "Skill/", the battle under "battleCommon/" by the row's sound name.
    for s in tables["SkillConst"]:
        var = dict(made["Audio/Skill/J_var%d" % ((int(s["artPlayType"]) - 1) % 6 + 1)])
        assets["Audio/Skill/J_%d" % s["id"]] = var
        if s["soundEffect"] != "0":
            assets["Audio/battleCommon/" + s["soundEffect"]] = var
    return assets, names
