#!/usr/bin/env python3
"""Packs the page into one self-contained file: the module (with its
WebAssembly inside, and with it the program's words), the page's style, its
script joined from its parts, the title picture, the icon and the two fonts,
each subset to the characters the page shows in any of its languages (made
once by schriften.py from the program's catalogue and committed in schriften/,
as the title picture is)."""
import argparse
import base64
import hashlib
import json
import os
import re
import subprocess
import sys

from schriften import bereich, bereichsdatei, katalog, teile

SCHRIFTEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "schriften")


def schrift(name, text):
    """A committed font face, in base64, once it is known to hold just the characters
    the page now shows with it, in every language of the catalogue; otherwise the
    subsets are to be made anew."""
    with open(os.path.join(SCHRIFTEN, bereichsdatei(name)), encoding="utf-8") as f:
        hat = f.read().rstrip("\n")
    if hat != text:
        sys.exit("packen.py: web/schriften/" + name + " does not hold what the page shows with it now: make resources-fonts")
    with open(os.path.join(SCHRIFTEN, name), "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


def png_aus(datei, arbeit, name):
    """The picture as a PNG with its palette kept, in base64."""
    ziel = os.path.join(arbeit, name)
    subprocess.run(["convert", datei, "-strip", "PNG8:" + ziel], check=True)
    with open(ziel, "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


# The page's script, joined in this order: each part defines what the ones
# after it use, the last (seite.js) starts the page.
SKRIPTTEILE = ["skript/kern.js", "skript/woerter.js", "skript/steuer.js", "skript/text.js", "skript/meldung.js", "skript/bild.js",
               "skript/lage.js", "skript/schieber.js", "skript/tasten.js", "skript/uhr.js", "skript/adresse.js",
               "skript/vollbild.js", "skript/bildablage.js", "skript/ansage.js", "seite.js"]
PRUEFTEILE = ["tests/pruefhaken.js"] # the test page's hooks


BITZEILE = re.compile(r"^inline constexpr Bits ([a-z]+)_([a-z_]+)\{(\d+), (\d+)\};(?: *//.*)?$", re.MULTILINE)


def bits(header):
    """The packed numbers' layout from the module's one definition (antwortbits.h), as
    the script's constant BITS: BITS.gruppe.name = [stelle, breite]."""
    gruppen = {}
    felder = BITZEILE.findall(header)
    if len(felder) != len(re.findall(r"^inline constexpr Bits ", header, flags=re.MULTILINE)):
        sys.exit("packen.py: a line of antwortbits.h that its reading here does not know")
    for gruppe, name, stelle, breite in felder:
        gruppen.setdefault(gruppe, {})[name] = [int(stelle), int(breite)]
    if not gruppen:
        sys.exit("packen.py: no packed fields in antwortbits.h")
    return "const BITS = " + json.dumps(gruppen, sort_keys=True) + ";"


# The core's enumerations the script reads by their numbers: its constant, the
# core's header, the enumeration there (the one of that name in the header).
AUFZAEHLUNGEN = [
    ("ART", "steuerung.h", "Art"),     # a control's kind
    ("WAS", "steuerung.h", "Was"),     # what a key press means (Bedeutung::Was)
    ("WECKART", "kern.h", "Art"),      # when to wake the core (Weckplan::Art)
]
BEZEICHNER = re.compile(r"[a-z_][a-z0-9_]*")


def aufzaehlung(header, name):
    """The enumerators of the one `enum class name` in header, in order, as the
    script's list: the module hands over their numbers, which are their places
    there. A shape this reading does not know (an explicit value, a second
    enumeration of that name, none) stops the build."""
    funde = re.findall(r"\benum class " + name + r"\b\s*(?::\s*[\w:]+\s*)?\{(.*?)\};", header, flags=re.DOTALL)
    if len(funde) != 1:
        sys.exit("packen.py: not one enum class " + name + " in its header, but " + str(len(funde)))
    rumpf = re.sub(r"/\*.*?\*/", "", re.sub(r"//[^\n]*", "", funde[0]), flags=re.DOTALL)
    namen = [n.strip() for n in rumpf.split(",")]
    if namen and namen[-1] == "":
        namen.pop() # a comma after the last
    if not namen or not all(BEZEICHNER.fullmatch(n) for n in namen):
        sys.exit("packen.py: enum class " + name + " holds what its reading here does not know: " + repr(namen))
    return namen


def aufzaehlungen(lies_kern):
    return "\n".join("const " + konstante + " = " + json.dumps(aufzaehlung(lies_kern(datei), name)) + ";"
                     for konstante, datei, name in AUFZAEHLUNGEN)


def zusammenfuegen(lies, pruef, lies_kern):
    """The page's script: its parts in one closure, so that none of their names
    is the page's global, with the test page's hooks joined in before it starts."""
    teile = SKRIPTTEILE[:-1] + (PRUEFTEILE if pruef else []) + SKRIPTTEILE[-1:]
    text = ['"use strict";', "(function () {", bits(lies("antwortbits.h")), aufzaehlungen(lies_kern)]
    text += [lies(t) for t in teile]
    text += ["seiteStarten();", "})();"]
    return "\n".join(text)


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
    a.add_argument("--katalog", required=True) # the program's catalogue, ui/i18n: which characters the faces need
    a.add_argument("--kern", required=True) # the core's headers, for the enumerations the script reads
    a.add_argument("--pruef", action="store_true") # the test page: its hooks joined in
    w = a.parse_args()
    os.makedirs(w.arbeit, exist_ok=True)

    def lies(name, ordner=None):
        with open(os.path.join(ordner or w.quelle, name), encoding="utf-8") as f:
            return f.read()

    with open(w.modul, encoding="utf-8") as f:
        modul = f.read()
    with open(os.path.join(w.res, "symbol", "kwiekreigen-32.png"), "rb") as f:
        symbol = base64.b64encode(f.read()).decode("ascii")
    stil = lies("seite.css")
    # The German subsets, and beside each the face of what only the other languages show.
    for platz, _, text, name in teile(katalog(w.katalog)):
        if platz.endswith("_ZUSATZ") and not text: # nothing lacking: no face of its own
            stil = re.sub(r"@font-face[^\n]*@" + platz + "@[^\n]*\n", "", stil)
            continue
        stil = stil.replace("@" + platz + "@", "data:font/woff;base64," + schrift(name, text))
        stil = stil.replace("@" + platz + "_BEREICH@", bereich(text))
    seite = lies("seite.html")
    ersetzungen = {
        "@STIL@": stil,
        "@SYMBOL@": "data:image/png;base64," + symbol,
        "@TITELBILD@": "data:image/png;base64," + png_aus(os.path.join(w.res, "titel.bmp"), w.arbeit, "titel.png"),
        "@MODUL@": skript(modul),
        "@SKRIPT@": skript(zusammenfuegen(lies, w.pruef, lambda name: lies(name, w.kern))),
    }
    for k, v in ersetzungen.items():
        if k not in seite:
            sys.exit("packen.py: no " + k + " in seite.html")
        seite = seite.replace(k, v)
    seite = mit_sicherheitsregel(seite)
    with open(w.aus, "w", encoding="utf-8") as f:
        f.write(seite)


def mit_sicherheitsregel(seite):
    """The page with its own Content-Security-Policy: it may reach no one. Only
    its own inline scripts, styles and style attributes run, each allowed by the
    hash of its exact text; pictures, fonts and the module's WebAssembly come
    from data: alone, and the module may compile it. The rule stands before anything it governs."""
    def hash_von(text):
        return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"

    def hashes(muster, text):
        return sorted({hash_von(t) for t in re.findall(muster, text, flags=re.DOTALL)})

    # The markup alone, without what the scripts and styles say inside.
    auszeichnung = re.sub(r"<(script|style)>.*?</\1>", "", seite, flags=re.DOTALL)
    skripte = hashes(r"<script>(.*?)</script>", seite)
    stile = hashes(r"<style>(.*?)</style>", seite)
    attribute = hashes(r'\sstyle="([^"&]*)"', auszeichnung)
    if (not skripte or not stile or re.search(r"<script|<style|\son[a-z]+=|\sstyle=\"[^\"]*&", auszeichnung)):
        sys.exit("packen.py: the page's scripts and styles are not all plain inline elements")
    regel = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(skripte + ["'wasm-unsafe-eval'"]),
        "style-src " + " ".join(stile + (["'unsafe-hashes'"] + attribute if attribute else [])),
        "img-src data:",
        "font-src data:",
        # the module reads the WebAssembly it carries from a data: address
        "connect-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    zeichensatz = '<meta charset="utf-8">\n'
    if seite.count(zeichensatz) != 1:
        sys.exit("packen.py: no single " + zeichensatz.strip() + " to put the policy after")
    return seite.replace(zeichensatz, zeichensatz + '<meta http-equiv="Content-Security-Policy" content="' + regel + '">\n')


if __name__ == "__main__":
    main()
