// The page's stored layout (seite.html) against the core's table of controls:
// every control of the table is in its window, with the table's caption,
// range, initial state, place in the Tab order, access letter and its place,
// default panel and designed place; and the layout has no control the table
// lacks. So the page's layout cannot drift from the one table.
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen } from "./browser.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const SEITE = process.env.KWIEK_SEITE || join(resolve(hier, "../.."), "build-web/kwiekreigen-pruef.html");
const LAYOUT = readFileSync(join(hier, "..", "seite.html"), "utf8");

test("the page's layout is the core's table", async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite } = await oeffnen(browser, SEITE);
  const { tabelle, layout } = await seite.evaluate((html) => {
    const M = window.kwiek.modul;
    const ART = ["kasten", "schieber", "knopf", "beschriftung", "titel"];
    const tabelle = [];
    for (let i = 0; i < M._kw_steuer_zahl(); ++i) {
      const w = (was) => M._kw_steuer_wert(i, was);
      tabelle.push({
        name: M.UTF8ToString(M._kw_steuer_text(i, 0)), text: M.UTF8ToString(M._kw_steuer_text(i, 1)),
        fenster: w(0) ? "Kwiekform" : "titel", art: ART[w(1)], min: w(2), max: w(3), wert: w(4), tab: w(5),
        kuerzel: w(6) ? String.fromCharCode(w(6)) : "", kuerzelstelle: w(7), standard: w(8) === 1, feld: [w(9), w(10), w(11), w(12)],
      });
    }
    // The stored layout as the browser reads it, before any script touched it.
    const doc = new DOMParser().parseFromString(html, "text/html");
    const px = (v) => (v === "" ? null : parseInt(v, 10));
    const layout = {};
    for (const fenster of ["titel", "Kwiekform"]) {
      const wurzel = doc.getElementById(fenster);
      const folge = [...wurzel.querySelectorAll('input, [tabindex="0"]')];
      for (const el of wurzel.querySelectorAll("[id]")) {
        const name = el.dataset.steuer ?? el.id;
        const platz = el.closest(".box") ?? el;
        const beschriftet = el.matches("input") ? el.nextElementSibling : el.querySelector("span") ?? el;
        const role = el.getAttribute("role");
        layout[fenster + "/" + name] = {
          id: el.id, ereignis: el.dataset.ereignis ?? null,
          text: role === "scrollbar" ? doc.getElementById(el.getAttribute("aria-labelledby")).textContent : beschriftet.textContent,
          min: role === "scrollbar" ? +el.getAttribute("aria-valuemin") : el.matches("input") ? 0 : null,
          max: role === "scrollbar" ? +el.getAttribute("aria-valuemax") : el.matches("input") ? 1 : null,
          wert: role === "scrollbar" ? +el.getAttribute("aria-valuenow") : el.matches("input") ? +el.hasAttribute("checked") : null,
          tab: folge.indexOf(el), kuerzel: el.dataset.kuerzel ?? "",
          kuerzelstelle: el.dataset.stelleKuerzel !== undefined ? +el.dataset.stelleKuerzel : -1,
          standard: "standard" in el.dataset,
          platz: [px(platz.style.left), px(platz.style.top), px(platz.style.width)],
        };
      }
    }
    return { tabelle, layout };
  }, LAYOUT);

  assert.ok(tabelle.length >= 19, `${tabelle.length} controls`);
  // The Tab order's places, counted within each window as the layout counts them.
  const tabfolge = (f) => tabelle.filter((e) => e.fenster === f && e.tab >= 0).sort((a, b) => a.tab - b.tab).map((e) => e.name);
  for (const e of tabelle) {
    const l = layout[e.fenster + "/" + e.name];
    assert.ok(l, `${e.fenster}/${e.name} in the layout`);
    assert.equal(l.text, e.text, `${e.name}: caption`);
    assert.equal(l.kuerzel, e.kuerzel, `${e.name}: access letter`);
    assert.equal(l.kuerzelstelle, e.kuerzelstelle, `${e.name}: the access letter's place`);
    assert.equal(l.standard, e.standard, `${e.name}: default panel`);
    assert.equal(l.tab, tabfolge(e.fenster).indexOf(e.name), `${e.name}: place in the Tab order`);
    if (e.art === "kasten" || e.art === "schieber")
      assert.deepEqual([l.min, l.max, l.wert], [e.min, e.max, e.wert], `${e.name}: range and initial state`);
    // Where the layout writes a place, it is the designed one (the panel's controls within the panel).
    for (const [i, was] of ["left", "top", "width"].entries())
      if (l.platz[i] !== null) assert.equal(l.platz[i], e.feld[i], `${e.name}: ${was}`);
  }
  // Nothing in the layout that presses or changes something is missing from the table,
  // but the page's own title-bar buttons of its simulation window.
  const bekannt = new Set(tabelle.map((e) => e.fenster + "/" + e.name));
  const fremd = Object.entries(layout).filter(([k, l]) => l.ereignis && !bekannt.has(k) && !["schliessen"].includes(l.id));
  assert.deepEqual(fremd.map(([k]) => k), []);
});
