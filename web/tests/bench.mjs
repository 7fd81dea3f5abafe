// The page's speed in Chromium and Firefox: node bench.mjs PAGE [ROUNDS [EARLIER]]
//   The page at the designed size with every check box ticked against a bare
//   page that changes one 50 x 60 region of a canvas the plot's size each frame
//   (the floor under any page that shows a moving picture at the screen's rate).
//   Each round is a launch of its own, page and bare page alternating; the
//   medians of ROUNDS (5) rounds and their ratio. Beside them the page's own
//   work: one whole tick in WebAssembly (time step, interaction, redraw into the
//   record), the picture of one frame, and their share of a core at 500 ticks
//   and 60 pictures a second.
//   EARLIER: another build of the page (an earlier commit's) measured in the same
//   rounds, in turn with the two, for a comparison that the machine's load falls on alike.
//   KWIEK_BENCH_BROWSER: the engines, comma-separated (chromium,firefox)
//   Then a slow device: Chromium with its CPU slowed down (the DevTools protocol's
//   CPU throttling, KWIEK_BENCH_DROSSEL: the factors, 6,20; empty for none), everything on: the
//   ticks a second, and how long a press of Stop, a tick of a check box and a step of
//   a scroll bar take to show: from the input event to the frame that shows the change
//   (the first animation frame after the change; for the check box and the scroll bar
//   the first one after a new picture of the plot as well).
//   With EARLIER, that page too, in turn with this one; KWIEK_BENCH_DROSSEL_RUNDEN: the rounds of
//   it (1), each press of them pooled. KWIEK_BENCH_NUR_DROSSEL=1: that part alone. KWIEK_BENCH_PROFIL=DIR: a CPU profile of
//   5 s at each factor, written there (drossel-<factor>.cpuprofile), and the functions
//   that took the most of it printed.
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { starten, oeffnen } from "./browser.mjs";

const [dieSeite, runden = "5", fruehere] = process.argv.slice(2);
const SEITEN = fruehere ? { vorher: fruehere, jetzt: dieSeite } : { jetzt: dieSeite };
const ENGINES = (process.env.KWIEK_BENCH_BROWSER || "chromium,firefox").split(",");
const HZ = 100; // clock ticks per second of /proc's times
const MESSEN_MS = 10000;
const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// Process times of a browser's process tree by kind, in seconds. The tree from
// every process's parent: a process's children file names only those of its main
// thread, and Firefox's content processes come from another thread of its fork server.
function zeiten(wurzel) {
  const eltern = [];
  for (const p of readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(p)) continue;
    try {
      const st = readFileSync(`/proc/${p}/stat`, "utf8");
      eltern.push([Number(p), Number(st.slice(st.lastIndexOf(")") + 2).split(" ")[1])]);
    } catch {}
  }
  const alle = [wurzel];
  for (let i = 0; i < alle.length; ++i) for (const [p, e] of eltern) if (e === alle[i]) alle.push(p);
  const summe = {};
  for (const p of alle) {
    try {
      const cmd = readFileSync(`/proc/${p}/cmdline`, "utf8");
      const art = (cmd.match(/--type=([a-z-]+)/) || (cmd.includes("-contentproc") && [, "content"]) || [, "browser"])[1];
      const stat = readFileSync(`/proc/${p}/stat`, "utf8").split(") ")[1].split(" ");
      summe[art] = (summe[art] || 0) + (Number(stat[11]) + Number(stat[12])) / HZ;
    } catch {}
  }
  return summe;
}
// What counts of a browser's CPU: Chromium's renderer and GPU process (its
// browser process only relays); all of Firefox's, whose parent process composites.
function cpuAnteil(engine, t0, t1, sekunden) {
  const arten = engine === "chromium" ? ["renderer", "gpu-process"] : Object.keys(t1);
  return arten.reduce((s, a) => s + (100 * ((t1[a] || 0) - (t0[a] || 0))) / sekunden, 0);
}
async function messen(engine, browser) {
  const pid = browser.process().pid;
  const t0 = zeiten(pid), s0 = performance.now();
  await warte(MESSEN_MS);
  const t1 = zeiten(pid), sekunden = (performance.now() - s0) / 1000;
  return cpuAnteil(engine, t0, t1, sekunden);
}

const LEINWAND =
  "<canvas id=c width=615 height=585></canvas><script>" +
  "const c=document.getElementById('c').getContext('2d',{alpha:false});const b=new ImageData(50,60);let k=0;" +
  "const f=()=>{c.putImageData(b,(k*37)%560,(k*13)%520);k++;requestAnimationFrame(f)};requestAnimationFrame(f)</script>";

async function seitenRunde(engine, datei) {
  const { browser, ende } = await starten({ engine, breite: 1024, hoehe: 700, skala: 1 });
  try {
    const { seite, fehler } = await oeffnen(browser, datei);
    await seite.click("#Panel2");
    for (const id of ["CheckBox1", "interaktion"]) await seite.click("#" + id);
    const an = await seite.evaluate(() => ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].every((i) => document.getElementById(i).checked));
    if (!an) throw new Error("not every check box is ticked");
    await warte(1000);
    const m0 = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks(), window.kwiek.rahmen]);
    const cpu = await messen(engine, browser);
    const m1 = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks(), window.kwiek.rahmen]);
    const [tick, bild] = await seite.evaluate(() => [window.kwiek.modul._kw_tickzeit(5000), window.kwiek.modul._kw_bildzeit(1000, 1)]);
    const s = (m1[0] - m0[0]) / 1000;
    return { cpu, tps: (m1[1] - m0[1]) / s, fps: (m1[2] - m0[2]) / s, tick, bild, fehler: fehler.length };
  } finally {
    await ende();
  }
}
async function leereRunde(engine) {
  const { browser, ende } = await starten({ engine, breite: 1024, hoehe: 700, skala: 1 });
  try {
    const seite = await browser.newPage();
    await seite.goto("data:text/html," + encodeURIComponent(LEINWAND));
    await warte(1000);
    return await messen(engine, browser);
  } finally {
    await ende();
  }
}

// ---- a slow device
const DROSSELN = (process.env.KWIEK_BENCH_DROSSEL ?? "6,20").split(",").filter(Boolean).map(Number);
const ANTWORTEN = 7; // presses of each kind

// One press, measured in the page: the input event's time and the picture count at it,
// then every animation frame asks whether the change shows; the first that does is the answer.
async function antwortzeit(seite, { sel, x, y, zustand, mitBild }) {
  await seite.evaluate((zustand, mitBild) => {
    const vorher = new Function("return " + zustand)();
    const m = (window.__messung = { ein: null, bilder: 0, ms: null });
    addEventListener("pointerdown", (e) => { if (m.ein === null) { m.ein = e.timeStamp; m.bilder = window.kwiek.bilder; } }, { capture: true, once: true });
    const frage = new Function("return " + zustand);
    const f = () => {
      if (m.ein !== null && frage() !== vorher && (!mitBild || window.kwiek.bilder > m.bilder)) m.ms = performance.now() - m.ein;
      else requestAnimationFrame(f);
    };
    requestAnimationFrame(f);
  }, zustand, mitBild);
  if (sel) await seite.click(sel);
  else await seite.mouse.click(x, y);
  await seite.waitForFunction(() => window.__messung.ms !== null, { timeout: 30000 });
  return seite.evaluate(() => window.__messung.ms);
}

// Where the renderer's time goes: self time by function over 5 s, the largest shares.
async function profilieren(cdp, rate, ordner) {
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
  await cdp.send("Profiler.start");
  await warte(5000);
  const { profile } = await cdp.send("Profiler.stop");
  writeFileSync(`${ordner}/drossel-${rate}.cpuprofile`, JSON.stringify(profile));
  const selbst = new Map(), knoten = new Map(profile.nodes.map((k) => [k.id, k]));
  const dt = new Map();
  profile.samples.forEach((id, i) => dt.set(id, (dt.get(id) || 0) + (profile.timeDeltas[i] || 0)));
  let summe = 0;
  for (const [id, t] of dt) {
    const f = knoten.get(id).callFrame;
    const name = `${f.functionName || "(anonymous)"}${f.url ? "" : ""}`;
    selbst.set(name, (selbst.get(name) || 0) + t);
    summe += t;
  }
  return [...selbst].sort((a, b) => b[1] - a[1]).slice(0, 10).map(([n, t]) => `${n} ${((100 * t) / summe).toFixed(1)} %`);
}

async function gedrosselt(datei, rate) {
  const { browser, ende } = await starten({ engine: "chromium", breite: 1024, hoehe: 700, skala: 1 });
  try {
    const { seite, fehler } = await oeffnen(browser, datei);
    await seite.click("#Panel2");
    for (const id of ["CheckBox1", "interaktion"]) await seite.click("#" + id);
    const alle = () => seite.evaluate(() => ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].every((i) => document.getElementById(i).checked));
    if (!(await alle())) throw new Error("not every check box is ticked");
    const cdp = await seite.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await warte(2000);
    const m0 = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks(), window.kwiek.rahmen]);
    await warte(MESSEN_MS);
    const m1 = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks(), window.kwiek.rahmen]);
    const s = (m1[0] - m0[0]) / 1000;
    const profil = process.env.KWIEK_BENCH_PROFIL ? await profilieren(cdp, rate, process.env.KWIEK_BENCH_PROFIL) : null;
    const zeiten = { stop: [], box: [], schieber: [] };
    const pfeil = await seite.$eval("#s_scroll", (e) => { const r = e.getBoundingClientRect(); return [r.right - 8, r.y + r.height / 2]; });
    for (let i = 0; i < ANTWORTEN; ++i) {
      // Stop twice (off, on again): its pressed look and the clock's state
      for (let j = 0; j < 2; ++j)
        zeiten.stop.push(await antwortzeit(seite, { sel: "#Panel2s", zustand: "document.getElementById('Panel2s').getAttribute('aria-pressed')", mitBild: false }));
      // Netz zeichnen off and on again: its tick and the plot's axes
      for (let j = 0; j < 2; ++j)
        zeiten.box.push(await antwortzeit(seite, { sel: "#CheckBox1", zustand: "window.kwiek.modul._kw_bedienung(0)", mitBild: true }));
      // s- Masstab one step up by its right arrow: its thumb and the plot's scale
      zeiten.schieber.push(await antwortzeit(seite, { x: pfeil[0], y: pfeil[1], zustand: "document.getElementById('s_scroll').value", mitBild: true }));
    }
    if (!(await alle())) throw new Error("a check box was left unticked");
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    return { tps: (m1[1] - m0[1]) / s, fps: (m1[2] - m0[2]) / s, zeiten, profil, fehler: fehler.length };
  } finally {
    await ende();
  }
}

const median = (a) => {
  const b = [...a].sort((x, y) => x - y), m = b.length >> 1;
  return b.length % 2 ? b[m] : (b[m - 1] + b[m]) / 2;
};
const ergebnis = [];
for (const engine of process.env.KWIEK_BENCH_NUR_DROSSEL ? [] : ENGINES) {
  const seiten = Object.fromEntries(Object.keys(SEITEN).map((k) => [k, []])), leere = [];
  for (let r = 1; r <= Number(runden); ++r) {
    // Alternating, so that a drift of the machine's load falls on all alike.
    const folge = [...Object.keys(SEITEN), "leer"];
    for (const art of r % 2 ? folge : folge.reverse()) {
      if (art === "leer") leere.push(await leereRunde(engine));
      else seiten[art].push(await seitenRunde(engine, SEITEN[art]));
    }
    for (const [art, liste] of Object.entries(seiten)) {
      const s = liste[liste.length - 1];
      console.log(`${engine} round ${r}${fruehere ? " " + art : ""}: page ${s.cpu.toFixed(1)} %, bare canvas ${leere[leere.length - 1].toFixed(1)} %, ` +
        `${s.tps.toFixed(1)} ticks/s, ${s.fps.toFixed(1)} frames/s, tick ${s.tick.toFixed(1)} µs, picture ${s.bild.toFixed(1)} µs, errors ${s.fehler}`);
    }
  }
  const leer = median(leere);
  for (const [art, liste] of Object.entries(seiten)) {
    const tick = median(liste.map((s) => s.tick)), bild = median(liste.map((s) => s.bild));
    const seite = median(liste.map((s) => s.cpu));
    ergebnis.push({
      engine,
      ...(fruehere ? { seite: art } : {}),
      runden: Number(runden),
      "ticks/s": median(liste.map((s) => s.tps)).toFixed(1),
      "tick µs": tick.toFixed(1),
      "bild µs": bild.toFixed(1),
      "eigene Arbeit %": ((500 * tick + 60 * bild) / 1e4).toFixed(2),
      "Seite CPU %": seite.toFixed(1),
      "leere Leinwand CPU %": leer.toFixed(1),
      "Seite ÷ leer": (seite / leer).toFixed(2),
      fehler: liste.reduce((n, s) => n + s.fehler, 0),
    });
  }
}
if (ergebnis.length) console.table(ergebnis);

// With an earlier page, both in turn in each round (the order flipped each
// round), so that the machine's load falls on them alike: KWIEK_BENCH_DROSSEL_RUNDEN rounds (1).
const DROSSEL_RUNDEN = Number(process.env.KWIEK_BENCH_DROSSEL_RUNDEN || 1);
const langsam = [];
for (const rate of DROSSELN) {
  const je = Object.fromEntries(Object.keys(SEITEN).map((k) => [k, []]));
  for (let r = 1; r <= DROSSEL_RUNDEN; ++r) {
    const folge = Object.keys(SEITEN);
    for (const art of r % 2 ? folge : folge.reverse()) {
      const g = await gedrosselt(SEITEN[art], rate);
      je[art].push(g);
      console.log(`chromium at ${rate}x slower${fruehere ? " " + art : ""}, round ${r}: ${g.tps.toFixed(1)} ticks/s, ${g.fps.toFixed(1)} frames/s; ms to the screen of ` +
        `${g.zeiten.stop.length} presses: Stop ${g.zeiten.stop.map((v) => v.toFixed(0)).join(" ")}, check box ${g.zeiten.box.map((v) => v.toFixed(0)).join(" ")}, ` +
        `scroll bar ${g.zeiten.schieber.map((v) => v.toFixed(0)).join(" ")}`);
      if (g.profil) console.log(`chromium at ${rate}x slower, the renderer's main thread by function (self time): ${g.profil.join(", ")}`);
    }
  }
  // Every press of every round pooled; the rounds' median rates.
  const z = (liste) => `${median(liste).toFixed(0)} (${Math.max(...liste).toFixed(0)})`;
  for (const [art, gs] of Object.entries(je)) {
    const alle = (k) => gs.flatMap((g) => g.zeiten[k]);
    langsam.push({
      Drossel: rate + "x", ...(fruehere ? { seite: art } : {}), runden: gs.length,
      "ticks/s": median(gs.map((g) => g.tps)).toFixed(1), "frames/s": median(gs.map((g) => g.fps)).toFixed(1),
      "Stop ms": z(alle("stop")), "Kästchen ms": z(alle("box")), "Schieber ms": z(alle("schieber")),
      fehler: gs.reduce((n, g) => n + g.fehler, 0),
    });
  }
}
if (langsam.length) {
  console.log("A slow device (Chromium, CPU throttled; press to screen: median (max) ms; targets 499 ticks/s, 100 ms):");
  console.table(langsam);
}
