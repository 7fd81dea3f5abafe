// The application's standard error message: one at a time, its OK or Escape
// closes it, and the focus goes back to the control that had it, as in a
// desktop window (zurueck, with that control).
function meldungAnbinden({ wort, zurueck }) {
  const meldung = document.getElementById("meldung");
  const ok = document.getElementById("meldung_ok");
  let vorher = null; // the control that had the focus
  const kwiekMeldung = {
    frei: () => meldung.hidden,
    // An error without text of its own comes as its handler's part alone.
    zeigen(text, ohneText = false) {
      document.getElementById("meldung_text").textContent = ohneText ? text + wort("Fehlerbox", "unbekannter Fehler") : text;
      vorher = document.activeElement;
      meldung.hidden = false;
      ok.focus();
    },
  };
  const zu = () => {
    meldung.hidden = true;
    const z = vorher;
    vorher = null;
    zurueck(z);
  };
  ok.addEventListener("click", zu);
  meldung.addEventListener("keydown", (e) => {
    if (e.key !== "Escape") return;
    e.preventDefault();
    zu();
  });
  return { kwiekMeldung, offen: () => !meldung.hidden, fenster: meldung };
}
