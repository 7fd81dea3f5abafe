#!/usr/bin/env python3
"""Cuts the page's two fonts down to the characters the page shows and writes
them as WOFF files, which are committed (web/schriften) and embedded by
packen.py: each font's German subset, and beside it a face of the characters
that only its English shows (from the program's catalogue). Run again (make
resources-fonts) when the page shows a character the subsets lack: packen.py
stops and says so. It needs Debian's fonttools and Liberation fonts.
   schriften.py KATALOG ZIELORDNER"""
import io
import logging
import os
import sys
import xml.etree.ElementTree as ET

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


def teile(k):
    """Each face: the placeholder in seite.css, the file it is cut from, the characters
    it keeps, the file it becomes. An English face holds what its German subset lacks
    (the German subset itself stays as it is, so that German renders as it did)."""
    zusatz = lambda text, schon: "".join(sorted(set(text) - set(schon) - set(" ")))
    return [
        ("SANS", "LiberationSans-Bold.ttf", SANS_TEXT, "LiberationSans-Bold-seite.woff"),
        ("SERIF", "LiberationSerif-Regular.ttf", SERIF_TEXT, "LiberationSerif-Regular-seite.woff"),
        ("SANS_EN", "LiberationSans-Bold.ttf", zusatz(uebersetzungen(k), SANS_TEXT), "LiberationSans-Bold-seite-en.woff"),
        ("SERIF_EN", "LiberationSerif-Regular.ttf", zusatz(uebersetzungen(k, SERIF_WOERTER), SERIF_TEXT),
         "LiberationSerif-Regular-seite-en.woff"),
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
    puffer = io.BytesIO()
    schrift.flavor = "woff"
    schrift.save(puffer)
    return puffer.getvalue()


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: schriften.py KATALOG ZIELORDNER")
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
