// The picture maker's text interface: a text's cell, and its glyphs' coverage
// at the device's resolution, from the browser's font engine in the fonts the
// page carries.
function textAnbinden() {
  // The fonts the plot names, as the page carries them.
  const schriften = {
    "Times New Roman": (px) => `normal ${px}px "Kwiek Times"`,
    "System": (px) => `bold ${px}px "Kwiek System"`,
  };
  const schrift = (name, px) => (schriften[name] || schriften["Times New Roman"])(px);
  const messflaeche = new OffscreenCanvas(1, 1).getContext("2d");
  const oberlaenge = (name, px) => {
    messflaeche.font = schrift(name, px);
    return Math.round(messflaeche.measureText("").fontBoundingBoxAscent);
  };
  const kwiekText = {
    messen(text, name, px) {
      messflaeche.font = schrift(name, px);
      const m = messflaeche.measureText(text);
      return {
        breite: Math.round(m.width),
        hoehe: Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent),
      };
    },
    deckung(text, name, px, skala, breite, hoehe) {
      const c = new OffscreenCanvas(breite, hoehe).getContext("2d", { willReadFrequently: true });
      c.setTransform(skala, 0, 0, skala, 0, 0);
      c.font = schrift(name, px);
      c.fillStyle = "#fff";
      c.fillText(text, 0, oberlaenge(name, px));
      const rgba = c.getImageData(0, 0, breite, hoehe).data;
      const d = new Uint8Array(breite * hoehe);
      for (let i = 0; i < d.length; ++i) d[i] = rgba[4 * i + 3];
      return d;
    },
  };
  // The fonts in the sizes the plot and the windows use, loaded before the first measure:
  // each face of them that holds a character of texte (the faces of a language's own
  // characters once the page speaks it).
  const geladen = (texte = " ") => Promise.all([document.fonts.load(schrift("System", 13), texte),
    document.fonts.load(schrift("Times New Roman", 11), texte), document.fonts.load(schrift("Times New Roman", 64), texte)]);
  // What the core's layout needs of the fonts: the height of a line of the
  // windows' font, the width of the title's letters (the widest of titel), the widest of captions.
  const masse = (titel, beschriftungen) => ({
    zeile: kwiekText.messen("", "System", 13).hoehe,
    titel: Math.max(0, ...titel.map((t) => kwiekText.messen(t, "Times New Roman", 64).breite)),
    knopftext: Math.max(0, ...beschriftungen.map((b) => kwiekText.messen(b, "System", 13).breite)),
  });
  return { kwiekText, geladen, masse };
}
