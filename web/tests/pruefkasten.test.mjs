// A control that no file of the page knows: the test-only check box that a
// build option adds to the core's table. In one engine: the page makes it from
// its row alone, in its designed place in the panel, Tab reaches it after
// "Reflexion", a screen reader finds a check box of its caption, and a click
// and the space bar send its change to the core.
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_SEITE: the page round that core (build-web/kwiekreigen-pruefkasten.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, ENGINE } from "./browser.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const wurzel = resolve(hier, "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruefkasten.html");

// The check box's row as the core's table holds it (kern/steuerung.h).
const zeile = readFileSync(join(wurzel, "kern/steuerung.h"), "utf8").match(
  /\{"pruefkasten", Fensterlage::simulation, Art::kasten, Ereignis::pruef_box, 0, 1, 0, (\d+), "([^"]*)",[^{]*\{(\d+), (\d+), (\d+), (\d+)\}\}/);
assert.ok(zeile, "the test-only check box's row in kern/steuerung.h");
const [, tab, text, ...feld] = zeile;
const entwurf = feld.map(Number);

test("no file of the page names the test-only check box", () => {
  const dateien = ["seite.html", "seite.css", "seite.js", ...readdirSync(join(wurzel, "web/skript")).map((d) => "skript/" + d)];
  for (const d of dateien) assert.doesNotMatch(readFileSync(join(wurzel, "web", d), "utf8"), /pruefkasten|pruef_box/, d);
});

test(`${ENGINE}: the test-only check box from the core's table alone`, async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
  await seite.click("#Panel2");
  await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
  // Its number in the table, its element, its value as the core holds it.
  const lage = await seite.evaluate(() => {
    const M = window.kwiek.modul;
    const n = [...Array(M._kw_steuer_zahl()).keys()].find((i) => M.UTF8ToString(M._kw_steuer_name(i)) === "pruefkasten");
    // The panel's field inside its edge line, as its designed controls stand.
    const el = document.getElementById("pruefkasten"), p = document.getElementById("Panel1s"), panel = p.getBoundingClientRect();
    const r = el.closest(".box").getBoundingClientRect(), x0 = panel.left + p.clientLeft, y0 = panel.top + p.clientTop;
    return { n, typ: el.type, feld: [r.left - x0, r.top - y0, r.width, r.height], text: el.nextElementSibling.textContent };
  });
  assert.equal(typeof lage.n, "number");
  assert.equal(lage.typ, "checkbox");
  assert.equal(lage.text, text);
  assert.deepEqual(lage.feld, entwurf, "in its designed place in the panel");
  const wert = () => seite.evaluate((n) => { const M = window.kwiek.modul; return new Int32Array(M.HEAPU8.buffer, M._kw_werte(), M._kw_steuer_zahl())[n]; }, lage.n);
  const fokus = () => seite.evaluate(() => document.activeElement?.id);

  // Tab: after the control before it in the Tab order, and on to the first panel after it.
  await seite.focus("#reflexionsbox");
  await seite.keyboard.press("Tab");
  assert.equal(await fokus(), "pruefkasten", `Tab place ${tab}, after Reflexion`);
  await seite.keyboard.press("Tab");
  assert.equal(await fokus(), "mittepanel");
  await seite.keyboard.down("Shift");
  await seite.keyboard.press("Tab");
  await seite.keyboard.up("Shift");
  assert.equal(await fokus(), "pruefkasten");

  // What a screen reader is told of it.
  if (ENGINE === "webkit") {
    assert.deepEqual(await seite.zugaenglich("#pruefkasten"), { rolle: "checkbox", name: text });
  } else {
    // The browser's accessibility tree asked for a check box of that name
    // (Chromium's through the DevTools protocol, Firefox's through WebDriver
    // BiDi's accessibility locator): it is this element.
    const gefunden = await seite.$(`::-p-aria(${text}[role="checkbox"])`);
    assert.ok(gefunden, `a check box named "${text}" in the accessibility tree`);
    assert.equal(await gefunden.evaluate((e) => e.id), "pruefkasten");
    if (ENGINE === "chromium") {
      const knoten = await seite.accessibility.snapshot({ root: await seite.$("#pruefkasten"), interestingOnly: false });
      assert.deepEqual([knoten?.role, knoten?.name], ["checkbox", text]);
    }
  }

  // A click and the space bar: its change goes to the core, which holds it.
  assert.equal(await wert(), 0);
  await seite.click("#pruefkasten");
  assert.equal(await wert(), 1);
  assert.equal(await seite.$eval("#pruefkasten", (e) => e.checked), true);
  await seite.focus("#pruefkasten");
  await seite.keyboard.press(" ");
  assert.equal(await wert(), 0);
  assert.equal(await seite.$eval("#pruefkasten", (e) => e.checked), false);
  await nachlesen();
  assert.deepEqual(fehler, []);
});
