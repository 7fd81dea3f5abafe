// The page's address holds the setup: a link with a fragment opens the title
// page as ever, and "Start" opens the simulation window with the link's
// values, on the screen, in the core and for screen readers; a bad fragment
// gets its line (a live region) and changes nothing else; moving a control
// writes the address anew without a step in the history.
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { starten, ENGINE } from "./browser.mjs";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const EIGEN = pathToFileURL(SEITE).href;
const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// The page opened afresh at its address with a fragment; every request other
// than the page's own file and every error on its console kept. WebKit's
// driver reports neither: there the page's console and errors are watched from
// within once it has loaded, and requests read from Resource Timing.
async function seiteOeffnen(browser) {
  const seite = await browser.newPage();
  const fehler = [], anfragen = [];
  const fremd = (u) => !u.startsWith("data:") && !u.startsWith("about:") && u.split("#")[0] !== EIGEN;
  if (seite.on) {
    seite.on("console", (m) => {
      if (m.type() === "error" || m.type() === "assert") fehler.push(m.text());
    });
    seite.on("pageerror", (e) => fehler.push(String(e)));
    seite.on("request", (r) => fremd(r.url()) && anfragen.push(r.url()));
  }
  let offen = false;
  const nachlesen = async () => {
    if (seite.on || !offen) return;
    const [f, a] = await seite.evaluate(() => [
      window.__kwiek_fehler ? window.__kwiek_fehler.splice(0) : ["the page's console was not watched"],
      performance.getEntriesByType("resource").map((e) => e.name),
    ]);
    fehler.push(...f);
    for (const u of a) if (fremd(u) && !anfragen.includes(u)) anfragen.push(u);
  };
  const laden = async (fragment) => {
    await nachlesen();
    await seite.goto("about:blank");
    await seite.goto(EIGEN + fragment, { waitUntil: "load" });
    offen = true;
    if (!seite.on)
      await seite.evaluate(() => {
        const f = (window.__kwiek_fehler = []);
        const fehlerAlt = console.error.bind(console);
        console.error = (...a) => (f.push(a.map(String).join(" ")), fehlerAlt(...a));
        addEventListener("error", (e) => f.push(String(e.error || e.message)));
        addEventListener("unhandledrejection", (e) => f.push(String(e.reason)));
      });
    await seite.waitForFunction(() => window.kwiek && window.kwiek.rahmen > 2, { timeout: 20000 });
  };
  return { seite, fehler, anfragen, nachlesen, laden };
}

// The simulation window's check boxes, scroll bars and Stop by their names in
// the address, with their ids in the page and their values as the layout stores them.
const KAESTEN = [["netz", "CheckBox1", 0], ["schwarm", "schwarmbox", 1], ["interaktion", "interaktion", 0], ["reflexion", "reflexionsbox", 1]];
const SCHIEBER = [["v", "v_scroll", 10], ["s", "s_scroll", 10], ["dt", "dt_scroll", 10]];
const ANFANG = { netz: 0, schwarm: 1, v: 10, s: 10, dt: 10, interaktion: 0, reflexion: 1, stop: 0 };

// Every value three ways: as the screen shows it, as the core holds it, and as
// a screen reader is told it (the elements' states; in Chromium also the
// browser's accessibility tree).
async function werte(seite) {
  const w = await seite.evaluate((kaesten, schieber) => {
    const M = window.kwiek.modul, $ = (id) => document.getElementById(id);
    // a control of the simulation window by its name, as the core's table has it
    const nummer = (name) => {
      for (let i = 0; i < M._kw_steuer_zahl(); ++i)
        if (M._kw_steuer_angabe(i, 0) === 1 && M.UTF8ToString(M._kw_steuer_name(i)) === name) return i;
      throw new Error(`no control ${name} in the simulation window`);
    };
    const schirm = {}, kern = {}, vorleser = {};
    for (const [kurz, id] of kaesten) {
      schirm[kurz] = $(id).checked ? 1 : 0;
      kern[kurz] = M._kw_kernwert(nummer(id));
      vorleser[kurz] = $(id).matches(":checked") && $(id).getAttribute("aria-checked") !== "false" ? 1 : 0;
    }
    for (const [kurz, id] of schieber) {
      const el = $(id), bar = el.parentElement, daumen = bar.querySelector(".daumen");
      kern[kurz] = M._kw_kernwert(nummer(id));
      // on the screen: the thumb where that value puts it along the track between the arrows (17 px each), to a pixel
      const bahn = bar.clientWidth - 34 - daumen.offsetWidth;
      const min = Number(el.min), max = Number(el.max);
      const da = daumen.offsetLeft - 17, soll = ((kern[kurz] - min) / (max - min)) * bahn;
      schirm[kurz] = Math.abs(da - soll) <= 1 ? kern[kurz] : `thumb at ${da} px of ${bahn}, not ${soll.toFixed(1)}`;
      vorleser[kurz] = Number(el.value);
    }
    const stop = $("Panel2s");
    schirm.stop = getComputedStyle(stop, "::after").borderTopColor === "rgb(160, 160, 160)" ? 1 : 0; // the lowered bevel
    kern.stop = M._kw_kernwert(nummer("Panel2"));
    vorleser.stop = stop.getAttribute("aria-pressed") === "true" ? 1 : 0;
    return { schirm, kern, vorleser, laeuft: M._kw_welt(7) };
  }, KAESTEN, SCHIEBER);
  if (ENGINE === "chromium") {
    const baum = await seite.accessibility.snapshot();
    const knoten = [];
    const gehen = (k) => (knoten.push(k), (k.children || []).forEach(gehen));
    gehen(baum);
    const finde = (rolle, name) => knoten.filter((k) => k.role === rolle && k.name === name);
    w.baum = {};
    for (const [kurz, id] of KAESTEN) {
      const name = await seite.$eval(`#${id} + span`, (e) => e.textContent);
      const k = finde("checkbox", name);
      w.baum[kurz] = k.length === 1 ? (k[0].checked === true ? 1 : 0) : `${k.length} check boxes named ${name}`;
    }
    for (const [kurz, id] of SCHIEBER) {
      const name = await seite.$eval(`#${id}`, (e) => document.getElementById(e.getAttribute("aria-labelledby")).textContent);
      const k = finde("slider", name);
      w.baum[kurz] = k.length === 1 ? k[0].value : `${k.length} scroll bars named ${name}`;
    }
    const stop = finde("button", await seite.$eval("#Panel2s", (e) => e.textContent));
    w.baum.stop = stop.length === 1 ? (stop[0].pressed === true ? 1 : 0) : `${stop.length} Stop buttons`;
  }
  return w;
}
function alleSo(w, soll) {
  assert.deepEqual(w.schirm, soll, "on the screen");
  assert.deepEqual(w.kern, soll, "in the core");
  assert.deepEqual(w.vorleser, soll, "for screen readers");
  if (w.baum) assert.deepEqual(w.baum, soll, "in the accessibility tree");
  assert.equal(w.laeuft, soll.stop ? 0 : 1, "the timer");
}
const sichtbar = (s, sel) => s.$eval(sel, (e) => !e.hidden && e.getBoundingClientRect().width > 0);
const ort = (s) => s.evaluate(() => [location.hash, history.length]);
const zeile = (s) =>
  s.$eval("#adresszeile", (e) => ({
    text: e.textContent, rolle: e.getAttribute("role"), live: e.getAttribute("aria-live"), kinder: e.children.length,
    sichtbar: e.getBoundingClientRect().height > 0,
  }));
const fragment = (w) => "#" + Object.entries(w).map(([k, v]) => `${k}=${v}`).join("&");
// The address once the core has written it: a writing may be held back a
// moment after the one before.
async function ortWird(seite, soll) {
  await seite.waitForFunction(`location.hash === ${JSON.stringify(soll[0])}`, { timeout: 5000 }).catch(() => {});
  assert.deepEqual(await ort(seite), soll);
}

test(`${ENGINE}: a link with every value`, async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite, fehler, anfragen, nachlesen, laden } = await seiteOeffnen(browser);
  // In another order than the page writes, and Stop first: set in the table's order, Stop last.
  const link = "#stop=1&reflexion=0&netz=1&schwarm=0&v=30&s=20&dt=5&interaktion=1";
  const soll = { netz: 1, schwarm: 0, v: 30, s: 20, dt: 5, interaktion: 1, reflexion: 0, stop: 1 };
  await laden(link);

  await t.test("the title page as ever, the values not yet set, the address as opened", async () => {
    assert.ok(await sichtbar(seite, "#titel"));
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    assert.deepEqual((await werte(seite)).kern, ANFANG);
    assert.deepEqual(await zeile(seite), { text: "", rolle: "status", live: "polite", kinder: 0, sichtbar: false });
    assert.equal((await ort(seite))[0], link);
  });

  const [, laenge] = await ort(seite);
  await t.test("Start: the window with the link's values, everywhere", async () => {
    await seite.click("#Panel2");
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    alleSo(await werte(seite), soll);
    const ticks = await seite.evaluate(() => window.kwiek.modul._kw_ticks());
    await warte(200);
    assert.equal(await seite.evaluate(() => window.kwiek.modul._kw_ticks()), ticks, "Stop is down: no tick");
    // The values are what the address says: it stays as it was written.
    assert.deepEqual(await ort(seite), [link, laenge]);
    assert.equal((await zeile(seite)).text, "");
  });

  await t.test("moving a control writes the address anew, with no step in the history", async () => {
    await seite.click("#schwarmbox");
    await ortWird(seite, [fragment({ ...soll, schwarm: 1 }), laenge]);
    await seite.focus("#v_scroll");
    await seite.keyboard.press("ArrowRight");
    await ortWird(seite, [fragment({ ...soll, schwarm: 1, v: 31 }), laenge]);
    await seite.click("#Panel2s");
    await ortWird(seite, [fragment({ ...soll, schwarm: 1, v: 31, stop: 0 }), laenge]);
    await seite.click("#mittepanel"); // no value of the address: it stays
    await warte(300);
    assert.deepEqual(await ort(seite), [fragment({ ...soll, schwarm: 1, v: 31, stop: 0 }), laenge]);
  });

  // A browser takes only so many writings of the address in a while (WebKit
  // throws at the 101st in ten seconds): an arrow held down is faster.
  await t.test("a scroll bar's arrow held down: the address follows, ends with the last value, and no writing fails", async () => {
    await seite.focus("#v_scroll");
    for (let i = 0; i < 120; ++i) await seite.keyboard.press(i % 2 ? "ArrowLeft" : "ArrowRight");
    await seite.keyboard.press("ArrowRight");
    await ortWird(seite, [fragment({ ...soll, schwarm: 1, v: 32, stop: 0 }), laenge]);
    await seite.click("#Panel2s");
    await seite.keyboard.press("ArrowLeft"); // the clock stopped: written all the same
    await ortWird(seite, [fragment({ ...soll, schwarm: 1, v: 31, stop: 1 }), laenge]);
    await seite.click("#Panel2s");
    await ortWird(seite, [fragment({ ...soll, schwarm: 1, v: 31, stop: 0 }), laenge]);
    await nachlesen();
    assert.deepEqual(fehler, []);
  });

  await t.test("a later Start finds the window as it was left", async () => {
    await seite.click("#Beenden");
    await seite.click("#Panel2");
    alleSo(await werte(seite), { ...soll, schwarm: 1, v: 31, stop: 0 });
  });

  await t.test("the address written, opened again: the same values at Start", async () => {
    const jetzt = (await ort(seite))[0];
    await laden(jetzt);
    assert.deepEqual((await werte(seite)).kern, ANFANG);
    await seite.click("#Panel2");
    alleSo(await werte(seite), { ...soll, schwarm: 1, v: 31, stop: 0 });
    assert.equal((await ort(seite))[0], jetzt);
  });

  await t.test("a link to the open page: at once while the window shows, else at the next Start", async () => {
    const vorher = { ...soll, schwarm: 1, v: 31, stop: 0 };
    await seite.evaluate(() => { location.hash = "#v=70&foo=1"; });
    await seite.waitForFunction(() => document.getElementById("adresszeile").textContent !== "", { timeout: 5000 });
    assert.equal((await zeile(seite)).text, 'Aus der Adresse nicht übernommen: "foo=1" (unbekannter Name)');
    alleSo(await werte(seite), { ...vorher, v: 70 });
    assert.equal((await ort(seite))[0], "#v=70&foo=1");
    await seite.click("#Beenden");
    await seite.evaluate(() => { location.hash = "#netz=0"; });
    await seite.waitForFunction(() => document.getElementById("adresszeile").textContent === "", { timeout: 5000 });
    assert.equal((await werte(seite)).kern.netz, 1, "behind Zurück, not yet");
    await seite.click("#Panel2");
    alleSo(await werte(seite), { ...vorher, v: 70, netz: 0 });
  });

  await t.test("nothing on the console's error stream, nothing fetched", async () => {
    await nachlesen();
    assert.deepEqual(fehler, []);
    assert.deepEqual(anfragen, []);
  });
});

test(`${ENGINE}: without a fragment the page is as ever until a value changes`, async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite, fehler, nachlesen, laden } = await seiteOeffnen(browser);
  await laden("");
  const [, laenge] = await ort(seite);
  await seite.click("#Panel2");
  alleSo(await werte(seite), ANFANG);
  assert.deepEqual(await ort(seite), ["", laenge]);
  assert.deepEqual(await zeile(seite), { text: "", rolle: "status", live: "polite", kinder: 0, sichtbar: false });
  await seite.click("#CheckBox1");
  assert.deepEqual(await ort(seite), [fragment({ ...ANFANG, netz: 1 }), laenge]);
  await nachlesen();
  assert.deepEqual(fehler, []);
});

// Each bad fragment: its line, and after Start only what it held that was
// understood; the address stays as opened until a value changes.
const lang = "netz=1&" + "x".repeat(5000);
const SCHLECHT = [
  ["#foo=1", 'Aus der Adresse nicht übernommen: "foo=1" (unbekannter Name)', {}],
  ["#v=300", 'Aus der Adresse nicht übernommen: "v=300" (nicht im Bereich 0 bis 100)', {}],
  ["#s=0", 'Aus der Adresse nicht übernommen: "s=0" (nicht im Bereich 1 bis 100)', {}],
  ["#netz=2", 'Aus der Adresse nicht übernommen: "netz=2" (nicht im Bereich 0 bis 1)', {}],
  ["#v=abc", 'Aus der Adresse nicht übernommen: "v=abc" (keine ganze Zahl)', {}],
  ["#dt=1.5", 'Aus der Adresse nicht übernommen: "dt=1.5" (keine ganze Zahl)', {}],
  ["#netz", 'Aus der Adresse nicht übernommen: "netz" (ohne Wert)', {}],
  ["#netz=1&netz=0", 'Aus der Adresse nicht übernommen: "netz=0" (doppelt; es gilt das erste)', { netz: 1 }],
  ["#%zz=1", 'Aus der Adresse nicht übernommen: "%zz=1" (ungültige Prozentkodierung)', {}],
  ["#v=5%", 'Aus der Adresse nicht übernommen: "v=5%" (ungültige Prozentkodierung)', {}],
  ["#v=%00", 'Aus der Adresse nicht übernommen: "v=%00" (ungültige Zeichen)', {}],
  ["#%FF=1", 'Aus der Adresse nicht übernommen: "%FF=1" (ungültige Zeichen)', {}],
  ["#%C0%AE=1", 'Aus der Adresse nicht übernommen: "%C0%AE=1" (ungültige Zeichen)', {}],
  ["#" + lang, "Die Adresse ist länger als 1024 Zeichen und wurde nicht gelesen.", {}],
  // markup in a fragment is text: the browser encodes its brackets, the line shows them so
  ["#%3Cb%3Ex%3C/b%3E=1", 'Aus der Adresse nicht übernommen: "%3Cb%3Ex%3C/b%3E=1" (unbekannter Name)', {}],
  ["#netz=1&v=300&dt=5&x=1&stop=1&s=abc&reflexion=0",
    'Aus der Adresse nicht übernommen: "v=300" (nicht im Bereich 0 bis 100); "x=1" (unbekannter Name); "s=abc" (keine ganze Zahl)',
    { netz: 1, dt: 5, stop: 1, reflexion: 0 }],
  ["#a=1&b=2&c=3&d=4&v=7", 'Aus der Adresse nicht übernommen: "a=1" (unbekannter Name); "b=2" (unbekannter Name); "c=3" (unbekannter Name); und 1 weitere',
    { v: 7 }],
];

test(`${ENGINE}: bad fragments, each with its line and no other effect`, async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite, fehler, anfragen, nachlesen, laden } = await seiteOeffnen(browser);
  for (const [link, meldung, gilt] of SCHLECHT)
    await t.test(link.length > 80 ? link.slice(0, 40) + `... (${link.length} characters)` : link, async () => {
      await laden(link);
      const [hash, laenge] = await ort(seite);
      assert.equal(hash, link, "the browser handed the fragment in as it stands");
      await seite.waitForFunction(() => document.getElementById("adresszeile").textContent !== "", { timeout: 5000 });
      assert.deepEqual(await zeile(seite), { text: meldung, rolle: "status", live: "polite", kinder: 0, sichtbar: true });
      assert.ok(await sichtbar(seite, "#titel"));
      assert.equal(await sichtbar(seite, "#Kwiekform"), false);
      assert.deepEqual((await werte(seite)).kern, ANFANG);
      await seite.click("#Panel2");
      alleSo(await werte(seite), { ...ANFANG, ...gilt });
      assert.deepEqual(await ort(seite), [link, laenge]);
      assert.equal((await zeile(seite)).text, meldung);
    });

  await t.test("the line closes by its button, and when the address is written anew", async () => {
    await laden("#foo=1");
    await seite.waitForFunction(() => document.getElementById("adresszeile").textContent !== "", { timeout: 5000 });
    assert.equal(await seite.$eval("#adresse_zu", (e) => e.getAttribute("aria-label")), "Hinweis schließen");
    await seite.click("#adresse_zu");
    assert.deepEqual(await zeile(seite), { text: "", rolle: "status", live: "polite", kinder: 0, sichtbar: false });
    assert.equal(await sichtbar(seite, "#adresse_zu"), false);
    assert.equal(await sichtbar(seite, "#Kwiekform"), false, "the button is not Start");
    await laden("#foo=1");
    await seite.waitForFunction(() => document.getElementById("adresszeile").textContent !== "", { timeout: 5000 });
    await seite.click("#Panel2");
    await seite.click("#CheckBox1");
    assert.equal((await ort(seite))[0], fragment({ ...ANFANG, netz: 1 }));
    assert.equal((await zeile(seite)).text, "");
  });

  await t.test("nothing on the console's error stream, nothing fetched", async () => {
    await nachlesen();
    assert.deepEqual(fehler, []);
    assert.deepEqual(anfragen, []);
  });
});

test(`${ENGINE}: the line in an English browser`, async (t) => {
  const { browser, ende } = await starten({ sprachen: "en-GB,en" });
  t.after(ende);
  const { seite, fehler, nachlesen, laden } = await seiteOeffnen(browser);
  await laden("#v=300&netz=1&%zz");
  await seite.waitForFunction(() => document.getElementById("adresszeile").textContent !== "", { timeout: 5000 });
  assert.equal((await zeile(seite)).text,
    'Not taken from the address: "v=300" (not in the range 0 to 100); "%zz" (invalid percent encoding)');
  assert.equal(await seite.$eval("#adresse_zu", (e) => e.getAttribute("aria-label")), "Close the note");
  await seite.click("#Panel2");
  alleSo(await werte(seite), { ...ANFANG, netz: 1 });
  await nachlesen();
  assert.deepEqual(fehler, []);
});
