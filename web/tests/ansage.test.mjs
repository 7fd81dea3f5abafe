// What the page says for screen readers, in German and in English: a live
// region in the page from its start, empty, that each action fills with what
// it did (a new swarm, a centring, a redraw, Stop and its state, the end),
// F2 with where the swarm is; the same words twice change it twice; and the
// plot's description that follows the state, not the frames.
//   KWIEK_BROWSER: chromium (the default), firefox or webkit
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen } from "./browser.mjs";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const warte = (ms) => new Promise((r) => setTimeout(r, ms));

const SPRACHEN = {
  de: {
    browser: "de-DE,de",
    angehalten: "Angehalten.",
    wieder: "Läuft wieder.",
    spaeter: "Neuer Schwarm, geballt; er erscheint beim nächsten Zeichnen.",
    verstreut: "Neuer Schwarm, verstreut.",
    mitte: /^Fenster auf die Schwarmmitte gerückt: x (-?\d+(?:,\d)?), y (-?\d+(?:,\d)?)\.$/,
    gezeichnet: "Neu gezeichnet, das Fenster wieder um den Ursprung.",
    schwarm: /^Schwarmmitte x -?\d+(?:,\d)?, y -?\d+(?:,\d)?, Streuung \d+(?:,\d)?; (\d+) von 50 Vögeln im Fenster\.$/,
    beendet: "Das Programm ist beendet.",
    komma: ",",
    zustand: (geballt, achsen, laeuft) =>
      `Schwarm ${geballt ? "geballt" : "verstreut"}, ${achsen ? "mit" : "ohne"} Achsen, ${laeuft ? "läuft" : "angehalten"}.`,
    fenster: "Fenstermitte x 0, y 0, Fensterbreite 20.",
    was: "Fünfzig Vögel als schwarze Pfeile ihrer Geschwindigkeit über einem Gitter grauer Punkte, auf Wunsch mit Achsen. ",
  },
  en: {
    browser: "en-GB,en",
    angehalten: "Stopped.",
    wieder: "Running again.",
    spaeter: "New swarm, clustered; it shows with the next redraw.",
    verstreut: "New swarm, scattered.",
    mitte: /^Window moved onto the swarm's centre: x (-?\d+(?:\.\d)?), y (-?\d+(?:\.\d)?)\.$/,
    gezeichnet: "Redrawn, the window back around the origin.",
    schwarm: /^Swarm centre x -?\d+(?:\.\d)?, y -?\d+(?:\.\d)?, spread \d+(?:\.\d)?; (\d+) of 50 birds inside the window\.$/,
    beendet: "The program has ended.",
    komma: ".",
    zustand: (geballt, achsen, laeuft) =>
      `Swarm ${geballt ? "clustered" : "scattered"}, ${achsen ? "with" : "without"} axes, ${laeuft ? "running" : "stopped"}.`,
    fenster: "Window centre x 0, y 0, window width 20.",
    was: "Fifty birds as black arrows of their velocity over a grid of grey dots, with axes on request. ",
  },
};

for (const [sprache, w] of Object.entries(SPRACHEN)) {
  test(`what the page says, in ${sprache}`, async (t) => {
    const { browser, ende } = await starten({ sprachen: w.browser });
    const { seite, fehler } = await oeffnen(browser, SEITE);
    t.after(ende);
    // The region's text as set, and each text it took since the watch began.
    const region = () => seite.$eval("#ansage", (e) => e.textContent);
    const gesagt = () => seite.evaluate(() => window.__gesagt.slice());
    const beschreibung = () => seite.$eval("#plot_beschreibung", (e) => e.textContent);
    // After an action: the region holds these words (a trailing no-break space aside).
    const sagt = async (soll) => {
      const t = (await region()).replace(/\u00a0$/, "");
      if (soll instanceof RegExp) {
        assert.match(t, soll);
        return soll.exec(t);
      }
      assert.equal(t, soll);
      return null;
    };
    // Until the description holds these words (WebKit's driver hands a waited-for function no arguments).
    const beschreibt = async (soll) => {
      for (const bis = Date.now() + 10000; !(await beschreibung()).includes(soll);) {
        if (Date.now() > bis) assert.fail(`the description never said "${soll}": ${await beschreibung()}`);
        await warte(20);
      }
    };
    const klick = async (id) => {
      await seite.click("#" + id);
      await warte(30);
    };

    await t.test("the live region is in the page from its start, empty, and stays there", async () => {
      const r = await seite.$eval("#ansage", (e) => ({
        rolle: e.getAttribute("role"), live: e.getAttribute("aria-live"), atomar: e.getAttribute("aria-atomic"),
        text: e.textContent, versteckt: e.hidden || getComputedStyle(e).display === "none" || getComputedStyle(e).visibility === "hidden",
        imFenster: !!e.closest(".fenster, [hidden]"),
      }));
      assert.deepEqual(r, { rolle: "status", live: "polite", atomar: "true", text: "", versteckt: false, imFenster: false });
      await seite.evaluate(() => {
        window.__gesagt = [];
        const e = document.getElementById("ansage");
        new MutationObserver(() => window.__gesagt.push(e.textContent)).observe(e, { childList: true, characterData: true, subtree: true });
      });
      await seite.keyboard.press("Enter");
      await seite.waitForFunction(() => !document.getElementById("Kwiekform").hidden);
      assert.equal(await region(), "");
      assert.deepEqual(await gesagt(), []);
      // Inside the modal window while it shows, which hides the rest of the page from some screen readers.
      assert.equal(await seite.$eval("#ansage", (e) => e.parentElement.id), "Kwiekform");
    });

    await t.test("the canvas's description tells the state it shows", async () => {
      assert.equal(await seite.$eval("#PaintBox1", (e) => e.getAttribute("aria-describedby")), "plot_beschreibung");
      assert.ok((await beschreibung()).startsWith(w.was), await beschreibung());
      assert.ok((await beschreibung()).endsWith(w.fenster), await beschreibung());
    });

    // Clustered while the birds' spread is less than 0.4 of the window's half
    // width: a clustered swarm flies apart within seconds of running.
    const geballt = () => seite.evaluate(() => {
      const M = window.kwiek.modul;
      let sx = 0, sy = 0, q = 0;
      for (let i = 1; i <= 50; ++i) sx += M._kw_vogel(i, 0), sy += M._kw_vogel(i, 1);
      for (let i = 1; i <= 50; ++i) q += (M._kw_vogel(i, 0) - sx / 50) ** 2 + (M._kw_vogel(i, 1) - sy / 50) ** 2;
      return Math.sqrt(q / 50) < 0.4 * (M._kw_welt(1) - M._kw_welt(0)) / 2;
    });

    await t.test("Stop, and Stop again: what it did, and the state in the description", async () => {
      await klick("Panel2s");
      await sagt(w.angehalten);
      const g = await geballt();
      assert.equal(await beschreibung(), w.was + w.zustand(g, false, false) + " " + w.fenster);
      await klick("Panel2s");
      await sagt(w.wieder);
      // Running, the birds may fly apart by the next measure of their spread.
      const jetzt = await beschreibung();
      assert.ok(jetzt.includes(w.zustand(true, false, true)) || jetzt.includes(w.zustand(false, false, true)), jetzt);
      assert.deepEqual((await gesagt()).map((s) => s.replace(/\u00a0$/, "")), [w.angehalten, w.wieder]);
    });

    await t.test("a new swarm, twice the same words: the region changes twice", async () => {
      await klick("Panel2s"); // stopped: the panel's swarm shows with the next redraw
      await sagt(w.angehalten);
      const vorher = (await gesagt()).length;
      await klick("generatorpanel");
      await sagt(w.spaeter);
      assert.ok((await beschreibung()).includes(w.zustand(true, false, false)), await beschreibung()); // a new swarm, clustered
      const einmal = await region();
      await klick("generatorpanel");
      await sagt(w.spaeter);
      assert.notEqual(await region(), einmal);
      assert.equal((await gesagt()).length, vorher + 2);
    });

    await t.test("a centring names the window's new centre", async () => {
      await klick("mittepanel");
      const m = await sagt(w.mitte);
      const [x, y] = await seite.evaluate(() => {
        const M = window.kwiek.modul;
        return [(M._kw_welt(0) + M._kw_welt(1)) / 2, (M._kw_welt(2) + M._kw_welt(3)) / 2];
      });
      const zahl = (s) => Number(s.replace(w.komma, "."));
      assert.ok(Math.abs(zahl(m[1]) - x) <= 0.05 + 1e-9 && Math.abs(zahl(m[2]) - y) <= 0.05 + 1e-9, `${m[0]} for ${x}, ${y}`);
    });

    await t.test("a redraw, the axes, a scattered swarm", async () => {
      await klick("zeichenpanel");
      await sagt(w.gezeichnet);
      assert.ok((await beschreibung()).endsWith(w.fenster), await beschreibung());
      const zahl = (await gesagt()).length;
      await seite.click("#CheckBox1"); // says its own tick: the region says nothing
      await beschreibt(w.zustand(true, true, false));
      assert.equal((await gesagt()).length, zahl);
      await seite.click("#schwarmbox");
      await beschreibt(w.zustand(false, true, false));
      await sagt(w.verstreut);
    });

    await t.test("while only time passes, the description is not written anew", async () => {
      await klick("Panel2s"); // running again, the swarm scattered: it stays so
      await sagt(w.wieder);
      await warte(50);
      const n = await seite.evaluate(async () => {
        const e = document.getElementById("plot_beschreibung");
        let n = 0;
        const o = new MutationObserver(() => ++n);
        o.observe(e, { childList: true, characterData: true, subtree: true });
        const ticks = window.kwiek.modul._kw_ticks();
        await new Promise((r) => setTimeout(r, 600));
        o.disconnect();
        return [n, window.kwiek.modul._kw_ticks() - ticks];
      });
      assert.ok(n[1] > 100, `${n[1]} ticks`);
      assert.equal(n[0], 0);
      assert.equal(await beschreibung(), w.was + w.zustand(false, true, true) + " " + w.fenster);
    });

    await t.test("F2 reads where the swarm is, and again", async () => {
      await klick("Panel2s"); // stopped: the birds the words count stay where they are
      await sagt(w.angehalten);
      await seite.focus("#reflexionsbox");
      await seite.keyboard.press("F2");
      await warte(30);
      const m = await sagt(w.schwarm);
      const drinnen = await seite.evaluate(() => {
        const M = window.kwiek.modul;
        const [x0, x1, y0, y1] = [0, 1, 2, 3].map((i) => M._kw_welt(i));
        let n = 0;
        for (let i = 1; i <= 50; ++i) {
          const x = M._kw_vogel(i, 0), y = M._kw_vogel(i, 1);
          n += x >= x0 && x <= x1 && y >= y0 && y <= y1;
        }
        return n;
      });
      assert.equal(Number(m[1]), drinnen);
      const einmal = await region();
      await seite.keyboard.press("F2");
      await warte(30);
      await sagt(w.schwarm);
      assert.notEqual(await region(), einmal);
    });

    await t.test("the end: the region, there before, says it", async () => {
      await klick("Beenden");
      await seite.waitForFunction(() => document.getElementById("Kwiekform").hidden);
      assert.deepEqual(await seite.$eval("#ansage", (e) => [e.parentElement.tagName, e.textContent]), ["BODY", ""]);
      await klick("Panel1");
      await seite.waitForFunction(() => !document.getElementById("beendet").hidden);
      await sagt(w.beendet);
      assert.equal(await seite.$eval("#beendet", (e) => e.getAttribute("role")), "main"); // no second region that arrives with its text
      assert.deepEqual(fehler, []);
    });
  });
}
