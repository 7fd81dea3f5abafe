// The page's address holds the setup, as the core reads and writes it
// (kern/adresse.h): the fragment handed in as the page opens, the changes the
// core names carried out at "Start" as a person's would be, the fragment the
// core gives written with history.replaceState (so that Back does not walk
// through every change), and the core's line about what of the fragment it
// did not understand, in a live region for screen readers too. Nothing of the
// fragment is evaluated here, nothing fetched: it goes to the core as text and
// comes back as text.
//   ausloesen(steuer, wert): a control set by its number in the core's table, the answer carried out
function adresseAnbinden({ kern, ausloesen }) {
  const M = kern.M;
  const mitText = (t, f) => {
    const n = M.lengthBytesUTF8(t) + 1, p = M._malloc(n);
    M.stringToUTF8(t, p, n);
    try {
      return f(p);
    } finally {
      M._free(p);
    }
  };
  // The line, in the page from its start, empty: a screen reader hears a live
  // region's text change only where the region was there before.
  const zeile = Object.assign(document.createElement("div"), { id: "adresszeile" });
  zeile.setAttribute("role", "status");
  zeile.setAttribute("aria-live", "polite");
  zeile.setAttribute("aria-atomic", "true");
  const zu = Object.assign(document.createElement("button"), { id: "adresse_zu", type: "button", textContent: "\u00d7", hidden: true });
  zu.setAttribute("aria-label", kern.wort("Adresse", "Hinweis schließen"));
  document.body.append(zeile, zu);

  const zeigen = () => {
    const t = M.UTF8ToString(M._kw_adresse_meldung());
    if (zeile.textContent !== t) zeile.textContent = t;
    zeile.classList.toggle("an", !!t); // its look is the style sheet's (seite.css), forced colours too
    zu.hidden = !t;
  };
  zu.addEventListener("click", () => {
    M._kw_adresse_meldung_schliessen();
    zeigen();
  });
  // The button that has the focus takes its own Return and Space, not the window's.
  zu.addEventListener("keydown", (e) => {
    if (e.key === "Enter" || e.key === " ") e.stopPropagation();
  });

  mitText(location.hash, (p) => M._kw_adresse_oeffnen(p));
  // The text once the region has been in the page for a frame or two.
  requestAnimationFrame(() => requestAnimationFrame(zeigen));

  let setzend = false; // the changes of "Start" under way: the address is written after them
  let spaeter = 0; // the timer for a writing the core holds back
  const nachAntwort = () => {
    if (setzend) return;
    // -1: the address stands as it is; 0: written now; else held back, as
    // the browser takes only so many writings in a while: written once it
    // is due, also where no answer comes meanwhile (the clock stopped).
    const ms = M._kw_adresse_faellig(kern.jetzt());
    if (ms > 0 && !spaeter) spaeter = setTimeout(() => ((spaeter = 0), nachAntwort()), ms);
    if (ms !== 0) return;
    const p = M._kw_adresse_schreiben(kern.jetzt());
    if (!p) return;
    history.replaceState(history.state, "", "#" + M.UTF8ToString(p));
    zeigen();
  };
  // The core's n changes, in its order, then the address and the line as they now are.
  const ausfuehren = (n) => {
    const schritte = Array.from({ length: n }, (_, i) => [M._kw_adresse_schritt(i, 0), M._kw_adresse_schritt(i, 1)]);
    setzend = true;
    try {
      for (const [e, w] of schritte) ausloesen(e, w);
    } finally {
      setzend = false;
    }
    nachAntwort();
    zeigen();
  };
  // "Start" showed the simulation window.
  const nachStart = () => ausfuehren(M._kw_adresse_start());
  // A link to the open page followed, the address bar edited: the page's own
  // writing (replaceState) comes by no such event.
  window.addEventListener("hashchange", () => ausfuehren(mitText(location.hash, (p) => M._kw_adresse_wechseln(p))));
  return { nachAntwort, nachStart };
}
