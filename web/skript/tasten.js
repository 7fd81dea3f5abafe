// Keys and focus, as the core answers them: what a key press means in the
// window that has it (an access letter, Return for the default panel, Tab
// round the window, a scroll bar's keys), where the focus goes when a window
// shows and after an error report, and whether the focus mark shows. The page
// only hands the press in and does what comes back.
//   fenstersache: does the window's own meanings (fullscreen, the plot's picture and menu)
//   vollbild: whether the page is in fullscreen
function tastenAnbinden({ kern, steuer, ereignis, beendet, fenstersache = () => {}, vollbild = () => false }) {
  const $ = (id) => document.getElementById(id);
  const titel = $("titel"), dialog = $("Kwiekform"), meldung = $("meldung");
  const aktivesFenster = () => (!meldung.hidden ? meldung : !dialog.hidden ? dialog : titel);
  const marke = (an) => document.body.classList.toggle("marke", an !== 0);

  // A press anywhere but on a control that takes the focus leaves the focus
  // where it is: panels, the plot, the title bar, a window behind take none on
  // the desktop either.
  window.addEventListener("mousedown", (e) => {
    if (!(e.target instanceof Element && e.target.closest("input, label, .schieber, #meldung_ok"))) e.preventDefault();
  });
  window.addEventListener("pointerdown", () => marke(kern.M._kw_eingabe(1)), true);

  window.addEventListener("keydown", (e) => {
    document.body.classList.toggle("alt", e.altKey);
    marke(kern.M._kw_eingabe(0));
    if (beendet()) return;
    const fenster = aktivesFenster();
    if (fenster === meldung) return; // the report takes its keys itself
    // A panel that has the browser's focus (a screen reader put it there; Tab
    // reaches none) is pressed by the browser's own Return and Space.
    if (document.activeElement?.classList.contains("tafel") && (e.key === "Enter" || e.key === " ")) return;
    const b = kern.taste(fenster === dialog ? kern.SIMULATION : kern.TITEL, steuer.nummer(document.activeElement), e, vollbild());
    if (b.was === "nichts") return;
    e.preventDefault();
    const el = steuer.element(b.steuer);
    if (b.was === "druecken") el?.click();
    else if (b.was === "stellen") ereignis(el.dataset.ereignis, b.wert);
    else if (b.was === "fokus") el?.focus();
    else if (b.was !== "geschluckt") fenstersache(b);
  });
  window.addEventListener("keyup", (e) => document.body.classList.toggle("alt", e.altKey));
  window.addEventListener("blur", () => document.body.classList.remove("alt"));

  // The focus where the core puts it: a control, or none (the title window's panels take none).
  const fokus = (n) => {
    const el = steuer.element(n);
    if (el) el.focus();
    else document.activeElement?.blur?.();
  };
  // The simulation window shows, or the title window after "Zurück".
  const fensterZeigt = (fenster) => {
    if (meldung.hidden) fokus(kern.M._kw_fokus_beim_zeigen(fenster));
  };
  // An error report closed; vorher had the focus before it.
  const nachMeldung = (vorher) => fokus(kern.M._kw_fokus_nach_meldung(dialog.hidden ? kern.TITEL : kern.SIMULATION, steuer.nummer(vorher)));
  return { fensterZeigt, nachMeldung };
}
