// The page: hands what the person does to the core as events, with the
// page's time, shows what the core answers (which window shows, the canvas's
// picture, the words, where the focus goes) and wakes the core when it asks to
// be woken. It decides nothing of the program. Its parts come before it in the
// page's script, joined by the page's build (packen.py): the words, the core's
// interface, the controls, the text interface, the error report, the picture,
// the layout, the scroll bar, keys and focus, and the clock.
//   beobachter: told of the page's parts, its pictures and its wake-ups (the
//   test page's hooks; the page a person opens passes none)
async function seiteStarten(beobachter = {}) {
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
    const bild = bildAnbinden({ M, gezeigt: () => beobachter.bild?.() });

    // ---- what the core answers
    const antwort = (a) => {
      const w = kern.lesen(a);
      if (w.bild) bild.schulden();
      if (w.anzeigen) zeigen();
      if (w.schliessen) schliessen();
      if (w.ende) ende();
      abgleichen();
      uhr.planen();
      return a;
    };
    const ereignis = (name, wert = 0) => (beendet ? 0 : antwort(M._kw_ereignis(kern.nummer(name), wert, kern.jetzt())));

    // ---- the program, in the browser's first language; the page shows once it speaks it
    const erste = kern.starten(navigator.languages?.[0] ?? navigator.language ?? "");
    const woerter = woerterAnbinden(kern);
    woerter.uebersetzen();
    const steuer = steuerAnbinden(kern);
    steuer.beschriften();
    document.documentElement.classList.remove("laedt");
    const schirm = vollbildAnbinden({ geaendert: () => lage.einpassen() });
    const ablage = bildablageAnbinden({ wort: (q) => kern.wort("Bildablage", q), melden: (t) => meldung.kwiekMeldung.frei() && meldung.kwiekMeldung.zeigen(t) });
    const fenstersache = (b) => (b.was === "vollbild" ? schirm.setzen(b.wert !== 0) : b.was === "menue" ? ablage.menueZeigen() : b.was === "bild_kopieren" ? ablage.kopieren() : ablage.speichern());
    tasten = tastenAnbinden({ kern, steuer, ereignis, beendet: () => beendet, fenstersache, vollbild: schirm.an });

    // ---- the controls: each shows the state the core holds, and hands its changes in
    const boxen = ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].map($);
    for (const b of boxen) b.addEventListener("change", () => ereignis(b.dataset.ereignis, b.checked ? 1 : 0));
    const schieber = ["v_scroll", "s_scroll", "dt_scroll"].map((id) => new Schieber($(id), (w) => ereignis($(id).dataset.ereignis, w)));
    const stop = $("Panel2s");
    const abgleichen = () => {
      if (beendet) return;
      for (const b of boxen) {
        const an = M._kw_wert(steuer.nummer(b)) !== 0;
        if (b.checked !== an) b.checked = an;
      }
      for (const s of schieber) s.setzen(M._kw_wert(steuer.nummer(s.el)));
      const gedrueckt = M._kw_wert(steuer.nummer(stop)) !== 0 ? "true" : "false"; // written only when it changes: every frame passes here
      if (stop.getAttribute("aria-pressed") !== gedrueckt) stop.setAttribute("aria-pressed", gedrueckt);
    };
    for (const t of document.querySelectorAll(".tafel")) {
      t.addEventListener("pointerdown", () => t.classList.add("gedrueckt"));
      for (const art of ["pointerup", "pointerleave", "pointercancel"]) t.addEventListener(art, () => t.classList.remove("gedrueckt"));
      t.addEventListener("click", () => ereignis(t.dataset.ereignis));
    }
    $("schliessen").addEventListener("click", () => ereignis("zurueck_panel"));

    // ---- the layout: the plot's size to the core, the whole picture anew
    const beschriftung = (fenster, name) => kern.beschriftung(kern.steuer(fenster, name));
    const masse = text.masse(beschriftung(kern.TITEL, "Label1"), [beschriftung(kern.TITEL, "Panel2"), beschriftung(kern.TITEL, "Panel1")]);
    const lage = lageAnbinden({
      kern,
      schirm,
      steuer,
      masse: () => masse,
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
      tasten.fensterZeigt(kern.SIMULATION);
      // Shown and active: its activation handler runs once.
      antwort(M._kw_ereignis(kern.nummer("zeigen"), 0, kern.jetzt()));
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
        antwort(M._kw_wecken(kern.jetzt()));
        if (bildFaellig()) bild.zeigen();
        beobachter.rahmen?.();
      },
    });

    beobachter.bereit?.({ modul: M, ereignis, nummer: kern.nummer, rechtecke: bild.rechtecke, meldung: meldung.kwiekMeldung });
    antwort(erste);
    lage.einpassen();
    bild.neueSkala(() => uhr.planen());
    await $("Image1").decode().catch(() => {});
    uhr.starten(() => beobachter.erstesBild?.(performance.now()));
  } catch (e) {
    console.error(e);
    document.documentElement.classList.remove("laedt");
    document.body.textContent = (kern ? kern.wort("Seite", "Das Programm konnte nicht starten:") : "Das Programm konnte nicht starten:") + " " + e;
  }
}
