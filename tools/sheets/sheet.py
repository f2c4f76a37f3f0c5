"""Lays the screenshots of a folder out on one contact sheet: a grid of thumbnails in name order, each captioned
with its file name, so that a whole road of screens can be looked at in one picture."""

import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
COLUMNS, THUMB_W, GAP, CAPTION = 3, 640, 12, 30


def shot_order(name):
    """Shots in the order of their leading numbers (9 before 10, 99 before 100), then by name."""
    digits = len(name) - len(name.lstrip("0123456789"))
    return (int(name[:digits]) if digits else -1, name)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("folder")
    ap.add_argument("sheet")
    ap.add_argument("--only", help="comma-separated names (without .png) to keep, in that order")
    a = ap.parse_args()
    if a.only:
        names = [n + ".png" for n in a.only.split(",")]
        missing = [n for n in names if not os.path.exists(os.path.join(a.folder, n))]
        if missing:
            print("sheet: missing " + ", ".join(missing), file=sys.stderr)
        names = [n for n in names if n not in missing]
    else:
        names = sorted((n for n in os.listdir(a.folder) if n.endswith(".png")), key=shot_order)
    if not names:
        print("sheet: no screenshots in " + a.folder, file=sys.stderr)
        return 1
    shots = [Image.open(os.path.join(a.folder, n)).convert("RGB") for n in names]
    w, h = shots[0].size
    thumb_h = round(THUMB_W * h / w)
    rows = (len(shots) + COLUMNS - 1) // COLUMNS
    cell_h = thumb_h + CAPTION
    sheet = Image.new("RGB", (GAP + COLUMNS * (THUMB_W + GAP), GAP + rows * (cell_h + GAP)), (28, 24, 36))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 20) if os.path.exists(FONT) else ImageFont.load_default()
    for i, (name, shot) in enumerate(zip(names, shots)):
        x = GAP + (i % COLUMNS) * (THUMB_W + GAP)
        y = GAP + (i // COLUMNS) * (cell_h + GAP)
        sheet.paste(shot.resize((THUMB_W, thumb_h), Image.LANCZOS), (x, y))
        draw.text((x + 4, y + thumb_h + 4), f"{name[:-4]}  {w}x{h}", fill=(236, 226, 250), font=font)
    sheet.save(a.sheet)
    print(f"sheet: {a.sheet} ({len(shots)} screens)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
