// The page under a screen reader: Firefox ESR, not headless, on an X display
// with the accessibility bus (tests/atspi_bus.sh), walked over AT-SPI as a
// reader walks it (tests/atspi_seite.py), in German and in English. Every
// control of the core's table is found under its caption as its one name, with
// its role and its state or value; each is pressed, ticked or set through the
// bus, and the core holds the result; the simulation window is modal on the
// bus; the plot has a name of its own and a description; Tab goes round each
// window in the order of the table. What the page shows and what the core
// holds are read through the test page's hooks.
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createInterface } from "node:readline";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen } from "./browser.mjs";

const hier = dirname(fileURLToPath(import.meta.url));
const SEITE = process.env.KWIEK_SEITE || join(resolve(hier, "../.."), "build-web/kwiekreigen-pruef.html");
const LESER = join(hier, "..", "..", "tests", "atspi_seite.py");
// The document's title as the layout gives it, in German: the words the core translates.
const TITEL_DEUTSCH = readFileSync(join(hier, "..", "seite.html"), "utf8").match(/<title[^>]*>([^<]*)<\/title>/)[1];

if (!process.env.DISPLAY) throw new Error("no X display: the walk runs under tests/atspi_bus.sh");
// Firefox speaks to the accessibility bus from its start, as it does where a screen reader runs.
process.env.GNOME_ACCESSIBILITY = "1";

// The reader: one request a line to tests/atspi_seite.py, one answer a line back.
function leserStarten(pid) {
  const p = spawn("/usr/bin/python3", [LESER, String(pid)], { stdio: ["pipe", "pipe", "inherit"] });
  const offen = [];
  let weg = null;
  createInterface({ input: p.stdout }).on("line", (l) => offen.shift()?.(JSON.parse(l)));
  p.on("exit", (c) => {
    weg = new Error(`the reader ended (status ${c})`);
    for (const f of offen.splice(0)) f({ fehler: weg.message });
  });
  const fragen = (anfrage) =>
    new Promise((ja, nein) => {
      if (weg) return nein(weg);
      offen.push((a) => (a.fehler ? nein(new Error(`${anfrage.was}: ${a.fehler}`)) : ja(a)));
      p.stdin.write(JSON.stringify(anfrage) + "\n");
    });
  return { fragen, ende: () => (p.stdin.end(), p.kill()) };
}

// Until bedingung holds (it may be async), for at most ms; then its last value.
async function bis(bedingung, ms = 20000) {
  const ende = Date.now() + ms;
  for (;;) {
    const w = await bedingung();
    if (w || Date.now() > ende) return w;
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The core's table of controls through the module, each caption in the page's language.
const tabelleLesen = (seite) =>
  seite.evaluate(() => {
    const M = window.kwiek.modul;
    const ART = ["kasten", "schieber", "knopf", "beschriftung", "titel"];
    return Array.from({ length: M._kw_steuer_zahl() }, (_, n) => {
      const a = (was) => M._kw_steuer_angabe(n, was);
      return {
        nummer: n, name: M.UTF8ToString(M._kw_steuer_name(n)), fenster: a(0) ? "simulation" : "titel", art: ART[a(1)],
        min: a(2), max: a(3), tab: a(4), umschalter: a(5) !== 0, schritt: a(6), standard: a(9) !== 0, text: M.UTF8ToString(M._kw_beschriftung(n)),
      };
    });
  });
const kernwert = (seite, n) => seite.evaluate((n) => window.kwiek.modul._kw_kernwert(n), n);
const welt = (seite, i) => seite.evaluate((i) => window.kwiek.modul._kw_welt(i), i);
const summen = (seite) => seite.evaluate(() => window.kwiek.modul.UTF8ToString(window.kwiek.modul._kw_pruefsummen()));
const sichtbar = (seite, sel) => seite.$eval(sel, (e) => !e.closest("[hidden]"));

// The role a reader is told for each kind of control.
const ROLLE = { kasten: "check box", schieber: "slider", knopf: "push button", titel: "heading" };
const rolle = (s) => (s.umschalter ? "toggle button" : ROLLE[s.art]);
const hat = (k, z) => k.zustaende.includes(z);

for (const [sprache, sprachen] of [["German", "de-DE,de"], ["English", "en-GB,en"]])
  test(`the page on the accessibility bus, in ${sprache}`, async (t) => {
    const { browser, ende } = await starten({ engine: "firefox", sichtbar: true, sprachen });
    t.after(ende);
    const { seite, fehler } = await oeffnen(browser, SEITE);
    const leser = leserStarten(browser.process().pid);
    t.after(leser.ende);
    const titel = await seite.title();
    assert.ok(await bis(async () => (await leser.fragen({ was: "da", name: titel })).da), `Firefox shows the page "${titel}" on the bus`);
    const baum = async () => (await leser.fragen({ was: "baum" })).baum;
    const tabelle = await tabelleLesen(seite);
    const steuer = (fenster, art) => tabelle.filter((s) => s.fenster === fenster && (!art || s.art === art));
    // The node a reader finds for control s, where there is exactly one of its role and name.
    const knoten = (b, s) => {
      const l = b.filter((k) => k.rolle === rolle(s) && k.name === s.text);
      assert.equal(l.length, 1, `one ${rolle(s)} "${s.text}": ${l.length}`);
      assert.ok(hat(l[0], "showing") && hat(l[0], "sensitive"), `${s.text}: ${l[0].zustaende}`);
      return l[0];
    };
    // Which control has the focus, as the bus says: role and name.
    const fokus = async () => (await baum()).filter((k) => hat(k, "focused") && k.rolle !== "document").map((k) => `${k.rolle} "${k.name}"`).join(", ");
    const aktion = async (k, art) => assert.ok((await leser.fragen({ was: "aktion", pfad: k.pfad, aktion: art })).getan, `${k.name}: ${art}`);

    await t.test("the title window: its document in the page's language, every control under its caption", async () => {
      // the whole window on the bus, each panel with its action
      const b = await bis(async () => {
        const b = await baum();
        return steuer("titel", "knopf").every((s) => b.some((k) => k.name === s.text && k.aktionen.length)) ? b : false;
      });
      assert.ok(b, "the title window's panels on the bus");
      assert.equal(b[0].rolle, "document");
      assert.equal(b[0].name, titel);
      if (sprache === "German") assert.equal(titel, TITEL_DEUTSCH);
      else assert.notEqual(titel, TITEL_DEUTSCH, "the title in the page's language");
      for (const s of steuer("titel").filter((s) => ROLLE[s.art])) {
        const k = knoten(b, s);
        if (s.art === "knopf") assert.ok(k.aktionen.length > 0 && hat(k, "focusable"), `${s.text}: ${k.aktionen} ${k.zustaende}`);
        // read whole: no other node holds a part of its caption on its own
        assert.deepEqual(b.filter((o) => o !== k && o.name && s.text.includes(o.name) && o.name !== s.text).map((o) => o.name), [], s.text);
      }
      const bild = b.filter((k) => k.rolle === "image");
      assert.equal(bild.length, 1, "the title picture");
      assert.ok(bild[0].name && bild[0].beschreibung, "the title picture has a name and a description");
    });

    await t.test("Tab in the title window goes as the table says, and on to the browser past its last", async () => {
      const folge = steuer("titel").filter((s) => s.tab >= 0).sort((a, b) => a.tab - b.tab);
      assert.ok(folge.length > 0);
      const wird = async (soll) => assert.equal(await bis(async () => ((await fokus()) === soll ? soll : false)) || (await fokus()), soll);
      for (const s of folge) {
        await leser.fragen({ was: "taste", taste: "Tab" });
        await wird(`${rolle(s)} "${s.text}"`);
      }
      // The title page is no dialog: it holds no focus, the browser's own controls come next; and back.
      await leser.fragen({ was: "taste", taste: "Tab" });
      await wird("");
      await leser.fragen({ was: "taste", taste: "shift+Tab" });
      const letzte = folge[folge.length - 1];
      await wird(`${rolle(letzte)} "${letzte.text}"`);
    });

    await t.test("the default panel pressed over the bus shows the simulation window, modal", async () => {
      const start = steuer("titel", "knopf").find((s) => s.standard);
      await aktion(knoten(await baum(), start));
      assert.ok(await bis(() => sichtbar(seite, "#Kwiekform")), "the simulation window shows");
      const b = await bis(async () => {
        const b = await baum();
        return b.some((k) => k.rolle === "dialog" && hat(k, "showing")) ? b : false;
      });
      assert.ok(b, "a dialog shows on the bus");
      const dialog = b.find((k) => k.rolle === "dialog" && hat(k, "showing"));
      assert.ok(hat(dialog, "modal"), `the dialog is modal: ${dialog.zustaende}`);
      assert.equal(dialog.name, await seite.$eval("#kwiekform_titel", (e) => e.textContent));
      // Outside it nothing is there for a reader to reach: the title window's panels neither show nor take the focus.
      const unter = (k, o) => k.pfad.length > o.pfad.length && o.pfad.every((p, i) => k.pfad[i] === p);
      const draussen = b.filter((k) => !unter(k, dialog) && !unter(dialog, k) && k !== dialog && (hat(k, "focusable") || k.aktionen.length));
      assert.deepEqual(draussen.map((k) => `${k.rolle} "${k.name}"`), []);
    });

    await t.test("the plot: a name of its own and a description", async () => {
      const b = await baum();
      const name = await seite.$eval("#PaintBox1", (e) => e.getAttribute("aria-label"));
      const plot = b.filter((k) => k.rolle === "image" && k.name === name);
      assert.equal(plot.length, 1, `one image "${name}"`);
      assert.equal(plot[0].beschreibung, await seite.$eval("#plot_beschreibung", (e) => e.textContent));
      assert.ok(plot[0].beschreibung.length > 20);
      for (const s of tabelle) assert.notEqual(s.text, name, `the plot's name is not ${s.name}'s`);
    });

    await t.test("every check box: its caption once, its state, ticked over the bus into the core", async () => {
      for (const s of steuer("simulation", "kasten")) {
        const vorher = await kernwert(seite, s.nummer);
        let k = knoten(await baum(), s);
        assert.equal(hat(k, "checked"), vorher !== 0, `${s.text}: checked as the core holds it`);
        await aktion(k);
        assert.equal(await bis(async () => (await kernwert(seite, s.nummer)) === 1 - vorher), true, `${s.text}: the core ticked`);
        assert.ok(await bis(async () => hat(knoten(await baum(), s), "checked") === (vorher === 0)), `${s.text}: the bus tells it`);
        await aktion(knoten(await baum(), s));
        assert.equal(await bis(async () => (await kernwert(seite, s.nummer)) === vorher), true, `${s.text}: and back`);
      }
    });

    await t.test("every scroll bar: a slider, its caption once, its range and step, set over the bus into the core", async () => {
      for (const s of steuer("simulation", "schieber")) {
        const b = await baum();
        const k = knoten(b, s);
        // Its caption once: no other node says it, by name or text.
        assert.deepEqual(b.filter((o) => o !== k && (o.name === s.text || o.text.trim() === s.text)).map((o) => o.rolle), [], s.text);
        const vorher = await kernwert(seite, s.nummer);
        assert.deepEqual([k.wert.jetzt, k.wert.min, k.wert.max, k.wert.schritt], [vorher, s.min, s.max, s.schritt], s.text);
        for (const ziel of [vorher + 7 <= s.max ? vorher + 7 : vorher - 7, s.max, s.min, vorher]) {
          await leser.fragen({ was: "setzen", pfad: k.pfad, wert: ziel });
          assert.equal(await bis(async () => (await kernwert(seite, s.nummer)) === ziel), true, `${s.text}: the core holds ${ziel}`);
          assert.ok(await bis(async () => knoten(await baum(), s).wert.jetzt === ziel), `${s.text}: the bus tells ${ziel}`);
        }
      }
    });

    await t.test("every panel: its caption once, pressed over the bus, with its effect on the core", async () => {
      const tafeln = steuer("simulation", "knopf");
      const umschalter = tafeln.find((s) => s.umschalter);
      const druecken = async (s) => aktion(knoten(await baum(), s), "press");
      // Stopped first, so that only the presses change the swarm and its window.
      await druecken(umschalter);
      assert.equal(await bis(async () => (await kernwert(seite, umschalter.nummer)) === 1 && (await welt(seite, 7)) === 0), true, "stopped");
      assert.ok(await bis(async () => hat(knoten(await baum(), umschalter), "pressed") || hat(knoten(await baum(), umschalter), "checked")),
        `${umschalter.text} tells it is pressed in`);
      // What each press does, by the panel's event.
      const wirkung = {
        generatorpanel: async (vorher) => (await summen(seite)) !== vorher.summen,
        mittepanel: async (vorher) => (await welt(seite, 0)) !== vorher.x0,
        zeichenpanel: async () => (await welt(seite, 0)) === -(await welt(seite, 6)),
      };
      for (const s of tafeln.filter((s) => wirkung[s.name])) {
        const vorher = { summen: await summen(seite), x0: await welt(seite, 0) };
        await druecken(s);
        assert.equal(await bis(() => wirkung[s.name](vorher)), true, `${s.text}: its effect on the core`);
      }
      await druecken(umschalter);
      assert.equal(await bis(async () => (await welt(seite, 7)) === 1), true, "running again");
      assert.ok(await bis(async () => !hat(knoten(await baum(), umschalter), "pressed") && !hat(knoten(await baum(), umschalter), "checked")));
      for (const s of tafeln) knoten(await baum(), s);
    });

    await t.test("Tab in the simulation window goes round as the table says", async () => {
      const folge = steuer("simulation").filter((s) => s.tab >= 0).sort((a, b) => a.tab - b.tab);
      assert.ok(folge.length > 0);
      // From wherever the focus is, each Tab to the next in the order (from outside it, to its first).
      const jetzt = await fokus();
      let i = folge.findIndex((s) => `${rolle(s)} "${s.text}"` === jetzt);
      for (let n = 0; n <= folge.length; ++n) {
        i = (i + 1) % folge.length;
        const soll = `${rolle(folge[i])} "${folge[i].text}"`;
        await leser.fragen({ was: "taste", taste: "Tab" });
        assert.equal(await bis(async () => ((await fokus()) === soll ? soll : false), 10000) || (await fokus()), soll);
      }
    });

    await t.test("the last panel pressed over the bus closes the window; the title's last ends the program", async () => {
      const zurueck = steuer("simulation", "knopf").find((s) => s.name === "Beenden");
      await aktion(knoten(await baum(), zurueck), "press");
      assert.equal(await bis(async () => !(await sichtbar(seite, "#Kwiekform"))), true, "the simulation window closed");
      assert.ok(await bis(async () => !(await baum()).some((k) => k.rolle === "dialog" && hat(k, "showing"))), "no dialog on the bus");
      const titelknoepfe = steuer("titel", "knopf");
      for (const s of titelknoepfe) assert.ok(await bis(async () => hat(knoten(await baum(), s), "showing")), `${s.text} there again`);
      await aktion(knoten(await baum(), titelknoepfe.find((s) => s.name === "Panel1")), "press");
      assert.equal(await bis(() => sichtbar(seite, "#beendet")), true, "the program ended");
      const gesagt = await seite.$eval("#beendet", (e) => e.textContent.trim());
      assert.ok(await bis(async () => (await baum()).some((k) => k.name === gesagt || k.text.includes(gesagt))), `the bus has "${gesagt}"`);
      assert.deepEqual(fehler, []);
    });
  });
