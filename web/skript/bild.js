// The picture: the picture maker's device pixels onto the canvas, only the
// rectangles that changed, at the screen's resolution.
function bildAnbinden({ M }) {
  const leinwand = document.getElementById("PaintBox1");
  const zeichnen2d = leinwand.getContext("2d", { alpha: false });
  let skala = window.devicePixelRatio || 1;
  let offen = true; // a picture is owed
  // The picture maker's pixels as image data over the module's memory: made
  // anew only where they moved, grew or the memory itself grew, not every frame.
  let pixel = null;
  const bilddaten = () => {
    const b = M._kw_bild_breite(), h = M._kw_bild_hoehe(), p = M._kw_pixel();
    if (!pixel || pixel.width !== b || pixel.height !== h || pixel.data.buffer !== M.HEAPU8.buffer || pixel.data.byteOffset !== p)
      pixel = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, p, b * h * 4), b, h);
    return pixel;
  };
  // The picture maker's changed rectangles onto the canvas.
  const rechtecke = (n) => {
    if (n === 0) return;
    const daten = bilddaten(), r = M.HEAP32, o = M._kw_rechtecke() >> 2;
    for (let i = o; i < o + 4 * n; i += 4) zeichnen2d.putImageData(daten, 0, 0, r[i], r[i + 1], r[i + 2], r[i + 3]);
  };
  const zeigen = () => {
    offen = false;
    const n = M._kw_bild(skala);
    const b = M._kw_bild_breite(), h = M._kw_bild_hoehe();
    if (leinwand.width !== b || leinwand.height !== h) {
      leinwand.width = b;
      leinwand.height = h;
    }
    bild.rechtecke(n);
  };
  // Another screen resolution (the window moved to another screen, a zoom): the whole picture anew.
  const neueSkala = (danach) => {
    skala = window.devicePixelRatio || 1;
    offen = true;
    danach();
    matchMedia(`(resolution: ${skala}dppx)`).addEventListener("change", () => neueSkala(danach), { once: true });
  };
  const bild = {
    rechtecke, zeigen, neueSkala,
    offen: () => offen,
    schulden: () => (offen = true),
  };
  return bild;
}
