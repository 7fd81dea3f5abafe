#!/usr/bin/python3
# One walk through both windows by keyboard alone, as a screen reader follows
# it over the accessibility bus (AT-SPI): the keys come from xdotool through
# the X server and the window manager, the tree and the events from the bus.
#   atspi_gang.py PROGRAM
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

programm = sys.argv[1]
fehler = []
ereignisse = []  # (type, detail1, role, name) as they came


def pruefe(bedingung, text):
    print(("ok   " if bedingung else "FAIL ") + text, flush=True)
    if not bedingung:
        fehler.append(text)


def merke(e):
    try:
        rolle, name = e.source.getRoleName(), e.source.name
    except Exception:  # the source may be gone already
        rolle, name = "?", "?"
    ereignisse.append((e.type, e.detail1, rolle, name))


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
    zeile = "  " * tiefe + "%s \"%s\"" % (a.getRoleName(), a.name)
    try:
        zeile += " value %g" % a.queryValue().currentValue
    except NotImplementedError:
        pass
    keys = tasten_von(a) if a.getRoleName() == "push button" else ""
    if keys:
        zeile += " keys " + keys
    merkmale = sorted(z & {"active", "modal", "focused", "checked", "checkable", "showing"})
    if merkmale:
        zeile += " [" + ",".join(merkmale) + "]"
    zeilen.append(zeile)
    for k in a:
        baum(k, tiefe + 1, zeilen)
    return zeilen


def finde(a, rolle, name):
    if a.getRoleName() == rolle and a.name == name:
        return a
    for k in a:
        f = finde(k, rolle, name)
        if f:
            return f
    return None


def seit(n, art):
    return [e for e in ereignisse[n:] if e[0] == art]


prozess = subprocess.Popen([programm])
try:
    def anwendung():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.get_process_id() == prozess.pid:
                return a
        return None

    pruefe(warte(lambda: anwendung() is not None and anwendung().childCount > 0, 20), "the program is on the bus")
    app = anwendung()
    titel = next(f for f in app if f.getRoleName() == "frame")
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
    sprache = ""
    ende = time.time() + 20
    while not sprache and time.time() < ende:
        sprache = gebietsschema()
        if not sprache:
            pumpe(0.3)
    print("the application's locale:", sprache)
    pruefe(sprache.startswith("('de"), "the program says it speaks German")

    zeilen = baum(titel)
    print("\nthe title window as the bus shows it:\n" + "\n".join(zeilen) + "\n")
    pruefe(sum('label "Dirizodivi Kwiekreigen"' in z for z in zeilen) == 1, "the title is read once")
    pruefe(tasten_von(finde(titel, "push button", "Start")) == "Alt+S;Return;Enter", "Start's keys: Alt+S, Return, Enter")
    pruefe(tasten_von(finde(titel, "push button", "Ende")) == "Alt+E", "Ende's key: Alt+E")

    # Return in the title window: the simulation window, modal, active, with the focus on its first control.
    n = len(ereignisse)
    taste("Return")
    pruefe(warte(lambda: any(e[2] == "dialog" for e in seit(n, "window:activate"))), "Return opens the simulation window")
    dialog = next(f for f in anwendung() if f.getRoleName() == "dialog")
    pruefe({"modal", "active", "showing"} <= zustaende(dialog), "it is modal and active: " + ",".join(sorted(zustaende(dialog))))
    pruefe("active" not in zustaende(titel), "the title window is not active meanwhile")
    pruefe(warte(lambda: any(e[3] == "Netz zeichnen" for e in seit(n, "focus:"))), "the focus is on \"Netz zeichnen\"")
    pumpe(0.3)
    zeilen = baum(dialog)
    print("\nthe simulation window as the bus shows it:\n" + "\n".join(zeilen) + "\n")
    soll_tasten = {"System Schwarmmitte": "Alt+M", "Schwarm generieren": "Alt+G", "Schwarm zeichnen": "Alt+E",
                   "Stop": "Alt+S", "Zurück": "Alt+Z"}
    for name, soll in soll_tasten.items():
        pruefe(tasten_von(finde(dialog, "push button", name)) == soll, "%s's key: %s" % (name, soll))

    # Tab walks the check boxes and scroll bars in the layout's order; each focus event names its control.
    reihe = [("check box", "Schwarm"), ("scroll bar", "v- Masstab"), ("scroll bar", "s- Masstab"),
             ("check box", "Interaktion"), ("scroll bar", "dt"), ("check box", "Reflexion"),
             ("check box", "Netz zeichnen")]
    gang = []
    for rolle, name in reihe:
        n = len(ereignisse)
        taste("Tab")
        warte(lambda: seit(n, "focus:"), 5)
        pumpe(0.1)
        f = seit(n, "focus:")
        gang.append((f[-1][2], f[-1][3]) if f else ("none", ""))
        pruefe(gang[-1] == (rolle, name), "Tab: focus on %s \"%s\" (event: %s)" % (rolle, name, gang[-1]))
        if name == "s- Masstab":
            wert = finde(dialog, "scroll bar", name).queryValue()
            n = len(ereignisse)
            taste("Right")
            pruefe(warte(lambda: wert.currentValue == 11 and seit(n, "object:property-change:accessible-value")),
                   "Right raises \"s- Masstab\" to 11 and the reader is told")
            taste("Left")
            pruefe(warte(lambda: wert.currentValue == 10), "Left lowers it to 10 again")

    # A check box's state by the keyboard.
    n = len(ereignisse)
    taste("space")
    pruefe(warte(lambda: ("object:state-changed:checked", 1, "check box", "Netz zeichnen") in ereignisse[n:]),
           "Space ticks \"Netz zeichnen\" and the reader is told")
    taste("space")

    # "Stop" by its key: a toggle that tells whether the swarm stands.
    stop = finde(dialog, "push button", "Stop")
    pruefe(not {"checked", "pressed"} & zustaende(stop), "\"Stop\" is up while the swarm flies")
    n = len(ereignisse)
    taste("alt+s")
    pruefe(warte(lambda: ("object:state-changed:checked", 1, "push button", "Stop") in ereignisse[n:]),
           "Alt+S: \"Stop\" pressed in, the swarm stands, and the reader is told")
    pruefe({"checked", "pressed"} <= zustaende(stop), "its state says so: pressed, checked")
    n = len(ereignisse)
    taste("alt+s")
    pruefe(warte(lambda: ("object:state-changed:checked", 0, "push button", "Stop") in ereignisse[n:]),
           "Alt+S again: the swarm flies again")

    # Escape leaves nothing.
    taste("Escape")
    pumpe(0.3)
    pruefe("showing" in zustaende(dialog), "Escape leaves the simulation window open")

    # "Zurück" by its key: the title window is active again, and the reader is told.
    n = len(ereignisse)
    taste("alt+z")
    pruefe(warte(lambda: any(e[2] == "frame" for e in seit(n, "window:activate"))),
           "Alt+Z: back in the title window, the reader is told")
    pruefe(any(e[2] == "dialog" for e in seit(n, "window:deactivate")), "the simulation window is left")
    pruefe("showing" not in zustaende(dialog) and "modal" not in zustaende(dialog), "and it no longer shows")
    pruefe("active" in zustaende(titel), "the title window is active")

    print("\nthe events of the walk, as a screen reader hears them:")
    for e in ereignisse:
        if e[0] in ("focus:", "window:activate", "window:deactivate", "object:state-changed:checked",
                    "object:property-change:accessible-value"):
            print("  %s %s %s \"%s\"" % (e[0], e[1] if e[0].startswith("object:state") else "", e[2], e[3]))

    # "Ende" by its key ends the program cleanly.
    taste("alt+e")
    try:
        rc = prozess.wait(10)
    except subprocess.TimeoutExpired:
        rc = None
    pruefe(rc == 0, "Alt+E ends the program (exit status %s)" % rc)
finally:
    if prozess.poll() is None:
        prozess.kill()

if fehler:
    print("\n%d check(s) failed" % len(fehler))
    sys.exit(1)
print("\natspi: every check passed")
