// The layout: the title window is the whole page; the simulation window, with
// the page's own frame round it, designed to stand in the middle, stands or
// fills the page as the core answers how a window fits a screen (einpassen:
// the desktop's placement, and when to fill the area as a maximised window);
// where everything goes inside a window of that size is the core's one policy
// too (panel beside the plot or under it, the buttons' heights, the title's
// panels), for the fonts as the page measures them.
//   schirm: the Fullscreen API (vollbild.js); on the screen the window fills it, as it fills the page
function lageAnbinden({ kern, steuer, masse, groesse, schirm }) {
  const M = kern.M;
  const $ = (id) => document.getElementById(id);
  const dialog = $("Kwiekform"), leinwand = $("PaintBox1"), innen = $("innen"), panel = $("Panel1s");
  const BAR = 24, RAHMEN = 1; // the page's own frame of the simulation window: its title bar and border
  const BALKEN = 24; // room for a scroll bar: WebKitGTK's take the clicks of some 20 pixels along the edge
  const ZAHL = 3 + 4 * 64, puffer = M._malloc(4 * ZAHL); // room for the answers of kw_lage and kw_einpassen
  let vollbild = false;

  const lage = (fenster, breite, hoehe) => {
    const m = masse();
    const n = M._kw_lage(fenster, Math.max(1, breite), Math.max(1, hoehe), m.zeile, m.titel, m.knopftext, puffer, ZAHL);
    if (n < 0) throw new Error("more controls than the layout's room");
    const z = Array.from(new Int32Array(M.HEAPU8.buffer, puffer, n));
    const feld = (i) => ({ x: z[i], y: z[i + 1], breite: z[i + 2], hoehe: z[i + 3] });
    return { breite: z[0], hoehe: z[1], untereinander: z[2] !== 0, plot: feld(3), tafel: feld(7), feld: (s) => feld(11 + 4 * s) };
  };
  const setzen = (el, f, x0 = 0, y0 = 0) => {
    el.style.left = f.x - x0 + "px";
    el.style.top = f.y - y0 + "px";
    el.style.width = f.breite + "px";
    el.style.height = f.hoehe + "px";
  };
  // Each of a window's controls at its field; a check box is the label round it, a scroll bar the bar round its input.
  const steuerSetzen = (fenster, l, x0, y0) => {
    for (const el of document.getElementById(fenster === kern.SIMULATION ? "Kwiekform" : "titel").querySelectorAll("[id]")) {
      const n = steuer.nummer(el);
      if (n >= 0) setzen(el.closest(".box, .schieber") ?? el, l.feld(n), x0, y0);
    }
  };

  const einpassen = () => {
    const w = window.innerWidth, h = window.innerHeight;
    const eb = M._kw_entwurf(kern.SIMULATION, 0), eh = M._kw_entwurf(kern.SIMULATION, 1);
    const rb = eb + 2 * RAHMEN, rh = eh + BAR + 2 * RAHMEN;
    M._kw_einpassen(Math.round((w - rb) / 2), Math.round((h - rh) / 2), rb, rh, w, h, +vollbild, +schirm.an(), puffer);
    const platz = new Int32Array(M.HEAPU8.buffer, puffer, 6);
    const voll = platz[4] !== 0, waehlbar = platz[5] !== 0;
    dialog.classList.toggle("entworfen", !voll);
    dialog.classList.toggle("vollbild", voll);
    $("vollbild").hidden = !waehlbar;
    const simulation = (s, melden = true) => {
      // Filling the page, the part under the title bar takes what is left and scrolls its content.
      innen.style.width = voll ? "" : s.breite + "px";
      innen.style.height = voll ? "" : s.hoehe + "px";
      dialog.classList.toggle("untereinander", s.untereinander);
      setzen(leinwand, s.plot);
      setzen(panel, s.tafel);
      steuerSetzen(kern.SIMULATION, s, s.tafel.x, s.tafel.y); // inside the panel, within its edge line
      if (melden) groesse(s.plot.breite, s.plot.hoehe);
    };
    // Where what is under the title bar scrolls, its scroll bar takes some of the room
    // laid out for (a panel as wide as the window would reach under it): laid out
    // again for the room beside the bar, and only that size handed to the core.
    const erste = voll ? lage(kern.SIMULATION, w, h - BAR) : lage(kern.SIMULATION, eb, eh);
    simulation(erste, !voll);
    if (voll) {
      const bw = innen.clientWidth, bh = innen.clientHeight;
      simulation(bw < w || bh < h - BAR ? lage(kern.SIMULATION, bw, bh) : erste);
    }
    const t = lage(kern.TITEL, w, h);
    $("titelflaeche").style.width = t.breite + "px";
    $("titelflaeche").style.height = t.hoehe + "px";
    steuerSetzen(kern.TITEL, t, 0, 0);
    // Room along an edge that holds a scroll bar (a title wider than a narrow window
    // scrolls too) where a panel lies within a bar's width of it, so that the panel
    // can be scrolled clear of the bar; the room for one bar can call for the other,
    // so twice over. What is scrolled into view keeps that far from the edge, as far
    // as the largest panel still fits beside it. Panels only: they are what is pressed
    // there, and the title's letters, taller than a short window, would leave no room.
    const titel = $("titel");
    let unten = 0, rechts = 0, hoechste = 0, breiteste = 0;
    for (const el of titel.querySelectorAll("[id]")) {
      const n = steuer.nummer(el);
      if (n < 0 || kern.tabelle[n].art !== "knopf") continue;
      const f = t.feld(n);
      unten = Math.max(unten, f.y + f.hoehe);
      rechts = Math.max(rechts, f.x + f.breite);
      hoechste = Math.max(hoechste, f.hoehe);
      breiteste = Math.max(breiteste, f.breite);
    }
    for (let i = 0; i < 2; ++i) {
      titel.classList.toggle("zu_breit", titel.scrollWidth > titel.clientWidth && unten > t.hoehe - BALKEN);
      titel.classList.toggle("zu_hoch", titel.scrollHeight > titel.clientHeight && rechts > t.breite - BALKEN);
    }
    const abstand = (an, raum, groesste) => (an ? Math.max(0, Math.min(BALKEN, raum - groesste)) + "px" : "");
    titel.style.scrollPaddingBottom = abstand(titel.classList.contains("zu_breit"), titel.clientHeight, hoechste);
    titel.style.scrollPaddingRight = abstand(titel.classList.contains("zu_hoch"), titel.clientWidth, breiteste);
  };

  window.addEventListener("resize", einpassen);
  $("vollbild").addEventListener("click", () => {
    vollbild = !vollbild;
    $("vollbild").setAttribute("aria-pressed", String(vollbild));
    einpassen();
  });
  return { einpassen };
}
