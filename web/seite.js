// The page: hands what the person does to the core as events, shows what the
// core answers (which window shows, the canvas's picture, the timer) and
// drives the core's clock. It decides nothing of the program. Its parts come
// before it in the page's script, joined by the page's build (packen.py): the
// words, the core's interface, the text interface, the error report, the
// picture, the layout, the scroll bar, keys and focus, and the clock.
//   beobachter: told of the page's parts, its pictures and its wake-ups (the
//   test page's hooks; the page a person opens passes none)
async function seiteStarten(beobachter = {}) {
  const $ = (id) => document.getElementById(id);
  const titel = $("titel"), dialog = $("Kwiekform");
  const woerter = woerterAnbinden(KATALOG, navigator.languages?.length ? navigator.languages : [navigator.language]);
  try {
    woerter.uebersetzen();
    let beendet = false;
    const tasten = tastenAnbinden({ beendet: () => beendet });
    for (const t of tasten.tafeln) {
      const { text, kuerzel } = woerter.tafel(t);
      tasten.beschriften(t, text, kuerzel);
    }
    const meldung = meldungAnbinden({ wort: woerter.wort, zurueck: (z) => tasten.fokusZurueck(z) });
    const text = textAnbinden();
    await text.geladen();
    const M = await KwiekModul({ kwiekText: text.kwiekText, kwiekMeldung: meldung.kwiekMeldung });
    const kern = kernAnbinden(M);
    const bild = bildAnbinden({ M, gezeigt: () => beobachter.bild?.() });

    // ---- what the core answers
    let laeuft = false;
    const antwort = (a) => {
      const w = kern.lesen(a);
      if (w.bild) bild.schulden();
      laeuft = w.laeuft;
      const gedrueckt = laeuft ? "false" : "true"; // written only when it changes: every frame passes here
      if ($("Panel2s").getAttribute("aria-pressed") !== gedrueckt) $("Panel2s").setAttribute("aria-pressed", gedrueckt);
      if (w.anzeigen) zeigen();
      if (w.schliessen) schliessen();
      if (w.ende) ende();
      abgleichen();
      uhr.planen();
      return a;
    };
    const ereignis = (name, wert = 0) => (beendet ? 0 : antwort(M._kw_ereignis(kern.nummer(name), wert)));

    // ---- the controls: each shows the state the core holds, and hands its changes in
    const boxen = ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].map($);
    for (const b of boxen) b.addEventListener("change", () => ereignis(b.dataset.ereignis, b.checked ? 1 : 0));
    const schieber = ["v_scroll", "s_scroll", "dt_scroll"].map((id) => new Schieber($(id), (w) => ereignis($(id).dataset.ereignis, w)));
    const abgleichen = () => {
      if (beendet) return;
      for (const b of boxen) {
        const an = M._kw_bedienung(+b.dataset.stelle) !== 0;
        if (b.checked !== an) b.checked = an;
      }
      for (const s of schieber) s.setzen(M._kw_bedienung(+s.el.dataset.stelle));
    };
    for (const t of tasten.tafeln) {
      t.addEventListener("pointerdown", () => t.classList.add("gedrueckt"));
      for (const art of ["pointerup", "pointerleave", "pointercancel"]) t.addEventListener(art, () => t.classList.remove("gedrueckt"));
      t.addEventListener("click", () => ereignis(t.dataset.ereignis));
    }
    $("schliessen").addEventListener("click", () => ereignis("zurueck_panel"));

    // ---- the layout: the plot's size to the core, the whole picture anew
    const lage = lageAnbinden({
      M,
      groesse(b, h) {
        for (const s of schieber) s.neu = true;
        if (M._kw_bedienung(7) !== b || M._kw_bedienung(8) !== h) antwort(M._kw_groesse(b, h));
        abgleichen();
        bild.schulden();
        uhr.planen();
      },
    });

    // ---- the windows
    function zeigen() {
      titel.inert = true;
      dialog.hidden = false;
      lage.einpassen();
      tasten.dialogZeigt();
      // Shown and active: its activation handler runs once.
      antwort(M._kw_ereignis(kern.nummer("zeigen"), 0));
    }
    function schliessen() {
      dialog.hidden = true;
      titel.inert = false;
      tasten.fokusZurueck();
    }
    function ende() {
      beendet = true;
      titel.hidden = true;
      dialog.hidden = true;
      $("beendet").hidden = false;
      document.title += " " + woerter.wort("Seite", "(beendet)");
    }

    // ---- the clock
    const uhr = uhrAnbinden({
      faellig: () => !beendet && (laeuft || (bild.offen() && !dialog.hidden)),
      sichtbar: () => !dialog.hidden,
      wecken() {
        if (beendet) return;
        antwort(M._kw_wecken());
        if (bild.offen() && !dialog.hidden) bild.zeigen();
        beobachter.rahmen?.();
      },
    });

    beobachter.bereit?.({ modul: M, ereignis, nummer: kern.nummer, rechtecke: bild.rechtecke, meldung: meldung.kwiekMeldung });
    antwort(M._kw_anfang());
    lage.einpassen();
    bild.neueSkala(() => uhr.planen());
    await $("Image1").decode().catch(() => {});
    uhr.starten(() => beobachter.erstesBild?.(performance.now()));
  } catch (e) {
    console.error(e);
    document.body.textContent = woerter.wort("Seite", "Das Programm konnte nicht starten:") + " " + e;
  }
}
