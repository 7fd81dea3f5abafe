// The core's interface: texts into the module, the events by their names in
// the core, and its answers read out of the one number it gives.
function kernAnbinden(M) {
  // f with the text as a C string in the module's memory, for the call's time.
  const mitText = (text, f) => {
    const laenge = M.lengthBytesUTF8(text) + 1, p = M._malloc(laenge);
    M.stringToUTF8(text, p, laenge);
    try {
      return f(p);
    } finally {
      M._free(p);
    }
  };
  const nummern = new Map();
  const nummer = (name) => {
    if (!nummern.has(name)) {
      const n = mitText(name, (p) => M._kw_ereignis_nummer(p));
      if (n < 0) throw new Error("no event " + name);
      nummern.set(name, n);
    }
    return nummern.get(name);
  };
  // The answer's bits, as seite.cpp packs them.
  const lesen = (a) => ({
    bild: (a & 1) !== 0, laeuft: (a & 2) !== 0, simulation: (a & 4) !== 0,
    anzeigen: (a & 8) !== 0, schliessen: (a & 16) !== 0, ende: (a & 32) !== 0,
  });
  return { M, mitText, nummer, lesen };
}
