#!/usr/bin/env python3
"""Cuts the page's two fonts down to the characters the page shows and writes
them as WOFF files, which are committed (web/schriften) and embedded by
packen.py. The characters come from the program's catalogue (ui/i18n, one
Qt Linguist file a language) and its layouts (ui/*.ui, which say which texts
are set in the serif): each font's German subset holds the German texts'
characters it shows, and beside it a face holds what only the other languages
show with it. Run again (make resources-fonts) when the catalogue shows a
character the subsets lack: packen.py stops and says so. It needs Debian's
fonttools and Liberation fonts.
   schriften.py KATALOGORDNER ZIELORDNER"""
import glob
import io
import logging
import os
import string
import sys
import xml.etree.ElementTree as ET

SCHRIFTEN = "/usr/share/fonts/truetype/liberation2"

# What the page shows beside the catalogue's words: in the sans, the handlers'
# names and an error's own text in a report; in the serif, the plot's axis
# labels (numbers and the axes' names).
SANS_ZEICHEN = string.ascii_letters + string.digits + " -_()'\",.;:/?!" + "ÄÖÜäöüß"
SERIF_ZEICHEN = string.digits + "-xy "
SERIF = "Times New Roman" # the layouts' serif, which the page's serif stands in for


def kataloge(ordner):
    """The program's catalogue files, one a language."""
    dateien = sorted(glob.glob(os.path.join(ordner, "kwiek_*.ts")))
    if not dateien:
        sys.exit("schriften.py: no catalogue kwiek_*.ts in " + ordner)
    return dateien


def serifentexte(ordner):
    """(context, German text) of each text the layouts set in the serif: the title and
    the scroll bars' labels, as the layouts in the folder above the catalogue's say."""
    texte = set()
    for datei in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(ordner)), "*.ui"))):
        wurzel = ET.parse(datei).getroot()
        kontext = wurzel.findtext("class")
        for w in wurzel.iter("widget"):
            stil = w.find("property[@name='styleSheet']/string")
            if stil is None or SERIF not in (stil.text or ""):
                continue
            for e in w.findall("property/string"):
                if e.get("notr") != "true" and e.text:
                    texte.add((kontext, e.text))
    if not texte:
        sys.exit("schriften.py: no text in the serif in the layouts beside " + ordner)
    return texte


def katalog(ordner):
    """Every message of every catalogue in the folder, as (context, German text,
    finished translation or None), and which of them the layouts set in the serif."""
    eintraege = []
    for datei in kataloge(ordner):
        for kontext in ET.parse(datei).getroot().iter("context"):
            name = kontext.findtext("name")
            for m in kontext.iter("message"):
                t = m.find("translation")
                fertig = t is not None and t.get("type") not in ("unfinished", "obsolete", "vanished") and t.text
                eintraege.append((name, m.findtext("source") or "", t.text if fertig else None))
    return eintraege, serifentexte(ordner)


def teile(k):
    """Each face: the placeholder in seite.css, the file it is cut from, the characters
    it keeps, the file it becomes. A German subset holds the characters of the German
    texts it shows; the face beside it, which the page uses for its characters alone,
    what only the translations show with it: German text is set from the German
    subsets alone, as it always was."""
    eintraege, serif = k
    zeichen = lambda texte: set("".join(texte))
    sans = zeichen([SANS_ZEICHEN] + [q for _, q, _ in eintraege])
    serif_deutsch = zeichen([SERIF_ZEICHEN] + [q for _, q in serif])
    sans_zusatz = zeichen(t for _, _, t in eintraege if t) - sans
    serif_zusatz = zeichen(t for kontext, q, t in eintraege if t and (kontext, q) in serif) - serif_deutsch
    text = lambda z: "".join(sorted(z))
    return [
        ("SANS", "LiberationSans-Bold.ttf", text(sans), "LiberationSans-Bold-seite.woff"),
        ("SERIF", "LiberationSerif-Regular.ttf", text(serif_deutsch), "LiberationSerif-Regular-seite.woff"),
        ("SANS_ZUSATZ", "LiberationSans-Bold.ttf", text(sans_zusatz), "LiberationSans-Bold-seite-zusatz.woff"),
        ("SERIF_ZUSATZ", "LiberationSerif-Regular.ttf", text(serif_zusatz), "LiberationSerif-Regular-seite-zusatz.woff"),
    ]


def bereich(text):
    """The characters as a CSS unicode-range."""
    return ", ".join("U+%04X" % ord(c) for c in sorted(set(text)))


def bereichsdatei(name):
    """Where the characters a committed face holds are written down beside it."""
    return name[: -len(".woff")] + ".zeichen"


def teilschrift(datei, text):
    """The font cut down to the glyphs of text, as WOFF bytes."""
    from fontTools import subset # only here: packen.py reads this file's texts without fonttools
    from fontTools.ttLib import TTFont
    logging.getLogger("fontTools").setLevel(logging.ERROR) # tables it drops unasked are no concern here
    optionen = subset.Options()
    optionen.flavor = "woff"
    optionen.layout_features = ["kern", "liga"]
    optionen.name_IDs = ["*"]
    optionen.hinting = True
    schrift = TTFont(datei, recalcTimestamp=False) # the font's own date: the same bytes from the same font
    teiler = subset.Subsetter(optionen)
    teiler.populate(text="".join(sorted(set(text))))
    teiler.subset(schrift)
    # Every character kept, or the page would show it in a fallback font.
    fehlt = set(text) - {chr(c) for c in schrift.getBestCmap()}
    if fehlt:
        sys.exit("schriften.py: " + os.path.basename(datei) + " has no glyph for " + "".join(sorted(fehlt)))
    puffer = io.BytesIO()
    schrift.flavor = "woff"
    schrift.save(puffer)
    return puffer.getvalue()


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: schriften.py KATALOGORDNER ZIELORDNER")
    ziel = sys.argv[2]
    os.makedirs(ziel, exist_ok=True)
    for _, quelle, text, name in teile(katalog(sys.argv[1])):
        if not text:
            continue
        with open(os.path.join(ziel, name), "wb") as f:
            f.write(teilschrift(os.path.join(SCHRIFTEN, quelle), text))
        with open(os.path.join(ziel, bereichsdatei(name)), "w", encoding="utf-8") as f:
            f.write(text + "\n")


if __name__ == "__main__":
    main()
