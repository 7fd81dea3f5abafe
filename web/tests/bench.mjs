// The page's speed at the designed size with every check box ticked, in
// headless Chromium: node bench.mjs PAGE [RUNS]
//   ticks per second by the core's count over 10 s, one whole tick (time step,
//   interaction, redraw into the record) and one picture update in the page,
//   CPU of the page's processes (renderer, GPU) over those 10 s, first picture,
//   and the CPU of two bare pages beside it: a little of a canvas changed each
//   frame, and only a frame asked for each frame.
import { readFileSync } from "node:fs";
import { starten, oeffnen } from "./browser.mjs";

const [datei, laeufe = "1"] = process.argv.slice(2);
const HZ = 100; // clock ticks per second of /proc's times

// Process times of the browser's children by kind, in seconds.
function zeiten(wurzel) {
  const kinder = (pid) => {
    try {
      return readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean).map(Number);
    } catch {
      return [];
    }
  };
  const alle = [], offen = [wurzel];
  while (offen.length) {
    const p = offen.pop();
    alle.push(p);
    offen.push(...kinder(p));
  }
  const summe = {};
  for (const p of alle) {
    try {
      const cmd = readFileSync(`/proc/${p}/cmdline`, "utf8");
      const art = (cmd.match(/--type=([a-z-]+)/) || [, "browser"])[1];
      const stat = readFileSync(`/proc/${p}/stat`, "utf8").split(") ")[1].split(" ");
      summe[art] = (summe[art] || 0) + (Number(stat[11]) + Number(stat[12])) / HZ;
    } catch {}
  }
  return summe;
}

// What the same browser spends on a bare page: one that only changes one
// 50 x 60 region of a canvas the plot's size once a frame (the floor under any
// page that shows a moving picture at the screen's rate), and one that only asks
// for every frame and does nothing in it (the floor under a clock driven once a frame).
const LEINWAND =
  "<canvas id=c width=615 height=585></canvas><script>" +
  "const c=document.getElementById('c').getContext('2d',{alpha:false});const b=new ImageData(50,60);let k=0;" +
  "const f=()=>{c.putImageData(b,(k*37)%560,(k*13)%520);k++;requestAnimationFrame(f)};requestAnimationFrame(f)</script>";
const NUR_RAHMEN = "<p>.</p><script>const f=()=>requestAnimationFrame(f);requestAnimationFrame(f)</script>";

const zeilen = [];
for (let lauf = 1; lauf <= Number(laeufe); ++lauf) {
  const { browser, ende } = await starten({ breite: 1024, hoehe: 700, skala: 1 });
  const { seite, fehler } = await oeffnen(browser, datei);
  const erstes = await seite.evaluate(() => window.kwiek.erstesBild);
  await seite.click("#Panel2");
  for (const id of ["CheckBox1", "interaktion"]) await seite.click("#" + id);
  const an = await seite.evaluate(() => ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].every((i) => document.getElementById(i).checked));
  if (!an) throw new Error("not every check box is ticked");
  await new Promise((r) => setTimeout(r, 1000));
  const pid = browser.process().pid;
  const t0 = zeiten(pid);
  const m0 = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks()]);
  await new Promise((r) => setTimeout(r, 10000));
  const m1 = await seite.evaluate(() => [performance.now(), window.kwiek.modul._kw_ticks()]);
  const t1 = zeiten(pid);
  const sekunden = (m1[0] - m0[0]) / 1000;
  const cpu = (art) => (100 * ((t1[art] || 0) - (t0[art] || 0))) / sekunden;
  const [tick, bild] = await seite.evaluate(() => [window.kwiek.modul._kw_tickzeit(5000), window.kwiek.modul._kw_bildzeit(500, 1)]);
  await seite.close(); // the program's page gone, so that only the bare one runs
  const leer = await leereSeite(browser, LEINWAND), rahmen = await leereSeite(browser, NUR_RAHMEN);
  zeilen.push({
    lauf,
    "ticks/s": ((m1[1] - m0[1]) / sekunden).toFixed(1),
    "tick µs": tick.toFixed(1),
    "bild µs": bild.toFixed(1),
    "CPU renderer %": cpu("renderer").toFixed(1),
    "CPU gpu %": cpu("gpu-process").toFixed(1),
    "CPU Seite %": (cpu("renderer") + cpu("gpu-process")).toFixed(1),
    "erstes Bild ms": erstes.toFixed(0),
    "CPU leere Seite %": leer.toFixed(1),
    "CPU nur Rahmen %": rahmen.toFixed(1),
    fehler: fehler.length,
  });
  await ende();
}
console.table(zeilen);

async function leereSeite(browser, html) {
  const seite = await browser.newPage();
  await seite.goto("data:text/html," + encodeURIComponent(html));
  await new Promise((r) => setTimeout(r, 1000));
  const pid = browser.process().pid;
  const t0 = zeiten(pid), s0 = performance.now();
  await new Promise((r) => setTimeout(r, 5000));
  const t1 = zeiten(pid), sekunden = (performance.now() - s0) / 1000;
  await seite.close();
  const cpu = (art) => (100 * ((t1[art] || 0) - (t0[art] || 0))) / sekunden;
  return cpu("renderer") + cpu("gpu-process");
}
