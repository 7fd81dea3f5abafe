// The page's stored layout (seite.html) against the core's table of controls.
// The layout holds only where each control's element stands among the others
// and how it is wired for a screen reader: no caption, no event, no range,
// value, access letter or place, which are all the table's. The page, once it
// has bound the table, shows every control of it in its window with the
// table's caption, range, initial state, place in the Tab order, access
// letter and its place, default panel and designed place; and the layout has
// no control the table lacks. So the page cannot drift from the one table.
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

// The core's table as its module gives it, the test build's German captions and access letters beside.
const tabelleLesen = (seite) =>
  seite.evaluate(() => {
    const M = window.kwiek.modul;
    const ART = ["kasten", "schieber", "knopf", "beschriftung", "titel"];
    const tabelle = [];
    for (let i = 0; i < M._kw_steuer_zahl(); ++i) {
      const w = (was) => M._kw_steuer_wert(i, was);
      tabelle.push({
        nummer: i, name: M.UTF8ToString(M._kw_steuer_text(i, 0)), text: M.UTF8ToString(M._kw_steuer_text(i, 1)),
        fenster: w(0) ? "Kwiekform" : "titel", art: ART[w(1)], min: w(2), max: w(3), wert: w(4), tab: w(5),
        kuerzel: w(6) ? String.fromCharCode(w(6)) : "", kuerzelstelle: w(7), standard: w(8) === 1, feld: [w(9), w(10), w(11), w(12)],
      });
    }
    return tabelle;
  });

test("the page's stored layout holds no caption, event or value of the table's", async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite } = await oeffnen(browser, SEITE);
  const tabelle = await tabelleLesen(seite);
  assert.ok(tabelle.length >= 19, `${tabelle.length} controls`);
  const befund = await seite.evaluate((html) => {
    const doc = new DOMParser().parseFromString(html, "text/html");
    const attribute = [], texte = [];
    for (const fenster of ["titel", "Kwiekform"])
      for (const el of doc.getElementById(fenster).querySelectorAll("*")) {
        for (const a of el.getAttributeNames())
          if (/^(data-(ereignis|kuerzel|standard|stelle.*)|aria-value.*|checked|style|value|min|max)$/.test(a)) attribute.push(`${el.id || el.tagName}: ${a}`);
        if (!el.closest("[data-wort]")) for (const k of el.childNodes) if (k.nodeType === 3 && k.textContent.trim() && !/^[\u25a1\u00d7]$/.test(k.textContent.trim())) texte.push(`${el.id || el.tagName}: ${k.textContent}`);
      }
    return { attribute, texte };
  }, LAYOUT);
  assert.deepEqual(befund.attribute, []);
  assert.deepEqual(befund.texte, []);
  // No caption of the table anywhere in the markup's own texts (the catalogue's words of the page aside).
  const markup = LAYOUT.replace(/<(script|style)>[\s\S]*?<\/\1>/g, "").replace(/<[^>]*data-wort[^>]*>[^<]*</g, "<").replace(/<[^>]*>/g, " ");
  for (const e of tabelle) assert.ok(!markup.includes(e.text), `${e.name}: its caption "${e.text}" in seite.html`);
});

test("the page shows the core's table", async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite } = await oeffnen(browser, SEITE);
  const tabelle = await tabelleLesen(seite);
  const layout = await seite.evaluate(() => {
    const px = (v) => (v === "" ? null : parseInt(v, 10));
    const layout = {};
    for (const fenster of ["titel", "Kwiekform"]) {
      const wurzel = document.getElementById(fenster);
      const folge = [...wurzel.querySelectorAll('[tabindex="0"]')];
      for (const el of wurzel.querySelectorAll("[id]")) {
        const name = el.dataset.steuer ?? el.id;
        const platz = el.closest(".box, .schieber") ?? el;
        const beschriftet = el.matches("input") ? el.nextElementSibling : el.querySelector("span") ?? el;
        const bereich = el.matches("input[type=range]");
        const u = beschriftet.querySelector("u");
        layout[fenster + "/" + name] = {
          id: el.id,
          text: bereich ? document.getElementById(el.getAttribute("aria-labelledby"))?.textContent ?? el.getAttribute("aria-label") : beschriftet.textContent,
          min: bereich ? Number(el.min) : el.matches("input") ? 0 : null,
          max: bereich ? Number(el.max) : el.matches("input") ? 1 : null,
          wert: bereich ? Number(el.value) : el.matches("input") ? +el.checked : null,
          tab: folge.indexOf(el),
          kuerzel: (el.getAttribute("aria-keyshortcuts") ?? "").match(/Alt\+([A-Z])/)?.[1] ?? "",
          kuerzelstelle: u ? [...beschriftet.textContent].length - [...u.textContent + (u.nextSibling?.textContent ?? "")].length : -1,
          standard: (el.getAttribute("aria-keyshortcuts") ?? "").split(" ").includes("Enter"),
          platz: [px(platz.style.left), px(platz.style.top), px(platz.style.width)],
          knopf: el.matches("button, input"),
        };
      }
    }
    return layout;
  });
  // The Tab order's places, counted within each window.
  const tabfolge = (f) => tabelle.filter((e) => e.fenster === f && e.tab >= 0).sort((a, b) => a.tab - b.tab).map((e) => e.name);
  for (const e of tabelle) {
    const l = layout[e.fenster + "/" + e.name];
    assert.ok(l, `${e.fenster}/${e.name} in the page`);
    assert.equal(l.text, e.text, `${e.name}: caption`);
    assert.equal(l.kuerzel, e.kuerzel, `${e.name}: access letter`);
    if (e.kuerzelstelle >= 0) assert.equal(l.kuerzelstelle, e.kuerzelstelle, `${e.name}: the access letter's place`);
    else assert.equal(l.kuerzelstelle >= 0, e.kuerzel !== "", `${e.name}: an underlined letter where it has an access letter`);
    assert.equal(l.standard, e.standard, `${e.name}: default panel`);
    assert.equal(l.tab, tabfolge(e.fenster).indexOf(e.name), `${e.name}: place in the Tab order`);
    if (e.art === "kasten" || e.art === "schieber")
      assert.deepEqual([l.min, l.max, l.wert], [e.min, e.max, e.wert], `${e.name}: range and initial state`);
    // At a size where the window stands as designed, every control stands at its designed place.
    assert.deepEqual(l.platz, e.feld.slice(0, 3), `${e.name}: left, top, width`);
  }
  // Nothing in the page that presses or changes something is missing from the table,
  // but the page's own title-bar buttons of its simulation window and the report's OK.
  const bekannt = new Set(tabelle.map((e) => e.fenster + "/" + e.name));
  const fremd = Object.entries(layout).filter(([k, l]) => l.knopf && !bekannt.has(k) && !["schliessen", "vollbild"].includes(l.id));
  assert.deepEqual(fremd.map(([k]) => k), []);
});
