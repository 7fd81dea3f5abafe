// The layout: the plot's size in each view (designed, the whole window, a
// phone's), the panel beside the plot or under it, and the title window's
// content on a screen smaller than designed.
function lageAnbinden({ M, groesse }) {
  const $ = (id) => document.getElementById(id);
  const dialog = $("Kwiekform"), leinwand = $("PaintBox1");
  const BAR = 24, PANEL = 185, PANEL_SCHMAL = 300;
  const PANEL_HOCH = 506; // its check boxes and scroll bars above, its five panels below
  const ENTWURF_BREITE = 802, ENTWURF_HOCH = 611; // the designed window with its frame and title bar
  const PLOT_SCHMAL_MIN = 240; // below the panel the window scrolls
  const KNOPF_MIN = 0.75, RAND = 8; // the title's two panels on a small screen
  let vollbild = false;

  const plotgroesse = () => {
    const w = window.innerWidth, h = window.innerHeight;
    // Where the panel does not fit beside the plot, it goes below it and the
    // window scrolls; where the designed window does not fit, it fills the page.
    const schmal = w < 800 || h < PANEL_HOCH + BAR;
    const zwang = !schmal && (w < ENTWURF_BREITE || h < ENTWURF_HOCH);
    const voll = !schmal && (vollbild || zwang);
    dialog.classList.toggle("schmal", schmal);
    dialog.classList.toggle("entworfen", !schmal && !voll);
    dialog.classList.toggle("vollbild", voll);
    $("vollbild").hidden = schmal || zwang;
    if (schmal) return [w, Math.max(PLOT_SCHMAL_MIN, h - BAR - PANEL_SCHMAL)];
    if (voll) return [Math.max(1, w - PANEL), Math.max(1, h - BAR)];
    return [M._kw_entwurf(0), M._kw_entwurf(1)];
  };

  // The title window: only where it is smaller than designed does its content
  // shrink; "Start" and "Ende" shrink less, so that a finger finds them and
  // their captions stay readable: about their designed centres, kept on the screen.
  const titelEinpassen = () => {
    const s = Math.min(1, window.innerWidth / 800, window.innerHeight / 584);
    $("titelflaeche").style.transform = s < 1 ? `scale(${s})` : "";
    const sk = Math.max(s, KNOPF_MIN);
    for (const k of [$("Panel2"), $("Panel1")]) {
      if (s >= 1) {
        k.style.transform = "";
        continue;
      }
      const mitte = (k.offsetLeft + k.offsetWidth / 2) * s, halb = (k.offsetWidth * sk) / 2;
      const ziel = Math.min(Math.max(mitte, RAND + halb), window.innerWidth - RAND - halb);
      k.style.transform = `translateX(${(ziel - mitte) / s}px) scale(${sk / s})`;
    }
  };

  const einpassen = () => {
    const [b, h] = plotgroesse();
    const schmal = dialog.classList.contains("schmal");
    leinwand.style.width = b + "px";
    leinwand.style.height = h + "px";
    $("innen").style.height = schmal ? "" : h + "px";
    $("Panel1s").style.height = schmal ? "" : h + "px";
    groesse(b, h);
    titelEinpassen();
  };

  window.addEventListener("resize", einpassen);
  $("vollbild").addEventListener("click", () => {
    vollbild = !vollbild;
    $("vollbild").setAttribute("aria-pressed", String(vollbild));
    einpassen();
  });
  return { einpassen };
}
