// The page can reach no one: its own Content-Security-Policy refuses a fetch,
// a picture and a WebSocket to another address, each with a policy violation,
// while the program itself runs as before. A listener of our own on loopback
// stands in for the other address and counts every connection that reaches it.
//   KWIEK_BROWSER: chromium (the default), firefox or webkit; KWIEK_SEITE: the test page,
//   KWIEK_AUSGELIEFERT: the page a person opens, whose policy is held to the same rules
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createServer } from "node:net";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen, ENGINE } from "./browser.mjs";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const AUSGELIEFERT = process.env.KWIEK_AUSGELIEFERT || join(wurzel, "build-web/kwiekreigen.html");

function regelDerSeite(datei) {
  const html = readFileSync(datei, "utf8");
  const m = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  assert.ok(m, "the page carries no Content-Security-Policy");
  // It must stand before the first thing it governs.
  assert.ok(m.index < html.indexOf("<style>") && m.index < html.indexOf("<script>"), "the policy comes after what it governs");
  return Object.fromEntries(m[1].split(";").map((d) => d.trim().split(/\s+/)).map(([k, ...w]) => [k, w]));
}

for (const [name, datei] of [["the page", AUSGELIEFERT], ["the test page", SEITE]])
test(`${ENGINE}: ${name}'s policy as built`, () => {
  const r = regelDerSeite(datei);
  assert.deepEqual(r["default-src"], ["'none'"]);
  assert.deepEqual(r["img-src"], ["data:"]);
  assert.deepEqual(r["font-src"], ["data:"]);
  assert.ok(r["script-src"].includes("'wasm-unsafe-eval'"));
  for (const d of ["script-src", "style-src"]) {
    assert.ok(!r[d].includes("'unsafe-inline'") && !r[d].includes("'unsafe-eval'") && !r[d].includes("*"), d);
    assert.ok(r[d].some((w) => /^'sha256-[A-Za-z0-9+/]{43}='$/.test(w)), d);
  }
  assert.deepEqual(r["connect-src"], ["data:"]); // the module's own WebAssembly, which it fetches
  for (const d of ["frame-src", "worker-src", "object-src", "media-src"]) assert.equal(r[d], undefined, d);
});

test(`${ENGINE}: a fetch, a picture and a WebSocket to another address are refused by the policy`, async (t) => {
  let verbindungen = 0;
  const fremd = createServer((s) => {
    ++verbindungen;
    s.destroy();
  });
  await new Promise((r) => fremd.listen(0, "127.0.0.1", r));
  t.after(() => fremd.close());
  const port = fremd.address().port;

  const { browser, ende } = await starten({ breite: 1024, hoehe: 700 });
  t.after(ende);
  const { seite, fehler, nachlesen } = await oeffnen(browser, SEITE);
  // The program runs: its clock, its fonts, its picture.
  await seite.keyboard.press("Enter");
  // Waited for out here, between two of the driver's scripts, as the page test does.
  const n = await seite.evaluate(() => window.kwiek.modul._kw_ticks());
  await new Promise((r) => setTimeout(r, 500));
  // More than one wake-up's ticks, and a picture: on a busy machine half a
  // second may bring fewer, but they come.
  await seite.waitForFunction(`window.kwiek.modul._kw_ticks() > ${n + 25} && window.kwiek.bilder > 0`, { timeout: 15000 }).catch(() => {});
  const lauf = await seite.evaluate((n) => {
    return {
      ticks: window.kwiek.modul._kw_ticks() - n,
      schriften: document.fonts.check('13px "Kwiek System"') && document.fonts.check('11px "Kwiek Times"'),
      bilder: window.kwiek.bilder,
      titelbild: document.getElementById("Image1").naturalWidth,
    };
  }, n);
  assert.ok(lauf.ticks > 25, `${lauf.ticks} ticks`);
  assert.equal(lauf.schriften, true);
  assert.ok(lauf.bilder > 0);
  assert.equal(lauf.titelbild, 640);
  await nachlesen();
  assert.deepEqual(fehler, []);

  const ergebnis = await seite.evaluate(async (port) => {
    const verstoesse = [];
    document.addEventListener("securitypolicyviolation", (e) =>
      verstoesse.push({ direktive: e.effectiveDirective || e.violatedDirective, uri: e.blockedURI }));
    const ausgang = {};
    try {
      await fetch(`http://127.0.0.1:${port}/abruf`);
      ausgang.abruf = "geladen";
    } catch (e) {
      ausgang.abruf = e.name;
    }
    ausgang.bild = await new Promise((r) => {
      const b = new Image();
      b.onload = () => r("geladen");
      b.onerror = () => r("abgelehnt");
      b.src = `http://127.0.0.1:${port}/bild.png`;
    });
    ausgang.socket = await new Promise((r) => {
      try {
        const w = new WebSocket(`ws://127.0.0.1:${port}/socket`);
        w.onopen = () => r("offen");
        w.onerror = () => r("abgelehnt");
      } catch (e) {
        r("geworfen: " + e.name); // Firefox refuses it at once
      }
    });
    await new Promise((r) => setTimeout(r, 300)); // the reports come as tasks of their own
    return { ausgang, verstoesse };
  }, port);
  const { ausgang, verstoesse } = ergebnis;
  assert.equal(ausgang.abruf, "TypeError");
  assert.equal(ausgang.bild, "abgelehnt");
  assert.ok(ausgang.socket === "abgelehnt" || ausgang.socket.startsWith("geworfen: "), ausgang.socket);
  // An engine may report the address or only its origin.
  const gemeldet = (direktive) => verstoesse.filter((v) => v.direktive === direktive && v.uri.includes(`127.0.0.1:${port}`)).length;
  assert.equal(gemeldet("connect-src"), 2, JSON.stringify(verstoesse));
  assert.equal(gemeldet("img-src"), 1, JSON.stringify(verstoesse));
  assert.equal(verbindungen, 0, "a connection reached the other address");
  // And the program went on unharmed.
  const danach = await seite.evaluate(() => window.kwiek.modul._kw_ticks());
  await seite.waitForFunction(`window.kwiek.modul._kw_ticks() > ${danach + 50}`, { timeout: 15000 }).catch(() => {});
  assert.ok((await seite.evaluate(() => window.kwiek.modul._kw_ticks())) > danach + 50);
});
