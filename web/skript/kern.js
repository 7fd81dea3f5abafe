// The core's interface: texts into the module and out of it, the events and
// the controls by their names in the core, the page's time, and the core's
// answers read out of the numbers it gives.
function kernAnbinden(M) {
  // f with the texts as C strings in the module's memory, for the call's time.
  const mitTexten = (texte, f) => {
    const zeiger = texte.map((t) => {
      const laenge = M.lengthBytesUTF8(t) + 1, p = M._malloc(laenge);
      M.stringToUTF8(t, p, laenge);
      return p;
    });
    try {
      return f(...zeiger);
    } finally {
      for (const p of zeiger) M._free(p);
    }
  };
  const text = (p) => M.UTF8ToString(p);
  const nummern = new Map();
  const nummer = (name) => {
    if (!nummern.has(name)) {
      const n = mitTexten([name], (p) => M._kw_ereignis_nummer(p));
      if (n < 0) throw new Error("no event " + name);
      nummern.set(name, n);
    }
    return nummern.get(name);
  };
  // The windows as the core numbers them.
  const TITEL = 0, SIMULATION = 1;
  const steuer = (fenster, name) => mitTexten([name], (p) => M._kw_steuer(fenster, p));
  const jetzt = () => performance.now(); // the page's monotonic clock, for every event and wake-up
  // The answer's bits, as seite.cpp packs them.
  const lesen = (a) => ({
    bild: (a & 1) !== 0, laeuft: (a & 2) !== 0, simulation: (a & 4) !== 0,
    anzeigen: (a & 8) !== 0, schliessen: (a & 16) !== 0, ende: (a & 32) !== 0,
  });
  // What a key press means, as the core answers it (Bedeutung::Was in order).
  const WAS = ["nichts", "geschluckt", "druecken", "stellen", "fokus", "vollbild", "bild_kopieren", "bild_speichern", "menue"];
  const taste = (fenster, fokus, e, vollbild = false) => {
    const b = mitTexten([e.code, e.key], (c, k) => M._kw_taste(fenster, fokus, c, k, +e.altKey, +e.ctrlKey, +e.shiftKey, +e.metaKey, +vollbild));
    return { was: WAS[b & 15], steuer: ((b >> 4) & 255) - 1, wert: b >> 12 };
  };
  return {
    M, TITEL, SIMULATION, nummer, steuer, jetzt, lesen, taste,
    starten: (sprache) => mitTexten([sprache], (p) => M._kw_anfang(jetzt(), p)),
    englisch: () => M._kw_englisch() !== 0,
    wort: (kontext, quelle, kommentar = "") => mitTexten([kontext, quelle, kommentar], (a, b, c) => text(M._kw_wort(a, b, c))),
    unbekannterFehler: () => text(M._kw_unbekannter_fehler()),
    beschriftung: (s) => text(M._kw_beschriftung(s)),
    unterstrichen: (s) => M._kw_unterstrichen(s),
    tasten: (s) => text(M._kw_tasten(s)),
  };
}
