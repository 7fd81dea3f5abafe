// The application's standard error message: one at a time, its OK or Escape
// closes it, and then the focus goes where the core says (zu, with the
// element that had it before).
function meldungAnbinden({ unbekannterFehler, zu }) {
  const meldung = document.getElementById("meldung");
  const ok = document.getElementById("meldung_ok");
  let vorher = null;
  const kwiekMeldung = {
    frei: () => meldung.hidden,
    // An error without words of its own comes as its handler's part alone.
    zeigen(text, ohneText = false) {
      document.getElementById("meldung_text").textContent = ohneText ? text + unbekannterFehler() : text;
      vorher = document.activeElement;
      meldung.hidden = false;
      ok.focus();
    },
  };
  const schliessen = () => {
    meldung.hidden = true;
    const v = vorher;
    vorher = null;
    zu(v);
  };
  ok.addEventListener("click", schliessen);
  meldung.addEventListener("keydown", (e) => {
    if (e.key !== "Escape") return;
    e.preventDefault();
    schliessen();
  });
  return { kwiekMeldung };
}
