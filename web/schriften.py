#!/usr/bin/env python3
"""Cuts the page's two fonts down to the characters the page shows and writes
them as WOFF files, which are committed (web/schriften) and embedded by
packen.py. The characters come from the program's catalogue (ui/i18n, one
Qt Linguist file a language): each font's German subset holds the German
texts' characters, and beside it a face holds what only the other languages
show. Both fonts carry them all, whichever of them a text is set in. Run
again (make resources-fonts) when the catalogue shows a character the subsets
lack: packen.py stops and says so. It needs Debian's fonttools and
Liberation fonts.
   schriften.py KATALOGORDNER ZIELORDNER"""
import glob
import io
import logging
import os
import string
import sys
import xml.etree.ElementTree as ET

SCHRIFTEN = "/usr/share/fonts/truetype/liberation2"

# What the page shows beside the catalogue's words, in either font: the
# handlers' names and an error's own text in a report, the plot's axis labels
# (numbers and the axes' names).
GRUNDZEICHEN = string.ascii_letters + string.digits + " -_()'\",.;:/?!" + "ÄÖÜäöüß"


def kataloge(ordner):
    """The program's catalogue files, one a language."""
    dateien = sorted(glob.glob(os.path.join(ordner, "kwiek_*.ts")))
    if not dateien:
        sys.exit("schriften.py: no catalogue kwiek_*.ts in " + ordner)
    return dateien


def katalog(ordner):
    """The German texts and the finished translations of every catalogue in the folder."""
    quellen, uebersetzungen = [], []
    for datei in kataloge(ordner):
        for m in ET.parse(datei).getroot().iter("message"):
            quellen.append(m.findtext("source") or "")
            t = m.find("translation")
            if t is None or t.get("type") in ("unfinished", "obsolete", "vanished") or not t.text:
                continue
            uebersetzungen.append(t.text)
    return quellen, uebersetzungen


def teile(k):
    """Each face: the placeholder in seite.css, the file it is cut from, the characters
    it keeps, the file it becomes. The German subset holds the German texts' characters;
    the added face, which the page uses for its characters alone, what only the
    translations show: German text is set from the German subset alone, as it was."""
    quellen, uebersetzungen = k
    deutsch = "".join(sorted(set(GRUNDZEICHEN + "".join(quellen))))
    zusatz = "".join(sorted(set("".join(uebersetzungen)) - set(deutsch)))
    return [
        ("SANS", "LiberationSans-Bold.ttf", deutsch, "LiberationSans-Bold-seite.woff"),
        ("SERIF", "LiberationSerif-Regular.ttf", deutsch, "LiberationSerif-Regular-seite.woff"),
        ("SANS_ZUSATZ", "LiberationSans-Bold.ttf", zusatz, "LiberationSans-Bold-seite-zusatz.woff"),
        ("SERIF_ZUSATZ", "LiberationSerif-Regular.ttf", zusatz, "LiberationSerif-Regular-seite-zusatz.woff"),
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
