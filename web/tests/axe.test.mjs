// axe-core's rules on the page in one engine: every WCAG 2.0 to 2.2 rule of levels A
// and AA and axe's best practices, on the title page, in the simulation window, with an
// error report over it and after "Ende"; at 1280 x 900 and 320 CSS px wide, and in
// Chromium under forced colours with more contrast (as Windows' contrast themes set
// them). No violation anywhere; what axe leaves to a person must be one of the cases
// judged below (and written down with the judgement in the conformance notes).
// The driver puts axe's script into the page; the page a person opens carries none of it.
//   node --test web/tests/axe.test.mjs
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
//   KWIEK_AXE_ZEIGEN=1: every violation and open result printed, one line each
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, ENGINE } from "./browser.mjs";
import { axeLaden, axePruefen, schmal, fensterBreite, fensterHoehe, erzwungeneFarben } from "./axe-hilfe.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const wurzel = resolve(hier, "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const AUSGELIEFERT = process.env.KWIEK_AUSGELIEFERT || join(wurzel, "build-web/kwiekreigen.html");

// What axe cannot decide and a person has: the rule, the elements, where (a pattern of
// the case's name) and why. Anything else axe leaves open fails, until it is judged.
const BEURTEILT = [
  { regel: "color-contrast", ziele: ["#Label1", "#Label2"], wo: /./,
    warum: "the title over the photograph: the program's name as its designed logotype, and the page's heading besides" },
  { regel: "color-contrast", ziele: ["#vollbild", "#schliessen"], wo: /./,
    warum: "the title bar's buttons show a symbol, not text; their contrast is measured by axe-anzeige.test.mjs" },
  { regel: "label-content-name-mismatch", ziele: ["#vollbild", "#schliessen"], wo: /./,
    warum: "their visible symbols □ and × are pictures, not words; the names say what they do" },
  { regel: "color-contrast", ziele: ["#kwiekform_titel", "#meldung_titel", "#schliessen"], wo: /erzwungen/,
    warum: "under forced colours the theme's own colours, which axe reads as 1 : 1; axe-anzeige.test.mjs reads them" },
  { regel: "color-contrast", ziele: ["#Panel2 > span", "#Panel1 > span", "#mittepanel > span", "#generatorpanel > span",
    "#zeichenpanel > span", "#Panel2s > span", "#Beenden > span"].map((s) => s + '[aria-hidden="true"]'), wo: /./,
    warum: "a panel's caption with its access letter marked inside it, in the same colours, which axe takes for another element" },
  { regel: "color-contrast", ziele: ["#Label2s", "#Label3s"], wo: /meldung 320/,
    warum: "a caption under the error report: it lies under another element while the report shows" },
];
const beurteilt = (fall, regel, ziel) => BEURTEILT.some((b) => b.regel === regel && b.ziele.includes(ziel) && b.wo.test(fall));

// By the keyboard, as WebKitGTK's driver puts a click at unzoomed coordinates in a zoomed page.
async function alt(seite, buchstabe) {
  await seite.keyboard.down("Alt");
  await seite.keyboard.press("Key" + buchstabe);
  await seite.keyboard.up("Alt");
}
const warte = (ms) => new Promise((r) => setTimeout(r, ms));
const bild = (seite) => seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

async function pruefen(seite, fall) {
  await bild(seite);
  const r = await axePruefen(seite);
  if (process.env.KWIEK_AXE_ZEIGEN)
    for (const [art, liste] of [["violation", r.verstoesse], ["left open", r.offen]])
      for (const o of liste) for (const k of o.knoten) console.log(`axe ${ENGINE} | ${fall} | ${art} | ${o.regel} | ${k.ziel} | ${k.warum.replace(/\s+/g, " ")}`);
  assert.ok(r.bestanden > 10, `${fall}: axe passed only ${r.bestanden} rules`);
  assert.deepEqual(r.verstoesse, [], `${fall}: axe's violations`);
  const offen = r.offen.flatMap((o) => o.knoten.filter((k) => !beurteilt(fall, o.regel, k.ziel)).map((k) => ({ regel: o.regel, ...k })));
  assert.deepEqual(offen, [], `${fall}: axe leaves these to a person, and no one has judged them`);
}

// The program's whole way through at one size: the title page, "Start" (Return), an
// error report over the window, "Zurück" (Alt+Z), "Ende" (Alt+E).
async function durchgang(t, { breite, hoehe, erzwungen = false }) {
  const name = (wo) => `${wo} ${breite}${erzwungen ? " erzwungen" : ""}`;
  const { browser, ende } = await starten({ breite: fensterBreite(breite), hoehe: fensterHoehe(hoehe, breite) });
  t.after(ende);
  const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
  await schmal(browser, seite, breite);
  if (erzwungen) await erzwungeneFarben(seite);
  const w = await seite.evaluate(() => innerWidth);
  assert.ok(w <= breite && w >= breite - 2, `the viewport is ${w} CSS px wide`);
  await t.test(name("titel"), () => pruefen(seite, name("titel")));
  await t.test(name("simulation"), async () => {
    await seite.keyboard.press("Enter");
    await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
    await warte(200);
    await pruefen(seite, name("simulation"));
  });
  await t.test(name("meldung"), async () => {
    await seite.evaluate(() => window.kwiek.meldung.zeigen("Timer1Timer: ABC"));
    try {
      await pruefen(seite, name("meldung"));
    } finally {
      await seite.keyboard.press("Escape");
    }
    assert.equal(await seite.$eval("#meldung", (e) => e.hidden), true);
  });
  await t.test(name("beendet"), async () => {
    await alt(seite, "Z");
    await seite.waitForFunction(() => document.getElementById("Kwiekform").hidden);
    await alt(seite, "E");
    await seite.waitForFunction(() => !document.getElementById("beendet").hidden);
    await pruefen(seite, name("beendet"));
  });
  await nachlesen();
  assert.deepEqual(fehler, []);
}

test(`${ENGINE}: axe at 1280 x 900`, (t) => durchgang(t, { breite: 1280, hoehe: 900 }));
test(`${ENGINE}: axe at 320 CSS px wide`, (t) => durchgang(t, { breite: 320, hoehe: 640 }));
test(`${ENGINE}: axe under forced colours and more contrast`, { skip: ENGINE !== "chromium" && "emulated in Chromium alone" },
  async (t) => {
    await t.test("1280 x 900", (t) => durchgang(t, { breite: 1280, hoehe: 900, erzwungen: true }));
    await t.test("320 CSS px", (t) => durchgang(t, { breite: 320, hoehe: 640, erzwungen: true }));
  });

// axe itself is alive in this engine: it finds a fault put into the page on purpose,
// and the page a person opens carries no axe of its own.
test(`${ENGINE}: axe finds a nameless button, and the shipped page has no axe`, async (t) => {
  const { browser, ende } = await starten({ breite: 1024, hoehe: 700 });
  t.after(ende);
  const { seite } = await oeffnen(browser, SEITE);
  assert.equal(await seite.evaluate(() => typeof window.axe), "undefined");
  assert.match(await axeLaden(seite), /^4\./);
  await seite.evaluate(() => {
    const b = document.createElement("button");
    b.id = "ohne_namen";
    document.getElementById("titelflaeche").append(b);
  });
  const r = await axePruefen(seite, ["button-name"]);
  assert.deepEqual(r.verstoesse.map((v) => [v.regel, v.knoten.map((k) => k.ziel)]), [["button-name", ["#ohne_namen"]]]);
  assert.doesNotMatch(readFileSync(AUSGELIEFERT, "utf8"), /axe-core|axe\.run|Deque/);
});
