#!/usr/bin/env python3
"""Packs the page into one self-contained file: the module (with its
WebAssembly inside, and with it the program's words), the page's style, its
script joined from its parts, the title picture, the icon and the two fonts,
each subset to the characters the page shows in either language (its English
from the program's catalogue)."""
import argparse
import base64
import hashlib
import io
import logging
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTFont

SCHRIFTEN = "/usr/share/fonts/truetype/liberation2"

# What each font shows. The bold sans stands in for "System" (the captions of
# both windows, the page's own messages); the serif for "Times New Roman" (the
# title, the scroll bars' labels, the plot's axis labels).
SANS_TEXT = ("Netz zeichnen Schwarm Interaktion Reflexion System Schwarmmitte Schwarm generieren "
             "Schwarm zeichnen Stop Zurück Start Ende Der durudozuv Kwiekreigen v6.0 Vollbild Fenster "
             "Das Programm ist beendet. Fehler OK: 0123456789-_()'\",.;/?! "
             # the handlers' names in an error report
             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüß")
SERIF_TEXT = "Dirizodivi Kwiekreigen v- Masstab s- Masstab dt 0123456789-xy"


def teilschrift(datei, text):
    """The font cut down to the glyphs of text, as a WOFF in base64."""
    logging.getLogger("fontTools").setLevel(logging.ERROR) # tables it drops unasked are no concern here
    optionen = subset.Options()
    optionen.flavor = "woff"
    optionen.layout_features = ["kern", "liga"]
    optionen.name_IDs = ["*"]
    optionen.hinting = True
    schrift = TTFont(datei, recalcTimestamp=False) # the font's own date: the same page from the same sources
    teiler = subset.Subsetter(optionen)
    teiler.populate(text="".join(sorted(set(text))))
    teiler.subset(schrift)
    puffer = io.BytesIO()
    schrift.flavor = "woff"
    schrift.save(puffer)
    return base64.b64encode(puffer.getvalue()).decode("ascii")


def png_aus(datei, arbeit, name):
    """The picture as a PNG with its palette kept, in base64."""
    ziel = os.path.join(arbeit, name)
    subprocess.run(["convert", datei, "-strip", "PNG8:" + ziel], check=True)
    with open(ziel, "rb") as f:
        return base64.b64encode(f.read()).decode("ascii")


# The page's script, joined in this order: each part defines what the ones
# after it use, the last (seite.js) starts the page.
SKRIPTTEILE = ["skript/kern.js", "skript/woerter.js", "skript/steuer.js", "skript/text.js", "skript/meldung.js", "skript/bild.js",
               "skript/lage.js", "skript/schieber.js", "skript/tasten.js", "skript/uhr.js", "seite.js"]
PRUEFTEILE = ["tests/pruefhaken.js"] # the test page's hooks


def katalog(datei):
    """The finished entries of a Qt Linguist catalogue: context -> German text -> comment -> translation."""
    eintraege = {}
    for kontext in ET.parse(datei).getroot().iter("context"):
        name = kontext.findtext("name")
        for m in kontext.iter("message"):
            t = m.find("translation")
            if t is None or t.get("type") in ("unfinished", "obsolete", "vanished") or not t.text:
                continue
            eintraege.setdefault(name, {}).setdefault(m.findtext("source"), {})[m.findtext("comment") or ""] = t.text
    return eintraege


# The serif's words in the catalogue: the scroll bars' labels.
SERIF_WOERTER = [("TKwiekform", "v- Masstab"), ("TKwiekform", "s- Masstab"), ("TKwiekform", "dt")]


def uebersetzungen(k, woerter=None):
    """The translations in the catalogue (of those words only), for the fonts' subsets."""
    return " ".join(t for kontext, texte in k.items() for quelle, kommentare in texte.items() for t in kommentare.values()
                    if woerter is None or (kontext, quelle) in woerter)


def zusatzschrift(datei, text, schon):
    """The glyphs of text that the font's subset for schon lacks, as a face of their
    own beside it (the subset itself unchanged, so that German renders as it did):
    its src and its unicode-range, or nothing."""
    neu = sorted(set(text) - set(schon) - set(" "))
    if not neu:
        return None, None
    return ("data:font/woff;base64," + teilschrift(datei, "".join(neu)),
            ", ".join("U+%04X" % ord(c) for c in neu))


def zusammenfuegen(lies, pruef):
    """The page's script: its parts in one closure, so that none of their names
    is the page's global, started with the test page's hooks or without any."""
    teile = SKRIPTTEILE[:-1] + (PRUEFTEILE if pruef else []) + SKRIPTTEILE[-1:]
    text = ['"use strict";', "(function () {"]
    text += [lies(t) for t in teile]
    text += ["seiteStarten(" + ("pruefhaken" if pruef else "") + ");", "})();"]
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
    a.add_argument("--katalog", required=True) # the program's English, ui/i18n/kwiek_en.ts, for the fonts
    a.add_argument("--pruef", action="store_true") # the test page: its hooks joined in
    w = a.parse_args()
    os.makedirs(w.arbeit, exist_ok=True)

    def lies(name):
        with open(os.path.join(w.quelle, name), encoding="utf-8") as f:
            return f.read()

    with open(w.modul, encoding="utf-8") as f:
        modul = f.read()
    with open(os.path.join(w.res, "symbol", "kwiekreigen-32.png"), "rb") as f:
        symbol = base64.b64encode(f.read()).decode("ascii")
    woerter = katalog(w.katalog) # the page shows their English too, in an English browser
    stil = lies("seite.css")
    stil = stil.replace("@SANS@", "data:font/woff;base64," + teilschrift(os.path.join(SCHRIFTEN, "LiberationSans-Bold.ttf"), SANS_TEXT))
    stil = stil.replace("@SERIF@", "data:font/woff;base64," + teilschrift(os.path.join(SCHRIFTEN, "LiberationSerif-Regular.ttf"), SERIF_TEXT))
    for name, datei, schon, text in [
            ("SANS", "LiberationSans-Bold.ttf", SANS_TEXT, uebersetzungen(woerter)),
            ("SERIF", "LiberationSerif-Regular.ttf", SERIF_TEXT, uebersetzungen(woerter, SERIF_WOERTER))]:
        quelle, bereich = zusatzschrift(os.path.join(SCHRIFTEN, datei), text, schon)
        if quelle is None: # nothing lacking: no face of its own
            stil = re.sub(r"@font-face[^\n]*@" + name + "_EN@[^\n]*\n", "", stil)
        else:
            stil = stil.replace("@" + name + "_EN@", quelle).replace("@" + name + "_EN_BEREICH@", bereich)
    seite = lies("seite.html")
    ersetzungen = {
        "@STIL@": stil,
        "@SYMBOL@": "data:image/png;base64," + symbol,
        "@TITELBILD@": "data:image/png;base64," + png_aus(os.path.join(w.res, "titel.bmp"), w.arbeit, "titel.png"),
        "@MODUL@": skript(modul),
        "@SKRIPT@": skript(zusammenfuegen(lies, w.pruef)),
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
