#!/usr/bin/env python3
"""Cuts the page's two fonts down to the characters the page shows and writes
them as WOFF files, which are committed (web/schriften) and embedded by
packen.py. Run again (make resources-fonts) only when the page shows a
character the subsets lack; it needs Debian's fonttools and Liberation fonts.
   schriften.py ZIELORDNER"""
import io
import logging
import os
import sys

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

# Each subset: the file it is cut from, the characters it keeps, the file it becomes.
TEILE = [
    ("LiberationSans-Bold.ttf", SANS_TEXT, "LiberationSans-Bold-seite.woff"),
    ("LiberationSerif-Regular.ttf", SERIF_TEXT, "LiberationSerif-Regular-seite.woff"),
]


def teilschrift(datei, text):
    """The font cut down to the glyphs of text, as WOFF bytes."""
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
    if len(sys.argv) != 2:
        sys.exit("usage: schriften.py ZIELORDNER")
    ziel = sys.argv[1]
    os.makedirs(ziel, exist_ok=True)
    for quelle, text, name in TEILE:
        with open(os.path.join(ziel, name), "wb") as f:
            f.write(teilschrift(os.path.join(SCHRIFTEN, quelle), text))


if __name__ == "__main__":
    main()
