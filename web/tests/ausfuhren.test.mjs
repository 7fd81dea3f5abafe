// The page a person opens carries no test code: every entry point its module
// exports is one its own script calls. The test page, whose module adds the
// tests' entry points, is the proof that the check sees them.
//   KWIEK_SEITE: the page (build-web/kwiekreigen.html)
//   KWIEK_PRUEFSEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen.html");
const PRUEFSEITE = process.env.KWIEK_PRUEFSEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");

// The page's two scripts: the module with its WebAssembly inside, and the page's own.
function teile(datei) {
  const html = readFileSync(datei, "utf8");
  const skripte = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  assert.equal(skripte.length, 2, `${datei}: the module's script and the page's`);
  const wasm = skripte[0].match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/);
  assert.ok(wasm, `${datei}: no WebAssembly inside the module`);
  const exporte = WebAssembly.Module.exports(new WebAssembly.Module(Buffer.from(wasm[1], "base64")))
    .map((e) => e.name).filter((n) => n.startsWith("kw_"));
  return { exporte, seite: skripte[1] };
}
// The entry points the page's own script never calls.
const ungerufen = ({ exporte, seite }) => exporte.filter((n) => !new RegExp(`\\b_${n}\\b`).test(seite));

test("the page's module exports only what the page calls", () => {
  const t = teile(SEITE);
  assert.ok(t.exporte.length >= 8, `exports ${t.exporte}`);
  assert.deepEqual(ungerufen(t), []);
  assert.doesNotMatch(t.seite, /pruefhaken|window\.kwiek\b/);
});

test("the test page's module adds the tests' entry points, and the check finds them", () => {
  const t = teile(PRUEFSEITE);
  const nur = ungerufen(t);
  for (const n of ["kw_goldene_szene", "kw_pruefsummen", "kw_textzellen", "kw_welt", "kw_ticks", "kw_probelauf", "kw_tickzeit", "kw_bildzeit"])
    assert.ok(nur.includes(n), `${n} among ${nur}`);
  assert.deepEqual(t.exporte.filter((n) => !nur.includes(n)).sort(), teile(SEITE).exporte.sort());
});
