// The core's interface: texts into the module and out of it, the events and
// the core's table of controls, the page's time, and the core's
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
  // The windows as the core numbers them.
  const TITEL = 0, SIMULATION = 1;
  // A field of a packed number, as the module's antwortbits.h lays it out.
  const feld = ([stelle, breite], n) => (breite === 0 ? n >> stelle : (n >> stelle) & ((1 << breite) - 1));
  // The core's table of controls: each one's window, kind (ART, the core's
  // enumeration as the build writes it in), name, range, Tab place.
  const tabelle = Array.from({ length: M._kw_steuer_zahl() }, (_, n) => {
    const angabe = (was) => M._kw_steuer_angabe(n, was);
    return {
      nummer: n, name: text(M._kw_steuer_name(n)), fenster: angabe(0), art: ART[angabe(1)],
      min: angabe(2), max: angabe(3), tab: angabe(4), umschalter: angabe(5) !== 0,
      schritt: angabe(6), seite: angabe(7), raste: angabe(8), standard: angabe(9) !== 0,
    };
  });
  const jetzt = () => performance.now(); // the page's monotonic clock, for every event and wake-up
  // The answer's bits; where it moves the focus, to which control (-1 none).
  const lesen = (a) => ({
    bild: feld(BITS.antwort.bild, a), anzeigen: feld(BITS.antwort.anzeigen, a), schliessen: feld(BITS.antwort.schliessen, a),
    ende: feld(BITS.antwort.ende, a), fokus: feld(BITS.antwort.fokus, a) ? feld(BITS.antwort.fokusziel, a) - 1 : null,
    ansage: feld(BITS.antwort.ansage, a) !== 0, beschreibung: feld(BITS.antwort.beschreibung, a) !== 0,
  });
  // The last answer's values by the table's numbers, and which of them it changed.
  const werte = () => new Int32Array(M.HEAPU8.buffer, M._kw_werte(), tabelle.length);
  const geaendert = () => M._kw_geaendert() >>> 0;
  // When to wake the core next, by the last answer: art "keins", "frame" (not
  // sooner than ms) or "nach_ms" (WECKART, written in by the build from the core).
  const weckplan = () => {
    const w = M._kw_weckplan();
    return { art: WECKART[feld(BITS.weckplan.art, w)], ms: feld(BITS.weckplan.ms, w) };
  };
  // What a key press means, as the core answers it (WAS: the core's
  // enumeration in order, written in by the build from its header).
  const taste = (fenster, fokus, e, meldung, vollbild = false) => {
    const b = mitTexten([e.code, e.key], (c, k) =>
      M._kw_taste(fenster, fokus, c, k, +e.altKey, +e.ctrlKey, +e.shiftKey, +e.metaKey, +meldung, +vollbild));
    return { was: WAS[feld(BITS.taste.was, b)], steuer: feld(BITS.taste.steuer, b) - 1, wert: feld(BITS.taste.wert, b) };
  };
  return {
    M, TITEL, SIMULATION, tabelle, jetzt, lesen, taste, werte, geaendert, weckplan,
    starten: (sprachen) => mitTexten([sprachen.join(",")], (p) => M._kw_anfang(jetzt(), p)),
    sprache: () => text(M._kw_sprache()),
    wort: (kontext, quelle, kommentar = "") => mitTexten([kontext, quelle, kommentar], (a, b, c) => text(M._kw_wort(a, b, c))),
    unbekannterFehler: () => text(M._kw_unbekannter_fehler()),
    // What the last answer says it did, the plot's description, where the swarm is now.
    ansage: () => text(M._kw_ansage()),
    beschreibung: () => text(M._kw_beschreibung()),
    schwarmlage: () => text(M._kw_schwarmlage()),
    beschriftung: (s) => text(M._kw_beschriftung(s)),
    unterstrichen: (s) => M._kw_unterstrichen(s),
    unterstreichung: (s, alt) => M._kw_unterstreichung(s, +alt),
    tasten: (s) => text(M._kw_tasten(s)),
  };
}
