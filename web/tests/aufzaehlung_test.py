#!/usr/bin/env python3
"""The core's enumerations as the page's build writes them into the script:
read from the core's headers in their order, a shape the reading does not know
stops the build, and every name the script compares a value with is one the
core has."""
import glob
import os
import re
import sys
import unittest

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
KERN = os.path.join(WEB, "..", "kern")
sys.path.insert(0, WEB)
import packen  # noqa: E402


def lies_kern(name):
    with open(os.path.join(KERN, name), encoding="utf-8") as f:
        return f.read()


class Lesen(unittest.TestCase):
    def test_formen(self):
        faelle = [
            ("in one line", "enum class Art : std::uint8_t { keins, frame, nach_ms };", ["keins", "frame", "nach_ms"]),
            ("no underlying type", "enum class Art { a, b };", ["a", "b"]),
            ("comments with commas, a comma after the last",
             "enum class Was : std::uint8_t {\n    nichts, // a, b\n    /* c, d */ druecken,\n    menue, // e\n};",
             ["nichts", "druecken", "menue"]),
            ("nested in a struct, another enumeration beside it",
             "struct B {\n  enum class Was : int { x, y };\n};\nenum class Wasser { z };", ["x", "y"]),
        ]
        for name, kopf, soll in faelle:
            with self.subTest(name):
                self.assertEqual(packen.aufzaehlung(kopf, re.search(r"enum class (\w+)", kopf).group(1)), soll)

    def test_unbekannte_formen_halten_den_bau_an(self):
        faelle = [
            ("an explicit value: the places no longer the numbers", "enum class Art { a, b = 4, c };"),
            ("two of the name", "enum class Art { a };\nstruct S { enum class Art { b }; };"),
            ("none of the name, only a longer one", "enum class Arten { a, b };"),
            ("empty", "enum class Art {};"),
            ("a value from elsewhere", "enum class Art { a = Anderes::b };"),
        ]
        for name, kopf in faelle:
            with self.subTest(name), self.assertRaises(SystemExit):
                packen.aufzaehlung(kopf, "Art")

    def test_die_echten_koepfe(self):
        # Each enumeration the script reads is found once and read whole: as many
        # names as the header has enumerators before its closing brace.
        for konstante, datei, name in packen.AUFZAEHLUNGEN:
            with self.subTest(konstante):
                namen = packen.aufzaehlung(lies_kern(datei), name)
                self.assertGreater(len(namen), 1)
                self.assertEqual(len(set(namen)), len(namen))
        skript = packen.aufzaehlungen(lies_kern)
        self.assertIn('const WAS = ["nichts", "geschluckt", "druecken"', skript)


class Skript(unittest.TestCase):
    def test_jeder_verglichene_name_ist_einer_des_kerns(self):
        listen = {k: packen.aufzaehlung(lies_kern(d), n) for k, d, n in packen.AUFZAEHLUNGEN}
        art = set(listen["ART"]) | set(listen["WECKART"]) # .art is a control's kind or a wake-up's
        gefunden = {"was": 0, "art": 0}
        for datei in glob.glob(os.path.join(WEB, "skript", "*.js")) + [os.path.join(WEB, "seite.js")]:
            with open(datei, encoding="utf-8") as f:
                text = f.read()
            for feld, wert in re.findall(r"\.(was|art)\s*[!=]==\s*\"([^\"]*)\"", text):
                gefunden[feld] += 1
                with self.subTest(datei=os.path.basename(datei), feld=feld, wert=wert):
                    self.assertIn(wert, set(listen["WAS"]) if feld == "was" else art)
            for wert in re.findall(r"\b(?:alle|imTitel)\(\"([^\"]*)\"\)", text):
                with self.subTest(datei=os.path.basename(datei), art=wert):
                    self.assertIn(wert, listen["ART"])
        # The scripts do compare with these names: the reading above found them.
        self.assertGreater(gefunden["was"], 3)
        self.assertGreater(gefunden["art"], 3)


if __name__ == "__main__":
    unittest.main()
