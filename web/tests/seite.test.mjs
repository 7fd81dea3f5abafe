// The page itself in one engine: both windows, the clock, the pixels
// against the desktop's golden picture, every control by mouse and by keyboard,
// the views at 200 % and on a phone. node --test web/tests/seite.test.mjs
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
//   KWIEK_NATIV_PROBELAUF: the native build of the fixed run (build-web-nativ/probelauf)
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, bisGilt, ENGINE } from "./browser.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const wurzel = resolve(hier, "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const NATIV = process.env.KWIEK_NATIV_PROBELAUF || join(wurzel, "build-web-nativ/probelauf");
const GOLDEN = join(wurzel, "tests/golden/redraw.png");
const warte = (ms) => new Promise((r) => setTimeout(r, ms));
// Pixels come back from the page as base64 (a canvas's worth of numbers is too much JSON for a WebDriver).
const auspacken = (b64) => new Uint8Array(Buffer.from(b64, "base64"));
// Alt with an access letter, as a person presses it.
async function alt(seite, buchstabe) {
  await seite.keyboard.down("Alt");
  await seite.keyboard.press("Key" + buchstabe);
  await seite.keyboard.up("Alt");
}

// What the page's core holds, read through its module.
const kern = {
  bedienung: (s, i) => s.evaluate((i) => window.kwiek.modul._kw_bedienung(i), i),
  welt: (s, i) => s.evaluate((i) => window.kwiek.modul._kw_welt(i), i),
  ticks: (s) => s.evaluate(() => window.kwiek.modul._kw_ticks()),
  summen: (s) => s.evaluate(() => window.kwiek.modul.UTF8ToString(window.kwiek.modul._kw_pruefsummen())),
};
const sichtbar = (s, sel) => s.$eval(sel, (e) => !e.hidden && e.getBoundingClientRect().width > 0);
// Until the page has got further than the value it had (a number read by the
// expression): on a busy machine 300 ms may bring few ticks, but they come.
async function bisMehr(s, ausdruck, als, grund) {
  await s.waitForFunction(`(${ausdruck}) > ${als}`, { timeout: 15000 }).catch(() => {});
  assert.ok((await s.evaluate(`${ausdruck}`)) > als, grund);
}
const TICKS = "window.kwiek.modul._kw_ticks()";
const fokus = (s) => s.evaluate(() => document.activeElement && document.activeElement.id);

// The golden scene's picture put onto the canvas as the page puts every
// picture there (the changed rectangles), and the canvas's device pixels read
// back, all within one task so that no frame comes between; then the golden
// picture itself, decoded by the browser.
const goldeneLeinwand = (s, skala) =>
  s.evaluate((skala) => {
    const M = window.kwiek.modul, c = document.getElementById("PaintBox1");
    const n = M._kw_goldene_szene(skala);
    window.kwiek.rechtecke(n);
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let b = "";
    for (let i = 0; i < d.length; i += 0x8000) b += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { breite: c.width, hoehe: c.height, daten: btoa(b), rechtecke: n };
  }, skala).then((l) => ({ ...l, daten: auspacken(l.daten) }));
const goldenPixel = (s) =>
  s.evaluate(async (b64) => {
    const bild = new Image();
    bild.src = "data:image/png;base64," + b64;
    await bild.decode();
    const c = new OffscreenCanvas(bild.width, bild.height).getContext("2d");
    c.drawImage(bild, 0, 0);
    const d = c.getImageData(0, 0, bild.width, bild.height).data;
    let b = "";
    for (let i = 0; i < d.length; i += 0x8000) b += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { breite: bild.width, hoehe: bild.height, daten: btoa(b) };
  }, readFileSync(GOLDEN).toString("base64")).then((g) => ({ ...g, daten: auspacken(g.daten) }));
const textzellen = (s) =>
  s.evaluate(() => {
    const M = window.kwiek.modul, p = M._malloc(4 * 4 * 256);
    const n = M._kw_textzellen(1, p, 256);
    const z = Array.from(new Int32Array(M.HEAPU8.buffer, p, 4 * n));
    M._free(p);
    return z;
  });

// Every designed pixel outside the text cells, on a device of skala, against the golden picture.
function vergleichen(leinwand, golden, zellen, skala) {
  // The desktop's cells may reach a little further than the browser's: its font differs.
  const rand = 3;
  const inZelle = (x, y) => {
    for (let i = 0; i < zellen.length; i += 4)
      if (x >= zellen[i] && x < zellen[i] + zellen[i + 2] + rand && y >= zellen[i + 1] && y < zellen[i + 1] + zellen[i + 3] + rand) return true;
    return false;
  };
  let verglichen = 0, falsch = 0, erstes = null;
  for (let y = 0; y < golden.hoehe; ++y)
    for (let x = 0; x < golden.breite; ++x) {
      if (inZelle(x, y)) continue;
      const g = 4 * (y * golden.breite + x);
      for (let dy = 0; dy < skala; ++dy)
        for (let dx = 0; dx < skala; ++dx) {
          const l = 4 * ((y * skala + dy) * leinwand.breite + x * skala + dx);
          ++verglichen;
          if (leinwand.daten[l] !== golden.daten[g] || leinwand.daten[l + 1] !== golden.daten[g + 1] || leinwand.daten[l + 2] !== golden.daten[g + 2]) {
            ++falsch;
            erstes ??= { x, y, dx, dy, seite: [...leinwand.daten.slice(l, l + 3)], desktop: [...golden.daten.slice(g, g + 3)] };
          }
        }
    }
  return { verglichen, falsch, erstes };
}

// The OK button's colours are the browser's own: they follow the scheme the page allows.
const farben = (seite) => seite.evaluate(() => ["#Kwiekform", "#CheckBox1 + span", "#meldung_ok", "#meldung"].map((sel) => {
  const st = getComputedStyle(document.querySelector(sel));
  return [st.backgroundColor, st.color];
}));
let hell = null; // the colours under the light scheme, as the designed size's test found them

test(`${ENGINE}: the page at the designed size`, async (t) => {
  const { browser, ende } = await starten({ breite: 1024, hoehe: 700, skala: 1 });
  const { seite, fehler, anfragen, nachlesen } = await oeffnen(browser, SEITE);
  t.after(ende);

  await t.test("the title page shows, in German, with nothing fetched", async () => {
    assert.equal(await seite.$eval("html", (e) => e.lang), "de");
    assert.ok(await sichtbar(seite, "#titel"));
    assert.equal(await seite.$eval("#Image1", (e) => [e.complete, e.naturalWidth, e.naturalHeight].join()), "true,640,480");
    assert.equal(await seite.$eval("#Label1", (e) => e.textContent), "Dirizodivi Kwiekreigen");
    assert.equal(await seite.$eval("#Panel2", (e) => e.textContent), "Start");
    assert.equal(await seite.$eval("#Panel1", (e) => e.textContent), "Ende");
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    assert.match(await seite.$eval("link[rel=icon]", (e) => e.href), /^data:image\/png;base64,/);
    await nachlesen();
    assert.deepEqual(anfragen, []);
  });

  await t.test("the clock ticks 500 times a second by the core's count, the title page alone showing", async () => {
    const lesen = () => seite.evaluate(() => {
      const M = window.kwiek.modul;
      return [M._kw_jetzt_ms(), M._kw_ticks() + M._kw_verworfen(), window.kwiek.rahmen, M._kw_verworfen()];
    });
    const [t0, n0, r0, v0] = await lesen();
    await warte(3000);
    const [t1, n1, r1, v1] = await lesen();
    // Every 2 ms between two wake-ups (the times the core was handed) is a tick, run or,
    // where a wake-up came later than the ticks one may run (a busy machine), dropped.
    const soll = (t1 - t0) / 2;
    assert.ok(Math.abs(n1 - n0 - soll) <= 1.01, `${n1 - n0} ticks (${v1 - v0} of them dropped), ${soll.toFixed(1)} due`);
    // With no picture to show it wakes every 50 ms, as the desktop's hidden
    // window, not every frame (60 a second); a busy machine may wake it later.
    const wecker = (r1 - r0) / ((t1 - t0) / 1000);
    assert.ok(wecker >= 4 && wecker <= 21, `${wecker.toFixed(1)} wake-ups a second`);
  });

  await t.test("Return presses Start: the simulation window shows modally, the title page behind takes no click", async () => {
    await seite.keyboard.press("Enter");
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    assert.equal(await seite.$eval("#Kwiekform", (e) => [e.getAttribute("role"), e.getAttribute("aria-modal")].join()), "dialog,true");
    assert.equal(await seite.$eval("#titel", (e) => e.inert), true);
    assert.equal(await fokus(seite), "CheckBox1");
    // A click on the title page beside the window, inert, does nothing; "Ende" lies under the window.
    assert.equal(await seite.evaluate(() => document.getElementById("Kwiekform").contains(document.elementFromPoint(5, 5))), false);
    await seite.mouse.click(5, 5);
    assert.equal(await fokus(seite), "CheckBox1");
    const ende = await seite.$eval("#Panel1", (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
    assert.equal(await seite.evaluate(([x, y]) => document.getElementById("Kwiekform").contains(document.elementFromPoint(x, y)), ende), true);
    assert.equal(await sichtbar(seite, "#beendet"), false);
    assert.equal(await kern.bedienung(seite, 7), 615);
    assert.equal(await kern.bedienung(seite, 8), 585);
    assert.deepEqual(await seite.$eval("#PaintBox1", (e) => [e.clientWidth, e.clientHeight, e.width, e.height]), [615, 585, 615, 585]);
    assert.equal(await kern.welt(seite, 7), 1);
  });

  await t.test("the canvas shows the desktop's golden picture, pixel for pixel outside the text cells", async () => {
    const v = vergleichen(await goldeneLeinwand(seite, 1), await goldenPixel(seite), await textzellen(seite), 1);
    assert.ok(v.verglichen > 300000, `${v.verglichen} pixels compared`);
    assert.equal(v.falsch, 0, JSON.stringify(v.erstes));
    await seite.click("#Panel2s"); // the scene stopped the timer; on again
    assert.equal(await kern.welt(seite, 7), 1);
  });

  await t.test("a fixed run gives the native build's checksums, bit for bit", async () => {
    const seitig = await seite.evaluate(() => window.kwiek.modul.UTF8ToString(window.kwiek.modul._kw_probelauf()));
    assert.equal(seitig, execFileSync(NATIV, { encoding: "utf8" }).trim());
  });

  await t.test("Tab walks every control in the table's order, the panels last, with a visible mark", async () => {
    await seite.focus("#CheckBox1");
    const reihe = ["CheckBox1"];
    for (let i = 0; i < 11; ++i) {
      await seite.keyboard.press("Tab");
      reihe.push(await fokus(seite));
    }
    assert.deepEqual(reihe, ["CheckBox1", "schwarmbox", "v_scroll", "s_scroll", "interaktion", "dt_scroll", "reflexionsbox",
      "mittepanel", "generatorpanel", "zeichenpanel", "Panel2s", "Beenden"]);
    // Round within the modal window, both ways.
    await seite.keyboard.press("Tab");
    assert.equal(await fokus(seite), "CheckBox1");
    await seite.keyboard.down("Shift");
    await seite.keyboard.press("Tab");
    await seite.keyboard.up("Shift");
    assert.equal(await fokus(seite), "Beenden");
    // Every control of the table that the page shows takes its place from the core: tabindex 0 where Tab reaches it.
    assert.deepEqual(await seite.evaluate(() => {
      const M = window.kwiek.modul, falsch = [];
      for (let n = 0; n < M._kw_steuer_zahl(); ++n) {
        if (M._kw_steuer_angabe(n, 1) > 2) continue; // labels and titles take no focus
        const name = M.UTF8ToString(M._kw_steuer_name(n));
        const wurzel = document.getElementById(M._kw_steuer_angabe(n, 0) === 1 ? "Kwiekform" : "titel");
        const el = wurzel.querySelector(`[data-steuer="${name}"]`) ?? wurzel.querySelector(`#${name}`);
        if (M._kw_steuer_angabe(n, 4) < 0 || el?.tabIndex !== 0) falsch.push([name, M._kw_steuer_angabe(n, 4), el?.tabIndex]);
      }
      return falsch;
    }), []);
    // The mark on a panel lies inside it, within its border and outer bevel, as the core gives it.
    await seite.keyboard.down("Shift");
    await seite.keyboard.press("Tab");
    await seite.keyboard.up("Shift");
    assert.equal(await fokus(seite), "Panel2s");
    // As the screen shows it: across each side of Stop, 2 to 7 px inside its edge, the
    // darkest pixel stands out from the face by 3 : 1 or more (the window may stand at half
    // a pixel, which blends the ring's rows); beside it, on Zurück, only the bevels, below that.
    const bildschirm = async () => { const b = await seite.screenshot({ encoding: "base64" }); return typeof b === "string" ? b : Buffer.from(b).toString("base64"); };
    const ring = await seite.evaluate(async (png) => {
      const i = new Image();
      i.src = "data:image/png;base64," + png;
      await i.decode();
      const c = new OffscreenCanvas(i.width, i.height).getContext("2d");
      c.drawImage(i, 0, 0);
      const lum = (x, y) => {
        const d = c.getImageData(Math.round(x), Math.round(y), 1, 1).data;
        const k = (v) => (v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        return 0.2126 * k(d[0]) + 0.7152 * k(d[1]) + 0.0722 * k(d[2]);
      };
      const flaeche = ((0xef / 255 + 0.055) / 1.055) ** 2.4; // the face, #efefef
      const gegen = (l) => (flaeche + 0.05) / (l + 0.05);
      const seiten = (id) => {
        const r = document.getElementById(id).getBoundingClientRect(), mx = r.x + r.width / 2 + 30, my = r.y + r.height / 2;
        const quer = (f) => Math.min(...[2, 3, 4, 5, 6, 7].map(f));
        return [quer((d) => lum(r.x + d, my)), quer((d) => lum(r.right - 1 - d, my)), quer((d) => lum(mx, r.y + d)),
          quer((d) => lum(mx, r.bottom - 1 - d))].map((l) => Math.round(gegen(l) * 100) / 100);
      };
      return { stop: seiten("Panel2s"), zurueck: seiten("Beenden") };
    }, await bildschirm());
    assert.ok(ring.stop.every((k) => k >= 3), `the mark on Stop, against the face: ${ring.stop}`);
    assert.ok(ring.zurueck.every((k) => k < 3), `no mark on Zurück: ${ring.zurueck}`);
    // Space and Return press the panel that has the focus, once each, as a button.
    for (const [taste, laeuft] of [[" ", 0], [" ", 1], ["Enter", 0], ["Enter", 1]]) {
      await seite.keyboard.press(taste);
      await warte(50);
      assert.equal(await kern.welt(seite, 7), laeuft, `${JSON.stringify(taste)} on Stop`);
      assert.equal(await fokus(seite), "Panel2s");
    }
    await seite.keyboard.press("Tab");
    assert.equal(await fokus(seite), "Beenden");
    // Pressing a panel, the plot or the title bar leaves the focus where it was.
    await seite.focus("#dt_scroll");
    for (const sel of ["#zeichenpanel", "#PaintBox1", "#kwiekform_titel", "#Panel1s"]) {
      await seite.click(sel);
      assert.equal(await fokus(seite), "dt_scroll", sel);
    }
    // The mark shows where the keyboard brought the focus.
    await seite.focus("#CheckBox1");
    await seite.keyboard.press("Tab");
    await seite.keyboard.press("Tab");
    assert.equal(await fokus(seite), "v_scroll");
    assert.notEqual(await seite.$eval("#v_scroll", (e) => getComputedStyle(e).outlineStyle), "none");
    for (let i = 0; i < 2; ++i) {
      await seite.keyboard.down("Shift");
      await seite.keyboard.press("Tab");
      await seite.keyboard.up("Shift");
    }
    assert.equal(await fokus(seite), "CheckBox1");
    assert.notEqual(await seite.$eval("#CheckBox1", (e) => getComputedStyle(e.closest(".box")).outlineStyle), "none");
  });

  // Each check box: by mouse, then back by the space bar; the core holds it, and its effect shows.
  const boxen = [
    { id: "CheckBox1", stelle: 0, wirkung: async () => (await kern.summen(seite)).split(" ")[2] },
    { id: "schwarmbox", stelle: 1, wirkung: async () => (await kern.summen(seite)).split(" ")[1] },
    { id: "interaktion", stelle: 2, wirkung: null },
    { id: "reflexionsbox", stelle: 3, wirkung: null }, // its effect is read at the next tick
  ];
  for (const b of boxen)
    await t.test(`check box ${b.id} by mouse and by the space bar`, async () => {
      await seite.click("#Panel2s"); // stopped, so that only the box's own handler changes things
      assert.equal(await kern.welt(seite, 7), 0);
      const vorher = await kern.bedienung(seite, b.stelle);
      const w0 = b.wirkung && (await b.wirkung());
      await seite.click(`#${b.id}`);
      assert.equal(await kern.bedienung(seite, b.stelle), 1 - vorher);
      assert.equal(await seite.$eval(`#${b.id}`, (e) => e.checked), !vorher);
      if (b.wirkung) assert.notEqual(await b.wirkung(), w0);
      await seite.focus(`#${b.id}`);
      await seite.keyboard.press(" ");
      assert.equal(await kern.bedienung(seite, b.stelle), vorher);
      await seite.click("#Panel2s");
      assert.equal(await kern.welt(seite, 7), 1);
    });

  await t.test("the axes show on the canvas when Netz zeichnen is ticked", async () => {
    // The dark pixels of the whole canvas, with the timer stopped: the axes add two lines across it.
    const dunkel = async () => seite.evaluate(() => {
      const c = document.getElementById("PaintBox1");
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) n += d[i] < 128 ? 1 : 0;
      return n;
    });
    await seite.click("#Panel2s");
    let bilder = await seite.evaluate(() => window.kwiek.bilder);
    if (await kern.bedienung(seite, 0)) {
      await seite.click("#CheckBox1");
      await bisMehr(seite, "window.kwiek.bilder", bilder, "no picture after the net was switched off");
    } else await warte(100);
    const ohne = await dunkel();
    bilder = await seite.evaluate(() => window.kwiek.bilder);
    await seite.click("#CheckBox1");
    await bisMehr(seite, "window.kwiek.bilder", bilder, "no picture after the net was switched on");
    const mit = await dunkel();
    await seite.click("#Panel2s");
    assert.ok(mit > ohne + 500, `${ohne} dark pixels without axes, ${mit} with`);
  });

  // Each scroll bar: its arrows and track by mouse, its keys; the core's value and its effect.
  const schieber = [
    { id: "v_scroll", stelle: 4, min: 0, wirkung: (w) => ["welt", 5, w] },
    { id: "s_scroll", stelle: 5, min: 1, wirkung: (w) => ["welt", 1, w] },
    { id: "dt_scroll", stelle: 6, min: 1, wirkung: (w) => ["welt", 4, w * 0.05] },
  ];
  for (const s of schieber)
    await t.test(`scroll bar ${s.id} by mouse and by keys`, async () => {
      const wert = () => kern.bedienung(seite, s.stelle);
      const box = await seite.$eval(`#${s.id}`, (e) => { const r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; });
      const start = await wert();
      await seite.mouse.click(box[0] + box[2] - 8, box[1] + box[3] / 2); // right arrow
      assert.equal(await wert(), start + 1);
      await seite.mouse.click(box[0] + 8, box[1] + box[3] / 2); // left arrow
      assert.equal(await wert(), start);
      await seite.mouse.click(box[0] + box[2] - 24, box[1] + box[3] / 2); // the track right of the thumb
      assert.equal(await wert(), start + 1);
      assert.equal(await fokus(seite), s.id);
      for (const [taste, soll] of [["ArrowLeft", start], ["ArrowRight", start + 1], ["ArrowDown", start + 2], ["ArrowUp", start + 1],
        ["PageDown", start + 2], ["PageUp", start + 1], ["End", 100], ["Home", s.min], ["ArrowLeft", s.min]]) {
        await seite.keyboard.press(taste);
        assert.equal(await wert(), soll, taste);
        assert.equal(await seite.$eval(`#${s.id}`, (e) => Number(e.value)), soll);
      }
      // The wheel: a notch is three steps, down to the larger values.
      const mitte = [box[0] + box[2] / 2, box[1] + box[3] / 2];
      await seite.mouse.move(...mitte);
      await seite.mouse.wheel({ deltaY: 100 });
      assert.equal(await bisGilt(wert, (w) => w !== s.min), s.min + 3);
      await seite.mouse.wheel({ deltaY: -100 });
      assert.equal(await bisGilt(wert, (w) => w !== s.min + 3), s.min);
      // The track held: it pages on until the thumb is under the pointer, and there it stops.
      const daumenJetzt = () => seite.$eval(`#${s.id} ~ .daumen`, (e) => { const r = e.getBoundingClientRect(); return [r.left, r.right]; });
      await seite.mouse.down();
      await bisGilt(daumenJetzt, (d) => d[0] <= mitte[0] && mitte[0] < d[1]);
      await warte(500); // and there it stays
      const gehalten = await wert();
      await seite.mouse.up();
      const daumen = await daumenJetzt();
      assert.ok(gehalten > s.min + 10 && gehalten < 90, `held: ${gehalten}`);
      assert.ok(daumen[0] <= mitte[0] && mitte[0] < daumen[1], `thumb ${daumen} pointer ${mitte[0]}`);
      await seite.keyboard.press("Home");
      for (let i = s.min; i < 10; ++i) await seite.keyboard.press("ArrowRight");
      assert.equal(await wert(), 10);
      await seite.keyboard.press("ArrowRight");
      await warte(50);
      const [art, i, soll] = s.wirkung(11);
      assert.ok(Math.abs((await kern[art](seite, i)) - soll) < 1e-9, `${s.id} at 11`);
      await seite.keyboard.press("ArrowLeft");
      assert.equal(await wert(), 10);
    });

  await t.test("the panels by mouse and by Alt with their access letters", async () => {
    const umHalbeBreite = async () => (await kern.welt(seite, 1)) - (await kern.welt(seite, 0));
    // System Schwarmmitte: the window onto the swarm's centre.
    await seite.click("#mittepanel");
    const mitte = await kern.welt(seite, 0);
    assert.notEqual(mitte, -10);
    assert.equal(await umHalbeBreite(), 20);
    // Schwarm zeichnen: back to the origin.
    await alt(seite, "E");
    assert.equal(await kern.welt(seite, 0), -10);
    await alt(seite, "M");
    assert.notEqual(await kern.welt(seite, 0), -10);
    await seite.click("#zeichenpanel");
    assert.equal(await kern.welt(seite, 0), -10);
    // Schwarm generieren: a new swarm, from further draws of the random source.
    for (const druecken of [() => seite.click("#generatorpanel"), () => alt(seite, "G")]) {
      await seite.click("#Panel2s");
      const vorher = (await kern.summen(seite)).split(" ");
      await druecken();
      const nachher = (await kern.summen(seite)).split(" ");
      assert.notEqual(nachher[0], vorher[0]);
      assert.notEqual(nachher[1], vorher[1]);
      await seite.click("#Panel2s");
    }
    // Stop: the ticks stop and go on again, the caption stays.
    for (const druecken of [() => seite.click("#Panel2s"), () => alt(seite, "S")]) {
      await druecken();
      assert.equal(await kern.welt(seite, 7), 0);
      assert.equal(await seite.$eval("#Panel2s", (e) => [e.textContent, e.getAttribute("aria-pressed")].join()), "Stop,true");
      const n = await kern.ticks(seite);
      const rahmen = () => seite.evaluate(() => window.kwiek.rahmen);
      const r = await rahmen();
      await warte(300);
      assert.equal(await kern.ticks(seite), n);
      // Nothing is due, so the page asks for no frame; a change still comes to the canvas.
      assert.ok((await rahmen()) <= r + 1, `${(await rahmen()) - r} frames while stopped`);
      const r1 = await rahmen();
      await warte(200);
      assert.equal(await rahmen(), r1);
      const bilder = await seite.evaluate(() => window.kwiek.bilder);
      await seite.click("#mittepanel");
      await bisMehr(seite, "window.kwiek.bilder", bilder, "no picture after a change while stopped");
      assert.ok((await rahmen()) <= r1 + 2, `${(await rahmen()) - r1} frames for one change`);
      await seite.click("#zeichenpanel");
      await druecken();
      assert.equal(await kern.welt(seite, 7), 1);
      await bisMehr(seite, TICKS, n + 50, "the ticks go on");
    }
  });

  await t.test("the full-window view follows the browser window", async () => {
    await seite.click("#vollbild");
    assert.deepEqual([await kern.bedienung(seite, 7), await kern.bedienung(seite, 8)], [1024 - 185, 700 - 24]);
    await seite.setViewport({ width: 1200, height: 800 });
    const flaeche = () => Promise.all([kern.bedienung(seite, 7), kern.bedienung(seite, 8)]);
    assert.deepEqual(await bisGilt(flaeche, ([b, h]) => b === 1200 - 185 && h === 800 - 24), [1200 - 185, 800 - 24]);
    assert.deepEqual(await seite.$eval("#PaintBox1", (e) => [e.clientWidth, e.clientHeight, e.width, e.height]), [1015, 776, 1015, 776]);
    const knopf = await seite.$eval("#Beenden", (e) => { const r = e.getBoundingClientRect(); return [r.right, r.bottom]; });
    assert.ok(knopf[0] <= 1200 && knopf[1] <= 800 && knopf[1] >= 790, JSON.stringify(knopf));
    await seite.click("#vollbild");
    assert.deepEqual([await kern.bedienung(seite, 7), await kern.bedienung(seite, 8)], [615, 585]);
    await seite.setViewport({ width: 1024, height: 700 });
  });

  await t.test("the designed light colours under a dark scheme", async () => {
    hell = await farben(seite);
    assert.deepEqual(hell[0], ["rgb(239, 239, 239)", "rgb(0, 0, 0)"]);
    if (ENGINE !== "chromium") return; // Firefox's scheme is set at its launch: a test of its own below
    await seite.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
    assert.equal(await seite.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches), true);
    assert.deepEqual(await farben(seite), hell);
    await seite.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  });

  await t.test("Zurück closes the window while the swarm flies on; Alt+Z too; Start shows it again", async () => {
    await seite.click("#Beenden");
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    assert.equal(await seite.$eval("#titel", (e) => e.inert), false);
    const [n, summe] = [await kern.ticks(seite), await kern.summen(seite)];
    await bisMehr(seite, TICKS, n + 50, "the swarm flies on behind the title page");
    assert.notEqual(await kern.summen(seite), summe);
    await seite.click("#Panel2");
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    assert.equal(await kern.welt(seite, 0), -10); // the window reset of the activation
    await alt(seite, "Z");
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    await alt(seite, "S");
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    await seite.click("#schliessen");
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
  });

  await t.test("Escape closes the window as Zurück does; the focus goes back to Start, and into the named dialog again", async () => {
    // The dialog, named by its title bar, as a screen reader reads it when the focus comes into it.
    const imDialog = () => seite.evaluate(() => {
      const d = document.activeElement?.closest("[role=dialog]");
      const name = d && document.getElementById(d.getAttribute("aria-labelledby"))?.textContent;
      return [document.activeElement?.id, d?.getAttribute("aria-modal"), name];
    });
    await seite.click("#Panel2");
    assert.deepEqual(await imDialog(), ["CheckBox1", "true", "Der durudozuv Kwiekreigen v6.0"]);
    for (const [zu, wie] of [["Escape", "Escape"], ["Zurück", "#Beenden"], ["Alt+Z", "Z"], ["its ×", "#schliessen"]]) {
      await seite.keyboard.press("Tab");
      if (wie === "Escape") await seite.keyboard.press("Escape");
      else if (wie.startsWith("#")) await seite.click(wie);
      else await alt(seite, wie);
      assert.equal(await sichtbar(seite, "#Kwiekform"), false, zu);
      assert.equal(await fokus(seite), "Panel2", `after ${zu}, the focus on Start`);
      // Start again by its focused button: the focus into the dialog, on its first control.
      await seite.keyboard.press(zu === "Zurück" ? " " : "Enter");
      assert.ok(await sichtbar(seite, "#Kwiekform"), zu);
      assert.deepEqual(await imDialog(), ["CheckBox1", "true", "Der durudozuv Kwiekreigen v6.0"], `the second Start, after ${zu}`);
    }
    // Escape on the title page does nothing; Tab walks Start and Ende, then hands on to the browser.
    await seite.keyboard.press("Escape");
    await seite.evaluate(() => document.activeElement.blur());
    await seite.keyboard.press("Escape");
    assert.equal(await sichtbar(seite, "#titel"), true);
    // Which Tab the page took: a listener after the page's own sees whether it kept the browser's.
    await seite.evaluate(() => {
      window.tabs = [];
      let vorher = null; // the focus before the page's own listener moves it
      const davor = () => (vorher = document.activeElement?.id ?? "");
      // What the page left to the browser is kept from it here: the focus stays in the page for the tests after this one.
      const danach = (e) => e.key === "Tab" && (window.tabs.push([vorher, e.defaultPrevented]), e.preventDefault());
      addEventListener("keydown", davor, true);
      addEventListener("keydown", danach);
      window.tabsEnde = () => (removeEventListener("keydown", davor, true), removeEventListener("keydown", danach));
    });
    const titelreihe = [];
    for (let i = 0; i < 2; ++i) {
      await seite.keyboard.press("Tab");
      titelreihe.push(await fokus(seite));
    }
    assert.deepEqual(titelreihe, ["Panel2", "Panel1"]);
    await seite.keyboard.down("Shift");
    await seite.keyboard.press("Tab");
    await seite.keyboard.up("Shift");
    assert.equal(await fokus(seite), "Panel2");
    await seite.keyboard.press("Tab");
    assert.equal(await fokus(seite), "Panel1");
    await seite.keyboard.press("Tab");
    // Past Ende, Tab is the browser's (to its own controls, or round, as the engine has it);
    // each Tab before it the page's. (WebKitGTK's driver sends Shift+Tab as no "Tab" key.)
    const tabs = await seite.evaluate(() => (window.tabsEnde(), window.tabs));
    assert.deepEqual(tabs.at(-1), ["Panel1", false], JSON.stringify(tabs));
    assert.deepEqual(tabs.slice(0, 2), [["", true], ["Panel2", true]], JSON.stringify(tabs));
    assert.ok(tabs.slice(0, -1).every(([, genommen]) => genommen) && tabs.length >= 4, JSON.stringify(tabs));
  });

  await t.test("an error report: its OK or Escape closes it, and the focus goes back", async () => {
    await seite.click("#Panel2");
    await seite.focus("#s_scroll");
    await seite.evaluate(() => window.kwiek.meldung.zeigen("Timer1Timer: ABC"));
    assert.ok(await sichtbar(seite, "#meldung"));
    assert.equal(await fokus(seite), "meldung_ok");
    await seite.keyboard.press("Escape");
    assert.equal(await sichtbar(seite, "#meldung"), false);
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    assert.equal(await fokus(seite), "s_scroll");
    // A report that comes while the window closes: the focus goes where the window leaves it.
    await seite.evaluate(() => window.kwiek.meldung.zeigen("FormActivate: x"));
    await seite.evaluate(() => document.getElementById("Beenden").click());
    await seite.keyboard.press("Enter");
    assert.equal(await sichtbar(seite, "#meldung"), false);
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    assert.notEqual(await fokus(seite), "s_scroll");
    await seite.click("#Panel2");
    await seite.click("#Beenden");
  });

  await t.test("Ende ends the program: the clock stops and the page says so", async () => {
    // Where Tab put the focus on "Ende", Return presses it, not "Start".
    await seite.focus("#Panel1");
    await seite.keyboard.press("Enter");
    assert.ok(await sichtbar(seite, "#beendet"));
    assert.match(await seite.$eval("#beendet", (e) => e.textContent), /Das Programm ist beendet/);
    assert.equal(await sichtbar(seite, "#titel"), false);
    const n = await kern.ticks(seite);
    await warte(300);
    assert.equal(await kern.ticks(seite), n);
    assert.equal(await kern.welt(seite, 7), 0);
  });

  await t.test("nothing went to the console's error stream, nothing was fetched", async () => {
    await nachlesen();
    assert.deepEqual(fehler, []);
    assert.deepEqual(anfragen, []);
  });
});

test(`${ENGINE}: the designed light colours under a dark scheme set at the launch`,
  { skip: ENGINE === "chromium" ? "switched within the designed size's test" : ENGINE === "webkit" ? "WebKitGTK's driver sets no colour scheme" : false },
  async (t) => {
    assert.ok(hell, "the light colours were not measured");
    const { browser, ende } = await starten({ breite: 1024, hoehe: 700, dunkel: true });
    t.after(ende);
    const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
    assert.equal(await seite.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches), true);
    assert.deepEqual(await farben(seite), hell);
    await nachlesen();
    assert.deepEqual(fehler, []);
  });

test(`${ENGINE}: the page on a 200 % screen`, async (t) => {
  const { browser, ende } = await starten({ breite: 1024, hoehe: 700, skala: 2 });
  const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
  t.after(ende);
  await seite.click("#Panel2");
  await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))); // its first picture
  assert.deepEqual(await seite.$eval("#PaintBox1", (e) => [e.clientWidth, e.clientHeight, e.width, e.height]), [615, 585, 1230, 1170]);
  const v = vergleichen(await goldeneLeinwand(seite, 2), await goldenPixel(seite), await textzellen(seite), 2);
  assert.ok(v.verglichen > 4 * 300000, `${v.verglichen} device pixels compared`);
  assert.equal(v.falsch, 0, JSON.stringify(v.erstes));
  await nachlesen();
  assert.deepEqual(fehler, []);
});

test(`${ENGINE}: the page on a phone: 390 x 844, ${ENGINE === "chromium" ? "taps" : "clicks"}`,
  { skip: ENGINE === "webkit" && "MiniBrowser's window is never narrower than 447 px (its tool bar)" }, async (t) => {
  const { browser, ende } = await starten({ breite: 390, hoehe: 844, skala: 3, mobil: true });
  const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
  t.after(ende);
  // Only Chromium's driver has a finger; Firefox's refuses touch in a headless
  // window, WebKitGTK's turns it into the mouse: there the mouse does what the finger does.
  const finger = ENGINE === "chromium";
  const tippen = (sel) => (finger ? seite.tap(sel) : seite.click(sel));
  const wisch = finger ? { an: (x, y) => seite.touchscreen.touchStart(x, y), weiter: (x, y) => seite.touchscreen.touchMove(x, y), ab: () => seite.touchscreen.touchEnd() }
    : { an: async (x, y) => { await seite.mouse.move(x, y); await seite.mouse.down(); }, weiter: (x, y) => seite.mouse.move(x, y), ab: () => seite.mouse.up() };
  const innen = (sel) => seite.$eval(sel, (e) => { const r = e.getBoundingClientRect(); return r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5; });
  assert.ok(await innen("#Panel2"));
  assert.ok(await innen("#Panel1"));
  // Large enough for a finger and a readable caption, side by side.
  const [start, ende_] = await Promise.all(["#Panel2", "#Panel1"].map((sel) => seite.$eval(sel, (e) => { const r = e.getBoundingClientRect(); return [r.left, r.right, r.width, r.height]; })));
  assert.ok(start[2] >= 140 && start[3] >= 30 && ende_[2] >= 140 && ende_[3] >= 30, `${start} ${ende_}`);
  assert.ok(start[1] < ende_[0], `${start} ${ende_}`);
  await tippen("#Panel2");
  assert.ok(await sichtbar(seite, "#Kwiekform"));
  for (const sel of ["#PaintBox1", "#CheckBox1", "#schwarmbox", "#v_scroll", "#s_scroll", "#dt_scroll", "#interaktion", "#reflexionsbox",
    "#mittepanel", "#generatorpanel", "#zeichenpanel", "#Panel2s", "#Beenden"])
    assert.ok(await innen(sel), sel);
  assert.equal(await kern.bedienung(seite, 7), 390);
  const netz = await kern.bedienung(seite, 0);
  await tippen("#CheckBox1");
  assert.equal(await kern.bedienung(seite, 0), 1 - netz);
  await tippen("#Panel2s");
  assert.equal(await kern.welt(seite, 7), 0);
  await tippen("#Panel2s");
  // A finger drags a thumb along its whole track: the page does not take the gesture for a pan.
  const daumen = await seite.$eval("#s_scroll ~ .daumen", (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
  await wisch.an(...daumen);
  for (let dx = 10; dx <= 70; dx += 10) await wisch.weiter(daumen[0] + dx, daumen[1]);
  await wisch.ab();
  assert.equal(await kern.bedienung(seite, 5), 100);
  await warte(400); // the finger on its way to the next panel: a tap at once may be taken into the drag's gesture
  await tippen("#Beenden");
  assert.equal(await sichtbar(seite, "#Kwiekform"), false);
  await tippen("#Panel1");
  assert.ok(await sichtbar(seite, "#beendet"));
  await nachlesen();
  assert.deepEqual(fehler, []);
});

// Where the designed window does not fit: a laptop's short screen fills with
// the window, a phone on its side keeps the panel beside the plot, its buttons
// at their least height, and scrolls (the core's one policy for both editions).
test(`${ENGINE}: the page on a short screen and on a phone on its side`, async (t) => {
  for (const [breite, hoehe, mobil] of [[1280, 600, false], [844, 390, true]]) {
    await t.test(`${breite} x ${hoehe}`, async () => {
      const { browser, ende } = await starten({ breite, hoehe, skala: mobil ? 3 : 1, mobil });
      try {
        const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
        await seite.click("#Panel2");
        const [b, h] = [await kern.bedienung(seite, 7), await kern.bedienung(seite, 8)];
        // The phone's window scrolls: laid out for the room beside its scroll bar, where the bar takes some (Firefox's does).
        const raum = await seite.$eval("#innen", (e) => e.clientWidth);
        if (mobil) assert.ok(b === raum - 185 && raum > 844 - 20 && h > 390 - 24, `${b} x ${h} beside ${raum}`);
        else assert.deepEqual([b, h], [1280 - 185, 600 - 24]);
        for (const sel of ["#schliessen", "#CheckBox1", "#schwarmbox", "#v_scroll", "#s_scroll", "#dt_scroll", "#interaktion",
          "#reflexionsbox", "#mittepanel", "#generatorpanel", "#zeichenpanel", "#Panel2s", "#Beenden"]) {
          // Only the phone's window scrolls (a person swipes it); the short screen's must show all at once.
          const lage = await seite.$eval(sel, (e, rollen) => {
            if (rollen) e.scrollIntoView({ block: "nearest" });
            const r = e.getBoundingClientRect(), x = r.x + r.width / 2, y = r.y + r.height / 2;
            // a scroll bar's input lies under the bar drawn round it, which takes the pointer
            const oben = (e.closest(".schieber") ?? e).contains(document.elementFromPoint(x, y));
            return { innen: r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5, oben };
          }, mobil);
          assert.deepEqual(lage, { innen: true, oben: true }, sel);
        }
        const stop = () => kern.welt(seite, 7);
        await seite.click("#Panel2s");
        assert.equal(await stop(), 0);
        await seite.click("#Panel2s");
        await seite.click("#Beenden");
        assert.equal(await sichtbar(seite, "#Kwiekform"), false);
        await nachlesen();
        assert.deepEqual(fehler, []);
      } finally {
        await ende();
      }
    });
  }
});

// A window narrower than the panel (the random use's 194 x 306 at 200 %): the panel
// under the plot, as narrow as the room beside the scroll bar (Firefox's takes some),
// so that every control shows whole when scrolled to and nothing scrolls sideways.
// WebKitGTK's MiniBrowser gives no window narrower than 447 pixels.
test(`${ENGINE}: the page in a window narrower than the panel`, { skip: ENGINE === "webkit" && "MiniBrowser is at least 447 px wide" }, async () => {
  const { browser, ende } = await starten({ breite: 900, hoehe: 640, skala: 2 });
  try {
    const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
    await seite.click("#Panel2");
    await seite.setViewport({ width: 194, height: 306, deviceScaleFactor: 2 });
    await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const sideways = await seite.$eval("#innen", (e) => [e.scrollWidth, e.clientWidth]);
    assert.ok(sideways[0] <= sideways[1], `the content ${sideways[0]} wide in a room of ${sideways[1]}`);
    for (const sel of ["#CheckBox1", "#schwarmbox", "#v_scroll", "#s_scroll", "#dt_scroll", "#interaktion", "#reflexionsbox",
      "#mittepanel", "#generatorpanel", "#zeichenpanel", "#Panel2s", "#Beenden"]) {
      const lage = await seite.$eval(sel, (e) => {
        e.scrollIntoView({ block: "nearest", inline: "nearest" });
        const i = document.getElementById("innen"), q = i.getBoundingClientRect();
        const l = q.left + i.clientLeft, o = q.top + i.clientTop, r = e.getBoundingClientRect();
        const x = r.x + r.width / 2, y = r.y + r.height / 2;
        return {
          ganz: r.left >= l - 0.5 && r.top >= o - 0.5 && r.right <= l + i.clientWidth + 0.5 && r.bottom <= o + i.clientHeight + 0.5,
          oben: (e.closest(".schieber") ?? e).contains(document.elementFromPoint(x, y)) || [...(e.labels ?? [])].some((b) => b.contains(document.elementFromPoint(x, y))),
          wo: [r.left, r.right, l, l + i.clientWidth].map(Math.round),
        };
      });
      assert.deepEqual([lage.ganz, lage.oben], [true, true], `${sel} at ${lage.wo}`);
    }
    await nachlesen();
    assert.deepEqual(fehler, []);
  } finally {
    await ende();
  }
});
