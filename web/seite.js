// The page: hands what the person does to the core as events, with the
// page's time, shows what the core answers (which window shows, the canvas's
// picture, the words, where the focus goes) and wakes the core when it asks to
// be woken. It decides nothing of the program. Its parts come before it in the
// page's script, joined by the page's build (packen.py): the words, the core's
// interface, the controls, the text interface, the error report, the picture,
// the layout, the scroll bar, keys and focus, and the clock. It names no
// control: it binds each by walking the core's table.
async function seiteStarten() {
  const $ = (id) => document.getElementById(id);
  const titel = $("titel"), dialog = $("Kwiekform");
  let kern = null;
  try {
    let beendet = false;
    let tasten = null;
    const meldung = meldungAnbinden({ unbekannterFehler: () => kern.unbekannterFehler(), zu: (v) => tasten.nachMeldung(v) });
    const text = textAnbinden();
    await text.geladen();
    const M = await KwiekModul({ kwiekText: text.kwiekText, kwiekMeldung: meldung.kwiekMeldung });
    kern = kernAnbinden(M);
    const bild = bildAnbinden({ M });

    // ---- what the core answers; after an event (not a wake-up: a tick changes
    // no control) the controls show the values the core holds.
    const antwort = (a, werte = true) => {
      const w = kern.lesen(a);
      if (w.bild) bild.schulden();
      if (w.anzeigen) zeigen();
      if (w.schliessen) schliessen();
      if (w.ende) ende();
      if (werte) abgleichen();
      uhr.planen();
      return a;
    };
    // A control of the table changed to wert, or pressed.
    const stellen = (n, wert = 0) => (beendet ? 0 : antwort(M._kw_steuer_ereignis(n, wert, kern.jetzt())));

    // ---- the program, in the browser's first language; the page shows once it speaks it
    const erste = kern.starten(navigator.languages?.[0] ?? navigator.language ?? "");
    const woerter = woerterAnbinden(kern);
    woerter.uebersetzen();
    const steuer = steuerAnbinden(kern);
    steuer.beschriften();
    document.documentElement.classList.remove("laedt");
    tasten = tastenAnbinden({ kern, steuer, stellen, beendet: () => beendet });

    // ---- the controls, by their kinds: each shows the state the core holds, and hands its changes in
    const boxen = steuer.alle("kasten");
    for (const b of boxen) b.el.addEventListener("change", () => stellen(b.nummer, b.el.checked ? 1 : 0));
    const schieber = steuer.alle("schieber").map((s) => ({ ...s, schieber: new Schieber(s.el, s.min, s.max, (w) => stellen(s.nummer, w)) }));
    const umschalter = steuer.alle("knopf").filter((k) => k.umschalter);
    const abgleichen = () => {
      if (beendet) return;
      for (const b of boxen) {
        const an = kern.wert(b.nummer) !== 0;
        if (b.el.checked !== an) b.el.checked = an;
      }
      for (const s of schieber) s.schieber.setzen(kern.wert(s.nummer));
      for (const k of umschalter) {
        const gedrueckt = kern.wert(k.nummer) !== 0 ? "true" : "false";
        if (k.el.getAttribute("aria-pressed") !== gedrueckt) k.el.setAttribute("aria-pressed", gedrueckt);
      }
    };
    for (const k of steuer.alle("knopf")) {
      const t = k.el;
      t.addEventListener("pointerdown", () => t.classList.add("gedrueckt"));
      for (const art of ["pointerup", "pointerleave", "pointercancel"]) t.addEventListener(art, () => t.classList.remove("gedrueckt"));
      t.addEventListener("click", () => stellen(k.nummer));
    }
    $("schliessen").addEventListener("click", () => (beendet ? 0 : antwort(M._kw_schliessen(kern.jetzt()))));

    // ---- the layout: the plot's size to the core, the whole picture anew
    // The fonts' measures: the title's letters (the widest of the title window's
    // texts), the widest caption of its panels.
    const imTitel = (art) => kern.tabelle.filter((s) => s.fenster === kern.TITEL && s.art === art).map((s) => kern.beschriftung(s.nummer));
    const masse = text.masse(imTitel("titel"), imTitel("knopf"));
    const lage = lageAnbinden({
      kern,
      steuer,
      masse: () => masse,
      groesse(b, h) {
        for (const s of schieber) s.schieber.neu = true;
        antwort(M._kw_groesse(b, h));
        bild.schulden();
        uhr.planen();
      },
    });

    // ---- the windows
    function zeigen() {
      titel.inert = true;
      dialog.hidden = false;
      lage.einpassen();
      tasten.fensterZeigt(kern.SIMULATION);
      // Shown and active: its activation handler runs once.
      antwort(M._kw_zeigen(kern.jetzt()));
    }
    function schliessen() {
      dialog.hidden = true;
      titel.inert = false;
      tasten.fensterZeigt(kern.TITEL);
    }
    function ende() {
      beendet = true;
      titel.hidden = true;
      dialog.hidden = true;
      $("beendet").hidden = false;
      document.title += " " + woerter.wort("Seite", "(beendet)");
    }

    // ---- the clock
    const bildFaellig = () => !beendet && bild.offen() && !dialog.hidden;
    const uhr = uhrAnbinden({
      weckplan: () => (beendet ? -1 : M._kw_weckplan()),
      bildFaellig,
      wecken() {
        if (beendet) return;
        antwort(M._kw_wecken(kern.jetzt()), false);
        if (bildFaellig()) bild.zeigen();
      },
    });

    antwort(erste);
    lage.einpassen();
    bild.neueSkala(() => uhr.planen());
    await $("Image1").decode().catch(() => {});
    uhr.starten();
  } catch (e) {
    console.error(e);
    document.documentElement.classList.remove("laedt");
    document.body.textContent = (kern ? kern.wort("Seite", "Das Programm konnte nicht starten:") : "Das Programm konnte nicht starten:") + " " + e;
  }
}
