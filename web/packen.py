#!/usr/bin/env python3
"""Packs the page into one self-contained file: the module (with its
WebAssembly inside), the page's style and script, the title picture, the icon
and the two fonts, each subset to the characters the page shows (made once by
schriften.py and committed in schriften/, as the title picture is)."""
import argparse
import base64
import os
import re
import subprocess
import sys

SCHRIFTEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "schriften")


def woff_aus(name):
    """A committed font subset, in base64."""
    with open(os.path.join(SCHRIFTEN, name), "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def png_aus(datei, arbeit, name):
    """The picture as a PNG with its palette kept, in base64."""
    ziel = os.path.join(arbeit, name)
    subprocess.run(["convert", datei, "-strip", "PNG8:" + ziel], check=True)
    with open(ziel, "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def skript(text):
    # Nothing inside may end the element it stands in.
    return re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--modul", required=True)
    a.add_argument("--quelle", required=True)
    a.add_argument("--res", required=True)
    a.add_argument("--arbeit", required=True)
    a.add_argument("--aus", required=True)
    w = a.parse_args()
    os.makedirs(w.arbeit, exist_ok=True)

    def lies(name):
        with open(os.path.join(w.quelle, name), encoding="utf-8") as f:
            return f.read()

    with open(w.modul, encoding="utf-8") as f:
        modul = f.read()
    with open(os.path.join(w.res, "symbol", "kwiekreigen-32.png"), "rb") as f:
        symbol = base64.b64encode(f.read()).decode("ascii")
    stil = lies("seite.css")
    stil = stil.replace("@SANS@", "data:font/woff;base64," + woff_aus("LiberationSans-Bold-seite.woff"))
    stil = stil.replace("@SERIF@", "data:font/woff;base64," + woff_aus("LiberationSerif-Regular-seite.woff"))
    seite = lies("seite.html")
    ersetzungen = {
        "@STIL@": stil,
        "@SYMBOL@": "data:image/png;base64," + symbol,
        "@TITELBILD@": "data:image/png;base64," + png_aus(os.path.join(w.res, "titel.bmp"), w.arbeit, "titel.png"),
        "@MODUL@": skript(modul),
        "@SKRIPT@": skript(lies("seite.js")),
    }
    for k, v in ersetzungen.items():
        if k not in seite:
            sys.exit("packen.py: no " + k + " in seite.html")
        seite = seite.replace(k, v)
    with open(w.aus, "w", encoding="utf-8") as f:
        f.write(seite)


if __name__ == "__main__":
    main()
