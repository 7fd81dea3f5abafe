// Keys and focus, as the core answers them: what a key press means in the
// window that has it (an access letter, Return for the default panel, Return
// and Space for the panel that has the focus, Tab through the window, Escape,
// a scroll bar's keys), whether an access letter shows
// underlined, where the focus goes after an error report, and whether the
// focus mark shows. The page only hands the press in and does what comes back.
//   fenstersache: does the window's own meanings (fullscreen, the plot's picture and menu)
//   vollbild: whether the page is in fullscreen
function tastenAnbinden({ kern, steuer, stellen, beendet, fenstersache = () => {}, vollbild = () => false }) {
  const $ = (id) => document.getElementById(id);
  const dialog = $("Kwiekform"), meldung = $("meldung");
  const marke = (an) => document.body.classList.toggle("marke", an !== 0);
  document.body.style.setProperty("--fokusabstand", kern.M._kw_fokusring(0) + "px");
  document.body.style.setProperty("--fokusbreite", kern.M._kw_fokusring(1) + "px");
  document.body.style.setProperty("--knopfeinzug", kern.M._kw_fokusring(2) + "px");
  steuer.unterstreichen(false);

  // A press of the mouse anywhere but on a check box, a scroll bar or the
  // report's OK leaves the focus where it is: the mouse presses a panel and
  // gives it no focus (Tab does), and the plot, the title bar and a window
  // behind take none, as on the desktop.
  window.addEventListener("mousedown", (e) => {
    if (!(e.target instanceof Element && e.target.closest("input, label, .schieber, #meldung_ok"))) e.preventDefault();
  });
  window.addEventListener("pointerdown", () => marke(kern.M._kw_eingabe(1)), true);

  // The keys whose press was the program's: their release is too (a button's Space acts on it).
  const eigene = new Set();
  window.addEventListener("keydown", (e) => {
    steuer.unterstreichen(e.altKey);
    marke(kern.M._kw_eingabe(0));
    if (beendet() || meldung.contains(e.target)) return; // the report's own keys are its own
    const b = kern.taste(dialog.hidden ? kern.TITEL : kern.SIMULATION, steuer.nummer(document.activeElement), e, !meldung.hidden, vollbild());
    if (b.was === "nichts") return;
    e.preventDefault();
    eigene.add(e.code);
    const el = steuer.element(b.steuer);
    if (b.was === "druecken") el?.click();
    else if (b.was === "stellen") stellen(b.steuer, b.wert);
    else if (b.was === "fokus") el?.focus();
    else if (b.was !== "geschluckt") fenstersache(b);
  });
  // Where the window's content scrolls, a control that takes the focus comes whole into
  // view, its mark round it: Firefox leaves one at the edge mostly hidden while a few of
  // its pixels show, Chromium scrolls a check box's box into view but not its caption.
  dialog.addEventListener("focusin", (e) => {
    const el = e.target.closest?.(".box") ?? e.target;
    el.scrollIntoView?.({ block: "nearest", inline: "nearest" });
  });
  window.addEventListener("keyup", (e) => {
    steuer.unterstreichen(e.altKey);
    if (eigene.delete(e.code)) e.preventDefault();
  });
  window.addEventListener("blur", () => steuer.unterstreichen(false));

  // The focus where the core puts it: a control ("Start" after "Zurück", the
  // dialog's first control when it shows, so that a screen reader reads the
  // dialog's name with it), or none; an error report up keeps it.
  const fokus = (n) => {
    if (!meldung.hidden) return;
    const el = steuer.element(n);
    if (el) el.focus();
    else document.activeElement?.blur?.();
  };
  // An error report closed; vorher had the focus before it.
  const nachMeldung = (vorher) => fokus(kern.M._kw_fokus_nach_meldung(dialog.hidden ? kern.TITEL : kern.SIMULATION, steuer.nummer(vorher)));
  return { fokus, nachMeldung };
}
