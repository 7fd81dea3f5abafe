// The picture: the picture maker's device pixels onto the canvas, only the
// rectangles that changed, at the screen's resolution.
function bildAnbinden({ M }) {
  const leinwand = document.getElementById("PaintBox1");
  const zeichnen2d = leinwand.getContext("2d", { alpha: false });
  let skala = window.devicePixelRatio || 1;
  let offen = true; // a picture is owed
  // The picture maker's changed rectangles onto the canvas.
  const rechtecke = (n) => {
    if (n === 0) return;
    const b = M._kw_bild_breite(), h = M._kw_bild_hoehe();
    const pixel = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, M._kw_pixel(), b * h * 4), b, h);
    const r = new Int32Array(M.HEAPU8.buffer, M._kw_rechtecke(), 4 * n);
    for (let i = 0; i < n; ++i) zeichnen2d.putImageData(pixel, 0, 0, r[4 * i], r[4 * i + 1], r[4 * i + 2], r[4 * i + 3]);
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
