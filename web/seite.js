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
    let adresse = null;
    const meldung = meldungAnbinden({ unbekannterFehler: () => kern.unbekannterFehler(), zu: (v) => tasten.nachMeldung(v) });
    const text = textAnbinden();
    await text.geladen();
    const M = await KwiekModul({ kwiekText: text.kwiekText, kwiekMeldung: meldung.kwiekMeldung });
    kern = kernAnbinden(M);
    const bild = bildAnbinden({ M });
    const ansage = ansageAnbinden();

    // ---- what the core answers: the controls it changed show their new
    // values, and the focus goes where it says.
    const antwort = (a) => {
      const w = kern.lesen(a), geaendert = kern.geaendert(), werte = geaendert ? kern.werte().slice() : null;
      if (w.bild) bild.schulden();
      if (w.anzeigen) zeigen();
      if (w.schliessen) schliessen();
      if (w.ende) ende();
      abgleichen(geaendert, werte);
      if (w.fokus !== null) tasten.fokus(w.fokus);
      if (w.ansage) ansage.sagen(kern.ansage());
      if (w.beschreibung) ansage.beschreiben(kern.beschreibung());
      adresse?.nachAntwort();
      uhr.planen();
      return a;
    };
    // A control of the table set to wert, or pressed.
    const stellen = (n, wert) => (beendet ? 0 : antwort(M._kw_stellen(n, wert, kern.jetzt())));
    const druecken = (n) => (beendet ? 0 : antwort(M._kw_druecken(n, kern.jetzt())));

    // ---- the program, in the language the core chooses from the browser's; the page shows once it speaks it
    const erste = kern.starten(navigator.languages?.length ? [...navigator.languages] : [navigator.language ?? ""]);
    const woerter = woerterAnbinden(kern);
    woerter.uebersetzen();
    const steuer = steuerAnbinden(kern);
    steuer.beschriften();
    await text.geladen(woerter.texte());
    document.documentElement.classList.remove("laedt");
    const schirm = vollbildAnbinden({ geaendert: () => lage.einpassen() });
    const ablage = bildablageAnbinden({ wort: (q) => kern.wort("Bildablage", q), melden: (t) => meldung.kwiekMeldung.frei() && meldung.kwiekMeldung.zeigen(t) });
    const fenstersache = (b) => (b.was === "vollbild" ? schirm.setzen(b.wert !== 0) : b.was === "menue" ? ablage.menueZeigen() : b.was === "bild_kopieren" ? ablage.kopieren() :
      b.was === "schwarm_ansagen" ? ansage.sagen(kern.schwarmlage()) : ablage.speichern());
    tasten = tastenAnbinden({ kern, steuer, stellen, beendet: () => beendet, fenstersache, vollbild: schirm.an });
    adresse = adresseAnbinden({ kern, ausloesen: stellen });

    // ---- the controls, by their kinds: each shows the state the core holds, and hands its changes in
    const boxen = steuer.alle("kasten");
    for (const b of boxen) b.el.addEventListener("change", () => stellen(b.nummer, b.el.checked ? 1 : 0));
    const schieber = steuer.alle("schieber").map((s) => ({ ...s, schieber: new Schieber(s.el, s, (w) => stellen(s.nummer, w)) }));
    const umschalter = steuer.alle("knopf").filter((k) => k.umschalter);
    // The values of the controls the answer changed (bit i for control i; all of them at the start).
    const abgleichen = (geaendert, werte) => {
      if (beendet || geaendert === 0) return;
      const hier = (n) => (geaendert >>> n) & 1;
      for (const b of boxen) if (hier(b.nummer)) b.el.checked = werte[b.nummer] !== 0;
      for (const s of schieber) if (hier(s.nummer)) s.schieber.setzen(werte[s.nummer]);
      for (const k of umschalter) if (hier(k.nummer)) k.el.setAttribute("aria-pressed", werte[k.nummer] !== 0 ? "true" : "false");
    };
    for (const k of steuer.alle("knopf")) {
      const t = k.el;
      t.addEventListener("pointerdown", () => t.classList.add("gedrueckt"));
      for (const art of ["pointerup", "pointerleave", "pointercancel"]) t.addEventListener(art, () => t.classList.remove("gedrueckt"));
      t.addEventListener("click", () => druecken(k.nummer));
    }
    $("schliessen").addEventListener("click", () => (beendet ? 0 : antwort(M._kw_schliessen(kern.jetzt()))));

    // ---- the layout: the plot's size to the core, the whole picture anew
    // The fonts' measures: the title's letters (the widest of the title window's
    // texts), the widest caption of its panels.
    const imTitel = (art) => kern.tabelle.filter((s) => s.fenster === kern.TITEL && s.art === art).map((s) => kern.beschriftung(s.nummer));
    const masse = text.masse(imTitel("titel"), imTitel("knopf"));
    const lage = lageAnbinden({
      kern,
      schirm,
      steuer,
      masse: () => masse,
      groesse(b, h) {
        antwort(M._kw_groesse(b, h));
        for (const s of schieber) s.schieber.neu = true, s.schieber.setzen(s.schieber.wert); // the bar's width changed
        bild.schulden();
        uhr.planen();
      },
    });

    // ---- the windows
    function zeigen() {
      titel.inert = true;
      ansage.nach(dialog);
      dialog.hidden = false;
      lage.einpassen();
      // Shown and active: its activation handler runs once.
      antwort(M._kw_zeigen(kern.jetzt()));
      adresse.nachStart(); // the address's values, at the first Start
    }
    function schliessen() {
      dialog.hidden = true;
      ansage.nach(null);
      titel.inert = false;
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
      weckplan: () => (beendet ? { art: "keins", ms: 0 } : kern.weckplan()),
      bildFaellig,
      wecken() {
        if (beendet) return;
        antwort(M._kw_wecken(kern.jetzt()));
        if (bildFaellig()) bild.zeigen();
      },
      zeigen() {
        if (bildFaellig()) bild.zeigen();
      },
    });

    antwort(erste);
    abgleichen(-1, kern.werte()); // every control as the core starts it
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
