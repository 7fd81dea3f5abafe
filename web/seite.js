// The page: hands what the person does to the core as events, shows what the
// core answers (which window shows, the canvas's picture, the timer) and
// drives the core's clock once per frame. It decides nothing of the program.
"use strict";

(async function () {
  const $ = (id) => document.getElementById(id);
  const titel = $("titel"), dialog = $("Kwiekform"), leinwand = $("PaintBox1");
  const meldung = $("meldung");

  // The fonts the plot names, as the page carries them.
  const schriften = {
    "Times New Roman": (px) => `normal ${px}px "Kwiek Times"`,
    "System": (px) => `bold ${px}px "Kwiek System"`,
  };
  const schrift = (name, px) => (schriften[name] || schriften["Times New Roman"])(px);
  const messflaeche = new OffscreenCanvas(1, 1).getContext("2d");
  const oberlaenge = (name, px) => {
    messflaeche.font = schrift(name, px);
    return Math.round(messflaeche.measureText("").fontBoundingBoxAscent);
  };

  // The picture maker's text interface: a text's cell, and its glyphs'
  // coverage at the device's resolution, from the browser's font engine.
  const kwiekText = {
    messen(text, name, px) {
      messflaeche.font = schrift(name, px);
      const m = messflaeche.measureText(text);
      return {
        breite: Math.round(m.width),
        hoehe: Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent),
      };
    },
    deckung(text, name, px, skala, breite, hoehe) {
      const c = new OffscreenCanvas(breite, hoehe).getContext("2d", { willReadFrequently: true });
      c.setTransform(skala, 0, 0, skala, 0, 0);
      c.font = schrift(name, px);
      c.fillStyle = "#fff";
      c.fillText(text, 0, oberlaenge(name, px));
      const rgba = c.getImageData(0, 0, breite, hoehe).data;
      const d = new Uint8Array(breite * hoehe);
      for (let i = 0; i < d.length; ++i) d[i] = rgba[4 * i + 3];
      return d;
    },
  };

  // The application's standard error message: one at a time.
  let vorMeldung = null; // the control that had the focus: it gets it back, as in a desktop window
  const kwiekMeldung = {
    frei: () => meldung.hidden,
    zeigen(text) {
      $("meldung_text").textContent = text;
      vorMeldung = document.activeElement;
      meldung.hidden = false;
      $("meldung_ok").focus();
    },
  };
  const meldungZu = () => {
    meldung.hidden = true;
    const zurueck = vorMeldung;
    vorMeldung = null;
    fokusZurueck(zurueck);
  };
  $("meldung_ok").addEventListener("click", meldungZu);
  meldung.addEventListener("keydown", (e) => {
    if (e.key !== "Escape") return;
    e.preventDefault();
    meldungZu();
  });

  await Promise.all([document.fonts.load(schrift("System", 13)), document.fonts.load(schrift("Times New Roman", 11)),
    document.fonts.load(schrift("Times New Roman", 64))]);
  const M = await KwiekModul({ kwiekText, kwiekMeldung });
  const nummer = (name) => {
    const laenge = M.lengthBytesUTF8(name) + 1, p = M._malloc(laenge);
    M.stringToUTF8(name, p, laenge);
    const n = M._kw_ereignis_nummer(p);
    M._free(p);
    if (n < 0) throw new Error("no event " + name);
    return n;
  };

  // ---- what the core answers
  let beendet = false, bildOffen = true, laeuft = false;
  let bereit = false, geplant = false; // the clock's loop: started, and a wake-up asked for
  const antwort = (a) => {
    if (a & 1) bildOffen = true;
    laeuft = (a & 2) !== 0;
    const gedrueckt = laeuft ? "false" : "true"; // written only when it changes: every frame passes here
    if ($("Panel2s").getAttribute("aria-pressed") !== gedrueckt) $("Panel2s").setAttribute("aria-pressed", gedrueckt);
    if (a & 8) zeigen();
    if (a & 16) schliessen();
    if (a & 32) ende();
    abgleichen();
    planen();
    return a;
  };
  const ereignis = (name, wert = 0) => (beendet ? 0 : antwort(M._kw_ereignis(nummer(name), wert)));

  // Every control shows the state the core holds.
  const boxen = ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].map($);
  const abgleichen = () => {
    if (beendet) return;
    for (const b of boxen) {
      const an = M._kw_bedienung(+b.dataset.stelle) !== 0;
      if (b.checked !== an) b.checked = an;
    }
    for (const s of schieber) s.setzen(M._kw_bedienung(+s.el.dataset.stelle));
  };

  // ---- the picture: device pixels of the picture maker, only what changed
  let skala = window.devicePixelRatio || 1;
  const zeichnen2d = leinwand.getContext("2d", { alpha: false });
  const bild = () => {
    if (!bildOffen || dialog.hidden || beendet) return;
    bildOffen = false;
    const n = M._kw_bild(skala);
    const b = M._kw_bild_breite(), h = M._kw_bild_hoehe();
    if (leinwand.width !== b || leinwand.height !== h) {
      leinwand.width = b;
      leinwand.height = h;
    }
    rechtecke(n);
  };
  // The picture maker's changed rectangles onto the canvas.
  const rechtecke = (n) => {
    if (n === 0) return;
    const b = M._kw_bild_breite(), h = M._kw_bild_hoehe();
    const pixel = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, M._kw_pixel(), b * h * 4), b, h);
    const r = new Int32Array(M.HEAPU8.buffer, M._kw_rechtecke(), 4 * n);
    for (let i = 0; i < n; ++i) zeichnen2d.putImageData(pixel, 0, 0, r[4 * i], r[4 * i + 1], r[4 * i + 2], r[4 * i + 3]);
    window.kwiek.bilder++;
  };

  // The plot's size in each view: designed, the whole window, a phone's.
  const BAR = 24, PANEL = 185, PANEL_SCHMAL = 300;
  const PANEL_HOCH = 506; // its check boxes and scroll bars above, its five panels below
  const ENTWURF_BREITE = 802, ENTWURF_HOCH = 611; // the designed window with its frame and title bar
  const PLOT_SCHMAL_MIN = 240; // below the panel the window scrolls
  const KNOPF_MIN = 0.75, RAND = 8; // the title's two panels on a small screen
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
  let vollbild = false;
  const einpassen = () => {
    const [b, h] = plotgroesse();
    leinwand.style.width = b + "px";
    leinwand.style.height = h + "px";
    $("innen").style.height = dialog.classList.contains("schmal") ? "" : h + "px";
    $("Panel1s").style.height = dialog.classList.contains("schmal") ? "" : h + "px";
    for (const s of schieber) s.neu = true;
    if (M._kw_bedienung(7) !== b || M._kw_bedienung(8) !== h) antwort(M._kw_groesse(b, h));
    abgleichen();
    bildOffen = true;
    planen();
    // The title window: only where it is smaller than designed does its content shrink.
    const s = Math.min(1, window.innerWidth / 800, window.innerHeight / 584);
    $("titelflaeche").style.transform = s < 1 ? `scale(${s})` : "";
    // "Start" and "Ende" shrink less, so that a finger finds them and their
    // captions stay readable: about their designed centres, kept on the screen.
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
  window.addEventListener("resize", einpassen);
  $("vollbild").addEventListener("click", () => {
    vollbild = !vollbild;
    $("vollbild").setAttribute("aria-pressed", String(vollbild));
    einpassen();
  });
  const neueSkala = () => {
    skala = window.devicePixelRatio || 1;
    bildOffen = true;
    planen();
    matchMedia(`(resolution: ${skala}dppx)`).addEventListener("change", neueSkala, { once: true });
  };
  neueSkala();

  // ---- the windows
  let vorherFokus = null;
  function zeigen() {
    vorherFokus = document.activeElement;
    titel.inert = true;
    dialog.hidden = false;
    einpassen();
    boxen[0].focus();
    // Shown and active: its activation handler runs once.
    antwort(M._kw_ereignis(nummer("zeigen"), 0));
  }
  function schliessen() {
    dialog.hidden = true;
    titel.inert = false;
    fokusZurueck();
  }
  // The focus where a window that closed leaves it: on the control it came
  // from (bevorzugt) while that still shows and can take it, else on the
  // simulation window's first control, else where it was before "Start".
  function fokusZurueck(bevorzugt = null) {
    if (!meldung.hidden) return;
    if (bevorzugt && bevorzugt.offsetParent && !bevorzugt.closest("[inert]")) return bevorzugt.focus();
    if (!dialog.hidden) return boxen[0].focus();
    (vorherFokus && document.contains(vorherFokus) ? vorherFokus : document.body).focus?.();
  }
  function ende() {
    beendet = true;
    titel.hidden = true;
    dialog.hidden = true;
    $("beendet").hidden = false;
    document.title = " Der durudozuv Kwiekreigen v6.0 (beendet)";
  }

  // ---- the controls
  for (const b of boxen) b.addEventListener("change", () => ereignis(b.dataset.ereignis, b.checked ? 1 : 0));

  // A horizontal scroll bar of the designed kind: arrows, a track that steps by
  // a page, a thumb to drag; the keys of the desktop's scroll bars.
  class Schieber {
    constructor(el) {
      this.el = el;
      this.min = +el.getAttribute("aria-valuemin");
      this.max = +el.getAttribute("aria-valuemax");
      this.wert = this.min;
      this.neu = true;
      el.innerHTML = '<div class="pfeil links"></div><div class="daumen"></div><div class="pfeil rechts"></div>';
      this.daumen = el.querySelector(".daumen");
      el.addEventListener("keydown", (e) => this.taste(e));
      el.addEventListener("pointerdown", (e) => this.druck(e));
      el.addEventListener("wheel", (e) => this.rad(e), { passive: false });
      this.rest = 0; // of a wheel's turn, below one step
    }
    // The thumb anew where the value or the bar's width (neu) changed; unchanged
    // it is left alone, as every frame comes here, and measuring the bar costs a layout.
    setzen(w) {
      if (w === this.wert && !this.neu) return;
      this.wert = w;
      this.neu = false;
      this.el.setAttribute("aria-valuenow", String(w));
      const bahn = this.el.clientWidth - 34, d = 26;
      this.daumen.style.width = d + "px";
      this.daumen.style.left = 17 + Math.round(((w - this.min) / (this.max - this.min)) * (bahn - d)) + "px";
    }
    aendern(w) {
      w = Math.max(this.min, Math.min(this.max, w));
      if (w !== this.wert) ereignis(this.el.dataset.ereignis, w);
    }
    taste(e) {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      const schritte = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1, PageUp: -1, PageDown: 1 };
      if (e.key in schritte) this.aendern(this.wert + schritte[e.key]);
      else if (e.key === "Home") this.aendern(this.min);
      else if (e.key === "End") this.aendern(this.max);
      else return;
      e.preventDefault();
    }
    // A notch of the wheel moves it three steps, down or right to the larger values.
    rad(e) {
      if (e.ctrlKey) return;
      e.preventDefault();
      const d = Math.abs(e.deltaY) >= Math.abs(e.deltaX) ? e.deltaY : e.deltaX;
      const kerben = e.deltaMode === 1 ? d / 3 : e.deltaMode === 2 ? d : d / 100;
      this.rest += 3 * kerben;
      const schritte = Math.trunc(this.rest);
      this.rest -= schritte;
      if (schritte !== 0) this.aendern(this.wert + schritte);
    }
    druck(e) {
      if (e.button !== 0) return;
      e.preventDefault();
      this.el.focus();
      const rand = this.el.getBoundingClientRect();
      const massstab = rand.width / this.el.clientWidth;
      const x = (e.clientX - rand.left) / massstab;
      const links = parseFloat(this.daumen.style.left), d = this.daumen.offsetWidth;
      if (x >= links && x < links + d) return this.ziehen(e, x - links, massstab, rand);
      const schritt = x < 17 ? -1 : x >= this.el.clientWidth - 17 ? 1 : x < links ? -1 : 1;
      this.aendern(this.wert + schritt);
      // Held down, it repeats, as a scroll bar does.
      let wiederholung = 0;
      const unterZeiger = () => {
        const l = parseFloat(this.daumen.style.left);
        return x >= 17 && x < this.el.clientWidth - 17 && x >= l && x < l + d;
      };
      const weiter = () => (unterZeiger() ? clearInterval(wiederholung) : this.aendern(this.wert + schritt));
      const halt = setTimeout(() => (wiederholung = setInterval(weiter, 50)), 300);
      const los = () => {
        clearTimeout(halt);
        clearInterval(wiederholung);
        window.removeEventListener("pointerup", los);
        window.removeEventListener("pointercancel", los);
      };
      window.addEventListener("pointerup", los);
      window.addEventListener("pointercancel", los);
    }
    ziehen(e, griff, massstab, rand) {
      this.el.setPointerCapture(e.pointerId);
      const bahn = this.el.clientWidth - 34 - this.daumen.offsetWidth;
      const bewegt = (ev) => {
        const x = (ev.clientX - rand.left) / massstab - griff - 17;
        this.aendern(this.min + Math.round((x / bahn) * (this.max - this.min)));
      };
      const los = () => {
        this.el.removeEventListener("pointermove", bewegt);
        this.el.removeEventListener("pointerup", los);
        this.el.removeEventListener("pointercancel", los);
      };
      this.el.addEventListener("pointermove", bewegt);
      this.el.addEventListener("pointerup", los);
      this.el.addEventListener("pointercancel", los);
    }
  }
  const schieber = ["v_scroll", "s_scroll", "dt_scroll"].map((id) => new Schieber($(id)));

  // The panels: a click presses them; Alt with the access letter too, in the
  // window that is active; Return and Enter press "Start" in the title window.
  const tafeln = [...document.querySelectorAll(".tafel")];
  for (const t of tafeln) {
    const span = t.querySelector("span"), text = span.textContent, k = t.dataset.kuerzel;
    let i = t.dataset.stelleKuerzel !== undefined ? +t.dataset.stelleKuerzel : -1;
    if (i < 0) i = [...text].findIndex((c, j) => c.toUpperCase() === k && (j === 0 || text[j - 1] === " "));
    if (i < 0) i = text.toUpperCase().indexOf(k);
    if (i >= 0) span.innerHTML = "";
    if (i >= 0) span.append(text.slice(0, i), Object.assign(document.createElement("u"), { textContent: text[i] }), text.slice(i + 1));
    t.addEventListener("pointerdown", () => t.classList.add("gedrueckt"));
    for (const art of ["pointerup", "pointerleave", "pointercancel"]) t.addEventListener(art, () => t.classList.remove("gedrueckt"));
    t.addEventListener("click", () => ereignis(t.dataset.ereignis));
  }
  $("schliessen").addEventListener("click", () => ereignis("zurueck_panel"));

  // Tab goes round within the simulation window, as within a window of the desktop.
  const fokussierbar = () => [...dialog.querySelectorAll('input, [tabindex="0"]')].filter((e) => e.offsetParent);
  const rundum = (e) => {
    const alle = fokussierbar();
    if (alle.length === 0) return;
    const erstes = alle[0], letztes = alle[alle.length - 1], jetzt = document.activeElement;
    let ziel = null; // none within the window: the browser's own step
    if (!alle.includes(jetzt)) ziel = e.shiftKey ? letztes : erstes;
    else if (e.shiftKey && jetzt === erstes) ziel = letztes;
    else if (!e.shiftKey && jetzt === letztes) ziel = erstes;
    if (!ziel) return;
    e.preventDefault();
    ziel.focus();
  };

  // A press anywhere but on a control that takes the focus leaves the focus
  // where it is: panels, the plot, the title bar, a window behind take none on
  // the desktop either.
  window.addEventListener("mousedown", (e) => {
    if (!(e.target instanceof Element && e.target.closest("input, label, .schieber, #meldung_ok"))) e.preventDefault();
  });

  const aktivesFenster = () => (!meldung.hidden ? meldung : !dialog.hidden ? dialog : titel);
  window.addEventListener("keydown", (e) => {
    document.body.classList.toggle("alt", e.altKey);
    if (beendet) return;
    const fenster = aktivesFenster();
    if (fenster === meldung) return;
    if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
      const t = tafeln.find((t) => fenster.contains(t) && t.dataset.kuerzel === e.code.slice(3));
      if (t) {
        e.preventDefault();
        t.click();
      }
      return;
    }
    if (fenster === dialog && e.key === "Tab" && !e.altKey && !e.ctrlKey && !e.metaKey) return rundum(e);
    if (fenster === titel && e.key === "Enter" && !e.altKey && !(document.activeElement instanceof HTMLButtonElement)) {
      e.preventDefault();
      $("Panel2").click();
    }
  });
  window.addEventListener("keyup", (e) => document.body.classList.toggle("alt", e.altKey));
  window.addEventListener("blur", () => document.body.classList.remove("alt"));

  // ---- the clock: the core's timer on the page's monotonic clock, woken once a frame
  window.kwiek = { modul: M, ereignis, nummer, rechtecke, meldung: kwiekMeldung, bilder: 0, erstesBild: 0, rahmen: 0 };
  antwort(M._kw_anfang());
  einpassen();
  // While only the title page shows there is no picture to keep up with: the
  // clock is woken as the desktop's is while its simulation window is hidden.
  // While the timer is off and no picture is owed nothing is due at all, and
  // the page sleeps as the desktop does, until an answer of the core wants it.
  const VERBORGEN_MS = 50;
  function planen() {
    if (!bereit || geplant || beendet || !(laeuft || (bildOffen && !dialog.hidden))) return;
    geplant = true;
    if (dialog.hidden) setTimeout(rahmen, VERBORGEN_MS);
    else requestAnimationFrame(rahmen);
  }
  function rahmen() {
    if (!beendet) {
      antwort(M._kw_wecken()); // asks for nothing yet: this wake-up still runs
      bild();
      window.kwiek.rahmen++;
    }
    geplant = false;
    planen();
  }
  await $("Image1").decode().catch(() => {});
  bereit = geplant = true;
  requestAnimationFrame(() => {
    window.kwiek.erstesBild = performance.now();
    rahmen();
  });
})().catch((e) => {
  console.error(e);
  document.body.textContent = "Das Programm konnte nicht starten: " + e;
});
