// Random use of the page, seeded, as a careless or curious person would use
// it: clicks anywhere and on the controls, held and double clicks, every key
// the program knows, the wheel and drags on the scroll bars, window sizes from
// tiny to 1920 at scale 1 and 2, "Zurück", "Start" and "Ende" and the page
// again, and on Chromium taps and swipes on a phone. After every batch: no
// console or page error, no error report but the program's own, ticks advance
// while the timer runs and stand while it does not, every control that shows
// is on the screen and covered by no other, the JS heap within its bound.
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_ZUFALL_SAAT: the seed to replay (a failure prints it); "neu" for a new one. Unless told,
//   a run of so many actions (make test) takes its engine's own fixed seed, so that what it
//   finds depends on the program and not on the draw; a run of minutes (make soak) a new one.
//   KWIEK_ZUFALL_AKTIONEN: actions per engine (Chromium 2000, Firefox 1500, WebKit 400: about two minutes each
//   here; WebKit's driver answers each action over its own HTTP request)
//   KWIEK_ZUFALL_MINUTEN: run for so long instead, a line of figures every minute
import { test } from "node:test";
import assert from "node:assert/strict";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, ENGINE } from "./browser.mjs";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const MINUTEN = Number(process.env.KWIEK_ZUFALL_MINUTEN || 0);
// Seeds that once found a fault here (each mended), one an engine.
const FEST = { chromium: 4711, firefox: 189730981, webkit: 812324414 };
const gesagt = process.env.KWIEK_ZUFALL_SAAT || (MINUTEN > 0 ? "neu" : "");
const SAAT = gesagt === "neu" ? (Math.random() * 2 ** 32) >>> 0 : gesagt ? Number(gesagt) >>> 0 : FEST[ENGINE];
const AKTIONEN = Number(process.env.KWIEK_ZUFALL_AKTIONEN || { chromium: 2000, firefox: 1500, webkit: 400 }[ENGINE]);
const STAPEL = 40; // actions between two checks
// The JS heap's bound in Chromium: twice the most any run of random use has
// measured (3.9 MB; the runs of this test measured 1.1 to 1.4 MB).
const HEAP_GRENZE = 8 * 2 ** 20;
const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// mulberry32: small, fast, and the same sequence on every machine.
function zufallsquelle(saat) {
  let a = saat >>> 0;
  const naechste = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  return {
    zahl: naechste,
    ganz: (von, bis) => von + Math.floor(naechste() * (bis - von + 1)),
    wahl: (liste) => liste[Math.floor(naechste() * liste.length)],
  };
}

const STEUERUNGEN = ["#Panel2", "#schliessen", "#vollbild", "#CheckBox1", "#schwarmbox", "#interaktion", "#reflexionsbox",
  "#v_scroll", "#s_scroll", "#dt_scroll", "#mittepanel", "#generatorpanel", "#zeichenpanel", "#Panel2s", "#Beenden", "#meldung_ok", "#PaintBox1"];
const SCHIEBER = ["#v_scroll", "#s_scroll", "#dt_scroll"];
const TASTEN = ["Enter", "Tab", "Shift+Tab", "Escape", " ", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown",
  "Home", "End", "Alt+KeyS", "Alt+KeyE", "Alt+KeyM", "Alt+KeyG", "Alt+KeyZ", "Alt+KeyQ", "KeyA", "Digit1", "Backspace"];

// What the page shows and whether it holds together, read in one go.
function befund() {
  const M = window.kwiek.modul, $ = (id) => document.getElementById(id);
  const beendet = !$("beendet").hidden;
  const sichtbar = (e) => e && !e.hidden && !e.closest("[hidden]") && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const fenster = !$("meldung").hidden ? "meldung" : !$("Kwiekform").hidden ? "Kwiekform" : beendet ? "beendet" : "titel";
  // The controls of the active window that show; where the window scrolls, each is brought into view first.
  const kontrolle = {
    titel: ["Panel2", "Panel1"],
    Kwiekform: ["schliessen", "vollbild", "CheckBox1", "schwarmbox", "v_scroll", "s_scroll", "interaktion", "dt_scroll", "reflexionsbox",
      "mittepanel", "generatorpanel", "zeichenpanel", "Panel2s", "Beenden"],
    meldung: ["meldung_ok"],
    beendet: [],
  }[fenster];
  // The room a control shows in: the screen, less what the scroll bars of the parts that
  // scroll round it take (Firefox's take room, Chromium's do not).
  const raum = (e) => {
    const d = document.documentElement;
    let l = 0, o = 0, r = Math.min(innerWidth, d.clientWidth), u = Math.min(innerHeight, d.clientHeight);
    for (let p = e.parentElement; p && p !== d; p = p.parentElement) {
      const s = getComputedStyle(p);
      if (!/auto|scroll|hidden/.test(s.overflowX + " " + s.overflowY)) continue;
      const q = p.getBoundingClientRect(), x = q.left + p.clientLeft, y = q.top + p.clientTop;
      l = Math.max(l, x), o = Math.max(o, y), r = Math.min(r, x + p.clientWidth), u = Math.min(u, y + p.clientHeight);
    }
    return { l, o, r, u };
  };
  const maengel = [];
  for (const id of kontrolle) {
    const e = $(id);
    if (!sichtbar(e)) continue;
    e.scrollIntoView({ block: "nearest", inline: "nearest" }); // nothing moves where nothing scrolls
    const r = e.getBoundingClientRect(), g = raum(e), st = getComputedStyle(e);
    // A control that, with the margin it keeps for its focus mark when scrolled into view
    // (scroll-margin), is larger than a tiny room cannot lie wholly in it: scrolled into view,
    // it and that margin must then fill the room's side it is too large for, and the part that
    // shows is checked. (A scroll bar as wide as the room, but not with its margins, is
    // scrolled to show its left margin, and its right end lies beyond.)
    const rand = (seite) => parseFloat(st["scrollMargin" + seite]) || 0;
    const passt = (von, bis, laenge, a, b, vor, nach) =>
      laenge + vor + nach <= b - a + 0.5 ? von >= a - 0.5 && bis <= b + 0.5 : von - vor <= a + 0.5 && bis + nach >= b - 0.5;
    const links = Math.max(r.left, g.l), rechts = Math.min(r.right, g.r), sichtOben = Math.max(r.top, g.o), unten = Math.min(r.bottom, g.u);
    const x = (links + rechts) / 2, y = (sichtOben + unten) / 2;
    if (r.width < 1 || r.height < 1 || !passt(r.left, r.right, r.width, g.l, g.r, rand("Left"), rand("Right")) ||
        !passt(r.top, r.bottom, r.height, g.o, g.u, rand("Top"), rand("Bottom"))) {
      const wo = [g.l, g.o, g.r, g.u].map(Math.round);
      maengel.push(`${id} off the screen at ${[r.left, r.top, r.right, r.bottom].map(Math.round)} in ${innerWidth} x ${innerHeight} (the room it shows in ${wo})`);
      continue;
    }
    const oben = document.elementFromPoint(x, y);
    // a scroll bar's input has its bar drawn round it, which takes the pointer
    const eigen = oben && (oben === e || e.contains(oben) || (e.labels && [...e.labels].some((l) => l.contains(oben))) ||
      e.closest(".schieber")?.contains(oben));
    if (!eigen) maengel.push(`${id} covered at its centre (${Math.round(x)}, ${Math.round(y)}) by ${oben ? oben.id || oben.tagName + "." + oben.className : "nothing"} in ${innerWidth} x ${innerHeight}`);
  }
  return {
    fenster,
    beendet,
    laeuft: !beendet && M._kw_welt(7) === 1,
    ticks: M._kw_ticks(),
    meldung: $("meldung").hidden ? null : $("meldung_text").textContent,
    maengel,
    groesse: [innerWidth, innerHeight, devicePixelRatio],
  };
}

async function heap(seite) {
  if (ENGINE !== "chromium") return null; // Firefox's and WebKit's drivers tell no heap
  const m = await seite.metrics();
  return m.JSHeapUsedSize;
}

// One engine's run: phases (each a launch of its own), batches of random actions, a check after each.
async function zufallslauf(t, { phasen }) {
  const z = zufallsquelle(SAAT);
  const zuletzt = [];
  const merken = (a) => {
    zuletzt.push(a);
    if (zuletzt.length > 40) zuletzt.shift();
  };
  const statistik = { aktionen: 0, meldungen: 0, ende: 0, heapMin: Infinity, heapMax: 0, pruefungen: 0 };
  const beginn = Date.now();
  let naechsteMinute = beginn + 60000, rate = null; // ticks a second over the last quiet second with the timer on
  const fertig = () => (MINUTEN > 0 ? Date.now() - beginn >= MINUTEN * 60000 : statistik.aktionen >= AKTIONEN);

  for (let p = 0; !fertig(); p = (p + 1) % phasen.length) {
    const phase = phasen[p];
    const { browser, ende } = await starten(phase.start);
    try {
      const { seite, fehler, nachlesen, laden } = await oeffnen(browser, SEITE);
      const finger = !!phase.start.mobil && ENGINE === "chromium";
      const grenzen = phase.groessen;
      const anteil = MINUTEN > 0 ? Infinity : Math.ceil(AKTIONEN * phase.anteil);
      let inPhase = 0;
      const phaseBeginn = Date.now(); // in the long run each phase holds five minutes, then the next launch
      const fehlschlag = (was) => {
        const heapText = statistik.heapMax ? ` (JS heap so far ${(statistik.heapMin / 2 ** 20).toFixed(2)}-${(statistik.heapMax / 2 ** 20).toFixed(2)} MB)` : "";
        const text = `random use failed in ${ENGINE} (${phase.name}) after ${statistik.aktionen} actions${heapText}: ${was}\n  seed ${SAAT}: replay with KWIEK_ZUFALL_SAAT=${SAAT} KWIEK_BROWSER=${ENGINE} node --test web/tests/zufall.test.mjs\n  the last actions:\n    ${zuletzt.join("\n    ")}`;
        assert.fail(text);
      };
      const mitte = (sel) =>
        seite.evaluate((sel) => {
          const e = document.querySelector(sel);
          if (!e || e.hidden || e.closest("[hidden]") || e.getClientRects().length === 0) return null;
          const r = e.getBoundingClientRect();
          return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height];
        }, sel);
      const innen = async (x, y) => {
        const [w, h] = await seite.evaluate(() => [innerWidth, innerHeight]);
        return [Math.max(0, Math.min(w - 1, x)), Math.max(0, Math.min(h - 1, y))];
      };
      const klick = async (x, y, n = 1) => {
        [x, y] = await innen(x, y);
        if (finger) {
          for (let i = 0; i < n; ++i) await seite.touchscreen.tap(x, y);
        } else await seite.mouse.click(x, y, { count: n });
      };
      const taste = async (k) => {
        const teile = k.split("+").filter(Boolean);
        const haupt = k === " " ? " " : teile.pop();
        for (const m of teile) await seite.keyboard.down(m);
        await seite.keyboard.press(haupt);
        for (const m of teile.reverse()) await seite.keyboard.up(m);
      };
      const wo = async () => {
        const [w, h] = await seite.evaluate(() => [innerWidth, innerHeight]);
        return [z.ganz(0, w - 1), z.ganz(0, h - 1)];
      };

      const handlungen = [
        [6, "click anywhere", async () => { const [x, y] = await wo(); merken(`click ${x},${y}`); await klick(x, y); }],
        [10, "click a control", async () => {
          const sel = z.wahl(STEUERUNGEN), m = await mitte(sel);
          const dx = z.zahl() - 0.5, dy = z.zahl() - 0.5;
          merken(`click ${sel}${m ? "" : " (not shown)"}`);
          if (m) await klick(m[0] + dx * m[2] * 0.8, m[1] + dy * m[3] * 0.8);
        }],
        // "Ende" apart and rarer: each end costs a new page.
        [1, "click Ende", async () => {
          const m = await mitte("#Panel1");
          merken(`click #Panel1${m ? "" : " (not shown)"}`);
          if (m) await klick(m[0], m[1]);
        }],
        [2, "double click", async () => {
          const sel = z.wahl(STEUERUNGEN), m = await mitte(sel);
          merken(`double click ${sel}${m ? "" : " (not shown)"}`);
          if (m) await klick(m[0], m[1], 2);
        }],
        [2, "held click", async () => {
          const sel = z.wahl([...SCHIEBER, ...STEUERUNGEN]), ms = z.ganz(50, 700), wo_x = z.zahl() - 0.5, m = await mitte(sel);
          merken(`hold ${sel} ${ms} ms${m ? "" : " (not shown)"}`);
          if (!m) return;
          const [x, y] = await innen(m[0] + wo_x * m[2] * 0.9, m[1]);
          if (finger) {
            await seite.touchscreen.touchStart(x, y);
            await warte(ms);
            await seite.touchscreen.touchEnd();
          } else {
            await seite.mouse.move(x, y);
            await seite.mouse.down();
            await warte(ms);
            await seite.mouse.up();
          }
        }],
        [finger ? 0 : 10, "key", async () => { const k = z.wahl(TASTEN); merken(`key ${JSON.stringify(k)}`); await taste(k); }],
        [finger ? 0 : 3, "wheel", async () => {
          const sel = z.wahl([...SCHIEBER, "#PaintBox1"]), m = await mitte(sel), d = z.wahl([-300, -100, -100, 100, 100, 300, 40]);
          merken(`wheel ${d} on ${sel}${m ? "" : " (not shown)"}`);
          if (!m) return;
          await seite.mouse.move(...(await innen(m[0], m[1])));
          await seite.mouse.wheel({ deltaY: d });
        }],
        [4, "drag a thumb", async () => {
          // Every draw before the page is asked: a replay draws the same whatever the page shows.
          const sel = z.wahl(SCHIEBER), dx = z.ganz(-150, 150), schritte = z.ganz(1, 5);
          const zittern = Array.from({ length: schritte }, () => z.ganz(-3, 3)), m = await mitte(sel + " ~ .daumen");
          merken(`drag ${sel} by ${dx}${m ? "" : " (not shown)"}`);
          if (!m) return;
          const [x, y] = await innen(m[0], m[1]);
          if (finger) await seite.touchscreen.touchStart(x, y);
          else {
            await seite.mouse.move(x, y);
            await seite.mouse.down();
          }
          for (let i = 1; i <= schritte; ++i) {
            const [x2, y2] = await innen(x + (dx * i) / schritte, y + zittern[i - 1]);
            if (finger) await seite.touchscreen.touchMove(x2, y2);
            else await seite.mouse.move(x2, y2);
          }
          if (finger) await seite.touchscreen.touchEnd();
          else await seite.mouse.up();
        }],
        [grenzen ? 2 : 0, "resize", async () => {
          // Mostly ordinary sizes, sometimes tiny ones.
          const klein = z.zahl() < 0.3;
          const w = klein ? z.ganz(grenzen.b[0], 520) : z.ganz(grenzen.b[0], grenzen.b[1]);
          const h = klein ? z.ganz(grenzen.h[0], 400) : z.ganz(grenzen.h[0], grenzen.h[1]);
          merken(`viewport ${w} x ${h}`);
          await seite.setViewport({ width: w, height: h, deviceScaleFactor: phase.start.skala });
        }],
      ];
      const summe = handlungen.reduce((s, [g]) => s + g, 0);
      const eine = async () => {
        let r = z.zahl() * summe;
        for (const [g, , tun] of handlungen) {
          if ((r -= g) < 0) return tun();
        }
      };

      // The checks after each batch.
      const pruefen = async () => {
        ++statistik.pruefungen;
        await warte(30); // the last action's answer on the screen
        const a = await seite.evaluate(befund);
        await nachlesen();
        if (fehler.length) fehlschlag("an error on the console or in the page: " + fehler.join(" | "));
        if (a.maengel.length) fehlschlag(a.maengel.join("; "));
        if (a.meldung !== null) {
          // Only a report of the program's own form, a handler's name and the model's message.
          if (!/^[A-Za-z0-9]+: \S/.test(a.meldung)) fehlschlag("an error report not of the program's form: " + a.meldung);
          ++statistik.meldungen;
          merken(`(error report: ${a.meldung})`);
          return;
        }
        await warte(160);
        const b = await seite.evaluate(() => [window.kwiek.modul._kw_ticks(), window.kwiek.modul._kw_welt(7)]);
        if (a.beendet) {
          if (b[0] !== a.ticks) fehlschlag(`ticks went on after "Ende": ${a.ticks} -> ${b[0]}`);
          ++statistik.ende;
          merken("(ended: the page again)");
          await laden();
          return;
        }
        if (b[1] === (a.laeuft ? 1 : 0)) {
          // A loaded machine's WebKit may give no frame for half a second: the ticks must come within two.
          for (let t0 = Date.now(); a.laeuft && !(b[0] > a.ticks) && Date.now() - t0 < 2000; ) {
            await warte(100);
            b[0] = await seite.evaluate(() => window.kwiek.modul._kw_ticks());
          }
          if (a.laeuft && !(b[0] > a.ticks)) fehlschlag(`the timer runs, but the ticks stand at ${a.ticks} for 2 s`);
          if (!a.laeuft && b[0] !== a.ticks) fehlschlag(`the timer is off, but the ticks went ${a.ticks} -> ${b[0]}`);
        }
        const h = await heap(seite);
        if (h !== null) {
          statistik.heapMin = Math.min(statistik.heapMin, h);
          statistik.heapMax = Math.max(statistik.heapMax, h);
          if (h > HEAP_GRENZE) fehlschlag(`JS heap ${(h / 2 ** 20).toFixed(1)} MB over its bound of ${HEAP_GRENZE / 2 ** 20} MB`);
        }
        if (Date.now() >= naechsteMinute) {
          const tps = rate === null ? "-" : rate.toFixed(1);
          console.log(`# ${ENGINE} minute ${((Date.now() - beginn) / 60000).toFixed(1)}: ${statistik.aktionen} actions, heap ${h === null ? "-" : (h / 2 ** 20).toFixed(2) + " MB"}, ${tps} ticks/s, errors ${fehler.length}, error reports ${statistik.meldungen}, ends ${statistik.ende}`);
          naechsteMinute += 60000;
        }
      };
      // What the driver sees happen to the page outside the actions: a crash of its renderer,
      // a way out of the page, a frame gone (a driver's error then says only "detached Frame").
      if (seite.on) {
        const eigen = seite.url().split("#")[0];
        seite.on("error", (e) => merken(`(the page crashed: ${e.message})`));
        seite.on("framenavigated", (f) => f.url().split("#")[0] !== eigen && merken(`(a frame went to ${f.url()})`));
        seite.on("framedetached", (f) => merken(`(a frame was detached: ${f.url()})`));
      }
      // Ticks a second over a quiet second once a minute in the long run, with the timer on.
      try {
        while (!fertig() && inPhase < anteil && !(MINUTEN > 0 && Date.now() - phaseBeginn > 5 * 60000)) {
          for (let i = 0; i < STAPEL && inPhase < anteil; ++i, ++inPhase, ++statistik.aktionen) await eine();
          await pruefen();
          if (MINUTEN > 0 && Date.now() >= naechsteMinute - 2000) {
            const vorher = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks(), window.kwiek.modul._kw_welt(7)]);
            await warte(1000);
            const nachher = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks(), window.kwiek.modul._kw_welt(7)]);
            // Only where the timer ran throughout and the page stayed the same (no reload after "Ende").
            if (vorher[2] && nachher[2] && nachher[1] >= vorher[1]) rate = (nachher[1] - vorher[1]) / ((nachher[0] - vorher[0]) / 1000);
          }
        }
      } catch (e) {
        if (e instanceof assert.AssertionError) throw e;
        fehlschlag(`the driver: ${e.message}`); // with the seed and the last actions
      }
    } finally {
      await ende();
    }
  }
  const heapText = statistik.heapMax ? `, JS heap ${(statistik.heapMin / 2 ** 20).toFixed(2)}-${(statistik.heapMax / 2 ** 20).toFixed(2)} MB` : "";
  t.diagnostic(`seed ${SAAT}: ${statistik.aktionen} actions, ${statistik.pruefungen} checks, ${statistik.ende} ends, ${statistik.meldungen} error reports${heapText}, ${((Date.now() - beginn) / 1000).toFixed(0)} s`);
  console.log(`# ${ENGINE} random use, seed ${SAAT}: ${statistik.aktionen} actions, ${statistik.pruefungen} checks${heapText}`);
}

// The sizes each driver can give a window: WebKitGTK's MiniBrowser is at least 447 px wide.
const breiteMin = ENGINE === "webkit" ? 447 : 60;
const phasen = [
  { name: "scale 1", anteil: ENGINE === "chromium" ? 0.45 : 0.55, start: { breite: 1024, hoehe: 700, skala: 1 }, groessen: { b: [breiteMin, 1920], h: [60, 1080] } },
  { name: "scale 2", anteil: 0.45, start: { breite: 900, hoehe: 640, skala: 2 }, groessen: { b: [breiteMin, 1920], h: [60, 1080] } },
];
if (ENGINE === "chromium")
  phasen.push({ name: "phone, touch", anteil: 0.1, start: { breite: 390, hoehe: 844, skala: 3, mobil: true }, groessen: null });

test(`${ENGINE}: random use of the page, seed ${SAAT}`, { timeout: MINUTEN > 0 ? (MINUTEN + 5) * 60000 : 600000 }, (t) =>
  zufallslauf(t, { phasen }));
