#!/usr/bin/python3
# What a screen reader finds of a browser's page on the accessibility bus
# (AT-SPI), and what it does there, for the page's walk (web/tests/atspi.test.mjs):
# it reads one request a line on its input and answers each with one line of
# JSON. The browser is the application of the process id it is given; keys come
# from xdotool through the X server and the window manager, as a person's do.
#   atspi_seite.py PID
# Requests ({"was": ...}):
#   da          whether the application is on the bus and shows a document named `name`
#   baum        every node of that document: role, name, description, states, text,
#               value (current, least, most, step), actions, path (child indices)
#   aktion      do action `aktion` (or the first) of the node at `pfad` in it
#   setzen      set the value of the node at `pfad` in it to `wert`
#   taste       press `taste` (xdotool's name for the key)
import json
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

pid = int(sys.argv[1])

# The roles by what they are: the words differ between versions of at-spi.
ROLLEN = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_CHECK_BOX: "check box",
          pyatspi.ROLE_SCROLL_BAR: "scroll bar", pyatspi.ROLE_SLIDER: "slider", pyatspi.ROLE_DIALOG: "dialog",
          pyatspi.ROLE_FRAME: "frame", pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_IMAGE: "image",
          pyatspi.ROLE_DOCUMENT_WEB: "document", pyatspi.ROLE_HEADING: "heading", pyatspi.ROLE_ALERT: "alert",
          pyatspi.ROLE_STATIC: "static", pyatspi.ROLE_SECTION: "section", pyatspi.ROLE_PARAGRAPH: "paragraph",
          pyatspi.ROLE_STATUS_BAR: "status bar", pyatspi.ROLE_LANDMARK: "landmark",
          pyatspi.ROLE_TOGGLE_BUTTON: "toggle button", pyatspi.ROLE_INTERNAL_FRAME: "internal frame"}


def rolle_von(a):
    r = a.getRole()
    return ROLLEN.get(r, a.getRoleName())


def anwendung():
    for a in pyatspi.Registry.getDesktop(0):
        try:
            if a is not None and a.get_process_id() == pid:
                return a
        except Exception:  # an application that went away meanwhile
            continue
    return None


def knoten(a, pfad):
    z = {"pfad": pfad, "rolle": rolle_von(a), "name": a.name or "", "beschreibung": a.description or "",
         "zustaende": sorted(pyatspi.stateToString(s) for s in a.getState().getStates())}
    try:
        w = a.queryValue()
        z["wert"] = {"jetzt": w.currentValue, "min": w.minimumValue, "max": w.maximumValue, "schritt": w.minimumIncrement}
    except NotImplementedError:
        pass
    try:
        t = a.queryText()
        z["text"] = t.getText(0, min(t.characterCount, 400))
    except NotImplementedError:
        z["text"] = ""
    try:
        ak = a.queryAction()
        z["aktionen"] = [ak.getName(i) for i in range(ak.nActions)]
    except NotImplementedError:
        z["aktionen"] = []
    return z


# Where the browser's own parts lie, which hold no page: not searched for the document.
FREMD = {pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_PAGE_TAB_LIST,
         pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_STATUS_BAR}


def dokument(name):
    """The page's document, of that name (its title), or None."""
    app = anwendung()
    if app is None:
        return None
    app.clear_cache()
    reihe = [app]
    while reihe:
        a = reihe.pop(0)
        if a is None:
            continue
        r = a.getRole()
        if r == pyatspi.ROLE_DOCUMENT_WEB and a.name == name:
            return a
        if r in FREMD:
            continue
        reihe.extend(a.getChildAtIndex(i) for i in range(a.childCount))
    return None


gefunden = None  # the document: found by "da", held until it goes


def baum():
    """Every node of the page's document, depth first, each with its path of child indices."""
    global gefunden
    if gefunden is None:
        raise LookupError("no document found yet")
    try:
        gefunden.clear_cache()
        aus = []

        def gehen(a, pfad):
            aus.append(knoten(a, pfad))
            for i in range(a.childCount):
                k = a.getChildAtIndex(i)
                if k is not None:
                    gehen(k, pfad + [i])

        gehen(gefunden, [])
        return aus
    except Exception:  # the document went (a new page): found anew at the next request
        gefunden = None  # the document: found by "da", held until it goes
        raise


def finde(pfad):
    a = gefunden
    for i in pfad:
        a = a.getChildAtIndex(i)
    return a


def antworten(anfrage):
    was = anfrage["was"]
    if was == "da":
        global gefunden
        gefunden = dokument(anfrage["name"])
        return {"da": gefunden is not None}
    if was == "baum":
        return {"baum": baum()}
    if was == "aktion":
        a = finde(anfrage["pfad"])
        ak = a.queryAction()
        namen = [ak.getName(i) for i in range(ak.nActions)]
        i = namen.index(anfrage["aktion"]) if anfrage.get("aktion") else 0
        return {"getan": bool(ak.doAction(i)), "aktion": namen[i]}
    if was == "setzen":
        w = finde(anfrage["pfad"]).queryValue()
        w.currentValue = float(anfrage["wert"])
        return {"getan": True}
    if was == "taste":
        subprocess.run(["xdotool", "key", "--clearmodifiers", anfrage["taste"]], check=True)
        return {"getan": True}
    raise ValueError("no request " + was)


for zeile in sys.stdin:
    if not zeile.strip():
        continue
    try:
        antwort = antworten(json.loads(zeile))
    except Exception as e:  # the walk reads the reason as its failure
        antwort = {"fehler": "%s: %s" % (type(e).__name__, e)}
    print(json.dumps(antwort), flush=True)
