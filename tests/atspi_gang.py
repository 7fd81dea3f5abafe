#!/usr/bin/python3
# One walk through both windows by keyboard alone, as a screen reader follows
# it over the accessibility bus (AT-SPI): the keys come from xdotool through
# the X server and the window manager, the tree and the events from the bus.
# In German (de) or in English (en): the English names and access letters are
# those of the program's English catalogue, ui/i18n/kwiek_en.ts.
#   atspi_gang.py PROGRAM [de|en]
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

programm = sys.argv[1]
sprache = sys.argv[2] if len(sys.argv) > 2 else "de"
fehler = []
ereignisse = []  # (type, detail1, role, name) as they came

# The roles the walk looks for, by what they are: the words a toolkit gives them differ
# between its versions (Qt 6.4 says "push button", 6.8 "button" for the same role).
ROLLEN = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_CHECK_BOX: "check box",
          pyatspi.ROLE_SCROLL_BAR: "scroll bar", pyatspi.ROLE_DIALOG: "dialog", pyatspi.ROLE_FRAME: "frame",
          pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_IMAGE: "image"}


def rolle_von(a):
    """The walk's word for a's role, from the role itself."""
    r = a.getRole()
    return ROLLEN.get(r, "other role %d (%s)" % (int(r), a.getRoleName()))


def pruefe(bedingung, text):
    print(("ok   " if bedingung else "FAIL ") + text, flush=True)
    if not bedingung:
        fehler.append(text)


def merke(e):
    try:
        wer, name = rolle_von(e.source), e.source.name
    except Exception:  # the source may be gone already
        wer, name = "?", "?"
    ereignisse.append((e.type, e.detail1, wer, name))


for art in ("focus:", "window:activate", "window:deactivate", "object:state-changed:checked",
            "object:state-changed:focused", "object:state-changed:showing", "object:property-change:accessible-value"):
    pyatspi.Registry.registerEventListener(merke, art)


def pumpe(sekunden):
    ende = time.time() + sekunden
    kontext = GLib.MainContext.default()
    while time.time() < ende:
        while kontext.iteration(False):
            pass
        time.sleep(0.01)


def warte(bedingung, sekunden=10.0):
    ende = time.time() + sekunden
    while time.time() < ende:
        pumpe(0.05)
        if bedingung():
            return True
    return False


def taste(t):
    subprocess.run(["xdotool", "key", "--clearmodifiers", t], check=True)


def zustaende(a):
    return {pyatspi.stateToString(s) for s in a.getState().getStates()}


def tasten_von(a):
    try:
        aktion = a.queryAction()
    except NotImplementedError:
        return ""
    return ";".join(aktion.getKeyBinding(i) for i in range(aktion.nActions))


def baum(a, tiefe=0, zeilen=None):
    zeilen = [] if zeilen is None else zeilen
    z = zustaende(a)
    zeile = "  " * tiefe + "%s \"%s\"" % (rolle_von(a), a.name)
    try:
        zeile += " value %g" % a.queryValue().currentValue
    except NotImplementedError:
        pass
    keys = tasten_von(a) if rolle_von(a) == "push button" else ""
    if keys:
        zeile += " keys " + keys
    merkmale = sorted(z & {"active", "modal", "focused", "checked", "checkable", "showing"})
    if merkmale:
        zeile += " [" + ",".join(merkmale) + "]"
    zeilen.append(zeile)
    for k in a:
        baum(k, tiefe + 1, zeilen)
    return zeilen


class Abbruch(Exception):
    """The walk cannot go on; the failed check says why."""


def suche(a, art, name):
    if rolle_von(a) == art and a.name == name:
        return a
    for k in a:
        f = suche(k, art, name)
        if f:
            return f
    return None


def finde(a, art, name):
    """The control of that role and name under a; where there is none, a failed check ends the walk."""
    f = suche(a, art, name)
    if f is None:
        pruefe(False, "there is a %s \"%s\" in %s \"%s\"" % (art, name, rolle_von(a), a.name))
        raise Abbruch()
    return f


def fenster(app, art):
    """The application's window of that role; where there is none, a failed check ends the walk."""
    for f in app:
        if rolle_von(f) == art:
            return f
    pruefe(False, "the program shows a %s" % art)
    raise Abbruch()


def seit(n, art):
    return [e for e in ereignisse[n:] if e[0] == art]


def katalog():
    """(context, German text, comment) -> English text, the finished entries of the catalogue."""
    pfad = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "i18n", "kwiek_en.ts")
    eintraege = {}
    for kontext in ET.parse(pfad).getroot().iter("context"):
        name = kontext.findtext("name")
        for m in kontext.iter("message"):
            t = m.find("translation")
            if t is not None and t.get("type") not in ("unfinished", "obsolete", "vanished") and t.text:
                eintraege[(name, m.findtext("source"), m.findtext("comment") or "")] = t.text
    return eintraege


uebersetzt = katalog() if sprache == "en" else {}


def t(kontext, text, kommentar=""):
    """A German text of the layouts as the program shows it in this walk's language."""
    if sprache != "en":
        return text
    if (kontext, text, kommentar) not in uebersetzt:
        pruefe(False, "the catalogue has English for %s \"%s\"" % (kontext, text))
        return text
    return uebersetzt[(kontext, text, kommentar)]


def buchstabe(kontext, caption, deutsch):
    """A panel's access letter in this walk's language."""
    return t(kontext, deutsch, "access letter of \"%s\", one of its letters" % caption)


T, S = "Tkwiektitelform", "TKwiekform"
print("\n=== the walk in %s ===" % ("English" if sprache == "en" else "German"), flush=True)
umgebung = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
umgebung.update({"LANG": "en_GB.UTF-8", "LANGUAGE": "en_GB"} if sprache == "en" else {"LANG": "de_DE.UTF-8"})
prozess = subprocess.Popen([programm], env=umgebung)
try:
    def anwendung():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.get_process_id() == prozess.pid:
                return a
        return None

    pruefe(warte(lambda: anwendung() is not None and anwendung().childCount > 0, 20), "the program is on the bus")
    app = anwendung()
    if app is None:
        raise Abbruch()
    titel = fenster(app, "frame")
    pruefe(warte(lambda: "active" in zustaende(titel), 10), "the title window is active")
    pumpe(0.5)

    # The language, for the reader's voice: the application's locale.
    adresse = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"], capture_output=True, text=True, check=True).stdout.strip()
    def gebietsschema():
        sprache = ""
        namen = subprocess.run(["gdbus", "call", "--address", adresse, "--dest", "org.freedesktop.DBus", "--object-path",
                                "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"],
                               capture_output=True, text=True, check=True).stdout
        for name in [n.strip(" '") for n in namen.strip("()[], \n").split(",")]:
            if not name.startswith(":"):
                continue
            pid = subprocess.run(["gdbus", "call", "--address", adresse, "--dest", "org.freedesktop.DBus", "--object-path",
                                  "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", name],
                                 capture_output=True, text=True).stdout
            if "(uint32 %d,)" % prozess.pid in pid:
                sprache = subprocess.run(["gdbus", "call", "--address", adresse, "--dest", name, "--object-path",
                                          "/org/a11y/atspi/accessible/root", "--method",
                                          "org.a11y.atspi.Application.GetLocale", "0"],
                                         capture_output=True, text=True).stdout.strip()
        return sprache

    # A slow program (under the sanitizers) may not answer at once: ask again for a while.
    gesprochen = ""
    ende = time.time() + 20
    while not gesprochen and time.time() < ende:
        gesprochen = gebietsschema()
        if not gesprochen:
            pumpe(0.3)
    print("the application's locale:", gesprochen)
    if sprache == "en":
        pruefe(gesprochen.startswith("('en_GB"), "the program says it speaks English")
    else:
        pruefe(gesprochen.startswith("('de_DE"), "the program says it speaks German")

    zeilen = baum(titel)
    print("\nthe title window as the bus shows it:\n" + "\n".join(zeilen) + "\n")
    pruefe(sum(('label "%s"' % t(T, "Dirizodivi Kwiekreigen")) in z for z in zeilen) == 1, "the title is read once")
    start, ende_knopf = t(T, "Start"), t(T, "Ende")
    soll = "Alt+%s;Return;Enter" % buchstabe(T, "Start", "S")
    pruefe(tasten_von(finde(titel, "push button", start)) == soll, "%s's keys: %s" % (start, soll))
    soll = "Alt+" + buchstabe(T, "Ende", "E")
    pruefe(tasten_von(finde(titel, "push button", ende_knopf)) == soll, "%s's key: %s" % (ende_knopf, soll))

    # Return in the title window: the simulation window, modal, active, with the focus on its first control.
    n = len(ereignisse)
    taste("Return")
    pruefe(warte(lambda: any(e[2] == "dialog" for e in seit(n, "window:activate"))), "Return opens the simulation window")
    dialog = fenster(anwendung(), "dialog")
    pruefe({"modal", "active", "showing"} <= zustaende(dialog), "it is modal and active: " + ",".join(sorted(zustaende(dialog))))
    pruefe("active" not in zustaende(titel), "the title window is not active meanwhile")
    netz = t(S, "Netz zeichnen")
    pruefe(warte(lambda: any(e[3] == netz for e in seit(n, "focus:"))), "the focus is on \"%s\"" % netz)
    pumpe(0.3)
    zeilen = baum(dialog)
    print("\nthe simulation window as the bus shows it:\n" + "\n".join(zeilen) + "\n")
    deutsche_tasten = {"System Schwarmmitte": "M", "Schwarm generieren": "G", "Schwarm zeichnen": "E", "Stop": "S",
                       "Zurück": "Z"}
    tasten = {}
    for deutsch, b in deutsche_tasten.items():
        name, b = t(S, deutsch), buchstabe(S, deutsch, b)
        tasten[deutsch] = b
        pruefe(b.lower() in name.lower(), "%s's letter %s is one of its caption's" % (name, b))
        pruefe(tasten_von(finde(dialog, "push button", name)) == "Alt+" + b, "%s's key: Alt+%s" % (name, b))
    pruefe(len(set(tasten.values())) == len(tasten), "no two panels of the simulation window share a letter")

    # Tab walks every control in the table's order, the panels last, round to the first;
    # each focus event names its control.
    reihe = [("check box", t(S, "Schwarm")), ("scroll bar", t(S, "v- Masstab")), ("scroll bar", t(S, "s- Masstab")),
             ("check box", t(S, "Interaktion")), ("scroll bar", t(S, "dt")), ("check box", t(S, "Reflexion")),
             ("push button", t(S, "System Schwarmmitte")), ("push button", t(S, "Schwarm generieren")),
             ("push button", t(S, "Schwarm zeichnen")), ("push button", t(S, "Stop")), ("push button", t(S, "Zurück")),
             ("check box", netz)]
    s_masstab = t(S, "s- Masstab")
    gang = []
    for rolle, name in reihe:
        n = len(ereignisse)
        taste("Tab")
        warte(lambda: seit(n, "focus:"), 5)
        pumpe(0.1)
        f = seit(n, "focus:")
        gang.append((f[-1][2], f[-1][3]) if f else ("none", ""))
        pruefe(gang[-1] == (rolle, name), "Tab: focus on %s \"%s\" (event: %s)" % (rolle, name, gang[-1]))
        if name == s_masstab:
            wert = finde(dialog, "scroll bar", name).queryValue()
            n = len(ereignisse)
            taste("Right")
            pruefe(warte(lambda: wert.currentValue == 11 and seit(n, "object:property-change:accessible-value")),
                   "Right raises \"%s\" to 11 and the reader is told" % name)
            taste("Left")
            pruefe(warte(lambda: wert.currentValue == 10), "Left lowers it to 10 again")

    # A check box's state by the keyboard.
    n = len(ereignisse)
    taste("space")
    pruefe(warte(lambda: ("object:state-changed:checked", 1, "check box", netz) in ereignisse[n:]),
           "Space ticks \"%s\" and the reader is told" % netz)
    taste("space")

    # The scroll bars as a reader sets them: a value set over the bus is the program's (Right,
    # which the program moves on from the value it holds, goes on from there), and the step
    # the reader is told is the one an arrow moves, the table's.
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "kern", "steuerung.h")) as f:
        schritt = int(re.search(r"schieber_schritt = (\d+)", f.read()).group(1))
    for deutsch in ("v- Masstab", "s- Masstab", "dt"):
        name = t(S, deutsch)
        leiste = finde(dialog, "scroll bar", name)
        wert = leiste.queryValue()
        pruefe(wert.minimumIncrement == schritt, "\"%s\" tells its step %d (%g)" % (name, schritt, wert.minimumIncrement))
        vorher = wert.currentValue
        ziel = vorher + 7 if vorher + 7 <= wert.maximumValue else vorher - 7
        wert.currentValue = ziel
        pruefe(warte(lambda: wert.currentValue == ziel), "\"%s\" set to %g over the bus" % (name, ziel))
        n = len(ereignisse)
        leiste.queryComponent().grabFocus()
        pruefe(warte(lambda: any(e[3] == name for e in seit(n, "focus:")), 5), "\"%s\" takes the focus from the bus" % name)
        taste("Right")
        pruefe(warte(lambda: wert.currentValue == ziel + schritt), "the program holds %g: Right goes on to %g (%g)"
               % (ziel, ziel + schritt, wert.currentValue))
        wert.currentValue = vorher
        pruefe(warte(lambda: wert.currentValue == vorher), "and back to %g" % vorher)

    # "Stop" by its key: a toggle that tells whether the swarm stands.
    stop_name, stop_taste = t(S, "Stop"), "alt+" + tasten["Stop"].lower()
    stop = finde(dialog, "push button", stop_name)
    pruefe(not {"checked", "pressed"} & zustaende(stop), "\"%s\" is up while the swarm flies" % stop_name)
    n = len(ereignisse)
    taste(stop_taste)
    pruefe(warte(lambda: ("object:state-changed:checked", 1, "push button", stop_name) in ereignisse[n:]),
           "%s: \"%s\" pressed in, the swarm stands, and the reader is told" % (stop_taste, stop_name))
    pruefe({"checked", "pressed"} <= zustaende(stop), "its state says so: pressed, checked")
    n = len(ereignisse)
    taste(stop_taste)
    pruefe(warte(lambda: ("object:state-changed:checked", 0, "push button", stop_name) in ereignisse[n:]),
           "%s again: the swarm flies again" % stop_taste)
    pruefe(not {"checked", "pressed"} & zustaende(stop), "and \"%s\" is up again" % stop_name)

    # Escape leaves nothing.
    taste("Escape")
    pumpe(0.3)
    pruefe("showing" in zustaende(dialog), "Escape leaves the simulation window open")

    # "Zurück" by its key: the title window is active again, and the reader is told.
    n = len(ereignisse)
    zurueck_taste = "alt+" + tasten["Zurück"].lower()
    taste(zurueck_taste)
    pruefe(warte(lambda: any(e[2] == "frame" for e in seit(n, "window:activate"))),
           "%s: back in the title window, the reader is told" % zurueck_taste)
    pruefe(any(e[2] == "dialog" for e in seit(n, "window:deactivate")), "the simulation window is left")
    pruefe("showing" not in zustaende(dialog) and "modal" not in zustaende(dialog), "and it no longer shows")
    pruefe("active" in zustaende(titel), "the title window is active")
    pruefe(warte(lambda: ("push button", start) in [(e[2], e[3]) for e in seit(n, "focus:")]),
           "the focus is back on \"%s\", and the reader is told" % start)
    # Tab in the title window: "Ende", then round to "Start".
    for name in (ende_knopf, start):
        n = len(ereignisse)
        taste("Tab")
        pruefe(warte(lambda: ("push button", name) in [(e[2], e[3]) for e in seit(n, "focus:")]),
               "Tab: focus on push button \"%s\"" % name)

    print("\nthe events of the walk, as a screen reader hears them:")
    for e in ereignisse:
        if e[0] in ("focus:", "window:activate", "window:deactivate", "object:state-changed:checked",
                    "object:property-change:accessible-value"):
            print("  %s %s %s \"%s\"" % (e[0], e[1] if e[0].startswith("object:state") else "", e[2], e[3]))

    # "Ende" by its key ends the program cleanly.
    ende_taste = "alt+" + buchstabe(T, "Ende", "E").lower()
    taste(ende_taste)
    try:
        rc = prozess.wait(10)
    except subprocess.TimeoutExpired:
        rc = None
    pruefe(rc == 0, "%s ends the program (exit status %s)" % (ende_taste, rc))
except Abbruch:
    print("the walk in %s ends here" % sprache)
finally:
    if prozess.poll() is None:
        prozess.kill()

if fehler:
    print("\n%d check(s) failed in the walk in %s" % (len(fehler), sprache))
    sys.exit(1)
print("\natspi: every check of the walk in %s passed" % sprache)
